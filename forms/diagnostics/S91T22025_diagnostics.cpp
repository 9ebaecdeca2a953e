// The diagnostics list of Schedule 91 (treaty-based exemptions),
// for its builder to register.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S91_106", .category = "General", .severity = "Error",
     .title = "Incorrect completion of type of business question on Schedule 91",
     .text = "Incorrect completion of type of business question on Schedule 91",
     .frTitle = "Question sur le type d'entreprise incomplète à l'annexe 91",
     .frText = "Question sur le type d'entreprise incomplète à l'annexe 91",
     .condition = &D::S91_106_Script, .targetPage = "S91", .targetElement = "S91Line113",
     .action = "When an entry is made at line 113, no other business may be checked, and similarly when no other business type is checked, then an entry is required at line 113.",
     .frAction = "Lors de donnée à la ligne 113, pas d'autre entreprise peut-être cochée.  Aussi, lorsqu'aucune d'autre entreprise est cochée, les renseignements sont exigées à la ligne 113."},
    {.id = "TypeOfBusiness", .category = "General", .severity = "Error",
     .title = "Type of business",
     .text = "Type of business activity carried on in Canada is invalid. ",
     .frTitle = "Type of business",
     .frText = "Type of business activity carried on in Canada is invalid. ",
     .condition = &D::TypeOfBusiness_Script, .targetPage = "S91", .targetElement = "S91_24",
     .action = "Type of business activity carried on in Canada is invalid. Please correct your data entry.",
     .frAction = "Type of business activity carried on in Canada is invalid. Please correct your data entry."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S91() { return diagnosticList("S91", "S91", kRows); }

void TaxDiagnosticsT22025::S91_106_Script(ExecutionContext& ctx) {
  ctx.Assign("S91", "S91_106", ctx.CurrentMultiple(), ctx.GetValue("S91", "S91_106"));
}
void TaxDiagnosticsT22025::TypeOfBusiness_Script(ExecutionContext& ctx) {
  ctx.Assign("S91", "TypeOfBusiness", ctx.CurrentMultiple(), ctx.GetValue("S91", "S91_205"));
}

}  // namespace sabrenix
