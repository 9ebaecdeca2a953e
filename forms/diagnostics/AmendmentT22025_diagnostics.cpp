// The diagnostics list of the amendment page, for its builder to register:
// changes an amended return cannot carry, and a missing description.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "AmendBCRExclusion", .category = "General", .severity = "Error",
     .title = "Exclusion for doing amendments",
     .text = "Exclusion for doing amendments",
     .frTitle = "Exclusion for doing amendments",
     .frText = "Exclusion for doing amendments",
     .condition = &D::AmendBCRExclusion_Script, .targetPage = "", .targetElement = "",
     .action = "An amended T2 BCR cannot be used to change the following information: Head office address change, Mailing address change, Location of books and records change, direct deosit information and Language of correspondence. If a corporation is filing an amended return, any changes to address, direct deposit information or language of correspondence on the amended return will not be action by CRA, they must be done previously on a letter, online or on the phone by contacting Business Enquiries line.",
     .frAction = "An amended T2 BCR cannot be used to change the following information: Head office address change, Mailing address change, Location of books and records change, direct deosit information and Language of correspondence. Please contact nearby CRA location to change this information."},
    {.id = "AmendedReturn", .category = "General", .severity = "Error",
     .title = "AmendedReturn",
     .text = "You are trying to efile an amended return but the brief description of the changes is blank.",
     .frTitle = "AmendedReturn",
     .frText = "You are trying to efile an amended return but the brief description of the changes is blank.",
     .condition = &D::AmendedReturn_Script, .targetPage = "Amendment", .targetElement = "Amend1",
     .action = "You are trying to efile an amended return but the brief description of the changes is blank.",
     .frAction = "You are trying to efile an amended return but the brief description of the changes is blank."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_Amendment() { return diagnosticList("Amendment", "Amendment", kRows); }

void TaxDiagnosticsT22025::AmendBCRExclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Amendment", "AmendBCRExclusion", ctx.CurrentMultiple(), ctx.GetValueBool("Amendment", "AmendExclusion"));
}
void TaxDiagnosticsT22025::AmendedReturn_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Amendment", "AmendedReturn", ctx.CurrentMultiple(), ctx.GetValueBool("Amendment", "BlankNotes"));
}

}  // namespace sabrenix
