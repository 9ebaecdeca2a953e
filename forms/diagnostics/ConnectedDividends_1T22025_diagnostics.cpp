// The diagnostics list of the workchart of dividends received from connected
// corporations: three checks per row, each read in the workchart's own copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Diag_BN1", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN1_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN1",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN2", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN2_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN2",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN3", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN3_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN3",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN4", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN4_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN4",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN5", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN5_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN5",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN6", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN6_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN6",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN7", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN7_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN7",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN8", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN8_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN8",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN9", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN9_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN9",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_BN10", .category = "General", .severity = "Error",
     .title = "Invalid business number",
     .text = "Invalid business number",
     .frTitle = "Invalid business number",
     .frText = "Invalid business number",
     .condition = &D::Diag_BN10_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedBN10",
     .action = "Invalid business number entered on Dividends form for connected corporations.",
     .frAction = "Invalid business number entered on Dividends form for connected corporations."},
    {.id = "Diag_Year1", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year1_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd1",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year2", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year2_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd2",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year3", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year3_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd3",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year4", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year4_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd4",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year5", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year5_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd5",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year6", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year6_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd6",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year7", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year7_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd7",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year8", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year8_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd8",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year9", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year9_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd9",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Year10", .category = "General", .severity = "Error",
     .title = "Tax year-end of payer corporation is incorrect",
     .text = "Tax year-end of payer corporation is incorrect",
     .frTitle = "Tax year-end of payer corporation is incorrect",
     .frText = "Tax year-end of payer corporation is incorrect",
     .condition = &D::Diag_Year10_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedYEnd10",
     .action = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect.",
     .frAction = "Tax year-end of payer corporation on Dividends form from connected corporations is incorrect."},
    {.id = "Diag_Invalid1", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid1_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName1",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid2", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid2_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName2",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid3", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid3_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName3",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid4", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid4_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName4",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid5", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid5_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName5",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid6", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid6_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName6",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid7", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid7_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName7",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid8", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid8_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName8",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid9", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid9_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName9",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
    {.id = "Diag_Invalid10", .category = "General", .severity = "Error",
     .title = "Missing information on form Dividends received from connected corporation",
     .text = "Missing information on form Dividends received from connected corporation",
     .frTitle = "Missing information on form Dividends received from connected corporation",
     .frText = "Missing information on form Dividends received from connected corporation",
     .condition = &D::Diag_Invalid10_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName10",
     .action = "Corporation name, dividends received, business number, tax year end and total taxable dividends paid of connected corporation are mandatory information. Please check your entries.",
     .frAction = "Corporation name, dividends received, business number, tax year end, total taxable dividends paid and dividend refund of connected corporation are mandatory information. Please check your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_ConnectedDividends_1() { return diagnosticList("ConnectedDividends", "ConnectedDividends_1", kRows); }

void TaxDiagnosticsT22025::Diag_BN1_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN1", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_1"));
}
void TaxDiagnosticsT22025::Diag_BN2_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN2", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_2"));
}
void TaxDiagnosticsT22025::Diag_BN3_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN3", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_3"));
}
void TaxDiagnosticsT22025::Diag_BN4_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN4", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_4"));
}
void TaxDiagnosticsT22025::Diag_BN5_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN5", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_5"));
}
void TaxDiagnosticsT22025::Diag_BN6_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN6", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_6"));
}
void TaxDiagnosticsT22025::Diag_BN7_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN7", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_7"));
}
void TaxDiagnosticsT22025::Diag_BN8_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN8", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_8"));
}
void TaxDiagnosticsT22025::Diag_BN9_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN9", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_9"));
}
void TaxDiagnosticsT22025::Diag_BN10_Script(ExecutionContext& ctx) {
  ctx.Assign("ConnectedDividends_1", "Diag_BN10", ctx.CurrentMultiple(), ctx.GetRelatedValue("ConnectedDividends_1", "ValidateBN_10"));
}
void TaxDiagnosticsT22025::Diag_Year1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year1", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_1"));
}
void TaxDiagnosticsT22025::Diag_Year2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year2", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_2"));
}
void TaxDiagnosticsT22025::Diag_Year3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year3", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_3"));
}
void TaxDiagnosticsT22025::Diag_Year4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year4", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_4"));
}
void TaxDiagnosticsT22025::Diag_Year5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year5", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_5"));
}
void TaxDiagnosticsT22025::Diag_Year6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year6", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_6"));
}
void TaxDiagnosticsT22025::Diag_Year7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year7", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_7"));
}
void TaxDiagnosticsT22025::Diag_Year8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year8", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_8"));
}
void TaxDiagnosticsT22025::Diag_Year9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year9", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_9"));
}
void TaxDiagnosticsT22025::Diag_Year10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("ConnectedDividends_1", "Diag_Year10", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("ConnectedDividends_1", "ValidateYear_10"));
}
// A row with dividends received whose completeness flag is not set; the flag
// is looked at only when there are dividends. The engine reviews each copy by
// itself, so each copy's rows are checked on their own.
void TaxDiagnosticsT22025::Diag_Invalid1_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd1");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid1", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow1")));
}
void TaxDiagnosticsT22025::Diag_Invalid2_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd2");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid2", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow2")));
}
void TaxDiagnosticsT22025::Diag_Invalid3_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd3");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid3", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow3")));
}
void TaxDiagnosticsT22025::Diag_Invalid4_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd4");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid4", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow4")));
}
void TaxDiagnosticsT22025::Diag_Invalid5_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd5");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid5", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow5")));
}
void TaxDiagnosticsT22025::Diag_Invalid6_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd6");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid6", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow6")));
}
void TaxDiagnosticsT22025::Diag_Invalid7_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd7");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid7", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow7")));
}
void TaxDiagnosticsT22025::Diag_Invalid8_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd8");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid8", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow8")));
}
void TaxDiagnosticsT22025::Diag_Invalid9_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd9");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid9", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow9")));
}
void TaxDiagnosticsT22025::Diag_Invalid10_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd10");
  ctx.AssignBool("ConnectedDividends_1", "Diag_Invalid10", ctx.CurrentMultiple(), ctx.gt(received, 0) && ctx.bang(ctx.GetRelatedValue("ConnectedDividends_1", "ConnectedValidRow10")));
}

}  // namespace sabrenix
