// The revenue workchart, page 2 of the GIFI income statement: the Schedule 125
// header, then sales, investment, interest, commission and rental revenue.
#include "gifi/G8299T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G8299T22025::G8299_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1168, .PrnDepth = 1170, .PrintSelector = "PrintG8299", .Name = "G8299", .Title = "G125", .FTitle = "G125", .Tooltip = "G125", .FTooltip = "G125", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 67, .descriptionWidth = 345, .code = 413, .sign = 466, .current = 504, .prior = 639});

  // clang-format off
  p.header({.flag = {47, 21}, .agency = {85, 21}, .scheduleTitle = {662, 21}, .scheduleText = "Schedule 125", .formCode = {621, 64},
            .formCodeText = "Code 1001\nProtected B when complete", .gifiTitle = {47, 68}, .gifiTitleWidth = 721, .captionsY = 98, .valuesY = 120,
            .nameX = 47, .businessNumberX = 414, .yearEndX = 662, .sequence = {719, 40}},
           {.name = "seeCalc905", .script = &G8299_seeCalc905_Script, .tabIndex = 10},
           {.name = "seeScrLabel103", .script = &G8299_seeScrLabel103_Script},
           {.name = "seeCalc904", .script = &G8299_seeCalc904_Script, .tabIndex = 12},
           {.name = "seeCalc902", .tabIndex = 4, .copyOf = "G125.G125_Sequence"});
  p.heading("Income statement information", {47, 154}, {364, 16}, 1, Fonts::Font4());
  p.heading("Revenue", {48, 176}, {187, 19}, 1, Fonts::Font4());
  p.heading("Description", {49, 202}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {396, 202}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {504, 202}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {639, 202}, {116, 16}, 2, Fonts::Font4());
  p.line({.y = 227, .text = "Trade sales of goods and services", .code = "8000", .sign = "+", .frenchCode = true, .frenchDescription = true}, {.name = "G8299_8000", .tabIndex = 25}, {.name = "Prior_G8299_8000", .tabIndex = 26});
  p.line({.y = 246, .text = "Sales of goods and services to related parties", .code = "8020", .sign = "+", .frenchCode = true, .frenchDescription = true}, {.name = "G8299_8020", .tabIndex = 30}, {.name = "Prior_G8299_8020", .tabIndex = 31});
  p.line({.y = 264, .text = "Interdivisional sales", .code = "8030", .sign = "+", .frenchCode = true, .frenchDescription = true}, {.name = "G8299_8030", .tabIndex = 35}, {.name = "Prior_G8299_8030", .tabIndex = 36});
  p.heading("Sales from resources properties", {49, 286}, {332, 16});
  p.line({.y = 306, .text = "Sales from resource properties", .code = "8040", .sign = "+"}, {.name = "G8299_8040", .tabIndex = 40}, {.name = "Prior_G8299_8040", .tabIndex = 41});
  p.line({.y = 324, .text = "Petroleum and natural gas sales", .code = "8041", .sign = "+"}, {.name = "G8299_8041", .tabIndex = 45}, {.name = "Prior_G8299_8041", .tabIndex = 46});
  p.line({.y = 342, .text = "Petroleum and natural gas sales to related parties", .code = "8042", .sign = "+"}, {.name = "G8299_8042", .tabIndex = 50}, {.name = "Prior_G8299_8042", .tabIndex = 51});
  p.line({.y = 360, .text = "Gas marketing", .code = "8043", .sign = "+"}, {.name = "G8299_8043", .tabIndex = 55}, {.name = "Prior_G8299_8043", .tabIndex = 56});
  p.line({.y = 378, .text = "Processing revenue", .code = "8044", .sign = "+"}, {.name = "G8299_8044", .tabIndex = 60}, {.name = "Prior_G8299_8044", .tabIndex = 61});
  p.line({.y = 396, .text = "Pipeline revenue", .code = "8045", .sign = "+"}, {.name = "G8299_8045", .tabIndex = 65}, {.name = "Prior_G8299_8045", .tabIndex = 66});
  p.line({.y = 414, .text = "Seismic sales", .code = "8046", .sign = "+"}, {.name = "G8299_8046", .tabIndex = 70}, {.name = "Prior_G8299_8046", .tabIndex = 71});
  p.line({.y = 432, .text = "Mining revenue", .code = "8047", .sign = "+"}, {.name = "G8299_8047", .tabIndex = 75}, {.name = "Prior_G8299_8047", .tabIndex = 76});
  p.line({.y = 450, .text = "Coal revenue", .code = "8048", .sign = "+"}, {.name = "G8299_8048", .tabIndex = 80}, {.name = "Prior_G8299_8048", .tabIndex = 81});
  p.line({.y = 468, .text = "Oil sands revenue", .code = "8049", .sign = "+"}, {.name = "G8299_8049", .tabIndex = 85}, {.name = "Prior_G8299_8049", .tabIndex = 86});
  p.line({.y = 486, .text = "Royalty income", .code = "8050", .sign = "+"}, {.name = "G8299_8050", .tabIndex = 90}, {.name = "Prior_G8299_8050", .tabIndex = 91});
  p.line({.y = 504, .text = "Oil and gas partnership/joint venture income/loss", .code = "8051", .sign = "+"}, {.name = "G8299_8051", .tabIndex = 95}, {.name = "Prior_G8299_8051", .tabIndex = 96});
  p.line({.y = 522, .text = "Mining partnership/joint venture income/loss", .code = "8052", .sign = "+"}, {.name = "G8299_8052", .tabIndex = 100}, {.name = "Prior_G8299_8052", .tabIndex = 101});
  p.line({.y = 540, .text = "Other production revenue", .code = "8053", .sign = "+"}, {.name = "G8299_8053", .tabIndex = 105}, {.name = "Prior_G8299_8053", .tabIndex = 106});
  p.line({.y = 558, .text = "", .sign = "", .bold = true}, {.name = "G8299_Resource", .tabIndex = 110, .script = &G8299_G8299_Resource_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Resource", .tabIndex = 111, .script = &G8299_Prior_G8299_Resource_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.line({.y = 578, .text = "Total sale of goods and services", .code = "8089", .sign = "=", .bold = true, .descriptionX = 49, .descriptionWidth = 362}, {.name = "G8299_8089", .tabIndex = 115, .script = &G8299_G8299_8089_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_8089", .tabIndex = 116, .script = &G8299_Prior_G8299_8089_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Investment revenue", {49, 600}, {332, 16});
  p.line({.y = 615, .text = "Investment revenue", .code = "8090", .sign = "+"}, {.name = "G8299_8090", .tabIndex = 120}, {.name = "Prior_G8299_8090", .tabIndex = 121});
  p.line({.y = 632, .text = "Other income from Canadian sources from T5 slips", .code = "8090", .sign = ""}, {.name = "G8299_8090_A", .tabIndex = 125, .script = &G8299_G8299_8090_A_Script, .jump = "T5_1.T5_Box14", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_8090_A", .tabIndex = 126});
  g.hidden({.name = "G8299_8090total", .at = {456, 601}, .size = {29, 16}, .script = &G8299_G8299_8090total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 650, .text = "Interest from foreign sources", .code = "8091", .sign = "+"}, {.name = "G8299_8091", .tabIndex = 130}, {.name = "Prior_G8299_8091", .tabIndex = 131});
  p.line({.y = 668, .text = "Interest from foreign sources from T5, T3 slips", .code = "8091", .sign = "+"}, {.name = "G8299_8091_A", .tabIndex = 135, .script = &G8299_G8299_8091_A_Script, .jump = "T5_1.T5_Box15,T3_1.T3_Box25", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 666}, {.name = "Prior_G8299_8091_A", .tabIndex = 136});
  g.hidden({.name = "G8299_8091total", .at = {470, 668}, .size = {29, 16}, .script = &G8299_G8299_8091total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 686, .text = "Interest from Canadian bonds and debentures", .code = "8092", .sign = "+"}, {.name = "G8299_8092", .tabIndex = 140}, {.name = "Prior_G8299_8092", .tabIndex = 141});
  p.line({.y = 704, .text = "Interest from Canadian mortgage loans", .code = "8093", .sign = "+"}, {.name = "G8299_8093", .tabIndex = 145}, {.name = "Prior_G8299_8093", .tabIndex = 146});
  p.line({.y = 722, .text = "Interest from other Canadian sources", .code = "8094", .sign = "+"}, {.name = "G8299_8094", .tabIndex = 150}, {.name = "Prior_G8299_8094", .tabIndex = 151});
  p.line({.y = 740, .text = "Interest from T5, T3 slips", .code = "8094", .sign = "+"}, {.name = "G8299_8094_A", .tabIndex = 155, .script = &G8299_G8299_8094_A_Script, .jump = "T5_1.T5_Box13,T3_1.T3_Box26", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 738}, {.name = "Prior_G8299_8094_A", .tabIndex = 156, .y = 738});
  g.hidden({.name = "G8299_8094total", .at = {470, 727}, .size = {29, 16}, .script = &G8299_G8299_8094total_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G125ValidIndexCond", .at = {18, 781}, .size = {50, 16}, .script = &G8299_G125ValidIndexCond_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 758, .text = "Dividend income", .code = "8095", .sign = "+"}, {.name = "G8299_8095", .tabIndex = 160}, {.name = "Prior_G8299_8095", .tabIndex = 161});
  p.line({.y = 775, .text = "Dividends from Canadian sources (from T5,T3 slips)", .code = "8096", .sign = "+"}, {.name = "G8299_8096_A", .tabIndex = 165, .script = &G8299_G8299_8096_A_Script, .format = Formats::CurrencyFormatter11(), .zeroSuppress = false}, {.name = "Prior_G8299_8096_A", .tabIndex = 166});
  g.hidden({.name = "G8299_8096total", .at = {470, 775}, .size = {29, 16}, .script = &G8299_G8299_8096total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 792, .text = "Dividends from Canadian sources", .code = "8096", .sign = "+"}, {.name = "G8299_8096", .tabIndex = 170}, {.name = "Prior_G8299_8096", .tabIndex = 171});
  p.line({.y = 810, .text = "Dividends from foreign sources", .code = "8097", .sign = "+"}, {.name = "G8299_8097", .tabIndex = 175, .jump = "NonConnectedDividends_1.NonConnectedRcvd1"}, {.name = "Prior_G8299_8097", .tabIndex = 176});
  p.line({.y = 829, .text = "", .sign = "=", .bold = true}, {.name = "G125_Investment", .tabIndex = 180, .script = &G8299_G125_Investment_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G125_Investment", .tabIndex = 181, .script = &G8299_Prior_G125_Investment_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Interest income", {49, 850}, {332, 16});
  p.line({.y = 869, .text = "Interest income (financial institutions)", .code = "8100", .sign = "+"}, {.name = "G8299_8100", .tabIndex = 185}, {.name = "Prior_G8299_8100", .tabIndex = 186});
  p.line({.y = 887, .text = "Loan interest", .code = "8101", .sign = "+"}, {.name = "G8299_8101", .tabIndex = 190}, {.name = "Prior_G8299_8101", .tabIndex = 191});
  p.line({.y = 905, .text = "Securities interest", .code = "8102", .sign = "+"}, {.name = "G8299_8102", .tabIndex = 195}, {.name = "Prior_G8299_8102", .tabIndex = 196});
  p.line({.y = 923, .text = "Deposits with banks interest", .code = "8103", .sign = "+"}, {.name = "G8299_8103", .tabIndex = 200}, {.name = "Prior_G8299_8103", .tabIndex = 201});
  p.line({.y = 943, .text = "", .sign = "=", .bold = true}, {.name = "G8299_InterestIncome", .tabIndex = 205, .script = &G8299_G8299_InterestIncome_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_InterestIncome", .tabIndex = 206, .script = &G8299_Prior_G8299_InterestIncome_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Commission revenue", {49, 963}, {332, 16});
  p.line({.y = 979, .text = "Commission revenue", .code = "8120", .sign = "+"}, {.name = "G8299_8120", .tabIndex = 210}, {.name = "Prior_G8299_8120", .tabIndex = 211});
  p.line({.y = 997, .text = "Commissions earned on real estate transactions", .code = "8121", .sign = "+"}, {.name = "G8299_8121", .tabIndex = 215}, {.name = "Prior_G8299_8121", .tabIndex = 216});
  p.line({.y = 1013, .text = "", .sign = "="}, {.name = "G8299_Commission", .tabIndex = 220, .script = &G8299_G8299_Commission_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Commission", .tabIndex = 221, .script = &G8299_Prior_G8299_Commission_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Rental revenue", {49, 1033}, {332, 16});
  p.line({.y = 1053, .text = "Rental revenue", .code = "8140", .sign = "+", .frenchDescription = true}, {.name = "G8299_8140", .tabIndex = 225}, {.name = "Prior_G8299_8140", .tabIndex = 226});
  p.line({.y = 1071, .text = "Real estate rental revenue", .code = "8141", .sign = "+"}, {.name = "G8299_8141", .tabIndex = 230}, {.name = "Prior_G8299_8141", .tabIndex = 231});
  p.line({.y = 1087, .text = "Film rental revenue", .code = "8142", .sign = "+", .textY = 1090}, {.name = "G8299_8142", .tabIndex = 235}, {.name = "Prior_G8299_8142", .tabIndex = 236});
  p.line({.y = 1107, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_Rental", .tabIndex = 240, .script = &G8299_G8299_Rental_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Rental", .tabIndex = 241, .script = &G8299_Prior_G8299_Rental_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.line({.y = 1127, .text = "Vehicle leasing", .code = "8150", .sign = "+"}, {.name = "G8299_8150", .tabIndex = 245}, {.name = "Prior_G8299_8150", .tabIndex = 246});
  g.function({.name = "S7PGI", .at = {18, 1053}, .size = {29, 20}, .script = &G8299_S7PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "seeFunctionField15", .at = {775, 1101}, .size = {31, 16}, .script = &G8299_seeFunctionField15_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG8299", .at = {775, 1124}, .size = {31, 16}, .script = &G8299_PrintG8299_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc34", .tabIndex = 250, .script = &G8299_sanCalc34_Script}, {300, 1153});
  g.scriptLabel({.name = "seeScrLabel12", .at = {680, 1153}, .size = {89, 16}, .text = "Page 2 of {0}", .frText = "", .hAlign = 3, .script = &G8299_seeScrLabel12_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
