// The workchart of dividends received from connected corporations: its own
// heading, legend and column headings, ten payer rows and ten refund rows.
#include "federal/ConnectedDividends_1T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using morvane::ScriptFn;
using morvane::TableCell;

namespace {

// The French texts of the workchart's labels stand in for translations.
constexpr std::string_view kFrPlaceholder = "Raison sociale \u00a0 ";
constexpr std::string_view kFrPhrase = "les div. ont été versés";

// Columns of the payer rows.
constexpr int kNameX = 20;
constexpr int kReceivedX = 262;
constexpr int kNumberX = 372;
constexpr int kYearEndX = 522;
constexpr int kMarkX[] = {652, 710, 768};
constexpr int kTotalX = 830;
// Columns of the refund rows' four amounts.
constexpr int kRefundX[] = {300, 500, 700, 900};

// A payer row; the business-number check of some rows is made after the
// number itself.
struct PayerRow {
  std::string_view name, received, numberCheck;
  ScriptFn numberCheckScript;
  std::string_view number;
  bool checkAfterNumber;
  std::string_view yearEndCheck;
  ScriptFn yearEndCheckScript;
  std::string_view yearEnd, markA, markB, markC, total, valid;
  ScriptFn validScript;
  int y;
  int tab;  // the name's; the row's other entries follow in order
};

// A refund row: the payer's name again and four amounts.
struct RefundRow {
  std::string_view name;
  ScriptFn nameScript;
  std::string_view line465, refund, amountCC, amountII;
  int y;
  int tab;
};

// clang-format off
constexpr PayerRow kPayerRows[] = {
  {"ConnectedName1", "ConnectedRcvd1", "ValidateBN_1", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_1_Script, "ConnectedBN1", false, "ValidateYear_1", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_1_Script, "ConnectedYEnd1", "ConnectedA1", "ConnectedB1", "ConnectedC1", "ConnectedTotal1", "ConnectedValidRow1", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow1_Script, 200, 19},
  {"ConnectedName2", "ConnectedRcvd2", "ValidateBN_2", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_2_Script, "ConnectedBN2", true, "ValidateYear_2", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_2_Script, "ConnectedYEnd2", "ConnectedA2", "ConnectedB2", "ConnectedC2", "ConnectedTotal2", "ConnectedValidRow2", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow2_Script, 222, 30},
  {"ConnectedName3", "ConnectedRcvd3", "ValidateBN_3", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_3_Script, "ConnectedBN3", false, "ValidateYear_3", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_3_Script, "ConnectedYEnd3", "ConnectedA3", "ConnectedB3", "ConnectedC3", "ConnectedTotal3", "ConnectedValidRow3", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow3_Script, 244, 41},
  {"ConnectedName4", "ConnectedRcvd4", "ValidateBN_4", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_4_Script, "ConnectedBN4", false, "ValidateYear_4", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_4_Script, "ConnectedYEnd4", "ConnectedA4", "ConnectedB4", "ConnectedC4", "ConnectedTotal4", "ConnectedValidRow4", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow4_Script, 266, 52},
  {"ConnectedName5", "ConnectedRcvd5", "ValidateBN_5", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_5_Script, "ConnectedBN5", true, "ValidateYear_5", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_5_Script, "ConnectedYEnd5", "ConnectedA5", "ConnectedB5", "ConnectedC5", "ConnectedTotal5", "ConnectedValidRow5", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow5_Script, 288, 63},
  {"ConnectedName6", "ConnectedRcvd6", "ValidateBN_6", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_6_Script, "ConnectedBN6", false, "ValidateYear_6", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_6_Script, "ConnectedYEnd6", "ConnectedA6", "ConnectedB6", "ConnectedC6", "ConnectedTotal6", "ConnectedValidRow6", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow6_Script, 310, 74},
  {"ConnectedName7", "ConnectedRcvd7", "ValidateBN_7", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_7_Script, "ConnectedBN7", true, "ValidateYear_7", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_7_Script, "ConnectedYEnd7", "ConnectedA7", "ConnectedB7", "ConnectedC7", "ConnectedTotal7", "ConnectedValidRow7", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow7_Script, 332, 85},
  {"ConnectedName8", "ConnectedRcvd8", "ValidateBN_8", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_8_Script, "ConnectedBN8", true, "ValidateYear_8", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_8_Script, "ConnectedYEnd8", "ConnectedA8", "ConnectedB8", "ConnectedC8", "ConnectedTotal8", "ConnectedValidRow8", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow8_Script, 354, 96},
  {"ConnectedName9", "ConnectedRcvd9", "ValidateBN_9", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_9_Script, "ConnectedBN9", false, "ValidateYear_9", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_9_Script, "ConnectedYEnd9", "ConnectedA9", "ConnectedB9", "ConnectedC9", "ConnectedTotal9", "ConnectedValidRow9", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow9_Script, 376, 107},
  {"ConnectedName10", "ConnectedRcvd10", "ValidateBN_10", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_10_Script, "ConnectedBN10", false, "ValidateYear_10", &ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_10_Script, "ConnectedYEnd10", "ConnectedA10", "ConnectedB10", "ConnectedC10", "ConnectedTotal10", "ConnectedValidRow10", &ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow10_Script, 398, 118},
};

constexpr RefundRow kRefundRows[] = {
  {"seeCalc1123", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1123_Script, "PCLine465_1", "ConnectedDivRefund1", "PCLineCC_1", "PCLineII_1", 540, 135},
  {"seeCalc1124", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1124_Script, "PCLine465_2", "ConnectedDivRefund2", "PCLineCC_2", "PCLineII_2", 562, 140},
  {"seeCalc1125", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1125_Script, "PCLine465_3", "ConnectedDivRefund3", "PCLineCC_3", "PCLineII_3", 584, 145},
  {"seeCalc1126", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1126_Script, "PCLine465_4", "ConnectedDivRefund4", "PCLineCC_4", "PCLineII_4", 606, 150},
  {"seeCalc1127", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1127_Script, "PCLine465_5", "ConnectedDivRefund5", "PCLineCC_5", "PCLineII_5", 628, 155},
  {"seeCalc1128", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1128_Script, "PCLine465_6", "ConnectedDivRefund6", "PCLineCC_6", "PCLineII_6", 650, 160},
  {"seeCalc1129", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1129_Script, "PCLine465_7", "ConnectedDivRefund7", "PCLineCC_7", "PCLineII_7", 672, 165},
  {"seeCalc1130", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1130_Script, "PCLine465_8", "ConnectedDivRefund8", "PCLineCC_8", "PCLineII_8", 694, 170},
  {"seeCalc1131", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1131_Script, "PCLine465_9", "ConnectedDivRefund9", "PCLineCC_9", "PCLineII_9", 716, 175},
  {"seeCalc1139", &ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1139_Script, "PCLine465_10", "ConnectedDivRefund10", "PCLineCC_10", "PCLineII_10", 738, 180},
};
// clang-format on

void heading(PageBuilder& g, const morvane::builder::Label& label) {
  g.label({.name = label.name, .at = label.at, .size = label.size, .text = label.text, .frText = label.frText, .hAlign = 2});
}

void addLegendAndHeadings(PageBuilder& g) {
  g.label({.name = "seeLabel2568", .at = {20, 60}, .size = {110, 16}, .font = Fonts::Font2(), .text = "A", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel1798", .at = {140, 60}, .size = {420, 16}, .text = "Check if dividends are received from a foreign source", .frText = kFrPhrase});
  g.hidden({.name = "CDValidRowSeq", .at = {-1, 0}, .script = &ConnectedDividends_1T22025::ConnectedDividends_1_CDValidRowSeq_Script, .format = Formats::TextFormatter1()});
  g.label({.name = "seeLabel2571", .at = {20, 80}, .size = {110, 16}, .font = Fonts::Font2(), .text = "B", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2567", .at = {140, 80}, .size = {420, 16}, .text = "Check if dividends are non taxable", .frText = kFrPhrase});
  g.label({.name = "seeLabel1799", .at = {20, 100}, .size = {110, 16}, .font = Fonts::Font2(), .text = "C", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2570", .at = {140, 100}, .size = {420, 16}, .text = "Check if deductible taxable dividends are eligible", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel2566", .at = {kYearEndX - 5, 128}, .size = {120, 66}, .text = "Tax year-end of the payer corporation \nYYYY/MM/DD", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel2580", .at = {kTotalX - 10, 128}, .size = {140, 66}, .text = "Total taxable dividends received from connected corporation", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel331", .at = {kReceivedX - 5, 128}, .size = {110, 66}, .text = "Dividends received", .frText = kFrPlaceholder});
  heading(g, {.name = "seeLabel377", .at = {kNumberX, 128}, .size = {140, 66}, .text = "Business Number of connected corporation", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel376", .at = {kNameX, 128}, .size = {230, 66}, .text = "Name of the payer corporation ", .frText = kFrPlaceholder});
  heading(g, {.name = "seeLabel2569", .at = {kMarkX[0] - 21, 128}, .size = {58, 66}, .text = "A", .frText = kFrPlaceholder});
  heading(g, {.name = "seeLabel2572", .at = {kMarkX[1] - 21, 128}, .size = {58, 66}, .text = "B", .frText = kFrPlaceholder});
  heading(g, {.name = "seeLabel1771", .at = {kMarkX[2] - 21, 128}, .size = {58, 66}, .text = "C", .frText = kFrPlaceholder});
}

void addPayerRows(PageBuilder& g) {
  for (const PayerRow& row : kPayerRows) {
    g.field({.name = row.name, .at = {kNameX, row.y}, .size = {230, 16}, .tabIndex = row.tab, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
    g.field({.name = row.received, .at = {kReceivedX, row.y}, .size = {100, 16}, .tabIndex = row.tab + 1, .mesh = true, .format = Formats::CurrencyFormatter6()});
    if (!row.checkAfterNumber) g.hidden({.name = row.numberCheck, .at = {-1, row.y}, .script = row.numberCheckScript, .format = Formats::DefaultFormatter1()});
    g.field({.name = row.number, .at = {kNumberX, row.y}, .size = {140, 16}, .tabIndex = row.tab + 3, .hAlign = 2, .mesh = true,
             .format = Formats::FederalBusinessNumberFormatter2()});
    if (row.checkAfterNumber) g.hidden({.name = row.numberCheck, .at = {-1, row.y}, .script = row.numberCheckScript, .format = Formats::DefaultFormatter1()});
    g.hidden({.name = row.yearEndCheck, .at = {-1, row.y}, .script = row.yearEndCheckScript, .format = Formats::DefaultFormatter1()});
    g.field({.name = row.yearEnd, .at = {kYearEndX, row.y}, .size = {110, 16}, .tabIndex = row.tab + 5, .minDate = "2012/01/01", .maxDate = "2050/12/31",
             .hAlign = 2, .mesh = true, .format = Formats::DateFormatter2()});
    g.check({.name = row.markA, .at = {kMarkX[0], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 6, .dataEntry = true});
    g.check({.name = row.markB, .at = {kMarkX[1], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 7, .dataEntry = true});
    g.check({.name = row.markC, .at = {kMarkX[2], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 8, .dataEntry = true});
    g.field({.name = row.total, .at = {kTotalX, row.y}, .size = {110, 16}, .tabIndex = row.tab + 9, .mesh = true, .cell = TableCell{"S3Part1B", 6, false, 0},
             .format = Formats::CurrencyFormatter1()});
    g.hidden({.name = row.valid, .at = {-1, row.y}, .script = row.validScript});
  }
}

void addRefundHeadings(PageBuilder& g) {
  heading(g, {.name = "seeLabel3171", .at = {kRefundX[0] - 40, 430}, .size = {190, 96},
              .text = "Total eligible dividends received from the connected payer corporation (line 465 in Schedule 3 )", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel3172", .at = {kRefundX[2] - 40, 430}, .size = {190, 96},
              .text = "Eligible dividend refund of the connected payer corporations from its eligible refundable dividend tax on hand (ERDTOH) (amount CC from T2 return )",
              .frText = kFrPhrase});
  heading(g, {.name = "seeLabel3173", .at = {kRefundX[3] - 40, 430}, .size = {180, 96},
              .text = "Additional non-eligible dividend refund of the connected payer corporation from its ERDTOH (amount II from T2 return )", .frText = kFrPhrase});
}

void addRefundRows(PageBuilder& g) {
  for (const RefundRow& row : kRefundRows) {
    g.field({.name = row.name, .at = {kNameX, row.y}, .size = {230, 16}, .script = row.nameScript, .tabIndex = row.tab, .hAlign = 1,
             .jump = "T3_1.T3_Issuer,T5_1.T5_Issuer,NonConnectedDividends_1.NonConnectedName1,ConnectedDividends_1.ConnectedName1",
             .cell = TableCell{"S3Part1A", 3, false, 0}, .format = Formats::TextFormatter1()});
    g.field({.name = row.line465, .at = {kRefundX[0], row.y}, .size = {110, 16}, .tabIndex = row.tab + 1, .mesh = true, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.refund, .at = {kRefundX[1], row.y}, .size = {110, 16}, .tabIndex = row.tab + 2, .mesh = true, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.amountCC, .at = {kRefundX[2], row.y}, .size = {110, 16}, .tabIndex = row.tab + 3, .mesh = true, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.amountII, .at = {kRefundX[3], row.y}, .size = {110, 16}, .tabIndex = row.tab + 4, .mesh = true, .format = Formats::CurrencyFormatter1()});
  }
}

}  // namespace

morvane::Page* ConnectedDividends_1T22025::ConnectedDividends_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintConnectedDividends",
                      .Name = "ConnectedDividends_1", .Title = "Connected dividends", .FTitle = "A3A Dividendes", .Tooltip = "Connected dividends",
                      .FTooltip = "A3A Dividendes"});
  g.label({.name = "seeLabel330", .at = {20, 20}, .size = {1000, 22}, .font = Fonts::Font15(), .text = "Dividends Received from Connected Corporation", .frText = "", .hAlign = 2});
  g.function({.name = "seePageFunctionField50", .at = {-1, 0}, .script = &ConnectedDividends_1_seePageFunctionField50_Script, .format = Formats::DefaultFormatter1()});
  addLegendAndHeadings(g);
  addPayerRows(g);
  addRefundHeadings(g);
  g.hidden({.name = "PrintConnectedDividends", .at = {-1, 0}, .script = &ConnectedDividends_1_PrintConnectedDividends_Script});
  heading(g, {.name = "seeLabel2583", .at = {kRefundX[1] - 40, 430}, .size = {190, 96}, .text = "Dividend refund of the connected payer corporation ", .frText = kFrPhrase});
  heading(g, {.name = "seeLabel3174", .at = {kNameX, 430}, .size = {230, 96}, .text = "Name of the payer corporation ", .frText = kFrPlaceholder});
  addRefundRows(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_ConnectedDividends_1());

  // Rules under the amounts and dates, row by row.
  for (const PayerRow& row : kPayerRows) {
    for (const int x : {kReceivedX, kYearEndX, kTotalX}) g.line({.from = {x, row.y + 17}, .to = {x + 110, row.y + 17}});
  }
  for (const RefundRow& row : kRefundRows) {
    for (const int x : kRefundX) g.line({.from = {x, row.y + 17}, .to = {x + 110, row.y + 17}});
  }
  return g.page();
}

}  // namespace sabrenix
