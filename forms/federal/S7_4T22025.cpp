// Schedule 7, page 4: the calculated fields drawn over the government form's
// fifth page: specified partnership income, amount R, the income from an
// active business carried on in Canada and the assigning corporations.
#include "federal/S7_4T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 537;
constexpr int kRightX = 670;
constexpr int kFrInnerX = 511;
constexpr int kFrRightX = 654;
// The French form stands the table of assigning corporations this much lower.
constexpr int kFrTableShift = 60;

// An amount of the upper block: 97 wide in both languages.
struct Amount {
  std::string_view name;
  At at;
  At frAt;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  std::optional<morvane::TableCell> cell;
  bool mesh = false;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .frAt = a.frAt, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .vAlign = 2, .jump = a.jump, .mesh = a.mesh, .cell = a.cell,
           .format = a.format ? a.format : Formats::CurrencyFormatter2()});
}

// One row of the table of corporations that assigned business limit.
struct AssignedRow {
  std::string_view number;
  std::string_view numberWithoutSpaces;
  std::string_view income;
  std::string_view limit;
  morvane::ScriptFn numberScript;
  morvane::ScriptFn withoutSpacesScript;
  morvane::ScriptFn incomeScript;
  morvane::ScriptFn limitScript;
  std::string_view jump;
  int y;
  int hiddenY;
  int hiddenHeight;
};

// clang-format off
constexpr AssignedRow kAssignedRows[] = {
  { "S7Line600_1", "S7Line600rep_1", "S7Line610_1", "S7Line620_1", &S7_4T22025::S7_4_S7Line600_1_Script, &S7_4T22025::S7_4_S7Line600rep_1_Script, &S7_4T22025::S7_4_S7Line610_1_Script, &S7_4T22025::S7_4_S7Line620_1_Script, "S7_WorkChart.S7CCPCBN1", 807, 807, 16 },
  { "S7Line600_2", "S7Line600rep_2", "S7Line610_2", "S7Line620_2", &S7_4T22025::S7_4_S7Line600_2_Script, &S7_4T22025::S7_4_S7Line600rep_2_Script, &S7_4T22025::S7_4_S7Line610_2_Script, &S7_4T22025::S7_4_S7Line620_2_Script, "S7_WorkChart.S7CCPCBN2", 825, 825, 16 },
  { "S7Line600_3", "S7Line600rep_3", "S7Line610_3", "S7Line620_3", &S7_4T22025::S7_4_S7Line600_3_Script, &S7_4T22025::S7_4_S7Line600rep_3_Script, &S7_4T22025::S7_4_S7Line610_3_Script, &S7_4T22025::S7_4_S7Line620_3_Script, "S7_WorkChart.S7CCPCBN3", 841, 841, 10 },
  { "S7Line600_4", "S7Line600rep_4", "S7Line610_4", "S7Line620_4", &S7_4T22025::S7_4_S7Line600_4_Script, &S7_4T22025::S7_4_S7Line600rep_4_Script, &S7_4T22025::S7_4_S7Line610_4_Script, &S7_4T22025::S7_4_S7Line620_4_Script, "S7_WorkChart.S7CCPCBN4", 856, 856, 16 },
  { "S7Line600_5", "S7Line600rep_5", "S7Line610_5", "S7Line620_5", &S7_4T22025::S7_4_S7Line600_5_Script, &S7_4T22025::S7_4_S7Line600rep_5_Script, &S7_4T22025::S7_4_S7Line610_5_Script, &S7_4T22025::S7_4_S7Line620_5_Script, "S7_WorkChart.S7CCPCBN5", 871, 874, 16 },
};
// clang-format on

