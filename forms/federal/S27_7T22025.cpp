// Schedule 27 page 7, drawn over page 7 of the form image: lines 14A to 14C
// and the cost entries of lines 305 and 306.
#include "federal/S27_7T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_7T22025::S27_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S27_7",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 7});
  const auto shown = Formats::CurrencyFormatter3();
  const auto entry = Formats::CurrencyFormatter6();
  g.field({.name = "S27_Line14A", .at = {651, 212}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_7_S27_Line14A_Script, .tabIndex = 1,
           .vAlign = 2, .format = shown});
  g.field({.name = "seeCalc121", .at = {334, 240}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_7_seeCalc121_Script, .tabIndex = 2,
           .vAlign = 2, .format = shown});
  g.field({.name = "seeCalc307", .at = {554, 240}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_7_seeCalc307_Script, .tabIndex = 3,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_Line14B", .at = {662, 240}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_7_S27_Line14B_Script, .tabIndex = 4,
           .vAlign = 2, .format = Formats::CurrencyFormatter22()});
  g.field({.name = "seeCalc326", .at = {334, 257}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_7_seeCalc326_Script, .tabIndex = 5,
           .vAlign = 2, .format = shown});
  g.field({.name = "seeCalc345", .at = {554, 257}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_7_seeCalc345_Script, .tabIndex = 6,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_Line14C", .at = {662, 288}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_7_S27_Line14C_Script, .tabIndex = 7,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_Line305", .at = {671, 508}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 8, .format = entry});
  g.field({.name = "S27_16A", .at = {671, 704}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 9, .format = entry});
  g.field({.name = "S27_16B", .at = {671, 764}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 10, .format = entry});
  g.field({.name = "S27_Line306", .at = {671, 792}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_7_S27_Line306_Script, .tabIndex = 11,
           .vAlign = 2, .format = shown});
  g.hidden({.name = "seeFunctionField47", .at = {1, 5}, .copyOf = "S27.PrintMPPD"});
  return g.page();
}

}  // namespace sabrenix
