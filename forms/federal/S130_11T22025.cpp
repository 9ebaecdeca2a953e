// Schedule 130 page 11, drawn over page 11 of the form image: sections H and I of Part 2.
#include "federal/S130_11T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S130_11T22025::S130_11_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print11",
                      .Name = "S130_11", .PdfFile = "S130E.pdf", .PdfIndex = 11});
  g.field({.name = "S130Part2H_ThirdYr1", .at = {513, 204}, .frAt = At{255, 472}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 1,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_ThirdYr2", .at = {643, 204}, .frAt = At{255, 504}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_ThirdYr3", .at = {789, 204}, .frAt = At{255, 536}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 3,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_LineA", .at = {918, 204}, .frAt = At{255, 556}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_LineA_Script, .tabIndex = 4, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_SecondYr1", .at = {513, 224}, .frAt = At{362, 472}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 5,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_SecondYr2", .at = {643, 224}, .frAt = At{362, 504}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 6,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_SecondYr3", .at = {789, 224}, .frAt = At{362, 536}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 7,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_LineB", .at = {918, 224}, .frAt = At{362, 556}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_LineB_Script, .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_FirstYr1", .at = {513, 244}, .frAt = At{471, 472}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 9,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_FirstYr2", .at = {643, 244}, .frAt = At{471, 504}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 10,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_FirstYr3", .at = {789, 244}, .frAt = At{471, 536}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = 11,
           .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S130Part2H_LineC", .at = {918, 244}, .frAt = At{471, 556}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_LineC_Script, .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_LineE", .at = {918, 268}, .frAt = At{688, 556}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_LineE_Script, .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_Line490", .at = {789, 296}, .frAt = At{688, 596}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2F_LineG",
           .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_LineF", .at = {789, 320}, .frAt = At{688, 616}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_LineF_Script, .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_LineFSub", .at = {918, 320}, .frAt = At{688, 616}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_11.S130Part2H_LineF",
           .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_LineK", .at = {918, 344}, .frAt = At{688, 656}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2G_LineC",
           .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2H_Line492", .at = {918, 368}, .frAt = At{688, 676}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2H_Line492_Script, .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_LineA", .at = {918, 448}, .frAt = At{572, 780}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "Sch4_7.S4Line8A",
           .tabIndex = 19, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_LineDSub1", .at = {789, 472}, .frAt = At{572, 900}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_10.S130Part2F_LineF",
           .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_LineDSub2", .at = {789, 496}, .frAt = At{572, 900}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_1.S130Part1_LineB",
           .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_LineDSub", .at = {789, 520}, .frAt = At{572, 900}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2I_LineDSub_Script, .tabIndex = 22, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_LineD", .at = {918, 520}, .frAt = At{572, 900}, .size = {81, 16}, .font = Fonts::Font1(), .copyOf = "S130_11.S130Part2I_LineDSub",
           .tabIndex = 23, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S130Part2I_Line496", .at = {918, 556}, .frAt = At{688, 920}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_11_S130Part2I_Line496_Script, .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S130_print11", .at = {972, 742}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
