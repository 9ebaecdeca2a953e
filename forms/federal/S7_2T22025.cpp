// Schedule 7, page 2: the calculated fields drawn over the government form's
// partnership income page, its hidden amounts and its three page functions.
#include "federal/S7_2T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A calculated amount or text of the form, 16 high in Font3; a cell of one of
// the form's tables carries its table keys. The tab index is the element's
// place in the drawing order.
struct Cell {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  int width = 97;
  std::optional<int> frWidth;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<morvane::TableCell> cell;
  std::optional<std::string_view> jump;
  int hAlign = 3;
  int vAlign = 2;
  bool zeroSuppress = true;
  const morvane::Formatter* format = nullptr;
};

void cell(PageBuilder& g, const Cell& c) {
  const std::optional<Size> frSize = c.frWidth ? std::optional<Size>(Size{*c.frWidth, 16}) : std::nullopt;
  g.field({.name = c.name, .at = c.at, .frAt = c.frAt, .size = {c.width, 16}, .frSize = frSize, .font = Fonts::Font3(),
           .script = c.script, .copyOf = c.copyOf, .tabIndex = c.tabIndex, .zeroSuppress = c.zeroSuppress, .hAlign = c.hAlign,
           .vAlign = c.vAlign, .jump = c.jump, .cell = c.cell, .format = c.format});
}

}  // namespace

