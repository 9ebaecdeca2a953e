// Schedule 130 page 12, drawn over page 12 of the form image: section J of Part 2.
#include "federal/S130_12T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_12T22025::S130_12_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print12",
                      .Name = "S130_12", .PdfFile = "S130E.pdf", .PdfIndex = 12});
  g.field({.name = "S130Part2J_LineA", .at = {911, 56}, .frAt = At{686, 80}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_Line458",
           .tabIndex = 1, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineB_1", .at = {786, 85}, .frAt = At{570, 112}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2J_LineM", .at = {657, 112}, .frAt = At{342, 168}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_9.S130Part2E_VarC_Line470",
           .tabIndex = 3, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineL", .at = {657, 136}, .frAt = At{660, 260}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 4,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  g.field({.name = "S130Part2J_LineB_2Sub", .at = {657, 160}, .frAt = At{570, 168}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineB_2Sub_Script, .tabIndex = 5, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineB_2", .at = {786, 160}, .frAt = At{570, 168}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineB_2_Script, .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineB", .at = {911, 184}, .frAt = At{686, 188}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineB_Script, .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_Line135", .at = {911, 208}, .frAt = At{686, 188}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_6.S130Part2D_VarB_Line469",
           .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_Line497", .at = {786, 232}, .frAt = At{342, 248}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_1.S130Part1_LineB",
           .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineO", .at = {786, 256}, .frAt = At{342, 300}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_11.S130Part2I_Line496",
           .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineCSub", .at = {786, 280}, .frAt = At{686, 208}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_12.S130Part2J_LineC",
           .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineC", .at = {911, 280}, .frAt = At{686, 208}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineC_Script, .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_Line138", .at = {911, 304}, .frAt = At{686, 208}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2G_LineC",
           .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineD", .at = {911, 328}, .frAt = At{686, 320}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineD_Script, .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineE", .at = {911, 352}, .frAt = At{686, 340}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineE_Script, .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineP", .at = {786, 400}, .frAt = At{342, 384}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_VariableA",
           .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineQ", .at = {786, 452}, .frAt = At{342, 444}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 17,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2J_LineF", .at = {911, 477}, .frAt = At{686, 444}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineF_Script, .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_Line499", .at = {911, 505}, .frAt = At{686, 464}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_Line499_Script, .tabIndex = 19, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineT", .at = {786, 572}, .frAt = At{342, 564}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_VariableA",
           .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineU", .at = {786, 596}, .frAt = At{342, 608}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_3.S130Part1_LineI1",
           .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineV", .at = {786, 620}, .frAt = At{342, 652}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_Line16",
           .tabIndex = 22, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineJSub", .at = {786, 640}, .frAt = At{686, 672}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_12.S130Part2J_LineJ",
           .tabIndex = 23, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineJ", .at = {911, 640}, .frAt = At{686, 672}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineJ_Script, .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2J_LineK", .at = {911, 672}, .frAt = At{686, 716}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_12_S130Part2J_LineK_Script, .tabIndex = 25, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print12", .at = {965, 751}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
