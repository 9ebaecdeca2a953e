// Schedule 31, recapture page: the two tables of recapture and line 760,
// drawn over the government form's eighth page.
#include "federal/S31_7T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_7T22025;

namespace {

constexpr int kRightX = 670;

// A row of calculation 1: the flag, lines 700 and 710, and the recapture.
struct PropertyRow {
  std::string_view flag;
  std::string_view line700;
  std::string_view line710;
  std::string_view recapture;
  morvane::ScriptFn flagScript;
  morvane::ScriptFn recaptureScript;
  int y;
  int record;
};

// A row of calculation 2: the flag, lines 720 to 740, the computed amount,
// line 750, the recapture and the line 750 copy the filing reads.
struct RateRow {
  std::string_view flag;
  std::string_view rate;
  std::string_view line730;
  std::string_view line740;
  std::string_view computed;
  std::string_view line750;
  std::string_view recapture;
  std::string_view line750Copy;
  morvane::ScriptFn flagScript;
  morvane::ScriptFn copyScript;
  morvane::ScriptFn computedScript;
  morvane::ScriptFn recaptureScript;
  int y;
  int record;
};

// clang-format off
constexpr PropertyRow kPropertyRows[] = {
  { "S31_7_2", "S31_7_3", "S31_7_4", "S31_7_5", &P::S31_7_S31_7_2_Script, &P::S31_7_S31_7_5_Script, 300, 0 },
  { "S31_7_6", "S31_7_7", "S31_7_8", "S31_7_9", &P::S31_7_S31_7_6_Script, &P::S31_7_S31_7_9_Script, 324, 1 },
  { "S31_7_10", "S31_7_11", "S31_7_12", "S31_7_13", &P::S31_7_S31_7_10_Script, &P::S31_7_S31_7_13_Script, 348, 2 },
  { "S31_7_14", "S31_7_15", "S31_7_16", "S31_7_17", &P::S31_7_S31_7_14_Script, &P::S31_7_S31_7_17_Script, 372, 3 },
};

constexpr RateRow kRateRows[] = {
  { "S31_7_24", "S31_7_25", "S31_7_26", "S31_7_27", "S31_8_3", "S31Line7501", "S31_8_5", "S31_7_29", &P::S31_7_S31_7_24_Script, &P::S31_7_S31_7_29_Script, &P::S31_7_S31_8_3_Script, &P::S31_7_S31_8_5_Script, 560, 0 },
  { "S31_7_30", "S31_7_31", "S31_7_32", "S31_7_33", "S31_8_7", "S31Line7502", "S31_8_9", "S31_7_35", &P::S31_7_S31_7_30_Script, &P::S31_7_S31_7_35_Script, &P::S31_7_S31_8_7_Script, &P::S31_7_S31_8_9_Script, 584, 1 },
  { "S31_7_36", "S31_7_37", "S31_7_38", "S31_7_39", "S31_8_11", "S31Line7503", "S31_8_13", "S31_7_41", &P::S31_7_S31_7_36_Script, &P::S31_7_S31_7_41_Script, &P::S31_7_S31_8_11_Script, &P::S31_7_S31_8_13_Script, 608, 2 },
  { "S31_7_42", "S31_7_43", "S31_7_44", "S31_7_45", "S31_8_15", "S31Line7504", "S31_8_17", "S31_7_47", &P::S31_7_S31_7_42_Script, &P::S31_7_S31_7_47_Script, &P::S31_7_S31_8_15_Script, &P::S31_7_S31_8_17_Script, 632, 3 },
};
// clang-format on

morvane::TableCell cell(std::string_view group, int column, int record) {
  return morvane::TableCell{std::string(group), column, column == 1, record};
}

void addPropertyRows(PageBuilder& g) {
  int tab = 1;
  for (const PropertyRow& row : kPropertyRows) {
    g.field({.name = row.line700, .at = {300, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab, .vAlign = 2,
             .cell = cell("S31Part20A", 2, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.line710, .at = {480, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 1, .vAlign = 2,
             .cell = cell("S31Part20A", 3, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.recapture, .at = {kRightX, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .script = row.recaptureScript,
             .vAlign = 2, .format = Formats::CurrencyFormatter2()});
    tab += 2;
  }
}

void addRateRows(PageBuilder& g) {
  int tab = 10;
  for (const RateRow& row : kRateRows) {
    g.field({.name = row.rate, .at = {60, row.y}, .size = {60, 16}, .font = Fonts::Font3(), .tabIndex = tab, .hAlign = 2, .vAlign = 2,
             .cell = cell("S31Part20B", 2, row.record), .format = Formats::PercentFormatter4()});
    g.field({.name = row.line730, .at = {130, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 1, .vAlign = 2,
             .cell = cell("S31Part20B", 3, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.line740, .at = {235, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 2, .vAlign = 2,
             .cell = cell("S31Part20B", 4, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.computed, .at = {340, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .script = row.computedScript,
             .vAlign = 2, .cell = cell("S31Part20C", 1, row.record), .format = Formats::CurrencyFormatter2()});
    g.field({.name = row.line750, .at = {460, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 3, .vAlign = 2,
             .cell = cell("S31Part20C", 2, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.recapture, .at = {kRightX, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .script = row.recaptureScript,
             .vAlign = 2, .cell = cell("S31Part20C", 3, row.record), .format = Formats::CurrencyFormatter2()});
    tab += 4;
  }
}

void addHiddenRowFields(PageBuilder& g) {
  for (const PropertyRow& row : kPropertyRows) {
    g.hidden({.name = row.flag, .at = {4, row.y}, .script = row.flagScript, .cell = cell("S31Part20A", 1, row.record),
              .format = Formats::NumericFormatter2()});
  }
  for (const RateRow& row : kRateRows) {
    g.hidden({.name = row.flag, .at = {4, row.y}, .script = row.flagScript, .cell = cell("S31Part20B", 1, row.record),
              .format = Formats::NumericFormatter2()});
    g.hidden({.name = row.line750Copy, .at = {4, row.y}, .script = row.copyScript, .format = Formats::NumericFormatter2()});
  }
}

}  // namespace

morvane::Page* S31_7T22025::S31_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_7_55", .Name = "S31_7", .PdfFile = "T2S31E.pdf", .PdfIndex = 8,
                      .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 8, .Title = "S31 Recapture", .FTitle = "A31 Récupération",
                      .Tooltip = "S31 Recapture", .FTooltip = "A31 Récupération"});
  addHiddenRowFields(g);
  g.hidden({.name = "S31_7_55", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});

  // --- Calculation 1: the lesser of lines 700 and 710 per property.
  g.label({.name = "S31_7_95", .at = {270, 276}, .size = {27, 15}, .font = Fonts::Font2(), .inverted = true, .text = "700",
           .frText = "700", .hAlign = 3});
  g.label({.name = "S31_7_96", .at = {450, 276}, .size = {27, 15}, .font = Fonts::Font2(), .inverted = true, .text = "710",
           .frText = "710", .hAlign = 3});
  addPropertyRows(g);
  g.field({.name = "S31LineII", .at = {kRightX, 400}, .size = {97, 16}, .font = Fonts::Font3(), .script = &S31_7_S31LineII_Script,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S31_7_124", .at = {44, 450}, .size = {260, 15}, .font = Fonts::Font3(), .text = "only a portion of the cost of a ",
           .frText = "une convention selon le paragraphe"});

  // --- Calculation 2: rate x line 730 less line 740, at most line 750.
  addRateRows(g);
  g.field({.name = "S31_8_22", .at = {kRightX, 660}, .size = {97, 16}, .font = Fonts::Font3(), .script = &S31_7_S31_8_22_Script,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // --- Calculation 3 and the footer.
  g.field({.name = "S31line760", .at = {kRightX, 740}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = 30, .vAlign = 2,
           .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S31_7_54", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &S31_7_S31_7_54_Script, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
