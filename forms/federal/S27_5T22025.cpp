// Schedule 27 page 5, "S27 MPPD page 5", drawn over page 5 of the form
// images: the capital and labour counted and the profits of a corporation
// generating electrical energy or producing steam for sale.
#include "federal/S27_5T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_5T22025::S27_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S27_5_24", .Name = "S27_5",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 5, .FrPdfFile = "T2S27F.pdf", .frPdfIndex = 5, .Title = "S27 MPPD page 5",
                      .FTitle = "A27 DPFP page 5", .Tooltip = "S27 MPPD page 5", .FTooltip = "A27 DPFP page 5"});
  const auto shown = Formats::CurrencyFormatter3();
  g.hidden({.name = "S27_5_11", .at = {1, 5}, .script = &S27_5_S27_5_11_Script});
  g.hidden({.name = "S27_5_14", .at = {1, 22}, .script = &S27_5_S27_5_14_Script});
  g.hidden({.name = "S27_5_16", .at = {1, 39}, .script = &S27_5_S27_5_16_Script});
  g.hidden({.name = "S27_5_18", .at = {1, 56}, .script = &S27_5_S27_5_18_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S27Line206", .at = {1, 73}, .script = &S27_5_S27Line206_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "MPElectrical", .at = {1, 90}, .script = &S27_5_MPElectrical_Script});
  // The profits formula: adjusted business income x (205 + 206) / (capital + labour).
  g.field({.name = "S27_5_1", .at = {88, 232}, .frAt = At{139, 311}, .size = {92, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27_5_1_Script, .tabIndex = 7, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_2", .at = {330, 232}, .frAt = At{339, 311}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_5_S27_5_2_Script,
           .tabIndex = 8, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_4", .at = {582, 232}, .frAt = At{532, 311}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_5_S27_5_4_Script,
           .tabIndex = 9, .vAlign = 2, .format = shown});
  g.field({.name = "MPAProfits", .at = {695, 232}, .frAt = At{685, 311}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_5_MPAProfits_Script, .tabIndex = 10, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_6", .at = {330, 249}, .frAt = At{339, 343}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_5_S27_5_6_Script,
           .tabIndex = 11, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_8", .at = {582, 249}, .frAt = At{532, 343}, .size = {53, 16}, .font = Fonts::Font3(), .script = &S27_5_S27_5_8_Script,
           .tabIndex = 12, .vAlign = 2, .format = shown});
  // The capital block.
  g.field({.name = "S27_5_9", .at = {677, 412}, .frAt = At{685, 471}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27_5_9_Script, .tabIndex = 13, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_10", .at = {677, 448}, .frAt = At{659, 519}, .size = {81, 16}, .frSize = Size{80, 16}, .font = Fonts::Font3(),
           .tabIndex = 14, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S27Line205", .at = {677, 492}, .frAt = At{685, 551}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27Line205_Script, .tabIndex = 15, .vAlign = 2, .format = shown});
  // The labour block: two amounts proposed from page 3, open to entry.
  g.field({.name = "S27_5_13", .at = {677, 676}, .frAt = At{659, 759}, .size = {81, 16}, .frSize = Size{80, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27_5_13_Script, .tabIndex = 16, .dataEntry = true, .calculated = false, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S27_5_15", .at = {677, 724}, .frAt = At{659, 823}, .size = {81, 16}, .frSize = Size{80, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27_5_15_Script, .tabIndex = 17, .dataEntry = true, .calculated = false, .format = Formats::CurrencyFormatter6()});
  g.field({.name = "S27_5_17", .at = {677, 752}, .frAt = At{685, 855}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_5.S27_5_18", .tabIndex = 18, .vAlign = 2, .format = shown});
  g.field({.name = "S27_5_19", .at = {677, 788}, .frAt = At{685, 887}, .size = {81, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .copyOf = "S27_5.S27Line206", .tabIndex = 19, .vAlign = 2, .format = shown});
  g.hidden({.name = "S27_5_24", .at = {776, 987}, .copyOf = "S27.PrintMPPD"});
  g.field({.name = "S27_5_23", .at = {273, 1012}, .frAt = At{605, 1015}, .size = {266, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &S27_5_S27_5_23_Script, .tabIndex = 21, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
