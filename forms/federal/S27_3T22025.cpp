// Schedule 27 page 3, "S27 MPPD page 3", drawn over page 3 of the form
// image: salaries and wages, other payments and the cost of labour.
#include "federal/S27_3T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_3T22025::S27_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S27_3_31", .Name = "S27_3",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 3, .Title = "S27 MPPD page 3", .FTitle = "A27 DPFP page 3",
                      .Tooltip = "S27 MPPD page 3", .FTooltip = "A27 DPFP page 3"});
  g.field({.name = "MPPD45", .at = {683, 96}, .frAt = At{628, 119}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 1, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD46", .at = {527, 148}, .frAt = At{527, 167}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 2, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD47", .at = {527, 172}, .frAt = At{527, 183}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 3, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD48", .at = {527, 204}, .frAt = At{527, 215}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 4, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD50", .at = {527, 228}, .frAt = At{527, 247}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 5, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "seeCalc144", .at = {527, 252}, .frAt = At{679, 213}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_seeCalc144_Script,
           .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD51", .at = {683, 252}, .frAt = At{628, 247}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD51_Script,
           .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.label({.name = "S27_3_54", .at = {717, 255}, .frAt = At{717, 263}, .size = {10, 15}, .text = "I", .frText = "I"});
  g.field({.name = "MPPD52", .at = {683, 280}, .frAt = At{628, 263}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD52_Script,
           .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD53", .at = {683, 320}, .frAt = At{628, 311}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 10, .format = Formats::CurrencyFormatter6()});
  g.label({.name = "S27_3_60", .at = {717, 319}, .frAt = At{717, 327}, .size = {13, 15}, .text = "J", .frText = "J"});
  g.field({.name = "SalariesWages", .at = {683, 344}, .frAt = At{628, 327}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_SalariesWages_Script,
           .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD55", .at = {527, 396}, .frAt = At{527, 375}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 13, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD56", .at = {527, 420}, .frAt = At{527, 391}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 14, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD57", .at = {527, 444}, .frAt = At{527, 407}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 15, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "seeCalc145", .at = {527, 468}, .frAt = At{679, 389}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_seeCalc145_Script,
           .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD58", .at = {683, 468}, .frAt = At{628, 407}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD58_Script,
           .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD59", .at = {527, 516}, .frAt = At{527, 455}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 18, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD60", .at = {527, 540}, .frAt = At{527, 471}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 19, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD61", .at = {527, 576}, .frAt = At{527, 503}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 20, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "MPPD63", .at = {527, 600}, .frAt = At{527, 535}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 21, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "seeCalc146", .at = {527, 624}, .frAt = At{679, 517}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_seeCalc146_Script,
           .tabIndex = 22, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD64", .at = {683, 624}, .frAt = At{628, 535}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD64_Script,
           .tabIndex = 23, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD65", .at = {683, 652}, .frAt = At{628, 551}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD65_Script,
           .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "MPPD66", .at = {683, 692}, .frAt = At{628, 583}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 25, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "OtherPayments", .at = {683, 716}, .frAt = At{628, 599}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_OtherPayments_Script,
           .tabIndex = 26, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "Labour", .at = {683, 744}, .frAt = At{628, 615}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_Labour_Script,
           .tabIndex = 27, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "MPPD70", .at = {679, 876}, .frAt = At{628, 695}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 28, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "MPPD72", .at = {683, 916}, .frAt = At{628, 775}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 29, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "MPPD73", .at = {683, 940}, .frAt = At{628, 807}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPPD73_Script,
           .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "MPLabour", .at = {683, 968}, .frAt = At{628, 839}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_3_MPLabour_Script,
           .tabIndex = 31, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27_3_30", .at = {284, 1017}, .frAt = At{335, 999}, .size = {259, 16}, .font = Fonts::Font3(), .script = &S27_3_S27_3_30_Script,
           .tabIndex = 32, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S27_3_31", .at = {767, 1019}, .copyOf = "S27.PrintMPPD"});
  g.hidden({.name = "S27_3_25", .at = {17, 1032}, .size = {81, 16}, .copyOf = "S27_3.OtherPayments", .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S27_3_23", .at = {100, 1032}, .size = {81, 16}, .copyOf = "S27_3.SalariesWages", .format = Formats::DefaultFormatter1()});
  return g.page();
}

}  // namespace sabrenix
