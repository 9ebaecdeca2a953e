// The workchart of dividends received from non-connected corporations: its
// own heading, legend and column headings, the T3 and T5 slip totals for
// information, and ten payer rows.
#include "federal/NonConnectedDividends_1T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using morvane::ScriptFn;

namespace {

// The French texts of the workchart's labels stand in for translations: the
// letters and headings carry the placeholder, the legend and row labels one
// phrase.
constexpr std::string_view kFrPlaceholder = "Raison sociale \u00a0 ";
constexpr std::string_view kFrPhrase = "les div. ont été versés";

constexpr int kAmountX = 360;
constexpr int kMarkX[] = {520, 630, 740};

// A payer row: name, dividends received, marks A to C and its validity.
struct PayerRow {
  std::string_view name, received, markA, markB, markC, valid;
  ScriptFn validScript;
  int y;
  int tab;
};

// clang-format off
constexpr PayerRow kPayerRows[] = {
  {"NonConnectedName1", "NonConnectedRcvd1", "NonConnectedA1", "NonConnectedB1", "NonConnectedC1", "NonConnectedValidRow1", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow1_Script, 340, 29},
  {"NonConnectedName2", "NonConnectedRcvd2", "NonConnectedA2", "NonConnectedB2", "NonConnectedC2", "NonConnectedValidRow2", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow2_Script, 364, 35},
  {"NonConnectedName3", "NonConnectedRcvd3", "NonConnectedA3", "NonConnectedB3", "NonConnectedC3", "NonConnectedValidRow3", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow3_Script, 388, 41},
  {"NonConnectedName4", "NonConnectedRcvd4", "NonConnectedA4", "NonConnectedB4", "NonConnectedC4", "NonConnectedValidRow4", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow4_Script, 412, 47},
  {"NonConnectedName5", "NonConnectedRcvd5", "NonConnectedA5", "NonConnectedB5", "NonConnectedC5", "NonConnectedValidRow5", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow5_Script, 436, 53},
  {"NonConnectedName6", "NonConnectedRcvd6", "NonConnectedA6", "NonConnectedB6", "NonConnectedC6", "NonConnectedValidRow6", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow6_Script, 460, 59},
  {"NonConnectedName7", "NonConnectedRcvd7", "NonConnectedA7", "NonConnectedB7", "NonConnectedC7", "NonConnectedValidRow7", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow7_Script, 484, 65},
  {"NonConnectedName8", "NonConnectedRcvd8", "NonConnectedA8", "NonConnectedB8", "NonConnectedC8", "NonConnectedValidRow8", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow8_Script, 508, 71},
  {"NonConnectedName9", "NonConnectedRcvd9", "NonConnectedA9", "NonConnectedB9", "NonConnectedC9", "NonConnectedValidRow9", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow9_Script, 532, 77},
  {"NonConnectedName10", "NonConnectedRcvd10", "NonConnectedA10", "NonConnectedB10", "NonConnectedC10", "NonConnectedValidRow10", &NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow10_Script, 556, 83},
};
// clang-format on

void addLegend(PageBuilder& g) {
  g.label({.name = "seeLabel2441", .at = {40, 120}, .size = {110, 16}, .font = Fonts::Font2(), .text = "A", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2442", .at = {160, 120}, .size = {420, 16}, .text = "Check if dividends are received from a foreign source", .frText = kFrPhrase});
  g.label({.name = "seeLabel2447", .at = {40, 140}, .size = {110, 16}, .font = Fonts::Font2(), .text = "B", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2446", .at = {160, 140}, .size = {420, 16}, .text = "Check if dividends are non taxable", .frText = kFrPhrase});
  g.label({.name = "seeLabel2449", .at = {40, 160}, .size = {110, 16}, .font = Fonts::Font2(), .text = "C", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2448", .at = {160, 160}, .size = {420, 16}, .text = "Check if deductible taxable dividends are eligible", .frText = kFrPhrase});
  g.label({.name = "seeLabel2443", .at = {kAmountX - 8, 192}, .size = {126, 32}, .font = Fonts::Font2(), .text = "Dividends received", .frText = kFrPlaceholder, .hAlign = 2});
}

// A slip total for information, with its C mark.
void slipTotal(PageBuilder& g, const morvane::builder::Label& caption, const morvane::builder::Field& total, const morvane::builder::CheckBox& mark) {
  g.label({.name = caption.name, .at = caption.at, .size = {320, 16}, .text = caption.text, .frText = kFrPhrase});
  g.field({.name = total.name, .at = {kAmountX, caption.at.y}, .size = {110, 16}, .font = Fonts::Font1(), .script = total.script, .tabIndex = total.tabIndex,
           .zeroSuppress = false, .vAlign = 2, .jump = total.jump, .format = Formats::CurrencyFormatter11()});
  g.check({.name = mark.name, .at = {kMarkX[2], caption.at.y}, .font = Fonts::Font3(), .script = mark.script, .tabIndex = mark.tabIndex,
              .dataEntry = true, .calculated = mark.script != nullptr});
}

}  // namespace

morvane::Page* NonConnectedDividends_1T22025::NonConnectedDividends_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintNonConnectedDividends",
                      .Name = "NonConnectedDividends_1", .Title = "Non connected dividends", .FTitle = "A3A Dividendes", .Tooltip = "Non connected dividends",
                      .FTooltip = "A3A Dividendes"});
  g.label({.name = "seeLabel2438", .at = {40, 30}, .size = {730, 22}, .font = Fonts::Font15(), .text = "Dividends Received from Non-Connected Corporation", .frText = "", .hAlign = 2});
  g.function({.name = "seePageFunctionField46", .at = {-1, 0}, .script = &NonConnectedDividends_1_seePageFunctionField46_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "seeScrLabel123", .at = {40, 60}, .size = {730, 48},
                 .text = "A non-connected corporation is a corporation that is not controlled by {0}. Specifically, {0} owns 10% or less of the shares of the payer corporation either on a voting or fair market value basis.",
                 .frText = "", .script = &NonConnectedDividends_1_seeScrLabel123_Script, .format = Formats::DefaultFormatter1()});
  addLegend(g);
  g.hidden({.name = "NCDValidRowSeq", .at = {-1, 0}, .script = &NonConnectedDividends_1_NCDValidRowSeq_Script, .format = Formats::TextFormatter1()});
  g.label({.name = "seeLabel2439", .at = {40, 200}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Name of corporation ", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2440", .at = {kMarkX[0] - 37, 200}, .size = {90, 16}, .font = Fonts::Font2(), .text = "A", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2444", .at = {kMarkX[1] - 37, 200}, .size = {90, 16}, .font = Fonts::Font2(), .text = "B", .frText = kFrPlaceholder, .hAlign = 2});
  g.label({.name = "seeLabel2445", .at = {kMarkX[2] - 37, 200}, .size = {90, 16}, .font = Fonts::Font2(), .text = "C", .frText = kFrPlaceholder, .hAlign = 2});

  // --- The slip totals, for information.
  slipTotal(g, {.name = "seeLabel2547", .at = {30, 240}, .text = "Actual amount of eligible dividends from T3"},
            {.name = "NCActual_T3", .script = &NonConnectedDividends_1_NCActual_T3_Script, .tabIndex = 18, .jump = "T3_1.T3_Box49"},
            {.name = "seeCheck13", .script = &NonConnectedDividends_1_seeCheck13_Script, .tabIndex = 19});
  slipTotal(g, {.name = "seeLabel2548", .at = {30, 262}, .text = "Actual amount of other than eligible dividends from T3"},
            {.name = "NCOtherActual_T3", .script = &NonConnectedDividends_1_NCOtherActual_T3_Script, .tabIndex = 21, .jump = "T3_1.T3_Box23"},
            {.name = "seeCheck42", .tabIndex = 22});
  slipTotal(g, {.name = "seeLabel2552", .at = {30, 284}, .text = "Actual amount of eligible dividends from T5"},
            {.name = "NCActual_T5", .script = &NonConnectedDividends_1_NCActual_T5_Script, .tabIndex = 24, .jump = "T5_1.T5_Box24"},
            {.name = "seeCheck44", .script = &NonConnectedDividends_1_seeCheck44_Script, .tabIndex = 25});
  slipTotal(g, {.name = "seeLabel2551", .at = {30, 306}, .text = "Actual amount of other than eligible dividends from T5"},
            {.name = "NCOtherActual_T5", .script = &NonConnectedDividends_1_NCOtherActual_T5_Script, .tabIndex = 27, .jump = "T5_1.T5_Box10"},
            {.name = "seeCheck43", .tabIndex = 28});

  // --- Payer rows.
  for (const PayerRow& row : kPayerRows) {
    g.field({.name = row.name, .at = {40, row.y}, .size = {300, 16}, .tabIndex = row.tab, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
    g.field({.name = row.received, .at = {kAmountX, row.y}, .size = {110, 16}, .tabIndex = row.tab + 1, .mesh = true, .format = Formats::CurrencyFormatter6()});
    g.check({.name = row.markA, .at = {kMarkX[0], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 2, .dataEntry = true});
    g.check({.name = row.markB, .at = {kMarkX[1], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 3, .dataEntry = true});
    g.check({.name = row.markC, .at = {kMarkX[2], row.y}, .font = Fonts::Font3(), .tabIndex = row.tab + 4, .dataEntry = true});
    g.hidden({.name = row.valid, .at = {-1, row.y}, .script = row.validScript});
  }
  g.hidden({.name = "PrintNonConnectedDividends", .at = {-1, 0}, .script = &NonConnectedDividends_1_PrintNonConnectedDividends_Script});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_NonConnectedDividends_1());

  // Rules under the slip totals and the payers' amounts.
  for (const int y : {240, 262, 284, 306}) g.line({.from = {kAmountX, y + 17}, .to = {kAmountX + 110, y + 17}});
  for (const PayerRow& row : kPayerRows) g.line({.from = {kAmountX, row.y + 17}, .to = {kAmountX + 110, row.y + 17}});
  return g.page();
}

}  // namespace sabrenix