morvane::Page* S7_2T22025::S7_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S7_2_96", .Name = "S7_2", .PdfFile = "T2S7E.pdf", .PdfIndex = 3,
                      .Title = "S7 page 2", .FTitle = "A7 page 2", .Tooltip = "S7 page 2", .FTooltip = "A7 page 2",
                      .HelpID = "87000006"});
  // clang-format off

  // --- The page's counters, the copy count and the look-ups of the workchart.
  g.hidden({.name = "PartnersPage", .at = {1, 5}, .script = &S7_2_PartnersPage_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "nS7Partners", .at = {494, 21}, .script = &S7_2_nS7Partners_Script, .format = Formats::NumericFormatter2()});
  g.function({.name = "seePageFunctionField13", .at = {25, 41}, .size = {20, 13}, .script = &S7_2_seePageFunctionField13_Script, .registered = true, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S7_2_71", .at = {1, 90}, .script = &S7_2_S7_2_71_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "RepPartnership1", .at = {47, 90}, .script = &S7_2_RepPartnership1_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepPartnership2", .at = {82, 90}, .script = &S7_2_RepPartnership2_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepPartnership3", .at = {114, 90}, .script = &S7_2_RepPartnership3_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "WebS7RealPropertyincomeF", .at = {1, 112}, .size = {39, 16}, .script = &S7_2_WebS7RealPropertyincomeF_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "RepPartnership4", .at = {47, 110}, .script = &S7_2_RepPartnership4_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepPartnership5", .at = {82, 110}, .script = &S7_2_RepPartnership5_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "WebS7OtherPropertyIncomeF", .at = {1, 134}, .size = {39, 16}, .script = &S7_2_WebS7OtherPropertyIncomeF_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "SpecifiedPartnerIncome_ArgumentSTR", .at = {71, 136}, .size = {34, 16}, .script = &S7_2_SpecifiedPartnerIncome_ArgumentSTR_Script, .registered = false, .format = Formats::TextFormatter1()});
  g.function({.name = "SpecifiedPartnerIncome_ArgumentNUM", .at = {323, 129}, .size = {34, 16}, .script = &S7_2_SpecifiedPartnerIncome_ArgumentNUM_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebS7RealPropertyLossesF", .at = {1, 167}, .size = {39, 16}, .script = &S7_2_WebS7RealPropertyLossesF_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebS7OtherPropertyLossesF", .at = {1, 189}, .size = {39, 16}, .script = &S7_2_WebS7OtherPropertyLossesF_Script, .format = Formats::DefaultFormatter1()});

  // --- The partnerships, their income and the corporation's share (lines 200 to 311).
  cell(g, {.name = "Partnership1", .at = {43, 184}, .frAt = At{49, 144}, .width = 354, .frWidth = 463, .script = &S7_2_Partnership1_Script, .tabIndex = 16, .cell = morvane::TableCell{"S7Part2A", 1, true, 5}, .jump = "SpecifiedPartnerIncome_workchart.Partnership_Name", .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_2_9", .at = {406, 184}, .frAt = At{528, 144}, .width = 97, .script = &S7_2_S7_2_9_Script, .tabIndex = 17, .cell = morvane::TableCell{"S7Part2A", 4, false, 0}, .format = Formats::CurrencyFormatter14()});
  g.label({.name = "S7_2_262", .at = {469, 190}, .frAt = At{585, 150}, .size = {23, 15}, .font = Fonts::Font3(), .text = "BB", .frText = "BB"});
  cell(g, {.name = "S7_2_10", .at = {513, 184}, .frAt = At{659, 144}, .width = 97, .script = &S7_2_S7_2_10_Script, .tabIndex = 19, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_Line311_1DE", .at = {652, 184}, .frAt = At{513, 184}, .width = 97, .script = &S7_2_S7_Line311_1DE_Script, .tabIndex = 20, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line311_1", .at = {765, 184}, .size = {39, 16}, .script = &S7_2_S7_Line311_1_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S7_2_83", .at = {1, 209}, .script = &S7_2_S7_2_83_Script, .format = Formats::NumericFormatter2()});
  cell(g, {.name = "Partnership2", .at = {43, 200}, .frAt = At{49, 160}, .width = 354, .frWidth = 463, .script = &S7_2_Partnership2_Script, .tabIndex = 23, .cell = morvane::TableCell{"S7Part2A", 1, true, 4}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_2_15", .at = {406, 200}, .width = 97, .script = &S7_2_S7_2_15_Script, .tabIndex = 24, .cell = morvane::TableCell{"S7Part2A", 4, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_16", .at = {513, 200}, .frAt = At{659, 160}, .width = 97, .script = &S7_2_S7_2_16_Script, .tabIndex = 25, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_Line311_2DE", .at = {652, 201}, .width = 97, .script = &S7_2_S7_Line311_2DE_Script, .tabIndex = 26, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line311_2", .at = {765, 201}, .size = {39, 16}, .script = &S7_2_S7_Line311_2_Script, .format = Formats::DefaultFormatter1()});
  cell(g, {.name = "Partnership3", .at = {43, 216}, .width = 354, .frWidth = 463, .script = &S7_2_Partnership3_Script, .tabIndex = 28, .cell = morvane::TableCell{"S7Part2A", 1, true, 3}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_2_21", .at = {406, 216}, .width = 97, .script = &S7_2_S7_2_21_Script, .tabIndex = 29, .cell = morvane::TableCell{"S7Part2A", 4, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_22", .at = {513, 216}, .width = 97, .script = &S7_2_S7_2_22_Script, .tabIndex = 30, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_Line311_3DE", .at = {652, 216}, .width = 97, .script = &S7_2_S7_Line311_3DE_Script, .tabIndex = 31, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line311_3", .at = {765, 216}, .size = {39, 16}, .script = &S7_2_S7_Line311_3_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S7_2_89", .at = {1, 226}, .script = &S7_2_S7_2_89_Script, .format = Formats::NumericFormatter2()});
  cell(g, {.name = "Partnership4", .at = {43, 232}, .width = 354, .frWidth = 463, .script = &S7_2_Partnership4_Script, .tabIndex = 34, .cell = morvane::TableCell{"S7Part2A", 1, true, 2}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_2_27", .at = {406, 232}, .width = 97, .script = &S7_2_S7_2_27_Script, .tabIndex = 35, .cell = morvane::TableCell{"S7Part2A", 4, false, 0}, .format = Formats::CurrencyFormatter14()});
  g.label({.name = "S7_2_266", .at = {469, 238}, .frAt = At{585, 198}, .size = {24, 15}, .font = Fonts::Font3(), .text = "CC", .frText = "CC"});
  cell(g, {.name = "S7_2_28", .at = {513, 233}, .width = 97, .script = &S7_2_S7_2_28_Script, .tabIndex = 37, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_Line311_4DE", .at = {652, 232}, .width = 97, .script = &S7_2_S7_Line311_4DE_Script, .tabIndex = 38, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line311_4", .at = {765, 233}, .size = {39, 16}, .script = &S7_2_S7_Line311_4_Script, .format = Formats::DefaultFormatter1()});
  cell(g, {.name = "Partnership5", .at = {43, 248}, .width = 354, .frWidth = 463, .script = &S7_2_Partnership5_Script, .tabIndex = 40, .cell = morvane::TableCell{"S7Part2A", 1, true, 1}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_2_33", .at = {406, 248}, .width = 97, .script = &S7_2_S7_2_33_Script, .tabIndex = 41, .cell = morvane::TableCell{"S7Part2A", 4, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_34", .at = {513, 248}, .width = 97, .script = &S7_2_S7_2_34_Script, .tabIndex = 42, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_Line311_5DE", .at = {652, 248}, .width = 97, .script = &S7_2_S7_Line311_5DE_Script, .tabIndex = 43, .cell = morvane::TableCell{"S7Part2A", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line311_5", .at = {765, 248}, .size = {39, 16}, .script = &S7_2_S7_Line311_5_Script, .format = Formats::DefaultFormatter1()});

  // --- Partnership losses and row 1's Alberta limits.
  g.hidden({.name = "S7_2_91", .at = {1, 260}, .script = &S7_2_S7_2_91_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "PartnerLosses", .at = {1, 294}, .script = &S7_2_PartnerLosses_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_100", .at = {1, 321}, .script = &S7_2_S7_2_100_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_102", .at = {1, 339}, .script = &S7_2_S7_2_102_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_104", .at = {1, 357}, .script = &S7_2_S7_2_104_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_105", .at = {1, 378}, .script = &S7_2_S7_2_105_Script, .format = Formats::NumericFormatter2()});

  // --- Lines 315 to 330 of each partnership, and line 350.
  cell(g, {.name = "S7_2_38", .at = {127, 381}, .width = 97, .script = &S7_2_S7_2_38_Script, .tabIndex = 51, .cell = morvane::TableCell{"S7Part2B", 1, true, 1}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_39", .at = {356, 381}, .width = 97, .script = &S7_2_S7_2_39_Script, .tabIndex = 52, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_40", .at = {513, 381}, .width = 56, .script = &S7_2_S7_2_40_Script, .tabIndex = 53, .cell = morvane::TableCell{"S7Part2B", 3, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  cell(g, {.name = "S7_2_41", .at = {635, 381}, .width = 97, .script = &S7_2_S7_2_41_Script, .tabIndex = 54, .cell = morvane::TableCell{"S7Part2B", 4, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_107", .at = {1, 396}, .script = &S7_2_S7_2_107_Script, .format = Formats::DefaultFormatter2()});
  cell(g, {.name = "S7_2_44", .at = {127, 397}, .width = 97, .script = &S7_2_S7_2_44_Script, .tabIndex = 56, .cell = morvane::TableCell{"S7Part2B", 1, true, 2}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_45", .at = {356, 397}, .width = 97, .script = &S7_2_S7_2_45_Script, .tabIndex = 57, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_46", .at = {513, 397}, .width = 56, .script = &S7_2_S7_2_46_Script, .tabIndex = 58, .cell = morvane::TableCell{"S7Part2B", 3, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  cell(g, {.name = "S7_2_47", .at = {635, 397}, .width = 97, .script = &S7_2_S7_2_47_Script, .tabIndex = 59, .cell = morvane::TableCell{"S7Part2B", 4, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_50", .at = {127, 413}, .width = 97, .script = &S7_2_S7_2_50_Script, .tabIndex = 60, .cell = morvane::TableCell{"S7Part2B", 1, true, 3}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_51", .at = {356, 413}, .width = 97, .script = &S7_2_S7_2_51_Script, .tabIndex = 61, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_52", .at = {513, 413}, .width = 56, .script = &S7_2_S7_2_52_Script, .tabIndex = 62, .cell = morvane::TableCell{"S7Part2B", 3, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  cell(g, {.name = "S7_2_53", .at = {635, 413}, .width = 97, .script = &S7_2_S7_2_53_Script, .tabIndex = 63, .cell = morvane::TableCell{"S7Part2B", 4, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_56", .at = {127, 428}, .width = 97, .script = &S7_2_S7_2_56_Script, .tabIndex = 64, .cell = morvane::TableCell{"S7Part2B", 1, true, 4}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_57", .at = {356, 428}, .width = 97, .script = &S7_2_S7_2_57_Script, .tabIndex = 65, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_58", .at = {513, 428}, .width = 56, .script = &S7_2_S7_2_58_Script, .tabIndex = 66, .cell = morvane::TableCell{"S7Part2B", 3, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  cell(g, {.name = "S7_2_59", .at = {635, 428}, .width = 97, .script = &S7_2_S7_2_59_Script, .tabIndex = 67, .cell = morvane::TableCell{"S7Part2B", 4, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_62", .at = {127, 444}, .width = 97, .script = &S7_2_S7_2_62_Script, .tabIndex = 68, .cell = morvane::TableCell{"S7Part2B", 1, true, 5}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_63", .at = {356, 444}, .width = 97, .script = &S7_2_S7_2_63_Script, .tabIndex = 69, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .format = Formats::CurrencyFormatter14()});
  cell(g, {.name = "S7_2_64", .at = {513, 444}, .width = 56, .script = &S7_2_S7_2_64_Script, .tabIndex = 70, .cell = morvane::TableCell{"S7Part2B", 3, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter1()});
  cell(g, {.name = "S7_2_65", .at = {635, 444}, .width = 97, .script = &S7_2_S7_2_65_Script, .tabIndex = 71, .cell = morvane::TableCell{"S7Part2B", 4, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_108", .at = {1, 464}, .script = &S7_2_S7_2_108_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7Line350", .at = {356, 464}, .frAt = At{213, 426}, .width = 97, .script = &S7_2_S7Line350_Script, .tabIndex = 73, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .zeroSuppress = false, .format = Formats::CurrencyFormatter10()});
  g.hidden({.name = "S7_2_109", .at = {1, 481}, .script = &S7_2_S7_2_109_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_110", .at = {1, 498}, .script = &S7_2_S7_2_110_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "S7_2_111", .at = {1, 515}, .script = &S7_2_S7_2_111_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_112", .at = {1, 532}, .script = &S7_2_S7_2_112_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "S7_2_113", .at = {1, 549}, .script = &S7_2_S7_2_113_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_114", .at = {1, 566}, .script = &S7_2_S7_2_114_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_116", .at = {1, 583}, .script = &S7_2_S7_2_116_Script, .format = Formats::DefaultFormatter2()});

  // --- Lines 335 and 336, each row's limit, its excess and line 340.
  cell(g, {.name = "S7_Line335_1", .at = {82, 581}, .frAt = At{530, 582}, .width = 82, .script = &S7_2_S7_Line335_1_Script, .tabIndex = 81, .cell = morvane::TableCell{"S7Part2B", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line336_1", .at = {256, 581}, .frAt = At{82, 581}, .width = 82, .script = &S7_2_S7_Line336_1_Script, .tabIndex = 82, .cell = morvane::TableCell{"S7Part2B", 6, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "seeCalc45", .at = {409, 581}, .frAt = At{256, 581}, .width = 82, .script = &S7_2_seeCalc45_Script, .tabIndex = 83, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_42", .at = {530, 581}, .frAt = At{538, 341}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_42_Script, .tabIndex = 84, .cell = morvane::TableCell{"S7Part2B", 8, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_43", .at = {664, 581}, .frAt = At{674, 341}, .width = 97, .script = &S7_2_S7_2_43_Script, .tabIndex = 85, .cell = morvane::TableCell{"S7Part2B", 9, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_117", .at = {1, 600}, .script = &S7_2_S7_2_117_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7_Line335_2", .at = {82, 597}, .frAt = At{530, 598}, .width = 82, .script = &S7_2_S7_Line335_2_Script, .tabIndex = 87, .cell = morvane::TableCell{"S7Part2B", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line336_2", .at = {256, 597}, .frAt = At{82, 597}, .width = 82, .script = &S7_2_S7_Line336_2_Script, .tabIndex = 88, .cell = morvane::TableCell{"S7Part2B", 6, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "seeCalc46", .at = {409, 597}, .frAt = At{256, 597}, .width = 82, .script = &S7_2_seeCalc46_Script, .tabIndex = 89, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_48", .at = {530, 597}, .frAt = At{538, 357}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_48_Script, .tabIndex = 90, .cell = morvane::TableCell{"S7Part2B", 8, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_49", .at = {664, 597}, .frAt = At{674, 357}, .width = 97, .script = &S7_2_S7_2_49_Script, .tabIndex = 91, .cell = morvane::TableCell{"S7Part2B", 9, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_118", .at = {1, 617}, .script = &S7_2_S7_2_118_Script, .format = Formats::DefaultFormatter2()});
  cell(g, {.name = "S7_Line335_3", .at = {82, 613}, .frAt = At{530, 614}, .width = 82, .script = &S7_2_S7_Line335_3_Script, .tabIndex = 93, .cell = morvane::TableCell{"S7Part2B", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line336_3", .at = {256, 613}, .frAt = At{82, 613}, .width = 82, .script = &S7_2_S7_Line336_3_Script, .tabIndex = 94, .cell = morvane::TableCell{"S7Part2B", 6, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "seeCalc48", .at = {409, 613}, .frAt = At{256, 613}, .width = 82, .script = &S7_2_seeCalc48_Script, .tabIndex = 95, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_54", .at = {530, 613}, .frAt = At{538, 373}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_54_Script, .tabIndex = 96, .cell = morvane::TableCell{"S7Part2B", 8, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_55", .at = {664, 613}, .frAt = At{674, 373}, .width = 97, .script = &S7_2_S7_2_55_Script, .tabIndex = 97, .cell = morvane::TableCell{"S7Part2B", 9, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_119", .at = {1, 634}, .script = &S7_2_S7_2_119_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7_Line335_4", .at = {82, 628}, .frAt = At{530, 629}, .width = 82, .script = &S7_2_S7_Line335_4_Script, .tabIndex = 99, .cell = morvane::TableCell{"S7Part2B", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line336_4", .at = {256, 628}, .frAt = At{82, 628}, .width = 82, .script = &S7_2_S7_Line336_4_Script, .tabIndex = 100, .cell = morvane::TableCell{"S7Part2B", 6, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "seeCalc49", .at = {409, 628}, .frAt = At{256, 628}, .width = 82, .script = &S7_2_seeCalc49_Script, .tabIndex = 101, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_60", .at = {530, 628}, .frAt = At{538, 388}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_60_Script, .tabIndex = 102, .cell = morvane::TableCell{"S7Part2B", 8, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_61", .at = {664, 628}, .frAt = At{674, 388}, .width = 97, .script = &S7_2_S7_2_61_Script, .tabIndex = 103, .cell = morvane::TableCell{"S7Part2B", 9, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_120", .at = {1, 651}, .script = &S7_2_S7_2_120_Script, .format = Formats::DefaultFormatter2()});
  cell(g, {.name = "S7_Line335_5", .at = {82, 644}, .frAt = At{530, 645}, .width = 82, .script = &S7_2_S7_Line335_5_Script, .tabIndex = 105, .cell = morvane::TableCell{"S7Part2B", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line336_5", .at = {256, 644}, .frAt = At{82, 644}, .width = 82, .script = &S7_2_S7_Line336_5_Script, .tabIndex = 106, .cell = morvane::TableCell{"S7Part2B", 6, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "seeCalc50", .at = {409, 644}, .frAt = At{256, 644}, .width = 82, .script = &S7_2_seeCalc50_Script, .tabIndex = 107, .cell = morvane::TableCell{"S7Part2B", 7, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_66", .at = {530, 644}, .frAt = At{538, 404}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_66_Script, .tabIndex = 108, .cell = morvane::TableCell{"S7Part2B", 8, false, 0}, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_2_67", .at = {664, 644}, .frAt = At{674, 404}, .width = 97, .script = &S7_2_S7_2_67_Script, .tabIndex = 109, .cell = morvane::TableCell{"S7Part2B", 9, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_121", .at = {1, 668}, .script = &S7_2_S7_2_121_Script, .format = Formats::NumericFormatter3()});

  // --- Lines 385 to 400.
  g.hidden({.name = "ABLine385", .at = {423, 668}, .script = &S7_2_ABLine385_Script, .format = Formats::NumericFormatter2()});
  cell(g, {.name = "S7Line385", .at = {530, 667}, .frAt = At{538, 426}, .width = 82, .frWidth = 97, .script = &S7_2_S7Line385_Script, .tabIndex = 112, .zeroSuppress = false, .format = Formats::CurrencyFormatter11()});
  cell(g, {.name = "S7Line360", .at = {664, 667}, .frAt = At{674, 426}, .width = 97, .script = &S7_2_S7Line360_Script, .tabIndex = 113, .zeroSuppress = false, .format = Formats::CurrencyFormatter11()});
  g.hidden({.name = "S7_2_122", .at = {1, 685}, .script = &S7_2_S7_2_122_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_123", .at = {1, 702}, .script = &S7_2_S7_2_123_Script, .format = Formats::NumericFormatter2()});
  cell(g, {.name = "S7Line370", .at = {530, 700}, .frAt = At{513, 462}, .width = 82, .frWidth = 97, .copyOf = "S7_WorkChart.S7Line370DE", .tabIndex = 116, .jump = "S7_WorkChart.S7Line370DE", .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_125", .at = {1, 719}, .script = &S7_2_S7_2_125_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_126", .at = {1, 736}, .script = &S7_2_S7_2_126_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7Line380", .at = {530, 728}, .frAt = At{513, 499}, .width = 82, .frWidth = 97, .script = &S7_2_S7Line380_Script, .tabIndex = 119, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_127", .at = {1, 753}, .script = &S7_2_S7_2_127_Script, .format = Formats::DefaultFormatter2()});
  cell(g, {.name = "S7_2_77", .at = {530, 752}, .frAt = At{513, 523}, .width = 82, .frWidth = 97, .script = &S7_2_S7_2_77_Script, .tabIndex = 121, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_128", .at = {1, 770}, .script = &S7_2_S7_2_128_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7Line390", .at = {678, 776}, .frAt = At{657, 547}, .width = 82, .frWidth = 97, .script = &S7_2_S7Line390_Script, .tabIndex = 123, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_2_129", .at = {1, 787}, .script = &S7_2_S7_2_129_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_130", .at = {1, 804}, .script = &S7_2_S7_2_130_Script, .format = Formats::NumericFormatter3()});
  cell(g, {.name = "S7Line400", .at = {678, 800}, .frAt = At{657, 570}, .width = 82, .frWidth = 97, .script = &S7_2_S7Line400_Script, .tabIndex = 126, .format = Formats::CurrencyFormatter2()});

  // --- Alberta limits of rows 2 to 5, row flags and fiscal periods, Alberta totals.
  g.hidden({.name = "S7_2_131", .at = {1, 821}, .script = &S7_2_S7_2_131_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_132", .at = {1, 838}, .script = &S7_2_S7_2_132_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_134", .at = {1, 855}, .script = &S7_2_S7_2_134_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_149", .at = {765, 851}, .script = &S7_2_S7_2_149_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_135", .at = {1, 872}, .script = &S7_2_S7_2_135_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "S7_2_159", .at = {764, 869}, .script = &S7_2_S7_2_159_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_136", .at = {1, 889}, .script = &S7_2_S7_2_136_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_2_169", .at = {764, 887}, .script = &S7_2_S7_2_169_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_137", .at = {1, 906}, .script = &S7_2_S7_2_137_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "S7_2_179", .at = {764, 905}, .script = &S7_2_S7_2_179_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_138", .at = {1, 923}, .script = &S7_2_S7_2_138_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "PFYStart1", .at = {356, 923}, .size = {67, 16}, .script = &S7_2_PFYStart1_Script, .cell = morvane::TableCell{"S7Part2A", 2, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "PFYEnd1", .at = {437, 923}, .size = {67, 16}, .script = &S7_2_PFYEnd1_Script, .cell = morvane::TableCell{"S7Part2A", 3, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "S7_2_189", .at = {764, 923}, .script = &S7_2_S7_2_189_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S7_2_139", .at = {1, 940}, .script = &S7_2_S7_2_139_Script, .format = Formats::NumericFormatter3()});
  g.hidden({.name = "PFYStart2", .at = {356, 939}, .size = {67, 16}, .script = &S7_2_PFYStart2_Script, .cell = morvane::TableCell{"S7Part2A", 2, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "PFYEnd2", .at = {437, 939}, .size = {67, 16}, .script = &S7_2_PFYEnd2_Script, .cell = morvane::TableCell{"S7Part2A", 3, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "S7_2_140", .at = {1, 957}, .script = &S7_2_S7_2_140_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "PFYStart3", .at = {356, 954}, .size = {67, 16}, .script = &S7_2_PFYStart3_Script, .cell = morvane::TableCell{"S7Part2A", 2, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "PFYEnd3", .at = {437, 954}, .size = {67, 16}, .script = &S7_2_PFYEnd3_Script, .cell = morvane::TableCell{"S7Part2A", 3, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "S7_2_141", .at = {1, 974}, .script = &S7_2_S7_2_141_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "PFYStart4", .at = {356, 969}, .size = {67, 16}, .script = &S7_2_PFYStart4_Script, .cell = morvane::TableCell{"S7Part2A", 2, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "PFYEnd4", .at = {437, 969}, .size = {67, 16}, .script = &S7_2_PFYEnd4_Script, .cell = morvane::TableCell{"S7Part2A", 3, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "S7_2_143", .at = {1, 991}, .script = &S7_2_S7_2_143_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "PFYStart5", .at = {356, 984}, .size = {67, 16}, .script = &S7_2_PFYStart5_Script, .cell = morvane::TableCell{"S7Part2A", 2, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "PFYEnd5", .at = {437, 984}, .size = {67, 16}, .script = &S7_2_PFYEnd5_Script, .cell = morvane::TableCell{"S7Part2A", 3, false, 0}, .format = Formats::DateFormatter2()});
  g.hidden({.name = "ABLine360", .at = {1, 1012}, .script = &S7_2_ABLine360_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "ABLine400", .at = {1, 1029}, .script = &S7_2_ABLine400_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "ABLine450", .at = {47, 1025}, .script = &S7_2_ABLine450_Script, .format = Formats::DefaultFormatter2()});

  // --- Footer, print flag and the band below the page.
  cell(g, {.name = "S7_2_97", .at = {292, 1025}, .frAt = At{354, 1008}, .width = 256, .frWidth = 53, .script = &S7_2_S7_2_97_Script, .tabIndex = 156, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S7_2_96", .at = {774, 1025}, .copyOf = "S7.PrintS7", .format = Formats::NumericFormatter2()});
  g.band({.y = 1251, .frY = 100});

  // --- Conditions the diagnostics show.
  g.hidden({.name = "ShareAboveTotal", .at = {47, 1040}, .script = &S7_2_ShareAboveTotal_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "AssignedAboveLimit", .at = {80, 1040}, .script = &S7_2_AssignedAboveLimit_Script, .format = Formats::DefaultFormatter1()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
