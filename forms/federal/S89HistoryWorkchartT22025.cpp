// The capital dividend account workchart: fifteen rows of seven columns a
// copy over Schedule 89's page 3, the row flags and the list of filled rows.
#include "federal/S89HistoryWorkchartT22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* S89Part1WorkchartT22025::S89Part1Workchart_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .Name = "S89Part1Workchart", .PdfFile = "S89E.pdf",
                      .PdfIndex = 3, .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "S89 workchart CDA", .Tooltip = "S89 workchart CDA"});
  const morvane::Formatter* flag = Formats::DefaultFormatter1();
  const morvane::Font* keyedFont = Fonts::Font1();
  g.function({.name = "seePageFunctionField24", .at = {19, 88}, .size = {20, 20}, .script = &S89Part1Workchart_seePageFunctionField24_Script, .format = flag});
  g.hidden({.name = "CurYrDataCDA", .at = {905, 186}, .script = &S89Part1Workchart_CurYrDataCDA_Script, .format = flag});
  g.hidden({.name = "CDAValidRows", .at = {1037, 186}, .script = &S89Part1Workchart_CDAValidRows_Script, .format = Formats::TextFormatter1()});

  // Row 0 is the current year; rows 1 to 14 earlier years, keyed.
  // clang-format off
  g.field({.name = "S89Part1Col1_0", .at = {50, 240}, .size = {128, 16}, .script = &S89Part1Workchart_S89Part1Col1_0_Script, .tabIndex = 4, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  g.field({.name = "S89Part1Col2_0", .at = {263, 240}, .size = {81, 16}, .script = &S89Part1Workchart_S89Part1Col2_0_Script, .tabIndex = 5, .vAlign = 2, .jump = "S6_3.S6Line890", .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89Part1Co3_0", .at = {452, 240}, .size = {81, 16}, .script = &S89Part1Workchart_S89Part1Co3_0_Script, .tabIndex = 6, .vAlign = 2, .jump = "S3A.Section83Dividends", .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89Part1Co4_0", .at = {571, 240}, .size = {81, 16}, .font = keyedFont, .tabIndex = 7, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_0", .at = {690, 240}, .size = {81, 16}, .font = keyedFont, .tabIndex = 8, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_0", .at = {805, 240}, .size = {81, 16}, .font = keyedFont, .tabIndex = 9, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_0", .at = {923, 240}, .size = {81, 16}, .script = &S89Part1Workchart_S89Part1Co7_0_Script, .tabIndex = 10, .vAlign = 2, .jump = "S3B.S3Line510", .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "IsCDARowCur", .at = {1037, 240}, .script = &S89Part1Workchart_IsCDARowCur_Script, .format = flag});
  g.field({.name = "S89Part1Col1_1", .at = {50, 262}, .size = {128, 14}, .font = keyedFont, .tabIndex = 12, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_1", .at = {263, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 13, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_1", .at = {452, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 14, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_1", .at = {571, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 15, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_1", .at = {690, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 16, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_1", .at = {805, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 17, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_1", .at = {923, 262}, .size = {81, 14}, .font = keyedFont, .tabIndex = 18, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow1", .at = {1037, 262}, .script = &S89Part1Workchart_IsCDARow1_Script, .format = flag});
  g.field({.name = "S89Part1Col1_2", .at = {50, 282}, .size = {128, 14}, .font = keyedFont, .tabIndex = 20, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_2", .at = {263, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 21, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_2", .at = {452, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 22, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_2", .at = {571, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 23, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_2", .at = {690, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 24, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_2", .at = {805, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 25, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_2", .at = {923, 282}, .size = {81, 14}, .font = keyedFont, .tabIndex = 26, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow2", .at = {1037, 282}, .script = &S89Part1Workchart_IsCDARow2_Script, .format = flag});
  g.field({.name = "S89Part1Col1_3", .at = {50, 302}, .size = {128, 14}, .font = keyedFont, .tabIndex = 28, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_3", .at = {263, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 29, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_3", .at = {452, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 30, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_3", .at = {571, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 31, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_3", .at = {690, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 32, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_3", .at = {805, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 33, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_3", .at = {923, 302}, .size = {81, 14}, .font = keyedFont, .tabIndex = 34, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow3", .at = {1037, 302}, .script = &S89Part1Workchart_IsCDARow3_Script, .format = flag});
  g.field({.name = "S89Part1Col1_4", .at = {50, 322}, .size = {128, 14}, .font = keyedFont, .tabIndex = 36, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_4", .at = {263, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 37, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_4", .at = {452, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 38, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_4", .at = {571, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 39, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_4", .at = {690, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 40, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_4", .at = {805, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 41, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_4", .at = {923, 322}, .size = {81, 14}, .font = keyedFont, .tabIndex = 42, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow4", .at = {1037, 322}, .script = &S89Part1Workchart_IsCDARow4_Script, .format = flag});
  g.field({.name = "S89Part1Col1_5", .at = {50, 342}, .size = {128, 14}, .font = keyedFont, .tabIndex = 44, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_5", .at = {263, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 45, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_5", .at = {452, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 46, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_5", .at = {571, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 47, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_5", .at = {690, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 48, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_5", .at = {805, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 49, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_5", .at = {923, 342}, .size = {81, 14}, .font = keyedFont, .tabIndex = 50, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow5", .at = {1037, 342}, .script = &S89Part1Workchart_IsCDARow5_Script, .format = flag});
  g.field({.name = "S89Part1Col1_6", .at = {50, 362}, .size = {128, 14}, .font = keyedFont, .tabIndex = 52, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_6", .at = {263, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 53, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_6", .at = {452, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 54, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_6", .at = {571, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 55, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_6", .at = {690, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 56, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_6", .at = {805, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 57, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_6", .at = {923, 362}, .size = {81, 14}, .font = keyedFont, .tabIndex = 58, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow6", .at = {1037, 362}, .script = &S89Part1Workchart_IsCDARow6_Script, .format = flag});
  g.field({.name = "S89Part1Col1_7", .at = {50, 382}, .size = {128, 14}, .font = keyedFont, .tabIndex = 60, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_7", .at = {263, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 61, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_7", .at = {452, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 62, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_7", .at = {571, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 63, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_7", .at = {690, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 64, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_7", .at = {805, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 65, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_7", .at = {923, 382}, .size = {81, 14}, .font = keyedFont, .tabIndex = 66, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow7", .at = {1037, 382}, .script = &S89Part1Workchart_IsCDARow7_Script, .format = flag});
  g.field({.name = "S89Part1Col1_8", .at = {50, 402}, .size = {128, 14}, .font = keyedFont, .tabIndex = 68, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_8", .at = {263, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 69, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_8", .at = {452, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 70, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_8", .at = {571, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 71, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_8", .at = {690, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 72, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_8", .at = {805, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 73, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_8", .at = {923, 402}, .size = {81, 14}, .font = keyedFont, .tabIndex = 74, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow8", .at = {1037, 402}, .script = &S89Part1Workchart_IsCDARow8_Script, .format = flag});
  g.field({.name = "S89Part1Col1_9", .at = {50, 422}, .size = {128, 14}, .font = keyedFont, .tabIndex = 76, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_9", .at = {263, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 77, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_9", .at = {452, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 78, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_9", .at = {571, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 79, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_9", .at = {690, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 80, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_9", .at = {805, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 81, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_9", .at = {923, 422}, .size = {81, 14}, .font = keyedFont, .tabIndex = 82, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow9", .at = {1037, 422}, .script = &S89Part1Workchart_IsCDARow9_Script, .format = flag});
  g.field({.name = "S89Part1Col1_10", .at = {50, 442}, .size = {128, 14}, .font = keyedFont, .tabIndex = 84, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_10", .at = {263, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 85, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_10", .at = {452, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 86, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_10", .at = {571, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 87, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_10", .at = {690, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 88, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_10", .at = {805, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 89, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_10", .at = {923, 442}, .size = {81, 14}, .font = keyedFont, .tabIndex = 90, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow10", .at = {1037, 442}, .script = &S89Part1Workchart_IsCDARow10_Script, .format = flag});
  g.field({.name = "S89Part1Col1_11", .at = {50, 462}, .size = {128, 14}, .font = keyedFont, .tabIndex = 92, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_11", .at = {263, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 93, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_11", .at = {452, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 94, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_11", .at = {571, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 95, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_11", .at = {690, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 96, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_11", .at = {805, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 97, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_11", .at = {923, 462}, .size = {81, 14}, .font = keyedFont, .tabIndex = 98, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow11", .at = {1037, 462}, .script = &S89Part1Workchart_IsCDARow11_Script, .format = flag});
  g.field({.name = "S89Part1Col1_12", .at = {50, 482}, .size = {128, 14}, .font = keyedFont, .tabIndex = 100, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_12", .at = {263, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 101, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_12", .at = {452, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 102, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_12", .at = {571, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 103, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_12", .at = {690, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 104, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_12", .at = {805, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 105, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_12", .at = {923, 482}, .size = {81, 14}, .font = keyedFont, .tabIndex = 106, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow12", .at = {1037, 482}, .script = &S89Part1Workchart_IsCDARow12_Script, .format = flag});
  g.field({.name = "S89Part1Col1_13", .at = {50, 502}, .size = {128, 14}, .font = keyedFont, .tabIndex = 108, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_13", .at = {263, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 109, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_13", .at = {452, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 110, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_13", .at = {571, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 111, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_13", .at = {690, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 112, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_13", .at = {805, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 113, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_13", .at = {923, 502}, .size = {81, 14}, .font = keyedFont, .tabIndex = 114, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow13", .at = {1037, 502}, .script = &S89Part1Workchart_IsCDARow13_Script, .format = flag});
  g.field({.name = "S89Part1Col1_14", .at = {50, 522}, .size = {128, 14}, .font = keyedFont, .tabIndex = 116, .zeroSuppress = false, .kerning = 8, .format = Formats::DateFormatter7()});
  g.field({.name = "S89Part1Col2_14", .at = {263, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 117, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co3_14", .at = {452, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 118, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co4_14", .at = {571, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 119, .format = Formats::CurrencyFormatter21()});
  g.field({.name = "S89Part1Co5_14", .at = {690, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 120, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co6_14", .at = {805, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 121, .format = Formats::CurrencyFormatter5()});
  g.field({.name = "S89Part1Co7_14", .at = {923, 522}, .size = {81, 14}, .font = keyedFont, .tabIndex = 122, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "IsCDARow14", .at = {1037, 522}, .script = &S89Part1Workchart_IsCDARow14_Script, .format = flag});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
