// Schedule 89, page 2: Part 2A's twelve rows and their totals over the
// government form's second page (landscape).
#include "federal/S89_2T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S89_2T22025::S89_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 1056, .Height = 816, .PrnDepth = 816, .PrintSelector = "Print89_2", .Name = "S89_2",
                      .PdfFile = "S89E.pdf", .PdfIndex = 2, .FrPdfFile = std::nullopt, .frPdfIndex = 0,
                      .Title = "Request for Capital Dividend Account Balance Verification", .FTitle = "Liste 2D",
                      .Tooltip = "Request for Capital Dividend Account Balance Verification", .FTooltip = "Liste 2D"});
  const morvane::Formatter* flag = Formats::DefaultFormatter2();
  const morvane::Formatter* amount = Formats::CurrencyFormatter4();
  const morvane::Font* font = Fonts::Font1();
  g.hidden({.name = "S89Part2Error", .at = {1030, 300}, .script = &S89_2_S89Part2Error_Script, .format = Formats::DefaultFormatter1()});
  // clang-format off
  g.hidden({.name = "S89Part2ARow1", .at = {1030, 322}, .script = &S89_2_S89Part2ARow1_Script, .format = flag});
  g.field({.name = "S89_080a_1", .at = {49, 322}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 1, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_1", .at = {225, 322}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 2, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd1", .at = {288, 322}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 3, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG1", .at = {433, 322}, .size = {92, 14}, .font = font, .tabIndex = 4, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR1", .at = {550, 322}, .size = {92, 14}, .font = font, .tabIndex = 5, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID1", .at = {646, 322}, .size = {92, 14}, .font = font, .tabIndex = 6, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG1", .at = {741, 322}, .size = {92, 14}, .font = font, .tabIndex = 7, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust1", .at = {837, 322}, .size = {92, 14}, .font = font, .tabIndex = 8, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable1", .at = {933, 322}, .size = {92, 14}, .font = font, .tabIndex = 9, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow2", .at = {1030, 342}, .script = &S89_2_S89Part2ARow2_Script, .format = flag});
  g.field({.name = "S89_080a_2", .at = {49, 342}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 10, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_2", .at = {225, 342}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 11, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd2", .at = {288, 342}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 12, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG2", .at = {433, 342}, .size = {92, 14}, .font = font, .tabIndex = 13, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR2", .at = {550, 342}, .size = {92, 14}, .font = font, .tabIndex = 14, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID2", .at = {646, 342}, .size = {92, 14}, .font = font, .tabIndex = 15, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG2", .at = {741, 342}, .size = {92, 14}, .font = font, .tabIndex = 16, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust2", .at = {837, 342}, .size = {92, 14}, .font = font, .tabIndex = 17, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable2", .at = {933, 342}, .size = {92, 14}, .font = font, .tabIndex = 18, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow3", .at = {1030, 362}, .script = &S89_2_S89Part2ARow3_Script, .format = flag});
  g.field({.name = "S89_080a_3", .at = {49, 362}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 19, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_3", .at = {225, 362}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 20, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd3", .at = {288, 362}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 21, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG3", .at = {433, 362}, .size = {92, 14}, .font = font, .tabIndex = 22, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR3", .at = {550, 362}, .size = {92, 14}, .font = font, .tabIndex = 23, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID3", .at = {646, 362}, .size = {92, 14}, .font = font, .tabIndex = 24, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG3", .at = {741, 362}, .size = {92, 14}, .font = font, .tabIndex = 25, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust3", .at = {837, 362}, .size = {92, 14}, .font = font, .tabIndex = 26, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable3", .at = {933, 362}, .size = {92, 14}, .font = font, .tabIndex = 27, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow4", .at = {1030, 382}, .script = &S89_2_S89Part2ARow4_Script, .format = flag});
  g.field({.name = "S89_080a_4", .at = {49, 382}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 28, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_4", .at = {225, 382}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 29, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd4", .at = {288, 382}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 30, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG4", .at = {433, 382}, .size = {92, 14}, .font = font, .tabIndex = 31, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR4", .at = {550, 382}, .size = {92, 14}, .font = font, .tabIndex = 32, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID4", .at = {646, 382}, .size = {92, 14}, .font = font, .tabIndex = 33, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG4", .at = {741, 382}, .size = {92, 14}, .font = font, .tabIndex = 34, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust4", .at = {837, 382}, .size = {92, 14}, .font = font, .tabIndex = 35, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable4", .at = {933, 382}, .size = {92, 14}, .font = font, .tabIndex = 36, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow5", .at = {1030, 402}, .script = &S89_2_S89Part2ARow5_Script, .format = flag});
  g.field({.name = "S89_080a_5", .at = {49, 402}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 37, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_5", .at = {225, 402}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 38, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd5", .at = {288, 402}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 39, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG5", .at = {433, 402}, .size = {92, 14}, .font = font, .tabIndex = 40, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR5", .at = {550, 402}, .size = {92, 14}, .font = font, .tabIndex = 41, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID5", .at = {646, 402}, .size = {92, 14}, .font = font, .tabIndex = 42, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG5", .at = {741, 402}, .size = {92, 14}, .font = font, .tabIndex = 43, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust5", .at = {837, 402}, .size = {92, 14}, .font = font, .tabIndex = 44, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable5", .at = {933, 402}, .size = {92, 14}, .font = font, .tabIndex = 45, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow6", .at = {1030, 422}, .script = &S89_2_S89Part2ARow6_Script, .format = flag});
  g.field({.name = "S89_080a_6", .at = {49, 422}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 46, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_6", .at = {225, 422}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 47, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd6", .at = {288, 422}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 48, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG6", .at = {433, 422}, .size = {92, 14}, .font = font, .tabIndex = 49, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR6", .at = {550, 422}, .size = {92, 14}, .font = font, .tabIndex = 50, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID6", .at = {646, 422}, .size = {92, 14}, .font = font, .tabIndex = 51, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG6", .at = {741, 422}, .size = {92, 14}, .font = font, .tabIndex = 52, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust6", .at = {837, 422}, .size = {92, 14}, .font = font, .tabIndex = 53, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable6", .at = {933, 422}, .size = {92, 14}, .font = font, .tabIndex = 54, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow7", .at = {1030, 442}, .script = &S89_2_S89Part2ARow7_Script, .format = flag});
  g.field({.name = "S89_080a_7", .at = {49, 442}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 55, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_7", .at = {225, 442}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 56, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd7", .at = {288, 442}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 57, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG7", .at = {433, 442}, .size = {92, 14}, .font = font, .tabIndex = 58, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR7", .at = {550, 442}, .size = {92, 14}, .font = font, .tabIndex = 59, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID7", .at = {646, 442}, .size = {92, 14}, .font = font, .tabIndex = 60, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG7", .at = {741, 442}, .size = {92, 14}, .font = font, .tabIndex = 61, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust7", .at = {837, 442}, .size = {92, 14}, .font = font, .tabIndex = 62, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable7", .at = {933, 442}, .size = {92, 14}, .font = font, .tabIndex = 63, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow8", .at = {1030, 462}, .script = &S89_2_S89Part2ARow8_Script, .format = flag});
  g.field({.name = "S89_080a_8", .at = {49, 462}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 64, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_8", .at = {225, 462}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 65, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd8", .at = {288, 462}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 66, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG8", .at = {433, 462}, .size = {92, 14}, .font = font, .tabIndex = 67, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR8", .at = {550, 462}, .size = {92, 14}, .font = font, .tabIndex = 68, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID8", .at = {646, 462}, .size = {92, 14}, .font = font, .tabIndex = 69, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG8", .at = {741, 462}, .size = {92, 14}, .font = font, .tabIndex = 70, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust8", .at = {837, 462}, .size = {92, 14}, .font = font, .tabIndex = 71, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable8", .at = {933, 462}, .size = {92, 14}, .font = font, .tabIndex = 72, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow9", .at = {1030, 482}, .script = &S89_2_S89Part2ARow9_Script, .format = flag});
  g.field({.name = "S89_080a_9", .at = {49, 482}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 73, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_9", .at = {225, 482}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 74, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd9", .at = {288, 482}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 75, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG9", .at = {433, 482}, .size = {92, 14}, .font = font, .tabIndex = 76, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR9", .at = {550, 482}, .size = {92, 14}, .font = font, .tabIndex = 77, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID9", .at = {646, 482}, .size = {92, 14}, .font = font, .tabIndex = 78, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG9", .at = {741, 482}, .size = {92, 14}, .font = font, .tabIndex = 79, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust9", .at = {837, 482}, .size = {92, 14}, .font = font, .tabIndex = 80, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable9", .at = {933, 482}, .size = {92, 14}, .font = font, .tabIndex = 81, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow10", .at = {1030, 502}, .script = &S89_2_S89Part2ARow10_Script, .format = flag});
  g.field({.name = "S89_080a_10", .at = {49, 502}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 82, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_10", .at = {225, 502}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 83, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd10", .at = {288, 502}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 84, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG10", .at = {433, 502}, .size = {92, 14}, .font = font, .tabIndex = 85, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR10", .at = {550, 502}, .size = {92, 14}, .font = font, .tabIndex = 86, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID10", .at = {646, 502}, .size = {92, 14}, .font = font, .tabIndex = 87, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG10", .at = {741, 502}, .size = {92, 14}, .font = font, .tabIndex = 88, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust10", .at = {837, 502}, .size = {92, 14}, .font = font, .tabIndex = 89, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable10", .at = {933, 502}, .size = {92, 14}, .font = font, .tabIndex = 90, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow11", .at = {1030, 522}, .script = &S89_2_S89Part2ARow11_Script, .format = flag});
  g.field({.name = "S89_080a_11", .at = {49, 522}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 91, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_11", .at = {225, 522}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 92, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd11", .at = {288, 522}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 93, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG11", .at = {433, 522}, .size = {92, 14}, .font = font, .tabIndex = 94, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR11", .at = {550, 522}, .size = {92, 14}, .font = font, .tabIndex = 95, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID11", .at = {646, 522}, .size = {92, 14}, .font = font, .tabIndex = 96, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG11", .at = {741, 522}, .size = {92, 14}, .font = font, .tabIndex = 97, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust11", .at = {837, 522}, .size = {92, 14}, .font = font, .tabIndex = 98, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable11", .at = {935, 522}, .size = {92, 14}, .font = font, .tabIndex = 99, .zeroSuppress = false, .format = amount});
  g.hidden({.name = "S89Part2ARow12", .at = {1030, 542}, .script = &S89_2_S89Part2ARow12_Script, .format = flag});
  g.field({.name = "S89_080a_12", .at = {49, 542}, .size = {144, 14}, .frSize = Size{140, 14}, .font = font, .tabIndex = 100, .zeroSuppress = false, .kerning = 9, .format = Formats::SINFormatter3()});
  g.field({.name = "S89_080b_12", .at = {225, 542}, .size = {61, 14}, .frSize = Size{60, 14}, .font = font, .tabIndex = 101, .zeroSuppress = false, .kerning = 4, .format = Formats::NumericTextFormatter8()});
  g.field({.name = "S89Part2YearEnd12", .at = {288, 542}, .size = {128, 14}, .frSize = Size{127, 14}, .font = font, .tabIndex = 102, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part2NTCG12", .at = {433, 542}, .size = {92, 14}, .font = font, .tabIndex = 103, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDR12", .at = {550, 542}, .size = {92, 14}, .font = font, .tabIndex = 104, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2PLID12", .at = {646, 542}, .size = {92, 14}, .font = font, .tabIndex = 105, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CG12", .at = {741, 542}, .size = {92, 14}, .font = font, .tabIndex = 106, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDTrust12", .at = {837, 542}, .size = {92, 14}, .font = font, .tabIndex = 107, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2CDPayable12", .at = {935, 542}, .size = {92, 14}, .font = font, .tabIndex = 108, .zeroSuppress = false, .format = amount});
  g.field({.name = "S89Part2NTCGTot", .at = {433, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2NTCGTot_Script, .tabIndex = 109, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part2CDRTot", .at = {550, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2CDRTot_Script, .tabIndex = 110, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part2PLIDTot", .at = {646, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2PLIDTot_Script, .tabIndex = 111, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part2CGTot", .at = {741, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2CGTot_Script, .tabIndex = 112, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part2CDTrustTot", .at = {837, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2CDTrustTot_Script, .tabIndex = 113, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part2CDPayableTot", .at = {935, 560}, .size = {92, 16}, .font = font, .script = &S89_2_S89Part2CDPayableTot_Script, .tabIndex = 114, .zeroSuppress = false, .legitimate = true, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  // clang-format on
  g.hidden({.name = "S89ReportPart2A", .at = {1030, 560}, .script = &S89_2_S89ReportPart2A_Script, .format = flag});
  g.field({.name = "seeCalc563", .at = {415, 788}, .size = {190, 16}, .script = &S89_2_seeCalc563_Script, .tabIndex = 115, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  g.hidden({.name = "Print89_2", .at = {1030, 580}, .script = &S89_2_Print89_2_Script, .format = flag});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S89_2());
  return g.page();
}

}  // namespace sabrenix
