// Schedule 18, page 2, "S18 CGR page 2": the fields drawn over the
// government form's second page.
#include "federal/S18_2T22025.h"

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

// An amount of the page, 83 wide (53 in French unless told): keyed without a
// script or copy, calculated with one.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  int width = 83;
  int frWidth = 53;
  const morvane::Formatter* format = nullptr;  // a ratio, centred
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  const bool ratio = a.format != nullptr;
  g.field({.name = a.name, .at = a.at, .size = {a.width, 16}, .frSize = Size{a.frWidth, 16}, .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .hAlign = ratio ? 2 : 3, .vAlign = keyed || ratio ? 3 : 2, .format = a.format});
}

}  // namespace

morvane::Page* S18_2T22025::S18_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS18_2",
                      .Name = "S18_2", .PdfFile = "T2S18E.pdf", .PdfIndex = 2, .FrPdfFile = "T2S18E.pdf", .frPdfIndex = 2,
                      .Title = "S18 CGR page 2", .FTitle = "A18 RGC page 2", .Tooltip = "S18 CGR page 2", .FTooltip = "A18 RGC page 2"});
  const morvane::Formatter* ratio5 = Formats::NumericFormatter16();
  const morvane::Formatter* ratio4 = Formats::NumericFormatter17();

  // --- The Ontario allocation.
  amount(g, {.name = "S18_2_1", .at = {kLeftX, 120}, .copyOf = "S5.ONTaxableIncome", .tabIndex = 1});
  amount(g, {.name = "S18_2_2", .at = {kInnerX, 132}, .script = &S18_2_S18_2_2_Script, .tabIndex = 2, .format = ratio5});
  amount(g, {.name = "S18_2_3", .at = {kLeftX, 144}, .copyOf = "T2_3.TaxableIncome", .tabIndex = 3});
  amount(g, {.name = "S18_2_4", .at = {kRightX, 132}, .script = &S18_2_S18_2_4_Script, .tabIndex = 4, .format = ratio5});

  // --- The Ontario addition and line 198.
  amount(g, {.name = "S18Line192", .at = {kRightX, 190}, .tabIndex = 5, .frWidth = 80});
  amount(g, {.name = "S18_2_6", .at = {200, 230}, .copyOf = "T2_3.Line360", .tabIndex = 6});
  amount(g, {.name = "S18_2_7", .at = {300, 230}, .copyOf = "S18_2.S18_2_4", .tabIndex = 7, .width = 53, .format = ratio4});
  amount(g, {.name = "S18_2_8", .at = {kInnerX, 230}, .script = &S18_2_S18_2_8_Script, .tabIndex = 8});
  amount(g, {.name = "S18_2_9", .at = {200, 254}, .tabIndex = 9});
  amount(g, {.name = "S18_2_10", .at = {300, 254}, .script = &S18_2_S18_2_10_Script, .tabIndex = 10, .width = 53, .format = ratio4});
  amount(g, {.name = "S18_2_11", .at = {kInnerX, 254}, .script = &S18_2_S18_2_11_Script, .tabIndex = 11});
  amount(g, {.name = "S18_2_12", .at = {kLeftX, 278}, .copyOf = "S5_4.S5LineG6", .tabIndex = 12});
  amount(g, {.name = "S18_2_13", .at = {kLeftX, 302}, .copyOf = "S5_4.S5LineJ6", .tabIndex = 13});
  amount(g, {.name = "S18_2_14", .at = {kInnerX, 302}, .script = &S18_2_S18_2_14_Script, .tabIndex = 14});
  amount(g, {.name = "S18_2_15", .at = {kRightX, 326}, .script = &S18_2_S18_2_15_Script, .tabIndex = 15});
  amount(g, {.name = "S18Line194", .at = {kRightX, 350}, .tabIndex = 16, .frWidth = 80});
  amount(g, {.name = "S18_2_17", .at = {kRightX, 374}, .script = &S18_2_S18_2_17_Script, .tabIndex = 17});
  amount(g, {.name = "S18Line196", .at = {kRightX, 398}, .tabIndex = 18, .frWidth = 80});
  amount(g, {.name = "S18Line198", .at = {kRightX, 422}, .script = &S18_2_S18Line198_Script, .tabIndex = 19});

  // --- The refund.
  amount(g, {.name = "S18_2_20", .at = {kLeftX, 470}, .copyOf = "S18.S18Line180", .tabIndex = 20});
  amount(g, {.name = "S18_2_21", .at = {kLeftX, 494}, .copyOf = "S18.S18Line170", .tabIndex = 21});
  amount(g, {.name = "S18_2_22", .at = {kLeftX, 518}, .script = &S18_2_S18_2_22_Script, .tabIndex = 22});
  amount(g, {.name = "S18_2_23", .at = {200, 550}, .copyOf = "S18_2.S18_2_22", .tabIndex = 23});
  amount(g, {.name = "S18_2_24", .at = {300, 550}, .copyOf = "S18_2.S18_2_4", .tabIndex = 24, .width = 50, .format = ratio5});
  amount(g, {.name = "S18_2_25", .at = {kInnerX, 550}, .script = &S18_2_S18_2_25_Script, .tabIndex = 25});
  amount(g, {.name = "S18LineNN", .at = {kRightX, 582}, .script = &S18_2_S18LineNN_Script, .tabIndex = 26});

  g.field({.name = "S18_2_27", .at = {480, 1020}, .size = {284, 16}, .frSize = Size{53, 16}, .script = &S18_2_S18_2_27_Script, .tabIndex = 27,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintS18_2", .at = kOffPage, .script = &S18_2_PrintS18_2_Script});
  g.hidden({.name = "S18_2_28", .at = kOffPage, .script = &S18_2_S18_2_28_Script});
  return g.page();
}

}  // namespace sabrenix
