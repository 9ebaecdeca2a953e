// The diagnostics list of the Schedule 130 workchart: a claim by an exempt
// corporation, or a claim to confirm.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130Workchart_ExemptionDiag", .category = "General", .severity = "Error",
     .title = "Schedule 130 Exemption",
     .text = "Schedule 130 Exemption",
     .frTitle = "Schedule 130 Exemption",
     .frText = "Schedule 130 Exemption",
     .condition = &D::S130Workchart_ExemptionDiag_Script, .targetPage = "S130Workchart_1", .targetElement = "S130_Section149Exempt",
     .action = "You are claiming excessive interest and financing expenses, Schedule 130 but are exempt from this claim. Either check the limitation rules on the Schedule 130 Workchart or remove Schedule 130 from this tax return.",
     .frAction = "You are claiming excessive interest and financing expenses, Schedule 130 but are exempt from this claim. Either check the limitation rules on the Schedule 130 Workchart or remove Schedule 130 from this tax return."},
    {.id = "S130_CheckClaimDiag", .category = "General", .severity = "Caution",
     .title = "Schedule 130 Claim",
     .text = "Schedule 130 Claim",
     .frTitle = "Schedule 130 Claim",
     .frText = "Schedule 130 Claim",
     .condition = &D::S130_CheckClaimDiag_Script, .targetPage = "S130Workchart_1", .targetElement = "S130_Section149Exempt",
     .action = "You are claiming excessive interest and financing expenses, Schedule 130. Check the limitation rules on the Schedule 130 Workchart to confirm the validity of the claim.",
     .frAction = "You are claiming excessive interest and financing expenses, Schedule 130. Check the limitation rules on the Schedule 130 Workchart to confirm the validity of the claim."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130Workchart_1() { return diagnosticList("S130Workchart", "S130Workchart_1", kRows); }

// A return that includes Schedule 130 while the workchart shows the
// corporation exempt.
void TaxDiagnosticsT22025::S130Workchart_ExemptionDiag_Script(ExecutionContext& ctx) {
  const bool included = ctx.GetRelatedValueBool("S130_1", "IncludeT2S130");
  const morvane::Decimal exempt = ctx.GetRelatedValue("S130Workchart_1", "S130ValidReporting");
  ctx.AssignBool("S130Workchart_1", "S130Workchart_ExemptionDiag", ctx.CurrentMultiple(), included && ctx.ToBool(exempt));
}
// A return that includes Schedule 130 while the workchart shows no exemption.
void TaxDiagnosticsT22025::S130_CheckClaimDiag_Script(ExecutionContext& ctx) {
  const bool included = ctx.GetRelatedValueBool("S130_1", "IncludeT2S130");
  const bool notExempt = ctx.bang(ctx.GetRelatedValue("S130Workchart_1", "S130ValidReporting"));
  ctx.AssignBool("S130Workchart_1", "S130_CheckClaimDiag", ctx.CurrentMultiple(), included && notExempt);
}

}  // namespace sabrenix
