// Schedule 8, page 1, "S8 CCA": the heading, lines 101 and 105, the
// allocation table of the immediate expensing limit (lines 110 to 120) and
// line 125, drawn over page 1 of the schedule's background.
#include "federal/S8_0T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S8_0T22025;

namespace {

// The eight rows of the allocation table: line 110 (name), line 115
// (number), line 120 (share) and the hidden row flag.
struct AllocationRow {
  std::string_view name;
  morvane::ScriptFn nameScript;
  std::string_view number;
  morvane::ScriptFn numberScript;
  std::string_view share;
  morvane::ScriptFn shareScript;
  std::string_view valid;
  morvane::ScriptFn validScript;
};

// clang-format off
constexpr AllocationRow kRows[] = {
  // line 110       script                       line 115       script                       line 120       script                       flag             script
  { "S8Line110_1", &S::S8_0_S8Line110_1_Script, "S8Line115_1", &S::S8_0_S8Line115_1_Script, "S8Line120_1", &S::S8_0_S8Line120_1_Script, "EPOPRowValid1", &S::S8_0_EPOPRowValid1_Script },
  { "S8Line110_2", &S::S8_0_S8Line110_Script,   "S8Line115_2", &S::S8_0_S8Line115_Script,   "S8Line120_2", &S::S8_0_S8Line120_Script,   "EPOPRowValid2", &S::S8_0_EPOPRowValid2_Script },
  { "S8Line110_3", &S::S8_0_S8Line110_Script,   "S8Line115_3", &S::S8_0_S8Line115_Script,   "S8Line120_3", &S::S8_0_S8Line120_Script,   "EPOPRowValid3", &S::S8_0_EPOPRowValid3_Script },
  { "S8Line110_4", &S::S8_0_S8Line110_Script,   "S8Line115_4", &S::S8_0_S8Line115_Script,   "S8Line120_4", &S::S8_0_S8Line120_Script,   "EPOPRowValid4", &S::S8_0_EPOPRowValid4_Script },
  { "S8Line110_5", &S::S8_0_S8Line110_Script,   "S8Line115_5", &S::S8_0_S8Line115_Script,   "S8Line120_5", &S::S8_0_S8Line120_Script,   "EPOPRowValid5", &S::S8_0_EPOPRowValid5_Script },
  { "S8Line110_6", &S::S8_0_S8Line110_Script,   "S8Line115_6", &S::S8_0_S8Line115_Script,   "S8Line120_6", &S::S8_0_S8Line120_Script,   "EPOPRowValid6", &S::S8_0_EPOPRowValid6_Script },
  { "S8Line110_7", &S::S8_0_S8Line110_Script,   "S8Line115_7", &S::S8_0_S8Line115_Script,   "S8Line120_7", &S::S8_0_S8Line120_Script,   "EPOPRowValid7", &S::S8_0_EPOPRowValid7_Script },
  { "S8Line110_8", &S::S8_0_S8Line110_Script,   "S8Line115_8", &S::S8_0_S8Line115_Script,   "S8Line120_8", &S::S8_0_S8Line120_Script,   "EPOPRowValid8", &S::S8_0_EPOPRowValid8_Script },
};
// clang-format on

void addAllocationTable(PageBuilder& g) {
  int row = 0;
  for (const AllocationRow& r : kRows) {
    const int y = 454 + 16 * row;
    const int frY = 470 + 16 * row;
    const int tab = 11 + 4 * row;
    const bool first = row == 0;
    g.field({.name = r.name, .at = {41, y}, .frAt = At{41, frY}, .size = {500, 16}, .frSize = Size{first ? 354 : 500, 16},
             .script = r.nameScript, .tabIndex = tab, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
    g.field({.name = r.number, .at = {547, y}, .frAt = At{547, frY}, .size = {255, 16}, .frSize = Size{first ? 500 : 255, 16},
             .script = r.numberScript, .tabIndex = tab + 1, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
    g.field({.name = r.share, .at = {840, y}, .frAt = At{840, frY}, .size = {150, 16}, .script = r.shareScript,
             .tabIndex = tab + 2, .hAlign = 2, .format = Formats::PercentFormatter4()});
    g.hidden({.name = r.valid, .at = {1025, y}, .script = r.validScript, .format = Formats::DefaultFormatter1()});
    ++row;
  }
}

}  // namespace

morvane::Page* S8_0T22025::S8_0_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "S8_0_Print", .Name = "S8_0", .PdfFile = "T2S8.pdf", .PdfIndex = 1,
                      .Title = "S8 CCA", .FTitle = "A8 DPA", .Tooltip = "S8 CCA", .FTooltip = "A8 DPA"});

  // --- Heading: name, business number and tax year end.
  g.field({.name = "seeCalc869", .at = {31, 124}, .frAt = At{31, 120}, .size = {659, 16}, .frSize = Size{400, 16},
           .script = &S8_0_seeCalc869_Script, .tabIndex = 1, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc840", .at = {726, 124}, .frAt = At{485, 120}, .size = {146, 16}, .script = &S8_0_seeCalc840_Script,
           .tabIndex = 2, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc837", .at = {901, 124}, .frAt = At{663, 120}, .size = {128, 16}, .frSize = Size{125, 16},
           .script = &S8_0_seeCalc837_Script, .tabIndex = 3, .zeroSuppress = false, .kerning = 8, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  g.function({.name = "seePageFunctionField38", .at = {15, 189}, .size = {20, 13}, .script = &S8_0_seePageFunctionField38_Script,
              .format = Formats::DefaultFormatter1()});

  // --- Lines 101 and 105.
  g.radio({.name = "S8Line101", .group = "S8Line101gp", .at = {480, 190}, .frAt = At{340, 169}, .tabIndex = 5});
  g.radio({.name = "S8_4", .group = "S8Line101gp", .at = {546, 190}, .frAt = At{406, 169}, .script = &S8_0_S8_4_Script,
           .tabIndex = 6, .dataEntry = false, .calculated = true});
  g.radio({.name = "S8Line105Yes", .group = "S8Line105gp", .at = {955, 262}, .frAt = At{957, 240},
           .script = &S8_0_S8Line105Yes_Script, .tabIndex = 7, .dataEntry = true, .calculated = true});
  g.radio({.name = "S8Line105No", .group = "S8Line105gp", .at = {1003, 262}, .frAt = At{1005, 240},
           .script = &S8_0_S8Line105No_Script, .tabIndex = 8, .dataEntry = false, .calculated = true});
  g.function({.name = "S8ArgumentStr", .at = {48, 383}, .size = {34, 16}, .script = &S8_0_S8ArgumentStr_Script,
              .registered = false, .format = Formats::TextFormatter1()});
  g.function({.name = "S8ArgumentValue", .at = {105, 383}, .size = {34, 16}, .script = &S8_0_S8ArgumentValue_Script,
              .registered = false, .format = Formats::TextFormatter1()});

  // --- Lines 110 to 125.
  addAllocationTable(g);
  g.field({.name = "S8Line120Tot", .at = {840, 581}, .frAt = At{840, 597}, .size = {150, 16}, .script = &S8_0_S8Line120Tot_Script,
           .tabIndex = 43, .hAlign = 2, .format = Formats::PercentFormatter4()});
  g.field({.name = "S8Line125", .at = {840, 597}, .frAt = At{840, 625}, .size = {150, 16}, .script = &S8_0_S8Line125_Script,
           .tabIndex = 44, .hAlign = 2, .format = Formats::CurrencyFormatter26()});

  // --- Footer and print flag.
  g.field({.name = "seeCalc877", .at = {416, 758}, .size = {232, 16}, .script = &S8_0_seeCalc877_Script, .tabIndex = 45,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S8_0_Print", .at = {989, 777}, .script = &S8_0_S8_0_Print_Script, .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
