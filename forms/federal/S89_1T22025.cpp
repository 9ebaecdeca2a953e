// Schedule 89, page 3: fifteen rows of the account's history a copy, the
// running column totals and the schedule's print flag, over the government
// form's third page (landscape).
#include "federal/S89_1T22025.h"

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};

}  // namespace

morvane::Page* S89_1T22025::S89_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 1056, .Height = 816, .PrnDepth = 816, .PrintSelector = "Print89", .Name = "S89_1",
                      .PdfFile = "S89E.pdf", .PdfIndex = 3, .FrPdfFile = std::nullopt, .frPdfIndex = 0, .Title = "S89 Page 3", .Tooltip = "S89 Page 3"});
  const morvane::Formatter* flag = Formats::DefaultFormatter1();
  const morvane::Formatter* rowFlag = Formats::DefaultFormatter2();
  // clang-format off
  g.function({.name = "seePageFunctionField23", .at = kOffPage, .script = &S89_1_seePageFunctionField23_Script, .format = flag});
  g.function({.name = "CDAPart1_ArgumentNUM", .at = kOffPage, .script = &S89_1_CDAPart1_ArgumentNUM_Script, .registered = false, .format = flag});
  g.function({.name = "seePageFunctionField22", .at = kOffPage, .script = &S89_1_seePageFunctionField22_Script, .format = flag});
  g.hidden({.name = "Part1InstStr", .at = kOffPage, .copyOf = "S89Part1Workchart.CDAValidRows", .format = Formats::TextFormatter1()});
  g.hidden({.name = "IsCurrentYearRow", .at = kOffPage, .script = &S89_1_IsCurrentYearRow_Script, .format = flag});
  g.hidden({.name = "seeFunctionField5", .at = kOffPage, .script = &S89_1_seeFunctionField5_Script, .format = flag});
  g.hidden({.name = "S89ReportPart2B", .at = kOffPage, .script = &S89_1_S89ReportPart2B_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BRow1", .at = kOffPage, .script = &S89_1_S89Part2BRow1_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol1", .at = kOffPage, .script = &S89_1_S89Part2BCol1_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol1P", .at = {48, 240}, .size = {130, 16}, .script = &S89_1_S89Part2BCol1P_Script, .tabIndex = 10, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_1", .at = {254, 240}, .size = {81, 16}, .script = &S89_1_S89L110_1_Script, .tabIndex = 11, .vAlign = 2, .jump = "S89Part1Workchart.S89Part1Col2_0", .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_1", .at = {454, 240}, .size = {81, 16}, .script = &S89_1_S89L120_1_Script, .tabIndex = 12, .vAlign = 2, .jump = "S89Part1Workchart.S89Part1Co3_0", .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_1", .at = {574, 240}, .size = {81, 16}, .script = &S89_1_S89L130_1_Script, .tabIndex = 13, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_1", .at = {688, 240}, .size = {81, 16}, .script = &S89_1_S89L140_1_Script, .tabIndex = 14, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_1", .at = {806, 240}, .size = {81, 16}, .script = &S89_1_S89L150_1_Script, .tabIndex = 15, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_1", .at = {923, 240}, .size = {81, 16}, .script = &S89_1_S89L160_1_Script, .tabIndex = 16, .vAlign = 2, .jump = "S89Part1Workchart.S89Part1Co7_0", .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow2", .at = kOffPage, .script = &S89_1_S89Part2BRow2_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol2", .at = kOffPage, .script = &S89_1_S89Part2BCol2_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol2P", .at = {48, 260}, .size = {130, 16}, .script = &S89_1_S89Part2BCol2P_Script, .tabIndex = 19, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_2", .at = {254, 260}, .size = {81, 16}, .script = &S89_1_S89L110_2_Script, .tabIndex = 20, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_2", .at = {454, 260}, .size = {81, 16}, .script = &S89_1_S89L120_2_Script, .tabIndex = 21, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_2", .at = {574, 260}, .size = {81, 16}, .script = &S89_1_S89L130_2_Script, .tabIndex = 22, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_2", .at = {688, 260}, .size = {81, 16}, .script = &S89_1_S89L140_2_Script, .tabIndex = 23, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_2", .at = {806, 260}, .size = {81, 16}, .script = &S89_1_S89L150_2_Script, .tabIndex = 24, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_2", .at = {923, 260}, .size = {81, 16}, .script = &S89_1_S89L160_2_Script, .tabIndex = 25, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow3", .at = kOffPage, .script = &S89_1_S89Part2BRow3_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol3", .at = kOffPage, .script = &S89_1_S89Part2BCol3_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol3P", .at = {48, 280}, .size = {130, 16}, .script = &S89_1_S89Part2BCol3P_Script, .tabIndex = 28, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_3", .at = {254, 280}, .size = {81, 16}, .script = &S89_1_S89L110_3_Script, .tabIndex = 29, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_3", .at = {454, 280}, .size = {81, 16}, .script = &S89_1_S89L120_3_Script, .tabIndex = 30, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_3", .at = {574, 280}, .size = {81, 16}, .script = &S89_1_S89L130_3_Script, .tabIndex = 31, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_3", .at = {688, 280}, .size = {81, 16}, .script = &S89_1_S89L140_3_Script, .tabIndex = 32, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_3", .at = {806, 280}, .size = {81, 16}, .script = &S89_1_S89L150_3_Script, .tabIndex = 33, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_3", .at = {923, 280}, .size = {81, 16}, .script = &S89_1_S89L160_3_Script, .tabIndex = 34, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow4", .at = kOffPage, .script = &S89_1_S89Part2BRow4_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol4", .at = kOffPage, .script = &S89_1_S89Part2BCol4_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol4P", .at = {48, 300}, .size = {130, 16}, .script = &S89_1_S89Part2BCol4P_Script, .tabIndex = 37, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_4", .at = {254, 300}, .size = {81, 16}, .script = &S89_1_S89L110_4_Script, .tabIndex = 38, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_4", .at = {454, 300}, .size = {81, 16}, .script = &S89_1_S89L120_4_Script, .tabIndex = 39, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_4", .at = {574, 300}, .size = {81, 16}, .script = &S89_1_S89L130_4_Script, .tabIndex = 40, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_4", .at = {688, 300}, .size = {81, 16}, .script = &S89_1_S89L140_4_Script, .tabIndex = 41, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_4", .at = {806, 300}, .size = {81, 16}, .script = &S89_1_S89L150_4_Script, .tabIndex = 42, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_4", .at = {923, 300}, .size = {81, 16}, .script = &S89_1_S89L160_4_Script, .tabIndex = 43, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow5", .at = kOffPage, .script = &S89_1_S89Part2BRow5_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol5", .at = kOffPage, .script = &S89_1_S89Part2BCol5_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol5P", .at = {48, 320}, .size = {130, 16}, .script = &S89_1_S89Part2BCol5P_Script, .tabIndex = 46, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_5", .at = {254, 320}, .size = {81, 16}, .script = &S89_1_S89L110_5_Script, .tabIndex = 47, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_5", .at = {454, 320}, .size = {81, 16}, .script = &S89_1_S89L120_5_Script, .tabIndex = 48, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_5", .at = {574, 320}, .size = {81, 16}, .script = &S89_1_S89L130_5_Script, .tabIndex = 49, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_5", .at = {688, 320}, .size = {81, 16}, .script = &S89_1_S89L140_5_Script, .tabIndex = 50, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_5", .at = {806, 320}, .size = {81, 16}, .script = &S89_1_S89L150_5_Script, .tabIndex = 51, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_5", .at = {923, 320}, .size = {81, 16}, .script = &S89_1_S89L160_5_Script, .tabIndex = 52, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow6", .at = kOffPage, .script = &S89_1_S89Part2BRow6_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol6", .at = kOffPage, .script = &S89_1_S89Part2BCol6_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol6P", .at = {48, 340}, .size = {130, 16}, .script = &S89_1_S89Part2BCol6P_Script, .tabIndex = 55, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_6", .at = {254, 340}, .size = {81, 16}, .script = &S89_1_S89L110_6_Script, .tabIndex = 56, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_6", .at = {454, 340}, .size = {81, 16}, .script = &S89_1_S89L120_6_Script, .tabIndex = 57, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_6", .at = {574, 340}, .size = {81, 16}, .script = &S89_1_S89L130_6_Script, .tabIndex = 58, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_6", .at = {688, 340}, .size = {81, 16}, .script = &S89_1_S89L140_6_Script, .tabIndex = 59, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_6", .at = {806, 340}, .size = {81, 16}, .script = &S89_1_S89L150_6_Script, .tabIndex = 60, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_6", .at = {923, 340}, .size = {81, 16}, .script = &S89_1_S89L160_6_Script, .tabIndex = 61, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow7", .at = kOffPage, .script = &S89_1_S89Part2BRow7_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol7", .at = kOffPage, .script = &S89_1_S89Part2BCol7_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol7P", .at = {48, 360}, .size = {130, 16}, .script = &S89_1_S89Part2BCol7P_Script, .tabIndex = 64, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_7", .at = {254, 360}, .size = {81, 16}, .script = &S89_1_S89L110_7_Script, .tabIndex = 65, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_7", .at = {454, 360}, .size = {81, 16}, .script = &S89_1_S89L120_7_Script, .tabIndex = 66, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_7", .at = {574, 360}, .size = {81, 16}, .script = &S89_1_S89L130_7_Script, .tabIndex = 67, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_7", .at = {688, 360}, .size = {81, 16}, .script = &S89_1_S89L140_7_Script, .tabIndex = 68, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_7", .at = {806, 360}, .size = {81, 16}, .script = &S89_1_S89L150_7_Script, .tabIndex = 69, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_7", .at = {923, 360}, .size = {81, 16}, .script = &S89_1_S89L160_7_Script, .tabIndex = 70, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow8", .at = kOffPage, .script = &S89_1_S89Part2BRow8_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol8", .at = kOffPage, .script = &S89_1_S89Part2BCol8_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol8P", .at = {48, 380}, .size = {130, 16}, .script = &S89_1_S89Part2BCol8P_Script, .tabIndex = 73, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_8", .at = {254, 380}, .size = {81, 16}, .script = &S89_1_S89L110_8_Script, .tabIndex = 74, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_8", .at = {454, 380}, .size = {81, 16}, .script = &S89_1_S89L120_8_Script, .tabIndex = 75, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_8", .at = {574, 380}, .size = {81, 16}, .script = &S89_1_S89L130_8_Script, .tabIndex = 76, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_8", .at = {688, 380}, .size = {81, 16}, .script = &S89_1_S89L140_8_Script, .tabIndex = 77, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_8", .at = {806, 380}, .size = {81, 16}, .script = &S89_1_S89L150_8_Script, .tabIndex = 78, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_8", .at = {923, 380}, .size = {81, 16}, .script = &S89_1_S89L160_8_Script, .tabIndex = 79, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow9", .at = kOffPage, .script = &S89_1_S89Part2BRow9_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol9", .at = kOffPage, .script = &S89_1_S89Part2BCol9_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol9P", .at = {48, 400}, .size = {130, 16}, .script = &S89_1_S89Part2BCol9P_Script, .tabIndex = 82, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_9", .at = {254, 400}, .size = {81, 16}, .script = &S89_1_S89L110_9_Script, .tabIndex = 83, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_9", .at = {454, 400}, .size = {81, 16}, .script = &S89_1_S89L120_9_Script, .tabIndex = 84, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_9", .at = {574, 400}, .size = {81, 16}, .script = &S89_1_S89L130_9_Script, .tabIndex = 85, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_9", .at = {688, 400}, .size = {81, 16}, .script = &S89_1_S89L140_9_Script, .tabIndex = 86, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_9", .at = {806, 400}, .size = {81, 16}, .script = &S89_1_S89L150_9_Script, .tabIndex = 87, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_9", .at = {923, 400}, .size = {81, 16}, .script = &S89_1_S89L160_9_Script, .tabIndex = 88, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow10", .at = kOffPage, .script = &S89_1_S89Part2BRow10_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol10", .at = kOffPage, .script = &S89_1_S89Part2BCol10_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol10P", .at = {48, 420}, .size = {130, 16}, .script = &S89_1_S89Part2BCol10P_Script, .tabIndex = 91, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_10", .at = {254, 420}, .size = {81, 16}, .script = &S89_1_S89L110_10_Script, .tabIndex = 92, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_10", .at = {454, 420}, .size = {81, 16}, .script = &S89_1_S89L120_10_Script, .tabIndex = 93, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_10", .at = {574, 420}, .size = {81, 16}, .script = &S89_1_S89L130_10_Script, .tabIndex = 94, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_10", .at = {688, 420}, .size = {81, 16}, .script = &S89_1_S89L140_10_Script, .tabIndex = 95, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_10", .at = {806, 420}, .size = {81, 16}, .script = &S89_1_S89L150_10_Script, .tabIndex = 96, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_10", .at = {923, 420}, .size = {81, 16}, .script = &S89_1_S89L160_10_Script, .tabIndex = 97, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow11", .at = kOffPage, .script = &S89_1_S89Part2BRow11_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol11", .at = kOffPage, .script = &S89_1_S89Part2BCol11_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol11P", .at = {48, 440}, .size = {130, 16}, .script = &S89_1_S89Part2BCol11P_Script, .tabIndex = 100, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_11", .at = {254, 440}, .size = {81, 16}, .script = &S89_1_S89L110_11_Script, .tabIndex = 101, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_11", .at = {454, 440}, .size = {81, 16}, .script = &S89_1_S89L120_11_Script, .tabIndex = 102, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_11", .at = {574, 440}, .size = {81, 16}, .script = &S89_1_S89L130_11_Script, .tabIndex = 103, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_11", .at = {688, 440}, .size = {81, 16}, .script = &S89_1_S89L140_11_Script, .tabIndex = 104, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_11", .at = {806, 440}, .size = {81, 16}, .script = &S89_1_S89L150_11_Script, .tabIndex = 105, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_11", .at = {923, 440}, .size = {81, 16}, .script = &S89_1_S89L160_11_Script, .tabIndex = 106, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow12", .at = kOffPage, .script = &S89_1_S89Part2BRow12_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol12", .at = kOffPage, .script = &S89_1_S89Part2BCol12_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol12P", .at = {48, 460}, .size = {130, 16}, .script = &S89_1_S89Part2BCol12P_Script, .tabIndex = 109, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_12", .at = {254, 460}, .size = {81, 16}, .script = &S89_1_S89L110_12_Script, .tabIndex = 110, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_12", .at = {454, 460}, .size = {81, 16}, .script = &S89_1_S89L120_12_Script, .tabIndex = 111, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_12", .at = {574, 460}, .size = {81, 16}, .script = &S89_1_S89L130_12_Script, .tabIndex = 112, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_12", .at = {688, 460}, .size = {81, 16}, .script = &S89_1_S89L140_12_Script, .tabIndex = 113, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_12", .at = {806, 460}, .size = {81, 16}, .script = &S89_1_S89L150_12_Script, .tabIndex = 114, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_12", .at = {923, 460}, .size = {81, 16}, .script = &S89_1_S89L160_12_Script, .tabIndex = 115, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow13", .at = kOffPage, .script = &S89_1_S89Part2BRow13_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol13", .at = kOffPage, .script = &S89_1_S89Part2BCol13_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol13P", .at = {48, 480}, .size = {130, 16}, .script = &S89_1_S89Part2BCol13P_Script, .tabIndex = 118, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_13", .at = {254, 480}, .size = {81, 16}, .script = &S89_1_S89L110_13_Script, .tabIndex = 119, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_13", .at = {454, 480}, .size = {81, 16}, .script = &S89_1_S89L120_13_Script, .tabIndex = 120, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_13", .at = {574, 480}, .size = {81, 16}, .script = &S89_1_S89L130_13_Script, .tabIndex = 121, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_13", .at = {688, 480}, .size = {81, 16}, .script = &S89_1_S89L140_13_Script, .tabIndex = 122, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_13", .at = {806, 480}, .size = {81, 16}, .script = &S89_1_S89L150_13_Script, .tabIndex = 123, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_13", .at = {923, 480}, .size = {81, 16}, .script = &S89_1_S89L160_13_Script, .tabIndex = 124, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow14", .at = kOffPage, .script = &S89_1_S89Part2BRow14_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol14", .at = kOffPage, .script = &S89_1_S89Part2BCol14_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol14P", .at = {48, 500}, .size = {130, 16}, .script = &S89_1_S89Part2BCol14P_Script, .tabIndex = 127, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_14", .at = {254, 500}, .size = {81, 16}, .script = &S89_1_S89L110_14_Script, .tabIndex = 128, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_14", .at = {454, 500}, .size = {81, 16}, .script = &S89_1_S89L120_14_Script, .tabIndex = 129, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_14", .at = {574, 500}, .size = {81, 16}, .script = &S89_1_S89L130_14_Script, .tabIndex = 130, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_14", .at = {688, 500}, .size = {81, 16}, .script = &S89_1_S89L140_14_Script, .tabIndex = 131, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_14", .at = {806, 500}, .size = {81, 16}, .script = &S89_1_S89L150_14_Script, .tabIndex = 132, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_14", .at = {923, 500}, .size = {81, 16}, .script = &S89_1_S89L160_14_Script, .tabIndex = 133, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.hidden({.name = "S89Part2BRow15", .at = kOffPage, .script = &S89_1_S89Part2BRow15_Script, .format = rowFlag});
  g.hidden({.name = "S89Part2BCol15", .at = kOffPage, .script = &S89_1_S89Part2BCol15_Script, .format = Formats::DateFormatter5()});
  g.field({.name = "S89Part2BCol15P", .at = {48, 520}, .size = {130, 16}, .script = &S89_1_S89Part2BCol15P_Script, .tabIndex = 136, .zeroSuppress = false, .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S89L110_15", .at = {254, 520}, .size = {81, 16}, .script = &S89_1_S89L110_15_Script, .tabIndex = 137, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L120_15", .at = {454, 520}, .size = {81, 16}, .script = &S89_1_S89L120_15_Script, .tabIndex = 138, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L130_15", .at = {574, 520}, .size = {81, 16}, .script = &S89_1_S89L130_15_Script, .tabIndex = 139, .vAlign = 2, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "S89L140_15", .at = {688, 520}, .size = {81, 16}, .script = &S89_1_S89L140_15_Script, .tabIndex = 140, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L150_15", .at = {806, 520}, .size = {81, 16}, .script = &S89_1_S89L150_15_Script, .tabIndex = 141, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89L160_15", .at = {923, 520}, .size = {81, 16}, .script = &S89_1_S89L160_15_Script, .tabIndex = 142, .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S89Part1Col2_Total", .at = {243, 542}, .size = {92, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col2_Total_Script, .tabIndex = 143, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter10()});
  g.field({.name = "S89Part1Col3_Total", .at = {445, 542}, .size = {91, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col3_Total_Script, .tabIndex = 144, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part1Col4_Total", .at = {565, 542}, .size = {91, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col4_Total_Script, .tabIndex = 145, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter10()});
  g.field({.name = "S89Part1Col5_Total", .at = {679, 542}, .size = {92, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col5_Total_Script, .tabIndex = 146, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part1Col6_Total", .at = {795, 542}, .size = {94, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col6_Total_Script, .tabIndex = 147, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S89Part1Col7_Total", .at = {914, 542}, .size = {92, 14}, .font = Fonts::Font1(), .script = &S89_1_S89Part1Col7_Total_Script, .tabIndex = 148, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "seeCalc466", .at = {421, 790}, .size = {190, 16}, .script = &S89_1_seeCalc466_Script, .tabIndex = 149, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "Print89", .at = kOffPage, .script = &S89_1_Print89_Script, .format = rowFlag});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
