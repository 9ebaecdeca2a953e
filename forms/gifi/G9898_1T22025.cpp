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
  p.line({.y = 68, .text = "Amortization of tangible assets", .code = "9791", .sign = "+", .font = Fonts::Font7()}, {.name = "G9898_G9791", .tabIndex = 16}, {.name = "Prior_G9898_G9791", .tabIndex = 17});
  p.line({.y = 85, .text = "Advertising, marketing costs, and promotion", .code = "9792", .sign = "+"}, {.name = "G9898_G9792", .tabIndex = 21}, {.name = "Prior_G9898_G9792", .tabIndex = 22});
  p.line({.y = 103, .text = "Bad debt", .code = "9793", .sign = "+"}, {.name = "G9898_G9793", .tabIndex = 26}, {.name = "Prior_G9898_G9793", .tabIndex = 27});
  p.line({.y = 120, .text = "Benefits related to employee salaries", .code = "9794", .sign = "+"}, {.name = "G9898_G9794", .tabIndex = 31}, {.name = "Prior_G9898_G9794", .tabIndex = 32});
  p.line({.y = 136, .text = "Building repairs and maintenance", .code = "9795", .sign = "+"}, {.name = "G9898_G9795", .tabIndex = 36}, {.name = "Prior_G9898_G9795", .tabIndex = 37});
  p.line({.y = 153, .text = "Clearing, levelling, and draining land", .code = "9796", .sign = "+"}, {.name = "G9898_G9796", .tabIndex = 41}, {.name = "Prior_G9898_G9796", .tabIndex = 42});
  p.line({.y = 190, .text = "Crop insurance, Revenue Protection Program, and\nstabilization premiums", .code = "9797", .sign = "+", .lines = 2}, {.name = "G9898_G9797", .tabIndex = 46}, {.name = "Prior_G9898_G9797", .tabIndex = 47});
  p.line({.y = 207, .text = "Custom or contract work", .code = "9798", .sign = "+"}, {.name = "G9898_G9798", .tabIndex = 51}, {.name = "Prior_G9898_G9798", .tabIndex = 52});
  p.line({.y = 224, .text = "Electricity", .code = "9799", .sign = "+"}, {.name = "G9898_G9799", .tabIndex = 56}, {.name = "Prior_G9898_G9799", .tabIndex = 57});
  p.line({.y = 241, .text = "Fence repairs and maintenance", .code = "9800", .sign = "+"}, {.name = "G9898_G9800", .tabIndex = 61}, {.name = "Prior_G9898_G9800", .tabIndex = 62});
  p.line({.y = 258, .text = "Freight and trucking", .code = "9801", .sign = "+"}, {.name = "G9898_G9801", .tabIndex = 66}, {.name = "Prior_G9898_G9801", .tabIndex = 67});
  p.line({.y = 275, .text = "Heating fuel and curing fuel", .code = "9802", .sign = "+"}, {.name = "G9898_G9802", .tabIndex = 71}, {.name = "Prior_G9898_G9802", .tabIndex = 72});
  p.line({.y = 292, .text = "Insurance program overpayment recapture", .code = "9803", .sign = "+"}, {.name = "G9898_G9803", .tabIndex = 76}, {.name = "Prior_G9898_G9803", .tabIndex = 77});
  p.line({.y = 310, .text = "Other insurance premiums", .code = "9804", .sign = "+"}, {.name = "G9898_G9804", .tabIndex = 81}, {.name = "Prior_G9898_G9804", .tabIndex = 82});
  p.line({.y = 326, .text = "Interest and bank charges", .code = "9805", .sign = "+"}, {.name = "G9898_G9805", .tabIndex = 86}, {.name = "Prior_G9898_G9805", .tabIndex = 87});
  p.line({.y = 343, .text = "Marketing board fees", .code = "9806", .sign = "+"}, {.name = "G9898_G9806", .tabIndex = 91}, {.name = "Prior_G9898_G9806", .tabIndex = 92});
  p.line({.y = 360, .text = "Memberships/subscription fees", .code = "9807", .sign = "+"}, {.name = "G9898_G9807", .tabIndex = 96}, {.name = "Prior_G9898_G9807", .tabIndex = 97});
  p.line({.y = 377, .text = "Office expenses", .code = "9808", .sign = "+"}, {.name = "G9898_G9808", .tabIndex = 101}, {.name = "Prior_G9898_G9808", .tabIndex = 102});
  p.line({.y = 394, .text = "Professional fees", .code = "9809", .sign = "+"}, {.name = "G9898_G9809", .tabIndex = 106}, {.name = "Prior_G9898_G9809", .tabIndex = 107});
  p.line({.y = 411, .text = "Property taxes", .code = "9810", .sign = "+"}, {.name = "G9898_G9810", .tabIndex = 111}, {.name = "Prior_G9898_G9810", .tabIndex = 112});
  p.line({.y = 428, .text = "Rent – Land and buildings", .code = "9811", .sign = "+"}, {.name = "G9898_G9811", .tabIndex = 116}, {.name = "Prior_G9898_G9811", .tabIndex = 117});
  p.line({.y = 445, .text = "Rent – Machinery", .code = "9812", .sign = "+"}, {.name = "G9898_G9812", .tabIndex = 121}, {.name = "Prior_G9898_G9812", .tabIndex = 122});
  p.line({.y = 462, .text = "Other rental expenses", .code = "9813", .sign = "+"}, {.name = "G9898_G9813", .tabIndex = 126}, {.name = "Prior_G9898_G9813", .tabIndex = 127});
  p.line({.y = 479, .text = "Salaries and wages", .code = "9814", .sign = "+"}, {.name = "G9898_G9814", .tabIndex = 131}, {.name = "Prior_G9898_G9814", .tabIndex = 132});
  p.line({.y = 496, .text = "Salaries and wages other than for spouse or dependants", .code = "9815", .sign = "+"}, {.name = "G9898_G9815", .tabIndex = 136}, {.name = "Prior_G9898_G9815", .tabIndex = 137});
  p.line({.y = 514, .text = "Salaries and wages paid to dependants", .code = "9816", .sign = "+"}, {.name = "G9898_G9816", .tabIndex = 141}, {.name = "Prior_G9898_G9816", .tabIndex = 142});
  p.line({.y = 530, .text = "Selling costs", .code = "9817", .sign = "+"}, {.name = "G9898_G9817", .tabIndex = 146}, {.name = "Prior_G9898_G9817", .tabIndex = 147});
  p.line({.y = 547, .text = "Supplies", .code = "9818", .sign = "+"}, {.name = "G9898_G9818", .tabIndex = 151}, {.name = "Prior_G9898_G9818", .tabIndex = 152});
  p.line({.y = 564, .text = "Motor vehicle expenses", .code = "9819", .sign = "+"}, {.name = "G9898_G9819", .tabIndex = 156}, {.name = "Prior_G9898_G9819", .tabIndex = 157});
  p.line({.y = 581, .text = "Small tools", .code = "9820", .sign = "+"}, {.name = "G9898_G9820", .tabIndex = 161}, {.name = "Prior_G9898_G9820", .tabIndex = 162});
  p.line({.y = 598, .text = "Soil testing", .code = "9821", .sign = "+"}, {.name = "G9898_G9821", .tabIndex = 166}, {.name = "Prior_G9898_G9821", .tabIndex = 167});
  p.line({.y = 615, .text = "Storage/drying", .code = "9822", .sign = "+"}, {.name = "G9898_G9822", .tabIndex = 171}, {.name = "Prior_G9898_G9822", .tabIndex = 172});
  p.line({.y = 632, .text = "Licences/permits", .code = "9823", .sign = "+"}, {.name = "G9898_G9823", .tabIndex = 176}, {.name = "Prior_G9898_G9823", .tabIndex = 177});
  p.line({.y = 649, .text = "Telephone", .code = "9824", .sign = "+"}, {.name = "G9898_G9824", .tabIndex = 181}, {.name = "Prior_G9898_G9824", .tabIndex = 182});
  p.line({.y = 666, .text = "Quota rental (tobacco, dairy)", .code = "9825", .sign = "+"}, {.name = "G9898_G9825", .tabIndex = 186}, {.name = "Prior_G9898_G9825", .tabIndex = 187});
  p.line({.y = 683, .text = "Gravel", .code = "9826", .sign = "+"}, {.name = "G9898_G9826", .tabIndex = 191}, {.name = "Prior_G9898_G9826", .tabIndex = 192});
  p.line({.y = 700, .text = "Purchases of commodities resold", .code = "9827", .sign = "+"}, {.name = "G9898_G9827", .tabIndex = 196}, {.name = "Prior_G9898_G9827", .tabIndex = 197});
  p.line({.y = 717, .text = "Salaries and wages paid to spouse", .code = "9828", .sign = "+"}, {.name = "G9898_G9828", .tabIndex = 201}, {.name = "Prior_G9898_G9828", .tabIndex = 202});
  p.line({.y = 734, .text = "Motor vehicle interest and leasing costs", .code = "9829", .sign = "+"}, {.name = "G9898_G9829", .tabIndex = 206}, {.name = "Prior_G9898_G9829", .tabIndex = 207});
  p.line({.y = 751, .text = "Prepared feed", .code = "9830", .sign = "+"}, {.name = "G9898_G9830", .tabIndex = 211}, {.name = "Prior_G9898_G9830", .tabIndex = 212});
  p.line({.y = 768, .text = "Custom feed", .code = "9831", .sign = "+"}, {.name = "G9898_G9831", .tabIndex = 216}, {.name = "Prior_G9898_G9831", .tabIndex = 217});
  p.line({.y = 785, .text = "Amortization of intangible assets", .code = "9832", .sign = "+"}, {.name = "G9898_G9832", .tabIndex = 221}, {.name = "Prior_G9898_G9832", .tabIndex = 222});
  p.line({.y = 802, .text = "Amortization of milk quota", .code = "9833", .sign = "+"}, {.name = "G9898_G9833", .tabIndex = 226}, {.name = "Prior_G9898_G9833", .tabIndex = 227});
  p.line({.y = 819, .text = "Travel expenses", .code = "9834", .sign = "+"}, {.name = "G9898_G9834", .tabIndex = 231}, {.name = "Prior_G9898_G9834", .tabIndex = 232});
  p.line({.y = 836, .text = "Capital/business taxes", .code = "9835", .sign = "+"}, {.name = "G9898_G9835", .tabIndex = 236}, {.name = "Prior_G9898_G9835", .tabIndex = 237});
  p.line({.y = 853, .text = "Commissions and levies", .code = "9836", .sign = "+"}, {.name = "G9898_G9836", .tabIndex = 241}, {.name = "Prior_G9898_G9836", .tabIndex = 242});
  p.line({.y = 873, .text = "", .sign = "=", .bold = true}, {.name = "G9898_GeneralFarm", .tabIndex = 246, .script = &G9898_1_G9898_GeneralFarm_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_GeneralFarm", .tabIndex = 247, .script = &G9898_1_Prior_G9898_GeneralFarm_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 892, .text = "Non-farming expenses", .code = "9850", .sign = "+"}, {.name = "G9898_G9850", .tabIndex = 251}, {.name = "Prior_G9898_G9850", .tabIndex = 252});
  p.line({.y = 909, .text = "Net inventory adjustment", .code = "9870", .sign = "+"}, {.name = "G9898_G9870", .tabIndex = 256}, {.name = "Prior_G9898_G9870", .tabIndex = 257});
  g.hidden({.name = "seeFunctionField23", .at = {784, 909}, .size = {31, 16}, .script = &G9898_1_seeFunctionField23_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 934, .text = "Total farm expenses", .code = "9898", .sign = "=", .font = Fonts::Font8()}, {.name = "G9898_G9898", .tabIndex = 261, .script = &G9898_1_G9898_G9898_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_G9898", .tabIndex = 262, .script = &G9898_1_Prior_G9898_G9898_Script, .format = Formats::CurrencyFormatter12()});
  g.function({.name = "S63PGI", .at = {528, 957}, .size = {26, 20}, .script = &G9898_1_S63PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG9898_1", .at = {784, 977}, .size = {31, 16}, .script = &G9898_1_PrintG9898_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc42", .tabIndex = 266, .script = &G9898_1_sanCalc42_Script}, {284, 1018});
  g.scriptLabel({.name = "seeScrLabel21", .at = {681, 1018}, .size = {89, 16}, .text = "Page11 of {0}", .frText = "", .hAlign = 3, .script = &G9898_1_seeScrLabel21_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
