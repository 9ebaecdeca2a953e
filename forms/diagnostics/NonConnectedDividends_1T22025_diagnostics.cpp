// The diagnostics list of the workchart of dividends received from
// non-connected corporations: one check per row, in the workchart's own copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Diag_NCInvalid1", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid1_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName1",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid2", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid2_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName2",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid3", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid3_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName3",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid4", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid4_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName4",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid5", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid5_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName5",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid6", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid6_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName6",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid7", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid7_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName7",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid8", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid8_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName8",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid9", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid9_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName9",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
    {.id = "Diag_NCInvalid10", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from non-connected corporation",
     .text = "Missing information on form Dividends received from non-connected corporation",
     .frTitle = "Missing information on form Dividends received from non-connected corporation",
     .frText = "Missing information on form Dividends received from non-connected corporation",
     .condition = &D::Diag_NCInvalid10_Script, .targetPage = "NonConnectedDividends_1", .targetElement = "NonConnectedName10",
     .action = "Corporation name and dividends received are mandatory information. Please check your entries.",
     .frAction = "Corporation name and dividends received are mandatory information. Please check your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_NonConnectedDividends_1() { return diagnosticList("NonConnectedDividends", "NonConnectedDividends_1", kRows); }

// A row with dividends received whose completeness flag is not set; the flag
// is looked at only when there are dividends. The engine reviews each copy by
// itself, so each copy's rows are checked on their own.
void TaxDiagnosticsT22025::Diag_NCInvalid1_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd1");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid1", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow1")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid2_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd2");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid2", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow2")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid3_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd3");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid3", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow3")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid4_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd4");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid4", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow4")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid5_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd5");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid5", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow5")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid6_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd6");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid6", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow6")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid7_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd7");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid7", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow7")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid8_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd8");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid8", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow8")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid9_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd9");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid9", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow9")));
}
void TaxDiagnosticsT22025::Diag_NCInvalid10_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd10");
  ctx.AssignBool("NonConnectedDividends_1", "Diag_NCInvalid10", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("NonConnectedDividends_1", "NonConnectedValidRow10")));
}

}  // namespace sabrenix
