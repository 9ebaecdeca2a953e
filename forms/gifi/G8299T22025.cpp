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
  p.line({.y = 246, .text = "Sales of goods and services to related parties", .code = "8020", .sign = "+", .frenchCode = true, .frenchDescription = true}, {.name = "G8299_8020", .tabIndex = 31}, {.name = "Prior_G8299_8020", .tabIndex = 32});
  p.line({.y = 264, .text = "Interdivisional sales", .code = "8030", .sign = "+", .frenchCode = true, .frenchDescription = true}, {.name = "G8299_8030", .tabIndex = 37}, {.name = "Prior_G8299_8030", .tabIndex = 38});
  p.heading("Sales from resources properties", {49, 286}, {332, 16});
  p.line({.y = 306, .text = "Sales from resource properties", .code = "8040", .sign = "+"}, {.name = "G8299_8040", .tabIndex = 43}, {.name = "Prior_G8299_8040", .tabIndex = 44});
  p.line({.y = 324, .text = "Petroleum and natural gas sales", .code = "8041", .sign = "+"}, {.name = "G8299_8041", .tabIndex = 49}, {.name = "Prior_G8299_8041", .tabIndex = 50});
  p.line({.y = 342, .text = "Petroleum and natural gas sales to related parties", .code = "8042", .sign = "+"}, {.name = "G8299_8042", .tabIndex = 55}, {.name = "Prior_G8299_8042", .tabIndex = 56});
  p.line({.y = 360, .text = "Gas marketing", .code = "8043", .sign = "+"}, {.name = "G8299_8043", .tabIndex = 61}, {.name = "Prior_G8299_8043", .tabIndex = 62});
  p.line({.y = 378, .text = "Processing revenue", .code = "8044", .sign = "+"}, {.name = "G8299_8044", .tabIndex = 67}, {.name = "Prior_G8299_8044", .tabIndex = 68});
  p.line({.y = 396, .text = "Pipeline revenue", .code = "8045", .sign = "+"}, {.name = "G8299_8045", .tabIndex = 73}, {.name = "Prior_G8299_8045", .tabIndex = 74});
  p.line({.y = 414, .text = "Seismic sales", .code = "8046", .sign = "+"}, {.name = "G8299_8046", .tabIndex = 79}, {.name = "Prior_G8299_8046", .tabIndex = 80});
  p.line({.y = 432, .text = "Mining revenue", .code = "8047", .sign = "+"}, {.name = "G8299_8047", .tabIndex = 85}, {.name = "Prior_G8299_8047", .tabIndex = 86});
  p.line({.y = 450, .text = "Coal revenue", .code = "8048", .sign = "+"}, {.name = "G8299_8048", .tabIndex = 91}, {.name = "Prior_G8299_8048", .tabIndex = 92});
  p.line({.y = 468, .text = "Oil sands revenue", .code = "8049", .sign = "+"}, {.name = "G8299_8049", .tabIndex = 97}, {.name = "Prior_G8299_8049", .tabIndex = 98});
  p.line({.y = 486, .text = "Royalty income", .code = "8050", .sign = "+"}, {.name = "G8299_8050", .tabIndex = 103}, {.name = "Prior_G8299_8050", .tabIndex = 104});
  p.line({.y = 504, .text = "Oil and gas partnership/joint venture income/loss", .code = "8051", .sign = "+"}, {.name = "G8299_8051", .tabIndex = 109}, {.name = "Prior_G8299_8051", .tabIndex = 110});
  p.line({.y = 522, .text = "Mining partnership/joint venture income/loss", .code = "8052", .sign = "+"}, {.name = "G8299_8052", .tabIndex = 115}, {.name = "Prior_G8299_8052", .tabIndex = 116});
  p.line({.y = 540, .text = "Other production revenue", .code = "8053", .sign = "+"}, {.name = "G8299_8053", .tabIndex = 121}, {.name = "Prior_G8299_8053", .tabIndex = 122});
  p.line({.y = 558, .text = "", .sign = "", .bold = true}, {.name = "G8299_Resource", .tabIndex = 127, .script = &G8299_G8299_Resource_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Resource", .tabIndex = 128, .script = &G8299_Prior_G8299_Resource_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.line({.y = 578, .text = "Total sale of goods and services", .code = "8089", .sign = "=", .bold = true, .descriptionX = 49, .descriptionWidth = 362}, {.name = "G8299_8089", .tabIndex = 133, .script = &G8299_G8299_8089_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_8089", .tabIndex = 134, .script = &G8299_Prior_G8299_8089_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Investment revenue", {49, 600}, {332, 16});
  p.line({.y = 615, .text = "Investment revenue", .code = "8090", .sign = "+"}, {.name = "G8299_8090", .tabIndex = 138}, {.name = "Prior_G8299_8090", .tabIndex = 139});
  p.line({.y = 632, .text = "Other income from Canadian sources from T5 slips", .code = "8090", .sign = ""}, {.name = "G8299_8090_A", .tabIndex = 144, .script = &G8299_G8299_8090_A_Script, .jump = "T5_1.T5_Box14", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_8090_A", .tabIndex = 145});
  g.hidden({.name = "G8299_8090total", .at = {456, 601}, .size = {29, 16}, .script = &G8299_G8299_8090total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 650, .text = "Interest from foreign sources", .code = "8091", .sign = "+"}, {.name = "G8299_8091", .tabIndex = 150}, {.name = "Prior_G8299_8091", .tabIndex = 151});
  p.line({.y = 668, .text = "Interest from foreign sources from T5, T3 slips", .code = "8091", .sign = "+"}, {.name = "G8299_8091_A", .tabIndex = 156, .script = &G8299_G8299_8091_A_Script, .jump = "T5_1.T5_Box15,T3_1.T3_Box25", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 666}, {.name = "Prior_G8299_8091_A", .tabIndex = 157});
  g.hidden({.name = "G8299_8091total", .at = {470, 668}, .size = {29, 16}, .script = &G8299_G8299_8091total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 686, .text = "Interest from Canadian bonds and debentures", .code = "8092", .sign = "+"}, {.name = "G8299_8092", .tabIndex = 162}, {.name = "Prior_G8299_8092", .tabIndex = 163});
  p.line({.y = 704, .text = "Interest from Canadian mortgage loans", .code = "8093", .sign = "+"}, {.name = "G8299_8093", .tabIndex = 168}, {.name = "Prior_G8299_8093", .tabIndex = 169});
  p.line({.y = 722, .text = "Interest from other Canadian sources", .code = "8094", .sign = "+"}, {.name = "G8299_8094", .tabIndex = 174}, {.name = "Prior_G8299_8094", .tabIndex = 175});
  p.line({.y = 740, .text = "Interest from T5, T3 slips", .code = "8094", .sign = "+"}, {.name = "G8299_8094_A", .tabIndex = 180, .script = &G8299_G8299_8094_A_Script, .jump = "T5_1.T5_Box13,T3_1.T3_Box26", .format = Formats::CurrencyFormatter12(), .zeroSuppress = false, .y = 738}, {.name = "Prior_G8299_8094_A", .tabIndex = 181, .y = 738});
  g.hidden({.name = "G8299_8094total", .at = {470, 727}, .size = {29, 16}, .script = &G8299_G8299_8094total_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G125ValidIndexCond", .at = {18, 781}, .size = {50, 16}, .script = &G8299_G125ValidIndexCond_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 758, .text = "Dividend income", .code = "8095", .sign = "+"}, {.name = "G8299_8095", .tabIndex = 186}, {.name = "Prior_G8299_8095", .tabIndex = 187});
  p.line({.y = 775, .text = "Dividends from Canadian sources (from T5,T3 slips)", .code = "8096", .sign = "+"}, {.name = "G8299_8096_A", .tabIndex = 192, .script = &G8299_G8299_8096_A_Script, .format = Formats::CurrencyFormatter11(), .zeroSuppress = false}, {.name = "Prior_G8299_8096_A", .tabIndex = 193});
  g.hidden({.name = "G8299_8096total", .at = {470, 775}, .size = {29, 16}, .script = &G8299_G8299_8096total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 792, .text = "Dividends from Canadian sources", .code = "8096", .sign = "+"}, {.name = "G8299_8096", .tabIndex = 198}, {.name = "Prior_G8299_8096", .tabIndex = 199});
  p.line({.y = 810, .text = "Dividends from foreign sources", .code = "8097", .sign = "+"}, {.name = "G8299_8097", .tabIndex = 204, .jump = "NonConnectedDividends_1.NonConnectedRcvd1"}, {.name = "Prior_G8299_8097", .tabIndex = 205});
  p.line({.y = 829, .text = "", .sign = "=", .bold = true}, {.name = "G125_Investment", .tabIndex = 210, .script = &G8299_G125_Investment_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G125_Investment", .tabIndex = 211, .script = &G8299_Prior_G125_Investment_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Interest income", {49, 850}, {332, 16});
  p.line({.y = 869, .text = "Interest income (financial institutions)", .code = "8100", .sign = "+"}, {.name = "G8299_8100", .tabIndex = 216}, {.name = "Prior_G8299_8100", .tabIndex = 217});
  p.line({.y = 887, .text = "Loan interest", .code = "8101", .sign = "+"}, {.name = "G8299_8101", .tabIndex = 222}, {.name = "Prior_G8299_8101", .tabIndex = 223});
  p.line({.y = 905, .text = "Securities interest", .code = "8102", .sign = "+"}, {.name = "G8299_8102", .tabIndex = 228}, {.name = "Prior_G8299_8102", .tabIndex = 229});
  p.line({.y = 923, .text = "Deposits with banks interest", .code = "8103", .sign = "+"}, {.name = "G8299_8103", .tabIndex = 234}, {.name = "Prior_G8299_8103", .tabIndex = 235});
  p.line({.y = 943, .text = "", .sign = "=", .bold = true}, {.name = "G8299_InterestIncome", .tabIndex = 240, .script = &G8299_G8299_InterestIncome_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_InterestIncome", .tabIndex = 241, .script = &G8299_Prior_G8299_InterestIncome_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Commission revenue", {49, 963}, {332, 16});
  p.line({.y = 979, .text = "Commission revenue", .code = "8120", .sign = "+"}, {.name = "G8299_8120", .tabIndex = 246}, {.name = "Prior_G8299_8120", .tabIndex = 247});
  p.line({.y = 997, .text = "Commissions earned on real estate transactions", .code = "8121", .sign = "+"}, {.name = "G8299_8121", .tabIndex = 252}, {.name = "Prior_G8299_8121", .tabIndex = 253});
  p.line({.y = 1013, .text = "", .sign = "="}, {.name = "G8299_Commission", .tabIndex = 258, .script = &G8299_G8299_Commission_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Commission", .tabIndex = 259, .script = &G8299_Prior_G8299_Commission_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.heading("Rental revenue", {49, 1033}, {332, 16});
  p.line({.y = 1053, .text = "Rental revenue", .code = "8140", .sign = "+", .frenchDescription = true}, {.name = "G8299_8140", .tabIndex = 264}, {.name = "Prior_G8299_8140", .tabIndex = 265});
  p.line({.y = 1071, .text = "Real estate rental revenue", .code = "8141", .sign = "+"}, {.name = "G8299_8141", .tabIndex = 270}, {.name = "Prior_G8299_8141", .tabIndex = 271});
  p.line({.y = 1087, .text = "Film rental revenue", .code = "8142", .sign = "+", .textY = 1090}, {.name = "G8299_8142", .tabIndex = 276}, {.name = "Prior_G8299_8142", .tabIndex = 277});
  p.line({.y = 1107, .text = "", .sign = "=", .bold = true, .frenchSign = true}, {.name = "G8299_Rental", .tabIndex = 282, .script = &G8299_G8299_Rental_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G8299_Rental", .tabIndex = 283, .script = &G8299_Prior_G8299_Rental_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  p.line({.y = 1127, .text = "Vehicle leasing", .code = "8150", .sign = "+"}, {.name = "G8299_8150", .tabIndex = 288}, {.name = "Prior_G8299_8150", .tabIndex = 289});
  g.function({.name = "S7PGI", .at = {18, 1053}, .size = {29, 20}, .script = &G8299_S7PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "seeFunctionField15", .at = {775, 1101}, .size = {31, 16}, .script = &G8299_seeFunctionField15_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG8299", .at = {775, 1124}, .size = {31, 16}, .script = &G8299_PrintG8299_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc34", .tabIndex = 294, .script = &G8299_sanCalc34_Script}, {300, 1153});
  g.scriptLabel({.name = "seeScrLabel12", .at = {680, 1153}, .size = {89, 16}, .text = "Page 2 of {0}", .frText = "", .hAlign = 3, .script = &G8299_seeScrLabel12_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
