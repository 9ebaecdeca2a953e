// Schedule 130 page 14, drawn over page 14 of the form image: the partnership add-back and the current-year restricted interest.
#include "federal/S130_14T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_14T22025::S130_14_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print14",
                      .Name = "S130_14", .PdfFile = "S130E.pdf", .PdfIndex = 14});
  g.field({.name = "S130Part2M_LineA", .at = {913, 68}, .frAt = At{688, 752}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_3.S130Part1_LineI1",
           .tabIndex = 1, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2M_LineB", .at = {913, 90}, .frAt = At{688, 772}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_12.S130Part2J_Line499",
           .tabIndex = 2, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2M_LineC", .at = {913, 128}, .frAt = At{688, 792}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_14_S130Part2M_LineC_Script, .tabIndex = 3, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2O_Line159", .at = {913, 200}, .frAt = At{688, 752}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_12.S130Part2J_LineK",
           .tabIndex = 4, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2O_Line160", .at = {913, 228}, .frAt = At{688, 772}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_14.S130Part2M_LineC",
           .tabIndex = 5, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2O_Line161", .at = {913, 253}, .frAt = At{688, 792}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_13.S130Part2L_LineF",
           .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2O_Line162", .at = {913, 277}, .frAt = At{688, 792}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_13.S130Part2LB_LineJ",
           .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2O_LineA", .at = {913, 305}, .frAt = At{688, 792}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_14_S130Part2O_LineA_Script, .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print14", .at = {967, 725}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
