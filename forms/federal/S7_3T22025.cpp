// Schedule 7, page 3: the calculated fields drawn over the government form's
// landscape page of specified partnership business limit assignments.
#include "federal/S7_3T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// A calculated cell of the form's tables, 16 high, at the same place in both
// languages (the page has no French image). The tab index is the element's
// place in the drawing order.
struct Cell {
  std::string_view name;
  At at;
  int width = 97;
  const morvane::Font* font = nullptr;  // Font3 unless named
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
  std::optional<morvane::TableCell> cell;
  std::optional<std::string_view> jump;
  int hAlign = 1;
  int vAlign = 3;
  bool zeroSuppress = true;
  const morvane::Formatter* format = nullptr;
};

void cell(PageBuilder& g, const Cell& c) {
  g.field({.name = c.name, .at = c.at, .size = {c.width, 16}, .font = c.font ? c.font : Fonts::Font3(), .script = c.script,
           .tabIndex = c.tabIndex, .zeroSuppress = c.zeroSuppress, .hAlign = c.hAlign, .vAlign = c.vAlign, .jump = c.jump,
           .cell = c.cell, .format = c.format});
}

}  // namespace

morvane::Page* S7_3T22025::S7_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "s7_3Print", .Name = "S7_3", .PdfFile = "T2S7E.pdf", .PdfIndex = 4,
                      .Title = "S7 page 3", .FTitle = "A7 page 3", .Tooltip = "S7 page 3", .FTooltip = "A7 page 3",
                      .HelpID = "87000006"});
  // clang-format off

  // --- Copies of the page, and the assignee rows' names for the filing.
  g.function({.name = "seePageFunctionField18", .at = {29, 14}, .size = {20, 13}, .script = &S7_3_seePageFunctionField18_Script, .registered = true, .format = Formats::DefaultFormatter1()});
  g.function({.name = "seePageFunctionField19", .at = {55, 14}, .size = {20, 13}, .script = &S7_3_seePageFunctionField19_Script, .registered = true, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "RepS7_Line405_1", .at = {28, 197}, .script = &S7_3_RepS7_Line405_1_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line406_1", .at = {268, 197}, .script = &S7_3_RepS7_Line406_1_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line405_2", .at = {28, 215}, .script = &S7_3_RepS7_Line405_2_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line406_2", .at = {268, 215}, .script = &S7_3_RepS7_Line406_2_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line405_3", .at = {28, 233}, .script = &S7_3_RepS7_Line405_3_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "AssigneeTable_ArgumentSTR", .at = {99, 231}, .size = {34, 16}, .script = &S7_3_AssigneeTable_ArgumentSTR_Script, .registered = false, .format = Formats::TextFormatter1()});
  g.hidden({.name = "RepS7_Line406_3", .at = {268, 233}, .script = &S7_3_RepS7_Line406_3_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "AssigneeTable_ArgumentNUM", .at = {428, 233}, .size = {34, 16}, .script = &S7_3_AssigneeTable_ArgumentNUM_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "RepS7_Line405_4", .at = {28, 251}, .script = &S7_3_RepS7_Line405_4_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line406_4", .at = {268, 251}, .script = &S7_3_RepS7_Line406_4_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line405_5", .at = {28, 269}, .script = &S7_3_RepS7_Line405_5_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line406_5", .at = {268, 269}, .script = &S7_3_RepS7_Line406_5_Script, .format = Formats::TextFormatter5()});

  // --- Lines 405 to 420: business limit assigned to the corporation.
  cell(g, {.name = "S7_Line405_1", .at = {24, 296}, .width = 220, .script = &S7_3_S7_Line405_1_Script, .tabIndex = 15, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .jump = "SPIAssignee.AssigneePartnerName", .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line406_1", .at = {249, 296}, .width = 170, .script = &S7_3_S7_Line406_1_Script, .tabIndex = 16, .cell = morvane::TableCell{"S7Part2A", 1, true, 24}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line410_1", .at = {425, 296}, .width = 101, .font = Fonts::Font7(), .script = &S7_3_S7_Line410_1_Script, .tabIndex = 17, .cell = morvane::TableCell{"S7Part2A", 1, true, 14}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line411_1", .at = {528, 296}, .width = 90, .script = &S7_3_S7_Line411_1_Script, .tabIndex = 18, .cell = morvane::TableCell{"S7Part2A", 1, true, 4}, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line412_1", .at = {630, 296}, .width = 90, .script = &S7_3_S7_Line412_1_Script, .tabIndex = 19, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line415_1", .at = {733, 295}, .width = 95, .script = &S7_3_S7_Line415_1_Script, .tabIndex = 20, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line416_1", .at = {830, 296}, .width = 95, .script = &S7_3_S7_Line416_1_Script, .tabIndex = 21, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line420_1", .at = {929, 296}, .width = 97, .script = &S7_3_S7Line420_1_Script, .tabIndex = 22, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line405_2", .at = {24, 312}, .width = 220, .script = &S7_3_S7_Line405_2_Script, .tabIndex = 23, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line406_2", .at = {249, 313}, .width = 170, .script = &S7_3_S7_Line406_2_Script, .tabIndex = 24, .cell = morvane::TableCell{"S7Part2A", 1, true, 23}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line410_2", .at = {425, 313}, .width = 101, .font = Fonts::Font7(), .script = &S7_3_S7_Line410_2_Script, .tabIndex = 25, .cell = morvane::TableCell{"S7Part2A", 1, true, 13}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line411_2", .at = {528, 313}, .width = 90, .script = &S7_3_S7_Line411_2_Script, .tabIndex = 26, .cell = morvane::TableCell{"S7Part2A", 1, true, 3}, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line412_2", .at = {630, 313}, .width = 90, .script = &S7_3_S7_Line412_2_Script, .tabIndex = 27, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line415_2", .at = {733, 313}, .width = 95, .script = &S7_3_S7_Line415_2_Script, .tabIndex = 28, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line416_2", .at = {830, 314}, .width = 95, .script = &S7_3_S7_Line416_2_Script, .tabIndex = 29, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line420_2", .at = {929, 313}, .width = 97, .script = &S7_3_S7Line420_2_Script, .tabIndex = 30, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line405_3", .at = {24, 328}, .width = 220, .script = &S7_3_S7_Line405_3_Script, .tabIndex = 31, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line406_3", .at = {249, 328}, .width = 170, .script = &S7_3_S7_Line406_3_Script, .tabIndex = 32, .cell = morvane::TableCell{"S7Part2A", 1, true, 22}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line410_3", .at = {425, 328}, .width = 101, .font = Fonts::Font7(), .script = &S7_3_S7_Line410_3_Script, .tabIndex = 33, .cell = morvane::TableCell{"S7Part2A", 1, true, 12}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line411_3", .at = {528, 328}, .width = 90, .script = &S7_3_S7_Line411_3_Script, .tabIndex = 34, .cell = morvane::TableCell{"S7Part2A", 1, true, 2}, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line412_3", .at = {630, 328}, .width = 90, .script = &S7_3_S7_Line412_3_Script, .tabIndex = 35, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line415_3", .at = {733, 329}, .width = 95, .script = &S7_3_S7_Line415_3_Script, .tabIndex = 36, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line416_3", .at = {830, 329}, .width = 95, .script = &S7_3_S7_Line416_3_Script, .tabIndex = 37, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line420_3", .at = {929, 328}, .width = 97, .script = &S7_3_S7Line420_3_Script, .tabIndex = 38, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line405_4", .at = {24, 344}, .width = 220, .script = &S7_3_S7_Line405_4_Script, .tabIndex = 39, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line406_4", .at = {249, 345}, .width = 170, .script = &S7_3_S7_Line406_4_Script, .tabIndex = 40, .cell = morvane::TableCell{"S7Part2A", 1, true, 21}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line410_4", .at = {425, 344}, .width = 101, .font = Fonts::Font7(), .script = &S7_3_S7_Line410_4_Script, .tabIndex = 41, .cell = morvane::TableCell{"S7Part2A", 1, true, 11}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line411_4", .at = {528, 344}, .width = 90, .script = &S7_3_S7_Line411_4_Script, .tabIndex = 42, .cell = morvane::TableCell{"S7Part2A", 1, true, 1}, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line412_4", .at = {630, 344}, .width = 90, .script = &S7_3_S7_Line412_4_Script, .tabIndex = 43, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line415_4", .at = {733, 344}, .width = 95, .script = &S7_3_S7_Line415_4_Script, .tabIndex = 44, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line416_4", .at = {830, 345}, .width = 95, .script = &S7_3_S7_Line416_4_Script, .tabIndex = 45, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line420_4", .at = {929, 345}, .width = 97, .script = &S7_3_S7Line420_4_Script, .tabIndex = 46, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line405_5", .at = {24, 360}, .width = 220, .script = &S7_3_S7_Line405_5_Script, .tabIndex = 47, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line406_5", .at = {249, 360}, .width = 170, .script = &S7_3_S7_Line406_5_Script, .tabIndex = 48, .cell = morvane::TableCell{"S7Part2A", 1, true, 20}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line410_5", .at = {425, 360}, .width = 101, .font = Fonts::Font7(), .script = &S7_3_S7_Line410_5_Script, .tabIndex = 49, .cell = morvane::TableCell{"S7Part2A", 1, true, 10}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line411_5", .at = {528, 360}, .width = 90, .script = &S7_3_S7_Line411_5_Script, .tabIndex = 50, .cell = morvane::TableCell{"S7Part2A", 1, true, 0}, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line412_5", .at = {630, 360}, .width = 90, .script = &S7_3_S7_Line412_5_Script, .tabIndex = 51, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  cell(g, {.name = "S7_Line415_5", .at = {733, 360}, .width = 95, .script = &S7_3_S7_Line415_5_Script, .tabIndex = 52, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line416_5", .at = {830, 360}, .width = 95, .script = &S7_3_S7_Line416_5_Script, .tabIndex = 53, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line420_5", .at = {929, 360}, .width = 97, .script = &S7_3_S7Line420_5_Script, .tabIndex = 54, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line410rep_1", .at = {268, 381}, .script = &S7_3_S7_Line410rep_1_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line410rep_2", .at = {300, 381}, .script = &S7_3_S7_Line410rep_2_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line410rep_3", .at = {332, 381}, .script = &S7_3_S7_Line410rep_3_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line410rep_4", .at = {364, 381}, .script = &S7_3_S7_Line410rep_4_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line410rep_5", .at = {396, 381}, .script = &S7_3_S7_Line410rep_5_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});

  // --- The assigner rows' names for the filing.
  g.hidden({.name = "RepS7_Line425_1", .at = {26, 420}, .script = &S7_3_RepS7_Line425_1_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line426_1", .at = {270, 420}, .script = &S7_3_RepS7_Line426_1_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line425_2", .at = {26, 438}, .script = &S7_3_RepS7_Line425_2_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "AssignerTable_ArgumentSTR", .at = {226, 436}, .size = {34, 16}, .script = &S7_3_AssignerTable_ArgumentSTR_Script, .registered = false, .format = Formats::TextFormatter1()});
  g.hidden({.name = "RepS7_Line426_2", .at = {270, 438}, .script = &S7_3_RepS7_Line426_2_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line425_3", .at = {26, 456}, .script = &S7_3_RepS7_Line425_3_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line426_3", .at = {270, 456}, .script = &S7_3_RepS7_Line426_3_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "AssignerTable_ArgumentNUM", .at = {340, 456}, .size = {34, 16}, .script = &S7_3_AssignerTable_ArgumentNUM_Script, .registered = false, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "RepS7_Line425_4", .at = {26, 474}, .script = &S7_3_RepS7_Line425_4_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line426_4", .at = {270, 474}, .script = &S7_3_RepS7_Line426_4_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line425_5", .at = {26, 495}, .script = &S7_3_RepS7_Line425_5_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "RepS7_Line426_5", .at = {270, 492}, .script = &S7_3_RepS7_Line426_5_Script, .format = Formats::TextFormatter5()});

  // --- Lines 425 to 440: business limit the corporation assigned.
  cell(g, {.name = "S7_Line425_1", .at = {26, 516}, .width = 238, .script = &S7_3_S7_Line425_1_Script, .tabIndex = 72, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .jump = "SPIAssigner.AssignerPartnerName", .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line426_1", .at = {270, 516}, .width = 230, .script = &S7_3_S7_Line426_1_Script, .tabIndex = 73, .cell = morvane::TableCell{"S7Part2A", 1, true, 19}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line430_1", .at = {509, 516}, .width = 100, .font = Fonts::Font7(), .script = &S7_3_S7_Line430_1_Script, .tabIndex = 74, .cell = morvane::TableCell{"S7Part2A", 1, true, 9}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line435_1", .at = {615, 516}, .width = 95, .script = &S7_3_S7_Line435_1_Script, .tabIndex = 75, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line436_1", .at = {713, 516}, .width = 95, .script = &S7_3_S7_Line436_1_Script, .tabIndex = 76, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line440_1", .at = {838, 516}, .width = 97, .script = &S7_3_S7Line440_1_Script, .tabIndex = 77, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line425_2", .at = {26, 532}, .width = 238, .script = &S7_3_S7_Line425_2_Script, .tabIndex = 78, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line426_2", .at = {270, 533}, .width = 230, .script = &S7_3_S7_Line426_2_Script, .tabIndex = 79, .cell = morvane::TableCell{"S7Part2A", 1, true, 18}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line430_2", .at = {509, 533}, .width = 100, .font = Fonts::Font7(), .script = &S7_3_S7_Line430_2_Script, .tabIndex = 80, .cell = morvane::TableCell{"S7Part2A", 1, true, 8}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line435_2", .at = {615, 533}, .width = 95, .script = &S7_3_S7_Line435_2_Script, .tabIndex = 81, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line436_2", .at = {713, 533}, .width = 95, .script = &S7_3_S7_Line436_2_Script, .tabIndex = 82, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line440_2", .at = {838, 533}, .width = 97, .script = &S7_3_S7Line440_2_Script, .tabIndex = 83, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line425_3", .at = {26, 548}, .width = 238, .script = &S7_3_S7_Line425_3_Script, .tabIndex = 84, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line426_3", .at = {270, 548}, .width = 230, .script = &S7_3_S7_Line426_3_Script, .tabIndex = 85, .cell = morvane::TableCell{"S7Part2A", 1, true, 17}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line430_3", .at = {509, 548}, .width = 100, .font = Fonts::Font7(), .script = &S7_3_S7_Line430_3_Script, .tabIndex = 86, .cell = morvane::TableCell{"S7Part2A", 1, true, 7}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line435_3", .at = {615, 548}, .width = 95, .script = &S7_3_S7_Line435_3_Script, .tabIndex = 87, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line436_3", .at = {713, 548}, .width = 95, .script = &S7_3_S7_Line436_3_Script, .tabIndex = 88, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line440_3", .at = {838, 548}, .width = 97, .script = &S7_3_S7Line440_3_Script, .tabIndex = 89, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line425_4", .at = {26, 564}, .width = 238, .script = &S7_3_S7_Line425_4_Script, .tabIndex = 90, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line426_4", .at = {270, 564}, .width = 230, .script = &S7_3_S7_Line426_4_Script, .tabIndex = 91, .cell = morvane::TableCell{"S7Part2A", 1, true, 16}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line430_4", .at = {509, 564}, .width = 100, .font = Fonts::Font7(), .script = &S7_3_S7_Line430_4_Script, .tabIndex = 92, .cell = morvane::TableCell{"S7Part2A", 1, true, 6}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line435_4", .at = {615, 564}, .width = 95, .script = &S7_3_S7_Line435_4_Script, .tabIndex = 93, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line436_4", .at = {713, 564}, .width = 95, .script = &S7_3_S7_Line436_4_Script, .tabIndex = 94, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line440_4", .at = {838, 565}, .width = 97, .script = &S7_3_S7Line440_4_Script, .tabIndex = 95, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  cell(g, {.name = "S7_Line425_5", .at = {26, 580}, .width = 238, .script = &S7_3_S7_Line425_5_Script, .tabIndex = 96, .cell = morvane::TableCell{"S7Part2B", 2, false, 0}, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line426_5", .at = {270, 580}, .width = 230, .script = &S7_3_S7_Line426_5_Script, .tabIndex = 97, .cell = morvane::TableCell{"S7Part2A", 1, true, 15}, .hAlign = 1, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter1()});
  cell(g, {.name = "S7_Line430_5", .at = {509, 580}, .width = 100, .font = Fonts::Font7(), .script = &S7_3_S7_Line430_5_Script, .tabIndex = 98, .cell = morvane::TableCell{"S7Part2A", 1, true, 5}, .hAlign = 1, .vAlign = 2, .zeroSuppress = false, .format = Formats::FederalBusinessNumberFormatter1()});
  cell(g, {.name = "S7_Line435_5", .at = {615, 580}, .width = 95, .script = &S7_3_S7_Line435_5_Script, .tabIndex = 99, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7_Line436_5", .at = {713, 580}, .width = 95, .script = &S7_3_S7_Line436_5_Script, .tabIndex = 100, .cell = morvane::TableCell{"S50List", 5, false, 0}, .hAlign = 2, .vAlign = 3, .format = Formats::DateFormatter3()});
  cell(g, {.name = "S7Line440_5", .at = {838, 580}, .width = 97, .script = &S7_3_S7Line440_5_Script, .tabIndex = 101, .cell = morvane::TableCell{"S7Part2A", 5, false, 24}, .hAlign = 3, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S7_Line430rep_1", .at = {433, 634}, .script = &S7_3_S7_Line430rep_1_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line430rep_2", .at = {468, 634}, .script = &S7_3_S7_Line430rep_2_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line430rep_3", .at = {500, 634}, .script = &S7_3_S7_Line430rep_3_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line430rep_4", .at = {532, 634}, .script = &S7_3_S7_Line430rep_4_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S7_Line430rep_5", .at = {564, 634}, .script = &S7_3_S7_Line430rep_5_Script, .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});

  // --- Print flag and footer.
  g.hidden({.name = "s7_3Print", .at = {1007, 757}, .copyOf = "S7.PrintS7", .format = Formats::NumericFormatter2()});
  cell(g, {.name = "seeCalc178", .at = {402, 776}, .width = 256, .script = &S7_3_seeCalc178_Script, .tabIndex = 108, .hAlign = 2, .vAlign = 3, .zeroSuppress = false, .format = Formats::TextFormatter2()});

  // --- A condition the diagnostics show.
  g.hidden({.name = "NegativeAssignedLimit", .at = {1007, 775}, .script = &S7_3_NegativeAssignedLimit_Script, .format = Formats::DefaultFormatter1()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