void addAssignedRows(PageBuilder& g) {
  int tab = 25;
  int record = 14;  // records of the table group run down from 14 in drawing order
  for (const AssignedRow& row : kAssignedRows) {
    const int frY = row.y + kFrTableShift;
    g.field({.name = row.number, .at = {72, row.y}, .frAt = At{72, frY}, .size = {106, 16}, .font = Fonts::Font3(),
             .script = row.numberScript, .tabIndex = tab, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .jump = row.jump,
             .cell = morvane::TableCell{"S7Part2A", 1, true, record}, .format = Formats::FederalBusinessNumberFormatter1()});
    g.hidden({.name = row.numberWithoutSpaces, .at = {183, row.hiddenY}, .size = {30, row.hiddenHeight}, .script = row.withoutSpacesScript,
              .cell = morvane::TableCell{"S50List", 15, false, 0}, .format = Formats::TextFormatter1()});
    g.field({.name = row.income, .at = {239, row.y}, .frAt = At{239, frY}, .size = {106, 16}, .font = Fonts::Font3(),
             .script = row.incomeScript, .tabIndex = tab + 2, .vAlign = 2, .cell = morvane::TableCell{"S7Part2A", 1, true, record - 1},
             .format = Formats::CurrencyFormatter2()});
    g.field({.name = row.limit, .at = {405, row.y}, .frAt = At{405, frY}, .size = {106, 16}, .font = Fonts::Font3(),
             .script = row.limitScript, .tabIndex = tab + 3, .vAlign = 2, .cell = morvane::TableCell{"S7Part2A", 1, true, record - 2},
             .format = Formats::CurrencyFormatter2()});
    tab += 4;
    record -= 3;
  }
}

}  // namespace

