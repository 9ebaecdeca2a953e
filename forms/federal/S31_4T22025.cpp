// Schedule 31, page 4: the qualified property credit's fields drawn over the
// government form's fourth page, in two amount columns, and the carry-back rows.
#include "federal/S31_4T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using P = S31_4T22025;

namespace {

constexpr int kMiddleX = 537;
constexpr int kRightX = 670;

// An amount of the two columns: 97 wide, keyed when it has neither script nor copy.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;
  int tabIndex = 0;
  std::optional<bool> dataEntry;
  std::optional<bool> calculated;
  std::optional<std::string_view> jump;
};

void amount(PageBuilder& g, const Amount& a) {
  const bool keyed = a.script == nullptr && !a.copyOf;
  g.field({.name = a.name, .at = a.at, .size = {97, 16}, .font = Fonts::Font3(), .script = a.script, .copyOf = a.copyOf,
           .tabIndex = a.tabIndex, .dataEntry = a.dataEntry, .calculated = a.calculated, .vAlign = 2, .jump = a.jump,
           .format = keyed || a.dataEntry ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2()});
}


}  // namespace

morvane::Page* S31_4T22025::S31_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S31_4_36", .Name = "S31_4", .PdfFile = "T2S31E.pdf", .PdfIndex = 4,
                      .Title = "S31 SR&ED", .FTitle = "A31 RS et DE", .Tooltip = "S31 SR&ED", .FTooltip = "A31 RS et DE"});

  // --- Corporation flags the expenditure-limit page and the filing read.
  g.hidden({.name = "S31_4_6", .at = {20, 60}, .script = &P::S31_4_S31_4_6_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_4_7", .at = {20, 80}, .script = &P::S31_4_S31_4_7_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S31Line398", .at = {20, 100}, .script = &P::S31_4_S31Line398_Script, .format = Formats::DefaultFormatter1()});

  // --- Opening balance: line 220.
  amount(g, {.name = "S31_3_56", .at = {kRightX, 120}, .script = &P::S31_4_S31_3_56_Script, .tabIndex = 1, .dataEntry = true,
             .calculated = true, .jump = "S31_ITC.QPITCBF"});
  g.hidden({.name = "S31_4_16", .at = {20, 120}, .script = &P::S31_4_S31_4_16_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_4_17", .at = {20, 140}, .script = &P::S31_4_S31_4_17_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S31_4_30", .at = {20, 160}, .script = &P::S31_4_S31_4_30_Script, .format = Formats::NumericFormatter2()});
  amount(g, {.name = "S31Line210", .at = {kMiddleX, 144}, .tabIndex = 2});
  amount(g, {.name = "S31Line215", .at = {kMiddleX, 168}, .copyOf = "S31_ITC.QPITCExpired", .tabIndex = 3, .jump = "S31_ITC.QPITCExpired"});
  amount(g, {.name = "S31_3_59", .at = {kMiddleX, 192}, .script = &P::S31_4_S31_3_59_Script, .tabIndex = 4});
  amount(g, {.name = "S31_3_60", .at = {kRightX, 192}, .copyOf = "S31_4.S31_3_59", .tabIndex = 5});
  amount(g, {.name = "S31Line220", .at = {kRightX, 216}, .script = &P::S31_4_S31Line220_Script, .tabIndex = 6});
  g.label({.name = "S31_4_62", .at = {60, 236}, .size = {2, 0}, .frSize = Size{634, 15}, .font = Fonts::Font3(), .text = "",
           .frText = "Remarque : Une SPCC ayant calculé une limite de dépenses de RS&DE pour les années d'imposition de terminant "});

  // --- Current-year credit: lines 230 to 250.
  amount(g, {.name = "S31Line230", .at = {kMiddleX, 264}, .tabIndex = 7});
  amount(g, {.name = "S31Line235", .at = {kMiddleX, 288}, .tabIndex = 8});
  amount(g, {.name = "seeUser5", .at = {300, 312}, .tabIndex = 9});
  amount(g, {.name = "S31Line240", .at = {kMiddleX, 312}, .script = &P::S31_4_S31Line240_Script, .tabIndex = 10});
  amount(g, {.name = "S31Line250", .at = {kMiddleX, 336}, .tabIndex = 11});
  amount(g, {.name = "S31_3_66", .at = {kMiddleX, 360}, .script = &P::S31_4_S31_3_66_Script, .tabIndex = 12});
  g.label({.name = "S31_4_76", .at = {kMiddleX - 28, 360}, .size = {24, 16}, .font = Fonts::Font2(), .inverted = true, .text = "390",
           .frText = "390", .hAlign = 3});
  amount(g, {.name = "QPITCNew", .at = {kRightX, 360}, .copyOf = "S31_4.S31_3_66", .tabIndex = 13});
  amount(g, {.name = "QPITCTotal", .at = {kRightX, 384}, .script = &P::S31_4_QPITCTotal_Script, .tabIndex = 14});

  // --- Credit used, balance, refund and closing balance.
  amount(g, {.name = "S31Line260", .at = {kMiddleX, 408}, .script = &P::S31_4_S31Line260_Script, .tabIndex = 15});
  g.label({.name = "S31_4_82", .at = {kMiddleX - 28, 408}, .size = {24, 16}, .font = Fonts::Font2(), .inverted = true, .text = "398",
           .frText = "398", .hAlign = 3});
  amount(g, {.name = "S31_3_70", .at = {kMiddleX, 432}, .copyOf = "S31_4.S31_3_84", .tabIndex = 16});
  amount(g, {.name = "S31Line280", .at = {kMiddleX, 456}, .tabIndex = 17});
  amount(g, {.name = "S31_3_72", .at = {kMiddleX, 480}, .script = &P::S31_4_S31_3_72_Script, .tabIndex = 18});
  amount(g, {.name = "QPITCUsed", .at = {kRightX, 480}, .copyOf = "S31_4.S31_3_72", .tabIndex = 19});
  amount(g, {.name = "ITCLineB", .at = {kRightX, 504}, .script = &P::S31_4_ITCLineB_Script, .tabIndex = 20});
  amount(g, {.name = "S31Line310", .at = {kRightX, 528}, .copyOf = "S31_4.ITCLineE", .tabIndex = 21});
  amount(g, {.name = "S31Line320", .at = {kRightX, 552}, .script = &P::S31_4_S31Line320_Script, .tabIndex = 22});

  // --- Carry-back request: three previous year ends and their amounts.
  g.field({.name = "S31_3_78", .at = {300, 620}, .size = {90, 16}, .font = Fonts::Font3(), .script = &P::S31_4_S31_3_78_Script, .tabIndex = 23,
           .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line901", .at = {kMiddleX, 620}, .tabIndex = 24});
  g.field({.name = "S31_3_80", .at = {300, 644}, .size = {90, 16}, .font = Fonts::Font3(), .script = &P::S31_4_S31_3_80_Script, .tabIndex = 25,
           .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line902", .at = {kMiddleX, 644}, .tabIndex = 26});
  g.field({.name = "S31_3_82", .at = {300, 668}, .size = {90, 16}, .font = Fonts::Font3(), .script = &P::S31_4_S31_3_82_Script, .tabIndex = 27,
           .hAlign = 1, .vAlign = 2, .format = Formats::DateFormatter1()});
  amount(g, {.name = "S31Line903", .at = {kMiddleX, 668}, .tabIndex = 28});
  amount(g, {.name = "S31_3_84", .at = {kRightX, 692}, .script = &P::S31_4_S31_3_84_Script, .tabIndex = 29});

  // --- Refund of the current-year credit.
  amount(g, {.name = "S31_3_85", .at = {kMiddleX, 740}, .script = &P::S31_4_S31_3_85_Script, .tabIndex = 30});
  amount(g, {.name = "S31_3_86", .at = {kMiddleX, 764}, .copyOf = "S31_4.ITCLineB", .tabIndex = 31});
  amount(g, {.name = "ITCLineE", .at = {kRightX, 788}, .script = &P::S31_4_ITCLineE_Script, .tabIndex = 32});

  // --- Print flag and footer.
  g.hidden({.name = "S31_4_36", .at = {763, 998}, .copyOf = "S31_6.PrintITC", .format = Formats::NumericFormatter2()});
  g.field({.name = "S31_4_35", .at = {280, 1014}, .size = {256, 16}, .font = Fonts::Font3(), .script = &P::S31_4_S31_4_35_Script,
           .tabIndex = 33, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
