// The second operating expenses workchart, page 6 of the GIFI income statement:
// office, professional fee, rental and repair expenses.
#include "gifi/G9367_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9367_1T22025::G9367_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG9367_1", .Name = "G9367_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 72, .descriptionWidth = 347, .code = 418, .sign = 471, .current = 509, .prior = 644});

  // clang-format off
  p.heading("Office expenses", {49, 26}, {347, 16});
  p.line({.y = 44, .text = "Office expenses", .code = "8810", .sign = "+"}, {.name = "G9367_8810", .tabIndex = 11}, {.name = "Prior_G9367_8810", .tabIndex = 12});
  p.line({.y = 62, .text = "Office stationery and supplies", .code = "8811", .sign = "+"}, {.name = "G9367_8811", .tabIndex = 17}, {.name = "Prior_G9367_8811", .tabIndex = 18});
  p.line({.y = 79, .text = "Office utilities", .code = "8812", .sign = "+"}, {.name = "G9367_8812", .tabIndex = 23}, {.name = "Prior_G9367_8812", .tabIndex = 24});
  p.line({.y = 96, .text = "Data processing", .code = "8813", .sign = "+"}, {.name = "G9367_8813", .tabIndex = 29}, {.name = "Prior_G9367_8813", .tabIndex = 30});
  p.line({.y = 114, .text = "", .sign = "", .bold = true}, {.name = "G9367_Office", .tabIndex = 35, .script = &G9367_1_G9367_Office_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Office", .tabIndex = 36, .script = &G9367_1_Prior_G9367_Office_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Professional fees", {49, 138}, {347, 16});
  p.line({.y = 155, .text = "Professional fees", .code = "8860", .sign = "+"}, {.name = "G9367_8860", .tabIndex = 41}, {.name = "Prior_G9367_8860", .tabIndex = 42});
  p.line({.y = 171, .text = "Legal fees", .code = "8861", .sign = "+"}, {.name = "G9367_8861", .tabIndex = 47}, {.name = "Prior_G9367_8861", .tabIndex = 48});
  p.line({.y = 188, .text = "Accounting fees", .code = "8862", .sign = "+"}, {.name = "G9367_8862", .tabIndex = 53}, {.name = "Prior_G9367_8862", .tabIndex = 54});
  p.line({.y = 205, .text = "Consulting fees", .code = "8863", .sign = "+"}, {.name = "G9367_8863", .tabIndex = 59}, {.name = "Prior_G9367_8863", .tabIndex = 60});
  p.line({.y = 222, .text = "Architect fees", .code = "8864", .sign = "+"}, {.name = "G9367_8864", .tabIndex = 65}, {.name = "Prior_G9367_8864", .tabIndex = 66});
  p.line({.y = 238, .text = "Appraisal fees", .code = "8865", .sign = "+"}, {.name = "G9367_8865", .tabIndex = 71}, {.name = "Prior_G9367_8865", .tabIndex = 72});
  p.line({.y = 255, .text = "Laboratory fees", .code = "8866", .sign = "+"}, {.name = "G9367_8866", .tabIndex = 77}, {.name = "Prior_G9367_8866", .tabIndex = 78});
  p.line({.y = 272, .text = "Medical fees", .code = "8867", .sign = "+"}, {.name = "G9367_8867", .tabIndex = 83}, {.name = "Prior_G9367_8867", .tabIndex = 84});
  p.line({.y = 289, .text = "Veterinary fees", .code = "8868", .sign = "+"}, {.name = "G9367_8868", .tabIndex = 89}, {.name = "Prior_G9367_8868", .tabIndex = 90});
  p.line({.y = 305, .text = "Brokerage fees", .code = "8869", .sign = "+"}, {.name = "G9367_8869", .tabIndex = 95}, {.name = "Prior_G9367_8869", .tabIndex = 96});
  p.line({.y = 323, .text = "Transfer fees", .code = "8870", .sign = "+"}, {.name = "G9367_8870", .tabIndex = 101}, {.name = "Prior_G9367_8870", .tabIndex = 102});
  p.line({.y = 340, .text = "Management and administration fees", .code = "8871", .sign = "+"}, {.name = "G9367_8871", .tabIndex = 107}, {.name = "Prior_G9367_8871", .tabIndex = 108});
  p.line({.y = 357, .text = "Refining and assay", .code = "8872", .sign = "+"}, {.name = "G9367_8872", .tabIndex = 113}, {.name = "Prior_G9367_8872", .tabIndex = 114});
  p.line({.y = 373, .text = "Registrar and transfer agent fees", .code = "8873", .sign = "+"}, {.name = "G9367_8873", .tabIndex = 119}, {.name = "Prior_G9367_8873", .tabIndex = 120});
  p.line({.y = 390, .text = "Restructuring costs", .code = "8874", .sign = "+"}, {.name = "G9367_8874", .tabIndex = 125}, {.name = "Prior_G9367_8874", .tabIndex = 126});
  p.line({.y = 407, .text = "Security commission fees", .code = "8875", .sign = "+"}, {.name = "G9367_8875", .tabIndex = 131}, {.name = "Prior_G9367_8875", .tabIndex = 132});
  p.line({.y = 424, .text = "Training expense", .code = "8876", .sign = "+"}, {.name = "G9367_8876", .tabIndex = 137}, {.name = "Prior_G9367_8876", .tabIndex = 138});
  p.line({.y = 441, .text = "Studio and recording", .code = "8877", .sign = "+"}, {.name = "G9367_8877", .tabIndex = 143}, {.name = "Prior_G9367_8877", .tabIndex = 144});
  p.line({.y = 458, .text = "", .sign = "", .bold = true}, {.name = "G9367_Professional", .tabIndex = 149, .script = &G9367_1_G9367_Professional_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Professional", .tabIndex = 150, .script = &G9367_1_Prior_G9367_Professional_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Rental", {49, 477}, {347, 16});
  p.line({.y = 494, .text = "Rental", .code = "8910", .sign = "+"}, {.name = "G9367_8910", .tabIndex = 155}, {.name = "Prior_G9367_8910", .tabIndex = 156});
  p.line({.y = 510, .text = "Real estate rental", .code = "8911", .sign = "+"}, {.name = "G9367_8911", .tabIndex = 161}, {.name = "Prior_G9367_8911", .tabIndex = 162});
  p.line({.y = 527, .text = "Occupancy costs", .code = "8912", .sign = "+"}, {.name = "G9367_8912", .tabIndex = 167}, {.name = "Prior_G9367_8912", .tabIndex = 168});
  p.line({.y = 544, .text = "Condominium fees", .code = "8913", .sign = "+"}, {.name = "G9367_8913", .tabIndex = 173}, {.name = "Prior_G9367_8913", .tabIndex = 174});
  p.line({.y = 561, .text = "Equipment rental", .code = "8914", .sign = "+"}, {.name = "G9367_8914", .tabIndex = 179}, {.name = "Prior_G9367_8914", .tabIndex = 180});
  p.line({.y = 577, .text = "Motor vehicle rentals", .code = "8915", .sign = "+"}, {.name = "G9367_8915", .tabIndex = 185}, {.name = "Prior_G9367_8915", .tabIndex = 186});
  p.line({.y = 594, .text = "Moorage (boat)", .code = "8916", .sign = "+"}, {.name = "G9367_8916", .tabIndex = 191}, {.name = "Prior_G9367_8916", .tabIndex = 192});
  p.line({.y = 611, .text = "Storage", .code = "8917", .sign = "+"}, {.name = "G9367_8917", .tabIndex = 197}, {.name = "Prior_G9367_8917", .tabIndex = 198});
  p.line({.y = 628, .text = "Quota rental", .code = "8918", .sign = "+"}, {.name = "G9367_8918", .tabIndex = 203}, {.name = "Prior_G9367_8918", .tabIndex = 204});
  p.line({.y = 645, .text = "", .sign = "", .bold = true}, {.name = "G9367_Rental", .tabIndex = 209, .script = &G9367_1_G9367_Rental_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Rental", .tabIndex = 210, .script = &G9367_1_Prior_G9367_Rental_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Repairs and maintenance", {49, 664}, {347, 16});
  p.line({.y = 683, .text = "Repairs and maintenance", .code = "8960", .sign = "+"}, {.name = "G9367_8960", .tabIndex = 215}, {.name = "Prior_G9367_8960", .tabIndex = 216});
  p.line({.y = 699, .text = "Repairs and maintenance – Buildings", .code = "8961", .sign = "+"}, {.name = "G9367_8961", .tabIndex = 221}, {.name = "Prior_G9367_8961", .tabIndex = 222});
  p.line({.y = 716, .text = "Repairs and maintenance – Vehicles", .code = "8962", .sign = "+"}, {.name = "G9367_8962", .tabIndex = 227}, {.name = "Prior_G9367_8962", .tabIndex = 228});
  p.line({.y = 733, .text = "Repairs and maintenance – Boats", .code = "8963", .sign = "+"}, {.name = "G9367_8963", .tabIndex = 233}, {.name = "Prior_G9367_8963", .tabIndex = 234});
  p.line({.y = 750, .text = "Repairs and maintenance – Machinery and equipment", .code = "8964", .sign = "+"}, {.name = "G9367_8964", .tabIndex = 239}, {.name = "Prior_G9367_8964", .tabIndex = 240});
  p.line({.y = 768, .text = "", .sign = "", .bold = true}, {.name = "G9367_Repair", .tabIndex = 245, .script = &G9367_1_G9367_Repair_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Repair", .tabIndex = 246, .script = &G9367_1_Prior_G9367_Repair_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other repairs and maintenance", {49, 788}, {347, 16});
  p.line({.y = 805, .text = "Other repairs and maintenance", .code = "9010", .sign = "+"}, {.name = "G9367_9010", .tabIndex = 251}, {.name = "Prior_G9367_9010", .tabIndex = 252});
  p.line({.y = 821, .text = "Machine shop expense", .code = "9011", .sign = "+"}, {.name = "G9367_9011", .tabIndex = 257}, {.name = "Prior_G9367_9011", .tabIndex = 258});
  p.line({.y = 838, .text = "Road costs", .code = "9012", .sign = "+"}, {.name = "G9367_9012", .tabIndex = 263}, {.name = "Prior_G9367_9012", .tabIndex = 264});
  p.line({.y = 855, .text = "Security", .code = "9013", .sign = "+"}, {.name = "G9367_9013", .tabIndex = 269}, {.name = "Prior_G9367_9013", .tabIndex = 270});
  p.line({.y = 872, .text = "Garbage removal", .code = "9014", .sign = "+"}, {.name = "G9367_9014", .tabIndex = 275}, {.name = "Prior_G9367_9014", .tabIndex = 276});
  p.line({.y = 892, .text = "", .sign = "", .bold = true}, {.name = "G9367_OtherRepair", .tabIndex = 281, .script = &G9367_1_G9367_OtherRepair_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_OtherRepair", .tabIndex = 282, .script = &G9367_1_Prior_G9367_OtherRepair_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "seeFunctionField18", .at = {784, 892}, .size = {31, 16}, .script = &G9367_1_seeFunctionField18_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG9367_1", .at = {784, 960}, .size = {31, 16}, .script = &G9367_1_PrintG9367_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc37", .tabIndex = 287, .script = &G9367_1_sanCalc37_Script}, {285, 1018}, Fonts::Font7());
  g.scriptLabel({.name = "seeScrLabel16", .at = {679, 1017}, .size = {89, 16}, .text = "Page 6 of {0}", .frText = "", .hAlign = 3, .script = &G9367_1_seeScrLabel16_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
