// The second revenue workchart, page 3 of the GIFI income statement: fishing,
// realized gains, non-profit and other revenue, closed by total revenue (8299).
#include "gifi/G8299_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G8299_1T22025::G8299_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG8299_1", .Name = "G8299_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 67, .descriptionWidth = 344, .code = 413, .sign = 466, .current = 504, .prior = 639});

  // clang-format off
  p.heading("Fishing revenue", {49, 21}, {332, 16});
  p.line({.y = 41, .text = "Fishing revenue", .code = "8160", .sign = "+"}, {.name = "G8299_8160", .tabIndex = 11}, {.name = "Prior_G8299_8160", .tabIndex = 12});
  p.line({.y = 59, .text = "Fish products", .code = "8161", .sign = "+"}, {.name = "G8299_8161", .tabIndex = 17}, {.name = "Prior_G8299_8161", .tabIndex = 18});
  p.line({.y = 76, .text = "Other marine products", .code = "8162", .sign = "+"}, {.name = "G8299_8162", .tabIndex = 23}, {.name = "Prior_G8299_8162", .tabIndex = 24});
  p.line({.y = 94, .text = "Fishing grants, credits, and rebates", .code = "8163", .sign = "+"}, {.name = "G8299_8163", .tabIndex = 29}, {.name = "Prior_G8299_8163", .tabIndex = 30});
  p.line({.y = 111, .text = "Fishing subsidies", .code = "8164", .sign = "+"}, {.name = "G8299_8164", .tabIndex = 35}, {.name = "Prior_G8299_8164", .tabIndex = 36});
  p.line({.y = 129, .text = "Compensation for loss of fishing income or property", .code = "8165", .sign = "+"}, {.name = "G8299_8165", .tabIndex = 41}, {.name = "Prior_G8299_8165", .tabIndex = 42});
  p.line({.y = 146, .text = "Sharesman income", .code = "8166", .sign = "+"}, {.name = "G8299_8166", .tabIndex = 47}, {.name = "Prior_G8299_8166", .tabIndex = 48});
  p.line({.y = 164, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_Fishing", .tabIndex = 53, .script = &G8299_1_G8299_Fishing_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Fishing", .tabIndex = 54, .script = &G8299_1_Prior_G8299_Fishing_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Realized gains/losses on disposal of assets", {49, 186}, {332, 16});
  p.line({.y = 206, .text = "Realized gains/losses on disposal of assets", .code = "8210", .sign = "+"}, {.name = "G8299_8210", .tabIndex = 59}, {.name = "Prior_G8299_8210", .tabIndex = 60});
  p.line({.y = 223, .text = "Realized gains/losses on sale of investments", .code = "8211", .sign = "+"}, {.name = "G8299_8211", .tabIndex = 65}, {.name = "Prior_G8299_8211", .tabIndex = 66});
  g.hidden({.name = "G8299_8211total", .at = {471, 229}, .size = {29, 16}, .script = &G8299_1_G8299_8211total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 240, .text = "Realized gains/losses from T5, T3, T5008 slips", .code = "8211", .sign = "+"}, {.name = "G8299_8211_A", .tabIndex = 71, .script = &G8299_1_G8299_8211_A_Script, .jump = "T5_1.T5_Box18,T3_1.T3_Box21,T5008Summary_1.T5008_8211", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_8211_A", .tabIndex = 72});
  p.line({.y = 257, .text = "Realized gains/losses on sale of resource properties", .code = "8212", .sign = "+"}, {.name = "G8299_8212", .tabIndex = 77}, {.name = "Prior_G8299_8212", .tabIndex = 78});
  p.line({.y = 274, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_Realizedgain", .tabIndex = 83, .script = &G8299_1_G8299_Realizedgain_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Realizedgain", .tabIndex = 84, .script = &G8299_1_Prior_G8299_Realizedgain_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("NPO amounts received", {49, 302}, {332, 16});
  p.line({.y = 322, .text = "NPO amounts received", .code = "8220", .sign = "+"}, {.name = "G8299_8220", .tabIndex = 89}, {.name = "Prior_G8299_8220", .tabIndex = 90});
  p.line({.y = 340, .text = "Membership fees", .code = "8221", .sign = "+"}, {.name = "G8299_8221", .tabIndex = 95}, {.name = "Prior_G8299_8221", .tabIndex = 96});
  p.line({.y = 358, .text = "Assessments", .code = "8222", .sign = "+"}, {.name = "G8299_8222", .tabIndex = 101}, {.name = "Prior_G8299_8222", .tabIndex = 102});
  p.line({.y = 376, .text = "Gifts", .code = "8223", .sign = "+"}, {.name = "G8299_8223", .tabIndex = 107}, {.name = "Prior_G8299_8223", .tabIndex = 108});
  p.line({.y = 394, .text = "Gross sales and revenues from organizational activities", .code = "8224", .sign = "+"}, {.name = "G8299_8224", .tabIndex = 113}, {.name = "Prior_G8299_8224", .tabIndex = 114});
  p.line({.y = 411, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_NPO", .tabIndex = 119, .script = &G8299_1_G8299_NPO_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_NPO", .tabIndex = 120, .script = &G8299_1_Prior_G8299_NPO_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Other revenue", {49, 442}, {332, 16});
  p.line({.y = 465, .text = "Other revenue", .code = "8230", .sign = "+"}, {.name = "G8299_8230", .tabIndex = 125}, {.name = "Prior_G8299_8230", .tabIndex = 126});
  p.line({.y = 482, .text = "Foreign exchange gains/losses", .code = "8231", .sign = "+"}, {.name = "G8299_8231", .tabIndex = 131}, {.name = "Prior_G8299_8231", .tabIndex = 132});
  p.line({.y = 499, .text = "Income/loss of subsidiaries/affiliates", .code = "8232", .sign = "+"}, {.name = "G8299_8232", .tabIndex = 137}, {.name = "Prior_G8299_8232", .tabIndex = 138});
  p.line({.y = 516, .text = "Income/loss of other divisions", .code = "8233", .sign = "+"}, {.name = "G8299_8233", .tabIndex = 143}, {.name = "Prior_G8299_8233", .tabIndex = 144});
  p.line({.y = 533, .text = "Income/loss of joint ventures", .code = "8234", .sign = "+"}, {.name = "G8299_8234", .tabIndex = 149}, {.name = "Prior_G8299_8234", .tabIndex = 150});
  p.line({.y = 550, .text = "Income/loss of partnerships", .code = "8235", .sign = "+"}, {.name = "G8299_8235", .tabIndex = 155}, {.name = "Prior_G8299_8235", .tabIndex = 156});
  p.line({.y = 567, .text = "Realization of deferred revenues", .code = "8236", .sign = "+"}, {.name = "G8299_8236", .tabIndex = 161}, {.name = "Prior_G8299_8236", .tabIndex = 162});
  p.line({.y = 584, .text = "Royalty income other than resource (T5 Box 17)", .code = "8237", .sign = "+"}, {.name = "G8299_8237_A", .tabIndex = 167, .script = &G8299_1_G8299_8237_A_Script, .jump = "T5_1.T5_Box17", .format = Formats::CurrencyFormatter11(), .zeroSuppress = false}, {.name = "Prior_G8299_8237_A", .tabIndex = 168});
  g.hidden({.name = "G8299_8237total", .at = {466, 584}, .size = {29, 16}, .script = &G8299_1_G8299_8237total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 602, .text = "Royalty income other than resource", .code = "8237", .sign = "+"}, {.name = "G8299_8237", .tabIndex = 173}, {.name = "Prior_G8299_8237", .tabIndex = 174});
  p.line({.y = 620, .text = "Alberta royalty tax credits", .code = "8238", .sign = "+"}, {.name = "G8299_8238", .tabIndex = 179}, {.name = "Prior_G8299_8238", .tabIndex = 180});
  p.line({.y = 637, .text = "Management and administration fees", .code = "8239", .sign = "+"}, {.name = "G8299_8239", .tabIndex = 185}, {.name = "Prior_G8299_8239", .tabIndex = 186});
  p.line({.y = 655, .text = "Telecommunications revenue", .code = "8240", .sign = "+"}, {.name = "G8299_8240", .tabIndex = 191}, {.name = "Prior_G8299_8240", .tabIndex = 192});
  p.line({.y = 672, .text = "Consulting fees", .code = "8241", .sign = "+"}, {.name = "G8299_8241", .tabIndex = 197}, {.name = "Prior_G8299_8241", .tabIndex = 198});
  p.line({.y = 690, .text = "Subsidies and grants (CEWS)", .code = "8242", .sign = "+"}, {.name = "G8299_8242_CEWS", .tabIndex = 203}, {.name = "Prior_G8299_8242_CEWS", .tabIndex = 204});
  p.line({.y = 708, .text = "Subsidies and grants (CRHP)", .code = "8242", .sign = "+"}, {.name = "G8299_8242_CRHP", .tabIndex = 209}, {.name = "Prior_G8299_8242_CRHP", .tabIndex = 210});
  p.line({.y = 725, .text = "Subsidies and grants (CERS)", .code = "8242", .sign = "+"}, {.name = "G8299_8242_CERS", .tabIndex = 215}, {.name = "Prior_G8299_8242_CERS", .tabIndex = 216});
  p.line({.y = 743, .text = "Subsidies and grants (CEBA forgivable loans)", .code = "8242", .sign = "+"}, {.name = "G8299_8242_CEBA", .tabIndex = 221}, {.name = "Prior_G8299_8242_CEBA", .tabIndex = 222, .x = 638});
  p.line({.y = 760, .text = "Subsidies and grants (Provincial and Territorial Support)", .code = "8242", .sign = "+"}, {.name = "G8299_8242_Prov", .tabIndex = 227}, {.name = "Prior_G8299_8242_Prov", .tabIndex = 228, .x = 638});
  p.line({.y = 778, .text = "Subsidies and grants (other )", .code = "8242", .sign = "+"}, {.name = "G8299_8242", .tabIndex = 233}, {.name = "Prior_G8299_8242", .tabIndex = 234});
  g.hidden({.name = "Prior_G8299_8242_Total", .at = {761, 761}, .size = {27, 16}, .script = &G8299_1_Prior_G8299_8242_Total_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "G8299_8242_Total", .at = {471, 779}, .size = {27, 16}, .script = &G8299_1_G8299_8242_Total_Script, .format = Formats::DefaultFormatter2()});
  p.line({.y = 795, .text = "Sale of by-products", .code = "8243", .sign = "+"}, {.name = "G8299_8243", .tabIndex = 239}, {.name = "Prior_G8299_8243", .tabIndex = 240});
  p.line({.y = 812, .text = "Deposit services", .code = "8244", .sign = "+"}, {.name = "G8299_8244", .tabIndex = 245}, {.name = "Prior_G8299_8244", .tabIndex = 246});
  p.line({.y = 830, .text = "Credit services", .code = "8245", .sign = "+"}, {.name = "G8299_8245", .tabIndex = 251}, {.name = "Prior_G8299_8245", .tabIndex = 252});
  p.line({.y = 847, .text = "Card services", .code = "8246", .sign = "+"}, {.name = "G8299_8246", .tabIndex = 257}, {.name = "Prior_G8299_8246", .tabIndex = 258});
  p.line({.y = 864, .text = "Patronage dividends", .code = "8247", .sign = "+"}, {.name = "G8299_8247", .tabIndex = 263}, {.name = "Prior_G8299_8247", .tabIndex = 264});
  p.line({.y = 881, .text = "Insurance recoveries", .code = "8248", .sign = "+"}, {.name = "G8299_8248", .tabIndex = 269}, {.name = "Prior_G8299_8248", .tabIndex = 270});
  p.line({.y = 899, .text = "Expense recoveries", .code = "8249", .sign = "+"}, {.name = "G8299_8249", .tabIndex = 275}, {.name = "Prior_G8299_8249", .tabIndex = 276});
  p.line({.y = 916, .text = "Bad debt recoveries", .code = "8250", .sign = "+"}, {.name = "G8299_8250", .tabIndex = 281}, {.name = "Prior_G8299_8250", .tabIndex = 282});
  p.line({.y = 933, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_Otherrevenue", .tabIndex = 287, .script = &G8299_1_G8299_Otherrevenue_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Otherrevenue", .tabIndex = 288, .script = &G8299_1_Prior_G8299_Otherrevenue_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.line({.y = 952, .text = "Total revenue", .code = "8299", .sign = "=", .font = Fonts::Font8(), .descriptionX = 50, .descriptionWidth = 360}, {.name = "G8299_8299", .tabIndex = 293, .script = &G8299_1_G8299_8299_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 951}, {.name = "Prior_G8299_8299", .tabIndex = 294, .script = &G8299_1_Prior_G8299_8299_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 951});
  g.hidden({.name = "PrintG8299_1", .at = {736, 988}, .size = {31, 16}, .script = &G8299_1_PrintG8299_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc35", .tabIndex = 298, .script = &G8299_1_sanCalc35_Script}, {282, 1018});
  g.scriptLabel({.name = "seeScrLabel13", .at = {678, 1018}, .size = {89, 16}, .text = "Page 3 of {0}", .frText = "", .hAlign = 3, .script = &G8299_1_seeScrLabel13_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
