// Schedule 130 page 10, drawn over page 10 of the form image: sections F and G of Part 2.
#include "federal/S130_10T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_10T22025::S130_10_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print10",
                      .Name = "S130_10", .PdfFile = "S130E.pdf", .PdfIndex = 10});
  g.field({.name = "S130Part2F_Line1", .at = {788, 76}, .frAt = At{571, 604}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_9.S130Part2E_VarC_Line470",
           .tabIndex = 1, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line2", .at = {788, 100}, .frAt = At{337, 700}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  g.field({.name = "S130Part2F_LineASub", .at = {788, 124}, .frAt = At{571, 644}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineASub_Script, .tabIndex = 3, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineA", .at = {914, 124}, .frAt = At{686, 644}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2F_LineASub",
           .tabIndex = 4, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line3", .at = {788, 160}, .frAt = At{571, 668}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_6.S130Part2D_VarB_Line469",
           .tabIndex = 5, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line4", .at = {529, 184}, .frAt = At{337, 700}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 6,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2F_Line5", .at = {529, 212}, .frAt = At{337, 732}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 7,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2F_LineB", .at = {660, 236}, .frAt = At{454, 752}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineB_Script, .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line6", .at = {660, 260}, .frAt = At{337, 700}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 9,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  g.field({.name = "S130Part2F_LineCSub", .at = {660, 284}, .frAt = At{454, 792}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineCSub_Script, .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineC", .at = {788, 284}, .frAt = At{571, 792}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2F_LineCSub",
           .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineDSub", .at = {788, 308}, .frAt = At{571, 816}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineDSub_Script, .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineD", .at = {914, 308}, .frAt = At{686, 816}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2F_LineDSub",
           .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineE", .at = {914, 332}, .frAt = At{686, 840}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineE_Script, .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line7", .at = {914, 356}, .frAt = At{686, 864}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_Line458",
           .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineF", .at = {914, 380}, .frAt = At{686, 884}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineF_Script, .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_Line8", .at = {914, 404}, .frAt = At{686, 924}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_11.S130Part2I_Line496",
           .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2F_LineG", .at = {914, 428}, .frAt = At{686, 944}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2F_LineG_Script, .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineA", .at = {914, 516}, .frAt = At{688, 92}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_11.S130Part2H_LineF",
           .tabIndex = 19, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineD", .at = {788, 540}, .frAt = At{572, 112}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_4.S130Part2A_Line458",
           .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineF", .at = {660, 564}, .frAt = At{456, 164}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 21,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2G_LineI", .at = {529, 588}, .frAt = At{340, 204}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_9.S130Part2E_VarC_Line470",
           .tabIndex = 22, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineJ", .at = {529, 612}, .frAt = At{337, 700}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 23,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  g.field({.name = "S130Part2G_LineG", .at = {529, 635}, .frAt = At{340, 256}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2G_LineG_Script, .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineGSub", .at = {660, 635}, .frAt = At{340, 256}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2G_LineG",
           .tabIndex = 25, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineH", .at = {660, 660}, .frAt = At{456, 276}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_6.S130Part2D_VarB_Line469",
           .tabIndex = 26, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineESub", .at = {660, 684}, .frAt = At{572, 296}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2G_LineE",
           .tabIndex = 27, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineE", .at = {788, 684}, .frAt = At{572, 296}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2G_LineE_Script, .tabIndex = 28, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineBSub", .at = {788, 708}, .frAt = At{688, 316}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2G_LineB",
           .tabIndex = 29, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineB", .at = {914, 708}, .frAt = At{688, 316}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2G_LineB_Script, .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2G_LineC", .at = {914, 730}, .frAt = At{688, 336}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_10_S130Part2G_LineC_Script, .tabIndex = 31, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print10", .at = {936, 788}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
