// Schedule 7, print page of the government form's second page: the adjusted
// aggregate investment income and the foreign investment income.
#include "federal/S7_1aT22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// An amount on the form's boxes, 92 wide; no French image, so the French
// page keeps the English positions.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  bool signedAmount = false;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {92, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .vAlign = 2, .jump = a.jump,
           .format = a.signedAmount ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S7_1aT22025::S7_1a_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS7_1", .Name = "S7_1a", .PdfFile = "T2S7E.pdf", .PdfIndex = 2});

  // --- Adjusted aggregate investment income, lines 705 to 745.
  amount(g, {.name = "S7Line705", .at = {674, 80}, .copyOf = "S7_WorkChart.S7_705DE", .tabIndex = 1, .jump = "S7_WorkChart.S7_705DE"});
  amount(g, {.name = "S7Line710", .at = {674, 116}, .copyOf = "S7_WorkChart.S7_710DE", .tabIndex = 2, .jump = "S7_WorkChart.S7_710DE"});
  amount(g, {.name = "S7LineF", .at = {674, 140}, .script = &S7_1a_S7LineF_Script, .tabIndex = 3});
  amount(g, {.name = "S7Line715", .at = {538, 164}, .script = &S7_1a_S7Line715_Script, .tabIndex = 4, .jump = "S7_WorkChart.S7_715DE"});
  amount(g, {.name = "S7Line720", .at = {411, 188}, .script = &S7_1a_S7Line720_Script, .tabIndex = 5, .jump = "S7_WorkChart.S7_720DE"});
  amount(g, {.name = "S7Line725", .at = {411, 224}, .copyOf = "S7_WorkChart.S7_725DE", .tabIndex = 6, .jump = "S7_WorkChart.S7_725DE"});
  amount(g, {.name = "S7Line730", .at = {411, 252}, .script = &S7_1a_S7Line730_Script, .tabIndex = 7, .jump = "S7_WorkChart.S7_730DE", .signedAmount = true});
  amount(g, {.name = "S7Line735", .at = {411, 284}, .script = &S7_1a_S7Line735_Script, .tabIndex = 8, .jump = "S7_WorkChart.S7_735DE", .signedAmount = true});
  amount(g, {.name = "S7LineGa", .at = {411, 308}, .script = &S7_1a_S7LineGa_Script, .tabIndex = 9});
  amount(g, {.name = "S7LineG", .at = {538, 308}, .copyOf = "S7_1a.S7LineGa", .tabIndex = 10});
  amount(g, {.name = "S7LineHa", .at = {538, 332}, .script = &S7_1a_S7LineHa_Script, .tabIndex = 11});
  amount(g, {.name = "S7LineH", .at = {674, 332}, .copyOf = "S7_1a.S7LineHa", .tabIndex = 12});
  amount(g, {.name = "S7LineI", .at = {674, 356}, .script = &S7_1a_S7LineI_Script, .tabIndex = 13});
  amount(g, {.name = "S7Line740", .at = {674, 380}, .copyOf = "S7_WorkChart.S7_740DE", .tabIndex = 14, .jump = "S7_WorkChart.S7_740DE"});
  amount(g, {.name = "S7Line741", .at = {674, 404}, .copyOf = "S7_WorkChart.S7_741DE", .tabIndex = 15, .jump = "S7_WorkChart.S7_741DE"});
  amount(g, {.name = "S7Line745", .at = {674, 428}, .script = &S7_1a_S7Line745_Script, .tabIndex = 16});

  // --- Foreign investment income, lines 001 to 069.
  amount(g, {.name = "S7Line001", .at = {673, 548}, .copyOf = "S7_WorkChart.S7Line001DE", .tabIndex = 17, .jump = "S7_WorkChart.S7Line001DE"});
  amount(g, {.name = "S7Line009", .at = {673, 572}, .copyOf = "S7_WorkChart.S7Line009DE", .tabIndex = 18, .jump = "S7_WorkChart.S7Line009DE"});
  amount(g, {.name = "S7_11", .at = {673, 596}, .script = &S7_1a_S7_11_Script, .tabIndex = 19});
  amount(g, {.name = "S7Line019", .at = {536, 620}, .copyOf = "S7_WorkChart.S7Line019DE", .tabIndex = 20, .jump = "S7_WorkChart.S7Line019DE"});
  amount(g, {.name = "S7Line029", .at = {405, 644}, .copyOf = "S7_WorkChart.S7Line029DE", .tabIndex = 21, .jump = "S7_WorkChart.S7Line029DE"});
  amount(g, {.name = "ForDividendIncome", .at = {405, 688}, .copyOf = "S7_WorkChart.ForDividendIncomeDE", .tabIndex = 22, .jump = "S7_WorkChart.ForDividendIncomeDE"});
  amount(g, {.name = "S7Line059", .at = {405, 724}, .copyOf = "S7_WorkChart.S7Line059DE", .tabIndex = 23, .jump = "S7_WorkChart.S7Line059DE", .signedAmount = true});
  amount(g, {.name = "S7_23", .at = {405, 744}, .script = &S7_1a_S7_23_Script, .tabIndex = 24});
  amount(g, {.name = "s7_2w1", .at = {532, 744}, .script = &S7_1a_s7_2w1_Script, .tabIndex = 25});
  amount(g, {.name = "seeCalc222x", .at = {532, 768}, .script = &S7_1a_seeCalc222x_Script, .tabIndex = 26});
  amount(g, {.name = "S7_25", .at = {671, 768}, .script = &S7_1a_S7_25_Script, .tabIndex = 27});
  amount(g, {.name = "S7_27", .at = {671, 796}, .script = &S7_1a_S7_27_Script, .tabIndex = 28});
  amount(g, {.name = "S7Line069", .at = {671, 820}, .copyOf = "S7_WorkChart.S7Line069DE", .tabIndex = 29, .jump = "S7_WorkChart.S7Line069DE"});
  amount(g, {.name = "ForInvestmentIncome", .at = {671, 844}, .script = &S7_1a_ForInvestmentIncome_Script, .tabIndex = 30});

  // --- Line 745 kept for next year, footer and print flag.
  g.hidden({.name = "Line417", .at = {101, 932}, .copyOf = "S7_1a.S7Line745", .format = Formats::NumericFormatter2()});
  g.field({.name = "seeCalc100", .at = {272, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &S7_1a_seeCalc100_Script,
           .tabIndex = 32, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintS7_1", .at = {775, 1028}, .script = &S7_1a_PrintS7_1_Script, .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
