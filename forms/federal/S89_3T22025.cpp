// Schedule 89, page 5: the rows of Parts 4 and 5 over the government form's
// fifth page.
#include "federal/S89_3T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S89_3T22025::S89_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print89_3", .Name = "S89_3",
                      .PdfFile = "S89E.pdf", .PdfIndex = 5, .FrPdfFile = std::nullopt, .frPdfIndex = 0,
                      .Title = "Request for Capital Dividend Account Balance Verification", .FTitle = "Liste 2D",
                      .Tooltip = "Request for Capital Dividend Account Balance Verification", .FTooltip = "Liste 2D"});
  const morvane::Formatter* flag = Formats::DefaultFormatter2();
  // clang-format off
  g.hidden({.name = "S89ReportPart4", .at = {-1, 200}, .script = &S89_3_S89ReportPart4_Script, .format = flag});
  g.hidden({.name = "S89Part4Row1", .at = {-1, 219}, .script = &S89_3_S89Part4Row1_Script, .format = flag});
  g.field({.name = "S89Part4_300_1", .at = {50, 219}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 3, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_1", .at = {422, 219}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 4, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_1", .at = {598, 217}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 5, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_1", .at = {664, 219}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 6, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row2", .at = {-1, 238}, .script = &S89_3_S89Part4Row2_Script, .format = flag});
  g.field({.name = "S89Part4_300_2", .at = {50, 238}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 8, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_2", .at = {422, 238}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 9, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_2", .at = {598, 236}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 10, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_2", .at = {664, 238}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 11, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row3", .at = {-1, 258}, .script = &S89_3_S89Part4Row3_Script, .format = flag});
  g.field({.name = "S89Part4_300_3", .at = {50, 258}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 13, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_3", .at = {422, 258}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 14, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_3", .at = {598, 256}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 15, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_3", .at = {664, 258}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 16, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row4", .at = {-1, 278}, .script = &S89_3_S89Part4Row4_Script, .format = flag});
  g.field({.name = "S89Part4_300_4", .at = {50, 278}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 18, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_4", .at = {422, 278}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 19, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_4", .at = {598, 276}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 20, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_4", .at = {664, 278}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 21, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row5", .at = {-1, 298}, .script = &S89_3_S89Part4Row5_Script, .format = flag});
  g.field({.name = "S89Part4_300_5", .at = {50, 298}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 23, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_5", .at = {422, 298}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 24, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_5", .at = {598, 296}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 25, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_5", .at = {664, 298}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 26, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row6", .at = {-1, 318}, .script = &S89_3_S89Part4Row6_Script, .format = flag});
  g.field({.name = "S89Part4_300_6", .at = {50, 318}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 28, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_6", .at = {422, 318}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 29, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_6", .at = {598, 316}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 30, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_6", .at = {664, 318}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 31, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row7", .at = {-1, 338}, .script = &S89_3_S89Part4Row7_Script, .format = flag});
  g.field({.name = "S89Part4_300_7", .at = {50, 338}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 33, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_7", .at = {422, 338}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 34, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_7", .at = {598, 336}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 35, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_7", .at = {664, 338}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 36, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row8", .at = {-1, 358}, .script = &S89_3_S89Part4Row8_Script, .format = flag});
  g.field({.name = "S89Part4_300_8", .at = {50, 358}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 38, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_8", .at = {422, 358}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 39, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_8", .at = {598, 356}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 40, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_8", .at = {664, 358}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 41, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row9", .at = {-1, 378}, .script = &S89_3_S89Part4Row9_Script, .format = flag});
  g.field({.name = "S89Part4_300_9", .at = {50, 378}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 43, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_9", .at = {422, 378}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 44, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_9", .at = {598, 376}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 45, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_9", .at = {664, 378}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 46, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row10", .at = {-1, 398}, .script = &S89_3_S89Part4Row10_Script, .format = flag});
  g.field({.name = "S89Part4_300_10", .at = {50, 398}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 48, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_10", .at = {422, 398}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 49, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_10", .at = {598, 396}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 50, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_10", .at = {664, 398}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 51, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row11", .at = {-1, 418}, .script = &S89_3_S89Part4Row11_Script, .format = flag});
  g.field({.name = "S89Part4_300_11", .at = {50, 418}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 53, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_11", .at = {422, 418}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 54, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_11", .at = {598, 416}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 55, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_11", .at = {664, 418}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 56, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row12", .at = {-1, 438}, .script = &S89_3_S89Part4Row12_Script, .format = flag});
  g.field({.name = "S89Part4_300_12", .at = {50, 438}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 58, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_12", .at = {422, 438}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 59, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_12", .at = {598, 436}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 60, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_12", .at = {664, 438}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 61, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row13", .at = {-1, 458}, .script = &S89_3_S89Part4Row13_Script, .format = flag});
  g.field({.name = "S89Part4_300_13", .at = {50, 458}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 63, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_13", .at = {422, 458}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 64, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_13", .at = {598, 456}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 65, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_13", .at = {664, 458}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 66, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row14", .at = {-1, 478}, .script = &S89_3_S89Part4Row14_Script, .format = flag});
  g.field({.name = "S89Part4_300_14", .at = {50, 478}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 68, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_14", .at = {422, 478}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 69, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_14", .at = {598, 476}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 70, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_14", .at = {664, 478}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 71, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part4Row15", .at = {-1, 498}, .script = &S89_3_S89Part4Row15_Script, .format = flag});
  g.field({.name = "S89Part4_300_15", .at = {50, 498}, .size = {360, 14}, .font = Fonts::Font1(), .tabIndex = 73, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_310a_15", .at = {422, 498}, .size = {144, 14}, .font = Fonts::Font3(), .tabIndex = 74, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::SINFormatter2()});
  g.field({.name = "S89Part4_310b_15", .at = {598, 496}, .size = {62, 16}, .font = Fonts::Font1(), .tabIndex = 75, .zeroSuppress = false, .kerning = 4, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part4_320_15", .at = {664, 498}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 76, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89ReportPart5", .at = {-1, 740}, .script = &S89_3_S89ReportPart5_Script, .format = flag});
  g.hidden({.name = "S89Part5Row1", .at = {-1, 754}, .script = &S89_3_S89Part5Row1_Script, .format = flag});
  g.field({.name = "S89Part5_330_1", .at = {50, 754}, .size = {465, 14}, .font = Fonts::Font1(), .tabIndex = 79, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part5_335_1", .at = {519, 754}, .size = {143, 14}, .font = Fonts::Font3(), .tabIndex = 80, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::AlphaNumericFormatter1()});
  g.field({.name = "S89Part5_340_1", .at = {664, 754}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 81, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part5Row2", .at = {-1, 773}, .script = &S89_3_S89Part5Row2_Script, .format = flag});
  g.field({.name = "S89Part5_330_2", .at = {50, 773}, .size = {465, 14}, .font = Fonts::Font1(), .tabIndex = 83, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part5_335_2", .at = {519, 773}, .size = {143, 14}, .font = Fonts::Font3(), .tabIndex = 84, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::AlphaNumericFormatter1()});
  g.field({.name = "S89Part5_340_2", .at = {664, 773}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 85, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part5Row3", .at = {-1, 793}, .script = &S89_3_S89Part5Row3_Script, .format = flag});
  g.field({.name = "S89Part5_330_3", .at = {50, 793}, .size = {465, 14}, .font = Fonts::Font1(), .tabIndex = 87, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part5_335_3", .at = {519, 793}, .size = {143, 14}, .font = Fonts::Font3(), .tabIndex = 88, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::AlphaNumericFormatter1()});
  g.field({.name = "S89Part5_340_3", .at = {664, 793}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 89, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part5Row4", .at = {-1, 813}, .script = &S89_3_S89Part5Row4_Script, .format = flag});
  g.field({.name = "S89Part5_330_4", .at = {50, 813}, .size = {465, 14}, .font = Fonts::Font1(), .tabIndex = 91, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part5_335_4", .at = {519, 813}, .size = {143, 14}, .font = Fonts::Font3(), .tabIndex = 92, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::AlphaNumericFormatter1()});
  g.field({.name = "S89Part5_340_4", .at = {664, 813}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 93, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "S89Part5Row5", .at = {-1, 833}, .script = &S89_3_S89Part5Row5_Script, .format = flag});
  g.field({.name = "S89Part5_330_5", .at = {50, 833}, .size = {465, 14}, .font = Fonts::Font1(), .tabIndex = 95, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "S89Part5_335_5", .at = {519, 833}, .size = {143, 14}, .font = Fonts::Font3(), .tabIndex = 96, .kerning = 9, .hAlign = 1, .vAlign = 2, .format = Formats::AlphaNumericFormatter1()});
  g.field({.name = "S89Part5_340_5", .at = {664, 833}, .size = {126, 14}, .font = Fonts::Font1(), .tabIndex = 97, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.hidden({.name = "Print89_3", .at = {-1, 900}, .script = &S89_3_Print89_3_Script, .format = flag});
  g.field({.name = "seeCalc564", .at = {327, 1023}, .size = {190, 16}, .script = &S89_3_seeCalc564_Script, .tabIndex = 99, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
