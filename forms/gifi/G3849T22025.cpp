// The retained earnings workchart, page 12 of the GIFI balance sheet.
#include "gifi/G3849T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G3849T22025::G3849_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG3849", .Name = "G3849", .Title = "G3849", .FTitle = "G3849",
                      .Tooltip = "G3849", .FTooltip = "G3849", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 89, .descriptionWidth = 345, .code = 435, .sign = 488, .current = 526, .prior = 654});

  // --- Title and column headings.
  p.heading("Retained earnings/deficit", {55, 27}, {260, 20}, 1, Fonts::Font4());
  p.heading("Description", {55, 58}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {418, 58}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {526, 58}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {654, 58}, {116, 16}, 2, Fonts::Font4());

  // --- Opening balance, net income, dividends, adjustments, other items and closing balance.
  // clang-format off
  p.line({.y = 82, .text = "Retained earnings/deficit – Start", .code = "3660", .sign = "+"}, {.name = "G3849_G3660", .tabIndex = 10}, {.name = "Prior_G3849_G3660", .tabIndex = 11});
  p.line({.y = 100, .text = "Net income/loss", .code = "3680", .sign = "+", .descriptionWidth = 347}, {.name = "G3849_G3680", .tabIndex = 14, .script = &G3849_G3849_G3680_Script}, {.name = "Prior_G3849_G3680", .tabIndex = 15, .script = &G3849_Prior_G3849_G3680_Script});
  p.heading("Dividends declared", {55, 124}, {347, 16});
  g.function({.name = "seePageFunctionField4", .at = {55, 144}, .size = {29, 20}, .script = &G3849_seePageFunctionField4_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 144, .text = "Dividends declared", .code = "3700", .sign = "+"}, {.name = "G3849_G3700", .tabIndex = 18}, {.name = "Prior_G3849_G3700", .tabIndex = 19});
  p.line({.y = 161, .text = "Cash dividends", .code = "3701", .sign = "+"}, {.name = "G3849_G3701", .tabIndex = 22}, {.name = "Prior_G3849_G3701", .tabIndex = 23});
  p.line({.y = 178, .text = "Patronage dividends", .code = "3702", .sign = "+"}, {.name = "G3849_G3702", .tabIndex = 26}, {.name = "Prior_G3849_G3702", .tabIndex = 27});
  p.line({.y = 195, .text = "", .sign = "-", .bold = true}, {.name = "G3849_Dividend", .tabIndex = 30, .script = &G3849_G3849_Dividend_Script}, {.name = "Prior_G3849_Dividend", .tabIndex = 31, .script = &G3849_Prior_G3849_Dividend_Script});
  p.line({.y = 218, .text = "Prior period adjustments", .code = "3720", .sign = "+"}, {.name = "G3849_G3720", .tabIndex = 34}, {.name = "Prior_G3849_G3720", .tabIndex = 35});
  p.heading("Other items affecting retained earnings", {55, 237}, {347, 16});
  p.line({.y = 256, .text = "Other items affecting retained earnings", .code = "3740", .sign = "+", .leaderGap = 2}, {.name = "G3849_G3740", .tabIndex = 38}, {.name = "Prior_G3849_G3740", .tabIndex = 39});
  p.line({.y = 273, .text = "Share redemptions", .code = "3741", .sign = "+"}, {.name = "G3849_G3741", .tabIndex = 42}, {.name = "Prior_G3849_G3741", .tabIndex = 43});
  p.line({.y = 290, .text = "Special reserves", .code = "3742", .sign = "+"}, {.name = "G3849_G3742", .tabIndex = 46}, {.name = "Prior_G3849_G3742", .tabIndex = 47});
  p.line({.y = 307, .text = "Currency adjustments", .code = "3743", .sign = "+"}, {.name = "G3849_G3743", .tabIndex = 50}, {.name = "Prior_G3849_G3743", .tabIndex = 51});
  p.line({.y = 324, .text = "Unusual revenue items", .code = "3744", .sign = "+"}, {.name = "G3849_G3744", .tabIndex = 54}, {.name = "Prior_G3849_G3744", .tabIndex = 55});
  p.line({.y = 341, .text = "Interfund transfer", .code = "3745", .sign = "+"}, {.name = "G3849_G3745", .tabIndex = 58}, {.name = "Prior_G3849_G3745", .tabIndex = 59});
  p.line({.y = 360, .text = "", .sign = "=", .bold = true, .descriptionWidth = 347}, {.name = "G3849_Otheritems", .tabIndex = 62, .script = &G3849_G3849_Otheritems_Script}, {.name = "Prior_G3849_Otheritems", .tabIndex = 63, .script = &G3849_Prior_G3849_Otheritems_Script});
  g.hidden({.name = "seeFunctionField14", .at = {775, 369}, .size = {35, 16}, .script = &G3849_seeFunctionField14_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 380, .text = "Retained earnings/deficit – End", .code = "3849", .sign = "=", .bold = true, .descriptionWidth = 347}, {.name = "G3849_G3849", .tabIndex = 66, .script = &G3849_G3849_G3849_Script, .y = 384}, {.name = "Prior_G3849_G3849", .tabIndex = 67, .script = &G3849_Prior_G3849_G3849_Script});
  // clang-format on

  // --- Print flag and foot.
  g.hidden({.name = "PrintG3849", .at = {770, 408}, .size = {35, 16}, .script = &G3849_PrintG3849_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc30", .tabIndex = 70, .script = &G3849_sanCalc30_Script}, {283, 1019});
  p.pageCount({.at = {681, 1019}, .size = {86, 15}, .text = "Page 12 of 12", .frText = "", .hAlign = 1});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
