// The diagnostics list of the Schedule 7 workchart: incomplete assignments of the business limit,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "DiagCCPCBusinessLimit", .category = "General", .severity = "Error",
     .title = "CCPC assigning business limit",
     .text = "CCPC assigning business limit is incomplete",
     .frTitle = "CCPC assigning business limit",
     .frText = "CCPC assigning business limitis incomplete",
     .condition = &D::DiagCCPCBusinessLimit_Script, .targetPage = "S7_WorkChart", .targetElement = "ErrS7CCPC1",
     .action = "Either your tax year does not include March 21, 2016 or one or more CCPC's information is incomplete",
     .frAction = "Either your tax year does not include March 21, 2016 or one or more CCPC's information is incomplete"},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S7_WorkChart() { return diagnosticList("S7", "S7_WorkChart", kRows); }

// Any of the workchart's five flags of an incomplete corporation.
void TaxDiagnosticsT22025::DiagCCPCBusinessLimit_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.GetValueBool("S7_WorkChart", "ErrS7CCPC1") || ctx.GetValueBool("S7_WorkChart", "ErrS7CCPC2") ||
                          ctx.GetValueBool("S7_WorkChart", "ErrS7CCPC3") || ctx.GetValueBool("S7_WorkChart", "ErrS7CCPC4") ||
                          ctx.GetValueBool("S7_WorkChart", "ErrS7CCPC5");
  ctx.AssignBool("S7_WorkChart", "DiagCCPCBusinessLimit", ctx.CurrentMultiple(), incomplete);
}

}  // namespace sabrenix
