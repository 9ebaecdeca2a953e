// The diagnostics list of Schedule 29 (payments to non-residents), for its
// builder to register: postal codes that are not Canadian.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S29_125", .category = "General", .severity = "Caution",
     .title = "At least one postal code on Schedule 29 is not a Canadian postal code.",
     .text = "At least one postal code on Schedule 29 is not a Canadian postal code.",
     .frTitle = "Au moins un code postal à l'annexe 29 n'est pas un code canadien",
     .frText = "Au moins un code postal à l'annexe 29 n'est pas un code canadien",
     .condition = &D::S29_125_Script, .targetPage = "S29", .targetElement = "S29_125",
     .action = "Verify that if the postal code is for a canadian address that the code is a correct canadian code in the form: ANA NAN.",
     .frAction = "Vous vous assurez que, si le code est pour une adresse canadienne que le code est dans la forme correcte d'un code canadien, soit : ANA NAN"},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S29() { return diagnosticList("S29", "S29", kRows); }

// The schedule's count of postal codes that are not Canadian.
void TaxDiagnosticsT22025::S29_125_Script(ExecutionContext& ctx) {
  ctx.Assign("S29", "S29_125", ctx.CurrentMultiple(), ctx.GetValue("S29", "S29_125"));
}

}  // namespace sabrenix
