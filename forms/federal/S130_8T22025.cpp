// Schedule 130 page 8, drawn over page 8 of the form image: amounts A and B of Part 2 section E.
#include "federal/S130_8T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_8T22025::S130_8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print8",
                      .Name = "S130_8", .PdfFile = "S130E.pdf", .PdfIndex = 8});
  g.field({.name = "S130Part2E_VarA_Line1", .at = {911, 88}, .frAt = At{687, 400}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 1,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarA_Line2", .at = {794, 112}, .frAt = At{687, 432}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarA_Line3", .at = {794, 136}, .frAt = At{687, 456}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 3,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarA_Line4", .at = {794, 168}, .frAt = At{687, 488}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 4,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarA_LineASub1", .at = {794, 192}, .frAt = At{687, 512}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_8_S130Part2E_VarA_LineASub1_Script, .tabIndex = 5, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarA_LineASub2", .at = {911, 192}, .frAt = At{687, 512}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_8.S130Part2E_VarA_LineASub1",
           .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarA_LineA", .at = {911, 216}, .frAt = At{687, 512}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_8_S130Part2E_VarA_LineA_Script, .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S130Part2E_VarB_Line1", .at = {911, 264}, .frAt = At{687, 560}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_Line458",
           .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarB_Line2", .at = {911, 296}, .frAt = At{687, 596}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 9,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line3", .at = {911, 320}, .frAt = At{687, 620}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 10,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line4", .at = {911, 352}, .frAt = At{687, 668}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 11,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line5", .at = {911, 384}, .frAt = At{687, 704}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 12,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line6", .at = {911, 408}, .frAt = At{687, 740}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 13,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line7", .at = {911, 428}, .frAt = At{687, 776}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_7.S130Part2E_LineF",
           .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarB_Line8", .at = {911, 448}, .frAt = At{687, 800}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 15,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line9", .at = {911, 488}, .frAt = At{687, 848}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 16,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line10", .at = {911, 516}, .frAt = At{687, 896}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_2.S130Part1_LineD",
           .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2E_VarB_Line11", .at = {911, 543}, .frAt = At{687, 928}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 18,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line12", .at = {911, 584}, .frAt = At{686, 120}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 19,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2E_VarB_Line13", .at = {911, 616}, .frAt = At{686, 156}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 20,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2F_VarC", .at = {911, 641}, .frAt = At{686, 180}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_8_S130Part2F_VarC_Script, .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print8", .at = {965, 731}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
