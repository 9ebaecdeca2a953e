// The diagnostics list of Schedule 4 page 1 (loss continuity): carry-backs above the current year loss,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S4_CarrybackLoss", .category = "General", .severity = "Error",
     .title = "The total of carryback losses cannot exceed current year loss",
     .text = "The total of carryback losses cannot exceed current year loss",
     .frTitle = "The total of carryback losses cannot exceed current year loss",
     .frText = "The total of carryback losses cannot exceed current year loss",
     .condition = &D::S4_CarrybackLoss_Script, .targetPage = "SCH4_2", .targetElement = "S4Line901",
     .action = "The total carry back entered at  line 901, 902, 903, 911, 912, 913 cannot exceed current year loss.",
     .frAction = "The total carry back entered at  line 901, 902, 903, 911, 912, 913 cannot exceed current year loss."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S4() { return diagnosticList("S4", "S4", kRows); }

void TaxDiagnosticsT22025::S4_CarrybackLoss_Script(ExecutionContext& ctx) {
  ctx.Assign("S4", "S4_CarrybackLoss", ctx.CurrentMultiple(), ctx.GetValue("SCH4_2", "S4_Loss901"));
}

}  // namespace sabrenix
