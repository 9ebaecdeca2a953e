// The diagnostics list of the members to whom the corporation assigns
// business limit: one check per member block, in each copy by itself.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "DiagMemberInfoIncomplete", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagMemberInfoIncomplete_Script, .targetPage = "SPIAssigner", .targetElement = "AssignerMemberName1",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagMemberInfoIncomplete2", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagMemberInfoIncomplete2_Script, .targetPage = "SPIAssigner", .targetElement = "AssignerMemberName2",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagMemberInfoIncomplete3", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagMemberInfoIncomplete3_Script, .targetPage = "SPIAssigner", .targetElement = "AssignerMemberName3",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
    {.id = "DiagMemberInfoIncomplete4", .category = "General", .severity = "Error",
     .title = "Membership information is incomplete",
     .text = "Membership information is incomplete",
     .frTitle = "Membership information is incomplete",
     .frText = "Membership information is incomplete",
     .condition = &D::DiagMemberInfoIncomplete4_Script, .targetPage = "SPIAssigner", .targetElement = "AssignerMemberName4",
     .action = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. ",
     .frAction = "Membership information is incomplete. Either complete every field in this section or leave all the fields blank. "},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SPIAssigner() { return diagnosticList("SPIAssigner", "SPIAssigner", kRows); }

void TaxDiagnosticsT22025::DiagMemberInfoIncomplete_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SPIAssigner", "DiagMemberInfoIncomplete", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SPIAssigner", "ErrAssignerMember1"));
}
void TaxDiagnosticsT22025::DiagMemberInfoIncomplete2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SPIAssigner", "DiagMemberInfoIncomplete2", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SPIAssigner", "ErrAssignerMember2"));
}
void TaxDiagnosticsT22025::DiagMemberInfoIncomplete3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SPIAssigner", "DiagMemberInfoIncomplete3", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SPIAssigner", "ErrAssignerMember3"));
}
void TaxDiagnosticsT22025::DiagMemberInfoIncomplete4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SPIAssigner", "DiagMemberInfoIncomplete4", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SPIAssigner", "ErrAssignerMember4"));
}

}  // namespace sabrenix
