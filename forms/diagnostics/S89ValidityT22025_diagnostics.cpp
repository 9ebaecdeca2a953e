// The diagnostics list of the validity page of the capital dividend account request (S89),
// for its builder to register.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Field005Empty", .category = "S89Only", .severity = "Caution",
     .title = "Is this request related to the requirements of subsection 89(1) for Form T2054?",
     .text = "Is this request related to the requirements of subsection 89(1) for Form T2054?",
     .frTitle = "Is this request related to the requirements of subsection 89(1) for Form T2054?",
     .frText = "Is this request related to the requirements of subsection 89(1) for Form T2054?",
     .condition = &D::Field005Empty_Script, .targetPage = "S89a_1", .targetElement = "S89_005Yes",
     .action = "Please answer the question \"Is this request related to the requirements of subsection 89(1) for Form T2054?\"",
     .frAction = "Please answer the question \"Is this request related to the requirements of subsection 89(1) for Form T2054?\""},
    {.id = "Field004Empty", .category = "S89Only", .severity = "Caution",
     .title = "Is this a balance verification request?",
     .text = "Is this a balance verification request?",
     .frTitle = "Is this a balance verification request?",
     .frText = "Is this a balance verification request?",
     .condition = &D::Field004Empty_Script, .targetPage = "S89a_1", .targetElement = "S89_004Yes",
     .action = "Please answer the question \"Is this a balance verification request?\"",
     .frAction = "Please answer the question \"Is this a balance verification request?\""},
    {.id = "Field003Empty", .category = "S89Only", .severity = "Caution",
     .title = "Capital dividend account balance date is empty.",
     .text = "Capital dividend account balance date is empty.",
     .frTitle = "Capital dividend account balance date is empty.",
     .frText = "Capital dividend account balance date is empty.",
     .condition = &D::Field003Empty_Script, .targetPage = "S89a_1", .targetElement = "S89_003",
     .action = "Please enter the date for the Capital dividend account balance on Form S89.",
     .frAction = "Please enter the date for the Capital dividend account balance on Form S89."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S89Validity() { return diagnosticList("S89Validity", "S89Validity", kRows); }

void TaxDiagnosticsT22025::Field005Empty_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S89Validity", "Field005Empty", ctx.CurrentMultiple(), ctx.GetValueBool("S89Validity", "S89Field005Empty"));
}
void TaxDiagnosticsT22025::Field004Empty_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S89Validity", "Field004Empty", ctx.CurrentMultiple(), ctx.GetValueBool("S89Validity", "S89Field004Empty"));
}
void TaxDiagnosticsT22025::Field003Empty_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S89Validity", "Field003Empty", ctx.CurrentMultiple(), ctx.GetValueBool("S89Validity", "S89Field003Empty"));
}

}  // namespace sabrenix
