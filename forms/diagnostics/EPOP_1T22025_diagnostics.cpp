// The diagnostics list of the EPOP identification numbers page (one copy per
// number), for its builder to register: a number entered twice, copy by copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "EPOPDuplicateidentificationNumber", .category = "General", .severity = "Error",
     .title = "EPOP Duplicate identification number", .text = "identification number is being duplicate",
     .frTitle = "EPOP Duplicate identification number", .frText = "identification number is being duplicate",
     .condition = &D::EPOPDuplicateidentificationNumber_Script, .targetPage = "EPOP_1", .targetElement = "Epop_SIN",
     .action = "identification number is being duplicated. Please fix the data entry.",
     .frAction = "identification number is being duplicated. Please fix the data entry."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_EPOP_1() { return diagnosticList("EPOP", "EPOP_1", kRows); }

// The page's flag in the copy being evaluated.
void TaxDiagnosticsT22025::EPOPDuplicateidentificationNumber_Script(ExecutionContext& ctx) {
  ctx.AssignBool("EPOP_1", "EPOPDuplicateidentificationNumber", ctx.CurrentMultiple(),
                 ctx.GetRelatedValueBool("EPOP_1", "DiagnosticS8DupEPOP"));
}

}  // namespace sabrenix
