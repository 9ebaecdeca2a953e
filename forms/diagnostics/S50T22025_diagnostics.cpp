// The diagnostics list of Schedule 50 (shareholder information): invalid business or insurance numbers,
// for its builder to register.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S50_InvalidSINorBN", .category = "General", .severity = "Error",
     .title = "Invalid BusinessNo or SIN ",
     .text = "Invalid BusinessNo or SIN on Form S50.",
     .frTitle = "Invalid BusinessNo or SIN on Form S50.",
     .frText = "Invalid BusinessNo or SIN on Form S50.",
     .condition = &D::S50_InvalidSINorBN_Script, .targetPage = "S50", .targetElement = "S50SIN1",
     .action = "One or more Business number (format 999999999RC9999)  or Social Insurance number (format 999999999) entries on Schedule 50 are invalid. Please correct them.",
     .frAction = "One or more Business number or Social Insurance number data entries on Schedule 50 are invalid. Please correct them."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S50() { return diagnosticList("S50", "S50", kRows); }

void TaxDiagnosticsT22025::S50_InvalidSINorBN_Script(ExecutionContext& ctx) {
  ctx.Assign("S50", "S50_InvalidSINorBN", ctx.CurrentMultiple(), ctx.GetValue("S50", "ValidateAllBNAndSINs"));
}

}  // namespace sabrenix
