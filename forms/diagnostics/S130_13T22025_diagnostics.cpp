// The diagnostics list of Schedule 130's amounts under subclause 95(2):
// one check per row of each table.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_PartM_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts not deductible under subclause 95(2)",
     .text = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts not deductible under subclause 95(2)",
     .condition = &D::S130_PartM_1Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2L_Col1_1",
     .action = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts not deductible under subclause 95(2)",
     .text = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts not deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2L_Col1_1",
     .action = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts not deductible under subclause 95(2)",
     .text = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts not deductible under subclause 95(2)",
     .condition = &D::S130_PartM_3Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2L_Col1_1",
     .action = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts not deductible under subclause 95(2)",
     .text = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts not deductible under subclause 95(2)",
     .condition = &D::S130_PartM_4Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2L_Col1_1",
     .action = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts not deductible under subclause 95(2)",
     .text = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts not deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts not deductible under subclause 95(2)",
     .condition = &D::S130_PartM_5Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2L_Col1_1",
     .action = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts not deductible under subclause 95(2), you have to enter the name of CFA, amounts for variable A and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts deductible under subclause 95(2)",
     .text = "Invalid claim for amounts deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2_1Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2LB_Col1_1",
     .action = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts deductible under subclause 95(2)",
     .text = "Invalid claim for amounts deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2_2Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2LB_Col1_1",
     .action = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts deductible under subclause 95(2)",
     .text = "Invalid claim for amounts deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2_3Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2LB_Col1_1",
     .action = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts deductible under subclause 95(2)",
     .text = "Invalid claim for amounts deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2_4Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2LB_Col1_1",
     .action = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries."},
    {.id = "S130_PartM_2_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for amounts deductible under subclause 95(2)",
     .text = "Invalid claim for amounts deductible under subclause 95(2)",
     .frTitle = "Invalid claim for amounts deductible under subclause 95(2)",
     .frText = "Invalid claim for amounts deductible under subclause 95(2)",
     .condition = &D::S130_PartM_2_5Diag_Script, .targetPage = "S130_13", .targetElement = "S130Part2LB_Col1_1",
     .action = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries.",
     .frAction = "For a valid claim for amounts deductible under subclause 95(2), you have to enter the name of CFA, amount determined under subclause 95(2) and the corporations's specified participating percentage. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_13() { return diagnosticList("S130", "S130_13", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_PartM_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2MRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2MRowValidClaim_1"));
  ctx.AssignBool("S130_13", "S130_PartM_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2MRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2MRowValidClaim_2"));
  ctx.AssignBool("S130_13", "S130_PartM_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2MRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2MRowValidClaim_3"));
  ctx.AssignBool("S130_13", "S130_PartM_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2MRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2MRowValidClaim_4"));
  ctx.AssignBool("S130_13", "S130_PartM_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2MRowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2MRowValidClaim_5"));
  ctx.AssignBool("S130_13", "S130_PartM_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValidClaim_1"));
  ctx.AssignBool("S130_13", "S130_PartM_2_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValidClaim_2"));
  ctx.AssignBool("S130_13", "S130_PartM_2_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValidClaim_3"));
  ctx.AssignBool("S130_13", "S130_PartM_2_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValidClaim_4"));
  ctx.AssignBool("S130_13", "S130_PartM_2_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_PartM_2_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_13", "S130Part2M_2RowValidClaim_5"));
  ctx.AssignBool("S130_13", "S130_PartM_2_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
