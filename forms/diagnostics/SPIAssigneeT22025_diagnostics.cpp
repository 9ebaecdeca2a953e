// The diagnostics list of the members assigning business limit to the
// corporation: one check per member block, in each copy by itself.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "DiagAssigneeMember1", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagAssigneeMember1_Script, .targetPage = "SPIAssignee", .targetElement = "AssignMemberName1",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagAssigneeMember2", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagAssigneeMember2_Script, .targetPage = "SPIAssignee", .targetElement = "AssignMemberName2",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagAssigneeMember3", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagAssigneeMember3_Script, .targetPage = "SPIAssignee", .targetElement = "AssignMemberName3",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagAssigneeMember4", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagAssigneeMember4_Script, .targetPage = "SPIAssignee", .targetElement = "AssignMemberName4",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SPIAssignee() { return diagnosticList("SPIAssignee", "SPIAssignee", kRows); }

void TaxDiagnosticsT22025::DiagAssigneeMember1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SPIAssignee", "DiagAssigneeMember1", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SPIAssignee", "ErrAssigneeMember1"));
}
void TaxDiagnosticsT22025::DiagAssigneeMember2_Script(ExecutionContext& ctx) {
  ctx.Assign("SPIAssignee", "DiagAssigneeMember2", ctx.CurrentMultiple(), ctx.GetRelatedValue("SPIAssignee", "ErrAssigneeMember2"));
}
void TaxDiagnosticsT22025::DiagAssigneeMember3_Script(ExecutionContext& ctx) {
  ctx.Assign("SPIAssignee", "DiagAssigneeMember3", ctx.CurrentMultiple(), ctx.GetRelatedValue("SPIAssignee", "ErrAssigneeMember3"));
}
void TaxDiagnosticsT22025::DiagAssigneeMember4_Script(ExecutionContext& ctx) {
  ctx.Assign("SPIAssignee", "DiagAssigneeMember4", ctx.CurrentMultiple(), ctx.GetRelatedValue("SPIAssignee", "ErrAssigneeMember4"));
}

}  // namespace sabrenix
