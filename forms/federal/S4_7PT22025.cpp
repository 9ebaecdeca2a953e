// Printed Schedule 4, page 7: Part 8 and the election of Part 9 laid over
// page 7 of the agency's schedule; every value copies page 7 of the entry pages.
#include "federal/S4_7PT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 551;
constexpr int kOuterX = 679;

}  // namespace

morvane::Page* S4_7PT22025::S4_7P_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S4_7Print", .Name = "S4_7P",
                      .PdfFile = "S4.pdf", .PdfIndex = 7, .FrPdfFile = std::nullopt, .frPdfIndex = 0});
  g.field({.name = "seeCalc1122", .at = {kInnerX, 88}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line700", .tabIndex = 1, .vAlign = 2});   // line 700
  g.field({.name = "seeCalc1132", .at = {kInnerX, 112}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line705", .tabIndex = 2, .vAlign = 2});  // line 705
  g.field({.name = "seeCalc1133", .at = {kInnerX, 136}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line750", .tabIndex = 3, .vAlign = 2});  // line 750
  g.field({.name = "seeCalc1134", .at = {kInnerX, 160}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line8ASub", .tabIndex = 4, .vAlign = 2});
  g.field({.name = "seeCalc1135", .at = {kOuterX, 160}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line8A", .tabIndex = 5, .vAlign = 2});    // amount 8A
  g.field({.name = "seeCalc1136", .at = {kOuterX, 212}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line710", .tabIndex = 6, .vAlign = 2});   // line 710
  g.field({.name = "seeCalc1137", .at = {kOuterX, 236}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line730", .tabIndex = 7, .vAlign = 2});   // line 730
  g.field({.name = "seeCalc1138", .at = {kOuterX, 280}, .size = {81, 16}, .copyOf = "Sch4_7.S4Line780", .tabIndex = 8, .vAlign = 2});   // line 780
  g.check({.name = "sanCheck10", .at = {697, 352}, .frAt = At{727, 468}, .copyOf = "Sch4_7.S4Line190", .tabIndex = 9, .dataEntry = false,
           .calculated = true});  // line 190
  g.hidden({.name = "S4_7Print", .at = {730, 1010}, .script = &S4_7P_S4_7Print_Script});
  g.field({.name = "sanCalc452", .at = {48, 1034}, .size = {725, 16}, .font = Fonts::Font7(), .script = &S4_7P_sanCalc452_Script, .tabIndex = 11,
           .calculated = true, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
