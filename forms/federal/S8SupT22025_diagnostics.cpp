// The diagnostics list of the Schedule 8 supplement, raised copy by copy,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S8SupPercentage", .category = "General", .severity = "Error",
     .title = "S8 Additional information percentage",
     .text = "There is an entry in column 008303, but the total of the percentage allocated to all assets of class number 43.1 or 43.2 from the applicable row number in column 008300 is not equal to 100",
     .frTitle = "S8 Additional information percentage",
     .frText = "There is an entry in column 008303, but the total of the percentage allocated to all assets of class number 43.1 or 43.2 from the applicable row number in column 008300 is not equal to 100",
     .condition = &D::S8SupPercentage_Script, .targetPage = "S8Sup", .targetElement = "S8Line3031",
     .action = "There is an entry in column 008303, but the total of the percentage allocated to all assets of class number 43.1 or 43.2 from the applicable row number in column 008300 is not equal to 100. Please fix your data entry.",
     .frAction = "There is an entry in column 008303, but the total of the percentage allocated to all assets of class number 43.1 or 43.2 from the applicable row number in column 008300 is not equal to 100. Please fix your data entry."},
    {.id = "S8SupInvalidRow", .category = "General", .severity = "Error",
     .title = "S8 additional information invalid row",
     .text = "S8 additional information invalid row",
     .frTitle = "S8 additiona information invalid row",
     .frText = "S8 additiona information invalid row",
     .condition = &D::S8SupInvalidRow_Script, .targetPage = "S8Sup", .targetElement = "S8Line3011",
     .action = "S8 additional information invalid row",
     .frAction = " \t\n\nFor each row there must be and entry at 301, 302, or 303 otherwise leave the row blank."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S8Sup() { return diagnosticList("S8Sup", "S8Sup", kRows); }

void TaxDiagnosticsT22025::S8SupPercentage_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Sup", "S8SupPercentage", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Sup", "S8SupValidPerc"));
}
void TaxDiagnosticsT22025::S8SupInvalidRow_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Sup", "S8SupInvalidRow", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Sup", "S8SupValidTable"));
}

}  // namespace sabrenix
