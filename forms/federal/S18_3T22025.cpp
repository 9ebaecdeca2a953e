// Schedule 18, page 3, "S18 CGR page 3": the fields drawn over the
// government form's third page.
#include "federal/S18_3T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};
constexpr int kLeftX = 400;
constexpr int kInnerX = 536;
constexpr int kRightX = 672;

// An amount of the page: keyed without a script or copy, calculated with
// one; a rate or ratio is centred.
struct Amount {
  std::string_view name;
  At at;
  int width;
  int frWidth;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  const bool ratio = a.format != nullptr;
  g.field({.name = a.name, .at = a.at, .size = {a.width, 16}, .frSize = Size{a.frWidth, 16}, .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .hAlign = ratio ? 2 : 3, .vAlign = keyed || ratio ? 3 : 2, .format = a.format});
}

}  // namespace

morvane::Page* S18_3T22025::S18_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS18_3",
                      .Name = "S18_3", .PdfFile = "T2S18E.pdf", .PdfIndex = 3, .FrPdfFile = "T2S18E.pdf", .frPdfIndex = 3,
                      .Title = "S18 CGR page 3", .FTitle = "A18 RGC page 3", .Tooltip = "S18 CGR page 3", .FTooltip = "A18 RGC page 3"});
  const morvane::Formatter* rate = Formats::NumericFormatter3();
  const morvane::Formatter* ratio = Formats::NumericFormatter16();

  // --- The rate and the Manitoba allocation.
  amount(g, {.name = "S18_3_1", .at = {kRightX, 110}, .width = 84, .frWidth = 53, .copyOf = "S383.MBHigherRate383", .tabIndex = 1, .format = rate});
  amount(g, {.name = "S18_3_2", .at = {kLeftX, 140}, .width = 80, .frWidth = 80, .copyOf = "S5.ManTaxableIncome", .tabIndex = 2});
  amount(g, {.name = "S18_3_3", .at = {kInnerX, 152}, .width = 80, .frWidth = 53, .script = &S18_3_S18_3_3_Script, .tabIndex = 3, .format = ratio});
  amount(g, {.name = "S18_3_4", .at = {kLeftX, 164}, .width = 80, .frWidth = 80, .script = &S18_3_S18_3_4_Script, .tabIndex = 4});
  amount(g, {.name = "S18_3_5", .at = {kRightX, 152}, .width = 84, .frWidth = 53, .script = &S18_3_S18_3_5_Script, .tabIndex = 5, .format = ratio});

  // --- The Manitoba addition and the balance.
  amount(g, {.name = "S18_3_6", .at = {kRightX, 200}, .width = 84, .frWidth = 80, .tabIndex = 6});
  amount(g, {.name = "S18_3_7", .at = {200, 240}, .width = 80, .frWidth = 80, .copyOf = "T2_3.TaxableIncome", .tabIndex = 7});
  amount(g, {.name = "S18_3_8", .at = {300, 240}, .width = 50, .frWidth = 53, .copyOf = "S383.MBHigherRate383", .tabIndex = 8, .format = rate});
  amount(g, {.name = "S18_3_9", .at = {kInnerX, 240}, .width = 80, .frWidth = 80, .script = &S18_3_S18_3_9_Script, .tabIndex = 9});
  amount(g, {.name = "S18_3_10", .at = {200, 264}, .width = 80, .frWidth = 80, .copyOf = "S18.S18Line120", .tabIndex = 10});
  amount(g, {.name = "S18_3_11", .at = {300, 264}, .width = 50, .frWidth = 53, .copyOf = "S383.MBHigherRate383", .tabIndex = 11, .format = rate});
  amount(g, {.name = "S18_3_12", .at = {kInnerX, 264}, .width = 80, .frWidth = 80, .script = &S18_3_S18_3_12_Script, .tabIndex = 12});
  amount(g, {.name = "S18_3_13", .at = {kLeftX, 288}, .width = 80, .frWidth = 80, .copyOf = "S5_5.S5LineC7", .tabIndex = 13});
  amount(g, {.name = "S18_3_14", .at = {kLeftX, 312}, .width = 80, .frWidth = 80, .copyOf = "S5_5.S5LineD7", .tabIndex = 14});
  amount(g, {.name = "S18_3_15", .at = {kInnerX, 312}, .width = 80, .frWidth = 80, .script = &S18_3_S18_3_15_Script, .tabIndex = 15});
  amount(g, {.name = "S18_3_16", .at = {kRightX, 336}, .width = 84, .frWidth = 80, .script = &S18_3_S18_3_16_Script, .tabIndex = 16});
  amount(g, {.name = "S18_3_17", .at = {kRightX, 360}, .width = 84, .frWidth = 80, .script = &S18_3_S18_3_17_Script, .tabIndex = 17});
  amount(g, {.name = "S18_3_18", .at = {kRightX, 384}, .width = 84, .frWidth = 80, .tabIndex = 18});
  amount(g, {.name = "S18_3_19", .at = {kRightX, 408}, .width = 84, .frWidth = 80, .script = &S18_3_S18_3_19_Script, .tabIndex = 19});

  // --- The refund.
  amount(g, {.name = "S18_3_20", .at = {kLeftX, 456}, .width = 84, .frWidth = 80, .copyOf = "S18.S18Line180", .tabIndex = 20});
  amount(g, {.name = "S18_3_21", .at = {kLeftX, 480}, .width = 84, .frWidth = 80, .copyOf = "S18.S18Line170", .tabIndex = 21});
  amount(g, {.name = "S18_3_22", .at = {kLeftX, 504}, .width = 84, .frWidth = 80, .script = &S18_3_S18_3_22_Script, .tabIndex = 22});
  amount(g, {.name = "S18_3_23", .at = {kInnerX, 504}, .width = 80, .frWidth = 53, .copyOf = "S18_3.S18_3_22", .tabIndex = 23});
  amount(g, {.name = "S18_3_24", .at = {kRightX, 536}, .width = 84, .frWidth = 80, .script = &S18_3_S18_3_24_Script, .tabIndex = 24});
  amount(g, {.name = "S18LineDDD", .at = {kRightX, 568}, .width = 84, .frWidth = 80, .script = &S18_3_S18LineDDD_Script, .tabIndex = 25});

  g.hidden({.name = "PrintS18_3", .at = kOffPage, .script = &S18_3_PrintS18_3_Script});
  g.field({.name = "S18_3_27", .at = {530, 1020}, .size = {233, 16}, .frSize = Size{53, 16}, .script = &S18_3_S18_3_27_Script, .tabIndex = 27,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S18_3_26", .at = kOffPage, .script = &S18_3_S18_3_26_Script});
  return g.page();
}

}  // namespace sabrenix
