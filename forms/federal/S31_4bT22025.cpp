// Schedule 31, page 5: the SR&ED expenditure pool and expenditure limit,
// drawn over the government form's fifth page.
#include "federal/S31_4bT22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_4bT22025;

namespace {

constexpr int kMiddleX = 420;
constexpr int kRightX = 670;

// A calculated amount, 97 wide, right-aligned and zero suppressed unless told.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  bool zeroSuppress = true;
  const morvane::Formatter* format = nullptr;
};

void amount(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .zeroSuppress = a.zeroSuppress, .vAlign = 2, .format = a.format ? a.format : Formats::CurrencyFormatter2()});
}

}  // namespace

morvane::Page* S31_4bT22025::S31_4b_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS31_5", .Name = "S31_4b", .PdfFile = "T2S31E.pdf", .PdfIndex = 5});

  // --- Heading: the corporation, its number and the tax year end.
  g.field({.name = "seeCalc161", .at = {44, 40}, .size = {300, 16}, .font = Fonts::Font3(), .script = &S31_4b_seeCalc161_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc162", .at = {380, 40}, .size = {170, 16}, .font = Fonts::Font3(), .script = &S31_4b_seeCalc162_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc163", .at = {660, 40}, .size = {100, 16}, .font = Fonts::Font3(), .script = &S31_4b_seeCalc163_Script,
           .zeroSuppress = false, .hAlign = 3, .vAlign = 2, .format = Formats::TextFormatter1()});

  // --- Qualified expenditure pool: lines 350, 370 and 380.
  amount(g, {.name = "S31Line350", .at = {kRightX, 120}, .script = &S31_4b_S31Line350_Script});
  amount(g, {.name = "S31Line370", .at = {kRightX, 144}, .copyOf = "T661_5.SREDQRepayments"});
  amount(g, {.name = "S31Line380", .at = {kRightX, 168}, .script = &S31_4b_S31Line380_Script});

  // --- Line 385: associated with another corporation.
  g.hidden({.name = "S31l385", .at = {4, 210}, .script = &S31_4b_S31l385_Script, .format = Formats::NumericFormatter2()});
  g.radio({.name = "S31_4_8", .group = "S31_4_8gp", .at = {560, 210}, .script = &S31_4b_S31_4_8_Script, .dataEntry = false,
           .calculated = true});
  g.radio({.name = "S31_4_9", .group = "S31_4_8gp", .at = {620, 210}, .script = &S31_4b_S31_4_9_Script, .dataEntry = false,
           .calculated = true});

  // --- Stand-alone limit: 3,000,000 less the taxable capital reduction.
  g.field({.name = "S31_4_14", .at = {kRightX, 260}, .size = {97, 16}, .font = Fonts::Font3(), .script = &S31_4b_S31_4_14_Script,
           .tabIndex = 1, .dataEntry = true, .calculated = true, .vAlign = 2, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "S31_4_20", .at = {kMiddleX, 300}, .script = &S31_4b_S31_4_20_Script});
  amount(g, {.name = "S31_4_26", .at = {kRightX, 300}, .script = &S31_4b_S31_4_26_Script});
  amount(g, {.name = "seeCalc304", .at = {kRightX, 324}, .script = &S31_4b_seeCalc304_Script});

  // --- Allocated limit, short year and line 410.
  amount(g, {.name = "S31Line400", .at = {kRightX, 370}, .script = &S31_4b_S31Line400_Script});
  amount(g, {.name = "seeCalc160", .at = {120, 410}, .script = &S31_4b_seeCalc160_Script});
  g.field({.name = "S31_4_32", .at = {kMiddleX, 410}, .size = {60, 16}, .font = Fonts::Font3(), .script = &S31_4b_S31_4_32_Script,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::NumericFormatter9()});
  amount(g, {.name = "S31_4_33", .at = {kRightX, 410}, .script = &S31_4b_S31_4_33_Script});
  amount(g, {.name = "S31Line410", .at = {kRightX, 450}, .script = &S31_4b_S31Line410_Script, .zeroSuppress = false,
             .format = Formats::CurrencyFormatter11()});

  // --- Print flag and footer.
  g.hidden({.name = "PrintS31_5", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  g.field({.name = "seeCalc159", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &S31_4b_seeCalc159_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
