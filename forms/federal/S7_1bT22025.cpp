// Schedule 7, print page of the government form's third page: the foreign
// investment income block, with its English and French positions.
#include "federal/S7_1bT22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

struct Amount {
  std::string_view name;
  At at;
  At frAt;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  bool signedAmount = false;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .frAt = a.frAt, .size = {92, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .vAlign = 2, .jump = a.jump,
           .format = a.signedAmount ? Formats::CurrencyFormatter14() : Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S7_1bT22025::S7_1b_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS7_1b", .Name = "S7_1b", .PdfFile = "T2S7E.pdf", .PdfIndex = 3});
  amount(g, {.name = "S7Line001", .at = {676, 84}, .frAt = {557, 228}, .copyOf = "S7_WorkChart.S7Line001DE", .tabIndex = 1, .jump = "S7_WorkChart.S7Line001DE"});
  amount(g, {.name = "S7Line009", .at = {676, 108}, .frAt = {557, 245}, .copyOf = "S7_WorkChart.S7Line009DE", .tabIndex = 2, .jump = "S7_WorkChart.S7Line009DE"});
  amount(g, {.name = "S7_11", .at = {676, 132}, .frAt = {557, 260}, .script = &S7_1b_S7_11_Script, .tabIndex = 3});
  amount(g, {.name = "S7Line019", .at = {535, 156}, .frAt = {416, 284}, .copyOf = "S7_WorkChart.S7Line019DE", .tabIndex = 4, .jump = "S7_WorkChart.S7Line019DE"});
  amount(g, {.name = "S7Line029", .at = {408, 180}, .frAt = {289, 304}, .copyOf = "S7_WorkChart.S7Line029DE", .tabIndex = 5, .jump = "S7_WorkChart.S7Line029DE"});
  amount(g, {.name = "ForDividendIncome", .at = {408, 216}, .frAt = {289, 332}, .copyOf = "S7_WorkChart.ForDividendIncomeDE", .tabIndex = 6, .jump = "S7_WorkChart.ForDividendIncomeDE"});
  amount(g, {.name = "S7Line059", .at = {408, 252}, .frAt = {289, 360}, .copyOf = "S7_WorkChart.S7Line059DE", .tabIndex = 7, .jump = "S7_WorkChart.S7Line059DE", .signedAmount = true});
  amount(g, {.name = "S7_23", .at = {408, 272}, .frAt = {289, 384}, .script = &S7_1b_S7_23_Script, .tabIndex = 8});
  amount(g, {.name = "s7_2w1", .at = {535, 272}, .frAt = {416, 384}, .script = &S7_1b_s7_2w1_Script, .tabIndex = 9});
  amount(g, {.name = "seeCalc222x", .at = {535, 296}, .frAt = {416, 402}, .script = &S7_1b_seeCalc222x_Script, .tabIndex = 10});
  amount(g, {.name = "S7_25", .at = {673, 296}, .frAt = {554, 400}, .script = &S7_1b_S7_25_Script, .tabIndex = 11});
  amount(g, {.name = "S7_27", .at = {674, 324}, .frAt = {555, 416}, .script = &S7_1b_S7_27_Script, .tabIndex = 12});
  amount(g, {.name = "S7Line069", .at = {674, 348}, .frAt = {555, 440}, .copyOf = "S7_WorkChart.S7Line069DE", .tabIndex = 13, .jump = "S7_WorkChart.S7Line069DE"});
  amount(g, {.name = "ForInvestmentIncome", .at = {674, 371}, .frAt = {555, 456}, .script = &S7_1b_ForInvestmentIncome_Script, .tabIndex = 14});
  g.field({.name = "seeCalc101", .at = {312, 1014}, .frAt = At{402, 776}, .size = {256, 16}, .font = Fonts::Font3(), .script = &S7_1b_seeCalc101_Script,
           .tabIndex = 15, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintS7_1b", .at = {778, 1035}, .script = &S7_1b_PrintS7_1b_Script, .format = Formats::NumericFormatter2()});
  return g.page();
}

}  // namespace sabrenix
