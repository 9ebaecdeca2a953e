// The long-term liabilities workchart, page 10 of the GIFI balance sheet.
#include "gifi/G3450T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G3450T22025::G3450_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 918, .PrnDepth = 1056,
                      .PrintSelector = "PrintG3450", .Name = "G3450", .Title = "G3450", .FTitle = "G3450",
                      .Tooltip = "G3450", .FTooltip = "G3450", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 86, .descriptionWidth = 347, .code = 432, .sign = 485, .current = 523, .prior = 651});

  // --- Title and column headings.
  p.heading("Long-term liabilities", {51, 27}, {187, 20}, 1, Fonts::Font4());
  p.heading("Description", {52, 57}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {415, 57}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {523, 57}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {652, 57}, {116, 16}, 2, Fonts::Font4());

  // --- The 35 codes, four subtotals and total long-term liabilities (3450).
  // clang-format off
  p.heading("Long-term debt", {52, 79}, {332, 16});
  p.line({.y = 98, .text = "Long-term debt", .code = "3140", .sign = "+"}, {.name = "G3450_G3140", .tabIndex = 10}, {.name = "Prior_G3450_G3140", .tabIndex = 11});
  p.line({.y = 116, .text = "Mortgages", .code = "3141", .sign = "+"}, {.name = "G3450_G3141", .tabIndex = 14}, {.name = "Prior_G3450_G3141", .tabIndex = 15});
  p.line({.y = 133, .text = "Farm Credit Corporation loan", .code = "3142", .sign = "+"}, {.name = "G3450_G3142", .tabIndex = 18}, {.name = "Prior_G3450_G3142", .tabIndex = 19});
  p.line({.y = 150, .text = "Chartered bank loan", .code = "3143", .sign = "+"}, {.name = "G3450_G3143", .tabIndex = 22}, {.name = "Prior_G3450_G3143", .tabIndex = 23});
  p.line({.y = 167, .text = "Credit Union/Caisse Populaire loan", .code = "3144", .sign = "+"}, {.name = "G3450_G3144", .tabIndex = 26}, {.name = "Prior_G3450_G3144", .tabIndex = 27});
  p.line({.y = 184, .text = "Provincial or territorial government loan", .code = "3145", .sign = "+"}, {.name = "G3450_G3145", .tabIndex = 30}, {.name = "Prior_G3450_G3145", .tabIndex = 31});
  p.line({.y = 201, .text = "Supply company loan", .code = "3146", .sign = "+"}, {.name = "G3450_G3146", .tabIndex = 34}, {.name = "Prior_G3450_G3146", .tabIndex = 35});
  p.line({.y = 219, .text = "Private loan", .code = "3147", .sign = "+"}, {.name = "G3450_G3147", .tabIndex = 38}, {.name = "Prior_G3450_G3147", .tabIndex = 39});
  p.line({.y = 236, .text = "Central, league, and federation loans", .code = "3148", .sign = "+"}, {.name = "G3450_G3148", .tabIndex = 42}, {.name = "Prior_G3450_G3148", .tabIndex = 43});
  p.line({.y = 252, .text = "Line of credit", .code = "3149", .sign = "+", .leaderGap = 0}, {.name = "G3450_G3149", .tabIndex = 46}, {.name = "Prior_G3450_G3149", .tabIndex = 47});
  p.line({.y = 269, .text = "Liability for securities sold short", .code = "3150", .sign = "+"}, {.name = "G3450_G3150", .tabIndex = 50}, {.name = "Prior_G3450_G3150", .tabIndex = 51});
  p.line({.y = 286, .text = "Liability for securities sold under repurchase agreements", .code = "3151", .sign = "+"}, {.name = "G3450_G3151", .tabIndex = 54}, {.name = "Prior_G3450_G3151", .tabIndex = 55});
  p.line({.y = 303, .text = "Lien notes", .code = "3152", .sign = "+"}, {.name = "G3450_G3152", .tabIndex = 58}, {.name = "Prior_G3450_G3152", .tabIndex = 59});
  p.line({.y = 321, .text = "", .sign = "", .bold = true}, {.name = "G3450_Longterm", .tabIndex = 62, .script = &G3450_G3450_Longterm_Script}, {.name = "Prior_G3450_Longterm", .tabIndex = 63, .script = &G3450_Prior_G3450_Longterm_Script});
  p.line({.y = 342, .text = "Deposit liabilities of financial institutions", .code = "3200", .sign = "+"}, {.name = "G3450_G3200", .tabIndex = 66}, {.name = "Prior_G3450_G3200", .tabIndex = 67});
  p.line({.y = 360, .text = "Bonds and debentures", .code = "3210", .sign = "+"}, {.name = "G3450_G3210", .tabIndex = 70}, {.name = "Prior_G3450_G3201", .tabIndex = 71});
  p.line({.y = 378, .text = "Deferred income", .code = "3220", .sign = "", .font = Fonts::Font8()}, {.name = "G3450_G3220", .tabIndex = 74}, {.name = "Prior_G3450_G3220", .tabIndex = 75});
  p.line({.y = 395, .text = "Future (deferred) income taxes", .code = "3240", .sign = "", .font = Fonts::Font8()}, {.name = "G3450_G3240", .tabIndex = 78}, {.name = "Prior_G3450_G3240", .tabIndex = 79});
  p.heading("Due to shareholder(s)/director(s)", {52, 421}, {347, 16});
  p.line({.y = 442, .text = "Due to shareholder(s)/director(s)", .code = "3260", .sign = "+"}, {.name = "G3450_G3260", .tabIndex = 82}, {.name = "Prior_G3450_G3260", .tabIndex = 83});
  p.line({.y = 459, .text = "Due to individual shareholder(s)", .code = "3261", .sign = "+"}, {.name = "G3450_G3261", .tabIndex = 86}, {.name = "Prior_G3450_G3261", .tabIndex = 87});
  p.line({.y = 475, .text = "Due to corporate shareholder(s)", .code = "3262", .sign = "+"}, {.name = "G3450_G3262", .tabIndex = 90}, {.name = "Prior_G3450_G3262", .tabIndex = 91});
  p.line({.y = 491, .text = "Due to director(s)", .code = "3263", .sign = "+"}, {.name = "G3450_G3263", .tabIndex = 94}, {.name = "Prior_G3450_G3263", .tabIndex = 95});
  p.line({.y = 507, .text = "Due to members", .code = "3270", .sign = "+"}, {.name = "G3450_G3270", .tabIndex = 98}, {.name = "Prior_G3450_G3270", .tabIndex = 99});
  p.line({.y = 523, .text = "Due to joint venture(s)/partnership(s)", .code = "3280", .sign = "+"}, {.name = "G3450_G3280", .tabIndex = 102}, {.name = "Prior_G3450_G3280", .tabIndex = 103});
  p.line({.y = 542, .text = "", .sign = "=", .bold = true}, {.name = "G3450_DuetoShareholder", .tabIndex = 106, .script = &G3450_G3450_DuetoShareholder_Script}, {.name = "Prior_G3450_DuetoShareholder", .tabIndex = 107, .script = &G3450_Prior_G3450_DuetoShareholder_Script});
  p.heading("Due to related parties", {53, 567}, {332, 16});
  p.line({.y = 588, .text = "Due to related parties", .code = "3300", .sign = "+", .codeX = 433}, {.name = "G3450_G3300", .tabIndex = 110}, {.name = "Prior_G3450_G3300", .tabIndex = 111});
  p.line({.y = 604, .text = "Amounts owing to related Canadian parties", .code = "3301", .sign = "+", .codeX = 433, .codeY = 603}, {.name = "G3450_G3301", .tabIndex = 114, .y = 603}, {.name = "Prior_G3450_G3301", .tabIndex = 115});
  p.line({.y = 619, .text = "Amounts owing to related foreign parties", .code = "3302", .sign = "+", .codeX = 433}, {.name = "G3450_G3302", .tabIndex = 118}, {.name = "Prior_G3450_G3302", .tabIndex = 119});
  p.line({.y = 639, .text = "", .sign = "=", .bold = true}, {.name = "G3450_DueRelated", .tabIndex = 122, .script = &G3450_G3450_DueRelated_Script}, {.name = "Prior_G3450_DueRelated", .tabIndex = 123, .script = &G3450_Prior_G3450_DueRelated_Script});
  p.heading("Other long-term liabilities", {53, 661}, {332, 16});
  p.line({.y = 681, .text = "Other long-term liabilities", .code = "3320", .sign = "+", .leaderGap = 0, .codeX = 433}, {.name = "G3450_G3320", .tabIndex = 126}, {.name = "Prior_G3450_G3320", .tabIndex = 127});
  p.line({.y = 697, .text = "Long-term obligations/commitments/capital leases", .code = "3321", .sign = "+", .codeX = 433}, {.name = "G3450_G3321", .tabIndex = 130}, {.name = "Prior_G3450_G3321", .tabIndex = 131});
  p.line({.y = 713, .text = "Reserves for guarantees, warranties, or indemnities", .code = "3322", .sign = "+", .codeX = 433}, {.name = "G3450_G3322", .tabIndex = 134}, {.name = "Prior_G3450_G3322", .tabIndex = 135});
  p.line({.y = 729, .text = "Provision for site restoration", .code = "3323", .sign = "+", .leaderGap = 0, .codeX = 433}, {.name = "G3450_G3323", .tabIndex = 138}, {.name = "Prior_G3450_G3323", .tabIndex = 139});
  p.line({.y = 745, .text = "Contributions to qualifying environmental trust", .code = "3324", .sign = "+", .codeX = 433}, {.name = "G3450_G3324", .tabIndex = 142}, {.name = "Prior_G3450_G3324", .tabIndex = 143});
  p.line({.y = 761, .text = "General provisions/reserves", .code = "3325", .sign = "+", .codeX = 433}, {.name = "G3450_G3325", .tabIndex = 146}, {.name = "Prior_G3450_G3325", .tabIndex = 147});
  p.line({.y = 777, .text = "Preference shares restated", .code = "3326", .sign = "+", .leaderGap = 0, .codeX = 433}, {.name = "G3450_G3326", .tabIndex = 150}, {.name = "Prior_G3450_G3326", .tabIndex = 151});
  p.line({.y = 793, .text = "Member allocations", .code = "3327", .sign = "+", .codeX = 433}, {.name = "G3450_G3327", .tabIndex = 154}, {.name = "Prior_G3450_G3327", .tabIndex = 155});
  p.line({.y = 809, .text = "Deferred revenue from incomplete contracts", .code = "3328", .sign = "+", .codeX = 433}, {.name = "G3450_G3328", .tabIndex = 158}, {.name = "Prior_G3450_G3328", .tabIndex = 159});
  p.line({.y = 830, .text = "", .sign = "", .bold = true}, {.name = "G3450_OtherLong", .tabIndex = 162, .script = &G3450_G3450_OtherLong_Script}, {.name = "Prior_G3450_OtherLong", .tabIndex = 163, .script = &G3450_Prior_G3450_OtherLong_Script});
  g.hidden({.name = "seeFunctionField12", .at = {772, 830}, .size = {31, 16}, .script = &G3450_seeFunctionField12_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 848, .text = "Total-long term liabilities", .code = "3450", .sign = "=", .bold = true, .codeX = 433}, {.name = "G3450_G3450", .tabIndex = 166, .script = &G3450_G3450_G3450_Script}, {.name = "Prior_G3450_G3450", .tabIndex = 167, .script = &G3450_Prior_G3450_G3450_Script});
  // clang-format on

  // --- Print flag and foot.
  p.versionStamp({.name = "sanCalc27", .tabIndex = 170, .script = &G3450_sanCalc27_Script}, {286, 884});
  p.pageCount({.at = {684, 884}, .size = {86, 15}, .text = "Page 10 of 12", .frText = "Page 10 de 12", .hAlign = 3});
  g.hidden({.name = "PrintG3450", .at = {774, 883}, .size = {31, 16}, .script = &G3450_PrintG3450_Script, .format = Formats::DefaultFormatter1()});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
