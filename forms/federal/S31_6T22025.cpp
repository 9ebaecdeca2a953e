// Schedule 31, page 7: the carry-back rows, the refundable SR&ED credit and
// the schedule's hidden switches, drawn over the government form's seventh page.
#include "federal/S31_6T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_6T22025;

namespace {

constexpr int kLeftX = 420;
constexpr int kRightX = 670;

// An amount, 97 wide; keyed when it has no script.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  int tabIndex = 0;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  g.field({.name = a.name, .at = a.at, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .vAlign = 2, .format = keyed ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S31_6T22025::S31_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "PrintITC", .Name = "S31_6", .PdfFile = "T2S31E.pdf", .PdfIndex = 7,
                      .Title = "S31 Refunds", .FTitle = "A31 Remboursements", .Tooltip = "S31 Refunds",
                      .FTooltip = "A31 Remboursements"});

  // --- Switches of the schedule.
  g.hidden({.name = "S31_6_1", .at = {4, 60}, .script = &P::S31_6_S31_6_1_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_6_5", .at = {4, 80}, .script = &P::S31_6_S31_6_5_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "ITCRefund", .at = {4, 100}, .script = &P::S31_6_ITCRefund_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "ITCClaim", .at = {4, 120}, .script = &P::S31_6_ITCClaim_Script, .format = Formats::NumericFormatter2()});

  // --- Heading: the corporation, its number and the tax year end.
  g.field({.name = "S31_5b_seeCalc599", .at = {44, 40}, .size = {300, 16}, .font = Fonts::Font3(),
           .script = &P::S31_6_S31_5b_seeCalc599_Script, .zeroSuppress = false, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.field({.name = "S31_6_BN", .at = {380, 40}, .size = {170, 16}, .font = Fonts::Font3(), .script = &P::S31_6_S31_6_BN_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "S31_5b_seeCalc601", .at = {640, 40}, .size = {120, 16}, .font = Fonts::Font3(),
           .script = &P::S31_6_S31_5b_seeCalc601_Script, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.hidden({.name = "IncludeT2S31", .at = {4, 140}, .script = &P::S31_6_IncludeT2S31_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "PrintITC", .at = {763, 998}, .script = &P::S31_6_PrintITC_Script, .format = Formats::NumericFormatter2()});

  // --- Carry-back of the SR&ED credit: three previous year ends and their amounts.
  g.field({.name = "S31_5_40", .at = {200, 150}, .size = {110, 16}, .font = Fonts::Font3(), .script = &P::S31_6_S31_5_40_Script,
           .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter2()});
  amount(g, {.name = "S31Line911", .at = {kLeftX, 150}, .tabIndex = 1});
  g.field({.name = "S31_5_42", .at = {200, 174}, .size = {110, 16}, .font = Fonts::Font3(), .script = &P::S31_6_S31_5_42_Script,
           .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter2()});
  amount(g, {.name = "S31Line912", .at = {kLeftX, 174}, .tabIndex = 2});
  g.label({.name = "S31_6_48", .at = {44, 198}, .size = {2, 0}, .frSize = Size{358, 15}, .font = Fonts::Font3(), .text = "",
           .frText = "Crédits d'impôt à l'investissement de l'année courante (ligne 540"});
  g.field({.name = "S31_5_44", .at = {200, 198}, .size = {110, 16}, .font = Fonts::Font3(), .script = &P::S31_6_S31_5_44_Script,
           .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter2()});
  amount(g, {.name = "S31Line913", .at = {kLeftX, 198}, .tabIndex = 3});
  amount(g, {.name = "S31_5_46", .at = {kRightX, 222}, .script = &P::S31_6_S31_5_46_Script});

  // --- Refund of a qualifying corporation: amount Z.
  amount(g, {.name = "S31_6_7", .at = {kLeftX, 300}, .script = &P::S31_6_S31_6_7_Script});
  amount(g, {.name = "S31_6_8", .at = {kRightX, 324}, .script = &P::S31_6_S31_6_8_Script});
  g.label({.name = "S31_6_64", .at = {kRightX + 99, 324}, .size = {15, 15}, .font = Fonts::Font3(), .text = "X", .frText = "X"});
  amount(g, {.name = "S31_6_10", .at = {kRightX, 348}, .script = &P::S31_6_S31_6_10_Script});
  amount(g, {.name = "S31_6_11", .at = {kRightX, 372}, .script = &P::S31_6_S31_6_11_Script});
  amount(g, {.name = "S31_6_13", .at = {kRightX, 396}, .script = &P::S31_6_S31_6_13_Script});
  amount(g, {.name = "S31_6_14", .at = {kRightX, 420}, .script = &P::S31_6_S31_6_14_Script});
  amount(g, {.name = "ITCLineZ", .at = {kRightX, 444}, .script = &P::S31_6_ITCLineZ_Script});

  // --- Refund of other corporations answering No at line 650: amount HH.
  g.hidden({.name = "S31Part15Cond", .at = {4, 500}, .script = &P::S31_6_S31Part15Cond_Script, .format = Formats::DefaultFormatter2()});
  amount(g, {.name = "S31_6_16", .at = {kRightX, 520}, .script = &P::S31_6_S31_6_16_Script});
  amount(g, {.name = "ITCLineHH", .at = {kRightX, 544}, .script = &P::S31_6_ITCLineHH_Script});

  // --- Footer.
  g.field({.name = "S31_6_30", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &P::S31_6_S31_6_30_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
