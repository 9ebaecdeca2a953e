// The diagnostics list of Schedule 130's loans and other financing and the
// IFE allocated from partnerships: one check per row of each table.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_Part1D_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for loans and other financings",
     .text = "Invalid claim for loans and other financings",
     .frTitle = "Invalid claim for loans and other financings",
     .frText = "Invalid claim for loans and other financings",
     .condition = &D::S130_Part1D_1Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part5_Col1_1",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1D_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for loans and other financings",
     .text = "Invalid claim for loans and other financings",
     .frTitle = "Invalid claim for loans and other financings",
     .frText = "Invalid claim for loans and other financings",
     .condition = &D::S130_Part1D_2Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part5_Col1_2",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1D_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for loans and other financings",
     .text = "Invalid claim for loans and other financings",
     .frTitle = "Invalid claim for loans and other financings",
     .frText = "Invalid claim for loans and other financings",
     .condition = &D::S130_Part1D_3Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part5_Col1_3",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1D_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for loans and other financings",
     .text = "Invalid claim for loans and other financings",
     .frTitle = "Invalid claim for loans and other financings",
     .frText = "Invalid claim for loans and other financings",
     .condition = &D::S130_Part1D_4Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part5_Col1_4",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1E_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE allocated from partnership",
     .text = "Invalid claim for IFE allocated from partnership",
     .frTitle = "Invalid claim for IFE allocated from partnership",
     .frText = "Invalid claim for IFE allocated from partnership",
     .condition = &D::S130_Part1E_1Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part6_Col1_1",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1E_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE allocated from partnership",
     .text = "Invalid claim for IFE allocated from partnership",
     .frTitle = "Invalid claim for IFE allocated from partnership",
     .frText = "Invalid claim for IFE allocated from partnership",
     .condition = &D::S130_Part1E_2Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part6_Col1_2",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1E_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE allocated from partnership",
     .text = "Invalid claim for IFE allocated from partnership",
     .frTitle = "Invalid claim for IFE allocated from partnership",
     .frText = "Invalid claim for IFE allocated from partnership",
     .condition = &D::S130_Part1E_3Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part6_Col1_3",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1E_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE allocated from partnership",
     .text = "Invalid claim for IFE allocated from partnership",
     .frTitle = "Invalid claim for IFE allocated from partnership",
     .frText = "Invalid claim for IFE allocated from partnership",
     .condition = &D::S130_Part1E_4Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part6_Col1_4",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
    {.id = "S130_Part1E_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for IFE allocated from partnership",
     .text = "Invalid claim for IFE allocated from partnership",
     .frTitle = "Invalid claim for IFE allocated from partnership",
     .frText = "Invalid claim for IFE allocated from partnership",
     .condition = &D::S130_Part1E_5Diag_Script, .targetPage = "S130_3", .targetElement = "S130Part6_Col1_5",
     .action = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries.",
     .frAction = "For a valid claim of loans and other financing, you have to enter the total of the principal amounts of loans or financing, and the total of the notional amounts of derivatives entered related to the loans. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_3() { return diagnosticList("S130", "S130_3", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_Part1D_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1DRowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1DRowValidClaim_1"));
  ctx.AssignBool("S130_3", "S130_Part1D_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1D_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1DRowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1DRowValidClaim_2"));
  ctx.AssignBool("S130_3", "S130_Part1D_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1D_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1DRowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1DRowValidClaim_3"));
  ctx.AssignBool("S130_3", "S130_Part1D_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1D_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1DRowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1DRowValidClaim_4"));
  ctx.AssignBool("S130_3", "S130_Part1D_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1E_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1ERowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1ERowValidClaim_1"));
  ctx.AssignBool("S130_3", "S130_Part1E_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1E_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1ERowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1ERowValidClaim_2"));
  ctx.AssignBool("S130_3", "S130_Part1E_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1E_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1ERowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1ERowValidClaim_3"));
  ctx.AssignBool("S130_3", "S130_Part1E_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1E_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1ERowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1ERowValidClaim_4"));
  ctx.AssignBool("S130_3", "S130_Part1E_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part1E_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_3", "S130Part1ERowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_3", "S130Part1ERowValidClaim_5"));
  ctx.AssignBool("S130_3", "S130_Part1E_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
