// The diagnostics list of Schedule 24 (first return after incorporation or
// amalgamation, wind-ups), for its builder to register.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

constexpr const char* kWindup = "Date of windup must fall in current taxation year.";
constexpr const char* kPart3 = "Schedule 24 Part 3 has errors";
constexpr const char* kInvalid200Or300 = "Incomplete or invalid information at field 200 or 300.";

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S24_172", .category = "General", .severity = "Error",
     .title = kWindup, .text = kWindup, .frTitle = kWindup, .frText = kWindup,
     .condition = &D::S24_172_Script, .targetPage = "S24", .targetElement = "S24Windup1",
     .action = "Make sure date of windup is correct otherwise check the start and end dates of corporation.",
     .frAction = "Make sure date of windup is correct otherwise check the start and end date of corporation."},
    {.id = "D240008", .category = "General", .severity = "Error",
     .title = kPart3,
     .text = "The corporation has answered Yes (1) at line 200072, but the information provided on Schedule 24 is incomplete or invalid.",
     .frTitle = kPart3,
     .frText = "The corporation has answered Yes (1) at line 200072, but the information provided on Schedule 24 is incomplete.",
     .condition = &D::D240008_Script, .targetPage = "S24", .targetElement = "S24PCo1",
     .action = "The corporation specified that there been a wind-up of a subsidiary under section 88 during the current tax year, but the information provided on Schedule 24 is incomplete or invalid.  ",
     .frAction = "The corporation specified that there been a wind-up of a subsidiary under section 88 during the current tax year, but the information provided on Schedule 24 is incomplete."},
    {.id = "S24_InvalidBN300", .category = "", .severity = "Error",
     .title = kInvalid200Or300, .text = kInvalid200Or300,
     .frTitle = "Invalid Business number in field 300.",
     .frText = "One or more business numbers specified in field 300 are invalid.Please correct it.",
     .condition = &D::S24_InvalidBN300_Script, .targetPage = "S24", .targetElement = "ValidAllBN300",
     .action = "The corporation specified that this is first year of filing after amalgamation, but the information provided on Schedule 24 is incomplete at field 200 or 300.",
     .frAction = "The corporation specified that this is first year of filing after amalgamation, but the information provided on Schedule 24 is incomplete or Business number is not correct."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S24() { return diagnosticList("S24", "S24", kRows); }

void TaxDiagnosticsT22025::S24_172_Script(ExecutionContext& ctx) {
  ctx.Assign("S24", "S24_172", ctx.CurrentMultiple(), ctx.GetValue("S24", "S24_172"));
}
void TaxDiagnosticsT22025::D240008_Script(ExecutionContext& ctx) {
  ctx.Assign("S24", "D240008", ctx.CurrentMultiple(), ctx.GetValue("S24", "S24Part3ValidrowsDiag"));
}
// Not every business number of field 300 valid, else field 200 adding up to 0.
void TaxDiagnosticsT22025::S24_InvalidBN300_Script(ExecutionContext& ctx) {
  const morvane::Decimal invalidNumbers = ctx.GetValue("S24", "ValidAllBN300");
  const morvane::Decimal emptyLine200 = ctx.GetValue("S24", "ValidLine200");
  ctx.AssignBool("S24", "S24_InvalidBN300", ctx.CurrentMultiple(),
                 ctx.ToBool(invalidNumbers) || ctx.ToBool(emptyLine200));
}

}  // namespace sabrenix
