// The current assets workchart, page 2 of the GIFI balance sheet: the
// Schedule 100 header and four groups of lines, each totalled in both years.
#include "gifi/G1599T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G1599T22025::G1599_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1198, .PrnDepth = 1200,
                      .PrintSelector = "Print1599", .Name = "G1599", .Title = "G100", .FTitle = "G100", .Tooltip = "G100",
                      .FTooltip = "G100", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 90, .descriptionWidth = 347, .code = 436, .sign = 489, .current = 518, .prior = 653});

  // --- Header block and column headings.
  p.header({.flag = {47, 23}, .agency = {90, 20}, .scheduleTitle = {661, 24}, .scheduleText = "Schedule 100", .formCode = {620, 45},
            .formCodeText = "Code 0801\nProtected B when complete", .gifiTitle = {50, 59}, .captionsY = 86, .valuesY = 108,
            .nameX = 48, .businessNumberX = 415, .yearEndX = 663},
           {.name = "seeCalc901", .script = &G1599_seeCalc901_Script, .tabIndex = 9},
           {.name = "seeScrLabel102", .script = &G1599_seeScrLabel102_Script},
           {.name = "seeCalc900", .script = &G1599_seeCalc900_Script, .tabIndex = 11});
  p.heading("Assets", {50, 150}, {85, 16}, 1, Fonts::Font4());
  p.heading("Description", {160, 150}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {419, 150}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {518, 150}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {651, 150}, {116, 16}, 2, Fonts::Font4());
  p.heading("Current assets", {47, 175}, {332, 16}, 1, Fonts::Font4());

  // --- The four groups; their totals make total current assets on the next page.
  // clang-format off
  p.heading("Cash and deposits", {47, 194}, {347, 16});
  p.line({.y = 215, .text = "Cash and deposits", .code = "1000", .sign = "+"}, {.name = "G1599_1000", .tabIndex = 24}, {.name = "Prior_G1599_1000", .tabIndex = 25, .x = 651});
  p.line({.y = 234, .text = "Cash", .code = "1001", .sign = "+"}, {.name = "G1599_1001", .tabIndex = 29}, {.name = "Prior_G1599_1001", .tabIndex = 30, .x = 651});
  g.hidden({.name = "S100S_81", .at = {11, 249}, .script = &G1599_S100S_81_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 266, .text = "Deposits in Canadian banks and institutions –\nCanadian currency", .code = "1002", .sign = "+", .lines = 2}, {.name = "G1599_1002", .tabIndex = 35}, {.name = "Prior_G1599_1002", .tabIndex = 36, .x = 651});
  p.line({.y = 298, .text = "Deposits in Canadian banks and institutions –\nForeign currency", .code = "1003", .sign = "+", .lines = 2}, {.name = "G1599_1003", .tabIndex = 40}, {.name = "Prior_G1599_1003", .tabIndex = 41, .x = 651});
  p.line({.y = 322, .text = "Deposits in foreign banks – Canadian currency", .code = "1004", .sign = "+"}, {.name = "G1599_1004", .tabIndex = 45}, {.name = "Prior_G1599_1004", .tabIndex = 46, .x = 651});
  p.line({.y = 340, .text = "Deposits in foreign banks – Foreign currency", .code = "1005", .sign = "+"}, {.name = "G1599_1005", .tabIndex = 50}, {.name = "Prior_G1599_1005", .tabIndex = 51, .x = 651});
  p.line({.y = 359, .text = "Credit union central deposits", .code = "1006", .sign = "+"}, {.name = "G1599_1006", .tabIndex = 55}, {.name = "Prior_G1599_1006", .tabIndex = 56, .x = 651});
  p.line({.y = 377, .text = "Other cash-like instruments", .code = "1007", .sign = "+"}, {.name = "G1599_1007", .tabIndex = 60}, {.name = "Prior_G1599_1007", .tabIndex = 61, .x = 651});
  p.line({.y = 396, .text = "", .sign = "", .bold = true}, {.name = "G1599_CashDeposits", .tabIndex = 63, .script = &G1599_G1599_CashDeposits_Script}, {.name = "Prior_G1599_CashDeposits", .tabIndex = 64, .script = &G1599_Prior_G1599_CashDeposits_Script, .x = 651});
  p.heading("Accounts receivable", {47, 416}, {332, 16});
  p.line({.y = 439, .text = "Accounts receivable", .code = "1060", .sign = "+"}, {.name = "G1599_1060", .tabIndex = 71}, {.name = "Prior_G1599_1060", .tabIndex = 72});
  p.line({.y = 457, .text = "Allowance for doubtful accounts", .code = "1061", .sign = "-"}, {.name = "G1599_1061", .tabIndex = 76}, {.name = "Prior_G1599_1061", .tabIndex = 77});
  p.line({.y = 475, .text = "Trade accounts receivable", .code = "1062", .sign = "+"}, {.name = "G1599_1062", .tabIndex = 81}, {.name = "Prior_G1599_1062", .tabIndex = 82});
  p.line({.y = 492, .text = "Allowance for doubtful trade accounts receivable", .code = "1063", .sign = "-"}, {.name = "G1599_1063", .tabIndex = 86}, {.name = "Prior_G1599_1063", .tabIndex = 87});
  p.line({.y = 510, .text = "Trade accounts receivable from related parties", .code = "1064", .sign = "+"}, {.name = "G1599_1064", .tabIndex = 91}, {.name = "Prior_G1599_1064", .tabIndex = 92});
  p.line({.y = 544, .text = "Allowance for doubtful trade accounts receivable\nfrom related parties", .code = "1065", .sign = "-", .lines = 2}, {.name = "G1599_1065", .tabIndex = 96}, {.name = "Prior_G1599_1065", .tabIndex = 97});
  p.line({.y = 560, .text = "Taxes receivable", .code = "1066", .sign = "+"}, {.name = "G1599_1066", .tabIndex = 101}, {.name = "Prior_G1599_1066", .tabIndex = 102});
  p.line({.y = 578, .text = "Interest receivable", .code = "1067", .sign = "+"}, {.name = "G1599_1067", .tabIndex = 106}, {.name = "Prior_G1599_1067", .tabIndex = 107});
  p.line({.y = 596, .text = "Holdbacks receivable", .code = "1068", .sign = "+"}, {.name = "G1599_1068", .tabIndex = 111}, {.name = "Prior_G1599_1068", .tabIndex = 112});
  p.line({.y = 614, .text = "Leases receivable", .code = "1069", .sign = "+"}, {.name = "G1599_1069", .tabIndex = 116}, {.name = "Prior_G1599_1069", .tabIndex = 117});
  p.line({.y = 653, .text = "Allowance for doubtful amounts contained in\nleases receivable", .code = "1070", .sign = "-", .lines = 2}, {.name = "G1599_1070", .tabIndex = 121}, {.name = "Prior_G1599_1070", .tabIndex = 122});
  p.line({.y = 671, .text = "Accounts receivable from employees", .code = "1071", .sign = "+"}, {.name = "G1599_1071", .tabIndex = 126}, {.name = "Prior_G1599_1071", .tabIndex = 127});
  p.line({.y = 706, .text = "Allowance for doubtful accounts receivable from\nemployees", .code = "1072", .sign = "-", .lines = 2}, {.name = "G1599_1072", .tabIndex = 131}, {.name = "Prior_G1599_1072", .tabIndex = 132});
  p.line({.y = 723, .text = "Amounts receivable from members of NPOs", .code = "1073", .sign = "+"}, {.name = "G1599_1073", .tabIndex = 136}, {.name = "Prior_G1599_1073", .tabIndex = 137});
  p.line({.y = 742, .text = "", .sign = "=", .bold = true}, {.name = "G1599_AccountsReceivable", .tabIndex = 140, .script = &G1599_G1599_AccountsReceivable_Script, .format = Formats::CurrencyFormatter14()}, {.name = "Prior_G1599_AccountsReceivable", .tabIndex = 141, .script = &G1599_Prior_G1599_AccountsReceivable_Script, .format = Formats::CurrencyFormatter14()});
  p.heading("Inventories", {47, 761}, {332, 16});
  p.line({.y = 776, .text = "Inventories", .code = "1120", .sign = "+", .signY = 779}, {.name = "G1599_1120", .tabIndex = 148}, {.name = "Prior_G1599_1120", .tabIndex = 149});
  p.line({.y = 797, .text = "Inventory of goods for sale", .code = "1121", .sign = "+"}, {.name = "G1599_1121", .tabIndex = 153}, {.name = "Prior_G1599_1121", .tabIndex = 154});
  p.line({.y = 812, .text = "Inventory parts and supplies", .code = "1122", .sign = "+"}, {.name = "G1599_1122", .tabIndex = 158}, {.name = "Prior_G1599_1122", .tabIndex = 159});
  p.line({.y = 832, .text = "Inventory properties", .code = "1123", .sign = "+"}, {.name = "G1599_1123", .tabIndex = 163}, {.name = "Prior_G1599_1123", .tabIndex = 164});
  p.line({.y = 850, .text = "Inventory of aggregates", .code = "1124", .sign = "+"}, {.name = "G1599_1124", .tabIndex = 168}, {.name = "Prior_G1599_1124", .tabIndex = 169});
  p.line({.y = 868, .text = "Work in progress", .code = "1125", .sign = "+"}, {.name = "G1599_1125", .tabIndex = 173}, {.name = "Prior_G1599_1125", .tabIndex = 174});
  p.line({.y = 886, .text = "Raw materials", .code = "1126", .sign = "+"}, {.name = "G1599_1126", .tabIndex = 178}, {.name = "Prior_G1599_1126", .tabIndex = 179});
  p.line({.y = 903, .text = "Inventory of securities", .code = "1127", .sign = "+"}, {.name = "G1599_1127", .tabIndex = 183}, {.name = "Prior_G1599_1127", .tabIndex = 184});
  p.line({.y = 922, .text = "", .sign = "=", .bold = true}, {.name = "G1599_Inventories", .tabIndex = 187, .script = &G1599_G1599_Inventories_Script}, {.name = "Prior_G1599_Inventories", .tabIndex = 188, .script = &G1599_Prior_G1599_Inventories_Script});
  p.heading("Short-term investments", {47, 945}, {332, 16});
  p.line({.y = 967, .text = "Short-term investments", .code = "1180", .sign = "+"}, {.name = "G1599_1180", .tabIndex = 195}, {.name = "Prior_G1599_1180", .tabIndex = 196});
  p.line({.y = 985, .text = "Canadian term deposits", .code = "1181", .sign = "+"}, {.name = "G1599_1181", .tabIndex = 200}, {.name = "Prior_G1599_1181", .tabIndex = 201});
  p.line({.y = 1003, .text = "Canadian shares", .code = "1182", .sign = "+"}, {.name = "G1599_1182", .tabIndex = 205}, {.name = "Prior_G1599_1182", .tabIndex = 206});
  p.line({.y = 1020, .text = "Canadian bonds", .code = "1183", .sign = "+"}, {.name = "G1599_1183", .tabIndex = 210}, {.name = "Prior_G1599_1183", .tabIndex = 211});
  p.line({.y = 1038, .text = "Canadian treasury bills", .code = "1184", .sign = "+"}, {.name = "G1599_1184", .tabIndex = 215}, {.name = "Prior_G1599_1184", .tabIndex = 216});
  p.line({.y = 1056, .text = "Securities purchased under resale agreements", .code = "1185", .sign = "+"}, {.name = "G1599_1185", .tabIndex = 220}, {.name = "Prior_G1599_1185", .tabIndex = 221});
  p.line({.y = 1074, .text = "Other short-term Canadian investments", .code = "1186", .sign = "+"}, {.name = "G1599_1186", .tabIndex = 225}, {.name = "Prior_G1599_1186", .tabIndex = 226});
  p.line({.y = 1091, .text = "Short-term foreign investments", .code = "1187", .sign = "+"}, {.name = "G1599_1187", .tabIndex = 230}, {.name = "Prior_G1599_1187", .tabIndex = 231});
  g.hidden({.name = "seeFunctionField6", .at = {774, 1091}, .size = {31, 16}, .script = &G1599_seeFunctionField6_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 1109, .text = "", .sign = "=", .bold = true}, {.name = "G1599_ShortInvestments", .tabIndex = 235, .script = &G1599_G1599_ShortInvestments_Script}, {.name = "Prior_G1599_ShortInvestments", .tabIndex = 236, .script = &G1599_Prior_G1599_ShortInvestments_Script});
  // clang-format on

  // --- Flags and foot.
  g.hidden({.name = "Print1599", .at = {784, 1125}, .size = {31, 16}, .script = &G1599_Print1599_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc14", .tabIndex = 238, .script = &G1599_sanCalc14_Script}, {301, 1158});
  p.pageCount({.name = "sanLabel1107", .at = {686, 1155}, .text = "Page 2 of 12", .frText = "Page 2 de 12"});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
