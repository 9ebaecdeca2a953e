// The diagnostics list of Schedule 130's received capacity: one check per row.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_ReceivedCapacity1_Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for received capacity",
     .text = "Invalid claim for received capacity",
     .frTitle = "Invalid claim for received capacity",
     .frText = "Invalid claim for received capacity",
     .condition = &D::S130_ReceivedCapacity1_Diag_Script, .targetPage = "S130_1", .targetElement = "S130Part1_Col1_1",
     .action = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries.",
     .frAction = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries."},
    {.id = "S130_ReceivedCapacity2_Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for received capacity",
     .text = "Invalid claim for received capacity",
     .frTitle = "Invalid claim for received capacity",
     .frText = "Invalid claim for received capacity",
     .condition = &D::S130_ReceivedCapacity2_Diag_Script, .targetPage = "S130_1", .targetElement = "S130Part1_Col1_2",
     .action = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries.",
     .frAction = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries."},
    {.id = "S130_ReceivedCapacity3_Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for received capacity",
     .text = "Invalid claim for received capacity",
     .frTitle = "Invalid claim for received capacity",
     .frText = "Invalid claim for received capacity",
     .condition = &D::S130_ReceivedCapacity3_Diag_Script, .targetPage = "S130_1", .targetElement = "S130Part1_Col1_3",
     .action = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries.",
     .frAction = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries."},
    {.id = "S130_ReceivedCapacity4_Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for received capacity",
     .text = "Invalid claim for received capacity",
     .frTitle = "Invalid claim for received capacity",
     .frText = "Invalid claim for received capacity",
     .condition = &D::S130_ReceivedCapacity4_Diag_Script, .targetPage = "S130_1", .targetElement = "S130Part1_Col1_4",
     .action = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries.",
     .frAction = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries."},
    {.id = "S130_ReceivedCapacity5_Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for received capacity",
     .text = "Invalid claim for received capacity",
     .frTitle = "Invalid claim for received capacity",
     .frText = "Invalid claim for received capacity",
     .condition = &D::S130_ReceivedCapacity5_Diag_Script, .targetPage = "S130_1", .targetElement = "S130Part1_Col1_5",
     .action = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries.",
     .frAction = "For a valid claim of received capacity, you have to enter the name of the eligiblle entity, account number, tax year end and amount capacity received. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_1() { return diagnosticList("S130", "S130_1", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_ReceivedCapacity1_Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetValue("S130_1", "S130Part1ARowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetValue("S130_1", "S130Part1ARowValidClaim_1"));
  ctx.AssignBool("S130_1", "S130_ReceivedCapacity1_Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_ReceivedCapacity2_Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetValue("S130_1", "S130Part1ARowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetValue("S130_1", "S130Part1ARowValidClaim_2"));
  ctx.AssignBool("S130_1", "S130_ReceivedCapacity2_Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_ReceivedCapacity3_Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetValue("S130_1", "S130Part1ARowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetValue("S130_1", "S130Part1ARowValidClaim_3"));
  ctx.AssignBool("S130_1", "S130_ReceivedCapacity3_Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_ReceivedCapacity4_Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetValue("S130_1", "S130Part1ARowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetValue("S130_1", "S130Part1ARowValidClaim_4"));
  ctx.AssignBool("S130_1", "S130_ReceivedCapacity4_Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_ReceivedCapacity5_Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetValue("S130_1", "S130Part1ARowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetValue("S130_1", "S130Part1ARowValidClaim_5"));
  ctx.AssignBool("S130_1", "S130_ReceivedCapacity5_Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
