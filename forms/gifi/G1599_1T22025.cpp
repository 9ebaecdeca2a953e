// The loans, notes and other current assets workchart, page 3 of the GIFI
// balance sheet: four groups, three single lines and total current assets.
#include "gifi/G1599_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G1599_1T22025::G1599_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "Print1599_1", .Name = "G1599_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 89, .descriptionWidth = 347, .code = 435, .sign = 488, .current = 517, .prior = 652});

  // --- Groups, single lines and total current assets (1599).
  // clang-format off
  p.heading("Loans and notes receivable", {46, 26}, {332, 16});
  p.line({.y = 47, .text = "Loans and notes receivable", .code = "1240", .sign = "+"}, {.name = "G1599_1240", .tabIndex = 7}, {.name = "Prior_G1599_1240", .tabIndex = 8});
  p.line({.y = 65, .text = "Demand loans receivable", .code = "1241", .sign = "+"}, {.name = "G1599_1241", .tabIndex = 12}, {.name = "Prior_G1599_1241", .tabIndex = 13});
  p.line({.y = 83, .text = "Other loans receivable", .code = "1242", .sign = "+"}, {.name = "G1599_1242", .tabIndex = 17}, {.name = "Prior_G1599_1242", .tabIndex = 18});
  p.line({.y = 100, .text = "Notes receivable", .code = "1243", .sign = "+"}, {.name = "G1599_1243", .tabIndex = 22}, {.name = "Prior_G1599_1243", .tabIndex = 23});
  p.line({.y = 117, .text = "Mortgages receivable", .code = "1244", .sign = "+"}, {.name = "G1599_1244", .tabIndex = 27}, {.name = "Prior_G1599_1244", .tabIndex = 28});
  p.line({.y = 134, .text = "", .sign = "", .bold = true}, {.name = "G1599_LoanReceivable", .tabIndex = 30, .script = &G1599_1_G1599_LoanReceivable_Script, .x = 516}, {.name = "Prior_G1599_LoanReceivable", .tabIndex = 31, .script = &G1599_1_Prior_G1599_LoanReceivable_Script});
  p.heading("Due from shareholder(s)/director(s)", {46, 156}, {332, 16});
  p.line({.y = 177, .text = "Due from shareholder(s)/director(s)", .code = "1300", .sign = "+"}, {.name = "G1599_1300", .tabIndex = 38}, {.name = "Prior_G1599_1300", .tabIndex = 39});
  p.line({.y = 195, .text = "Due from individual shareholder(s)", .code = "1301", .sign = "+"}, {.name = "G1599_1301", .tabIndex = 43}, {.name = "Prior_G1599_1301", .tabIndex = 44});
  p.line({.y = 213, .text = "Due from corporate shareholder(s)", .code = "1302", .sign = "+"}, {.name = "G1599_1302", .tabIndex = 48}, {.name = "Prior_G1599_1302", .tabIndex = 49});
  p.line({.y = 230, .text = "Due from director(s)", .code = "1303", .sign = "+"}, {.name = "G1599_1303", .tabIndex = 53}, {.name = "Prior_G1599_1303", .tabIndex = 54});
  p.line({.y = 248, .text = "", .sign = "", .bold = true}, {.name = "G1599_DueShareholder", .tabIndex = 56, .script = &G1599_1_G1599_DueShareholder_Script}, {.name = "Prior_G1599_DueShareholder", .tabIndex = 57, .script = &G1599_1_Prior_G1599_DueShareholder_Script});
  p.line({.y = 267, .text = "Investment in joint venture(s)/partnership(s)", .code = "1360", .sign = "+"}, {.name = "G1599_1360", .tabIndex = 61}, {.name = "Prior_G1599_1360", .tabIndex = 62});
  p.line({.y = 284, .text = "Due from joint venture(s)/partnership(s)", .code = "1380", .sign = "+"}, {.name = "G1599_1380", .tabIndex = 66}, {.name = "Prior_G1599_1380", .tabIndex = 67});
  p.heading("Due from/investment in related parties", {46, 306}, {332, 16});
  p.line({.y = 327, .text = "Due from/investment in related parties", .code = "1400", .sign = "+"}, {.name = "G1599_1400", .tabIndex = 74}, {.name = "Prior_G1599_1400", .tabIndex = 75});
  p.line({.y = 345, .text = "Demand notes from related parties", .code = "1401", .sign = "+"}, {.name = "G1599_1401", .tabIndex = 79}, {.name = "Prior_G1599_1401", .tabIndex = 80});
  p.line({.y = 363, .text = "Interest receivable from related parties", .code = "1402", .sign = "+"}, {.name = "G1599_1402", .tabIndex = 84}, {.name = "Prior_G1599_1402", .tabIndex = 85});
  p.line({.y = 380, .text = "Loans/advances due from related parties", .code = "1403", .sign = "+"}, {.name = "G1599_1403", .tabIndex = 89}, {.name = "Prior_G1599_1403", .tabIndex = 90});
  p.line({.y = 399, .text = "", .sign = "", .bold = true}, {.name = "G1599_DueRelated", .tabIndex = 92, .script = &G1599_1_G1599_DueRelated_Script}, {.name = "Prior_G1599_DueRelated", .tabIndex = 93, .script = &G1599_1_Prior_G1599_DueRelated_Script});
  p.line({.y = 416, .text = "Customers’ liability under acceptances", .code = "1460", .sign = "+"}, {.name = "G1599_1460", .tabIndex = 97}, {.name = "Prior_G1599_1460", .tabIndex = 98});
  p.heading("Other current assets", {46, 442}, {332, 16});
  p.line({.y = 463, .text = "Other current assets", .code = "1480", .sign = "+"}, {.name = "G1599_1480", .tabIndex = 105}, {.name = "Prior_G1599_1480", .tabIndex = 106});
  p.line({.y = 481, .text = "Future (deferred) income taxes", .code = "1481", .sign = "+"}, {.name = "G1599_1481", .tabIndex = 110}, {.name = "Prior_G1599_1481", .tabIndex = 111});
  p.line({.y = 499, .text = "Accrued investment income", .code = "1482", .sign = "+"}, {.name = "G1599_1482", .tabIndex = 115}, {.name = "Prior_G1599_1482", .tabIndex = 116});
  p.line({.y = 516, .text = "Taxes recoverable/refundable", .code = "1483", .sign = "+"}, {.name = "G1599_1483", .tabIndex = 120}, {.name = "Prior_G1599_1483", .tabIndex = 121});
  p.line({.y = 533, .text = "Prepaid expenses", .code = "1484", .sign = "+"}, {.name = "G1599_1484", .tabIndex = 125}, {.name = "Prior_G1599_1484", .tabIndex = 126});
  p.line({.y = 550, .text = "Drilling advances", .code = "1485", .sign = "+"}, {.name = "G1599_1485", .tabIndex = 130}, {.name = "Prior_G1599_1485", .tabIndex = 131});
  p.line({.y = 567, .text = "Security/tender deposits", .code = "1486", .sign = "+"}, {.name = "G1599_1486", .tabIndex = 135}, {.name = "Prior_G1599_1486", .tabIndex = 136});
  p.line({.y = 588, .text = "", .sign = "", .bold = true}, {.name = "G1599_OtherCurrent", .tabIndex = 138, .script = &G1599_1_G1599_OtherCurrent_Script}, {.name = "Prior_G1599_OtherCurrent", .tabIndex = 139, .script = &G1599_1_Prior_G1599_OtherCurrent_Script});
  p.line({.y = 610, .text = "Total current assets", .code = "1599", .sign = "=", .bold = true, .descriptionWidth = 364}, {.name = "G1599_1599", .tabIndex = 143, .script = &G1599_1_G1599_1599_Script}, {.name = "Prior_G1599_1599", .tabIndex = 144, .script = &G1599_1_Prior_G1599_1599_Script});
  // clang-format on

  // --- Flags and foot.
  g.hidden({.name = "Print1599_1", .at = {737, 969}, .size = {31, 16}, .script = &G1599_1_Print1599_1_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "seeFunctionField7", .at = {784, 987}, .size = {31, 16}, .script = &G1599_1_seeFunctionField7_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc20", .tabIndex = 147, .script = &G1599_1_sanCalc20_Script}, {290, 1019});
  p.pageCount({.name = "sanLabel1136", .at = {693, 1019}, .text = "Page 3 of 12", .frText = "Page 3 de 12", .hAlign = 1});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
