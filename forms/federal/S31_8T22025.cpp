// Schedule 31, second recapture page: the recapture total and the mining
// credit's continuity, drawn over the government form's ninth page.
#include "federal/S31_8T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_8T22025;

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

morvane::Page* S31_8T22025::S31_8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_8_30", .Name = "S31_8", .PdfFile = "T2S31E.pdf", .PdfIndex = 9,
                      .Title = "S31 Recapture 2", .FTitle = "A31 Récupération 2", .Tooltip = "S31 Recapture 2",
                      .FTooltip = "A31 Récupération 2"});
  g.hidden({.name = "S31_8_23", .at = {4, 60}, .script = &P::S31_8_S31_8_23_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_8_30", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_10_7", .at = {4, 80}, .script = &P::S31_8_S31_10_7_Script, .format = Formats::NumericFormatter2()});

  // --- Heading: the corporation, its number and the tax year end.
  g.field({.name = "S31_10_1", .at = {44, 40}, .size = {300, 16}, .font = Fonts::Font3(), .script = &P::S31_8_S31_10_1_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S31_10_2", .at = {380, 40}, .size = {170, 16}, .font = Fonts::Font3(), .script = &P::S31_8_S31_10_2_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "S31_10_4", .at = {660, 40}, .size = {100, 16}, .font = Fonts::Font3(), .script = &P::S31_8_S31_10_4_Script,
           .zeroSuppress = false, .hAlign = 3, .vAlign = 2, .format = Formats::TextFormatter1()});

  // --- Total SR&ED recapture.
  amount(g, {.name = "S31_8_25", .at = {kRightX, 120}, .copyOf = "S31_7.S31LineII"});
  amount(g, {.name = "S31_8_26", .at = {kRightX, 144}, .copyOf = "S31_7.S31_8_22"});
  amount(g, {.name = "S31_8_27", .at = {kRightX, 168}, .copyOf = "S31_7.S31line760"});
  amount(g, {.name = "S31LineOO", .at = {kRightX, 192}, .script = &P::S31_8_S31LineOO_Script});

  // --- Pre-production mining credit: lines 841 to 890.
  amount(g, {.name = "S31_10_6", .at = {kRightX, 300}, .script = &P::S31_8_S31_10_6_Script, .tabIndex = 1, .dataEntry = true,
             .calculated = false});
  amount(g, {.name = "S31Line841", .at = {kInnerX, 324}, .tabIndex = 2});
  amount(g, {.name = "S31Line845", .at = {kInnerX, 348}, .copyOf = "S31_ITC.PPMITCExpired"});
  amount(g, {.name = "S31_10_10", .at = {kInnerX, 372}, .script = &P::S31_8_S31_10_10_Script});
  amount(g, {.name = "S31_10_11", .at = {kRightX, 372}, .copyOf = "S31_8.S31_10_10"});
  amount(g, {.name = "S31Line850", .at = {kRightX, 396}, .script = &P::S31_8_S31Line850_Script});
  amount(g, {.name = "S31Line860", .at = {kRightX, 420}, .tabIndex = 3});
  amount(g, {.name = "MITCNew", .at = {kRightX, 444}, .script = &P::S31_8_MITCNew_Script});
  amount(g, {.name = "S31Line885", .at = {kRightX, 468}, .script = &P::S31_8_S31Line885_Script});
  amount(g, {.name = "S31Line890", .at = {kRightX, 492}, .script = &P::S31_8_S31Line890_Script});

  // --- Footer.
  g.field({.name = "S31_8_29", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &P::S31_8_S31_8_29_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
