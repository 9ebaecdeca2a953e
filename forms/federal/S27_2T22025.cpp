// Schedule 27 page 2, "S27 MPPD page 2", drawn over page 2 of the form
// image: adjusted business income and the cost of capital.
#include "federal/S27_2T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S27_2T22025::S27_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "S27_2_25", .Name = "S27_2",
                      .PdfFile = "T2S27E.pdf", .PdfIndex = 2, .Title = "S27 MPPD page 2", .FTitle = "A27 DPFP page 2",
                      .Tooltip = "S27 MPPD page 2", .FTooltip = "A27 DPFP page 2"});
  const auto entry = Formats::CurrencyFormatter6();
  const auto shown = Formats::CurrencyFormatter3();
  g.hidden({.name = "S27_2_3", .at = {1, 5}, .script = &S27_2_S27_2_3_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S27_2_8", .at = {1, 22}, .script = &S27_2_S27_2_8_Script, .format = Formats::DefaultFormatter2()});
  // Adjusted business income.
  g.field({.name = "S27Line120", .at = {675, 128}, .frAt = At{641, 151}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_S27Line120_Script,
           .tabIndex = 3, .dataEntry = true, .calculated = false, .format = entry});
  g.field({.name = "S27Line2761", .at = {399, 160}, .frAt = At{520, 183}, .size = {81, 16}, .font = Fonts::Font3(),
           .script = &S27_2_S27Line2761_Script, .tabIndex = 4, .vAlign = 2, .format = shown});
  g.field({.name = "S27_2_6", .at = {399, 184}, .frAt = At{520, 215}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 5, .format = entry});
  g.field({.name = "seeCalc34", .at = {399, 208}, .frAt = At{668, 240}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_seeCalc34_Script,
           .tabIndex = 6, .vAlign = 2, .format = shown});
  g.field({.name = "seeCalc35", .at = {526, 208}, .frAt = At{668, 240}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_seeCalc35_Script,
           .tabIndex = 7, .vAlign = 2, .format = shown});
  g.field({.name = "S27_2_5", .at = {526, 236}, .frAt = At{520, 199}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 8, .format = entry});
  g.field({.name = "seeCalc36", .at = {526, 260}, .frAt = At{641, 231}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_seeCalc36_Script,
           .tabIndex = 9, .vAlign = 2, .format = shown});
  g.field({.name = "S27Line125", .at = {675, 260}, .frAt = At{641, 231}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_S27Line125_Script,
           .tabIndex = 10, .vAlign = 2, .format = shown});
  g.field({.name = "ADJUBI", .at = {675, 288}, .frAt = At{641, 263}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_ADJUBI_Script,
           .tabIndex = 11, .vAlign = 2, .format = shown});
  // Cost of capital: six capital cost amounts, 10 % of their total, two more amounts.
  g.field({.name = "MPPD37", .at = {526, 488}, .frAt = At{479, 343}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 12, .format = entry});
  g.field({.name = "MPPD33", .at = {526, 508}, .frAt = At{479, 359}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 13, .format = entry});
  g.field({.name = "MPPD35", .at = {526, 528}, .frAt = At{479, 375}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 14, .format = entry});
  g.field({.name = "MPPD49", .at = {526, 548}, .frAt = At{479, 391}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 15, .format = entry});
  g.field({.name = "MPPD62", .at = {526, 568}, .frAt = At{479, 407}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 16, .format = entry});
  g.field({.name = "MPPD76", .at = {526, 588}, .frAt = At{479, 423}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 17, .format = entry});
  g.field({.name = "MPPD4", .at = {526, 611}, .frAt = At{479, 439}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_MPPD4_Script,
           .tabIndex = 18, .vAlign = 2, .format = shown});
  g.field({.name = "MPPD38", .at = {675, 612}, .frAt = At{628, 439}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_MPPD38_Script,
           .tabIndex = 19, .vAlign = 2, .format = shown});
  g.field({.name = "MPPD39", .at = {675, 652}, .frAt = At{628, 471}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 20, .format = entry});
  g.field({.name = "MPPD40", .at = {675, 688}, .frAt = At{628, 503}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 21, .format = entry});
  g.field({.name = "Capital", .at = {675, 712}, .frAt = At{628, 519}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_Capital_Script,
           .tabIndex = 22, .vAlign = 2, .format = shown});
  // Cost of manufacturing and processing capital.
  g.field({.name = "MPPD41", .at = {675, 864}, .frAt = At{628, 567}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27_2.Capital",
           .tabIndex = 23, .vAlign = 2, .format = shown});
  g.field({.name = "MPPD43", .at = {675, 900}, .frAt = At{628, 599}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = 24, .format = entry});
  g.field({.name = "MPCapital", .at = {675, 940}, .frAt = At{628, 615}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_2_MPCapital_Script,
           .tabIndex = 25, .vAlign = 2, .format = shown});
  g.hidden({.name = "S27_2_25", .at = {776, 991}, .copyOf = "S27.PrintMPPD"});
  g.field({.name = "S27_2_24", .at = {272, 1027}, .frAt = At{277, 999}, .size = {250, 16}, .font = Fonts::Font3(), .script = &S27_2_S27_2_24_Script,
           .tabIndex = 27, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
