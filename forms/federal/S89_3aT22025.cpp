// Schedule 89, page 4: the year-end rows of Parts 3 and 3b over the
// government form's fourth page.
#include "federal/S89_3aT22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S89_3aT22025::S89_3a_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print89_2", .Name = "S89_3a",
                      .PdfFile = "S89E.pdf", .PdfIndex = 4, .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "S89 Page 4", .Tooltip = "S89 Page 4"});
  const morvane::Formatter* flag = Formats::DefaultFormatter2();
  const morvane::Formatter* error = Formats::DefaultFormatter1();
  const morvane::Formatter* date = Formats::DateFormatter7();
  const morvane::Formatter* amount = Formats::CurrencyFormatter6();
  const morvane::Font* font = Fonts::Font1();
  // clang-format off
  g.hidden({.name = "S89ReportPart3", .at = {790, 240}, .script = &S89_3a_S89ReportPart3_Script, .format = flag});
  g.hidden({.name = "S89Part2Error", .at = {790, 250}, .script = &S89_3a_S89Part2Error_Script, .format = error});
  g.field({.name = "S89Part3YearEnd1", .at = {50, 262}, .size = {127, 14}, .font = font, .tabIndex = 3, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA1", .at = {215, 262}, .size = {92, 14}, .font = font, .tabIndex = 4, .format = amount});
  g.field({.name = "S89Part2ECPD1", .at = {387, 262}, .size = {92, 14}, .font = font, .tabIndex = 5, .format = amount});
  g.hidden({.name = "S89Part3Row1", .at = {790, 262}, .script = &S89_3a_S89Part3Row1_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd2", .at = {50, 283}, .size = {127, 14}, .font = font, .tabIndex = 7, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA2", .at = {215, 283}, .size = {92, 14}, .font = font, .tabIndex = 8, .format = amount});
  g.field({.name = "S89Part2ECPD2", .at = {387, 283}, .size = {92, 14}, .font = font, .tabIndex = 9, .format = amount});
  g.hidden({.name = "S89Part3Row2", .at = {790, 283}, .script = &S89_3a_S89Part3Row2_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd3", .at = {50, 303}, .size = {127, 14}, .font = font, .tabIndex = 11, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA3", .at = {215, 303}, .size = {92, 14}, .font = font, .tabIndex = 12, .format = amount});
  g.field({.name = "S89Part2ECPD3", .at = {387, 303}, .size = {92, 14}, .font = font, .tabIndex = 13, .format = amount});
  g.hidden({.name = "S89Part3Row3", .at = {790, 303}, .script = &S89_3a_S89Part3Row3_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd4", .at = {50, 323}, .size = {127, 14}, .font = font, .tabIndex = 15, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA4", .at = {215, 323}, .size = {92, 14}, .font = font, .tabIndex = 16, .format = amount});
  g.field({.name = "S89Part2ECPD4", .at = {387, 323}, .size = {92, 14}, .font = font, .tabIndex = 17, .format = amount});
  g.hidden({.name = "S89Part3Row4", .at = {790, 323}, .script = &S89_3a_S89Part3Row4_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd5", .at = {50, 343}, .size = {127, 14}, .font = font, .tabIndex = 19, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA5", .at = {215, 343}, .size = {92, 14}, .font = font, .tabIndex = 20, .format = amount});
  g.field({.name = "S89Part2ECPD5", .at = {387, 343}, .size = {92, 14}, .font = font, .tabIndex = 21, .format = amount});
  g.hidden({.name = "S89Part3Row5", .at = {790, 343}, .script = &S89_3a_S89Part3Row5_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd6", .at = {50, 363}, .size = {127, 14}, .font = font, .tabIndex = 23, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA6", .at = {215, 363}, .size = {92, 14}, .font = font, .tabIndex = 24, .format = amount});
  g.field({.name = "S89Part2ECPD6", .at = {387, 363}, .size = {92, 14}, .font = font, .tabIndex = 25, .format = amount});
  g.hidden({.name = "S89Part3Row6", .at = {790, 363}, .script = &S89_3a_S89Part3Row6_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd7", .at = {50, 383}, .size = {127, 14}, .font = font, .tabIndex = 27, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA7", .at = {215, 383}, .size = {92, 14}, .font = font, .tabIndex = 28, .format = amount});
  g.field({.name = "S89Part2ECPD7", .at = {387, 383}, .size = {92, 14}, .font = font, .tabIndex = 29, .format = amount});
  g.hidden({.name = "S89Part3Row7", .at = {790, 383}, .script = &S89_3a_S89Part3Row7_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd8", .at = {50, 403}, .size = {127, 14}, .font = font, .tabIndex = 31, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA8", .at = {215, 403}, .size = {92, 14}, .font = font, .tabIndex = 32, .format = amount});
  g.field({.name = "S89Part2ECPD8", .at = {387, 403}, .size = {92, 14}, .font = font, .tabIndex = 33, .format = amount});
  g.hidden({.name = "S89Part3Row8", .at = {790, 403}, .script = &S89_3a_S89Part3Row8_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd9", .at = {50, 423}, .size = {127, 14}, .font = font, .tabIndex = 35, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA9", .at = {215, 423}, .size = {92, 14}, .font = font, .tabIndex = 36, .format = amount});
  g.field({.name = "S89Part2ECPD9", .at = {387, 423}, .size = {92, 14}, .font = font, .tabIndex = 37, .format = amount});
  g.hidden({.name = "S89Part3Row9", .at = {790, 423}, .script = &S89_3a_S89Part3Row9_Script, .format = flag});
  g.field({.name = "S89Part3YearEnd10", .at = {50, 443}, .size = {127, 14}, .font = font, .tabIndex = 39, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2ECPA10", .at = {215, 443}, .size = {92, 14}, .font = font, .tabIndex = 40, .format = amount});
  g.field({.name = "S89Part2ECPD10", .at = {387, 443}, .size = {92, 14}, .font = font, .tabIndex = 41, .format = amount});
  g.hidden({.name = "S89Part3Row10", .at = {790, 443}, .script = &S89_3a_S89Part3Row10_Script, .format = flag});
  g.hidden({.name = "S89Part2BError", .at = {790, 640}, .script = &S89_3a_S89Part2BError_Script, .format = error});
  g.hidden({.name = "S89ReportPart3b", .at = {790, 650}, .script = &S89_3a_S89ReportPart3b_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd1", .at = {48, 662}, .size = {128, 14}, .font = font, .tabIndex = 45, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS1", .at = {204, 662}, .size = {92, 14}, .font = font, .tabIndex = 46, .format = amount});
  g.field({.name = "S89Part2BDed1", .at = {369, 662}, .size = {92, 14}, .font = font, .tabIndex = 47, .format = amount});
  g.field({.name = "S89Part2BLine2801", .at = {531, 660}, .size = {92, 16}, .font = font, .tabIndex = 48, .format = amount});
  g.hidden({.name = "S89Part3bRow1", .at = {790, 662}, .script = &S89_3a_S89Part3bRow1_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd2", .at = {48, 682}, .size = {128, 14}, .font = font, .tabIndex = 50, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS2", .at = {204, 682}, .size = {92, 14}, .font = font, .tabIndex = 51, .format = amount});
  g.field({.name = "S89Part2BDed2", .at = {369, 682}, .size = {92, 14}, .font = font, .tabIndex = 52, .format = amount});
  g.field({.name = "S89Part2BLine2802", .at = {531, 680}, .size = {92, 16}, .font = font, .tabIndex = 53, .format = amount});
  g.hidden({.name = "S89Part3bRow2", .at = {790, 682}, .script = &S89_3a_S89Part3bRow2_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd3", .at = {48, 702}, .size = {128, 14}, .font = font, .tabIndex = 55, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS3", .at = {204, 702}, .size = {92, 14}, .font = font, .tabIndex = 56, .format = amount});
  g.field({.name = "S89Part2BDed3", .at = {369, 702}, .size = {92, 14}, .font = font, .tabIndex = 57, .format = amount});
  g.field({.name = "S89Part2BLine2803", .at = {531, 700}, .size = {92, 16}, .font = font, .tabIndex = 58, .format = amount});
  g.hidden({.name = "S89Part3bRow3", .at = {790, 702}, .script = &S89_3a_S89Part3bRow3_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd4", .at = {48, 722}, .size = {128, 14}, .font = font, .tabIndex = 60, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS4", .at = {204, 722}, .size = {92, 14}, .font = font, .tabIndex = 61, .format = amount});
  g.field({.name = "S89Part2BDed4", .at = {369, 722}, .size = {92, 14}, .font = font, .tabIndex = 62, .format = amount});
  g.field({.name = "S89Part2BLine2804", .at = {531, 720}, .size = {92, 16}, .font = font, .tabIndex = 63, .format = amount});
  g.hidden({.name = "S89Part3bRow4", .at = {790, 722}, .script = &S89_3a_S89Part3bRow4_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd5", .at = {48, 742}, .size = {128, 14}, .font = font, .tabIndex = 65, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS5", .at = {204, 742}, .size = {92, 14}, .font = font, .tabIndex = 66, .format = amount});
  g.field({.name = "S89Part2BDed5", .at = {369, 742}, .size = {92, 14}, .font = font, .tabIndex = 67, .format = amount});
  g.field({.name = "S89Part2BLine2805", .at = {531, 740}, .size = {92, 16}, .font = font, .tabIndex = 68, .format = amount});
  g.hidden({.name = "S89Part3bRow5", .at = {790, 742}, .script = &S89_3a_S89Part3bRow5_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd6", .at = {48, 762}, .size = {128, 14}, .font = font, .tabIndex = 70, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS6", .at = {204, 762}, .size = {92, 14}, .font = font, .tabIndex = 71, .format = amount});
  g.field({.name = "S89Part2BDed6", .at = {369, 762}, .size = {92, 14}, .font = font, .tabIndex = 72, .format = amount});
  g.field({.name = "S89Part2BLine2806", .at = {531, 760}, .size = {92, 16}, .font = font, .tabIndex = 73, .format = amount});
  g.hidden({.name = "S89Part3bRow6", .at = {790, 762}, .script = &S89_3a_S89Part3bRow6_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd7", .at = {48, 782}, .size = {128, 14}, .font = font, .tabIndex = 75, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS7", .at = {204, 782}, .size = {92, 14}, .font = font, .tabIndex = 76, .format = amount});
  g.field({.name = "S89Part2BDed7", .at = {369, 782}, .size = {92, 14}, .font = font, .tabIndex = 77, .format = amount});
  g.field({.name = "S89Part2BLine2807", .at = {531, 780}, .size = {92, 16}, .font = font, .tabIndex = 78, .format = amount});
  g.hidden({.name = "S89Part3bRow7", .at = {790, 782}, .script = &S89_3a_S89Part3bRow7_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd8", .at = {48, 802}, .size = {128, 14}, .font = font, .tabIndex = 80, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS8", .at = {204, 802}, .size = {92, 14}, .font = font, .tabIndex = 81, .format = amount});
  g.field({.name = "S89Part2BDed8", .at = {369, 802}, .size = {92, 14}, .font = font, .tabIndex = 82, .format = amount});
  g.field({.name = "S89Part2BLine2808", .at = {531, 800}, .size = {92, 16}, .font = font, .tabIndex = 83, .format = amount});
  g.hidden({.name = "S89Part3bRow8", .at = {790, 802}, .script = &S89_3a_S89Part3bRow8_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd9", .at = {48, 822}, .size = {128, 14}, .font = font, .tabIndex = 85, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS9", .at = {204, 822}, .size = {92, 14}, .font = font, .tabIndex = 86, .format = amount});
  g.field({.name = "S89Part2BDed9", .at = {369, 822}, .size = {92, 14}, .font = font, .tabIndex = 87, .format = amount});
  g.field({.name = "S89Part2BLine2809", .at = {531, 820}, .size = {92, 16}, .font = font, .tabIndex = 88, .format = amount});
  g.hidden({.name = "S89Part3bRow9", .at = {790, 822}, .script = &S89_3a_S89Part3bRow9_Script, .format = flag});
  g.field({.name = "S89Part2BYearEnd10", .at = {48, 842}, .size = {128, 14}, .font = font, .tabIndex = 90, .zeroSuppress = false, .kerning = 8, .format = date});
  g.field({.name = "S89Part2BLineS10", .at = {204, 842}, .size = {92, 14}, .font = font, .tabIndex = 91, .format = amount});
  g.field({.name = "S89Part2BDed10", .at = {369, 842}, .size = {92, 14}, .font = font, .tabIndex = 92, .format = amount});
  g.field({.name = "S89Part2BLine28010", .at = {531, 840}, .size = {92, 16}, .font = font, .tabIndex = 93, .format = amount});
  g.hidden({.name = "S89Part3bRow10", .at = {790, 842}, .script = &S89_3a_S89Part3bRow10_Script, .format = flag});
  g.field({.name = "S89Part2BLine280Tot", .at = {531, 858}, .size = {92, 16}, .font = font, .script = &S89_3a_S89Part2BLine280Tot_Script, .tabIndex = 95, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "Print89_2", .at = {790, 858}, .script = &S89_3a_Print89_2_Script, .format = flag});
  g.field({.name = "seeCalc563", .at = {330, 1014}, .size = {190, 16}, .script = &S89_3a_seeCalc563_Script, .tabIndex = 97, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  // clang-format on
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S89_3a());
  return g.page();
}

}  // namespace sabrenix
