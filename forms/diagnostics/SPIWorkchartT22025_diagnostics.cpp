// The diagnostics list of the specified partnership income workchart, each
// condition read in the partnership's own copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "DiagNoAssignmentSelected", .category = "General", .severity = "Error",
     .title = "No Assignment Selected",
     .text = "No Assignment Selected",
     .frTitle = "No Assignment Selected",
     .frText = "No Assignment Selected",
     .condition = &D::DiagNoAssignmentSelected_Script, .targetPage = "SpecifiedPartnerIncome_workchart", .targetElement = "AssigneeYes",
     .action = "Please select if you are assigning business limit to a member of partnership or a member is assigning you business limit.",
     .frAction = "Please select if you are assigning business limit to a member of partnership or a member is assigning you business limit."},
    {.id = "DiagCorpShareInkm", .category = "General", .severity = "Error",
     .title = "Corporation's share of income",
     .text = "Corporation's share of income from partnership can not be more than partnership's total income",
     .frTitle = "Corporation's share of income",
     .frText = "Corporation's share of income from partnership can not be more than partnership's total income",
     .condition = &D::DiagCorpShareInkm_Script, .targetPage = "SpecifiedPartnerIncome_workchart", .targetElement = "Partnership_TotalIncome",
     .action = "Corporation's share of income from partnership can not be more than partnership's total income",
     .frAction = "Corporation's share of income from partnership can not be more than partnership's total income"},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SpecifiedPartnerIncome_workchart() { return diagnosticList("SpecifiedPartnerIncome_workchart", "SpecifiedPartnerIncome_workchart", kRows); }

void TaxDiagnosticsT22025::DiagNoAssignmentSelected_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "DiagNoAssignmentSelected", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SpecifiedPartnerIncome_workchart", "ErrNoneSelected"));
}
void TaxDiagnosticsT22025::DiagCorpShareInkm_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "DiagCorpShareInkm", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("SpecifiedPartnerIncome_workchart", "ErrIncomeShare"));
}

}  // namespace sabrenix
