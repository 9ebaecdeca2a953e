// The diagnostics list of Schedule 6 page 4: its one diagnostic is never raised,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "SCapitalGainDiag", .category = "General", .severity = "Error",
     .title = "Capital gain ",
     .text = "Capital gain",
     .frTitle = "Capital gain ",
     .frText = "Capital gain",
     .condition = &D::SCapitalGainDiag_Script, .targetPage = "S6_4", .targetElement = "S6_CapitalGain50",
     .action = "Capital gain declared before and after June 24th must match the total capital gaijn declared on Line P.",
     .frAction = "Capital gain declared before and after June 24th must match the total capital gaijn declared on Line Q"},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S6_4() { return diagnosticList("S6", "S6_4", kRows); }

// Never raised.
void TaxDiagnosticsT22025::SCapitalGainDiag_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_4", "SCapitalGainDiag", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

}  // namespace sabrenix
