// Printed Schedule 4, page 4: Part 4, restricted farm losses, laid over page
// 4 of the agency's schedule; nearly every amount copies the entry page.
#include "federal/S4_4PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S4_4PT22025::S4_4P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_4Print", .Name = "S4_4P",
                      .PdfFile = "S4.pdf", .PdfIndex = 4, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  // clang-format off
  g.field({.name = "sanCalc274", .at = {677, 80}, .frAt = At{665, 74}, .size = {81, 16}, .script = &S4_4P_sanCalc274_Script, .tabIndex = 1, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});  // line 485: total losses for the year from farming businesses
  g.field({.name = "sanCalc275", .at = {426, 108}, .frAt = At{402, 119}, .size = {81, 16}, .script = &S4_4P_sanCalc275_Script, .tabIndex = 2, .vAlign = 2});  // amount 4A: line 485 minus 2,500, divided by 2
  g.field({.name = "sanCalc277", .at = {426, 132}, .frAt = At{402, 138}, .size = {81, 16}, .script = &S4_4P_sanCalc277_Script, .tabIndex = 3, .vAlign = 2});  // amount 4B: amount 4A or the limit, whichever is less
  g.field({.name = "sanCalc276", .at = {555, 132}, .frAt = At{541, 138}, .size = {81, 16}, .copyOf = "S4_4.SCH4_2_51", .tabIndex = 4, .vAlign = 2});  // amount 4B carried to the inner column
  g.field({.name = "sanCalc284", .at = {555, 180}, .frAt = At{541, 181}, .size = {81, 16}, .script = &S4_4P_sanCalc284_Script, .tabIndex = 5, .vAlign = 2});  // subtotal, amount 4B plus amount 4C
  g.field({.name = "sanCalc278", .at = {677, 180}, .frAt = At{665, 181}, .size = {81, 16}, .copyOf = "S4_4.SCH4_2_52", .tabIndex = 6, .vAlign = 2});  // amount 4D: the same subtotal in the right-hand column
  g.field({.name = "sanCalc285", .at = {677, 204}, .frAt = At{665, 202}, .size = {81, 16}, .copyOf = "S4_4.RFLoss", .tabIndex = 7, .vAlign = 2});  // amount 4E: current-year restricted farm loss (line 485 minus
  g.field({.name = "sanCalc266", .at = {555, 240}, .frAt = At{541, 255}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_1", .tabIndex = 8, .vAlign = 2});  // amount 4F: restricted farm losses at the end of the previous
  g.field({.name = "sanCalc267", .at = {555, 264}, .frAt = At{541, 273}, .size = {81, 16}, .copyOf = "S4_4.S4Line400", .tabIndex = 9, .vAlign = 2});  // line 400: restricted farm loss expired
  g.field({.name = "sanCalc269", .at = {555, 288}, .frAt = At{541, 291}, .size = {81, 16}, .copyOf = "S4_4.S4Line402", .tabIndex = 10, .vAlign = 2});  // line 402: restricted farm losses at the beginning of the tax
  g.field({.name = "sanCalc268", .at = {676, 288}, .frAt = At{665, 291}, .size = {81, 16}, .copyOf = "S4_4.S4Line402", .tabIndex = 11, .vAlign = 2});  // line 402 carried to the right-hand column
  g.field({.name = "sanCalc286", .at = {555, 336}, .frAt = At{541, 370}, .size = {81, 16}, .copyOf = "S4_4.S4Line405", .tabIndex = 12, .vAlign = 2});  // line 405: restricted farm losses transferred on an amalgamat
  g.field({.name = "sanCalc272", .at = {555, 360}, .frAt = At{541, 370}, .size = {81, 16}, .copyOf = "S4_4.S4Line410", .tabIndex = 13, .vAlign = 2});  // line 410: current-year restricted farm loss (from amount 4E)
  g.field({.name = "sanCalc271", .at = {555, 400}, .frAt = At{541, 390}, .size = {81, 16}, .copyOf = "S4_4.S4_4Part4LineE", .tabIndex = 14, .vAlign = 2});  // subtotal, line 405 plus line 410
  g.field({.name = "sanCalc270", .at = {676, 400}, .frAt = At{665, 390}, .size = {81, 16}, .copyOf = "S4_4.S4_4Part4LineE", .tabIndex = 15, .vAlign = 2});  // amount 4G: the same subtotal in the right-hand column
  g.field({.name = "sanCalc273", .at = {676, 424}, .frAt = At{665, 412}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_6", .tabIndex = 16, .vAlign = 2});  // amount 4H: line 402 plus amount 4G
  g.field({.name = "sanCalc287", .at = {555, 448}, .frAt = At{541, 527}, .size = {81, 16}, .copyOf = "S4_4.S4Line430", .tabIndex = 17, .vAlign = 2});  // line 430: restricted farm losses of previous tax years appli
  g.field({.name = "sanCalc288", .at = {555, 484}, .frAt = At{541, 527}, .size = {81, 16}, .copyOf = "S4_4.S4Line440", .tabIndex = 18, .vAlign = 2});  // line 440: section 80 adjustments for forgiven amounts
  g.field({.name = "sanCalc289", .at = {555, 508}, .frAt = At{541, 527}, .size = {81, 16}, .copyOf = "S4_4.S4Line450", .tabIndex = 19, .vAlign = 2});  // line 450: other adjustments
  g.field({.name = "sanCalc261", .at = {555, 532}, .frAt = At{541, 527}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_10", .tabIndex = 20, .vAlign = 2});  // subtotal, total of lines 430 to 450
  g.field({.name = "sanCalc260", .at = {676, 532}, .frAt = At{665, 527}, .size = {81, 16}, .copyOf = "S4_4.sanCalc108", .tabIndex = 21, .vAlign = 2});  // amount 4I: the same subtotal in the right-hand column
  g.field({.name = "sanCalc262", .at = {676, 556}, .frAt = At{665, 547}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_11", .tabIndex = 22, .vAlign = 2});  // amount 4J: restricted farm losses before any request for a c
  g.field({.name = "sanCalc290", .at = {555, 592}, .frAt = At{541, 661}, .size = {81, 16}, .copyOf = "S4_4.S4Line941", .tabIndex = 23, .vAlign = 2});  // line 941: restricted farm loss carried back to the first pre
  g.field({.name = "sanCalc291", .at = {555, 616}, .frAt = At{541, 661}, .size = {81, 16}, .copyOf = "S4_4.S4Line942", .tabIndex = 24, .vAlign = 2});  // line 942: to the second previous tax year
  g.field({.name = "sanCalc292", .at = {555, 640}, .frAt = At{541, 661}, .size = {81, 16}, .copyOf = "S4_4.S4Line943", .tabIndex = 25, .vAlign = 2});  // line 943: to the third previous tax year
  g.field({.name = "sanCalc264", .at = {555, 664}, .frAt = At{541, 661}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_15", .tabIndex = 26, .vAlign = 2});  // subtotal, total of lines 941 to 943
  g.field({.name = "sanCalc263", .at = {676, 664}, .frAt = At{665, 661}, .size = {81, 16}, .copyOf = "S4_4.SCH4_3_15", .tabIndex = 27, .vAlign = 2});  // amount 4K: the same subtotal in the right-hand column
  g.field({.name = "sanCalc265", .at = {676, 688}, .frAt = At{665, 701}, .size = {81, 16}, .copyOf = "S4_4.S4Line480", .tabIndex = 28, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});  // line 480: closing balance of restricted farm losses carried 
  // clang-format on
  g.hidden({.name = "S4_4Print", .at = {748, 1020}, .script = &S4_4P_S4_4Print_Script});
  g.field({.name = "sanCalc448", .at = {48, 1037}, .frAt = At{47, 1036}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_4P_sanCalc448_Script,
           .tabIndex = 30, .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
