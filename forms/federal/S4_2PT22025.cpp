// Printed Schedule 4, page 2: the end of Part 1 and Part 2 to amount 2F laid
// over page 2 of the agency's schedule; every amount copies page 2 of the
// entry pages.
#include "federal/S4_2PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S4_2PT22025::S4_2P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_2Print", .Name = "S4_2P",
                      .PdfFile = "S4.pdf", .PdfIndex = 2, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  // clang-format off
  g.field({.name = "sanCalc180", .at = {552, 68}, .frAt = At{541, 117}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line150", .tabIndex = 1, .vAlign = 2});  // line 150, other adjustments (includes adjustments for an acq
  g.field({.name = "sanCalc181", .at = {552, 92}, .frAt = At{541, 117}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line140", .tabIndex = 2, .vAlign = 2});  // line 140, section 80 adjustments for forgiven amounts
  g.field({.name = "sanCalc145", .at = {552, 116}, .frAt = At{541, 117}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line130", .tabIndex = 3, .vAlign = 2});  // line 130, non-capital losses of previous tax years applied i
  g.field({.name = "sanCalc124", .at = {552, 160}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line135", .tabIndex = 4, .vAlign = 2});  // line 135, current and previous year non-capital losses appli
  g.field({.name = "sanCalc146", .at = {552, 184}, .frAt = At{665, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4_26", .tabIndex = 5, .vAlign = 2});  // subtotal of lines 150, 140, 130 and 135, inner column
  g.field({.name = "sanCalc220", .at = {676, 184}, .frAt = At{665, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4_26", .tabIndex = 6, .vAlign = 2});  // amount 1Q, the same subtotal in the right-hand column
  g.field({.name = "sanCalc147", .at = {677, 208}, .frAt = At{665, 177}, .size = {81, 16}, .copyOf = "SCH4_2.S4_27", .tabIndex = 7, .immutable = true, .vAlign = 2});  // amount 1R, non-capital losses before any request for a carry
  g.field({.name = "sanCalc183", .at = {552, 244}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line901", .tabIndex = 8, .vAlign = 2});  // line 901, loss carried back to the first previous tax year t
  g.field({.name = "sanCalc184", .at = {552, 268}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line902", .tabIndex = 9, .vAlign = 2});  // line 902, to the second previous tax year, taxable income
  g.field({.name = "sanCalc185", .at = {552, 292}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line903", .tabIndex = 10, .vAlign = 2});  // line 903, to the third previous tax year, taxable income
  g.field({.name = "sanCalc208", .at = {552, 316}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line911", .tabIndex = 11, .vAlign = 2});  // line 911, to the first previous tax year to reduce taxable d
  g.field({.name = "sanCalc211", .at = {552, 340}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line912", .tabIndex = 12, .vAlign = 2});  // line 912, to the second previous tax year, Part IV tax
  g.field({.name = "sanCalc212", .at = {552, 364}, .frAt = At{541, 158}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line913", .tabIndex = 13, .vAlign = 2});  // line 913, to the third previous tax year, Part IV tax
  g.field({.name = "sanCalc148", .at = {552, 388}, .frAt = At{665, 305}, .size = {81, 16}, .script = &S4_2P_sanCalc148_Script, .tabIndex = 14, .vAlign = 2});  // total of lines 901 to 913, inner column
  g.field({.name = "sanCalc213", .at = {677, 388}, .frAt = At{665, 305}, .size = {81, 16}, .copyOf = "SCH4_2.S4_34", .tabIndex = 15, .vAlign = 2});  // amount 1S, total of the requests to carry back non-capital l
  g.field({.name = "sanCalc149", .at = {677, 412}, .frAt = At{665, 341}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line180", .tabIndex = 16, .vAlign = 2});  // line 180, closing balance of non-capital losses to be carrie
  g.field({.name = "sanCalc214", .at = {553, 512}, .frAt = At{541, 508}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line200", .tabIndex = 17, .vAlign = 2});  // line 200, capital losses at the end of the previous tax year
  g.field({.name = "sanCalc215", .at = {553, 536}, .frAt = At{541, 508}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line205", .tabIndex = 18, .vAlign = 2});  // line 205, capital losses transferred on an amalgamation or o
  g.field({.name = "sanCalc150", .at = {553, 560}, .frAt = At{541, 508}, .size = {81, 16}, .copyOf = "SCH4_2.seeCalc204", .tabIndex = 19, .vAlign = 2});  // subtotal, line 200 plus line 205, inner column
  g.field({.name = "sanCalc151", .at = {677, 560}, .frAt = At{665, 508}, .size = {81, 16}, .copyOf = "SCH4_2.SCH4_2_4", .tabIndex = 20, .vAlign = 2});  // amount 2A, the same subtotal in the right-hand column
  g.field({.name = "sanCalc216", .at = {553, 600}, .frAt = At{541, 590}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line250", .tabIndex = 21, .vAlign = 2});  // line 250, other adjustments (includes adjustments for an acq
  g.field({.name = "sanCalc217", .at = {553, 624}, .frAt = At{541, 590}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line240", .tabIndex = 22, .vAlign = 2});  // line 240, section 80 adjustments for forgiven amounts
  g.field({.name = "sanCalc152", .at = {553, 648}, .frAt = At{541, 590}, .size = {81, 16}, .copyOf = "SCH4_2.seeCalc205", .tabIndex = 23, .vAlign = 2});  // subtotal, line 250 plus line 240, inner column
  g.field({.name = "sanCalc153", .at = {677, 648}, .frAt = At{665, 590}, .size = {81, 16}, .copyOf = "SCH4_2.seeCalc205", .tabIndex = 24, .vAlign = 2});  // amount 2B, the same subtotal in the right-hand column
  g.field({.name = "sanCalc154", .at = {677, 672}, .frAt = At{665, 614}, .size = {81, 16}, .copyOf = "SCH4_2.SCH4_2_8", .tabIndex = 25, .vAlign = 2});  // amount 2C, amount 2A minus amount 2B
  g.field({.name = "sanCalc155", .at = {677, 696}, .frAt = At{665, 640}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line210", .tabIndex = 26, .vAlign = 2});  // line 210, current-year capital loss (from Schedule 6)
  g.field({.name = "sanCalc218", .at = {553, 720}, .frAt = At{541, 724}, .size = {81, 16}, .copyOf = "SCH4_2.SCH4_2_10", .tabIndex = 27, .vAlign = 2});  // amount 2D, non-capital losses that expired in the tax year w
  g.field({.name = "sanCalc219", .at = {553, 748}, .frAt = At{541, 724}, .size = {81, 16}, .copyOf = "SCH4_2.SCH4_2_11", .tabIndex = 28, .vAlign = 2});  // amount 2E, allowable business investment losses that expired
  g.field({.name = "sanCalc158", .at = {553, 772}, .frAt = At{541, 724}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line215", .tabIndex = 29, .vAlign = 2});  // line 215, amount 2D or amount 2E, whichever is less
  g.field({.name = "sanCalc159", .at = {677, 792}, .frAt = At{665, 744}, .size = {81, 16}, .copyOf = "SCH4_2.S4Line220", .tabIndex = 30, .vAlign = 2});  // line 220, ABILs expired as non-capital losses (line 215 mult
  g.field({.name = "sanCalc179", .at = {677, 812}, .frAt = At{665, 764}, .size = {81, 16}, .copyOf = "SCH4_2.SCH4_2_15", .tabIndex = 31, .vAlign = 2});  // amount 2F, amount 2C plus line 210 plus line 220
  // clang-format on
  g.hidden({.name = "S4_2Print", .at = {765, 980}, .script = &S4_2P_S4_2Print_Script});
  g.field({.name = "sanCalc82", .at = {42, 1021}, .frAt = At{47, 1036}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_2P_sanCalc82_Script,
           .tabIndex = 33, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
