// Schedule 31, page 3: the questions about the corporation and the table of
// the current year's investments in qualified property, over the form's third page.
#include "federal/S31_3T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_3T22025;

namespace {

constexpr int kAmountX = 670;

// One row of the investments table: five keyed cells, then the hidden flags
// and copies the filing reads.
struct InvestmentRow {
  std::string_view classNumber;
  std::string_view description;
  std::string_view dateAvailable;
  std::string_view location;
  std::string_view amount;
  std::string_view filled;
  morvane::ScriptFn filledScript;
  std::string_view dateCopy;
  morvane::ScriptFn dateCopyScript;
  std::string_view incomplete;
  morvane::ScriptFn incompleteScript;
  std::string_view classCopy;
  morvane::ScriptFn classCopyScript;
  int y;
  int record;
};

// clang-format off
constexpr InvestmentRow kInvestmentRows[] = {
  { "S31_3_8", "S31_3_10", "S31_3_11", "S31_3_12", "S31_3_13", "S31_3_7", &P::S31_3_S31_3_7_Script, "S31_3_9", &P::S31_3_S31_3_9_Script, "S31_3_14", &P::S31_3_S31_3_14_Script, "S31_3_15", &P::S31_3_S31_3_15_Script, 470, 0 },
  { "S31_3_17", "S31_3_19", "S31_3_20", "S31_3_21", "S31_3_22", "S31_3_16", &P::S31_3_S31_3_16_Script, "S31_3_18", &P::S31_3_S31_3_18_Script, "S31_3_23", &P::S31_3_S31_3_23_Script, "S31_3_24", &P::S31_3_S31_3_24_Script, 492, 1 },
  { "S31_3_26", "S31_3_28", "S31_3_29", "S31_3_30", "S31_3_31", "S31_3_25", &P::S31_3_S31_3_25_Script, "S31_3_27", &P::S31_3_S31_3_27_Script, "S31_3_32", &P::S31_3_S31_3_32_Script, "S31_3_33", &P::S31_3_S31_3_33_Script, 514, 2 },
  { "S31_3_35", "S31_3_37", "S31_3_38", "S31_3_39", "S31_3_40", "S31_3_34", &P::S31_3_S31_3_34_Script, "S31_3_36", &P::S31_3_S31_3_36_Script, "S31_3_41", &P::S31_3_S31_3_41_Script, "S31_3_42", &P::S31_3_S31_3_42_Script, 536, 3 },
};
// clang-format on

morvane::TableCell investmentCell(int column, int record) { return morvane::TableCell{"S31Part3", column, column == 1, record}; }

void addInvestmentRows(PageBuilder& g) {
  int tab = 20;
  for (const InvestmentRow& row : kInvestmentRows) {
    g.hidden({.name = row.filled, .at = {4, row.y}, .script = row.filledScript, .format = Formats::NumericFormatter2()});
    g.hidden({.name = row.dateCopy, .at = {4, row.y}, .script = row.dateCopyScript, .cell = investmentCell(2, row.record),
              .format = Formats::DateFormatter1()});
    g.hidden({.name = row.incomplete, .at = {4, row.y}, .script = row.incompleteScript, .cell = investmentCell(7, row.record),
              .format = Formats::NumericFormatter2()});
    g.hidden({.name = row.classCopy, .at = {4, row.y}, .script = row.classCopyScript, .format = Formats::TextFormatter1()});
    g.field({.name = row.classNumber, .at = {44, row.y}, .size = {50, 16}, .font = Fonts::Font3(), .tabIndex = tab, .hAlign = 1,
             .vAlign = 2, .cell = investmentCell(1, row.record), .format = Formats::TextFormatter1()});
    g.field({.name = row.description, .at = {100, row.y}, .size = {250, 16}, .font = Fonts::Font3(), .tabIndex = tab + 1,
             .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .cell = investmentCell(3, row.record), .format = Formats::TextFormatter1()});
    g.field({.name = row.dateAvailable, .at = {356, row.y}, .size = {90, 16}, .font = Fonts::Font3(), .tabIndex = tab + 2,
             .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .cell = investmentCell(4, row.record), .format = Formats::DateFormatter2()});
    g.combo({.name = row.location, .collection = "ProvincesAndStates", .at = {452, row.y}, .size = {60, 18}, .font = Fonts::Font3(),
             .tabIndex = tab + 3, .valueIndex = 1, .displayIndex = 1, .cell = investmentCell(5, row.record),
             .format = Formats::DefaultFormatter3()});
    g.field({.name = row.amount, .at = {kAmountX, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 4, .vAlign = 2,
             .cell = investmentCell(6, row.record), .format = Formats::CurrencyFormatter1()});
    tab += 5;
  }
}

}  // namespace

morvane::Page* S31_3T22025::S31_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S31_3_90", .Name = "S31_3", .PdfFile = "T2S31E.pdf", .PdfIndex = 3,
                      .Title = "S31 Investments", .FTitle = "A31 Investissements", .Tooltip = "S31 Investments",
                      .FTooltip = "A31 Investissements"});

  // --- Heading: the corporation, its number and the tax year end.
  g.field({.name = "seeCalc11", .at = {44, 40}, .size = {300, 16}, .font = Fonts::Font3(), .script = &S31_3_seeCalc11_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc12", .at = {380, 40}, .size = {170, 16}, .font = Fonts::Font3(), .script = &S31_3_seeCalc12_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc13", .at = {660, 40}, .size = {100, 16}, .font = Fonts::Font3(), .script = &S31_3_seeCalc13_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::DateFormatter1()});

  // --- Line 101, the qualifying corporation, and line 390.
  g.radio({.name = "ITCQualified", .group = "ITCQualifiedgp", .at = {560, 140}, .script = &S31_3_ITCQualified_Script, .tabIndex = 1,
           .dataEntry = true, .calculated = true});
  g.radio({.name = "S31_2_10", .group = "ITCQualifiedgp", .at = {620, 140}, .script = &S31_3_S31_2_10_Script, .dataEntry = false,
           .calculated = true});
  g.field({.name = "S31_4_11", .at = {kAmountX, 190}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = 2, .vAlign = 2,
           .format = Formats::CurrencyFormatter1()});
  g.hidden({.name = "S31Line390", .at = {4, 190}, .script = &S31_3_S31Line390_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_3_55", .at = {4, 210}, .script = &S31_3_S31_3_55_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_3_77", .at = {4, 230}, .script = &S31_3_S31_3_77_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_3_90", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});

  // --- Line 650, the farming question (line 102) and line 103.
  g.radio({.name = "S31Line650", .group = "S31Line650gp", .at = {560, 250}, .tabIndex = 3, .dataEntry = true, .calculated = false});
  g.radio({.name = "S31_6_4", .group = "S31Line650gp", .at = {620, 250}, .script = &S31_3_S31_6_4_Script, .dataEntry = false,
           .calculated = true});
  g.hidden({.name = "S31Line102", .at = {4, 300}, .script = &S31_3_S31Line102_Script, .format = Formats::NumericFormatter2()});
  g.radio({.name = "ITCFarming", .group = "ITCFarminggp", .at = {560, 300}, .tabIndex = 4, .dataEntry = true, .calculated = false});
  g.radio({.name = "S31_2_14", .group = "ITCFarminggp", .at = {620, 300}, .script = &S31_3_S31_2_14_Script, .dataEntry = false,
           .calculated = true});
  g.field({.name = "S31Line103", .at = {kAmountX, 340}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = 5, .vAlign = 2,
           .format = Formats::CurrencyFormatter1()});

  // --- Eligible investments in qualified property: lines 105 to 125 and the total.
  addInvestmentRows(g);
  g.label({.name = "S31_3_191", .at = {kAmountX - 14, 514}, .size = {12, 16}, .font = Fonts::Font3(), .text = "C", .frText = "C",
           .hAlign = 3});
  g.field({.name = "ITCCode14", .at = {kAmountX, 566}, .size = {97, 16}, .font = Fonts::Font3(), .script = &S31_3_ITCCode14_Script,
           .tabIndex = 40, .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // --- Footer, and the band below the printed depth.
  g.field({.name = "S31_3_88", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &S31_3_S31_3_88_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.line({.from = {20, 1036}, .to = {796, 1036}});
  g.label({.name = "S31_3_120", .at = {44, 1037}, .size = {240, 16}, .font = Fonts::Font3(), .text = "Total from a separate page",
           .frText = "Total d'une page joint", .pdfText = true});
  g.line({.from = {20, 1053}, .to = {796, 1053}});
  return g.page();
}

}  // namespace sabrenix