morvane::Page* S7_4T22025::S7_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "s7_4Print", .Name = "S7_4", .PdfFile = "T2S7E.pdf", .PdfIndex = 5,
                      .Title = "S7 page 4", .FTitle = "A7 page 4", .Tooltip = "S7 page 4", .FTooltip = "A7 page 4"});
  const morvane::Formatter* signedCents = Formats::CurrencyFormatter14();

  // --- Specified partnership income: amount M and line 450.
  amount(g, {.name = "S7_2_84", .at = {kRightX, 72}, .frAt = {kFrRightX, 108}, .script = &S7_4_S7_2_84_Script, .tabIndex = 1});
  amount(g, {.name = "S7_2_85", .at = {kRightX, 96}, .frAt = {kFrRightX, 144}, .copyOf = "S7_2.S7Line380", .tabIndex = 2});
  amount(g, {.name = "S7LineM", .at = {kRightX, 120}, .frAt = {kFrRightX, 175}, .script = &S7_4_S7LineM_Script, .tabIndex = 3});
  amount(g, {.name = "S7_2_87", .at = {kRightX, 144}, .frAt = {kFrRightX, 220}, .copyOf = "S7_2.S7Line400", .tabIndex = 4});
  amount(g, {.name = "S7Line450", .at = {kRightX, 168}, .frAt = {kFrRightX, 256}, .script = &S7_4_S7Line450_Script, .tabIndex = 5});

  // --- Net income less what is not active business income: amount R.
  amount(g, {.name = "S7Linej", .at = {kInnerX, 252}, .frAt = {kFrInnerX, 356}, .copyOf = "T2_3.Line300", .tabIndex = 6, .jump = "T2_3.Line300"});
  amount(g, {.name = "S7Linek", .at = {kInnerX, 284}, .frAt = {kFrInnerX, 404}, .script = &S7_4_S7Linek_Script, .tabIndex = 7, .jump = "S6_3.ABIL", .mesh = true});
  amount(g, {.name = "S7Linevb", .at = {kInnerX, 312}, .frAt = {kFrInnerX, 440}, .script = &S7_4_S7Linevb_Script, .tabIndex = 8});
  amount(g, {.name = "S7_35", .at = {674, 312}, .frAt = {kFrRightX, 440}, .copyOf = "S7_4.S7Linevb", .tabIndex = 9});
  amount(g, {.name = "ForeignIncome", .at = {kInnerX, 340}, .frAt = {kFrInnerX, 492}, .copyOf = "S7_WorkChart.ForeignIncomeDE", .tabIndex = 10,
             .jump = "S7_WorkChart.ForeignIncomeDE", .cell = morvane::TableCell{"S7Part2B", 1, true, 3}, .format = signedCents});
  amount(g, {.name = "S7_37", .at = {kInnerX, 364}, .frAt = {kFrInnerX, 528}, .copyOf = "S6_4.NetCapitalGains", .tabIndex = 11});
  amount(g, {.name = "S7AmountO", .at = {kInnerX, 388}, .frAt = {kFrInnerX, 565}, .script = &S7_4_S7AmountO_Script, .tabIndex = 12});
  amount(g, {.name = "S7Line520", .at = {kInnerX, 412}, .frAt = {kFrInnerX, 600}, .copyOf = "S7_WorkChart.S7Line520DE", .tabIndex = 13,
             .jump = "S7_WorkChart.S7Line520DE", .cell = morvane::TableCell{"S7Part2B", 1, true, 2}, .format = signedCents});
  amount(g, {.name = "s7_3q1", .at = {kInnerX, 436}, .frAt = {kFrInnerX, 632}, .script = &S7_4_s7_3q1_Script, .tabIndex = 14});
  amount(g, {.name = "S7_40", .at = {674, 436}, .frAt = {kFrRightX, 632}, .script = &S7_4_S7_40_Script, .tabIndex = 15});
  amount(g, {.name = "S7LineR", .at = {674, 460}, .frAt = {kFrRightX, 668}, .script = &S7_4_S7LineR_Script, .tabIndex = 16});

  // --- What is taken off amount R, and the eligible income.
  amount(g, {.name = "S7Linep", .at = {kInnerX, 480}, .frAt = {kFrInnerX, 716}, .copyOf = "S7_4.S7Line450", .tabIndex = 17});
  amount(g, {.name = "S7Line530", .at = {kInnerX, 504}, .frAt = {kFrInnerX, 752}, .copyOf = "S7_WorkChart.S7Line530DE", .tabIndex = 18,
             .jump = "S7_WorkChart.S7Line530DE", .cell = morvane::TableCell{"S7Part2B", 1, true, 1}});
  amount(g, {.name = "S7Line540", .at = {kInnerX, 528}, .frAt = {kFrInnerX, 768}, .copyOf = "S7_WorkChart.S7Line540DE", .tabIndex = 19,
             .jump = "S7_WorkChart.S7Line540DE", .cell = morvane::TableCell{"S7Part2B", 1, true, 0}});
  amount(g, {.name = "seeCalc51", .at = {kInnerX, 552}, .frAt = {kFrInnerX, 802}, .copyOf = "S7_4.S7Line615", .tabIndex = 20});
  amount(g, {.name = "seeCalc42", .at = {kInnerX, 576}, .frAt = {kFrInnerX, 784}, .script = &S7_4_seeCalc42_Script, .tabIndex = 21});
  amount(g, {.name = "S7_44", .at = {674, 576}, .frAt = {kFrRightX, 784}, .copyOf = "S7_4.seeCalc42", .tabIndex = 22});
  amount(g, {.name = "seeCalc52", .at = {674, 600}, .frAt = {kFrRightX, 802}, .copyOf = "S7_4.S7Line625", .tabIndex = 23});
  amount(g, {.name = "CanadianABI", .at = {674, 624}, .frAt = {kFrRightX, 821}, .script = &S7_4_CanadianABI_Script, .tabIndex = 24});

  // --- Corporations that assigned business limit, and lines 615 and 625.
  addAssignedRows(g);
  g.field({.name = "S7Line615", .at = {239, 895}, .frAt = At{239, 895 + kFrTableShift}, .size = {106, 16}, .font = Fonts::Font3(),
           .script = &S7_4_S7Line615_Script, .tabIndex = 45, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S7Line625", .at = {405, 895}, .frAt = At{405, 895 + kFrTableShift}, .size = {106, 16}, .font = Fonts::Font3(),
           .script = &S7_4_S7Line625_Script, .tabIndex = 46, .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // --- Print flag and footer.
  g.hidden({.name = "s7_4Print", .at = {763, 998}, .copyOf = "S7.PrintS7", .format = Formats::NumericFormatter2()});
  g.field({.name = "seeCalc422", .at = {293, 1014}, .frAt = At{297, 1004}, .size = {256, 16}, .font = Fonts::Font3(),
           .script = &S7_4_seeCalc422_Script, .tabIndex = 48, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
