// The diagnostics list of Schedule 130's exempt borrowing and its borrowing
// and financing: one check per row of each table.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_Part1B_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1B_1Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part3_Col1_1",
     .action = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries.",
     .frAction = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries."},
    {.id = "S130_Part1B_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1B_2Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part3_Col1_2",
     .action = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries.",
     .frAction = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries."},
    {.id = "S130_Part1B_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1B_3Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part3_Col1_3",
     .action = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries.",
     .frAction = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries."},
    {.id = "S130_Part1B_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1B_4Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part3_Col1_4",
     .action = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries.",
     .frAction = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries."},
    {.id = "S130_Part1B_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1B_5Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part3_Col1_5",
     .action = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries.",
     .frAction = "For a valid claim of exempt IFE borrowing or financing, you have to enter the name of the public sector authority, principal amount, IFE incurred and corporation income (loss). Please review your entries."},
    {.id = "S130_Part1C_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1C_1Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part4_Col4_1",
     .action = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries.",
     .frAction = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries."},
    {.id = "S130_Part1C_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1C_2Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part4_Col4_2",
     .action = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries.",
     .frAction = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries."},
    {.id = "S130_Part1C_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1C_3Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part4_Col4_3",
     .action = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries.",
     .frAction = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries."},
    {.id = "S130_Part1C_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for exempt IFE borrowing or financing",
     .text = "Invalid claim for exempt IFE borrowing or financing",
     .frTitle = "Invalid claim for exempt IFE borrowing or financing",
     .frText = "Invalid claim for exempt IFE borrowing or financing",
     .condition = &D::S130_Part1C_4Diag_Script, .targetPage = "S130_2", .targetElement = "S130Part4_Col4_4",
     .action = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries.",
     .frAction = "For a valid claim of borrowing and financing, you have to enter the total of the principal amounts of borrowing or financing, and the total of the notional amounts of derivatives entered related to the borrowing. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_2() { return diagnosticList("S130", "S130_2", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_Part1B_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1BRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1BRowValidClaim_1"));
  ctx.AssignBool("S130_2", "S130_Part1B_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1B_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1BRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1BRowValidClaim_2"));
  ctx.AssignBool("S130_2", "S130_Part1B_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1B_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1BRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1BRowValidClaim_3"));
  ctx.AssignBool("S130_2", "S130_Part1B_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1B_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1BRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1BRowValidClaim_4"));
  ctx.AssignBool("S130_2", "S130_Part1B_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1B_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1BRowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1BRowValidClaim_5"));
  ctx.AssignBool("S130_2", "S130_Part1B_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1C_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1CRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1CRowValidClaim_1"));
  ctx.AssignBool("S130_2", "S130_Part1C_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1C_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1CRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1CRowValidClaim_2"));
  ctx.AssignBool("S130_2", "S130_Part1C_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1C_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1CRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1CRowValidClaim_3"));
  ctx.AssignBool("S130_2", "S130_Part1C_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1C_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_2", "S130Part1CRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_2", "S130Part1CRowValidClaim_4"));
  ctx.AssignBool("S130_2", "S130_Part1C_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
