// Schedule 27 page 8, drawn over page 8 of the form image: line 310, the
// limits of lines 17A to 17K and the deduction of line 350.
#include "federal/S27_8T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_8T22025::S27_8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .Name = "S27_8",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 8});
  const auto shown = Formats::CurrencyFormatter3();
  g.field({.name = "S27_Line310", .at = {668, 112}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "S27_7.S27_Line14C", .tabIndex = 1, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17A", .at = {514, 136}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "S27_2.S27Line120", .tabIndex = 2, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17B", .at = {514, 164}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_4.SBDBasis", .tabIndex = 3, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17Cx", .at = {514, 196}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17Cx_Script, .tabIndex = 4, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17C", .at = {668, 196}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "S27_8.S27_17Cx", .tabIndex = 5, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17D", .at = {668, 228}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_3.Line360", .tabIndex = 6, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17E", .at = {514, 260}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_4.SBDBasis", .tabIndex = 7, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17F", .at = {514, 288}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_6.Line440", .tabIndex = 8, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "seeCalc555", .at = {324, 328}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_7.Line636", .tabIndex = 9, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17G", .at = {514, 328}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "T2_7.Line636", .tabIndex = 10, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17Hx", .at = {514, 352}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17Hx_Script, .tabIndex = 11, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17H", .at = {668, 352}, .size = {92, 16}, .font = Fonts::Font3(), .copyOf = "S27_8.S27_17Hx", .tabIndex = 12, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17I", .at = {668, 380}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17I_Script, .tabIndex = 13, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17J", .at = {473, 412}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17J_Script, .tabIndex = 14, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17L", .at = {668, 412}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17L_Script, .tabIndex = 15, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17K", .at = {473, 440}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17K_Script, .tabIndex = 16, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_17M", .at = {668, 440}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_17M_Script, .tabIndex = 17, .calculated = true,
           .vAlign = 2, .format = shown});
  g.field({.name = "S27_350", .at = {668, 472}, .size = {92, 16}, .font = Fonts::Font3(), .script = &S27_8_S27_350_Script, .tabIndex = 18, .calculated = true,
           .vAlign = 2, .format = shown});
  g.hidden({.name = "seeFunctionField46", .at = {1, 5}, .copyOf = "S27.PrintMPPD"});
  return g.page();
}

}  // namespace sabrenix
