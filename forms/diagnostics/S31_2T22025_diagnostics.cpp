// The diagnostics list of Schedule 31 page 2, for its builder to register: the
// agricultural-organization box and line 103 that disagree.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kLine103 =
    "If the corporation claiming a contribution in the current year to an agricultural organization whose goal is to "
    "finance SR&ED work, enter contributions on Line 103";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S31Line103", .category = "", .severity = "Error",
     .condition = &D::S31Line103_Script, .targetPage = "S31_3", .targetElement = "ITCFarming",
     .action = kLine103, .frAction = kLine103},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S31_2() { return diagnosticList("S31", "S31_2", kRows); }

// The box set without an amount, or an amount without the box.
void TaxDiagnosticsT22025::S31Line103_Script(ExecutionContext& ctx) {
  const bool boxClear = ctx.GetValueBool("S31_3", "ITCFarming") == ctx.ToBool(0.0);
  const bool noAmount = ctx.equals(ctx.GetValue("S31_3", "S31Line103"), 0);
  ctx.AssignBool("S31_2", "S31Line103", ctx.CurrentMultiple(), boxClear != noAmount);
}

}  // namespace sabrenix
