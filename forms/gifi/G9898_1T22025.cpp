// The general farm expenses workchart, page 11 of the GIFI income statement,
// closed by total farm expenses (9898).
#include "gifi/G9898_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9898_1T22025::G9898_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG9898_1", .Name = "G9898_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 82, .descriptionWidth = 347, .code = 428, .sign = 481, .current = 519, .prior = 654});

  // clang-format off
  p.heading("General farm expenses", {49, 26}, {332, 16});
  p.heading("GIFI", {428, 26}, {36, 16}, 1, Fonts::Font3(), 2, "GIFI");
  p.heading("Current year", {519, 30}, {116, 16}, 2, Fonts::Font3(), 2, "GIFI");
  p.heading("Prior year", {654, 30}, {116, 16}, 2, Fonts::Font3(), 2, "GIFI");
  p.line({.y = 50, .text = "General farm expenses", .code = "9790", .sign = "+"}, {.name = "G9898_G9790", .tabIndex = 11}, {.name = "Prior_G9898_G9790", .tabIndex = 12});
  p.line({.y = 68, .text = "Amortization of tangible assets", .code = "9791", .sign = "+", .font = Fonts::Font7()}, {.name = "G9898_G9791", .tabIndex = 17}, {.name = "Prior_G9898_G9791", .tabIndex = 18});
  p.line({.y = 85, .text = "Advertising, marketing costs, and promotion", .code = "9792", .sign = "+"}, {.name = "G9898_G9792", .tabIndex = 23}, {.name = "Prior_G9898_G9792", .tabIndex = 24});
  p.line({.y = 103, .text = "Bad debt", .code = "9793", .sign = "+"}, {.name = "G9898_G9793", .tabIndex = 29}, {.name = "Prior_G9898_G9793", .tabIndex = 30});
  p.line({.y = 120, .text = "Benefits related to employee salaries", .code = "9794", .sign = "+"}, {.name = "G9898_G9794", .tabIndex = 35}, {.name = "Prior_G9898_G9794", .tabIndex = 36});
  p.line({.y = 136, .text = "Building repairs and maintenance", .code = "9795", .sign = "+"}, {.name = "G9898_G9795", .tabIndex = 41}, {.name = "Prior_G9898_G9795", .tabIndex = 42});
  p.line({.y = 153, .text = "Clearing, levelling, and draining land", .code = "9796", .sign = "+"}, {.name = "G9898_G9796", .tabIndex = 47}, {.name = "Prior_G9898_G9796", .tabIndex = 48});
  p.line({.y = 190, .text = "Crop insurance, Revenue Protection Program, and\nstabilization premiums", .code = "9797", .sign = "+", .lines = 2}, {.name = "G9898_G9797", .tabIndex = 53}, {.name = "Prior_G9898_G9797", .tabIndex = 54});
  p.line({.y = 207, .text = "Custom or contract work", .code = "9798", .sign = "+"}, {.name = "G9898_G9798", .tabIndex = 59}, {.name = "Prior_G9898_G9798", .tabIndex = 60});
  p.line({.y = 224, .text = "Electricity", .code = "9799", .sign = "+"}, {.name = "G9898_G9799", .tabIndex = 65}, {.name = "Prior_G9898_G9799", .tabIndex = 66});
  p.line({.y = 241, .text = "Fence repairs and maintenance", .code = "9800", .sign = "+"}, {.name = "G9898_G9800", .tabIndex = 71}, {.name = "Prior_G9898_G9800", .tabIndex = 72});
  p.line({.y = 258, .text = "Freight and trucking", .code = "9801", .sign = "+"}, {.name = "G9898_G9801", .tabIndex = 77}, {.name = "Prior_G9898_G9801", .tabIndex = 78});
  p.line({.y = 275, .text = "Heating fuel and curing fuel", .code = "9802", .sign = "+"}, {.name = "G9898_G9802", .tabIndex = 83}, {.name = "Prior_G9898_G9802", .tabIndex = 84});
  p.line({.y = 292, .text = "Insurance program overpayment recapture", .code = "9803", .sign = "+"}, {.name = "G9898_G9803", .tabIndex = 89}, {.name = "Prior_G9898_G9803", .tabIndex = 90});
  p.line({.y = 310, .text = "Other insurance premiums", .code = "9804", .sign = "+"}, {.name = "G9898_G9804", .tabIndex = 95}, {.name = "Prior_G9898_G9804", .tabIndex = 96});
  p.line({.y = 326, .text = "Interest and bank charges", .code = "9805", .sign = "+"}, {.name = "G9898_G9805", .tabIndex = 101}, {.name = "Prior_G9898_G9805", .tabIndex = 102});
  p.line({.y = 343, .text = "Marketing board fees", .code = "9806", .sign = "+"}, {.name = "G9898_G9806", .tabIndex = 107}, {.name = "Prior_G9898_G9806", .tabIndex = 108});
  p.line({.y = 360, .text = "Memberships/subscription fees", .code = "9807", .sign = "+"}, {.name = "G9898_G9807", .tabIndex = 113}, {.name = "Prior_G9898_G9807", .tabIndex = 114});
  p.line({.y = 377, .text = "Office expenses", .code = "9808", .sign = "+"}, {.name = "G9898_G9808", .tabIndex = 119}, {.name = "Prior_G9898_G9808", .tabIndex = 120});
  p.line({.y = 394, .text = "Professional fees", .code = "9809", .sign = "+"}, {.name = "G9898_G9809", .tabIndex = 125}, {.name = "Prior_G9898_G9809", .tabIndex = 126});
  p.line({.y = 411, .text = "Property taxes", .code = "9810", .sign = "+"}, {.name = "G9898_G9810", .tabIndex = 131}, {.name = "Prior_G9898_G9810", .tabIndex = 132});
  p.line({.y = 428, .text = "Rent – Land and buildings", .code = "9811", .sign = "+"}, {.name = "G9898_G9811", .tabIndex = 137}, {.name = "Prior_G9898_G9811", .tabIndex = 138});
  p.line({.y = 445, .text = "Rent – Machinery", .code = "9812", .sign = "+"}, {.name = "G9898_G9812", .tabIndex = 143}, {.name = "Prior_G9898_G9812", .tabIndex = 144});
  p.line({.y = 462, .text = "Other rental expenses", .code = "9813", .sign = "+"}, {.name = "G9898_G9813", .tabIndex = 149}, {.name = "Prior_G9898_G9813", .tabIndex = 150});
  p.line({.y = 479, .text = "Salaries and wages", .code = "9814", .sign = "+"}, {.name = "G9898_G9814", .tabIndex = 155}, {.name = "Prior_G9898_G9814", .tabIndex = 156});
  p.line({.y = 496, .text = "Salaries and wages other than for spouse or dependants", .code = "9815", .sign = "+"}, {.name = "G9898_G9815", .tabIndex = 161}, {.name = "Prior_G9898_G9815", .tabIndex = 162});
  p.line({.y = 514, .text = "Salaries and wages paid to dependants", .code = "9816", .sign = "+"}, {.name = "G9898_G9816", .tabIndex = 167}, {.name = "Prior_G9898_G9816", .tabIndex = 168});
  p.line({.y = 530, .text = "Selling costs", .code = "9817", .sign = "+"}, {.name = "G9898_G9817", .tabIndex = 173}, {.name = "Prior_G9898_G9817", .tabIndex = 174});
  p.line({.y = 547, .text = "Supplies", .code = "9818", .sign = "+"}, {.name = "G9898_G9818", .tabIndex = 179}, {.name = "Prior_G9898_G9818", .tabIndex = 180});
  p.line({.y = 564, .text = "Motor vehicle expenses", .code = "9819", .sign = "+"}, {.name = "G9898_G9819", .tabIndex = 185}, {.name = "Prior_G9898_G9819", .tabIndex = 186});
  p.line({.y = 581, .text = "Small tools", .code = "9820", .sign = "+"}, {.name = "G9898_G9820", .tabIndex = 191}, {.name = "Prior_G9898_G9820", .tabIndex = 192});
  p.line({.y = 598, .text = "Soil testing", .code = "9821", .sign = "+"}, {.name = "G9898_G9821", .tabIndex = 197}, {.name = "Prior_G9898_G9821", .tabIndex = 198});
  p.line({.y = 615, .text = "Storage/drying", .code = "9822", .sign = "+"}, {.name = "G9898_G9822", .tabIndex = 203}, {.name = "Prior_G9898_G9822", .tabIndex = 204});
  p.line({.y = 632, .text = "Licences/permits", .code = "9823", .sign = "+"}, {.name = "G9898_G9823", .tabIndex = 209}, {.name = "Prior_G9898_G9823", .tabIndex = 210});
  p.line({.y = 649, .text = "Telephone", .code = "9824", .sign = "+"}, {.name = "G9898_G9824", .tabIndex = 215}, {.name = "Prior_G9898_G9824", .tabIndex = 216});
  p.line({.y = 666, .text = "Quota rental (tobacco, dairy)", .code = "9825", .sign = "+"}, {.name = "G9898_G9825", .tabIndex = 221}, {.name = "Prior_G9898_G9825", .tabIndex = 222});
  p.line({.y = 683, .text = "Gravel", .code = "9826", .sign = "+"}, {.name = "G9898_G9826", .tabIndex = 227}, {.name = "Prior_G9898_G9826", .tabIndex = 228});
  p.line({.y = 700, .text = "Purchases of commodities resold", .code = "9827", .sign = "+"}, {.name = "G9898_G9827", .tabIndex = 233}, {.name = "Prior_G9898_G9827", .tabIndex = 234});
  p.line({.y = 717, .text = "Salaries and wages paid to spouse", .code = "9828", .sign = "+"}, {.name = "G9898_G9828", .tabIndex = 239}, {.name = "Prior_G9898_G9828", .tabIndex = 240});
  p.line({.y = 734, .text = "Motor vehicle interest and leasing costs", .code = "9829", .sign = "+"}, {.name = "G9898_G9829", .tabIndex = 245}, {.name = "Prior_G9898_G9829", .tabIndex = 246});
  p.line({.y = 751, .text = "Prepared feed", .code = "9830", .sign = "+"}, {.name = "G9898_G9830", .tabIndex = 251}, {.name = "Prior_G9898_G9830", .tabIndex = 252});
  p.line({.y = 768, .text = "Custom feed", .code = "9831", .sign = "+"}, {.name = "G9898_G9831", .tabIndex = 257}, {.name = "Prior_G9898_G9831", .tabIndex = 258});
  p.line({.y = 785, .text = "Amortization of intangible assets", .code = "9832", .sign = "+"}, {.name = "G9898_G9832", .tabIndex = 263}, {.name = "Prior_G9898_G9832", .tabIndex = 264});
  p.line({.y = 802, .text = "Amortization of milk quota", .code = "9833", .sign = "+"}, {.name = "G9898_G9833", .tabIndex = 269}, {.name = "Prior_G9898_G9833", .tabIndex = 270});
  p.line({.y = 819, .text = "Travel expenses", .code = "9834", .sign = "+"}, {.name = "G9898_G9834", .tabIndex = 275}, {.name = "Prior_G9898_G9834", .tabIndex = 276});
  p.line({.y = 836, .text = "Capital/business taxes", .code = "9835", .sign = "+"}, {.name = "G9898_G9835", .tabIndex = 281}, {.name = "Prior_G9898_G9835", .tabIndex = 282});
  p.line({.y = 853, .text = "Commissions and levies", .code = "9836", .sign = "+"}, {.name = "G9898_G9836", .tabIndex = 287}, {.name = "Prior_G9898_G9836", .tabIndex = 288});
  p.line({.y = 873, .text = "", .sign = "=", .bold = true}, {.name = "G9898_GeneralFarm", .tabIndex = 293, .script = &G9898_1_G9898_GeneralFarm_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_GeneralFarm", .tabIndex = 294, .script = &G9898_1_Prior_G9898_GeneralFarm_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 892, .text = "Non-farming expenses", .code = "9850", .sign = "+"}, {.name = "G9898_G9850", .tabIndex = 299}, {.name = "Prior_G9898_G9850", .tabIndex = 300});
  p.line({.y = 909, .text = "Net inventory adjustment", .code = "9870", .sign = "+"}, {.name = "G9898_G9870", .tabIndex = 305}, {.name = "Prior_G9898_G9870", .tabIndex = 306});
  g.hidden({.name = "seeFunctionField23", .at = {784, 909}, .size = {31, 16}, .script = &G9898_1_seeFunctionField23_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 934, .text = "Total farm expenses", .code = "9898", .sign = "=", .font = Fonts::Font8()}, {.name = "G9898_G9898", .tabIndex = 311, .script = &G9898_1_G9898_G9898_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_G9898", .tabIndex = 312, .script = &G9898_1_Prior_G9898_G9898_Script, .format = Formats::CurrencyFormatter12()});
  g.function({.name = "S63PGI", .at = {528, 957}, .size = {26, 20}, .script = &G9898_1_S63PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG9898_1", .at = {784, 977}, .size = {31, 16}, .script = &G9898_1_PrintG9898_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc42", .tabIndex = 316, .script = &G9898_1_sanCalc42_Script}, {284, 1018});
  g.scriptLabel({.name = "seeScrLabel21", .at = {681, 1018}, .size = {89, 16}, .text = "Page11 of {0}", .frText = "", .hAlign = 3, .script = &G9898_1_seeScrLabel21_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
