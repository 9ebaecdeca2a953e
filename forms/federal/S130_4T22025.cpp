// Schedule 130 page 4, drawn over page 4 of the form image: Part 2 section
// A, one column of lines beside the printed ones.
#include "federal/S130_4T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_4T22025::S130_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print4",
                      .Name = "S130_4", .PdfFile = "S130E.pdf", .PdfIndex = 4});
  const auto entry = Formats::CurrencyFormatter1();
  const auto shown = Formats::CurrencyFormatter2();
  g.field({.name = "S130Part2A_Line1", .at = {913, 104}, .frAt = At{687, 132}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_2.S130Part1_LineE",
           .tabIndex = 1, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line2", .at = {913, 125}, .frAt = At{687, 152}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2, .format = entry});
  g.field({.name = "S130Part2A_Line3", .at = {913, 160}, .frAt = At{687, 196}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 3, .format = entry});
  g.field({.name = "S130Part2A_Line5", .at = {913, 197}, .frAt = At{687, 236}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_5.S130Part2B_LineB",
           .tabIndex = 4, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line6", .at = {913, 217}, .frAt = At{687, 256}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_5.S130Part2C_LineA",
           .tabIndex = 5, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line7", .at = {913, 237}, .frAt = At{687, 280}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_5.S130Part2B_LineA",
           .tabIndex = 6, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line8", .at = {913, 300}, .frAt = At{687, 348}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_2.S130Part1_LineF",
           .tabIndex = 7, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line9", .at = {913, 320}, .frAt = At{687, 368}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 8, .format = entry});
  g.field({.name = "S130Part2A_Line10", .at = {913, 340}, .frAt = At{687, 400}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 9, .format = entry});
  g.field({.name = "S130Part2A_Line11", .at = {913, 389}, .frAt = At{687, 468}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 10, .format = entry});
  g.field({.name = "S130Part2A_Line12", .at = {913, 409}, .frAt = At{687, 488}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 11, .format = entry});
  g.field({.name = "S130Part2A_Line13", .at = {913, 440}, .frAt = At{687, 512}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 12, .format = entry});
  g.field({.name = "S130Part2A_Line14", .at = {913, 460}, .frAt = At{687, 536}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_3.S130Part1_LineI1",
           .tabIndex = 13, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line15", .at = {913, 481}, .frAt = At{687, 572}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 14, .format = entry});
  g.field({.name = "S130Part2A_Line16", .at = {913, 512}, .frAt = At{687, 616}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 15, .format = entry});
  g.field({.name = "S130Part2A_VariableA", .at = {913, 535}, .frAt = At{687, 640}, .size = {81, 16}, .font = Fonts::Font1(), .script = &S130_4_S130Part2A_VariableA_Script,
           .tabIndex = 16, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line18", .at = {913, 596}, .frAt = At{687, 764}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_2.S130Part1_LineG",
           .tabIndex = 17, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line19", .at = {913, 620}, .frAt = At{687, 784}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 18, .format = entry});
  g.field({.name = "S130Part2A_Line20", .at = {913, 672}, .frAt = At{687, 840}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 19, .format = entry});
  g.field({.name = "S130Part2A_VariableB", .at = {913, 697}, .frAt = At{687, 864}, .size = {81, 16}, .font = Fonts::Font1(), .script = &S130_4_S130Part2A_VariableB_Script,
           .tabIndex = 20, .vAlign = 2, .format = shown});
  g.field({.name = "S130Part2A_Line458", .at = {913, 731}, .frAt = At{687, 888}, .size = {81, 16}, .font = Fonts::Font1(), .script = &S130_4_S130Part2A_Line458_Script,
           .tabIndex = 21, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print4", .at = {967, 763}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
