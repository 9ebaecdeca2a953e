// Scripts of the tax summary page "Sum": the identification labels, the foreign tax
// credit and the print flag.
#include "frame/pages/SumT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Identification.

// "Corporation's name": the first 100 characters of the name.
void SumT22025::Sum_seeScrLabel133_Script(ExecutionContext& ctx) {
  const std::string name = ctx.LeftString(ctx.GetSystemText("CompanyName"), 100);
  ctx.FormatLabel({name});
}

// "Account Number": the business number.
void SumT22025::Sum_Sum_54_Script(ExecutionContext& ctx) {
  const std::string businessNumber = ctx.GetSystemText("BN");
  ctx.FormatLabel({businessNumber});
}

// "Taxation Year": the start and end of the fiscal period (the French text
// shows the start only).
void SumT22025::Sum_Sum_55_Script(ExecutionContext& ctx) {
  const std::string start = ctx.FormatDate(ctx.GetSystemValue("FYStart"), "yyyy/MM/dd");
  const std::string end = ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd");
  ctx.FormatLabel({start, end});
}

// "Type of corporation": the corporation type as kept in the return.
void SumT22025::Sum_seeScrLabel134_Script(ExecutionContext& ctx) {
  const std::string corporationType = ctx.GetSystemText("CorpType");
  ctx.FormatLabel({corporationType});
}

// --- Amount rows: each copies its source amount unchanged (sign kept, no
// rounding, no floor at zero).

// Gross income: Schedule 1 miscellaneous gross revenue.
void SumT22025::Sum_Sum_2_Script(ExecutionContext& ctx) {
  const Decimal grossRevenue = ctx.GetValue("S1", "GrossRevenue");
  ctx.Assign("Sum", "Sum_2", ctx.CurrentMultiple(), grossRevenue);
}

// Net income: net income (loss) per the financial statements, Schedule 1.
void SumT22025::Sum_Sum_4_Script(ExecutionContext& ctx) {
  const Decimal netEarnings = ctx.GetValue("S1", "NetEarnings");
  ctx.Assign("Sum", "Sum_4", ctx.CurrentMultiple(), netEarnings);
}

// Taxable income: T2 line 360.
void SumT22025::Sum_Sum_8_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  ctx.Assign("Sum", "Sum_8", ctx.CurrentMultiple(), taxableIncome);
}

// Donations: charitable donations and gifts, Schedule 1 line 112.
void SumT22025::Sum_seeCalc1056_Script(ExecutionContext& ctx) {
  const Decimal line112 = ctx.GetValue("S1", "S1Line112");
  ctx.Assign("Sum", "seeCalc1056", ctx.CurrentMultiple(), line112);
}

// Canadian active business income: T2 line 400.
void SumT22025::Sum_Sum_10_Script(ExecutionContext& ctx) {
  const Decimal line400 = ctx.GetValue("T2_4", "Line400");
  ctx.Assign("Sum", "Sum_10", ctx.CurrentMultiple(), line400);
}

// Taxable dividends paid that qualify for a dividend refund: Schedule 3 line 460.
void SumT22025::Sum_seeCalc1069_Script(ExecutionContext& ctx) {
  const Decimal line460 = ctx.GetValue("S3B", "S3Line460");
  ctx.Assign("Sum", "seeCalc1069", ctx.CurrentMultiple(), line460);
}

// Base amount of Part I tax: T2 line 550.
void SumT22025::Sum_seeCalc1068_Script(ExecutionContext& ctx) {
  const Decimal line550 = ctx.GetValue("T2_7", "Line550");
  ctx.Assign("Sum", "seeCalc1068", ctx.CurrentMultiple(), line550);
}

// Small business deduction: T2 line 430.
void SumT22025::Sum_seeCalc1067_Script(ExecutionContext& ctx) {
  const Decimal line430 = ctx.GetValue("T2_4", "Line430");
  ctx.Assign("Sum", "seeCalc1067", ctx.CurrentMultiple(), line430);
}

// Foreign tax credit: the Schedule 21 non-business and business credits together.
void SumT22025::Sum_seeCalc1060_Script(ExecutionContext& ctx) {
  const Decimal nonBusinessCredit = ctx.GetValue("S21", "FFNBITC");
  const Decimal businessCredit = ctx.GetValue("S21", "FFBITC");
  ctx.Assign("Sum", "seeCalc1060", ctx.CurrentMultiple(), ctx.add(nonBusinessCredit, businessCredit));
}

// Investment tax credit: the Schedule 31 credits total.
void SumT22025::Sum_seeCalc1059_Script(ExecutionContext& ctx) {
  const Decimal investmentCredits = ctx.GetValue("S31_14", "S31LineB6");
  ctx.Assign("Sum", "seeCalc1059", ctx.CurrentMultiple(), investmentCredits);
}

// General tax reduction for Canadian-controlled private corporations.
void SumT22025::Sum_seeCalc1058_Script(ExecutionContext& ctx) {
  const Decimal reduction = ctx.GetValue("T2_5", "GTRCLineL");
  ctx.Assign("Sum", "seeCalc1058", ctx.CurrentMultiple(), reduction);
}

// General tax reduction for other corporations.
void SumT22025::Sum_seeCalc1057_Script(ExecutionContext& ctx) {
  const Decimal reduction = ctx.GetValue("T2_5", "GTRLineV");
  ctx.Assign("Sum", "seeCalc1057", ctx.CurrentMultiple(), reduction);
}

// Part I tax payable.
void SumT22025::Sum_seeCalc1066_Script(ExecutionContext& ctx) {
  const Decimal partITax = ctx.GetValue("T2_7", "Pt1TaxPayable");
  ctx.Assign("Sum", "seeCalc1066", ctx.CurrentMultiple(), partITax);
}

// Part IV tax payable: Schedule 3 line 360.
void SumT22025::Sum_seeCalc1063_Script(ExecutionContext& ctx) {
  const Decimal partIVTax = ctx.GetValue("S3_2", "PtIVTax");
  ctx.Assign("Sum", "seeCalc1063", ctx.CurrentMultiple(), partIVTax);
}

// Part III.1 tax payable: T2 line 710.
void SumT22025::Sum_seeCalc1062_Script(ExecutionContext& ctx) {
  const Decimal line710 = ctx.GetValue("T2_8", "Line710");
  ctx.Assign("Sum", "seeCalc1062", ctx.CurrentMultiple(), line710);
}

// Investment tax credit refund: T2 line 780.
void SumT22025::Sum_seeCalc1065_Script(ExecutionContext& ctx) {
  const Decimal line780 = ctx.GetValue("T2_8", "Line780");
  ctx.Assign("Sum", "seeCalc1065", ctx.CurrentMultiple(), line780);
}

// Net provincial or territorial tax payable: T2 line 760.
void SumT22025::Sum_seeCalc1061_Script(ExecutionContext& ctx) {
  const Decimal line760 = ctx.GetValue("T2_8", "Line760");
  ctx.Assign("Sum", "seeCalc1061", ctx.CurrentMultiple(), line760);
}

// Dividend refund: T2 line 784.
void SumT22025::Sum_seeCalc1064_Script(ExecutionContext& ctx) {
  const Decimal line784 = ctx.GetValue("T2_8", "Line784");
  ctx.Assign("Sum", "seeCalc1064", ctx.CurrentMultiple(), line784);
}

// The page prints whenever its form is in the return.
void SumT22025::Sum_PrintSum1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("Sum", "PrintSum1", ctx.CurrentMultiple(), 1);
}

}  // namespace sabrenix
