// Printed Schedule 4, page 3: the end of Part 2 and Part 3 laid over page 3
// of the agency's schedule; nearly every amount copies page 3 of the entry pages.
#include "federal/S4_3PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S4_3PT22025::S4_3P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_3Print", .Name = "S4_3P",
                      .PdfFile = "S4.pdf", .PdfIndex = 3, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  // clang-format off
  g.field({.name = "sanCalc221", .at = {680, 64}, .frAt = At{683, 68}, .size = {81, 16}, .script = &S4_3P_sanCalc221_Script, .tabIndex = 1, .vAlign = 2});  // line 225: capital losses of previous tax years applied again
  g.field({.name = "sanCalc222", .at = {680, 88}, .frAt = At{683, 92}, .size = {81, 16}, .script = &S4_3P_sanCalc222_Script, .tabIndex = 2, .vAlign = 2});  // amount 2G: capital losses before any request for a carryback
  g.field({.name = "sanCalc225", .at = {551, 128}, .frAt = At{563, 128}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line951", .tabIndex = 3, .vAlign = 2});  // line 951: capital loss carried back to the first previous ta
  g.field({.name = "sanCalc226", .at = {551, 152}, .frAt = At{563, 152}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line952", .tabIndex = 4, .vAlign = 2});  // line 952: to the second previous tax year
  g.field({.name = "sanCalc227", .at = {551, 176}, .frAt = At{563, 176}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line953", .tabIndex = 5, .vAlign = 2});  // line 953: to the third previous tax year
  g.field({.name = "sanCalc228", .at = {551, 200}, .frAt = At{563, 200}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_21", .tabIndex = 6, .vAlign = 2});  // subtotal, total of lines 951 to 953
  g.field({.name = "sanCalc223", .at = {680, 200}, .frAt = At{683, 200}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_21", .tabIndex = 7, .vAlign = 2});  // amount 2H: the same subtotal in the right-hand column
  g.field({.name = "sanCalc224", .at = {680, 224}, .frAt = At{683, 224}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line280", .tabIndex = 8, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});  // line 280: closing balance of capital losses carried forward 
  g.field({.name = "sanCalc239", .at = {556, 384}, .frAt = At{563, 368}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_26", .tabIndex = 9, .vAlign = 2});  // amount 3A: farm losses at the end of the preceding tax year
  g.field({.name = "sanCalc240", .at = {556, 408}, .frAt = At{563, 392}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line300", .tabIndex = 10, .vAlign = 2});  // line 300: farm loss expired
  g.field({.name = "sanCalc242", .at = {556, 432}, .frAt = At{563, 416}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line302", .tabIndex = 11, .vAlign = 2});  // line 302: farm losses at the beginning of the tax year (amou
  g.field({.name = "sanCalc241", .at = {676, 432}, .frAt = At{683, 416}, .size = {81, 16}, .copyOf = "SCH4_3.S4_Part3_FarmLosses", .tabIndex = 12, .vAlign = 2});  // line 302 carried to the right-hand column
  g.field({.name = "sanCalc246", .at = {557, 456}, .frAt = At{563, 456}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line305", .tabIndex = 13, .vAlign = 2});  // line 305: farm losses transferred on an amalgamation or on t
  g.field({.name = "sanCalc243", .at = {557, 480}, .frAt = At{563, 480}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line310", .tabIndex = 14, .vAlign = 2});  // line 310: current-year farm loss
  g.field({.name = "sanCalc245", .at = {557, 504}, .frAt = At{563, 503}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_31", .tabIndex = 15, .vAlign = 2});  // subtotal, line 305 plus line 310
  g.field({.name = "sanCalc247", .at = {678, 504}, .frAt = At{684, 504}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_31", .tabIndex = 16, .vAlign = 2});  // amount 3B: the same subtotal in the right-hand column
  g.field({.name = "sanCalc244", .at = {678, 528}, .frAt = At{684, 527}, .size = {81, 16}, .copyOf = "SCH4_3.sanCalc61", .tabIndex = 17, .vAlign = 2});  // amount 3C: line 302 plus amount 3B
  g.field({.name = "sanCalc256", .at = {557, 552}, .frAt = At{563, 564}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line350", .tabIndex = 18, .vAlign = 2});  // line 350: other adjustments
  g.field({.name = "sanCalc259", .at = {557, 576}, .frAt = At{563, 587}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line340", .tabIndex = 19, .vAlign = 2});  // line 340: section 80 adjustments for forgiven amounts
  g.field({.name = "sanCalc230", .at = {557, 600}, .frAt = At{563, 612}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line330", .tabIndex = 20, .vAlign = 2});  // line 330: farm losses of previous tax years applied in the c
  g.field({.name = "sanCalc255", .at = {557, 644}, .frAt = At{563, 660}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line335", .tabIndex = 21, .vAlign = 2});  // line 335: current and previous year farm losses applied agai
  g.field({.name = "seeCalc192", .at = {556, 672}, .frAt = At{684, 688}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_36", .tabIndex = 22, .vAlign = 2});  // subtotal, total of lines 350, 340, 330 and 335
  g.field({.name = "sanCalc235", .at = {678, 672}, .frAt = At{684, 688}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_36", .tabIndex = 23, .vAlign = 2});  // amount 3D: the same subtotal in the right-hand column
  g.field({.name = "sanCalc236", .at = {678, 696}, .frAt = At{683, 712}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_37", .tabIndex = 24, .vAlign = 2});  // amount 3E: farm losses before any request for a carryback (a
  g.field({.name = "sanCalc248", .at = {557, 728}, .frAt = At{563, 748}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line921", .tabIndex = 25, .vAlign = 2});  // line 921: farm loss carried back to the first previous tax y
  g.field({.name = "sanCalc249", .at = {557, 752}, .frAt = At{563, 772}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line922", .tabIndex = 26, .vAlign = 2});  // line 922: to the second previous tax year to reduce taxable 
  g.field({.name = "sanCalc250", .at = {557, 776}, .frAt = At{563, 796}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line923", .tabIndex = 27, .vAlign = 2});  // line 923: to the third previous tax year to reduce taxable i
  g.field({.name = "sanCalc251", .at = {557, 800}, .frAt = At{563, 820}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line931", .tabIndex = 28, .vAlign = 2});  // line 931: to the first previous tax year to reduce taxable d
  g.field({.name = "sanCalc252", .at = {557, 824}, .frAt = At{563, 844}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line932", .tabIndex = 29, .vAlign = 2});  // line 932: to the second previous tax year, Part IV
  g.field({.name = "sanCalc253", .at = {557, 848}, .frAt = At{563, 868}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line933", .tabIndex = 30, .vAlign = 2});  // line 933: to the third previous tax year, Part IV
  g.field({.name = "sanCalc237", .at = {557, 872}, .frAt = At{563, 891}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_44", .tabIndex = 31, .vAlign = 2});  // subtotal, total of lines 921 to 933
  g.field({.name = "sanCalc254", .at = {678, 872}, .frAt = At{684, 892}, .size = {81, 16}, .copyOf = "SCH4_3.SCH4_2_44", .tabIndex = 32, .vAlign = 2});  // amount 3F: the same subtotal in the right-hand column
  g.field({.name = "sanCalc238", .at = {678, 896}, .frAt = At{684, 916}, .size = {81, 16}, .copyOf = "SCH4_3.S4Line380", .tabIndex = 33, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});  // line 380: closing balance of farm losses carried forward (am
  // clang-format on
  g.hidden({.name = "S4_3Print", .at = {740, 1012}, .script = &S4_3P_S4_3Print_Script});
  g.field({.name = "sanCalc83", .at = {40, 1033}, .frAt = At{47, 1036}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_3P_sanCalc83_Script,
           .tabIndex = 35, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
