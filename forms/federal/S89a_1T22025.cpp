// Schedule 89, page 1: identification, contact, the balance date and the two
// questions over the government form's first page.
#include "federal/S89a_1T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S89a_1T22025::S89a_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print89a", .Name = "S89a_1",
                      .PdfFile = "S89E.pdf", .PdfIndex = 1, .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "S89 page 1", .Tooltip = "S89 page 1"});
  const morvane::Formatter* text = Formats::TextFormatter1();
  // clang-format off
  // --- Identification, from the return.
  g.field({.name = "S89_002",    .at = {45, 382},  .size = {500, 14}, .font = Fonts::Font3(),  .script = &S89a_1_S89_002_Script,    .tabIndex = 1, .zeroSuppress = false, .language = "English", .hAlign = 1, .format = text});
  g.field({.name = "S89_001a",   .at = {550, 382}, .size = {144, 14}, .font = Fonts::Font3(),  .script = &S89a_1_S89_001a_Script,   .tabIndex = 2, .zeroSuppress = false, .kerning = 9, .hAlign = 1, .format = Formats::FederalBusinessNumberFormatter1()});
  g.field({.name = "S89_001b",   .at = {727, 380}, .size = {60, 16},  .font = Fonts::Font1(),  .script = &S89a_1_S89_001b_Script,   .tabIndex = 3, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .format = text});
  g.field({.name = "seeCalc547", .at = {31, 412},  .size = {372, 16}, .font = Fonts::Font11(), .script = &S89a_1_seeCalc547_Script, .tabIndex = 4, .zeroSuppress = false, .hAlign = 1, .format = text});
  g.field({.name = "seeCalc759", .at = {409, 412}, .size = {127, 16}, .font = Fonts::Font11(), .script = &S89a_1_seeCalc759_Script, .tabIndex = 5, .zeroSuppress = false, .hAlign = 1, .format = text});
  g.field({.name = "seeCalc707", .at = {563, 412}, .size = {127, 16}, .font = Fonts::Font11(), .script = &S89a_1_seeCalc707_Script, .tabIndex = 6, .zeroSuppress = false, .hAlign = 1, .format = text});
  g.field({.name = "seeCalc705", .at = {694, 412}, .size = {93, 16},  .font = Fonts::Font11(), .script = &S89a_1_seeCalc705_Script, .tabIndex = 7, .zeroSuppress = false, .hAlign = 1, .format = text});
  // --- Contact, proposed from the return.
  g.field({.name = "S89_019", .at = {53, 445},  .size = {263, 16}, .font = Fonts::Font1(), .script = &S89a_1_S89_019_Script, .tabIndex = 8,  .dataEntry = true, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = text});
  g.field({.name = "S89_024", .at = {322, 445}, .size = {223, 16}, .font = Fonts::Font1(), .script = &S89a_1_S89_024_Script, .tabIndex = 9,  .dataEntry = true, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = text});
  g.field({.name = "S89_022", .at = {551, 445}, .size = {142, 16}, .font = Fonts::Font1(), .script = &S89a_1_S89_022_Script, .tabIndex = 10, .dataEntry = true, .zeroSuppress = false, .kerning = 13, .hAlign = 1, .vAlign = 2, .format = Formats::TelephoneFormatter1()});
  g.field({.name = "S89_23",  .at = {725, 445}, .size = {50, 16},  .font = Fonts::Font1(), .tabIndex = 11, .zeroSuppress = false, .format = Formats::NumericTextFormatter2()});
  // --- The balance date and the two questions, keyed.
  g.field({.name = "S89_003", .at = {653, 482}, .size = {128, 14}, .font = Fonts::Font1(), .tabIndex = 12, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.radio({.name = "S89_004Yes", .group = "S89_004", .at = {656, 537}, .font = Fonts::Font1(), .tabIndex = 13, .dataEntry = true});
  g.radio({.name = "S89_004No",  .group = "S89_004", .at = {720, 538}, .font = Fonts::Font1(), .tabIndex = 14, .dataEntry = true});
  g.radio({.name = "S89_005Yes", .group = "S89_005", .at = {656, 577}, .font = Fonts::Font1(), .tabIndex = 15, .dataEntry = true});
  g.radio({.name = "S89_005No",  .group = "S89_005", .at = {720, 578}, .font = Fonts::Font1(), .tabIndex = 16, .dataEntry = true});
  // clang-format on
  g.function({.name = "seePageFunctionField39", .at = {745, 684}, .size = {20, 20}, .script = &S89a_1_seePageFunctionField39_Script,
              .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Print89a", .at = {764, 960}, .script = &S89a_1_Print89a_Script, .format = Formats::DefaultFormatter2()});
  return g.page();
}

}  // namespace sabrenix
