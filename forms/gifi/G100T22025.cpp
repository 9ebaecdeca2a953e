// The GIFI balance sheet information page: the workcharts' totals by GIFI code
// for the current and the prior year, and the three amounts without a workchart.
#include "gifi/G100T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G100T22025::G100_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG100", .Name = "G100", .Title = "G100", .FTitle = "G100",
                      .Tooltip = "G100", .FTooltip = "G100", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 47, .descriptionWidth = 389, .code = 436, .sign = 479, .current = 505, .prior = 640});

  // --- Header block and schedule marks.
  g.hidden({.name = "S100_1", .at = {13, 29}, .script = &G100_S100_1_Script});
  g.hidden({.name = "S100_2", .at = {13, 47}, .script = &G100_S100_2_Script, .format = Formats::TextFormatter1()});
  g.image({.image = "canada_flag", .at = {47, 29}, .size = {32, 32}});
  g.label({.at = {91, 29}, .size = {105, 32}, .text = "Canada Revenue\nAgency", .frText = ""});
  g.label({.at = {661, 30}, .size = {106, 16}, .font = Fonts::Font4(), .text = "Schedule 100", .frText = "", .hAlign = 3});
  g.hidden({.name = "S100_3", .at = {13, 65}, .script = &G100_S100_3_Script});
  g.label({.at = {621, 53}, .size = {148, 30}, .font = Fonts::Font36(), .text = "Code 0801\nProtected B when complete", .frText = "", .hAlign = 3});
  g.label({.at = {51, 68}, .size = {717, 16}, .font = Fonts::Font4(), .text = "General Index Of Financial Information - GIFI", .frText = "", .hAlign = 2});
  g.hidden({.name = "Diag_10002", .at = {13, 83}, .script = &G100_Diag_10002_Script});

  // --- Identification.
  g.label({.at = {49, 99}, .size = {200, 16}, .text = "Name of corporation", .frText = ""});
  g.label({.at = {416, 99}, .size = {170, 16}, .text = "Business Number", .frText = "", .hAlign = 2});
  g.label({.at = {664, 99}, .size = {103, 16}, .text = "Tax year end", .frText = "", .hAlign = 2});
  g.field({.name = "sanCalc33", .at = {49, 125}, .size = {361, 16}, .font = Fonts::Font2(), .script = &G100_sanCalc33_Script, .tabIndex = 10, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "sanScrLabel2", .at = {416, 125}, .size = {170, 16}, .font = Fonts::Font2(), .text = "{0}", .frText = "{0}", .hAlign = 2, .script = &G100_sanScrLabel2_Script});
  g.field({.name = "sanCalc32", .at = {664, 125}, .size = {103, 16}, .font = Fonts::Font2(), .script = &G100_sanCalc32_Script, .tabIndex = 12, .hAlign = 2, .format = Formats::DateFormatter2()});
  p.rule({664, 125}, 103);
  g.label({.at = {49, 155}, .size = {300, 16}, .font = Fonts::Font4(), .text = "Balance sheet information", .frText = ""});
  g.label({.at = {51, 179}, .size = {718, 16}, .font = Fonts::Font7(), .text = "Note: This first page is 'display only'. All itemized information in reported on the subsequent pages and the results are calculated here.", .frText = "", .hAlign = 2});
  g.label({.at = {159, 214}, .size = {187, 16}, .font = Fonts::Font4(), .text = "Description", .frText = "", .hAlign = 2});
  g.label({.at = {422, 214}, .size = {72, 16}, .font = Fonts::Font4(), .text = "GIFI", .frText = "", .hAlign = 2});
  g.label({.at = {505, 214}, .size = {116, 16}, .font = Fonts::Font4(), .text = "Current year", .frText = "", .hAlign = 2});
  g.label({.at = {640, 214}, .size = {116, 16}, .font = Fonts::Font4(), .text = "Prior year", .frText = "", .hAlign = 2});

  // --- Assets: the workcharts' totals, the accumulated amortization subtracted.
  // clang-format off
  p.heading("Assets", {47, 247}, {300, 16});
  p.line({.y = 268, .text = "Total current assets", .sign = "+"}, {.name = "G100_1599", .tabIndex = 30, .copyOf = "G1599_1.G1599_1599", .jump = "G1599.G1599_1000"}, {.name = "Prior_G100_1599", .tabIndex = 31, .copyOf = "G1599_1.Prior_G1599_1599", .jump = "G1599.Prior_G1599_1000"});
  p.line({.y = 292, .text = "Total tangible capital assets", .sign = "+"}, {.name = "G100_2008", .tabIndex = 34, .copyOf = "G2008_2.G2008_2008", .jump = "G2008.G2008_1600"}, {.name = "Prior_G100_2008", .tabIndex = 35, .copyOf = "G2008_2.Prior_G2008_2008", .jump = "G2008.Prior_G2008_1600"});
  p.line({.y = 316, .text = "Total accumulated amortization of tangible capital assets", .sign = "-"}, {.name = "G100_2009", .tabIndex = 38, .copyOf = "G2008_2.G2008_2009", .jump = "G2008.G2008_1602"}, {.name = "Prior_G100_2009", .tabIndex = 39, .copyOf = "G2008_2.Prior_G2008_2009", .jump = "G2008.Prior_G2008_1602"});
  p.line({.y = 340, .text = "Total intangible capital assets", .sign = "+"}, {.name = "G100_2178", .tabIndex = 42, .copyOf = "G2178.G2178_2178", .jump = "G2178.G2178_2010"}, {.name = "Prior_G100_2178", .tabIndex = 43, .copyOf = "G2178.Prior_G2178_2178", .jump = "G2178.Prior_G2178_2010"});
  p.line({.y = 364, .text = "Total accumulated amortization of intangible capital assets", .sign = "-"}, {.name = "G100_2179", .tabIndex = 46, .copyOf = "G2178.G2178_2179", .jump = "G2178.G2178_2011"}, {.name = "Prior_G100_2179", .tabIndex = 47, .copyOf = "G2178.Prior_G2178_2179", .jump = "G2178.Prior_G2178_2011"});
  p.line({.y = 388, .text = "Total long term assets", .code = "2589", .sign = "+"}, {.name = "G100_2589", .tabIndex = 50, .script = &G100_G100_2589_Script, .jump = "G2589.G2589_2180"}, {.name = "Prior_G100_2589", .tabIndex = 51, .script = &G100_Prior_G100_2589_Script, .jump = "G2589.Prior_G2589_2180"});
  p.line({.y = 412, .text = "Assets held in trust", .code = "2590", .sign = "+", .leaderGap = 0}, {.name = "G100_2590", .tabIndex = 54, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true}, {.name = "Prior_G100_2590", .tabIndex = 55, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true});
  p.line({.y = 436, .text = "Total assets (mandatory field)", .code = "2599", .sign = "=", .bold = true, .frenchCode = true}, {.name = "G100_2599", .tabIndex = 58, .script = &G100_G100_2599_Script, .x = 506}, {.name = "Prior_G100_2599", .tabIndex = 59, .script = &G100_Prior_G100_2599_Script});

  // --- Liabilities.
  p.heading("Liabilities", {47, 473}, {300, 16});
  p.line({.y = 494, .text = "Total current liabilities", .sign = "+"}, {.name = "G100_3139", .tabIndex = 66, .copyOf = "G3139.G3139_G3139", .jump = "G3139.G3139_G2600"}, {.name = "Prior_G100_3139", .tabIndex = 67, .copyOf = "G3139.Prior_G3139_G3139", .jump = "G3139.Prior_G3139_G2600"});
  p.line({.y = 518, .text = "Total long term liabilities", .sign = "+"}, {.name = "G100_3450", .tabIndex = 70, .copyOf = "G3450.G3450_G3450", .jump = "G3450.G3450_G3140"}, {.name = "Prior_G100_3450", .tabIndex = 71, .copyOf = "G3450.Prior_G3450_G3450", .jump = "G3450.Prior_G3450_G3140"});
  p.line({.y = 542, .text = "Subordinated debt", .code = "3460", .sign = "+", .frenchCode = true}, {.name = "G100_3460", .tabIndex = 76, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true}, {.name = "Prior_G100_3460", .tabIndex = 77, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true});
  p.line({.y = 566, .text = "Amounts held in trust", .code = "3470", .sign = "+", .frenchCode = true}, {.name = "G100_3470", .tabIndex = 81, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true}, {.name = "Prior_G100_3470", .tabIndex = 82, .format = Formats::CurrencyFormatter9(), .zeroSuppress = true});
  p.line({.y = 590, .text = "Total liabilities (mandatory field)", .code = "3499", .sign = "=", .bold = true, .frenchCode = true}, {.name = "G100_3499", .tabIndex = 86, .script = &G100_G100_3499_Script, .x = 506}, {.name = "Prior_G100_3499", .tabIndex = 87, .script = &G100_Prior_G100_3499_Script});

  // --- Shareholder's equity, whose total holds the retained earnings.
  p.heading("Shareholder's equity", {47, 627}, {300, 16});
  g.hidden({.name = "PrintG100", .at = {772, 627}, .size = {31, 16}, .script = &G100_PrintG100_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 648, .text = "Shareholder's  equity", .sign = "+", .bold = true}, {.name = "G100_3620", .tabIndex = 94, .copyOf = "G3620.G3620_G3620", .jump = "G3620.G3620_G3500"}, {.name = "Prior_G100_3620", .tabIndex = 95, .copyOf = "G3620.Prior_G3620_G3620", .jump = "G3620.Prior_G3620_G3500"});
  p.line({.y = 672, .text = "Total  liabilities  and  shareholder  equity", .code = "3640", .sign = "=", .bold = true, .frenchCode = true}, {.name = "G100_3640", .tabIndex = 98, .script = &G100_G100_3640_Script}, {.name = "Prior_G100_3640", .tabIndex = 99, .script = &G100_Prior_G100_3640_Script});
  g.hidden({.name = "G100_NoPages", .at = {772, 672}, .size = {31, 16}, .script = &G100_G100_NoPages_Script, .format = Formats::DefaultFormatter1()});

  // --- Retained earnings, shown only: the equity total already holds them.
  p.heading("Retained earnings", {47, 709}, {300, 16});
  g.hidden({.name = "G100Reporting", .at = {772, 709}, .size = {31, 16}, .script = &G100_G100Reporting_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 730, .text = "Retained earnings/deficit  (ending)", .sign = "=", .bold = true}, {.name = "G100_3849", .tabIndex = 106, .copyOf = "G3849.G3849_G3849", .jump = "G3849.G3849_G3660"}, {.name = "Prior_G100_3849", .tabIndex = 107, .copyOf = "G3849.Prior_G3849_G3849", .jump = "G3849.Prior_G3849_G3660"});
  g.hidden({.name = "G100ReportingDesktop", .at = {772, 730}, .size = {31, 16}, .script = &G100_G100ReportingDesktop_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G100ReportingWeb", .at = {773, 750}, .size = {31, 16}, .script = &G100_G100ReportingWeb_Script, .format = Formats::DefaultFormatter1()});
  // clang-format on

  // --- Foot.
  g.label({.at = {49, 884}, .size = {718, 16}, .font = Fonts::Font20(), .text = "PREPARED SOLELY FOR INCOME TAX PURPOSES WITHOUT AUDIT OR REVIEW FROM INFORMATION PROVIDED BY THE TAXPAYER", .frText = "", .hAlign = 2});
  g.label({.at = {48, 994}, .size = {150, 15}, .font = Fonts::Font7(), .text = "T2 SCH 100 E(14)", .frText = "T2 SCH 100 E(14)"});
  p.versionStamp({.name = "sanCalc5", .tabIndex = 120, .script = &G100_sanCalc5_Script}, {288, 993}, Fonts::Font7());
  g.label({.at = {695, 994}, .size = {88, 15}, .font = Fonts::Font7(), .text = "Page 1 of 12 ", .frText = "Page 1 de 12 ", .hAlign = 3});
  g.label({.at = {126, 1014}, .size = {575, 16}, .font = Fonts::Font7(), .text = "(This form is available in French at canada.ca/cra-forms or by calling 1-800-959-5525.)", .frText = ""});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_G100());
  p.finish();
  return g.page();
}

}  // namespace sabrenix
