// Schedule 54, page 2, "S54 LRIP 2": the fields drawn over the government
// form's second page.
#include "federal/S54_2T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 536;
constexpr int kRightX = 672;

// An amount of the page, 96 wide, zeros shown: keyed without a script or
// copy, calculated with one.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  g.field({.name = a.name, .at = a.at, .size = {96, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .zeroSuppress = false,
           .vAlign = keyed ? 3 : 2, .format = keyed ? Formats::CurrencyFormatter4() : Formats::CurrencyFormatter11()});
}

}  // namespace

morvane::Page* S54_2T22025::S54_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S54_2_13",
                      .Name = "S54_2", .PdfFile = "T2S54E.pdf", .PdfIndex = 2, .FrPdfFile = "T2S54F.pdf", .frPdfIndex = 2,
                      .Title = "S54 LRIP 2", .FTitle = "A54 CRTR 2", .Tooltip = "S54 LRIP 2", .FTooltip = "A54 CRTR 2"});
  g.hidden({.name = "S54_2_13", .at = {-1, 0}, .script = &S54_2_S54_2_13_Script});
  amount(g, {.name = "S54_2_1", .at = {kRightX, 120}, .copyOf = "S54.S54Line190", .tabIndex = 2});
  amount(g, {.name = "S54Line510", .at = {400, 152}, .tabIndex = 3});
  amount(g, {.name = "S54Line520", .at = {400, 176}, .tabIndex = 4});
  amount(g, {.name = "S54_2_4", .at = {kInnerX, 200}, .script = &S54_2_S54_2_4_Script, .tabIndex = 5});
  amount(g, {.name = "S54_2_5", .at = {kRightX, 200}, .copyOf = "S54_2.S54_2_4", .tabIndex = 6});
  amount(g, {.name = "S54_2_6", .at = {kRightX, 224}, .script = &S54_2_S54_2_6_Script, .tabIndex = 7});
  amount(g, {.name = "S54Line540", .at = {400, 256}, .tabIndex = 8});
  amount(g, {.name = "S54_2_8", .at = {400, 280}, .copyOf = "S54.S54LineA", .tabIndex = 9});
  amount(g, {.name = "S54_2_9", .at = {kInnerX, 304}, .script = &S54_2_S54_2_9_Script, .tabIndex = 10});
  amount(g, {.name = "S54_2_10", .at = {kRightX, 304}, .copyOf = "S54_2.S54_2_9", .tabIndex = 11});
  amount(g, {.name = "S54Line590", .at = {kRightX, 336}, .script = &S54_2_S54Line590_Script, .tabIndex = 12});
  g.field({.name = "S54_2_12", .at = {520, 1020}, .size = {240, 16}, .script = &S54_2_S54_2_12_Script, .tabIndex = 13, .zeroSuppress = false,
           .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
