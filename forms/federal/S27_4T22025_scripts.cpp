// Scripts of Schedule 27 page 4: the entered pairs and the manufacturing
// and processing profits deduction.
#include "federal/S27_4T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kGeneralRate = 0.13;        // manufacturing and processing profits deduction rate
constexpr double kForeignCreditFactor = 4;   // foreign business income tax credit multiplier

Decimal secondPair(ExecutionContext& ctx) { return ctx.add(ctx.GetValue("S27_4", "MPPD81"), ctx.GetValue("S27_4", "MPPD79")); }

// Amount V: line 200 less the small business deduction basis, not below 0.
Decimal amountV(ExecutionContext& ctx) {
  return ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S27_4", "S27Line200"), ctx.GetValue("S27_4", "S27Line2731"))});
}

// The basis, investment income and four times the foreign credit.
Decimal taxableIncomeReductions(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.GetValue("S27_4", "S27Line2733"), ctx.GetValue("S27_4", "S27Line2734")), ctx.GetValue("S27_4", "S27Line2736"));
}

}  // namespace

// --- The entered pairs at the top.

void S27_4T22025::S27_4_MPPD77_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "MPPD77", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_4", "MPPD75"), ctx.GetValue("S27_4", "MPPD78")));
}

void S27_4T22025::S27_4_seeCalc37_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "seeCalc37", ctx.CurrentMultiple(), secondPair(ctx));
}

void S27_4T22025::S27_4_MPPD80_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "MPPD80", ctx.CurrentMultiple(), secondPair(ctx));
}

// The first pair's total less the second's (page 2 line 125); may be negative.
void S27_4T22025::S27_4_RIncome_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "RIncome", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S27_4", "MPPD77"), ctx.GetValue("S27_4", "MPPD80")));
}

// --- The deduction.

void S27_4T22025::S27_4_seeCalc38_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "seeCalc38", ctx.CurrentMultiple(), amountV(ctx));
}

// Amount V (T2 page 5 and page 6 read it).
void S27_4T22025::S27_4_S27LineV_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "S27LineV", ctx.CurrentMultiple(), amountV(ctx));
}

// Aggregate investment income (T2 line 440), for a CCPC (company type 1) only.
void S27_4T22025::S27_4_S27Line2734_Script(ExecutionContext& ctx) {
  const Decimal ccpc = ctx.ToDecimalBool(ctx.equals(ctx.GetSystemValue("CompanyType"), 1.0));
  ctx.Assign("S27_4", "S27Line2734", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("T2_6", "Line440"), ccpc));
}

// Four times the foreign business income tax credit, in whole dollars.
void S27_4T22025::S27_4_S27Line2736_Script(ExecutionContext& ctx) {
  const Decimal credit = ctx.GetValue("S27_4", "S27Line2735");
  ctx.Assign("S27_4", "S27Line2736", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(credit, kForeignCreditFactor), 0));
}

void S27_4T22025::S27_4_seeCalc39_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "seeCalc39", ctx.CurrentMultiple(), taxableIncomeReductions(ctx));
}

void S27_4T22025::S27_4_S27_4_16_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "S27_4_16", ctx.CurrentMultiple(), taxableIncomeReductions(ctx));
}

// Amount Y: taxable income less those amounts, not below 0.
void S27_4T22025::S27_4_S27LineY_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_4", "S27Line2732"), ctx.GetValue("S27_4", "S27_4_16"));
  ctx.Assign("S27_4", "S27LineY", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// The lesser of amounts V and Y.
void S27_4T22025::S27_4_S27_4_38_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "S27_4_38", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S27_4", "S27LineV"), ctx.GetValue("S27_4", "S27LineY")}));
}

// The general deduction: 13 % of the lesser amount, in whole dollars.
void S27_4T22025::S27_4_MPPDZ_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_4", "MPPDZ", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S27_4", "S27_4_38"), kGeneralRate), 0));
}

// The deduction of T2 line 616: the general, electrical energy and steam,
// and zero-emission technology manufacturing deductions.
void S27_4T22025::S27_4_MPPDDedn_Script(ExecutionContext& ctx) {
  const Decimal general = ctx.add(ctx.GetValue("S27_4", "MPPDZ"), ctx.GetValue("S27_4", "S27_4_43"));
  ctx.Assign("S27_4", "MPPDDedn", ctx.CurrentMultiple(), ctx.add(general, ctx.GetValue("S27_4", "S27ZEV")));
}

void S27_4T22025::S27_4_S27_4_45_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27_4", "S27_4_45", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
