// The diagnostics list of Schedule 3's dividends received: the workcharts
// left blank beside GIFI dividend revenue, and each row's eligible dividends.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "BlankS3APart1", .category = "General", .severity = "Error",
     .title = "Connected or non connected dividends workchart need to be completed",
     .text = "Connected or non connected dividends workchart need to be completed",
     .frTitle = "Connected or non connected dividends workchart need to be completed",
     .frText = "Connected or non connected dividends workchart need to be completed",
     .condition = &D::BlankS3APart1_Script, .targetPage = "ConnectedDividends_1", .targetElement = "ConnectedName1",
     .action = "Dividends declared on G125 but connected dividends workchart is not completed.",
     .frAction = "Dividends declared on G125 but connected dividends workchart is not completed.",
     .secondTargetPage = "NonConnectedDividends_1", .secondTargetElement = "NonConnectedName1",
     .secondAction = "Dividends declared on G125 but non connected dividends workchart is not completed.",
     .secondFrAction = "Dividends declared on G125 but non connected dividends workchart is not comple"},
    {.id = "S3AHigherDivDia1", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia1_Script, .targetPage = "S3A", .targetElement = "DivReceived1",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia2", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia2_Script, .targetPage = "S3A", .targetElement = "DivReceived2",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia3", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia3_Script, .targetPage = "S3A", .targetElement = "DivReceived3",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia4", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia4_Script, .targetPage = "S3A", .targetElement = "DivReceived4",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia5", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia5_Script, .targetPage = "S3A", .targetElement = "DivReceived5",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia6", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia6_Script, .targetPage = "S3A", .targetElement = "DivReceived6",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia7", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia7_Script, .targetPage = "S3A", .targetElement = "DivReceived7",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia8", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia8_Script, .targetPage = "S3A", .targetElement = "DivReceived8",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
    {.id = "S3AHigherDivDia9", .category = "General", .severity = "Error",
     .title = "Dividend received",
     .text = "Dividend received",
     .frTitle = "Dividend received",
     .frText = "Dividend received",
     .condition = &D::S3AHigherDivDia9_Script, .targetPage = "S3A", .targetElement = "DivReceived9",
     .action = "Field 242 cannot be greater than Field 240",
     .frAction = "Incorrect enrty for dividends received in Field 240. Field 240 entry is for dividends received after January 1, 2016"},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S3A() { return diagnosticList("S3A", "S3A", kRows); }

void TaxDiagnosticsT22025::BlankS3APart1_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "BlankS3APart1", ctx.CurrentMultiple(), ctx.GetValue("S3A", "BlankS3A"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia1_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia1", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher1"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia2_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia2", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher2"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia3_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia3", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher3"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia4_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia4", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher4"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia5_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia5", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher5"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia6_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia6", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher6"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia7_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia7", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher7"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia8_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia8", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher8"));
}
void TaxDiagnosticsT22025::S3AHigherDivDia9_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3AHigherDivDia9", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3ADividendHigher9"));
}

}  // namespace sabrenix
