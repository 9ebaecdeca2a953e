// The diagnostics list of the capital cost allowance workchart, raised class copy by class copy,
// which its builder registers.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "S8_80009", .category = "", .severity = "Error",
     .title = "50% rule entry at line 211",
     .text = "For each 50% rule entry at line 211, a corresponding entry is required at 203 and/or 205.",
     .frTitle = "50% rule entry at line 211",
     .frText = "For each 50% rule entry at line 211, a corresponding entry is required at 203 and/or 205.",
     .condition = &D::S8_80009_Script, .targetPage = "S8Workchart", .targetElement = "S8_9_Error1",
     .action = "For each 50% rule entry at line 211, a corresponding entry is required at 203 and/or 205.",
     .frAction = "For each 50% rule entry at line 211, a corresponding entry is required at 203 and/or 205."},
    {.id = "IncompleteInfoS8", .category = "General", .severity = "Error",
     .title = "Incomplete information",
     .text = "Incomplete information. Either UCC opening or adjustments or additions are missing.",
     .frTitle = "Incomplete information",
     .frText = "Incomplete information. Either UCC opening or adjustments or additions are missing.",
     .condition = &D::IncompleteInfoS8_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedUCCOpen",
     .action = "Incomplete information. Either UCC opening or adjustments or additions are missing.",
     .frAction = "Incomplete information. Either UCC opening or adjustments or additions are missing."},
    {.id = "Error_14_1_before2017", .category = "General", .severity = "Error",
     .title = "class 14.1 is applicable only for tax year that ends after January 1, 2017",
     .text = "14.1 generally includes goodwill, property that was ECP before January 1, 2017 and property acquired on or after January 1, 2017",
     .frTitle = "class 14.1 is applicable only for tax year that ends after January 1, 2017",
     .frText = "14.1 generally includes goodwill, property that was ECP before January 1, 2017 and property acquired on or after January 1, 2017",
     .condition = &D::Error_14_1_before2017_Script, .targetPage = "", .targetElement = "",
     .action = "14.1 class includes goodwill, property acquired on or after January 1, 2017. ",
     .frAction = "14.1 class generally includes goodwill, property that was ECP before January 1, 2017 and property acquired on or after January 1, 2017. Before"},
    {.id = "Error_AIIPBeforeNov18", .category = "General", .severity = "Error",
     .title = "To claim accelerated investment incentive, property has to be acquired after Nov 20, 2018.",
     .text = "To claim accelerated investment incentive, property has to be acquired after Nov 20, 2018.",
     .frTitle = "To claim accelerated investment incentive, property has to be acquired after Nov 20, 2018.",
     .frText = "To claim accelerated investment incentive, property has to be acquired after Nov 20, 2018.",
     .condition = &D::Error_AIIPBeforeNov18_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedAII",
     .action = "To claim accelerated investment incentive, property has to be acquired after Nov 20, 2018. Fiscal year end is before Nov 20, 2018. ",
     .frAction = "14.1 class generally includes goodwill, property that was ECP before January 1, 2017 and property acquired on or after January 1, 2017. Before"},
    {.id = "Error_AIIPBeforeMarch19", .category = "General", .severity = "Error",
     .title = "To claim accelerated investment incentive on zero emmission vehicle, vehicle has to be acquired after March 18, 2019",
     .text = "To claim accelerated investment incentive on zero emmission vehicle, vehicle has to be acquired after March 18, 2019",
     .frTitle = "To claim accelerated investment incentive on zero emmission vehicle, vehicle has to be acquired after March 18, 2019",
     .frText = "To claim accelerated investment incentive on zero emmission vehicle, vehicle has to be acquired after March 18, 2019",
     .condition = &D::Error_AIIPBeforeMarch19_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedAII",
     .action = "To claim accelerated investment incentive on zero emmission vehicle, vehicle has to be acquired after March 18, 2019. Fiscal year end is March 18, 2019. ",
     .frAction = "14.1 class generally includes goodwill, property that was ECP before January 1, 2017 and property acquired on or after January 1, 2017. Before"},
    {.id = "TaxesWithoutAdditions", .category = "General", .severity = "Error",
     .title = "Taxes paid on additions are entered without additions",
     .text = "Taxes paid on additions are entered without additions",
     .frTitle = "Taxes paid on additions are entered without additions",
     .frText = "Taxes paid on additions are entered without additions",
     .condition = &D::TaxesWithoutAdditions_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedHST",
     .action = "Taxes paid on additions are entered without additions. Please fix your data entry.",
     .frAction = "Taxes paid on additions are entered without additions. Please fix your data entry."},
    {.id = "Diag_DiepNoCCPC", .category = "General", .severity = "Error",
     .title = "Corporation is not eligible for immediate expensing",
     .text = "Immediate expensing measures are allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year.",
     .frTitle = "Corporation is not eligible for DIEP",
     .frText = "A DIEP is allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year.",
     .condition = &D::Diag_DiepNoCCPC_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedDIEPCost",
     .action = "Immediate expensing measures are allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year.",
     .frAction = "A DIEP is allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year."},
    {.id = "Diag_DIEPearlierDates", .category = "General", .severity = "Error",
     .title = "Not eligible for immediate expensing measures",
     .text = "The cost of additions entered is not eligible for immediate expensing measures because the taxation year does not include any days after April 18, 2021.",
     .frTitle = "Not eligible for immediate expensing measures",
     .frText = "The cost of additions entered is not eligible for immediate expensing measures because the taxation year does not include any days after April 18, 2021.",
     .condition = &D::Diag_DIEPearlierDates_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedDIEPCost",
     .action = "The cost of additions entered is not eligible for immediate expensing measures because the taxation year does not include any days after April 18, 2021.",
     .frAction = "A DIEP is allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year."},
    {.id = "Diag_DiepNoClass", .category = "General", .severity = "Error",
     .title = "The cost of additions entered is not eligible for immediate expensing measures.",
     .text = "The cost of additions entered is not eligible for immediate expensing measures because CCA classes 1 to 6, 14.1, 17,49 and 51 are expressly excluded from the measure.",
     .frTitle = "The cost of additions entered is not eligible for immediate expensing measures.",
     .frText = "The cost of additions entered is not eligible for immediate expensing measures because CCA classes 1 to 6, 14.1, 17,49 and 51 are expressly excluded from the measure.",
     .condition = &D::Diag_DiepNoClass_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedDIEPCost",
     .action = "The cost of additions entered is not eligible for immediate expensing measures because CCA classes 1 to 6, 14.1, 17,49 and 51 are expressly excluded from the measure.",
     .frAction = "A DIEP is allowed only by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year."},
    {.id = "DateOfPurchaseLater", .category = "General", .severity = "Error",
     .title = "Date of purchase is later than April 18, 2021 for designated immediate expensing property.",
     .text = "Date of purchase is later than April 18, 2021 for designated immediate expensing property.",
     .frTitle = "Date of purchase is later than April 18, 2021 for designated immediate expensing property.",
     .frText = "Date of purchase is later than April 18, 2021 for designated immediate expensing property.",
     .condition = &D::DateOfPurchaseLater_Script, .targetPage = "S8Workchart", .targetElement = "S8W_PurchaseDate",
     .action = "Date of purchase is later than April 18, 2021 for designated immediate expensing property.",
     .frAction = "Date of purchase is later than April 18, 2021 for designated immediate expensing property."},
    {.id = "DateOfPurchaseBlank", .category = "General", .severity = "Error",
     .title = "Date of purchase is required",
     .text = "Date of purchase is required",
     .frTitle = "Date of purchase is required",
     .frText = "Date of purchase is required",
     .condition = &D::DateOfPurchaseBlank_Script, .targetPage = "S8Workchart", .targetElement = "S8W_FedAcqDate",
     .action = "Cost of additions in the year is entered but date of purchase is blank or date of purchase is not in fiscal year. Please fix your data entry",
     .frAction = "Cost of additions in the year is entered but date of purchase is blank or date of purchase is not in fiscal year. Please fix your data entry"},
    {.id = "S75_dataentrymissing", .category = "General", .severity = "Error",
     .title = "You have acquired class 43.1 or 43.2 asset. ",
     .text = "You have acquired class 43.1 or 43.2 asset. ",
     .frTitle = "You have acquired class 43.1 or 43.2 asset. ",
     .frText = "You have acquired class 43.1 or 43.2 asset. ",
     .condition = &D::S75_dataentrymissing_Script, .targetPage = "S8Workchart", .targetElement = "S8W_S75Line110",
     .action = "You have acquired class 43.1 or 43.2 asset. Please enter required information to claim Clean Technology Investment Tax Credit.",
     .frAction = "You have acquired class 43.1 or 43.2 asset. Please enter required information to claim Clean Technology Investment Tax Credit."},
    {.id = "OnlyOneCliamOfITC", .category = "General", .severity = "Error",
     .title = "you may claim only one of the clean economy ITCs for the same eligible property",
     .text = "you may claim only one of the clean economy ITCs for the same eligible property",
     .frTitle = "you may claim only one of the clean economy ITCs for the same eligible property",
     .frText = "you may claim only one of the clean economy ITCs for the same eligible property",
     .condition = &D::OnlyOneCliamOfITC_Script, .targetPage = "S8Workchart", .targetElement = "S8W_CTITCYes",
     .action = "You may claim only one of the clean economy ITCs for the same eligible property. Select appropraite ITC section.",
     .frAction = "You may claim only one of the clean economy ITCs for the same eligible property"},
    {.id = "S8Workchart_CHITCInvalidClaim", .category = "General", .severity = "Error",
     .title = "Class 57 or 58 cannot be claimed",
     .text = "Class 57 or 58 cannot be claimed",
     .frTitle = "Class 57 or 58 cannot be claimed",
     .frText = "Class 57 or 58 cannot be claimed",
     .condition = &D::S8Workchart_CHITCInvalidClaim_Script, .targetPage = "S8Workchart", .targetElement = "S8W_CH_Yes",
     .action = "Class 57 or 58 cannot be claimed for the Clean Hydrogen Investment Tax Credit. Please review your entries.",
     .frAction = "Class 57 or 58 cannot be claimed for the Clean Hydrogen Investment Tax Credit. Please review your entries."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_S8Workchart() { return diagnosticList("S8Workchart", "S8Workchart", kRows); }

void TaxDiagnosticsT22025::S8_80009_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8_80009", ctx.CurrentMultiple(), ctx.GetRelatedValue("S8Workchart", "S8_9_Error1"));
}
void TaxDiagnosticsT22025::IncompleteInfoS8_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "IncompleteInfoS8", ctx.CurrentMultiple(), ctx.GetRelatedValue("S8Workchart", "S8W_ValidCCAError"));
}
void TaxDiagnosticsT22025::Error_14_1_before2017_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Error_14_1_before2017", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_14_1Before17"));
}
void TaxDiagnosticsT22025::Error_AIIPBeforeNov18_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Error_AIIPBeforeNov18", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_AIIPBefore18"));
}
void TaxDiagnosticsT22025::Error_AIIPBeforeMarch19_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Error_AIIPBeforeMarch19", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_AIIPBefore19"));
}
void TaxDiagnosticsT22025::TaxesWithoutAdditions_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "TaxesWithoutAdditions", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_HSTWithoutAdditions"));
}
void TaxDiagnosticsT22025::Diag_DiepNoCCPC_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Diag_DiepNoCCPC", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEP"));
}
void TaxDiagnosticsT22025::Diag_DIEPearlierDates_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Diag_DIEPearlierDates", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEPFYend"));
}
void TaxDiagnosticsT22025::Diag_DiepNoClass_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "Diag_DiepNoClass", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_ClassNoteligibleforDIEP"));
}
// Never raised.
void TaxDiagnosticsT22025::DateOfPurchaseLater_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "DateOfPurchaseLater", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}
void TaxDiagnosticsT22025::DateOfPurchaseBlank_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "DateOfPurchaseBlank", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Diag_AcqDate"));
}
void TaxDiagnosticsT22025::S75_dataentrymissing_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S75_dataentrymissing", ctx.CurrentMultiple(), ctx.GetRelatedValue("S8Workchart", "S75MissingDE"));
}
void TaxDiagnosticsT22025::OnlyOneCliamOfITC_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "OnlyOneCliamOfITC", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "Only1ITCClaim"));
}
void TaxDiagnosticsT22025::S8Workchart_CHITCInvalidClaim_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8Workchart_CHITCInvalidClaim", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("S8Workchart", "S8_InvalidCHITC"));
}

}  // namespace sabrenix
