// The long-term assets workchart, page 8 of the GIFI balance sheet.
#include "gifi/G2589T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G2589T22025::G2589_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1053, .PrnDepth = 1055,
                      .PrintSelector = "PrintG2589", .Name = "G2589", .Title = "G2589", .FTitle = "G2589",
                      .Tooltip = "G2589", .FTooltip = "G2589", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 83, .descriptionWidth = 345, .code = 429, .sign = 482, .current = 520, .prior = 655});

  // --- Title and column headings.
  p.heading("Long term assets", {49, 22}, {187, 20}, 1, Fonts::Font4());
  p.heading("Description", {49, 46}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {412, 46}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {520, 46}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {655, 46}, {116, 16}, 2, Fonts::Font4());

  // --- Five groups and the four lines outside them (1599-style totals stand on the balance sheet).
  // clang-format off
  p.heading("Due from shareholder(s)/director(s)", {49, 67}, {332, 16});
  p.line({.y = 87, .text = "Due from shareholder(s)/director(s)", .code = "2180", .sign = "+"}, {.name = "G2589_2180", .tabIndex = 12}, {.name = "Prior_G2589_2180", .tabIndex = 13});
  p.line({.y = 106, .text = "Due from individual shareholder(s)", .code = "2181", .sign = "+"}, {.name = "G2589_2181", .tabIndex = 17}, {.name = "Prior_G2589_2181", .tabIndex = 18});
  p.line({.y = 124, .text = "Due from corporate shareholder(s)", .code = "2182", .sign = "+"}, {.name = "G2589_2182", .tabIndex = 22}, {.name = "Prior_G2589_2182", .tabIndex = 23});
  p.line({.y = 141, .text = "Due from director(s)", .code = "2183", .sign = "+"}, {.name = "G2589_2183", .tabIndex = 27}, {.name = "Prior_G2589_2183", .tabIndex = 28});
  p.line({.y = 160, .text = "", .sign = "", .bold = true}, {.name = "G2589_DueShareholders", .tabIndex = 30, .script = &G2589_G2589_DueShareholders_Script}, {.name = "Prior_G2589_DueShareholders", .tabIndex = 31, .script = &G2589_Prior_G2589_DueShareholders_Script});
  p.line({.y = 177, .text = "Due from members", .code = "2190", .sign = "+"}, {.name = "G2589_2190", .tabIndex = 35}, {.name = "Prior_G2589_2190", .tabIndex = 36});
  p.line({.y = 194, .text = "Investment in joint venture(s)/partnership(s)", .code = "2200", .sign = "+"}, {.name = "G2589_2200", .tabIndex = 40}, {.name = "Prior_G2589_2200", .tabIndex = 41});
  p.line({.y = 212, .text = "Due from joint venture(s)/partnership(s)", .code = "2220", .sign = "+"}, {.name = "G2589_2220", .tabIndex = 45}, {.name = "Prior_G2589_2220", .tabIndex = 46});
  p.heading("Due from/investment in related parties", {49, 231}, {332, 16});
  p.line({.y = 250, .text = "Due from/investment in related parties", .code = "2240", .sign = "+"}, {.name = "G2589_2240", .tabIndex = 53}, {.name = "Prior_G2589_2240", .tabIndex = 54});
  p.line({.y = 268, .text = "Due from/investment in Canadian related parties", .code = "2241", .sign = "+"}, {.name = "G2589_2241", .tabIndex = 58}, {.name = "Prior_G2589_2241", .tabIndex = 59});
  p.line({.y = 286, .text = "Shares in Canadian related corporations", .code = "2242", .sign = "+"}, {.name = "G2589_2242", .tabIndex = 63}, {.name = "Prior_G2589_2242", .tabIndex = 64});
  p.line({.y = 303, .text = "Loans/advances to Canadian related corporations", .code = "2243", .sign = "+"}, {.name = "G2589_2243", .tabIndex = 68}, {.name = "Prior_G2589_2243", .tabIndex = 69});
  p.line({.y = 321, .text = "Investment in Canadian related corporations at cost", .code = "2244", .sign = "+"}, {.name = "G2589_2244", .tabIndex = 73}, {.name = "Prior_G2589_2244", .tabIndex = 74});
  p.line({.y = 339, .text = "Investment in Canadian related corporations at equity", .code = "2245", .sign = "+"}, {.name = "G2589_2245", .tabIndex = 78}, {.name = "Prior_G2589_2245", .tabIndex = 79});
  p.line({.y = 357, .text = "Due from/investment in foreign related parties", .code = "2246", .sign = "+"}, {.name = "G2589_2246", .tabIndex = 83}, {.name = "Prior_G2589_2246", .tabIndex = 84});
  p.line({.y = 375, .text = "Shares in foreign related corporations", .code = "2247", .sign = "+"}, {.name = "G2589_2247", .tabIndex = 88}, {.name = "Prior_G2589_2247", .tabIndex = 89});
  p.line({.y = 393, .text = "Loans/advances to foreign related corporations", .code = "2248", .sign = "+"}, {.name = "G2589_2248", .tabIndex = 93}, {.name = "Prior_G2589_2248", .tabIndex = 94});
  p.line({.y = 410, .text = "Investment in foreign related corporations at cost", .code = "2249", .sign = "+"}, {.name = "G2589_2249", .tabIndex = 98}, {.name = "Prior_G2589_2249", .tabIndex = 99});
  p.line({.y = 428, .text = "Investment in foreign related corporations at equity", .code = "2250", .sign = "+"}, {.name = "G2589_2250", .tabIndex = 103}, {.name = "Prior_G2589_2250", .tabIndex = 104});
  p.line({.y = 446, .text = "", .sign = "=", .bold = true}, {.name = "G2589_DueInvestments", .tabIndex = 107, .script = &G2589_G2589_DueInvestments_Script}, {.name = "Prior_G2589_DueInvestments", .tabIndex = 108, .script = &G2589_Prior_G2589_DueInvestments_Script});
  p.line({.y = 463, .text = "Investment in co-tenancy", .code = "2280", .sign = "+"}, {.name = "G2589_2280", .tabIndex = 112}, {.name = "Prior_G2589_2280", .tabIndex = 113});
  p.heading("Long-term investments", {49, 480}, {332, 16});
  p.line({.y = 502, .text = "Long-term investments", .code = "2300", .sign = "+", .font = Fonts::Font7()}, {.name = "G2589_2300", .tabIndex = 120}, {.name = "Prior_G2589_2300", .tabIndex = 121});
  p.line({.y = 518, .text = "Foreign shares", .code = "2301", .sign = "+"}, {.name = "G2589_2301", .tabIndex = 125}, {.name = "Prior_G2589_2301", .tabIndex = 126});
  p.line({.y = 536, .text = "Other types of foreign investments", .code = "2302", .sign = "+", .font = Fonts::Font7()}, {.name = "G2589_2302", .tabIndex = 130}, {.name = "Prior_G2589_2302", .tabIndex = 131});
  p.line({.y = 552, .text = "Canadian shares", .code = "2303", .sign = "+", .font = Fonts::Font7()}, {.name = "G2589_2303", .tabIndex = 135}, {.name = "Prior_G2589_2303", .tabIndex = 136});
  p.line({.y = 568, .text = "Government of Canada debt", .code = "2304", .sign = "+"}, {.name = "G2589_2304", .tabIndex = 140}, {.name = "Prior_G2589_2304", .tabIndex = 141});
  p.line({.y = 584, .text = "Canadian, provincial, and municipal government debt", .code = "2305", .sign = "+", .textY = 585}, {.name = "G2589_2305", .tabIndex = 145}, {.name = "Prior_G2589_2305", .tabIndex = 146});
  p.line({.y = 601, .text = "Canadian corporate bonds and debentures", .code = "2306", .sign = "+"}, {.name = "G2589_2306", .tabIndex = 150}, {.name = "Prior_G2589_2306", .tabIndex = 151});
  p.line({.y = 617, .text = "Debt securities", .code = "2307", .sign = "+"}, {.name = "G2589_2307", .tabIndex = 155}, {.name = "Prior_G2589_2307", .tabIndex = 156});
  p.line({.y = 633, .text = "Equity securities", .code = "2308", .sign = "+"}, {.name = "G2589_2308", .tabIndex = 160}, {.name = "Prior_G2589_2308", .tabIndex = 161});
  p.line({.y = 649, .text = "Securities purchased under resale agreements", .code = "2309", .sign = "+"}, {.name = "G2589_2309", .tabIndex = 165}, {.name = "Prior_G2589_2309", .tabIndex = 166});
  p.line({.y = 667, .text = "Central credit union shares", .code = "2310", .sign = "+"}, {.name = "G2589_2310", .tabIndex = 170}, {.name = "Prior_G2589_2310", .tabIndex = 171});
  p.line({.y = 683, .text = "Other Canadian long-term investments", .code = "2311", .sign = "+"}, {.name = "G2589_2311", .tabIndex = 175}, {.name = "Prior_G2589_2311", .tabIndex = 176});
  p.line({.y = 700, .text = "", .sign = "=", .bold = true}, {.name = "G2589_LongInvestments", .tabIndex = 179, .script = &G2589_G2589_LongInvestments_Script}, {.name = "Prior_G2589_LongInvestments", .tabIndex = 180, .script = &G2589_Prior_G2589_LongInvestments_Script});
  p.heading("Long-term loans", {49, 719}, {332, 16});
  p.line({.y = 740, .text = "Long-term loans", .code = "2360", .sign = "+"}, {.name = "G2589_2360", .tabIndex = 187}, {.name = "Prior_G2589_2360", .tabIndex = 188});
  p.line({.y = 756, .text = "Mortgages", .code = "2361", .sign = "+", .codeY = 755}, {.name = "G2589_2361", .tabIndex = 192, .y = 755}, {.name = "Prior_G2589_2361", .tabIndex = 193});
  p.line({.y = 771, .text = "Personal and credit card loans", .code = "2362", .sign = "+"}, {.name = "G2589_2362", .tabIndex = 197}, {.name = "Prior_G2589_2362", .tabIndex = 198});
  p.line({.y = 787, .text = "Business and government loans", .code = "2363", .sign = "+"}, {.name = "G2589_2363", .tabIndex = 202}, {.name = "Prior_G2589_2363", .tabIndex = 203});
  p.line({.y = 803, .text = "Line of credit", .code = "2364", .sign = "+"}, {.name = "G2589_2364", .tabIndex = 207}, {.name = "Prior_G2589_2364", .tabIndex = 208});
  p.line({.y = 825, .text = "", .sign = "=", .bold = true}, {.name = "G2589_LongtermLoans", .tabIndex = 211, .script = &G2589_G2589_LongtermLoans_Script}, {.name = "Prior_G2589_LongtermLoans", .tabIndex = 212, .script = &G2589_Prior_G2589_LongtermLoans_Script});
  p.heading("Other long-term assets", {49, 844}, {332, 16});
  p.line({.y = 865, .text = "Other long-term assets", .code = "2420", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2420", .tabIndex = 219}, {.name = "Prior_G2589_2420", .tabIndex = 220});
  p.line({.y = 881, .text = "Future (deferred) income taxes", .code = "2421", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2421", .tabIndex = 224}, {.name = "Prior_G2589_2421", .tabIndex = 225});
  p.line({.y = 897, .text = "Deferred pension charges", .code = "2422", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2422", .tabIndex = 229}, {.name = "Prior_G2589_2422", .tabIndex = 230});
  p.line({.y = 913, .text = "Deferred unrealized exchange losses", .code = "2423", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2423", .tabIndex = 234}, {.name = "Prior_G2589_2423", .tabIndex = 235});
  p.line({.y = 929, .text = "Other deferred items/charges", .code = "2424", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2424", .tabIndex = 239}, {.name = "Prior_G2589_2424", .tabIndex = 240});
  p.line({.y = 945, .text = "Accumulated amortization of deferred charges", .code = "2425", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2425", .tabIndex = 244, .y = 944}, {.name = "Prior_G2589_2425", .tabIndex = 245});
  p.line({.y = 961, .text = "Reserve fund", .code = "2426", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2426", .tabIndex = 249}, {.name = "Prior_G2589_2426", .tabIndex = 250});
  p.line({.y = 977, .text = "Cash surrender value of life insurance)", .code = "2427", .sign = "+", .descriptionWidth = 347, .codeX = 430}, {.name = "G2589_2427", .tabIndex = 254}, {.name = "Prior_G2589_2427", .tabIndex = 255});
  g.hidden({.name = "seeFunctionField10", .at = {776, 977}, .size = {31, 16}, .script = &G2589_seeFunctionField10_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 1002, .text = "", .sign = "", .bold = true}, {.name = "G2589_LongtermAssets", .tabIndex = 258, .script = &G2589_G2589_LongtermAssets_Script}, {.name = "Prior_G2589_LongtermAssets", .tabIndex = 259, .script = &G2589_Prior_G2589_LongtermAssets_Script});
  // clang-format on

  // --- Foot.
  p.versionStamp({.name = "sanCalc25", .tabIndex = 260, .script = &G2589_sanCalc25_Script}, {279, 1021});
  p.pageCount({.name = "sanLabel1970", .at = {696, 1021}, .text = "Page 8 of 12", .frText = "Page 8 de 12"});
  g.hidden({.name = "PrintG2589", .at = {776, 1016}, .size = {31, 16}, .script = &G2589_PrintG2589_Script, .format = Formats::DefaultFormatter1()});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
