// Schedule 27 page 6, "S27 MPPD page 6", drawn over page 6 of the form
// images: line 210 and Part 13, the electrical energy and steam deduction.
#include "federal/S27_6T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_6T22025::S27_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S27_6_82", .Name = "S27_6",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 6, .FrPdfFile = "T2S27F.pdf", .frPdfIndex = 6, .Title = "S27 MPPD page 6",
                      .FTitle = "A27 DPFP page 6", .Tooltip = "S27 MPPD page 6", .FTooltip = "A27 DPFP page 6"});
  g.hidden({.name = "S27_6_2", .at = {1, 5}, .script = &S27_6_S27_6_2_Script, .format = Formats::DefaultFormatter2()});
  g.field({.name = "S27Line210", .at = {522, 136}, .frAt = At{530, 113}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_5.MPAProfits", .tabIndex = 2, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_3", .at = {522, 172}, .frAt = At{530, 129}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "T2_4.SBDBasis", .tabIndex = 3, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_4", .at = {522, 204}, .frAt = At{530, 145}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_4_Script, .tabIndex = 4, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_5", .at = {672, 204}, .frAt = At{685, 144}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_6.S27_6_4", .tabIndex = 5, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_9", .at = {672, 232}, .frAt = At{685, 192}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "T2_3.Line360", .tabIndex = 6, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_11", .at = {522, 260}, .frAt = At{530, 241}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "T2_4.SBDBasis", .tabIndex = 7, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_12", .at = {522, 288}, .frAt = At{530, 257}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "T2_6.Line440", .tabIndex = 8, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_14", .at = {349, 332}, .frAt = At{356, 288}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "T2_7.Line636", .tabIndex = 9, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_15", .at = {522, 332}, .frAt = At{530, 289}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_15_Script, .tabIndex = 10, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_16", .at = {522, 356}, .frAt = At{530, 305}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_16_Script, .tabIndex = 11, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_17", .at = {672, 356}, .frAt = At{685, 305}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_6.S27_6_16", .tabIndex = 12, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_20", .at = {672, 384}, .frAt = At{685, 321}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_20_Script, .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_23", .at = {522, 408}, .frAt = At{530, 353}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_23_Script, .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_25", .at = {522, 444}, .frAt = At{530, 384}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_25_Script, .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_26", .at = {522, 472}, .frAt = At{530, 417}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_26_Script, .tabIndex = 16, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_27", .at = {672, 472}, .frAt = At{685, 417}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_6.S27_6_26", .tabIndex = 17, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_6_79", .at = {672, 509}, .frAt = At{668, 456}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_6_S27_6_79_Script, .tabIndex = 18, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S27_6_82", .at = {757, 996}, .copyOf = "S27.PrintMPPD"});
  g.field({.name = "S27_6_81", .at = {290, 1017}, .frAt = At{289, 1017}, .size = {250, 16}, .font = Fonts::Font3(), .script = &S27_6_S27_6_81_Script,
           .tabIndex = 20, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
