// Schedule 31, page 6: the SR&ED credit's fields drawn over the government
// form's sixth page: the credit of the year in three columns, then the account.
#include "federal/S31_5T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_5T22025;

namespace {

constexpr int kLeftX = 300;
constexpr int kMiddleX = 537;
constexpr int kRightX = 670;

// An amount, 97 wide; keyed when it has neither script nor copy.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = (a.script == nullptr && !a.copyOf) || a.dataEntry.value_or(false);
  const morvane::Formatter* format = a.format ? a.format : keyed ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2();
  g.field({.name = a.name, .at = a.at, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .dataEntry = a.dataEntry, .calculated = a.calculated, .vAlign = 2, .format = format});
}

}  // namespace

morvane::Page* S31_5T22025::S31_5_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_5_47", .Name = "S31_5", .PdfFile = "T2S31E.pdf", .PdfIndex = 6,
                      .Title = "S31 SR&ED 2", .FTitle = "A31 RS&DE 2", .Tooltip = "S31 SR&ED 2", .FTooltip = "A31 RS&DE 2"});

  // --- Flags the credit and the filing read.
  g.hidden({.name = "S31_5_11", .at = {4, 60}, .script = &P::S31_5_S31_5_11_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S31_5_18", .at = {4, 80}, .script = &P::S31_5_S31_5_18_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_5_39", .at = {4, 100}, .script = &P::S31_5_S31_5_39_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_5_47", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});

  // --- Current-year credit: expenditures split at the limit, then repayments.
  amount(g, {.name = "S31Line420", .at = {kLeftX, 100}, .script = &P::S31_5_S31Line420_Script});
  amount(g, {.name = "ITCLineJ", .at = {kMiddleX, 100}, .script = &P::S31_5_ITCLineJ_Script});
  amount(g, {.name = "S31Line430", .at = {kLeftX, 124}, .script = &P::S31_5_S31Line430_Script});
  amount(g, {.name = "seeCalc305", .at = {kMiddleX, 124}, .script = &P::S31_5_seeCalc305_Script});
  amount(g, {.name = "S31_5_12", .at = {kLeftX, 160}, .copyOf = "S31_4b.S31Line370"});
  amount(g, {.name = "S31Line460", .at = {kLeftX, 184}, .tabIndex = 1});
  amount(g, {.name = "seeCalc157", .at = {kMiddleX, 184}, .script = &P::S31_5_seeCalc157_Script});
  amount(g, {.name = "S31Line480", .at = {kLeftX, 208}, .tabIndex = 2, .format = Formats::CurrencyFormatter16()});
  amount(g, {.name = "seeCalc158", .at = {kMiddleX, 208}, .script = &P::S31_5_seeCalc158_Script});
  amount(g, {.name = "S31Line490", .at = {kLeftX, 232}, .script = &P::S31_5_S31Line490_Script});
  amount(g, {.name = "seeCalc625", .at = {kMiddleX, 232}, .script = &P::S31_5_seeCalc625_Script});
  amount(g, {.name = "S31_5_15", .at = {kMiddleX, 256}, .script = &P::S31_5_S31_5_15_Script});
  amount(g, {.name = "ITCLineO", .at = {kRightX, 256}, .copyOf = "S31_5.S31_5_15"});
  amount(g, {.name = "ITCLine473", .at = {kRightX, 280}, .script = &P::S31_5_ITCLine473_Script});

  // --- Credit account: opening balance to line 620.
  amount(g, {.name = "S31Part12", .at = {kRightX, 520}, .script = &P::S31_5_S31Part12_Script, .tabIndex = 3, .dataEntry = true,
             .calculated = true});
  amount(g, {.name = "S31Line510", .at = {kMiddleX, 544}, .tabIndex = 4});
  amount(g, {.name = "S31Line515", .at = {kMiddleX, 568}, .copyOf = "S31_ITC.SITCExpired"});
  amount(g, {.name = "S31_5_22", .at = {kMiddleX, 592}, .script = &P::S31_5_S31_5_22_Script});
  amount(g, {.name = "S31_5_23", .at = {kRightX, 592}, .copyOf = "S31_5.S31_5_22"});
  amount(g, {.name = "S31Line520", .at = {kRightX, 616}, .script = &P::S31_5_S31Line520_Script});
  amount(g, {.name = "S31Line530", .at = {kMiddleX, 640}, .tabIndex = 5});
  amount(g, {.name = "S31Line540", .at = {kMiddleX, 664}, .copyOf = "S31_5.ITCLine473"});
  amount(g, {.name = "S31Line550", .at = {kMiddleX, 688}, .tabIndex = 6});
  amount(g, {.name = "S31_5_28", .at = {kMiddleX, 712}, .script = &P::S31_5_S31_5_28_Script});
  amount(g, {.name = "SITCNew", .at = {kRightX, 712}, .copyOf = "S31_5.S31_5_28"});
  amount(g, {.name = "SITCTotal", .at = {kRightX, 736}, .script = &P::S31_5_SITCTotal_Script});
  amount(g, {.name = "S31Line560", .at = {kMiddleX, 760}, .script = &P::S31_5_S31Line560_Script});
  amount(g, {.name = "S31_5_32", .at = {kMiddleX, 784}, .copyOf = "S31_6.S31_5_46"});
  amount(g, {.name = "S31Line580", .at = {kMiddleX, 808}, .tabIndex = 7});
  amount(g, {.name = "S31_5_34", .at = {kMiddleX, 832}, .script = &P::S31_5_S31_5_34_Script});
  amount(g, {.name = "SITCUsed", .at = {kRightX, 832}, .copyOf = "S31_5.S31_5_34"});
  amount(g, {.name = "ITCLineQ", .at = {kRightX, 856}, .script = &P::S31_5_ITCLineQ_Script});
  amount(g, {.name = "S31Line610", .at = {kRightX, 880}, .script = &P::S31_5_S31Line610_Script});
  amount(g, {.name = "S31Line620", .at = {kRightX, 904}, .script = &P::S31_5_S31Line620_Script});

  // --- Footer.
  g.field({.name = "S31_5_48", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &P::S31_5_S31_5_48_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
