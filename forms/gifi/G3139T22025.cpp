// The current liabilities workchart, page 9 of the GIFI balance sheet.
#include "gifi/G3139T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G3139T22025::G3139_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG3139", .Name = "G3139", .Title = "G3139", .FTitle = "G3139",
                      .Tooltip = "G3139", .FTooltip = "G3139", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 87, .descriptionWidth = 347, .code = 433, .sign = 486, .current = 524, .prior = 652});

  // --- Title and column headings.
  p.heading("Current liabilities", {52, 23}, {187, 20}, 1, Fonts::Font4());
  p.heading("Description", {53, 52}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {416, 52}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {524, 52}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {653, 52}, {116, 16}, 2, Fonts::Font4());

  // --- The 40 codes, five subtotals and total current liabilities (3139).
  // clang-format off
  p.line({.y = 78, .text = "Bank overdraft", .code = "2600", .sign = "+"}, {.name = "G3139_G2600", .tabIndex = 10}, {.name = "Prior_G3139_G2600", .tabIndex = 11});
  p.heading("Amounts payable and accrued liabilities", {53, 99}, {332, 16});
  p.line({.y = 118, .text = "Amounts payable and accrued liabilities", .code = "2620", .sign = "+"}, {.name = "G3139_G2620", .tabIndex = 14}, {.name = "Prior_G3139_G2620", .tabIndex = 15});
  p.line({.y = 136, .text = "Trade payables", .code = "2621", .sign = "+"}, {.name = "G3139_G2621", .tabIndex = 18}, {.name = "Prior_G3139_G2621", .tabIndex = 19});
  p.line({.y = 153, .text = "Trade payables to related parties", .code = "2622", .sign = "+"}, {.name = "G3139_G2622", .tabIndex = 22}, {.name = "Prior_G3139_G2622", .tabIndex = 23});
  p.line({.y = 170, .text = "Holdbacks payable", .code = "2623", .sign = "+"}, {.name = "G3139_G2623", .tabIndex = 26}, {.name = "Prior_G3139_G2623", .tabIndex = 27});
  p.line({.y = 187, .text = "Wages payable", .code = "2624", .sign = "+", .leaderGap = 2}, {.name = "G3139_G2624", .tabIndex = 30}, {.name = "Prior_G3139_G2624", .tabIndex = 31});
  p.line({.y = 204, .text = "Management fees payable", .code = "2625", .sign = "+"}, {.name = "G3139_G2625", .tabIndex = 34}, {.name = "Prior_G3139_G2625", .tabIndex = 35});
  g.hidden({.name = "WebG3139_G2680other", .at = {-1, 220}, .size = {35, 16}, .script = &G3139_WebG3139_G2680other_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG3139_G2680other", .at = {40, 220}, .size = {35, 16}, .script = &G3139_Prior_WebG3139_G2680other_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 221, .text = "Bonuses payable", .code = "2626", .sign = "+"}, {.name = "G3139_G2626", .tabIndex = 38}, {.name = "Prior_G3139_G2626", .tabIndex = 39});
  g.hidden({.name = "WebG3139_G2680hst", .at = {-1, 242}, .size = {35, 16}, .script = &G3139_WebG3139_G2680hst_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG3139_G2680hst", .at = {40, 242}, .size = {35, 16}, .script = &G3139_Prior_WebG3139_G2680hst_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 239, .text = "Employee deductions payable", .code = "2627", .sign = "+", .leaderGap = 2}, {.name = "G3139_G2627", .tabIndex = 42}, {.name = "Prior_G3139_G2627", .tabIndex = 43});
  g.hidden({.name = "WebG3139_G2680tax", .at = {-1, 264}, .size = {35, 16}, .script = &G3139_WebG3139_G2680tax_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG3139_G2680tax", .at = {40, 264}, .size = {35, 16}, .script = &G3139_Prior_WebG3139_G2680tax_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 256, .text = "Withholding taxes payable", .code = "2628", .sign = "+"}, {.name = "G3139_G2628", .tabIndex = 46}, {.name = "Prior_G3139_G2628", .tabIndex = 47});
  p.line({.y = 272, .text = "Interest payable", .code = "2629", .sign = "+"}, {.name = "G3139_G2629", .tabIndex = 50}, {.name = "Prior_G3139_G2629", .tabIndex = 51});
  g.hidden({.name = "WebG3139_G2680pay", .at = {-1, 286}, .size = {35, 16}, .script = &G3139_WebG3139_G2680pay_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG3139_G2680pay", .at = {40, 286}, .size = {35, 16}, .script = &G3139_Prior_WebG3139_G2680pay_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 290, .text = "Amounts payable to members of NPOs", .code = "2630", .sign = "+"}, {.name = "G3139_G2630", .tabIndex = 54}, {.name = "Prior_G3139_G2630", .tabIndex = 55});
  g.hidden({.name = "WebG3139_G2680wsib", .at = {-1, 308}, .size = {35, 16}, .script = &G3139_WebG3139_G2680wsib_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG3139_G2680wsib", .at = {40, 308}, .size = {35, 16}, .script = &G3139_Prior_WebG3139_G2680wsib_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 308, .text = "", .sign = "+", .bold = true}, {.name = "G3139_AccountsPayable", .tabIndex = 58, .script = &G3139_G3139_AccountsPayable_Script}, {.name = "Prior_G3139_AccountsPayable", .tabIndex = 59, .script = &G3139_Prior_G3139_AccountsPayable_Script});
  p.line({.y = 333, .text = "Taxes payable", .code = "2680", .sign = "+"}, {.name = "G3139_G2680", .tabIndex = 62, .script = &G3139_G3139_G2680_Script, .entryWithScript = true}, {.name = "Prior_G3139_G2680", .tabIndex = 63, .script = &G3139_Prior_G3139_G2680_Script, .entryWithScript = true});
  p.heading("Short-term debt", {53, 354}, {332, 16});
  p.line({.y = 377, .text = "Short-term debt", .code = "2700", .sign = "+"}, {.name = "G3139_G2700", .tabIndex = 66}, {.name = "Prior_G3139_G2700", .tabIndex = 67});
  p.line({.y = 395, .text = "Loans from Canadian banks", .code = "2701", .sign = "+"}, {.name = "G3139_G2701", .tabIndex = 70}, {.name = "Prior_G3139_G2701", .tabIndex = 71});
  p.line({.y = 412, .text = "Liability for securities sold short", .code = "2702", .sign = "+"}, {.name = "G3139_G2702", .tabIndex = 74}, {.name = "Prior_G3139_G2702", .tabIndex = 75});
  p.line({.y = 430, .text = "Liability for securities sold under repurchase agreements", .code = "2703", .sign = "+"}, {.name = "G3139_G2703", .tabIndex = 78}, {.name = "Prior_G3139_G2703", .tabIndex = 79});
  p.line({.y = 447, .text = "Gold and silver certificates", .code = "2704", .sign = "+", .leaderGap = 2}, {.name = "G3139_G2704", .tabIndex = 82}, {.name = "Prior_G3139_G2704", .tabIndex = 83, .y = 449});
  p.line({.y = 465, .text = "Cheques and other items in transit", .code = "2705", .sign = "+", .codeY = 463, .signY = 463}, {.name = "G3139_G2705", .tabIndex = 86, .y = 463}, {.name = "Prior_G3139_G2705", .tabIndex = 87});
  p.line({.y = 480, .text = "Lien notes", .code = "2706", .sign = "+", .font = Fonts::Font7()}, {.name = "G3139_G2706", .tabIndex = 90}, {.name = "Prior_G3139_G2706", .tabIndex = 91, .y = 482});
  p.line({.y = 498, .text = "Credit card loans", .code = "2707", .sign = "+", .font = Fonts::Font7(), .codeY = 496, .signY = 496}, {.name = "G3139_G2707", .tabIndex = 94, .y = 496}, {.name = "Prior_G3139_G2707", .tabIndex = 95});
  p.line({.y = 514, .text = "Short-term debt", .sign = "=", .bold = true}, {.name = "G3139_Shortterm", .tabIndex = 98, .script = &G3139_G3139_Shortterm_Script}, {.name = "Prior_G3139_Shortterm", .tabIndex = 99, .script = &G3139_Prior_G3139_Shortterm_Script});
  p.line({.y = 534, .text = "Deferred income", .code = "2770", .sign = "+"}, {.name = "G3139_G2770", .tabIndex = 102}, {.name = "Prior_G3139_G2770", .tabIndex = 103});
  p.heading("Due to shareholder(s)/director(s)", {52, 555}, {347, 16});
  p.line({.y = 576, .text = "Due to shareholder(s)/director(s)", .code = "2780", .sign = "+", .descriptionX = 86, .codeX = 432, .signX = 485}, {.name = "G3139_G2780", .tabIndex = 106, .x = 523}, {.name = "Prior_G3139_G2780", .tabIndex = 107, .x = 651});
  p.line({.y = 593, .text = "Due to individual shareholder(s)", .code = "2781", .sign = "+", .descriptionX = 86, .codeX = 432, .signX = 485}, {.name = "G3139_G2781", .tabIndex = 110, .x = 523}, {.name = "Prior_G3139_G2781", .tabIndex = 111, .x = 651});
  p.line({.y = 609, .text = "Due to corporate shareholder(s)", .code = "2782", .sign = "+", .descriptionX = 86, .codeX = 432, .signX = 485}, {.name = "G3139_G2782", .tabIndex = 114, .x = 523}, {.name = "Prior_G3139_G2782", .tabIndex = 115, .x = 651});
  p.line({.y = 625, .text = "Due to director(s)", .code = "2783", .sign = "+", .descriptionX = 86, .codeX = 432, .signX = 485}, {.name = "G3139_G2783", .tabIndex = 118, .x = 523}, {.name = "Prior_G3139_G2783", .tabIndex = 119, .x = 651});
  p.line({.y = 644, .text = "", .sign = "=", .bold = true, .descriptionX = 86, .signX = 485}, {.name = "G3139_DuetoShareholder", .tabIndex = 122, .script = &G3139_G3139_DuetoShareholder_Script, .x = 523}, {.name = "Prior_G3139_DuetoShareholder", .tabIndex = 123, .script = &G3139_Prior_G3139_DuetoShareholder_Script, .x = 651});
  p.line({.y = 665, .text = "Due to joint venture(s)/partnership(s)", .code = "2840", .sign = "+", .descriptionX = 86, .codeX = 432, .signX = 485}, {.name = "G3139_G2840", .tabIndex = 126, .x = 523}, {.name = "Prior_G3139_G2840", .tabIndex = 127, .x = 651});
  p.heading("Due to related parties", {52, 682}, {332, 16});
  p.line({.y = 703, .text = "Due to related parties", .code = "2860", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2860", .tabIndex = 130, .x = 523}, {.name = "Prior_G3139_G2860", .tabIndex = 131, .x = 651});
  p.line({.y = 719, .text = "Demand notes due to related parties", .code = "2861", .sign = "+", .descriptionX = 86, .codeX = 433, .codeY = 718, .signX = 485}, {.name = "G3139_G2861", .tabIndex = 134, .x = 523, .y = 718}, {.name = "Prior_G3139_G2861", .tabIndex = 135, .x = 651});
  p.line({.y = 734, .text = "Interest payable to related parties", .code = "2862", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2862", .tabIndex = 138, .x = 523}, {.name = "Prior_G3139_G2862", .tabIndex = 139, .x = 651});
  p.line({.y = 750, .text = "Advances due to related parties", .code = "2863", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2863", .tabIndex = 142, .x = 523}, {.name = "Prior_G3139_G2863", .tabIndex = 143, .x = 651});
  p.line({.y = 767, .text = "", .sign = "=", .bold = true, .descriptionX = 86, .signX = 485}, {.name = "G3139_DueRelated", .tabIndex = 146, .script = &G3139_G3139_DueRelated_Script, .x = 523}, {.name = "Prior_G3139_DueRelated", .tabIndex = 147, .script = &G3139_Prior_G3139_DueRelated_Script, .x = 651});
  p.line({.y = 791, .text = "Current portion of long-term liability", .code = "2920", .sign = "+", .bold = true, .descriptionX = 86, .codeX = 433}, {.name = "G3139_G2920", .tabIndex = 150, .x = 523}, {.name = "Prior_G3139_G2920", .tabIndex = 151, .x = 651});
  p.line({.y = 809, .text = "Banker's acceptances", .code = "2940", .sign = "+", .bold = true, .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2940", .tabIndex = 154, .x = 523}, {.name = "Prior_G3139_G2940", .tabIndex = 155, .x = 651});
  p.heading("Current portion of long-term liability", {52, 835}, {332, 16});
  p.line({.y = 855, .text = "Other current liabilities", .code = "2960", .sign = "+", .leaderGap = 0, .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2960", .tabIndex = 158, .x = 523}, {.name = "Prior_G3139_G2960", .tabIndex = 159, .x = 651});
  p.line({.y = 871, .text = "Deposit received", .code = "2961", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2961", .tabIndex = 162, .x = 523}, {.name = "Prior_G3139_G2961", .tabIndex = 163, .x = 651});
  p.line({.y = 887, .text = "Dividends payable", .code = "2962", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2962", .tabIndex = 166, .x = 523}, {.name = "Prior_G3139_G2962", .tabIndex = 167, .x = 651});
  p.line({.y = 903, .text = "Future (deferred) income taxes", .code = "2963", .sign = "+", .codeX = 433, .signX = 485}, {.name = "G3139_G2963", .tabIndex = 170, .x = 523}, {.name = "Prior_G3139_G2963", .tabIndex = 171, .x = 651});
  p.line({.y = 919, .text = "Reserves for guarantees, warranties, or indemnities", .code = "2964", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2964", .tabIndex = 174, .x = 523}, {.name = "Prior_G3139_G2964", .tabIndex = 175, .x = 651});
  p.line({.y = 935, .text = "General provisions/reserves", .code = "2965", .sign = "+", .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2965", .tabIndex = 178, .x = 523}, {.name = "Prior_G3139_G2965", .tabIndex = 179, .x = 651});
  p.line({.y = 951, .text = "Crew shares", .code = "2966", .sign = "+", .leaderGap = 0, .descriptionX = 86, .codeX = 433, .signX = 485}, {.name = "G3139_G2966", .tabIndex = 182, .x = 523}, {.name = "Prior_G3139_G2966", .tabIndex = 183, .x = 651});
  p.line({.y = 971, .text = "", .sign = "", .bold = true, .descriptionX = 86, .signX = 485}, {.name = "G3139_CurrentLong", .tabIndex = 186, .script = &G3139_G3139_CurrentLong_Script, .x = 523}, {.name = "Prior_G3139_CurrentLong", .tabIndex = 187, .script = &G3139_Prior_G3139_CurrentLong_Script, .x = 651});
  g.hidden({.name = "seeFunctionField11", .at = {771, 971}, .size = {31, 16}, .script = &G3139_seeFunctionField11_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 989, .text = "Total current liabilities", .code = "3139", .sign = "=", .bold = true, .descriptionX = 86, .signX = 485}, {.name = "G3139_G3139", .tabIndex = 190, .script = &G3139_G3139_G3139_Script, .x = 523}, {.name = "Prior_G3139_G3139", .tabIndex = 191, .script = &G3139_Prior_G3139_G3139_Script, .x = 651});
  g.hidden({.name = "PrintG3139", .at = {771, 989}, .size = {31, 16}, .script = &G3139_PrintG3139_Script, .format = Formats::DefaultFormatter1()});
  // clang-format on

  // --- Print flag and foot.
  p.versionStamp({.name = "sanCalc26", .tabIndex = 194, .script = &G3139_sanCalc26_Script}, {283, 1019});
  p.pageCount({.at = {693, 1019}, .text = "Page 9 of 12", .frText = "Page 9 de 12", .hAlign = 3});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
