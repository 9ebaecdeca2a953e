// The diagnostics list of Schedule 130's non-capital losses: one check per row.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S130_Part2E_1Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for deduction of non-capital loss",
     .text = "Invalid claim for deduction of non-capital loss",
     .frTitle = "Invalid claim for deduction of non-capital loss",
     .frText = "Invalid claim for deduction of non-capital loss",
     .condition = &D::S130_Part2E_1Diag_Script, .targetPage = "S130_7", .targetElement = "S130Part2E_Col1_1",
     .action = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries.",
     .frAction = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries."},
    {.id = "S130_Part2E_2Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for deduction of non-capital loss",
     .text = "Invalid claim for deduction of non-capital loss",
     .frTitle = "Invalid claim for deduction of non-capital loss",
     .frText = "Invalid claim for deduction of non-capital loss",
     .condition = &D::S130_Part2E_2Diag_Script, .targetPage = "S130_7", .targetElement = "S130Part2E_Col1_1",
     .action = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries.",
     .frAction = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries."},
    {.id = "S130_Part2E_3Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for deduction of non-capital loss",
     .text = "Invalid claim for deduction of non-capital loss",
     .frTitle = "Invalid claim for deduction of non-capital loss",
     .frText = "Invalid claim for deduction of non-capital loss",
     .condition = &D::S130_Part2E_3Diag_Script, .targetPage = "S130_7", .targetElement = "S130Part2E_Col1_1",
     .action = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries.",
     .frAction = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries."},
    {.id = "S130_Part2E_4Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for deduction of non-capital loss",
     .text = "Invalid claim for deduction of non-capital loss",
     .frTitle = "Invalid claim for deduction of non-capital loss",
     .frText = "Invalid claim for deduction of non-capital loss",
     .condition = &D::S130_Part2E_4Diag_Script, .targetPage = "S130_7", .targetElement = "S130Part2E_Col1_1",
     .action = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries.",
     .frAction = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries."},
    {.id = "S130_Part2E_5Diag", .category = "General", .severity = "Error",
     .title = "Invalid claim for deduction of non-capital loss",
     .text = "Invalid claim for deduction of non-capital loss",
     .frTitle = "Invalid claim for deduction of non-capital loss",
     .frText = "Invalid claim for deduction of non-capital loss",
     .condition = &D::S130_Part2E_5Diag_Script, .targetPage = "S130_7", .targetElement = "S130Part2E_Col1_1",
     .action = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries.",
     .frAction = "For a valid claim for deduction of non-capital loss, you have to enter the tax year of origin of non-capital loss and the amount of non-capital loss. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S130_7() { return diagnosticList("S130", "S130_7", kRows); }

// A row begun but not complete: its entry flag set while its completeness
// flag is not. Both flags are read every time.
void TaxDiagnosticsT22025::S130_Part2E_1Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_7", "S130Part2ERowValid_1"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_7", "S130Part2ERowValidClaim_1"));
  ctx.AssignBool("S130_7", "S130_Part2E_1Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2E_2Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_7", "S130Part2ERowValid_2"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_7", "S130Part2ERowValidClaim_2"));
  ctx.AssignBool("S130_7", "S130_Part2E_2Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2E_3Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_7", "S130Part2ERowValid_3"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_7", "S130Part2ERowValidClaim_3"));
  ctx.AssignBool("S130_7", "S130_Part2E_3Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2E_4Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_7", "S130Part2ERowValid_4"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_7", "S130Part2ERowValidClaim_4"));
  ctx.AssignBool("S130_7", "S130_Part2E_4Diag", ctx.CurrentMultiple(), incomplete && begun);
}
void TaxDiagnosticsT22025::S130_Part2E_5Diag_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.bang(ctx.GetRelatedValue("S130_7", "S130Part2ERowValid_5"));
  const bool begun = ctx.ToBool(ctx.GetRelatedValue("S130_7", "S130Part2ERowValidClaim_5"));
  ctx.AssignBool("S130_7", "S130_Part2E_5Diag", ctx.CurrentMultiple(), incomplete && begun);
}

}  // namespace sabrenix
