// Schedule 53, page 4, "S53 GRIP 4": the fields drawn over the government
// form's fourth page.
#include "federal/S53_4T22025.h"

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

// An amount of the page, 96 wide (80 in French): keyed (with its script's
// proposal when it has one) or calculated.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  bool keyed = false;
  const morvane::Formatter* format = nullptr;
  bool zeroSuppress = true;
};

void amount(PageBuilder& g, const Amount& a) {
  const Size frSize{80, 16};
  if (a.keyed) {
    g.field({.name = a.name, .at = a.at, .size = {96, 16}, .frSize = frSize, .script = a.script, .tabIndex = a.tabIndex, .dataEntry = true,
             .format = Formats::CurrencyFormatter6()});
    return;
  }
  g.field({.name = a.name, .at = a.at, .size = {96, 16}, .frSize = frSize, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex,
           .zeroSuppress = a.zeroSuppress, .vAlign = 2, .format = a.format ? a.format : Formats::CurrencyFormatter3()});
}

}  // namespace

morvane::Page* S53_4T22025::S53_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S53_4_31",
                      .Name = "S53_4", .PdfFile = "T2S53E.pdf", .PdfIndex = 4, .FrPdfFile = "T2S53F.pdf", .frPdfIndex = 4,
                      .Title = "S53 GRIP 4", .FTitle = "A53 CRTG 4", .Tooltip = "S53 GRIP 4", .FTooltip = "A53 CRTG 4"});
  g.hidden({.name = "S53Page4No", .at = kOffPage, .script = &S53_4_S53Page4No_Script});
  g.hidden({.name = "S53LinePP", .at = kOffPage, .script = &S53_4_S53LinePP_Script});
  g.hidden({.name = "S53_4_31", .at = kOffPage, .script = &S53_4_S53_4_31_Script});

  amount(g, {.name = "S53_4_2", .at = {kRightX, 130}, .tabIndex = 4, .keyed = true});
  amount(g, {.name = "S53_4_3", .at = {kRightX, 154}, .tabIndex = 5, .keyed = true});
  g.hidden({.name = "S53BecomingCCPC", .at = {780, 178}});

  // --- Loss balances at the end of the previous year, and their deductions.
  amount(g, {.name = "S53_4_4", .at = {kLeftX, 202}, .script = &S53_4_S53_4_4_Script, .tabIndex = 7, .keyed = true});
  amount(g, {.name = "S53_4_5", .at = {kLeftX, 226}, .script = &S53_4_S53_4_5_Script, .tabIndex = 8, .keyed = true});
  amount(g, {.name = "S53_4_6", .at = {kLeftX, 250}, .script = &S53_4_S53_4_6_Script, .tabIndex = 9, .keyed = true});
  amount(g, {.name = "S53_4_7", .at = {kLeftX, 274}, .script = &S53_4_S53_4_7_Script, .tabIndex = 10, .keyed = true});
  amount(g, {.name = "S53_4_8", .at = {kLeftX, 298}, .script = &S53_4_S53_4_8_Script, .tabIndex = 11, .keyed = true});
  amount(g, {.name = "S53_4_9", .at = {kLeftX, 322}, .script = &S53_4_S53_4_9_Script, .tabIndex = 12});
  amount(g, {.name = "S53_4_10", .at = {kInnerX, 322}, .copyOf = "S53_4.S53_4_9", .tabIndex = 13});
  amount(g, {.name = "S53_4_11", .at = {kLeftX, 362}, .tabIndex = 14, .keyed = true});
  amount(g, {.name = "S53_4_12", .at = {kLeftX, 386}, .tabIndex = 15, .keyed = true});
  amount(g, {.name = "S53_4_13", .at = {kLeftX, 410}, .tabIndex = 16, .keyed = true});
  amount(g, {.name = "S53_4_14", .at = {kLeftX, 434}, .tabIndex = 17, .keyed = true});
  amount(g, {.name = "S53_4_15", .at = {kLeftX, 458}, .tabIndex = 18, .keyed = true});
  amount(g, {.name = "S53_4_16", .at = {kLeftX, 482}, .script = &S53_4_S53_4_16_Script, .tabIndex = 19});
  amount(g, {.name = "S53_4_17", .at = {kInnerX, 482}, .copyOf = "S53_4.S53_4_16", .tabIndex = 20});
  amount(g, {.name = "S53_4_18", .at = {kInnerX, 506}, .script = &S53_4_S53_4_18_Script, .tabIndex = 21});
  amount(g, {.name = "S53_4_19", .at = {kRightX, 506}, .copyOf = "S53_4.S53_4_18", .tabIndex = 22});
  amount(g, {.name = "S53_4_20", .at = {kRightX, 538}, .script = &S53_4_S53_4_20_Script, .tabIndex = 23});

  // --- Further deductions and the copy's result.
  amount(g, {.name = "S53_4_21", .at = {kLeftX, 578}, .tabIndex = 24, .keyed = true});
  amount(g, {.name = "S53_4_22", .at = {kLeftX, 602}, .tabIndex = 25, .keyed = true});
  amount(g, {.name = "S53_4_23", .at = {kLeftX, 626}, .tabIndex = 26, .keyed = true});
  amount(g, {.name = "S53_4_24", .at = {kLeftX, 650}, .tabIndex = 27, .keyed = true});
  amount(g, {.name = "S53_4_25", .at = {kLeftX, 674}, .tabIndex = 28, .keyed = true});
  amount(g, {.name = "S53_4_26", .at = {kInnerX, 698}, .script = &S53_4_S53_4_26_Script, .tabIndex = 29});
  amount(g, {.name = "S53_4_27", .at = {kRightX, 698}, .copyOf = "S53_4.S53_4_26", .tabIndex = 30});
  amount(g, {.name = "S53_4_28", .at = {kRightX, 730}, .script = &S53_4_S53_4_28_Script, .tabIndex = 31, .format = Formats::CurrencyFormatter8(),
             .zeroSuppress = false});
  g.field({.name = "S53_4_30", .at = {564, 1020}, .size = {196, 16}, .frSize = Size{53, 16}, .script = &S53_4_S53_4_30_Script, .tabIndex = 32,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
