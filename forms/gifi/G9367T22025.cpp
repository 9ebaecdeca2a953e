// The first operating expenses workchart, page 5 of the GIFI income statement:
// advertising to business taxes, with the T3 donations line and Schedule 2 switch.
#include "gifi/G9367T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9367T22025::G9367_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG9367", .Name = "G9367", .Title = "G9367", .FTitle = "G9367", .Tooltip = "G9367", .FTooltip = "G9367", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 72, .descriptionWidth = 347, .code = 418, .sign = 471, .current = 509, .prior = 644});

  // clang-format off
  p.heading("Operating Expenses", {49, 23}, {202, 20}, 1, Fonts::Font4());
  p.heading("Description", {49, 46}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {401, 46}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {509, 46}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {644, 46}, {116, 16}, 2, Fonts::Font4());
  p.heading("Advertising and Promotion", {49, 64}, {347, 16});
  p.line({.y = 94, .text = "Advertising and promotion", .code = "8520", .sign = "+"}, {.name = "G9367_8520", .tabIndex = 12}, {.name = "Prior_G9367_8520", .tabIndex = 13});
  g.function({.name = "S2PGI", .at = {24, 111}, .size = {30, 16}, .script = &G9367_S2PGI_Script, .format = Formats::NumericFormatter2()});
  p.line({.y = 111, .text = "Advertising", .code = "8521", .sign = "+"}, {.name = "G9367_8521", .tabIndex = 18}, {.name = "Prior_G9367_8521", .tabIndex = 19});
  p.line({.y = 128, .text = "Donations from T3 slip (box 48)", .code = "8522", .sign = "+"}, {.name = "G9367_8522_A", .tabIndex = 24, .script = &G9367_G9367_8522_A_Script, .jump = "T3_1.T3_Box48", .format = Formats::CurrencyFormatter11()}, {.name = "Prior_G9367_8522_A", .tabIndex = 25});
  g.hidden({.name = "G9367_8522total", .at = {475, 128}, .size = {29, 16}, .script = &G9367_G9367_8522total_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 146, .text = "Donations", .code = "8522", .sign = "+"}, {.name = "G9367_8522", .tabIndex = 29}, {.name = "Prior_G9367_8522", .tabIndex = 30});
  p.line({.y = 164, .text = "Meals and entertainment", .code = "8523", .sign = "+"}, {.name = "G9367_8523", .tabIndex = 34}, {.name = "Prior_G9367_8523", .tabIndex = 35});
  p.line({.y = 182, .text = "Promotion", .code = "8524", .sign = "+"}, {.name = "G9367_8524", .tabIndex = 39}, {.name = "Prior_G9367_8524", .tabIndex = 40});
  p.line({.y = 201, .text = "", .sign = "", .bold = true}, {.name = "G9367_Advertising", .tabIndex = 42, .script = &G9367_G9367_Advertising_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Advertising", .tabIndex = 43, .script = &G9367_Prior_G9367_Advertising_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 220, .text = "Amortization of intangible assets", .code = "8570", .sign = "+"}, {.name = "G9367_8570", .tabIndex = 47}, {.name = "Prior_G9367_8570", .tabIndex = 49});
  p.line({.y = 238, .text = "Goodwill impairment loss", .code = "8571", .sign = "+"}, {.name = "G9367_8571", .tabIndex = 54}, {.name = "Prior_G9367_8571", .tabIndex = 55});
  p.line({.y = 256, .text = "Bad debt expense", .code = "8590", .sign = "+"}, {.name = "G9367_8590", .tabIndex = 59}, {.name = "Prior_G9367_8590", .tabIndex = 60});
  p.heading("Loan losses", {49, 276}, {347, 16});
  p.line({.y = 295, .text = "Loan losses", .code = "8610", .sign = "+"}, {.name = "G9367_8610", .tabIndex = 67}, {.name = "Prior_G9367_8610", .tabIndex = 68});
  p.line({.y = 313, .text = "Provision for loan losses", .code = "8611", .sign = "+"}, {.name = "G9367_8611", .tabIndex = 72}, {.name = "Prior_G9367_8611", .tabIndex = 73});
  p.line({.y = 333, .text = "", .sign = "", .bold = true}, {.name = "G9367_Loanlosses", .tabIndex = 75, .script = &G9367_G9367_Loanlosses_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Loanlosses", .tabIndex = 76, .script = &G9367_Prior_G9367_Loanlosses_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Employee benefits", {49, 351}, {347, 16});
  p.line({.y = 370, .text = "Employee benefits", .code = "8620", .sign = "+"}, {.name = "G9367_8620", .tabIndex = 83}, {.name = "Prior_G9367_8620", .tabIndex = 84});
  p.line({.y = 388, .text = "Group insurance benefits", .code = "8621", .sign = "+"}, {.name = "G9367_8621", .tabIndex = 88}, {.name = "Prior_G9367_8621", .tabIndex = 89});
  p.line({.y = 405, .text = "Employer’s portion of employee benefits", .code = "8622", .sign = "+"}, {.name = "G9367_8622", .tabIndex = 93}, {.name = "Prior_G9367_8622", .tabIndex = 94});
  p.line({.y = 423, .text = "Contributions to deferred income plans", .code = "8623", .sign = "+"}, {.name = "G9367_8623", .tabIndex = 98}, {.name = "Prior_G9367_8623", .tabIndex = 99});
  p.line({.y = 440, .text = "", .sign = "", .bold = true}, {.name = "G9367_EmployeeBenefits", .tabIndex = 101, .script = &G9367_G9367_EmployeeBenefits_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_EmployeeBenefits", .tabIndex = 102, .script = &G9367_Prior_G9367_EmployeeBenefits_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 464, .text = "Amortization of natural resource assets", .code = "8650", .sign = "+"}, {.name = "G9367_8650", .tabIndex = 108}, {.name = "Prior_G9367_8650", .tabIndex = 109});
  p.line({.y = 481, .text = "Amortization of tangible assets", .code = "8670", .sign = "+"}, {.name = "G9367_8670", .tabIndex = 113}, {.name = "Prior_G9367_8670", .tabIndex = 114});
  p.heading("Insurance", {49, 500}, {347, 16});
  p.line({.y = 516, .text = "Insurance", .code = "8690", .sign = "+"}, {.name = "G9367_8690", .tabIndex = 121}, {.name = "Prior_G9367_8690", .tabIndex = 122});
  p.line({.y = 534, .text = "Life insurance on executives", .code = "8691", .sign = "+"}, {.name = "G9367_8691", .tabIndex = 126}, {.name = "Prior_G9367_8691", .tabIndex = 127});
  p.line({.y = 553, .text = "", .sign = "", .bold = true}, {.name = "G9367_Insurance", .tabIndex = 129, .script = &G9367_G9367_Insurance_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Insurance", .tabIndex = 130, .script = &G9367_Prior_G9367_Insurance_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Interest and bank charges", {49, 572}, {347, 16});
  p.line({.y = 590, .text = "Interest and bank charges", .code = "8710", .sign = "+"}, {.name = "G9367_8710", .tabIndex = 137}, {.name = "Prior_G9367_8710", .tabIndex = 138});
  p.line({.y = 608, .text = "Interest on short-term debt", .code = "8711", .sign = "+"}, {.name = "G9367_8711", .tabIndex = 142}, {.name = "Prior_G9367_8711", .tabIndex = 143});
  p.line({.y = 625, .text = "Interest on bonds and debentures", .code = "8712", .sign = "+"}, {.name = "G9367_8712", .tabIndex = 147}, {.name = "Prior_G9367_8712", .tabIndex = 148});
  p.line({.y = 643, .text = "Interest on mortgages", .code = "8713", .sign = "+"}, {.name = "G9367_8713", .tabIndex = 152}, {.name = "Prior_G9367_8713", .tabIndex = 153});
  p.line({.y = 660, .text = "Interest on long-term debt", .code = "8714", .sign = "+"}, {.name = "G9367_8714", .tabIndex = 157}, {.name = "Prior_G9367_8714", .tabIndex = 158});
  p.line({.y = 678, .text = "Bank charges", .code = "8715", .sign = "+"}, {.name = "G9367_8715", .tabIndex = 162}, {.name = "Prior_G9367_8715", .tabIndex = 163});
  p.line({.y = 695, .text = "Credit card charges", .code = "8716", .sign = "+"}, {.name = "G9367_8716", .tabIndex = 167}, {.name = "Prior_G9367_8716", .tabIndex = 168});
  p.line({.y = 713, .text = "Collection and credit costs", .code = "8717", .sign = "+"}, {.name = "G9367_8717", .tabIndex = 172}, {.name = "Prior_G9367_8717", .tabIndex = 173});
  p.line({.y = 730, .text = "", .sign = "", .bold = true}, {.name = "G9367_Interest", .tabIndex = 175, .script = &G9367_G9367_Interest_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Interest", .tabIndex = 176, .script = &G9367_Prior_G9367_Interest_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Interest paid (financial institutions)", {49, 750}, {347, 16});
  p.line({.y = 766, .text = "Interest paid (financial institutions)", .code = "8740", .sign = "+"}, {.name = "G9367_8740", .tabIndex = 183}, {.name = "Prior_G9367_8740", .tabIndex = 184});
  p.line({.y = 784, .text = "Interest paid on deposits", .code = "8741", .sign = "+"}, {.name = "G9367_8741", .tabIndex = 188}, {.name = "Prior_G9367_8741", .tabIndex = 189});
  p.line({.y = 801, .text = "Interest paid on bonds and debentures", .code = "8742", .sign = "+"}, {.name = "G9367_8742", .tabIndex = 193}, {.name = "Prior_G9367_8742", .tabIndex = 194});
  p.line({.y = 818, .text = "", .sign = "", .bold = true}, {.name = "G9367_InterestPaid", .tabIndex = 196, .script = &G9367_G9367_InterestPaid_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_InterestPaid", .tabIndex = 197, .script = &G9367_Prior_G9367_InterestPaid_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Business taxes, licences, and memberships", {49, 841}, {347, 16});
  p.line({.y = 857, .text = "Business taxes, licences, and memberships", .code = "8760", .sign = "+"}, {.name = "G9367_8760", .tabIndex = 204}, {.name = "Prior_G9367_8760", .tabIndex = 205});
  p.line({.y = 875, .text = "Memberships", .code = "8761", .sign = "+"}, {.name = "G9367_8761", .tabIndex = 209}, {.name = "Prior_G9367_8761", .tabIndex = 210});
  p.line({.y = 892, .text = "Business taxes", .code = "8762", .sign = "+"}, {.name = "G9367_8762", .tabIndex = 214}, {.name = "Prior_G9367_8762", .tabIndex = 215});
  p.line({.y = 909, .text = "Franchise fees", .code = "8763", .sign = "+"}, {.name = "G9367_8763", .tabIndex = 219}, {.name = "Prior_G9367_8763", .tabIndex = 220});
  p.line({.y = 926, .text = "Government fees", .code = "8764", .sign = "+"}, {.name = "G9367_8764", .tabIndex = 224}, {.name = "Prior_G9367_8764", .tabIndex = 225});
  g.hidden({.name = "seeFunctionField17", .at = {780, 919}, .size = {31, 23}, .script = &G9367_seeFunctionField17_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 943, .text = "", .sign = "", .bold = true}, {.name = "G9367_Businesstaxes", .tabIndex = 228, .script = &G9367_G9367_Businesstaxes_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9367_Businesstaxes", .tabIndex = 229, .script = &G9367_Prior_G9367_Businesstaxes_Script, .format = Formats::CurrencyFormatter12()});
  p.line({.y = 983, .text = "Nova Scotia tax on large corporations", .code = "8790", .sign = "+"}, {.name = "G9367_8790", .tabIndex = 235}, {.name = "Prior_G9367_8790", .tabIndex = 236});
  g.hidden({.name = "PrintG9367", .at = {780, 1010}, .size = {31, 23}, .script = &G9367_PrintG9367_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc29", .tabIndex = 241, .script = &G9367_sanCalc29_Script}, {285, 1020}, Fonts::Font7());
  g.scriptLabel({.name = "seeScrLabel15", .at = {678, 1017}, .size = {89, 16}, .font = Fonts::Font7(), .text = "Page 5 of {0}", .frText = "", .hAlign = 3, .script = &G9367_seeScrLabel15_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
