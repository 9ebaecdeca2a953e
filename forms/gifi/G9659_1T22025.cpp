// The second farm revenue workchart, page 9 of the GIFI income statement: program
// payments, rebates, other farm revenue, closed by total farm revenue (9659).
#include "gifi/G9659_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9659_1T22025::G9659_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print9659_1", .Name = "G9659_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 73, .descriptionWidth = 345, .code = 419, .sign = 472, .current = 510, .prior = 645});

  // clang-format off
  p.heading("Program payment revenues", {49, 57}, {332, 16});
  p.line({.y = 81, .text = "Program payment revenues", .code = "9540", .sign = "+"}, {.name = "G9659_9540", .tabIndex = 7}, {.name = "Prior_G9659_9540", .tabIndex = 8});
  p.line({.y = 98, .text = "Dairy subsidies", .code = "9541", .sign = "+"}, {.name = "G9659_9541", .tabIndex = 12}, {.name = "Prior_G9659_9541", .tabIndex = 13});
  p.line({.y = 115, .text = "Crop insurance", .code = "9542", .sign = "+"}, {.name = "G9659_9542", .tabIndex = 17}, {.name = "Prior_G9659_9542", .tabIndex = 18});
  p.line({.y = 132, .text = "Disaster Assistance Program payments", .code = "9544", .sign = "+"}, {.name = "G9659_9544", .tabIndex = 22}, {.name = "Prior_G9659_9544", .tabIndex = 23});
  p.line({.y = 149, .text = "AgriStability and AgriInvest benefit", .code = "9545", .sign = "+"}, {.name = "G9659_9545", .tabIndex = 27}, {.name = "Prior_G9659_9545", .tabIndex = 28});
  p.line({.y = 166, .text = "Production insurance premium benefit", .code = "9546", .sign = "+"}, {.name = "G9659_9546", .tabIndex = 32}, {.name = "Prior_G9659_9546", .tabIndex = 33});
  p.line({.y = 185, .text = "", .sign = "+", .bold = true}, {.name = "G9659_ProgramPayment", .tabIndex = 36, .script = &G9659_1_G9659_ProgramPayment_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_ProgramPayment", .tabIndex = 37, .script = &G9659_1_Prior_G9659_ProgramPayment_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Rebates", {49, 208}, {332, 16});
  p.line({.y = 227, .text = "Rebates", .code = "9570", .sign = "+"}, {.name = "G9659_9570", .tabIndex = 43}, {.name = "Prior_G9659_9570", .tabIndex = 44});
  p.line({.y = 245, .text = "Rebates – Fuel", .code = "9571", .sign = "+"}, {.name = "G9659_9571", .tabIndex = 49}, {.name = "Prior_G9659_9571", .tabIndex = 50});
  p.line({.y = 262, .text = "Return of Fuel Charge Proceeds to Farmers Tax Credit", .code = "9571", .sign = "+"}, {.name = "G9659_9571Fuel", .tabIndex = 55}, {});
  g.hidden({.name = "G9571Total", .at = {715, 262}, .size = {29, 16}, .script = &G9659_1_G9571Total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 280, .text = "Rebates – Interest", .code = "9572", .sign = "+"}, {.name = "G9659_9572", .tabIndex = 59}, {.name = "Prior_G9659_9572", .tabIndex = 60});
  p.line({.y = 297, .text = "Rebates – Property taxes", .code = "9573", .sign = "+"}, {.name = "G9659_9573", .tabIndex = 64}, {.name = "Prior_G9659_9573", .tabIndex = 65});
  p.line({.y = 316, .text = "", .sign = "+", .bold = true}, {.name = "G9659_Rebates", .tabIndex = 68, .script = &G9659_1_G9659_Rebates_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_Rebates", .tabIndex = 69, .script = &G9659_1_Prior_G9659_Rebates_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other farm revenues/losses", {49, 343}, {332, 16});
  p.line({.y = 364, .text = "Other farm revenues/losses", .code = "9600", .sign = "+"}, {.name = "G9659_9600", .tabIndex = 76}, {.name = "Prior_G9659_9600", .tabIndex = 77});
  p.line({.y = 381, .text = "Custom or contract work", .code = "9601", .sign = "+"}, {.name = "G9659_9601", .tabIndex = 81}, {.name = "Prior_G9659_9601", .tabIndex = 82});
  p.line({.y = 398, .text = "Wood sales", .code = "9602", .sign = "+"}, {.name = "G9659_9602", .tabIndex = 86}, {.name = "Prior_G9659_9602", .tabIndex = 87});
  p.line({.y = 415, .text = "Horse racing", .code = "9603", .sign = "+"}, {.name = "G9659_9603", .tabIndex = 91}, {.name = "Prior_G9659_9603", .tabIndex = 92});
  p.line({.y = 433, .text = "Insurance proceeds", .code = "9604", .sign = "+"}, {.name = "G9659_9604", .tabIndex = 96}, {.name = "Prior_G9659_9604", .tabIndex = 97});
  p.line({.y = 449, .text = "Patronage dividends", .code = "9605", .sign = "+"}, {.name = "G9659_9605", .tabIndex = 101}, {.name = "Prior_G9659_9605", .tabIndex = 102});
  p.line({.y = 466, .text = "Rental income", .code = "9606", .sign = "+"}, {.name = "G9659_9606", .tabIndex = 106}, {.name = "Prior_G9659_9606", .tabIndex = 107});
  p.line({.y = 483, .text = "Interest income", .code = "9607", .sign = "+"}, {.name = "G9659_9607", .tabIndex = 111}, {.name = "Prior_G9659_9607", .tabIndex = 112});
  p.line({.y = 500, .text = "Dividend income", .code = "9608", .sign = "+"}, {.name = "G9659_9608", .tabIndex = 116}, {.name = "Prior_G9659_9608", .tabIndex = 117});
  p.line({.y = 517, .text = "Gains/losses on disposal of assets", .code = "9609", .sign = "+"}, {.name = "G9659_9609", .tabIndex = 121}, {.name = "Prior_G9659_9609", .tabIndex = 122});
  p.line({.y = 533, .text = "Gravel", .code = "9610", .sign = "+"}, {.name = "G9659_9610", .tabIndex = 126}, {.name = "Prior_G9659_9610", .tabIndex = 127});
  p.line({.y = 551, .text = "Trucking", .code = "9611", .sign = "+"}, {.name = "G9659_9611", .tabIndex = 131}, {.name = "Prior_G9659_9611", .tabIndex = 132});
  p.line({.y = 568, .text = "Resale of commodities purchased", .code = "9612", .sign = "+"}, {.name = "G9659_9612", .tabIndex = 136}, {.name = "Prior_G9659_9612", .tabIndex = 137});
  p.line({.y = 585, .text = "Leases (gas, oil, well, surface, etc.)", .code = "9613", .sign = "+"}, {.name = "G9659_9613", .tabIndex = 141}, {.name = "Prior_G9659_9613", .tabIndex = 142});
  p.line({.y = 602, .text = "Machine rentals", .code = "9614", .sign = "+"}, {.name = "G9659_9614", .tabIndex = 146}, {.name = "Prior_G9659_9614", .tabIndex = 147});
  p.line({.y = 619, .text = "Farming partnership income/loss", .code = "9615", .sign = "+"}, {.name = "G9659_9615", .tabIndex = 151}, {.name = "Prior_G9659_9615", .tabIndex = 152});
  p.line({.y = 636, .text = "Farming joint venture income/loss", .code = "9616", .sign = "+"}, {.name = "G9659_9616", .tabIndex = 156}, {.name = "Prior_G9659_9616", .tabIndex = 157});
  p.line({.y = 653, .text = "Custom feeding", .code = "9617", .sign = "+"}, {.name = "G9659_9617", .tabIndex = 161}, {.name = "Prior_G9659_9617", .tabIndex = 162});
  p.line({.y = 670, .text = "", .sign = "+", .bold = true}, {.name = "G9659_OtherFarm", .tabIndex = 165, .script = &G9659_1_G9659_OtherFarm_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_OtherFarm", .tabIndex = 166, .script = &G9659_1_Prior_G9659_OtherFarm_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 690, .text = "Non-farming income", .code = "9650", .sign = "+"}, {.name = "G9659_9650", .tabIndex = 170}, {.name = "Prior_G9659_9650", .tabIndex = 171});
  g.hidden({.name = "seeFunctionField21", .at = {768, 939}, .size = {31, 16}, .script = &G9659_1_seeFunctionField21_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 708, .text = "Total farm revenue", .code = "9659", .sign = "=", .font = Fonts::Font8()}, {.name = "G9659_9659", .tabIndex = 176, .script = &G9659_1_G9659_9659_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_9659", .tabIndex = 177, .script = &G9659_1_Prior_G9659_9659_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "Print9659_1", .at = {768, 997}, .size = {31, 16}, .script = &G9659_1_Print9659_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc40", .tabIndex = 181, .script = &G9659_1_sanCalc40_Script}, {284, 1018});
  g.scriptLabel({.name = "seeScrLabel19", .at = {679, 1017}, .size = {89, 16}, .text = "Page 9 of {0}", .frText = "", .hAlign = 3, .script = &G9659_1_seeScrLabel19_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
