// The diagnostics list of the income statement, which its builder registers:
// a missing operating name while the return holds several operations, raised
// copy by copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kRequired = "Operating Name on schedule125 schedule is required";
constexpr const char* kAction = "Operating name is required when reporting more than one GIFI schedule 125.";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "OperatingName_Diag", .category = "General", .severity = "Caution",
     .title = "Operating Name on Gifi schedule 125 schedule is required", .text = kRequired,
     .frTitle = kRequired, .frText = kRequired,
     .condition = &D::OperatingName_Diag_Script, .targetPage = "G125", .targetElement = "OperatingName",
     .action = kAction, .frAction = kAction},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_G125() { return diagnosticList("G125", "G125", kRows); }

// The page's own flag, at the copy being evaluated.
void TaxDiagnosticsT22025::OperatingName_Diag_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "OperatingName_Diag", ctx.CurrentMultiple(), ctx.GetValue("G125", "OperatingName"));
}

}  // namespace sabrenix
