// Schedule 7, page 1: the calculated fields drawn over the government form's
// first page, the hidden flags of the schedule and its three page functions.
#include "federal/S7T22025.h"

#include <optional>
#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// An amount of the form: 92 wide in English, 81 in French, where the French
// form stands lower on the page.
struct Amount {
  std::string_view name;
  At at;
  At frAt;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<std::string_view> jump;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .frAt = a.frAt, .size = {92, 16}, .frSize = Size{81, 16}, .font = Fonts::Font3(),
           .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2, .jump = a.jump, .format = a.format});
}

}  // namespace

morvane::Page* S7T22025::S7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "PrintS7", .Name = "S7", .PdfFile = "T2S7E.pdf", .PdfIndex = 1,
                      .Title = "S7 Active Income", .FTitle = "A7 Revenus actifs",
                      .Tooltip = "S7 Active Income", .FTooltip = "A7 Revenus actifs", .HelpID = "87000006"});
  const morvane::Formatter* number = Formats::NumericFormatter2();
  const morvane::Formatter* flag = Formats::DefaultFormatter1();

  // --- Inclusion of the schedule's other pages, and flags read elsewhere.
  g.hidden({.name = "S7_1", .at = {1, 5}, .script = &S7_S7_1_Script, .format = number});
  g.hidden({.name = "S7_2", .at = {1, 22}, .script = &S7_S7_2_Script, .format = Formats::TextFormatter5()});
  g.function({.name = "seePageFunctionField17", .at = {430, 23}, .size = {20, 20}, .script = &S7_seePageFunctionField17_Script, .format = flag});
  g.function({.name = "seePageFunctionField16", .at = {456, 24}, .size = {20, 20}, .script = &S7_seePageFunctionField16_Script, .format = flag});
  g.function({.name = "seePageFunctionField15", .at = {482, 24}, .size = {20, 20}, .script = &S7_seePageFunctionField15_Script, .format = flag});
  g.hidden({.name = "IABC", .at = {1, 56}, .script = &S7_IABC_Script, .format = number});
  g.hidden({.name = "AlbertaABI", .at = {33, 56}, .script = &S7_AlbertaABI_Script, .format = number});
  g.hidden({.name = "LastPartnersPage", .at = {1, 73}, .copyOf = "S7_2.PartnersPage", .format = number});
  g.hidden({.name = "S7_45", .at = {1, 90}, .copyOf = "S7_2.ABLine450", .format = number});
  g.hidden({.name = "seeFunctionField1", .at = {126, 90}, .script = &S7_seeFunctionField1_Script, .format = number});
  g.hidden({.name = "IncludeT2S7", .at = {158, 90}, .script = &S7_IncludeT2S7_Script, .format = number});
  g.hidden({.name = "S7_49", .at = {257, 90}, .script = &S7_S7_49_Script, .format = number});

  // --- Heading: name, business number and tax year end.
  g.field({.name = "seeCalc17", .at = {31, 120}, .frAt = At{31, 112}, .size = {400, 16}, .frSize = Size{449, 16}, .font = Fonts::Font3(),
           .script = &S7_seeCalc17_Script, .tabIndex = 13, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc18", .at = {485, 120}, .frAt = At{485, 112}, .size = {146, 16}, .font = Fonts::Font3(),
           .script = &S7_seeCalc18_Script, .tabIndex = 14, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc19", .at = {664, 120}, .frAt = At{634, 112}, .size = {126, 16}, .frSize = Size{154, 16}, .font = Fonts::Font3(),
           .script = &S7_seeCalc19_Script, .tabIndex = 15, .zeroSuppress = false, .kerning = 8, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S7_53", .at = {1, 175}, .script = &S7_S7_53_Script, .format = number});
  g.hidden({.name = "S7_61", .at = {1, 311}, .copyOf = "S7_1a.ForInvestmentIncome", .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S7_62", .at = {1, 328}, .script = &S7_S7_62_Script, .format = flag});
  g.hidden({.name = "S7_63", .at = {1, 346}, .script = &S7_S7_63_Script, .format = flag});
  g.hidden({.name = "Diag200207", .at = {759, 361}, .script = &S7_Diag200207_Script, .format = number});

  // --- Lines 002 to 022: the eligible portions of capital gains and losses.
  const morvane::Formatter* cents = Formats::CurrencyFormatter2();
  amount(g, {.name = "S7Line002", .at = {674, 428}, .frAt = {675, 476}, .script = &S7_S7Line002_Script, .tabIndex = 21, .jump = "S6_3.S6Line885", .format = cents});
  amount(g, {.name = "S7Line012", .at = {535, 464}, .frAt = {536, 512}, .script = &S7_S7Line012_Script, .tabIndex = 22, .jump = "S6_3.S6Line885", .format = cents});
  amount(g, {.name = "S7Line022", .at = {535, 488}, .frAt = {536, 535}, .copyOf = "T2_3.Line332", .tabIndex = 23, .jump = "T2_3.Line332", .format = cents});
  amount(g, {.name = "seeCalc225x", .at = {535, 512}, .frAt = {536, 559}, .script = &S7_seeCalc225x_Script, .tabIndex = 24, .format = cents});
  amount(g, {.name = "S7_10", .at = {674, 512}, .frAt = {675, 560}, .script = &S7_S7_10_Script, .tabIndex = 25, .format = cents});
  amount(g, {.name = "S7_12", .at = {674, 536}, .frAt = {675, 584}, .script = &S7_S7_12_Script, .tabIndex = 26, .format = cents});

  // --- Lines 032 to 092: property income and the aggregate investment income.
  const morvane::Formatter* dollars = Formats::CurrencyFormatter3();
  const morvane::Formatter* signedDollars = Formats::CurrencyFormatter18();
  amount(g, {.name = "S7Line032", .at = {535, 572}, .frAt = {536, 620}, .script = &S7_S7Line032_Script, .tabIndex = 27, .jump = "S7_WorkChart.S7Line032DE", .format = cents});
  g.hidden({.name = "S7_PropertyIncomeError", .at = {674, 572}, .size = {18, 16}, .script = &S7_S7_PropertyIncomeError_Script, .format = flag});
  g.hidden({.name = "S7_FPropertyIncomeError", .at = {715, 572}, .size = {22, 16}, .script = &S7_S7_FPropertyIncomeError_Script, .format = flag});
  amount(g, {.name = "S7Line042", .at = {408, 596}, .frAt = {407, 644}, .script = &S7_S7Line042_Script, .tabIndex = 30, .jump = "S7_WorkChart.S7Line042DE", .format = dollars});
  g.hidden({.name = "S7Line032SInv", .at = {676, 596}, .size = {20, 16}, .script = &S7_S7Line032SInv_Script, .format = flag});
  amount(g, {.name = "S7Line052", .at = {408, 632}, .frAt = {407, 680}, .copyOf = "S7_WorkChart.S7Line052DE", .tabIndex = 32, .jump = "S7_WorkChart.S7Line052DE", .format = dollars});
  g.hidden({.name = "WebS7RealPropertyincome", .at = {727, 634}, .size = {37, 16}, .script = &S7_WebS7RealPropertyincome_Script, .format = flag});
  g.hidden({.name = "WebS7OtherPropertyIncome", .at = {727, 656}, .size = {37, 16}, .script = &S7_WebS7OtherPropertyIncome_Script, .format = flag});
  amount(g, {.name = "S7Line062", .at = {408, 688}, .frAt = {407, 716}, .script = &S7_S7Line062_Script, .tabIndex = 36, .jump = "S7_WorkChart.S7Line062DE", .format = signedDollars});
  g.hidden({.name = "WebS7RealPropertyLosses", .at = {736, 693}, .size = {38, 16}, .script = &S7_WebS7RealPropertyLosses_Script, .format = flag});
  amount(g, {.name = "S7Line072", .at = {408, 724}, .frAt = {407, 752}, .script = &S7_S7Line072_Script, .tabIndex = 38, .jump = "S7_WorkChart.S7Line072DE", .format = signedDollars});
  g.hidden({.name = "WebS7OtherPropertyLosses", .at = {736, 715}, .size = {38, 16}, .script = &S7_WebS7OtherPropertyLosses_Script, .format = flag});
  amount(g, {.name = "seeCalc227x", .at = {408, 748}, .frAt = {407, 776}, .script = &S7_seeCalc227x_Script, .tabIndex = 40, .format = dollars});
  amount(g, {.name = "S7_24", .at = {535, 748}, .frAt = {536, 776}, .script = &S7_S7_24_Script, .tabIndex = 41, .format = dollars});
  amount(g, {.name = "seeCalc230x", .at = {535, 772}, .frAt = {536, 800}, .script = &S7_seeCalc230x_Script, .tabIndex = 42, .format = dollars});
  amount(g, {.name = "S7_26", .at = {674, 772}, .frAt = {675, 800}, .script = &S7_S7_26_Script, .tabIndex = 43, .format = dollars});
  amount(g, {.name = "S7_28", .at = {674, 796}, .frAt = {675, 824}, .script = &S7_S7_28_Script, .tabIndex = 44, .format = dollars});
  amount(g, {.name = "S7Line082", .at = {674, 832}, .frAt = {675, 860}, .script = &S7_S7Line082_Script, .tabIndex = 45, .jump = "S7_WorkChart.S7Line082DE", .format = dollars});
  amount(g, {.name = "AggInvestmentIncome", .at = {674, 856}, .frAt = {675, 884}, .script = &S7_AggInvestmentIncome_Script, .tabIndex = 46, .format = dollars});

  // --- Print flag and footer.
  g.hidden({.name = "PrintS7", .at = {774, 1006}, .script = &S7_PrintS7_Script, .format = number});
  g.field({.name = "S7_51", .at = {316, 1032}, .frAt = At{316, 1003}, .size = {224, 16}, .font = Fonts::Font3(),
           .script = &S7_S7_51_Script, .tabIndex = 48, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});

  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S7());
  return g.page();
}

}  // namespace sabrenix
