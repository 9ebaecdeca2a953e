// The diagnostics list of Schedule 3's dividends paid: each payee row's
// business number, information and year-end, and the totals' checks.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "InvalidBN1", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN1_Script, .targetPage = "S3B", .targetElement = "PayeeBN1",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidPayeesInfo_1", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_1_Script, .targetPage = "S3B", .targetElement = "Payee1",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it."},
    {.id = "Diag_30010Error", .category = "General", .severity = "Error",
     .title = "Total taxable dividends paid in the tax year that qualify for a dividend refund ",
     .text = "Total taxable dividends paid in the tax year that qualify for a dividend refund ",
     .frTitle = "Total taxable dividends paid in the tax year that qualify for a dividend refund ",
     .frText = "Total taxable dividends paid in the tax year that qualify for a dividend refund ",
     .condition = &D::Diag_30010Error_Script, .targetPage = "S3B", .targetElement = "S3Line450a",
     .action = "Total taxable dividends paid in the tax year that qualify for a dividend refund, if there is an entry at this line there should be an entry at line 450 or line 430. Please fix your data entry.",
     .frAction = "Total taxable dividends paid in the tax year that qualify for a dividend refund, if there is an entry at this line there should be an entry at line 450 or line 430. Please fix your data entry.",
     .otherForm = "S3B", .otherPage = "S3B"},
    {.id = "S3BBlank", .category = "General", .severity = "Caution",
     .title = "Schedule 3 Part 3 incomplete",
     .text = "Schedule 3 Part 4 incomplete",
     .frTitle = "Dividend paid declared but S3 Part 3 not complete",
     .frText = "Dividend paid declared but S3 Part 3 not complete",
     .condition = &D::S3BBlank_Script, .targetPage = "S3B", .targetElement = "Payee1",
     .action = "Dividends declared are entered on GIFI. but no dividend paid is entered on Schedule 3, Part 3. Verify whether an amount should be entered in part 3 of this schedule. ",
     .frAction = "Dividend paid declared but S3 Part 4 not complete. Please check your data entry."},
    {.id = "S3BEligibleDividends", .category = "General", .severity = "Caution",
     .title = "Eligible dividends paid",
     .text = "Eligible dividends paid",
     .frTitle = "Eligible dividends paid",
     .frText = "Eligible dividends paid",
     .condition = &D::S3BEligibleDividends_Script, .targetPage = "S53", .targetElement = "S53Line110",
     .action = "Missing opening balance of GRIP",
     .frAction = "Missing opening balance of GRIP"},
    {.id = "S3BEligibleDividend_Diag", .category = "General", .severity = "Error",
     .title = "Eligible dividend canont be greater than total dividend paid",
     .text = "Eligible dividend canont be greater than total dividend paid",
     .frTitle = "Eligible dividend canont be greater than total dividend paid",
     .frText = "Eligible dividend canont be greater than total dividend paid",
     .condition = &D::S3BEligibleDividend_Diag_Script, .targetPage = "S3B", .targetElement = "S3Line450",
     .action = "Correct the entry on Line 450",
     .frAction = "Correct the entry on Line 450",
     .otherForm = "S3B", .otherPage = "S3B"},
    {.id = "Error_S3BYend1", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend1_Script, .targetPage = "S3B", .targetElement = "S3B_34",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "InvalidPayeesInfo_2", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_2_Script, .targetPage = "S3B", .targetElement = "Payee2",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_3", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_3_Script, .targetPage = "S3B", .targetElement = "Payee3",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_4", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_4_Script, .targetPage = "S3B", .targetElement = "Payee4",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_5", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_5_Script, .targetPage = "S3B", .targetElement = "Payee5",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_6", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_6_Script, .targetPage = "S3B", .targetElement = "Payee6",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_7", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_7_Script, .targetPage = "S3B", .targetElement = "Payee7",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_8", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_8_Script, .targetPage = "S3B", .targetElement = "Payee8",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidPayeesInfo_9", .category = "General", .severity = "Error",
     .title = "Payee's Information is either not complete or not valid.",
     .text = "Payee's Information is either not complete or not valid.",
     .frTitle = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .frText = "Invalid Payee's Information on Dividend Paid Form (S3).",
     .condition = &D::InvalidPayeesInfo_9_Script, .targetPage = "S3B", .targetElement = "Payee9",
     .action = "One or more Payee's information on Dividend Paid Form (S3) is either not valid or not complete. Please correct it.",
     .frAction = "Please check all the information entered regarding Payee on S3."},
    {.id = "InvalidBN2", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN2_Script, .targetPage = "S3B", .targetElement = "PayeeBN2",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN3", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN3_Script, .targetPage = "S3B", .targetElement = "PayeeBN3",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN4", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN4_Script, .targetPage = "S3B", .targetElement = "PayeeBN4",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN5", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN5_Script, .targetPage = "S3B", .targetElement = "PayeeBN5",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN6", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN6_Script, .targetPage = "S3B", .targetElement = "PayeeBN6",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN7", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN7_Script, .targetPage = "S3B", .targetElement = "PayeeBN7",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN8", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN8_Script, .targetPage = "S3B", .targetElement = "PayeeBN8",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "InvalidBN9", .category = "General", .severity = "Error",
     .title = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .text = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frTitle = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .frText = "Invalid Payee's Business Number on Dividend Paid Form (S3)",
     .condition = &D::InvalidBN9_Script, .targetPage = "S3B", .targetElement = "PayeeBN9",
     .action = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it.",
     .frAction = "Payee's Business number on Dividend Paid Form (S3) is not valid. Please correct it."},
    {.id = "Error_S3BYend2", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend2_Script, .targetPage = "S3B", .targetElement = "S3B_43",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend3", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend3_Script, .targetPage = "S3B", .targetElement = "S3B_52",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend4", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend4_Script, .targetPage = "S3B", .targetElement = "S3B_61",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend5", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend5_Script, .targetPage = "S3B", .targetElement = "S3B_70",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend6", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend6_Script, .targetPage = "S3B", .targetElement = "S3B_79",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend7", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend7_Script, .targetPage = "S3B", .targetElement = "S3B_88",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend8", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend8_Script, .targetPage = "S3B", .targetElement = "S3B_97",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
    {.id = "Error_S3BYend9", .category = "General", .severity = "Error",
     .title = "Tax year-end of the payee corporation is not correct.",
     .text = "Tax year-end of the payee corporation is not correct.",
     .frTitle = "Tax year-end of the payee corporation is not correct.",
     .frText = "Tax year-end of the payee corporation is not correct.",
     .condition = &D::Error_S3BYend9_Script, .targetPage = "S3B", .targetElement = "S3B_106",
     .action = "Tax year-end of the recipient corporation is not correct. Please fix your data entry.",
     .frAction = "Tax year-end of the recipient corporation is not correct. Please fix your data entry."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S3B() { return diagnosticList("S3A", "S3B", kRows); }

void TaxDiagnosticsT22025::InvalidBN1_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN1", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN1"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_1", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_145"));
}
void TaxDiagnosticsT22025::Diag_30010Error_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "Diag_30010Error", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Error30010"));
}
void TaxDiagnosticsT22025::S3BBlank_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BBlank", ctx.CurrentMultiple(), ctx.GetValue("S3B", "BlankS3B"));
}
void TaxDiagnosticsT22025::S3BEligibleDividends_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BEligibleDividends", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3BEligibleDividends"));
}
void TaxDiagnosticsT22025::S3BEligibleDividend_Diag_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BEligibleDividend_Diag", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3BEligibleDividend"));
}
void TaxDiagnosticsT22025::Error_S3BYend1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend1", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError1"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_2", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_146"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_3", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_147"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_4", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_148"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_5", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_149"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_6_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_6", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_150"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_7_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_7", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_151"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_8_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_8", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_152"));
}
void TaxDiagnosticsT22025::InvalidPayeesInfo_9_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidPayeesInfo_9", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3B_153"));
}
void TaxDiagnosticsT22025::InvalidBN2_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN2", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN2"));
}
void TaxDiagnosticsT22025::InvalidBN3_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN3", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN3"));
}
void TaxDiagnosticsT22025::InvalidBN4_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN4", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN4"));
}
void TaxDiagnosticsT22025::InvalidBN5_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN5", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN5"));
}
void TaxDiagnosticsT22025::InvalidBN6_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN6", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN6"));
}
void TaxDiagnosticsT22025::InvalidBN7_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN7", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN7"));
}
void TaxDiagnosticsT22025::InvalidBN8_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN8", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN8"));
}
void TaxDiagnosticsT22025::InvalidBN9_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "InvalidBN9", ctx.CurrentMultiple(), ctx.GetValue("S3B", "Invalid_BN9"));
}
void TaxDiagnosticsT22025::Error_S3BYend2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend2", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError2"));
}
void TaxDiagnosticsT22025::Error_S3BYend3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend3", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError3"));
}
void TaxDiagnosticsT22025::Error_S3BYend4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend4", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError4"));
}
void TaxDiagnosticsT22025::Error_S3BYend5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend5", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError5"));
}
void TaxDiagnosticsT22025::Error_S3BYend6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend6", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError6"));
}
void TaxDiagnosticsT22025::Error_S3BYend7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend7", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError7"));
}
void TaxDiagnosticsT22025::Error_S3BYend8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend8", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError8"));
}
void TaxDiagnosticsT22025::Error_S3BYend9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Error_S3BYend9", ctx.CurrentMultiple(), ctx.GetValueBool("S3B", "S3BYendError9"));
}

}  // namespace sabrenix
