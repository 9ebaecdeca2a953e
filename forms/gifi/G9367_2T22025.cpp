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
  p.line({.y = 40, .text = "Salaries and wages", .code = "9060", .sign = "+"}, {.name = "G9367_9060", .tabIndex = 11}, {.name = "Prior_G9367_9060", .tabIndex = 12});
  p.line({.y = 56, .text = "Commissions", .code = "9061", .sign = "+"}, {.name = "G9367_9061", .tabIndex = 16}, {.name = "Prior_G9367_9061", .tabIndex = 17});
  p.line({.y = 73, .text = "Crew share", .code = "9062", .sign = "+"}, {.name = "G9367_9062", .tabIndex = 21}, {.name = "Prior_G9367_9062", .tabIndex = 22});
  p.line({.y = 90, .text = "Bonuses", .code = "9063", .sign = "+"}, {.name = "G9367_9063", .tabIndex = 26}, {.name = "Prior_G9367_9063", .tabIndex = 27});
  p.line({.y = 107, .text = "Directors fees", .code = "9064", .sign = "+"}, {.name = "G9367_9064", .tabIndex = 31}, {.name = "Prior_G9367_9064", .tabIndex = 32});
  p.line({.y = 123, .text = "Management salaries", .code = "9065", .sign = "+"}, {.name = "G9367_9065", .tabIndex = 36}, {.name = "Prior_G9367_9065", .tabIndex = 37});
  p.line({.y = 140, .text = "Employee salaries", .code = "9066", .sign = "+"}, {.name = "G9367_9066", .tabIndex = 41}, {.name = "Prior_G9367_9066", .tabIndex = 42});
  p.line({.y = 160, .text = "", .sign = "", .bold = true}, {.name = "G9367_Salaries", .tabIndex = 46, .script = &G9367_2_G9367_Salaries_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Salaries", .tabIndex = 47, .script = &G9367_2_Prior_G9367_Salaries_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 178, .text = "Sub-contracts", .code = "9110", .sign = "+"}, {.name = "G9367_9110", .tabIndex = 51}, {.name = "Prior_G9367_9110", .tabIndex = 52});
  p.heading("Supplies", {49, 196}, {347, 16});
  p.line({.y = 213, .text = "Supplies", .code = "9130", .sign = "+"}, {.name = "G9367_9130", .tabIndex = 56}, {.name = "Prior_G9367_9130", .tabIndex = 57});
  p.line({.y = 229, .text = "Small tools", .code = "9131", .sign = "+"}, {.name = "G9367_9131", .tabIndex = 61}, {.name = "Prior_G9367_9131", .tabIndex = 62});
  p.line({.y = 246, .text = "Shop expense", .code = "9132", .sign = "+"}, {.name = "G9367_9132", .tabIndex = 66}, {.name = "Prior_G9367_9132", .tabIndex = 67});
  p.line({.y = 263, .text = "Uniforms", .code = "9133", .sign = "+"}, {.name = "G9367_9133", .tabIndex = 71}, {.name = "Prior_G9367_9133", .tabIndex = 72});
  p.line({.y = 280, .text = "Laundry", .code = "9134", .sign = "+"}, {.name = "G9367_9134", .tabIndex = 76}, {.name = "Prior_G9367_9134", .tabIndex = 77});
  p.line({.y = 296, .text = "Food and catering", .code = "9135", .sign = "+"}, {.name = "G9367_9135", .tabIndex = 81}, {.name = "Prior_G9367_9135", .tabIndex = 82});
  p.line({.y = 313, .text = "Fishing gear", .code = "9136", .sign = "+"}, {.name = "G9367_9136", .tabIndex = 86}, {.name = "Prior_G9367_9136", .tabIndex = 87});
  p.line({.y = 329, .text = "Nets and traps", .code = "9137", .sign = "+"}, {.name = "G9367_9137", .tabIndex = 91}, {.name = "Prior_G9367_9137", .tabIndex = 92});
  p.line({.y = 345, .text = "Salt, bait, and ice", .code = "9138", .sign = "+"}, {.name = "G9367_9138", .tabIndex = 96}, {.name = "Prior_G9367_9138", .tabIndex = 97});
  p.line({.y = 362, .text = "Camp supplies", .code = "9139", .sign = "+"}, {.name = "G9367_9139", .tabIndex = 101}, {.name = "Prior_G9367_9139", .tabIndex = 102});
  p.line({.y = 379, .text = "", .sign = "", .bold = true}, {.name = "G9367_Supplies", .tabIndex = 106, .script = &G9367_2_G9367_Supplies_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Supplies", .tabIndex = 107, .script = &G9367_2_Prior_G9367_Supplies_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Computer-related expenses", {49, 399}, {347, 16});
  p.line({.y = 416, .text = "Computer-related expenses", .code = "9150", .sign = "+"}, {.name = "G9367_9150", .tabIndex = 111}, {.name = "Prior_G9367_9150", .tabIndex = 112});
  p.line({.y = 432, .text = "Upgrade", .code = "9151", .sign = "+"}, {.name = "G9367_9151", .tabIndex = 116}, {.name = "Prior_G9367_9151", .tabIndex = 117});
  p.line({.y = 449, .text = "Internet", .code = "9152", .sign = "+"}, {.name = "G9367_9152", .tabIndex = 121}, {.name = "Prior_G9367_9152", .tabIndex = 122});
  p.line({.y = 468, .text = "", .sign = "", .bold = true}, {.name = "G9367_Computer", .tabIndex = 126, .script = &G9367_2_G9367_Computer_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Computer", .tabIndex = 127, .script = &G9367_2_Prior_G9367_Computer_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 488, .text = "Property taxes", .code = "9180", .sign = "+"}, {.name = "G9367_9180", .tabIndex = 131}, {.name = "Prior_G9367_9180", .tabIndex = 132});
  p.heading("Travel expenses", {49, 507}, {347, 16});
  p.line({.y = 524, .text = "Travel expenses", .code = "9200", .sign = "+"}, {.name = "G9367_9200", .tabIndex = 136}, {.name = "Prior_G9367_9200", .tabIndex = 137});
  p.line({.y = 540, .text = "Meetings and conventions", .code = "9201", .sign = "+"}, {.name = "G9367_9201", .tabIndex = 141}, {.name = "Prior_G9367_9201", .tabIndex = 142});
  p.line({.y = 558, .text = "", .sign = "", .bold = true}, {.name = "G9367_Travel", .tabIndex = 146, .script = &G9367_2_G9367_Travel_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Travel", .tabIndex = 147, .script = &G9367_2_Prior_G9367_Travel_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Utilities", {49, 579}, {347, 16});
  p.line({.y = 596, .text = "Utilities", .code = "9220", .sign = "+"}, {.name = "G9367_9220", .tabIndex = 151}, {.name = "Prior_G9367_9220", .tabIndex = 152});
  p.line({.y = 612, .text = "Electricity", .code = "9221", .sign = "+"}, {.name = "G9367_9221", .tabIndex = 156}, {.name = "Prior_G9367_9221", .tabIndex = 157});
  p.line({.y = 629, .text = "Water", .code = "9222", .sign = "+"}, {.name = "G9367_9222", .tabIndex = 161}, {.name = "Prior_G9367_9222", .tabIndex = 162});
  p.line({.y = 646, .text = "Heat", .code = "9223", .sign = "+"}, {.name = "G9367_9223", .tabIndex = 166}, {.name = "Prior_G9367_9223", .tabIndex = 167});
  p.line({.y = 663, .text = "Fuel costs", .code = "9224", .sign = "+"}, {.name = "G9367_9224", .tabIndex = 171}, {.name = "Prior_G9367_9224", .tabIndex = 172});
  p.line({.y = 680, .text = "Telephone and telecommunications", .code = "9225", .sign = "+"}, {.name = "G9367_9225", .tabIndex = 176}, {.name = "Prior_G9367_9225", .tabIndex = 177});
  p.line({.y = 696, .text = "", .sign = "", .bold = true}, {.name = "G9367_Utilities", .tabIndex = 181, .script = &G9367_2_G9367_Utilities_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Utilities", .tabIndex = 182, .script = &G9367_2_Prior_G9367_Utilities_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other expenses", {49, 715}, {347, 16});
  p.line({.y = 733, .text = "Other expenses", .code = "9270", .sign = "+"}, {.name = "G9367_9270", .tabIndex = 186}, {.name = "Prior_G9367_9270", .tabIndex = 187});
  p.line({.y = 749, .text = "Cash over/short", .code = "9271", .sign = "+"}, {.name = "G9367_9271", .tabIndex = 191}, {.name = "Prior_G9367_9271", .tabIndex = 192});
  p.line({.y = 766, .text = "Reimbursement of parent company expense", .code = "9272", .sign = "+"}, {.name = "G9367_9272", .tabIndex = 196}, {.name = "Prior_G9367_9272", .tabIndex = 197});
  p.line({.y = 783, .text = "Selling expenses", .code = "9273", .sign = "+"}, {.name = "G9367_9273", .tabIndex = 201}, {.name = "Prior_G9367_9273", .tabIndex = 202});
  p.line({.y = 800, .text = "Shipping and warehouse expense", .code = "9274", .sign = "+"}, {.name = "G9367_9274", .tabIndex = 206}, {.name = "Prior_G9367_9274", .tabIndex = 207});
  p.line({.y = 817, .text = "Delivery, freight and express", .code = "9275", .sign = "+"}, {.name = "G9367_9275", .tabIndex = 211}, {.name = "Prior_G9367_9275", .tabIndex = 212});
  p.line({.y = 833, .text = "Warranty expenses", .code = "9276", .sign = "+"}, {.name = "G9367_9276", .tabIndex = 216}, {.name = "Prior_G9367_9276", .tabIndex = 217});
  p.line({.y = 849, .text = "Royalty expenses – Resident", .code = "9277", .sign = "+"}, {.name = "G9367_9277", .tabIndex = 221}, {.name = "Prior_G9367_9277", .tabIndex = 222});
  p.line({.y = 866, .text = "Royalty expenses – Non-resident", .code = "9278", .sign = "+"}, {.name = "G9367_9278", .tabIndex = 226}, {.name = "Prior_G9367_9278", .tabIndex = 227});
  p.line({.y = 883, .text = "Dumping charges", .code = "9279", .sign = "+"}, {.name = "G9367_9279", .tabIndex = 231}, {.name = "Prior_G9367_9279", .tabIndex = 232});
  p.line({.y = 900, .text = "Land fill fees", .code = "9280", .sign = "+"}, {.name = "G9367_9280", .tabIndex = 236}, {.name = "Prior_G9367_9280", .tabIndex = 237});
  p.line({.y = 917, .text = "Vehicle expenses", .code = "9281", .sign = "+"}, {.name = "G9367_9281", .tabIndex = 241}, {.name = "Prior_G9367_9281", .tabIndex = 242});
  p.line({.y = 933, .text = "Research and development", .code = "9282", .sign = "+"}, {.name = "G9367_9282", .tabIndex = 246}, {.name = "Prior_G9367_9282", .tabIndex = 247});
  p.line({.y = 950, .text = "Withholding taxes", .code = "9283", .sign = "+"}, {.name = "G9367_9283", .tabIndex = 251}, {.name = "Prior_G9367_9283", .tabIndex = 252});
  p.line({.y = 966, .text = "General and administrative expenses", .code = "9284", .sign = "+"}, {.name = "G9367_9284", .tabIndex = 256}, {.name = "Prior_G9367_9284", .tabIndex = 257});
  p.line({.y = 982, .text = "Interdivisional expenses", .code = "9285", .sign = "+"}, {.name = "G9367_9285", .tabIndex = 261}, {.name = "Prior_G9367_9285", .tabIndex = 262});
  p.line({.y = 999, .text = "Interfund transfer", .code = "9286", .sign = "+"}, {.name = "G9367_9286", .tabIndex = 266}, {.name = "Prior_G9367_9286", .tabIndex = 267});
  g.hidden({.name = "seeFunctionField19", .at = {784, 997}, .size = {31, 18}, .script = &G9367_2_seeFunctionField19_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 1017, .text = "", .sign = "", .bold = true}, {.name = "G9367_OtherExpenses", .tabIndex = 271, .script = &G9367_2_G9367_OtherExpenses_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_OtherExpenses", .tabIndex = 272, .script = &G9367_2_Prior_G9367_OtherExpenses_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 1035, .text = "Total operating expenses", .code = "9367", .sign = "=", .font = Fonts::Font8(), .descriptionX = 53}, {.name = "G9367_9367", .tabIndex = 276, .script = &G9367_2_G9367_9367_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_9367", .tabIndex = 277, .script = &G9367_2_Prior_G9367_9367_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "PrintG9367_2", .at = {782, 1037}, .size = {31, 18}, .script = &G9367_2_PrintG9367_2_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc38", .tabIndex = 281, .script = &G9367_2_sanCalc38_Script}, {285, 1058});
  g.scriptLabel({.name = "seeScrLabel17", .at = {687, 1058}, .size = {89, 16}, .text = "Page 7 of {0}", .frText = "", .hAlign = 3, .script = &G9367_2_seeScrLabel17_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
