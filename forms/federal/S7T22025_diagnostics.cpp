// The diagnostics list of Schedule 7 (active business and investment income),
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S7_62", .category = "General", .severity = "Error",
     .title = "Line 019 of Schedule 7 less than line K foreign",
     .text = "Line 019 of Schedule 7 less than line K foreign",
     .frTitle = "La ligne 019 de l'annexe 7 moins de la ligne K étrangère",
     .frText = "La ligne 019 de l'annexe 7 moins de la ligne K étrangère",
     .condition = &D::S7_62_Script, .targetPage = "S7", .targetElement = "S7_62",
     .action = "Income from foreign property must at least equal the deductions permitted.  Review and correct.",
     .frAction = "Revenu des biens étrangers doit être au moins égal au déductions permises.  Révisez et corrigez."},
    {.id = "NotCCPC", .category = "General", .severity = "Caution",
     .title = "Corporation is not CCPC",
     .text = "Corporation is not CCPC.",
     .frTitle = "Corporation is not CCPC",
     .frText = "Corporation is not CCPC.",
     .condition = &D::NotCCPC_Script, .targetPage = "", .targetElement = "",
     .action = "Corporation is not CCPC. Schedule 7 is not required. Please delete this form.",
     .frAction = "Corporation is not CCPC. Schedule 7 is not required. Please delete this form."},
    {.id = "S7_PropertyIncomeDiag", .category = "General", .severity = "Error",
     .title = "Property income",
     .text = "Property income",
     .frTitle = "Property Income",
     .frText = "Property income",
     .condition = &D::S7_PropertyIncomeDiag_Script, .targetPage = "S7", .targetElement = "S7Line032",
     .action = "Exempt property income cannot exceed total property income on Schedule 7",
     .frAction = "Corporation is not CCPC. Schedule 7 is not required. Please delete this form."},
    {.id = "S7_FPropertyIncomeDiag", .category = "General", .severity = "Error",
     .title = "Property income",
     .text = "Property income",
     .frTitle = "Property Income",
     .frText = "Property income",
     .condition = &D::S7_FPropertyIncomeDiag_Script, .targetPage = "S7", .targetElement = "S7Line032",
     .action = "Exempt property income cannot exceed total property income on Schedule 7",
     .frAction = "Corporation is not CCPC. Schedule 7 is not required. Please delete this form."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S7() { return diagnosticList("S7", "S7", kRows); }

void TaxDiagnosticsT22025::S7_62_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "S7_62", ctx.CurrentMultiple(), ctx.GetValue("S7", "S7_62"));
}
// Any corporation type but 1 (a CCPC).
void TaxDiagnosticsT22025::NotCCPC_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7", "NotCCPC", ctx.CurrentMultiple(), !ctx.equals(ctx.GetSystemValue("CompanyType"), 1));
}
void TaxDiagnosticsT22025::S7_PropertyIncomeDiag_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "S7_PropertyIncomeDiag", ctx.CurrentMultiple(), ctx.GetValue("S7", "S7_PropertyIncomeError"));
}
void TaxDiagnosticsT22025::S7_FPropertyIncomeDiag_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "S7_FPropertyIncomeDiag", ctx.CurrentMultiple(), ctx.GetValue("S7", "S7_FPropertyIncomeError"));
}

}  // namespace sabrenix
