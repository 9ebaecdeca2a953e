// Printed Schedule 4, page 1: the identification block and Part 1 laid over
// page 1 of the agency's schedule; every amount copies the entry pages.
#include "federal/S4_1PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// The agency's two amount columns on page 1, English and French.
constexpr int kInnerX = 556;
constexpr int kOuterX = 680;
constexpr int kFrOuterX = 689;

}  // namespace

morvane::Page* S4_1PT22025::S4_1P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_1Print", .Name = "S4_1P",
                      .PdfFile = "S4.pdf", .PdfIndex = 1, .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "S4 Print", .FTitle = "A4 Pertes...",
                      .Tooltip = "S4 Print", .FTooltip = "A4 Pertes..."});
  const morvane::Formatter* zeroShown = Formats::CurrencyFormatter11();

  // --- Identification.
  g.field({.name = "sanCalc443", .at = {29, 140}, .frAt = At{29, 124}, .size = {440, 16}, .frSize = Size{449, 16}, .script = &S4_1P_sanCalc443_Script,
           .tabIndex = 1, .calculated = true, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "sanCalc442", .at = {491, 140}, .frAt = At{491, 124}, .size = {169, 16}, .script = &S4_1P_sanCalc442_Script, .tabIndex = 2,
           .calculated = true, .zeroSuppress = false, .hAlign = 1, .format = Formats::FederalBusinessNumberFormatter1()});
  g.field({.name = "sanCalc441", .at = {666, 140}, .frAt = At{666, 124}, .size = {128, 16}, .frSize = Size{127, 16}, .script = &S4_1P_sanCalc441_Script,
           .tabIndex = 3, .calculated = true, .zeroSuppress = false, .kerning = 8, .hAlign = 2, .format = Formats::TextFormatter2()});

  // --- Part 1: current-year non-capital loss.
  g.field({.name = "sanCalc9", .at = {kOuterX, 400}, .frAt = At{kFrOuterX, 400}, .size = {81, 16}, .copyOf = "S4.S4_3", .tabIndex = 4, .vAlign = 2});
  g.field({.name = "seeCalc1121", .at = {kInnerX, 424}, .frAt = At{556, 412}, .size = {81, 16}, .copyOf = "S4.S4_RIFE", .tabIndex = 5, .vAlign = 2});
  g.field({.name = "seeCalc20", .at = {kInnerX, 448}, .frAt = At{556, 412}, .size = {81, 16}, .copyOf = "S4.S4NCLDeducted", .tabIndex = 6, .vAlign = 2});
  g.field({.name = "sanCalc45", .at = {kInnerX, 472}, .frAt = At{562, 460}, .size = {81, 16}, .copyOf = "S4.S4_5", .tabIndex = 7, .vAlign = 2});
  g.field({.name = "sanCalc52", .at = {kInnerX, 496}, .frAt = At{562, 484}, .size = {81, 16}, .copyOf = "S4.S4_6", .tabIndex = 8, .vAlign = 2});
  g.field({.name = "sanCalc56", .at = {kInnerX, 520}, .frAt = At{562, 508}, .size = {81, 16}, .copyOf = "S4.S4_8", .tabIndex = 9, .vAlign = 2});
  g.field({.name = "seeUser246", .at = {kInnerX, 544}, .frAt = At{556, 504}, .size = {81, 16}, .script = &S4_1P_seeUser246_Script, .tabIndex = 10,
           .dataEntry = true, .calculated = false, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "sanCalc57", .at = {kInnerX, 568}, .frAt = At{562, 532}, .size = {81, 16}, .copyOf = "S4.S4_9", .tabIndex = 11, .vAlign = 2});
  g.field({.name = "sanCalc89", .at = {kOuterX, 568}, .frAt = At{kFrOuterX, 532}, .size = {81, 16}, .copyOf = "S4_1P.sanCalc57", .tabIndex = 12, .vAlign = 2});
  g.field({.name = "sanCalc84", .at = {kOuterX, 592}, .frAt = At{kFrOuterX, 556}, .size = {81, 16}, .copyOf = "S4.S4_10", .tabIndex = 13, .vAlign = 2});
  g.field({.name = "sanCalc85", .at = {kOuterX, 624}, .frAt = At{kFrOuterX, 587}, .size = {81, 16}, .copyOf = "S4.S4_11", .tabIndex = 14, .vAlign = 2});
  g.field({.name = "sanCalc86", .at = {kOuterX, 648}, .frAt = At{kFrOuterX, 612}, .size = {81, 16}, .copyOf = "S4.S4_12", .tabIndex = 15, .vAlign = 2});
  g.field({.name = "sanCalc87", .at = {kOuterX, 680}, .frAt = At{kFrOuterX, 652}, .size = {81, 16}, .copyOf = "S4.S4_13", .tabIndex = 16, .zeroSuppress = false,
           .vAlign = 2, .jump = "S1.FarmIncome", .format = zeroShown});
  g.field({.name = "sanCalc88", .at = {kOuterX, 704}, .frAt = At{680, 677}, .size = {81, 16}, .copyOf = "S4.NCLoss", .tabIndex = 17, .zeroSuppress = false,
           .vAlign = 2, .format = zeroShown});

  // --- Part 1: continuity of non-capital losses.
  g.field({.name = "sanCalc93", .at = {kInnerX, 760}, .frAt = At{561, 740}, .size = {81, 16}, .copyOf = "S4.S4_16", .tabIndex = 18, .vAlign = 2,
           .jump = "S4N.NC_OpeningTotal"});
  g.field({.name = "sanCalc94", .at = {kInnerX, 784}, .frAt = At{561, 764}, .size = {81, 16}, .copyOf = "S4N.NC_ExpiredTotal", .tabIndex = 19, .vAlign = 2,
           .jump = "S4N.NC_ExpiredTotal"});
  g.field({.name = "sanCalc96", .at = {kInnerX, 808}, .frAt = At{561, 788}, .size = {81, 16}, .copyOf = "S4.S4Line102", .tabIndex = 20, .vAlign = 2});
  g.field({.name = "sanCalc95", .at = {kOuterX, 808}, .frAt = At{kFrOuterX, 788}, .size = {81, 16}, .copyOf = "S4.S4Line102", .tabIndex = 21, .vAlign = 2});
  g.field({.name = "sanCalc117", .at = {kInnerX, 848}, .frAt = At{561, 828}, .size = {81, 16}, .copyOf = "S4.S4Line105", .tabIndex = 22, .vAlign = 2});
  g.field({.name = "sanCalc90", .at = {kInnerX, 868}, .frAt = At{561, 852}, .size = {81, 16}, .copyOf = "S4.S4Line110", .tabIndex = 23, .vAlign = 2});
  g.field({.name = "sanCalc91", .at = {kInnerX, 892}, .frAt = At{561, 876}, .size = {81, 16}, .copyOf = "S4.seeCalc69x", .tabIndex = 24, .vAlign = 2, .mesh = true});
  g.field({.name = "sanCalc119", .at = {kOuterX, 892}, .frAt = At{kFrOuterX, 876}, .size = {81, 16}, .copyOf = "S4.seeCalc69x", .tabIndex = 25, .vAlign = 2});
  g.field({.name = "sanCalc92", .at = {kOuterX, 916}, .frAt = At{680, 904}, .size = {81, 16}, .copyOf = "S4.S4_21", .tabIndex = 26, .vAlign = 2});

  // --- Print flag and version stamp.
  g.hidden({.name = "S4_1Print", .at = {758, 966}, .script = &S4_1P_S4_1Print_Script});
  g.field({.name = "sanCalc81", .at = {47, 1036}, .size = {725, 16}, .frSize = Size{259, 16}, .font = Fonts::Font7(), .script = &S4_1P_sanCalc81_Script,
           .tabIndex = 28, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
