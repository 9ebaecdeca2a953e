// The diagnostics list of Schedule 23, for its builder to register: the
// schedule kept on a return of a corporation that is no CCPC.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S23_128", .category = "General", .severity = "Error",
     .title = "Schedule 23 is not required: the corporation is not a canadian controlled private corporation (CCPC)",
     .text = "Schedule 23 is not required: the corporation is not a canadian controlled private corporation (CCPC)",
     .frTitle = "L'annexe 23 n'est pas exigée :  la société n'est pas une société privée controlée canadienne (SPCC)",
     .frText = "L'annexe 23 n'est pas exigée :  la société n'est pas une société privée controlée canadienne (SPCC)",
     .condition = &D::S23_128_Script, .targetPage = "S23", .targetElement = "S23_128",
     .action = "Schedule 23 should be removed from your return.",
     .frAction = "Vous devez supprimer l'annexe 23 de votre déclaration."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S23() { return diagnosticList("S23", "S23", kRows); }

void TaxDiagnosticsT22025::S23_128_Script(ExecutionContext& ctx) {
  ctx.Assign("S23", "S23_128", ctx.CurrentMultiple(), ctx.GetValue("S23", "S23_128"));
}

}  // namespace sabrenix
