// Schedule 27 page 4, "S27 MPPD page 4", drawn over page 4 of the form
// image: the entered pairs at its top and the deduction of line 616.
#include "federal/S27_4T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_4T22025::S27_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "S27_4_46",
                      .Name = "S27_4", .PdfFile = "T2S27E.pdf", .PdfIndex = 4, .Title = "S27 MPPD page 4", .FTitle = "A27 DPFP page 4",
                      .Tooltip = "S27 MPPD page 4", .FTooltip = "A27 DPFP page 4"});
  g.field({.name = "MPPD75", .at = {679, 140}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 1, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD78", .at = {679, 188}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 2, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD77", .at = {679, 212}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_MPPD77_Script,
           .tabIndex = 3, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD81", .at = {527, 260}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 4, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD79", .at = {527, 284}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 5, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "seeCalc37", .at = {527, 308}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_seeCalc37_Script,
           .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD80", .at = {679, 308}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_MPPD80_Script,
           .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "RIncome", .at = {679, 336}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_RIncome_Script,
           .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line200", .at = {527, 464}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27.MPPD",
           .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2731", .at = {527, 512}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "T2_4.SBDBasis",
           .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "seeCalc38", .at = {527, 544}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_seeCalc38_Script,
           .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27LineV", .at = {679, 544}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_S27LineV_Script,
           .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2732", .at = {679, 572}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "T2_3.TaxableIncome",
           .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2733", .at = {527, 604}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "T2_4.SBDBasis",
           .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2734", .at = {527, 628}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_S27Line2734_Script,
           .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2735", .at = {347, 664}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "T2_7.Line636",
           .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2736", .at = {527, 664}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_S27Line2736_Script,
           .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "seeCalc39", .at = {527, 692}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_seeCalc39_Script,
           .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_4_16", .at = {679, 692}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_S27_4_16_Script,
           .tabIndex = 19, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27LineY", .at = {679, 720}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_S27LineY_Script,
           .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_4_38", .at = {527, 748}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(), .script = &S27_4_S27_4_38_Script,
           .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  // The rate beside the lesser amount: the general rate the deduction applies.
  g.label({.name = "S27_4_109", .at = {558, 747}, .size = {34, 15}, .frSize = Size{37, 15}, .text = "x 13%", .frText = "x 13 %"});
  g.field({.name = "MPPDZ", .at = {679, 748}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(), .script = &S27_4_MPPDZ_Script,
           .tabIndex = 23, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_4_43", .at = {679, 788}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27_6.S27_6_79",
           .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27ZEV", .at = {679, 816}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27_8.S27_350",
           .tabIndex = 25, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "MPPDDedn", .at = {679, 848}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_4_MPPDDedn_Script,
           .tabIndex = 26, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S27_4_46", .at = {1, 5}, .copyOf = "S27.PrintMPPD"});
  g.field({.name = "S27_4_45", .at = {287, 1029}, .size = {257, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(), .script = &S27_4_S27_4_45_Script,
           .tabIndex = 28, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
