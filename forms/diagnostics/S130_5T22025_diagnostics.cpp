// The diagnostics list of Schedule 130's capitalized IFE and the IFE in
// resource deductions: one check per row of each table.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_Part2B_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .text = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frTitle = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frText = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .condition = &D::S130_Part2B_1Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2B_Col1_1",
     .action = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries.",
     .frAction = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries."},
    {.id = "S130_Part2B_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .text = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frTitle = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frText = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .condition = &D::S130_Part2B_2Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2B_Col1_2",
     .action = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries.",
     .frAction = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries."},
    {.id = "S130_Part2B_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .text = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frTitle = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frText = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .condition = &D::S130_Part2B_3Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2B_Col1_3",
     .action = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries.",
     .frAction = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries."},
    {.id = "S130_Part2B_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .text = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frTitle = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frText = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .condition = &D::S130_Part2B_4Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2B_Col1_4",
     .action = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries.",
     .frAction = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries."},
    {.id = "S130_Part2B_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .text = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frTitle = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .frText = "Invalid claim for capitalized IFE in the cost of depreciable assets",
     .condition = &D::S130_Part2B_5Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2B_Col1_5",
     .action = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries.",
     .frAction = "For a valid claim of capitalized IFE in the cost of depreciable assets, you have to enter the class number, IFE in UCC or IFE in cost of acquisitions, adjustments and proceeds of disposition. Please review your entries."},
    {.id = "S130_Part2C_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_1Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_1",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_2Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_2",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_3Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_3",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_4Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_2",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_5Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_3",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_6Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_6Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_6",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_7Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_7Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_6",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_8Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_8Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_6",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_9Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_9Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_6",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
    {.id = "S130_Part2C_10Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE included in resource deductions",
     .text = "Invalid claim for IFE included in resource deductions",
     .frTitle = "Invalid claim for IFE included in resource deductions",
     .frText = "Invalid claim for IFE included in resource deductions",
     .condition = &D::S130_Part2C_10Diag_Script, .targetPage = "S130_5", .targetElement = "S130Part2C_Col1_6",
     .action = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries.",
     .frAction = "For a valid claim of IFE included in resource deductions, you have to enter the IFE in the opening balance, IFE in amounts added or deducted from the pool balance. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_5() { return diagnosticList("S130", "S130_5", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_Part2B_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2BRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2BRowValidClaim_1"));
  ctx.AssignBool("S130_5", "S130_Part2B_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2B_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2BRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2BRowValidClaim_2"));
  ctx.AssignBool("S130_5", "S130_Part2B_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2B_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2BRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2BRowValidClaim_3"));
  ctx.AssignBool("S130_5", "S130_Part2B_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2B_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2BRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2BRowValidClaim_4"));
  ctx.AssignBool("S130_5", "S130_Part2B_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2B_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2BRowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2BRowValidClaim_5"));
  ctx.AssignBool("S130_5", "S130_Part2B_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_1"));
  ctx.AssignBool("S130_5", "S130_Part2C_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_2"));
  ctx.AssignBool("S130_5", "S130_Part2C_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_3"));
  ctx.AssignBool("S130_5", "S130_Part2C_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_4"));
  ctx.AssignBool("S130_5", "S130_Part2C_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_5"));
  ctx.AssignBool("S130_5", "S130_Part2C_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_6Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_6"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_6"));
  ctx.AssignBool("S130_5", "S130_Part2C_6Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_7Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_7"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_7"));
  ctx.AssignBool("S130_5", "S130_Part2C_7Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_8Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_8"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_8"));
  ctx.AssignBool("S130_5", "S130_Part2C_8Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_9Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_9"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_9"));
  ctx.AssignBool("S130_5", "S130_Part2C_9Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2C_10Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_5", "S130Part2CRowValid_10"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_5", "S130Part2CRowValidClaim_10"));
  ctx.AssignBool("S130_5", "S130_Part2C_10Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
