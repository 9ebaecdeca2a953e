// Schedule 130 page 6, drawn over page 6 of the form image: Part 2 section
// D, one column of lines beside the printed ones.
#include "federal/S130_6T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_6T22025::S130_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print6",
                      .Name = "S130_6", .PdfFile = "S130E.pdf", .PdfIndex = 6});
  const auto entry = Formats::CurrencyFormatter1();
  const auto shown = Formats::CurrencyFormatter2();
  g.field({.name = "S130Part2D_VarA_Line1", .at = {912, 80}, .frAt = At{685, 132}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 1, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line2", .at = {912, 104}, .frAt = At{685, 168}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line3", .at = {912, 140}, .frAt = At{685, 216}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 3, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line4", .at = {912, 196}, .frAt = At{685, 284}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_3.S130Part1_LineH",
           .tabIndex = 4, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2D_VarA_Line5", .at = {912, 221}, .frAt = At{685, 304}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 5, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line6", .at = {912, 260}, .frAt = At{685, 340}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 6, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line7", .at = {912, 280}, .frAt = At{685, 364}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 7, .format = entry});
  g.field({.name = "S130Part2D_VarA_Line8", .at = {912, 311}, .frAt = At{685, 404}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 8, .format = entry});
  g.field({.name = "S130Part2D_VarA_LineA", .at = {912, 331}, .frAt = At{685, 428}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_6_S130Part2D_VarA_LineA_Script, .tabIndex = 9, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2D_VarB_Line1", .at = {912, 397}, .frAt = At{685, 516}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_3.S130Part1_LineI",
           .tabIndex = 10, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2D_VarB_Line2", .at = {912, 417}, .frAt = At{685, 536}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 11, .format = entry});
  g.field({.name = "S130Part2D_VarB_Line3", .at = {912, 440}, .frAt = At{685, 568}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 12, .format = entry});
  g.field({.name = "S130Part2D_VarB_Line4", .at = {912, 500}, .frAt = At{685, 604}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 13, .format = entry});
  g.field({.name = "S130Part2D_VarB_Line5", .at = {912, 532}, .frAt = At{685, 652}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 14, .format = entry});
  g.field({.name = "S130Part2D_VarB_Line6", .at = {912, 556}, .frAt = At{685, 672}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 15, .format = entry});
  g.field({.name = "S130Part2D_VarB_LineB", .at = {912, 584}, .frAt = At{685, 696}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_6_S130Part2D_VarB_LineB_Script, .tabIndex = 16, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2D_VarB_Line469", .at = {912, 612}, .frAt = At{685, 720}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_6_S130Part2D_VarB_Line469_Script, .tabIndex = 17, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print6", .at = {969, 700}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
