// Schedule 31, child care page: the child care spaces credit's continuity
// and recapture, drawn over the government form's eleventh page.
#include "federal/S31_13T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_13T22025;

namespace {

constexpr int kInnerX = 537;
constexpr int kRightX = 670;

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

morvane::Page* S31_13T22025::S31_13_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_13_40", .Name = "S31_13", .PdfFile = "T2S31E.pdf", .PdfIndex = 11,
                      .FrPdfFile = "T2S31F.pdf", .frPdfIndex = 14, .Title = "S31 Child Care", .FTitle = "A31 Garderie",
                      .Tooltip = "S31 Child Care", .FTooltip = "A31 Garderie"});
  g.hidden({.name = "S31_13_7", .at = {4, 60}, .script = &P::S31_13_S31_13_7_Script, .format = Formats::NumericFormatter2()});

  // --- Heading: the corporation, its number and the tax year end.
  g.field({.name = "seeCalc317", .at = {44, 40}, .size = {300, 16}, .font = Fonts::Font3(), .script = &P::S31_13_seeCalc317_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc730", .at = {380, 40}, .size = {170, 16}, .font = Fonts::Font3(), .script = &P::S31_13_seeCalc730_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc819", .at = {640, 40}, .size = {120, 16}, .font = Fonts::Font3(), .script = &P::S31_13_seeCalc819_Script,
           .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});

  // --- Credit continuity: lines 765 to 790.
  amount(g, {.name = "S31_13_8", .at = {kRightX, 120}, .script = &P::S31_13_S31_13_8_Script, .tabIndex = 1, .dataEntry = true,
             .calculated = true});
  amount(g, {.name = "S31Line765", .at = {kInnerX, 144}, .tabIndex = 2});
  amount(g, {.name = "S31Line770", .at = {kInnerX, 168}, .copyOf = "S31_ITC.CCITCExpired"});
  amount(g, {.name = "S31_13_11", .at = {kInnerX, 192}, .script = &P::S31_13_S31_13_11_Script});
  amount(g, {.name = "S31_13_12", .at = {kRightX, 192}, .copyOf = "S31_13.S31_13_11"});
  amount(g, {.name = "S31Line775", .at = {kRightX, 216}, .script = &P::S31_13_S31Line775_Script});
  amount(g, {.name = "S31Line777", .at = {kInnerX, 240}, .tabIndex = 3});
  amount(g, {.name = "S31Line782", .at = {kInnerX, 264}, .tabIndex = 4});
  amount(g, {.name = "S31_13_17", .at = {kInnerX, 288}, .script = &P::S31_13_S31_13_17_Script});
  amount(g, {.name = "CCITCNew", .at = {kRightX, 288}, .copyOf = "S31_13.S31_13_17"});
  amount(g, {.name = "CCSITC", .at = {kRightX, 312}, .script = &P::S31_13_CCSITC_Script});
  amount(g, {.name = "S31Line785", .at = {kRightX, 336}, .script = &P::S31_13_S31Line785_Script});
  amount(g, {.name = "S31Line790", .at = {kRightX, 360}, .script = &P::S31_13_S31Line790_Script});

  // --- Recapture: lines 792 to 799.
  amount(g, {.name = "S31Line792", .at = {kRightX, 560}, .tabIndex = 5});
  amount(g, {.name = "S31Line795", .at = {kInnerX, 584}, .tabIndex = 6});
  amount(g, {.name = "S31Line797", .at = {kInnerX, 608}, .tabIndex = 7});
  amount(g, {.name = "S31_14_10", .at = {kRightX, 608}, .script = &P::S31_13_S31_14_10_Script});
  amount(g, {.name = "S31Line799", .at = {kRightX, 632}, .tabIndex = 8});
  amount(g, {.name = "S31_14_12", .at = {kRightX, 656}, .script = &P::S31_13_S31_14_12_Script});

  // --- Print flag and footer.
  g.hidden({.name = "S31_13_40", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  g.field({.name = "S31_13_39", .at = {280, 1014}, .frAt = At{280, 1010}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &P::S31_13_S31_13_39_Script, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
