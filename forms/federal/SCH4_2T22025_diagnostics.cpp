// The diagnostics list of Schedule 4 page 2: non-capital losses claimed above those available,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S4Losses_Losses_Diag", .category = "General", .severity = "Error",
     .title = "You cannot claim more than available losses",
     .text = "You cannot claim more than available losses",
     .frTitle = "You cannot claim more than available losses",
     .frText = "You cannot claim more than available losses",
     .condition = &D::S4Losses_Losses_Diag_Script, .targetPage = "SCH4_2", .targetElement = "S4_26",
     .action = "You cannot claim more than carry forward losses. Correct your entries.",
     .frAction = "You cannot claim more than carry forward losses. Correct your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_SCH4_2() { return diagnosticList("S4", "SCH4_2", kRows); }

void TaxDiagnosticsT22025::S4Losses_Losses_Diag_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH4_2", "S4Losses_Losses_Diag", ctx.CurrentMultiple(), ctx.GetValue("SCH4_2", "S4Losses_Diag"));
}

}  // namespace sabrenix
