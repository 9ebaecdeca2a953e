// Schedule 53, page 3, "S53 GRIP 3": the fields drawn over the government
// form's third page.
#include "federal/S53_3T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};
constexpr int kInnerX = 536;
constexpr int kRightX = 672;

// An amount of the page, 96 wide (80 in French): keyed (with its script's
// proposal when it has one) or calculated.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  bool keyed = false;
  int frWidth = 80;
  const morvane::Formatter* format = nullptr;
  bool zeroSuppress = true;
};

void amount(PageBuilder& g, const Amount& a) {
  const Size frSize{a.frWidth, 16};
  if (a.keyed) {
    g.field({.name = a.name, .at = a.at, .size = {96, 16}, .frSize = frSize, .script = a.script, .tabIndex = a.tabIndex, .dataEntry = true,
             .format = Formats::CurrencyFormatter6()});
    return;
  }
  g.field({.name = a.name, .at = a.at, .size = {96, 16}, .frSize = frSize, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex,
           .zeroSuppress = a.zeroSuppress, .vAlign = 2, .format = a.format ? a.format : Formats::CurrencyFormatter3()});
}

}  // namespace

morvane::Page* S53_3T22025::S53_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S53_3_31",
                      .Name = "S53_3", .PdfFile = "T2S53E.pdf", .PdfIndex = 3, .FrPdfFile = "T2S53F.pdf", .frPdfIndex = 3,
                      .Title = "S53 GRIP 3", .FTitle = "A53 CRTG 3", .Tooltip = "S53 GRIP 3", .FTooltip = "A53 CRTG 3"});
  const morvane::Formatter* carried = Formats::DefaultFormatter2();
  g.hidden({.name = "S53Page3No", .at = kOffPage, .script = &S53_3_S53Page3No_Script});
  g.hidden({.name = "S53Line540", .at = kOffPage, .script = &S53_3_S53Line540_Script, .format = carried});
  g.hidden({.name = "S53LineW", .at = kOffPage, .script = &S53_3_S53LineW_Script, .format = carried});
  g.hidden({.name = "S53LineEE", .at = kOffPage, .script = &S53_3_S53LineEE_Script, .format = carried});
  g.hidden({.name = "S53_3_31", .at = kOffPage, .script = &S53_3_S53_3_31_Script});

  // --- Third previous year: line 540 and amount W.
  amount(g, {.name = "S53_3_2", .at = {400, 130}, .tabIndex = 6, .keyed = true});
  amount(g, {.name = "S53_3_4", .at = {264, 160}, .script = &S53_3_S53_3_4_Script, .tabIndex = 7, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_YR3", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_YR3", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_YR3", .at = kOffPage});
  amount(g, {.name = "S53_3_5", .at = {264, 184}, .tabIndex = 11, .keyed = true});
  amount(g, {.name = "S53_3_6", .at = {264, 208}, .script = &S53_3_S53_3_6_Script, .tabIndex = 12});
  amount(g, {.name = "S53_3_7", .at = {400, 208}, .copyOf = "S53_3.S53_3_6", .tabIndex = 13});
  amount(g, {.name = "S53_3_8", .at = {kInnerX, 232}, .script = &S53_3_S53_3_8_Script, .tabIndex = 14});
  amount(g, {.name = "S53_3_9", .at = {kRightX, 232}, .copyOf = "S53_3.S53_3_8", .tabIndex = 15});
  amount(g, {.name = "S53_3_10", .at = {400, 272}, .script = &S53_3_S53_3_10_Script, .tabIndex = 16, .keyed = true});
  amount(g, {.name = "S53_3_12", .at = {264, 304}, .script = &S53_3_S53_3_12_Script, .tabIndex = 17, .keyed = true});
  g.hidden({.name = "WebActiveBusinessIncome_AfterYR3", .at = kOffPage});
  g.hidden({.name = "WebTaxableIncome_AfterYR3", .at = kOffPage});
  g.hidden({.name = "WebReducedBusinessLimit_AfterYR3", .at = kOffPage});
  amount(g, {.name = "S53_3_13", .at = {264, 328}, .tabIndex = 21, .keyed = true});
  amount(g, {.name = "S53_3_14", .at = {264, 352}, .script = &S53_3_S53_3_14_Script, .tabIndex = 22});
  amount(g, {.name = "S53_3_15", .at = {400, 352}, .copyOf = "S53_3.S53_3_14", .tabIndex = 23});
  amount(g, {.name = "S53_3_16", .at = {kInnerX, 376}, .script = &S53_3_S53_3_16_Script, .tabIndex = 24});
  amount(g, {.name = "S53_3_17", .at = {kRightX, 376}, .copyOf = "S53_3.S53_3_16", .tabIndex = 25});
  amount(g, {.name = "S53_3_18", .at = {kInnerX, 408}, .script = &S53_3_S53_3_18_Script, .tabIndex = 26});
  amount(g, {.name = "S53_3_19", .at = {kRightX, 432}, .script = &S53_3_S53_3_19_Script, .tabIndex = 27});
  amount(g, {.name = "S53_3_20", .at = {kRightX, 472}, .script = &S53_3_S53_3_20_Script, .tabIndex = 28, .format = Formats::CurrencyFormatter8(),
             .zeroSuppress = false});

  // --- Part 3.
  amount(g, {.name = "S53_3_23", .at = {kRightX, 600}, .tabIndex = 29, .keyed = true});
  amount(g, {.name = "S53_3_24", .at = {400, 632}, .tabIndex = 30, .keyed = true});
  amount(g, {.name = "S53_3_25", .at = {400, 656}, .tabIndex = 31, .keyed = true});
  amount(g, {.name = "S53_3_26", .at = {kInnerX, 680}, .script = &S53_3_S53_3_26_Script, .tabIndex = 32, .frWidth = 53});
  amount(g, {.name = "S53_3_27", .at = {kRightX, 680}, .copyOf = "S53_3.S53_3_26", .tabIndex = 33, .frWidth = 53});
  amount(g, {.name = "S53_3_28", .at = {kRightX, 712}, .script = &S53_3_S53_3_28_Script, .tabIndex = 34, .frWidth = 53});
  g.field({.name = "S53_3_30", .at = {564, 1020}, .size = {196, 16}, .frSize = Size{53, 16}, .script = &S53_3_S53_3_30_Script, .tabIndex = 35,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
