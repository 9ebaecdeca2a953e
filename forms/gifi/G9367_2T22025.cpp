// The third operating expenses workchart, page 7 of the GIFI income statement:
// salaries to other expenses, closed by total operating expenses (9367).
#include "gifi/G9367_2T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9367_2T22025::G9367_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1076, .PrnDepth = 1078, .PrintSelector = "PrintG9367_2", .Name = "G9367_2", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 72, .descriptionWidth = 347, .code = 418, .sign = 471, .current = 509, .prior = 644});

  // clang-format off
  p.heading("Salaries and wages", {49, 23}, {347, 16});
  p.line({.y = 40, .text = "Salaries and wages", .code = "9060", .sign = "+"}, {.name = "G9367_9060", .tabIndex = 7}, {.name = "Prior_G9367_9060", .tabIndex = 8});
  p.line({.y = 56, .text = "Commissions", .code = "9061", .sign = "+"}, {.name = "G9367_9061", .tabIndex = 12}, {.name = "Prior_G9367_9061", .tabIndex = 13});
  p.line({.y = 73, .text = "Crew share", .code = "9062", .sign = "+"}, {.name = "G9367_9062", .tabIndex = 17}, {.name = "Prior_G9367_9062", .tabIndex = 18});
  p.line({.y = 90, .text = "Bonuses", .code = "9063", .sign = "+"}, {.name = "G9367_9063", .tabIndex = 22}, {.name = "Prior_G9367_9063", .tabIndex = 23});
  p.line({.y = 107, .text = "Directors fees", .code = "9064", .sign = "+"}, {.name = "G9367_9064", .tabIndex = 27}, {.name = "Prior_G9367_9064", .tabIndex = 28});
  p.line({.y = 123, .text = "Management salaries", .code = "9065", .sign = "+"}, {.name = "G9367_9065", .tabIndex = 32}, {.name = "Prior_G9367_9065", .tabIndex = 33});
  p.line({.y = 140, .text = "Employee salaries", .code = "9066", .sign = "+"}, {.name = "G9367_9066", .tabIndex = 37}, {.name = "Prior_G9367_9066", .tabIndex = 38});
  p.line({.y = 160, .text = "", .sign = "", .bold = true}, {.name = "G9367_Salaries", .tabIndex = 40, .script = &G9367_2_G9367_Salaries_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Salaries", .tabIndex = 41, .script = &G9367_2_Prior_G9367_Salaries_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 178, .text = "Sub-contracts", .code = "9110", .sign = "+"}, {.name = "G9367_9110", .tabIndex = 45}, {.name = "Prior_G9367_9110", .tabIndex = 47});
  p.heading("Supplies", {49, 196}, {347, 16});
  p.line({.y = 213, .text = "Supplies", .code = "9130", .sign = "+"}, {.name = "G9367_9130", .tabIndex = 55}, {.name = "Prior_G9367_9130", .tabIndex = 56});
  p.line({.y = 229, .text = "Small tools", .code = "9131", .sign = "+"}, {.name = "G9367_9131", .tabIndex = 60}, {.name = "Prior_G9367_9131", .tabIndex = 61});
  p.line({.y = 246, .text = "Shop expense", .code = "9132", .sign = "+"}, {.name = "G9367_9132", .tabIndex = 65}, {.name = "Prior_G9367_9132", .tabIndex = 66});
  p.line({.y = 263, .text = "Uniforms", .code = "9133", .sign = "+"}, {.name = "G9367_9133", .tabIndex = 70}, {.name = "Prior_G9367_9133", .tabIndex = 71});
  p.line({.y = 280, .text = "Laundry", .code = "9134", .sign = "+"}, {.name = "G9367_9134", .tabIndex = 75}, {.name = "Prior_G9367_9134", .tabIndex = 76});
  p.line({.y = 296, .text = "Food and catering", .code = "9135", .sign = "+"}, {.name = "G9367_9135", .tabIndex = 80}, {.name = "Prior_G9367_9135", .tabIndex = 81});
  p.line({.y = 313, .text = "Fishing gear", .code = "9136", .sign = "+"}, {.name = "G9367_9136", .tabIndex = 85}, {.name = "Prior_G9367_9136", .tabIndex = 86});
  p.line({.y = 329, .text = "Nets and traps", .code = "9137", .sign = "+"}, {.name = "G9367_9137", .tabIndex = 90}, {.name = "Prior_G9367_9137", .tabIndex = 91});
  p.line({.y = 345, .text = "Salt, bait, and ice", .code = "9138", .sign = "+"}, {.name = "G9367_9138", .tabIndex = 95}, {.name = "Prior_G9367_9138", .tabIndex = 96});
  p.line({.y = 362, .text = "Camp supplies", .code = "9139", .sign = "+"}, {.name = "G9367_9139", .tabIndex = 100}, {.name = "Prior_G9367_9139", .tabIndex = 101});
  p.line({.y = 379, .text = "", .sign = "", .bold = true}, {.name = "G9367_Supplies", .tabIndex = 103, .script = &G9367_2_G9367_Supplies_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Supplies", .tabIndex = 104, .script = &G9367_2_Prior_G9367_Supplies_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Computer-related expenses", {49, 399}, {347, 16});
  p.line({.y = 416, .text = "Computer-related expenses", .code = "9150", .sign = "+"}, {.name = "G9367_9150", .tabIndex = 111}, {.name = "Prior_G9367_9150", .tabIndex = 112});
  p.line({.y = 432, .text = "Upgrade", .code = "9151", .sign = "+"}, {.name = "G9367_9151", .tabIndex = 116}, {.name = "Prior_G9367_9151", .tabIndex = 117});
  p.line({.y = 449, .text = "Internet", .code = "9152", .sign = "+"}, {.name = "G9367_9152", .tabIndex = 121}, {.name = "Prior_G9367_9152", .tabIndex = 122});
  p.line({.y = 468, .text = "", .sign = "", .bold = true}, {.name = "G9367_Computer", .tabIndex = 124, .script = &G9367_2_G9367_Computer_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Computer", .tabIndex = 125, .script = &G9367_2_Prior_G9367_Computer_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 488, .text = "Property taxes", .code = "9180", .sign = "+"}, {.name = "G9367_9180", .tabIndex = 129}, {.name = "Prior_G9367_9180", .tabIndex = 131});
  p.heading("Travel expenses", {49, 507}, {347, 16});
  p.line({.y = 524, .text = "Travel expenses", .code = "9200", .sign = "+"}, {.name = "G9367_9200", .tabIndex = 137}, {.name = "Prior_G9367_9200", .tabIndex = 138});
  p.line({.y = 540, .text = "Meetings and conventions", .code = "9201", .sign = "+"}, {.name = "G9367_9201", .tabIndex = 142}, {.name = "Prior_G9367_9201", .tabIndex = 143});
  p.line({.y = 558, .text = "", .sign = "", .bold = true}, {.name = "G9367_Travel", .tabIndex = 145, .script = &G9367_2_G9367_Travel_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Travel", .tabIndex = 146, .script = &G9367_2_Prior_G9367_Travel_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Utilities", {49, 579}, {347, 16});
  p.line({.y = 596, .text = "Utilities", .code = "9220", .sign = "+"}, {.name = "G9367_9220", .tabIndex = 153}, {.name = "Prior_G9367_9220", .tabIndex = 154});
  p.line({.y = 612, .text = "Electricity", .code = "9221", .sign = "+"}, {.name = "G9367_9221", .tabIndex = 158}, {.name = "Prior_G9367_9221", .tabIndex = 159});
  p.line({.y = 629, .text = "Water", .code = "9222", .sign = "+"}, {.name = "G9367_9222", .tabIndex = 163}, {.name = "Prior_G9367_9222", .tabIndex = 164});
  p.line({.y = 646, .text = "Heat", .code = "9223", .sign = "+"}, {.name = "G9367_9223", .tabIndex = 168}, {.name = "Prior_G9367_9223", .tabIndex = 169});
  p.line({.y = 663, .text = "Fuel costs", .code = "9224", .sign = "+"}, {.name = "G9367_9224", .tabIndex = 173}, {.name = "Prior_G9367_9224", .tabIndex = 174});
  p.line({.y = 680, .text = "Telephone and telecommunications", .code = "9225", .sign = "+"}, {.name = "G9367_9225", .tabIndex = 178}, {.name = "Prior_G9367_9225", .tabIndex = 179});
  p.line({.y = 696, .text = "", .sign = "", .bold = true}, {.name = "G9367_Utilities", .tabIndex = 181, .script = &G9367_2_G9367_Utilities_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Utilities", .tabIndex = 182, .script = &G9367_2_Prior_G9367_Utilities_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other expenses", {49, 715}, {347, 16});
  p.line({.y = 733, .text = "Other expenses", .code = "9270", .sign = "+"}, {.name = "G9367_9270", .tabIndex = 189}, {.name = "Prior_G9367_9270", .tabIndex = 190});
  p.line({.y = 749, .text = "Cash over/short", .code = "9271", .sign = "+"}, {.name = "G9367_9271", .tabIndex = 194}, {.name = "Prior_G9367_9271", .tabIndex = 195});
  p.line({.y = 766, .text = "Reimbursement of parent company expense", .code = "9272", .sign = "+"}, {.name = "G9367_9272", .tabIndex = 199}, {.name = "Prior_G9367_9272", .tabIndex = 200});
  p.line({.y = 783, .text = "Selling expenses", .code = "9273", .sign = "+"}, {.name = "G9367_9273", .tabIndex = 204}, {.name = "Prior_G9367_9273", .tabIndex = 205});
  p.line({.y = 800, .text = "Shipping and warehouse expense", .code = "9274", .sign = "+"}, {.name = "G9367_9274", .tabIndex = 209}, {.name = "Prior_G9367_9274", .tabIndex = 210});
  p.line({.y = 817, .text = "Delivery, freight and express", .code = "9275", .sign = "+"}, {.name = "G9367_9275", .tabIndex = 214}, {.name = "Prior_G9367_9275", .tabIndex = 215});
  p.line({.y = 833, .text = "Warranty expenses", .code = "9276", .sign = "+"}, {.name = "G9367_9276", .tabIndex = 219}, {.name = "Prior_G9367_9276", .tabIndex = 220});
  p.line({.y = 849, .text = "Royalty expenses – Resident", .code = "9277", .sign = "+"}, {.name = "G9367_9277", .tabIndex = 224}, {.name = "Prior_G9367_9277", .tabIndex = 225});
  p.line({.y = 866, .text = "Royalty expenses – Non-resident", .code = "9278", .sign = "+"}, {.name = "G9367_9278", .tabIndex = 229}, {.name = "Prior_G9367_9278", .tabIndex = 230});
  p.line({.y = 883, .text = "Dumping charges", .code = "9279", .sign = "+"}, {.name = "G9367_9279", .tabIndex = 234}, {.name = "Prior_G9367_9279", .tabIndex = 235});
  p.line({.y = 900, .text = "Land fill fees", .code = "9280", .sign = "+"}, {.name = "G9367_9280", .tabIndex = 239}, {.name = "Prior_G9367_9280", .tabIndex = 240});
  p.line({.y = 917, .text = "Vehicle expenses", .code = "9281", .sign = "+"}, {.name = "G9367_9281", .tabIndex = 244}, {.name = "Prior_G9367_9281", .tabIndex = 245});
  p.line({.y = 933, .text = "Research and development", .code = "9282", .sign = "+"}, {.name = "G9367_9282", .tabIndex = 249}, {.name = "Prior_G9367_9282", .tabIndex = 250});
  p.line({.y = 950, .text = "Withholding taxes", .code = "9283", .sign = "+"}, {.name = "G9367_9283", .tabIndex = 254}, {.name = "Prior_G9367_9283", .tabIndex = 255});
  p.line({.y = 966, .text = "General and administrative expenses", .code = "9284", .sign = "+"}, {.name = "G9367_9284", .tabIndex = 259}, {.name = "Prior_G9367_9284", .tabIndex = 260});
  p.line({.y = 982, .text = "Interdivisional expenses", .code = "9285", .sign = "+"}, {.name = "G9367_9285", .tabIndex = 264}, {.name = "Prior_G9367_9285", .tabIndex = 265});
  p.line({.y = 999, .text = "Interfund transfer", .code = "9286", .sign = "+"}, {.name = "G9367_9286", .tabIndex = 269}, {.name = "Prior_G9367_9286", .tabIndex = 270});
  g.hidden({.name = "seeFunctionField19", .at = {784, 997}, .size = {31, 18}, .script = &G9367_2_seeFunctionField19_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 1017, .text = "", .sign = "", .bold = true}, {.name = "G9367_OtherExpenses", .tabIndex = 273, .script = &G9367_2_G9367_OtherExpenses_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_OtherExpenses", .tabIndex = 274, .script = &G9367_2_Prior_G9367_OtherExpenses_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 1035, .text = "Total operating expenses", .code = "9367", .sign = "=", .font = Fonts::Font8(), .descriptionX = 53}, {.name = "G9367_9367", .tabIndex = 279, .script = &G9367_2_G9367_9367_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_9367", .tabIndex = 280, .script = &G9367_2_Prior_G9367_9367_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "PrintG9367_2", .at = {782, 1037}, .size = {31, 18}, .script = &G9367_2_PrintG9367_2_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc38", .tabIndex = 284, .script = &G9367_2_sanCalc38_Script}, {285, 1058});
  g.scriptLabel({.name = "seeScrLabel17", .at = {687, 1058}, .size = {89, 16}, .text = "Page 7 of {0}", .frText = "", .hAlign = 3, .script = &G9367_2_seeScrLabel17_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
