// Schedule 31, apprenticeship page: the apprentices table and the credit's
// continuity, drawn over the government form's tenth page.
#include "federal/S31_11T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_11T22025;

namespace {

constexpr int kInnerX = 537;
constexpr int kRightX = 670;

// One apprentice: the row flag, lines 601 to 603 keyed, 604 and 605 calculated.
struct ApprenticeRow {
  std::string_view flag;
  std::string_view businessNumber;
  std::string_view name;
  std::string_view salary;
  std::string_view credit;
  std::string_view limited;
  morvane::ScriptFn flagScript;
  morvane::ScriptFn creditScript;
  morvane::ScriptFn limitedScript;
  int y;
  int record;
};

// clang-format off
constexpr ApprenticeRow kApprenticeRows[] = {
  { "S31_11_6", "S31_11_7", "S31_11_8", "S31_11_9", "S31_11_10", "S31_11_11", &P::S31_11_S31_11_6_Script, &P::S31_11_S31_11_10_Script, &P::S31_11_S31_11_11_Script, 140, 0 },
  { "S31_11_13", "S31_11_14", "S31_11_15", "S31_11_16", "S31_11_17", "S31_11_18", &P::S31_11_S31_11_13_Script, &P::S31_11_S31_11_17_Script, &P::S31_11_S31_11_18_Script, 164, 1 },
  { "S31_11_20", "S31_11_21", "S31_11_22", "S31_11_23", "S31_11_24", "S31_11_25", &P::S31_11_S31_11_20_Script, &P::S31_11_S31_11_24_Script, &P::S31_11_S31_11_25_Script, 188, 2 },
  { "S31_11_27", "S31_11_28", "S31_11_29", "S31_11_30", "S31_11_31", "S31_11_32", &P::S31_11_S31_11_27_Script, &P::S31_11_S31_11_31_Script, &P::S31_11_S31_11_32_Script, 212, 3 },
};
// clang-format on

morvane::TableCell cell(int column, int record) { return morvane::TableCell{"S31Part21", column, column == 1, record}; }

void addApprenticeRows(PageBuilder& g) {
  int tab = 2;
  for (const ApprenticeRow& row : kApprenticeRows) {
    g.hidden({.name = row.flag, .at = {4, row.y}, .script = row.flagScript, .cell = cell(1, row.record),
              .format = Formats::NumericFormatter2()});
    g.field({.name = row.businessNumber, .at = {44, row.y}, .size = {120, 16}, .font = Fonts::Font3(), .tabIndex = tab,
             .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .cell = cell(2, row.record), .format = Formats::TextFormatter1()});
    g.field({.name = row.name, .at = {170, row.y}, .size = {200, 16}, .font = Fonts::Font3(), .tabIndex = tab + 1,
             .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .cell = cell(3, row.record), .format = Formats::TextFormatter1()});
    g.field({.name = row.salary, .at = {376, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .tabIndex = tab + 2, .vAlign = 2,
             .cell = cell(4, row.record), .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.credit, .at = {480, row.y}, .size = {90, 16}, .font = Fonts::Font3(), .script = row.creditScript, .vAlign = 2,
             .cell = cell(5, row.record), .format = Formats::CurrencyFormatter2()});
    g.field({.name = row.limited, .at = {kRightX, row.y}, .size = {97, 16}, .font = Fonts::Font3(), .script = row.limitedScript,
             .vAlign = 2, .cell = cell(6, row.record), .format = Formats::CurrencyFormatter2()});
    tab += 3;
  }
}

// An amount, 97 wide; keyed when it has neither script nor copy.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = (a.script == nullptr && !a.copyOf) || a.dataEntry.value_or(false);
  g.field({.name = a.name, .at = a.at, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .dataEntry = a.dataEntry, .calculated = a.calculated, .vAlign = 2,
           .format = keyed ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S31_11T22025::S31_11_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_11_70", .Name = "S31_11", .PdfFile = "T2S31E.pdf", .PdfIndex = 10,
                      .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 12, .Title = "S31 Apprenticeship", .FTitle = "A31 Apprentis",
                      .Tooltip = "S31 Apprenticeship", .FTooltip = "A31 Apprentis"});
  g.hidden({.name = "S31_11_1", .at = {4, 40}, .script = &S31_11_S31_11_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_11_4", .at = {4, 60}, .script = &S31_11_S31_11_4_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_11_12", .at = {4, 80}, .script = &S31_11_S31_11_12_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_11_36", .at = {4, 100}, .script = &S31_11_S31_11_36_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_11_55", .at = {4, 120}, .script = &S31_11_S31_11_55_Script, .format = Formats::NumericFormatter2()});

  // --- Line 611: related corporations.
  g.radio({.name = "S31Line611", .group = "S31Line611gp", .at = {620, 80}, .tabIndex = 1, .dataEntry = true, .calculated = false});
  g.radio({.name = "S31_11_3", .group = "S31Line611gp", .at = {680, 80}, .script = &S31_11_S31_11_3_Script, .dataEntry = false,
           .calculated = true});
  g.hidden({.name = "S31_11_70", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});

  // --- Apprentices: lines 601 to 605 and the total of column 605.
  addApprenticeRows(g);
  amount(g, {.name = "S31_11_34", .at = {kRightX, 236}, .script = &S31_11_S31_11_34_Script});

  // --- Credit continuity: lines 612 to 690.
  amount(g, {.name = "S31_11_37", .at = {kRightX, 300}, .script = &S31_11_S31_11_37_Script, .tabIndex = 20, .dataEntry = true,
             .calculated = true});
  amount(g, {.name = "S31Line612", .at = {kInnerX, 324}, .tabIndex = 21});
  amount(g, {.name = "S31Line615", .at = {kInnerX, 348}, .copyOf = "S31_ITC.AITCExpired"});
  amount(g, {.name = "S31_11_40", .at = {kInnerX, 372}, .script = &S31_11_S31_11_40_Script});
  amount(g, {.name = "S31_11_41", .at = {kRightX, 372}, .copyOf = "S31_11.S31_11_40"});
  amount(g, {.name = "S31Line625", .at = {kRightX, 396}, .script = &S31_11_S31Line625_Script});
  amount(g, {.name = "S31Line630", .at = {kInnerX, 420}, .tabIndex = 22});
  amount(g, {.name = "S31Line635", .at = {kInnerX, 444}, .tabIndex = 23});
  amount(g, {.name = "S31Line640", .at = {kInnerX, 468}, .copyOf = "S31_11.S31_11_34"});
  amount(g, {.name = "S31Line655", .at = {kInnerX, 492}, .tabIndex = 24});
  amount(g, {.name = "S31_11_47", .at = {kInnerX, 516}, .script = &S31_11_S31_11_47_Script});
  amount(g, {.name = "AITCNew", .at = {kRightX, 516}, .copyOf = "S31_11.S31_11_47"});
  amount(g, {.name = "AppITC", .at = {kRightX, 540}, .script = &S31_11_AppITC_Script});
  amount(g, {.name = "S31Line660", .at = {kInnerX, 564}, .script = &S31_11_S31Line660_Script});
  amount(g, {.name = "S31_11_51", .at = {kInnerX, 588}, .copyOf = "S31_11.S31_11_68"});
  amount(g, {.name = "S31_11_52", .at = {kInnerX, 612}, .script = &S31_11_S31_11_52_Script});
  amount(g, {.name = "AITCUsed", .at = {kRightX, 612}, .copyOf = "S31_11.S31_11_52"});
  amount(g, {.name = "S31Line690", .at = {kRightX, 636}, .script = &S31_11_S31Line690_Script});

  // --- Carry-back: three dates and amounts, and their total.
  g.field({.name = "S31_11_57", .at = {300, 700}, .size = {110, 16}, .font = Fonts::Font3(), .tabIndex = 25, .zeroSuppress = false,
           .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line931", .at = {kInnerX, 700}, .tabIndex = 26});
  g.field({.name = "S31_11_61", .at = {300, 724}, .size = {110, 16}, .font = Fonts::Font3(), .tabIndex = 27, .zeroSuppress = false,
           .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line932", .at = {kInnerX, 724}, .tabIndex = 28});
  g.field({.name = "S31_11_65", .at = {300, 748}, .size = {110, 16}, .font = Fonts::Font3(), .tabIndex = 29, .zeroSuppress = false,
           .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line933", .at = {kInnerX, 748}, .tabIndex = 30});
  amount(g, {.name = "S31_11_68", .at = {kRightX, 772}, .script = &S31_11_S31_11_68_Script});

  // --- Footer.
  g.field({.name = "S31_11_69", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &S31_11_S31_11_69_Script, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
