// The diagnostics list of the GIFI balance sheet, which its builder registers:
// total assets that do not balance with liabilities plus equity.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kDoesNotBalance = "Total assets does not equal total liabilities plus total shareholder equity";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Error_10002", .category = "", .severity = "Error",
     .title = "Balance sheet error", .text = kDoesNotBalance, .frTitle = "Balance sheet error", .frText = kDoesNotBalance,
     .condition = &D::Error_10002_Script, .targetPage = "G100", .targetElement = "G100_2599",
     .action = kDoesNotBalance, .frAction = kDoesNotBalance,
     .secondTargetPage = "G100", .secondTargetElement = "G100_3640",
     .secondAction = "Assets and liabilities amounts do not match.",
     .secondFrAction = "Assets and liabilities amounts do not match."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G100() { return diagnosticList("G100", "G100", kRows); }

void TaxDiagnosticsT22025::Error_10002_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "Error_10002", ctx.CurrentMultiple(), ctx.GetValue("G100", "Diag_10002"));
}

}  // namespace sabrenix
