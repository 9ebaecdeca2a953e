// Schedule 18, page 1, "S18 Capital Gains Refund": the fields drawn over the
// government form's first page.
#include "federal/S18T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};
constexpr int kLeftX = 400;
constexpr int kInnerX = 536;
constexpr int kRightX = 672;

// An amount of the page, 81 wide: keyed without a script or copy,
// calculated with one.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  const morvane::Formatter* format = nullptr;
  bool zeroSuppress = true;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex,
           .zeroSuppress = a.zeroSuppress, .vAlign = keyed ? 3 : 2, .format = a.format});
}

void addHeader(PageBuilder& g) {
  g.field({.name = "seeCalc706", .at = {60, 130}, .size = {418, 16}, .frSize = Size{438, 16}, .script = &S18T22025::S18_seeCalc706_Script,
           .tabIndex = 7, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc708", .at = {490, 130}, .size = {131, 16}, .frSize = Size{155, 16}, .script = &S18T22025::S18_seeCalc708_Script,
           .tabIndex = 8, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "NoUCalc1", .at = {640, 130}, .size = {128, 16}, .frSize = Size{150, 16}, .font = Fonts::Font1(),
           .script = &S18T22025::S18_NoUCalc1_Script, .tabIndex = 9, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2,
           .format = Formats::DateFormatter1()});
}

}  // namespace

morvane::Page* S18T22025::S18_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S18_39",
                      .Name = "S18", .PdfFile = "T2S18E.pdf", .PdfIndex = 1, .FrPdfFile = "T2S18E.pdf", .frPdfIndex = 1,
                      .Title = "S18 Capital Gains Refund", .FTitle = "A18 Remb. gains en capital", .Tooltip = "S18 Capital Gains Refund",
                      .FTooltip = "A18 Remb. gains en capital"});
  const morvane::Formatter* shown = Formats::CurrencyFormatter11();

  g.hidden({.name = "S18_1", .at = kOffPage, .script = &S18_S18_1_Script});
  g.hidden({.name = "S18_2", .at = kOffPage, .copyOf = "S18.S18_1"});
  g.hidden({.name = "S18_5", .at = kOffPage, .script = &S18_S18_5_Script});
  g.hidden({.name = "IncludeT2S18", .at = kOffPage, .script = &S18_IncludeT2S18_Script});
  g.function({.name = "S18_40", .at = kOffPage, .script = &S18_S18_40_Script});
  g.function({.name = "seePageFunctionField1", .at = kOffPage, .script = &S18_seePageFunctionField1_Script});
  addHeader(g);

  // --- The year's addition and line 160.
  amount(g, {.name = "S18Line101", .at = {kRightX, 200}, .tabIndex = 10});
  amount(g, {.name = "S18_7", .at = {kLeftX, 236}, .copyOf = "T2_3.TaxableIncome", .tabIndex = 11});
  amount(g, {.name = "S18_8", .at = {kInnerX, 236}, .script = &S18_S18_8_Script, .tabIndex = 12});
  amount(g, {.name = "S18Line120", .at = {kLeftX, 260}, .copyOf = "S1.S1CapitalGains", .tabIndex = 13});
  amount(g, {.name = "S18_10", .at = {kInnerX, 260}, .script = &S18_S18_10_Script, .tabIndex = 14});
  amount(g, {.name = "S18_11", .at = {kInnerX, 284}, .script = &S18_S18_11_Script, .tabIndex = 15});
  amount(g, {.name = "S18_12", .at = {kRightX, 308}, .script = &S18_S18_12_Script, .tabIndex = 16});
  amount(g, {.name = "S18Line144", .at = {kRightX, 332}, .tabIndex = 17});
  amount(g, {.name = "S18LineG", .at = {kRightX, 356}, .script = &S18_S18LineG_Script, .tabIndex = 18});
  amount(g, {.name = "S18Line151", .at = {kRightX, 380}, .tabIndex = 19});
  amount(g, {.name = "S18Line160", .at = {kRightX, 404}, .script = &S18_S18Line160_Script, .tabIndex = 20, .format = shown, .zeroSuppress = false});

  // --- Line 170: the capital gains redemptions.
  amount(g, {.name = "S18_17", .at = {kLeftX, 452}, .copyOf = "S18.S18Line160", .tabIndex = 21});
  amount(g, {.name = "S18_18", .at = {kInnerX, 452}, .script = &S18_S18_18_Script, .tabIndex = 22});
  amount(g, {.name = "S18Line162", .at = {kLeftX, 484}, .tabIndex = 23});
  amount(g, {.name = "S18Line164", .at = {kLeftX, 508}, .tabIndex = 24});
  amount(g, {.name = "S18_21", .at = {kLeftX, 532}, .script = &S18_S18_21_Script, .tabIndex = 25});
  amount(g, {.name = "S18_22", .at = {kInnerX, 532}, .script = &S18_S18_22_Script, .tabIndex = 26});
  amount(g, {.name = "S18Line166", .at = {kLeftX, 564}, .tabIndex = 27});
  amount(g, {.name = "S18Line168", .at = {kLeftX, 588}, .tabIndex = 28});
  amount(g, {.name = "S18_25", .at = {kLeftX, 612}, .script = &S18_S18_25_Script, .tabIndex = 29});
  amount(g, {.name = "S18_26", .at = {kInnerX, 612}, .script = &S18_S18_26_Script, .tabIndex = 30});
  amount(g, {.name = "S18_27", .at = {kInnerX, 636}, .script = &S18_S18_27_Script, .tabIndex = 31});
  amount(g, {.name = "S18_28", .at = {kRightX, 636}, .script = &S18_S18_28_Script, .tabIndex = 32});
  amount(g, {.name = "S18_29", .at = {kRightX, 660}, .script = &S18_S18_29_Script, .tabIndex = 33});
  amount(g, {.name = "S18Line169", .at = {kLeftX, 692}, .tabIndex = 34});
  amount(g, {.name = "S18Line171", .at = {kLeftX, 716}, .tabIndex = 35});
  amount(g, {.name = "seeCalc703", .at = {kLeftX, 740}, .script = &S18_seeCalc703_Script, .tabIndex = 36, .format = shown, .zeroSuppress = false});
  amount(g, {.name = "seeCalc704", .at = {kInnerX, 740}, .script = &S18_seeCalc704_Script, .tabIndex = 37, .format = shown, .zeroSuppress = false});
  amount(g, {.name = "S18Line170", .at = {kRightX, 772}, .script = &S18_S18Line170_Script, .tabIndex = 38, .format = shown, .zeroSuppress = false});

  // --- The refund.
  amount(g, {.name = "S18Line180", .at = {kInnerX, 812}, .tabIndex = 39});
  amount(g, {.name = "S18_33", .at = {kInnerX, 836}, .copyOf = "S18.S18Line170", .tabIndex = 40});
  amount(g, {.name = "S18_34", .at = {kInnerX, 860}, .script = &S18_S18_34_Script, .tabIndex = 41});
  amount(g, {.name = "S18_35", .at = {kRightX, 884}, .script = &S18_S18_35_Script, .tabIndex = 42});
  amount(g, {.name = "S18Line190", .at = {kRightX, 916}, .script = &S18_S18Line190_Script, .tabIndex = 43, .format = shown, .zeroSuppress = false});

  g.field({.name = "S18_37", .at = {560, 1020}, .size = {204, 16}, .frSize = Size{53, 16}, .script = &S18_S18_37_Script, .tabIndex = 44,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S18_39", .at = kOffPage, .script = &S18_S18_39_Script});
  return g.page();
}

}  // namespace sabrenix
