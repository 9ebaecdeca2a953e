// Field scripts of T2 page 6: the refundable portion of Part I tax (amounts
// A to N, lines 440, 445 and 450), the e-file flag, the roll-forward value
// and the footer.
#include "t2/T2_6T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "t2/refundable_tax_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Investment income, amounts A to E.

// Line 440: aggregate investment income from Schedule 7.
void T2_6T22025::T2_6_Line440_Script(ExecutionContext& ctx) {
  const Decimal aggregateInvestmentIncome = ctx.GetValue("S7", "AggInvestmentIncome");
  ctx.Assign("T2_6", "Line440", ctx.CurrentMultiple(), ctx.multiply(aggregateInvestmentIncome, ccpcFactor(ctx)));
}

// Amount A: line 440 x 30 2/3 %, in whole dollars.
void T2_6T22025::T2_6_T2_6_3_Script(ExecutionContext& ctx) {
  const Decimal line440 = ctx.GetValue("T2_6", "Line440");
  const Decimal amountA = ctx.multiply(line440, 0.3066666);  // 30 2/3 % refundable rate
  ctx.Assign("T2_6", "T2_6_3", ctx.CurrentMultiple(), ctx.Round(amountA, 0));
}

// Amount B: foreign non-business income tax credit of line 632.
void T2_6T22025::T2_6_seeCalc645_Script(ExecutionContext& ctx) {
  const Decimal line632 = ctx.GetValue("T2_7", "Line632");
  ctx.Assign("T2_6", "seeCalc645", ctx.CurrentMultiple(), ctx.multiply(line632, ccpcFactor(ctx)));
}

// Line 445: foreign investment income from Schedule 7.
void T2_6T22025::T2_6_Line445_Script(ExecutionContext& ctx) {
  const Decimal foreignInvestmentIncome = ctx.GetValue("S7_1a", "ForInvestmentIncome");
  ctx.Assign("T2_6", "Line445", ctx.CurrentMultiple(), ctx.multiply(foreignInvestmentIncome, ccpcFactor(ctx)));
}

// Amount C: line 445 x 8 %, in whole dollars.
void T2_6T22025::T2_6_seeCalc641_Script(ExecutionContext& ctx) {
  const Decimal line445 = ctx.GetValue("T2_6", "Line445");
  const Decimal amountC = ctx.multiply(line445, 0.08);  // 8 % of foreign investment income
  ctx.Assign("T2_6", "seeCalc641", ctx.CurrentMultiple(), ctx.Round(amountC, 0));
}

// Subtotal: amount B minus amount C, if negative 0.
void T2_6T22025::T2_6_T2_6_6_Script(ExecutionContext& ctx) {
  const Decimal amountB = ctx.GetValue("T2_6", "seeCalc645");
  const Decimal amountC = ctx.GetValue("T2_6", "seeCalc641");
  const Decimal difference = ctx.subtract(amountB, amountC);
  ctx.Assign("T2_6", "T2_6_6", ctx.CurrentMultiple(), ctx.Maximum({difference, Decimal::zero()}));
}

// Amount E: amount A minus amount D, if negative 0.
void T2_6T22025::T2_6_T2_6_8_Script(ExecutionContext& ctx) {
  const Decimal amountA = ctx.GetValue("T2_6", "T2_6_3");
  const Decimal amountD = ctx.GetValue("T2_6", "T2_6_6");
  ctx.Assign("T2_6", "T2_6_8", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountA, amountD)}));
}

// --- Taxable income, amounts F to L.

// Amount F: taxable income, line 360.
void T2_6T22025::T2_6_T2_6_9_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  ctx.Assign("T2_6", "T2_6_9", ctx.CurrentMultiple(), ctx.multiply(taxableIncome, ccpcFactor(ctx)));
}

// The line 632 credit again, to be grossed up into amount H.
void T2_6T22025::T2_6_T2_6_seeCalc512_Script(ExecutionContext& ctx) {
  const Decimal line632 = ctx.GetValue("T2_7", "Line632");
  ctx.Assign("T2_6", "T2_6_seeCalc512", ctx.CurrentMultiple(), ctx.multiply(line632, ccpcFactor(ctx)));
}

// Amount H: the line 632 credit x 75/29, multiplied first, in whole dollars.
void T2_6T22025::T2_6_seeCalc653_Script(ExecutionContext& ctx) {
  const Decimal line632 = ctx.GetValue("T2_6", "T2_6_seeCalc512");
  const Decimal grossedUp = ctx.Divide(ctx.multiply(line632, 75), 29);  // 75/29 gross-up factor
  ctx.Assign("T2_6", "seeCalc653", ctx.CurrentMultiple(), ctx.Round(grossedUp, 0));
}

// Foreign business income tax credit of line 636.
void T2_6T22025::T2_6_T2_6_13_Script(ExecutionContext& ctx) {
  const Decimal line636 = ctx.GetValue("T2_7", "Line636");
  ctx.Assign("T2_6", "T2_6_13", ctx.CurrentMultiple(), ctx.multiply(line636, ccpcFactor(ctx)));
}

// Amount I: the line 636 credit x 4, in cents (not whole dollars).
void T2_6T22025::T2_6_T2_6_14_Script(ExecutionContext& ctx) {
  const Decimal line636 = ctx.GetValue("T2_6", "T2_6_13");
  const Decimal grossedUp = ctx.multiply(line636, 4);  // gross-up factor of the business credit
  ctx.Assign("T2_6", "T2_6_14", ctx.CurrentMultiple(), ctx.Round(grossedUp, 2));
}

// Subtotal (add amounts G to I), in the first amount column.
void T2_6T22025::T2_6_T2_6_15_Script(ExecutionContext& ctx) {
  const Decimal amountG = ctx.GetValue("T2_6", "T2_6_10");
  const Decimal amountH = ctx.GetValue("T2_6", "seeCalc653");
  const Decimal amountI = ctx.GetValue("T2_6", "T2_6_14");
  ctx.Assign("T2_6", "T2_6_15", ctx.CurrentMultiple(), ctx.add(ctx.add(amountG, amountH), amountI));
}

// Amount J: the same subtotal, computed again, in the middle column.
void T2_6T22025::T2_6_T2_6_seeCalc513_Script(ExecutionContext& ctx) {
  const Decimal amountG = ctx.GetValue("T2_6", "T2_6_10");
  const Decimal amountH = ctx.GetValue("T2_6", "seeCalc653");
  const Decimal amountI = ctx.GetValue("T2_6", "T2_6_14");
  ctx.Assign("T2_6", "T2_6_seeCalc513", ctx.CurrentMultiple(), ctx.add(ctx.add(amountG, amountH), amountI));
}

// Amount K: amount F minus amount J, if negative 0.
void T2_6T22025::T2_6_T2_6_16_Script(ExecutionContext& ctx) {
  const Decimal amountF = ctx.GetValue("T2_6", "T2_6_9");
  const Decimal amountJ = ctx.GetValue("T2_6", "T2_6_15");
  ctx.Assign("T2_6", "T2_6_16", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountF, amountJ)}));
}

// Amount L: amount K x 30 2/3 %, in whole dollars.
void T2_6T22025::T2_6_T2_6_17_Script(ExecutionContext& ctx) {
  const Decimal amountK = ctx.GetValue("T2_6", "T2_6_16");
  const Decimal amountL = ctx.multiply(amountK, 0.3066666);  // 30 2/3 % refundable rate
  ctx.Assign("T2_6", "T2_6_17", ctx.CurrentMultiple(), ctx.Round(amountL, 0));
}

// --- Part I tax, amount M, and line 450.

// Amount M: Part I tax payable (line 700) minus the investment tax credit
// refund (line 780), if negative 0.
void T2_6T22025::T2_6_T2_6_21_Script(ExecutionContext& ctx) {
  const Decimal partITaxPayable = ctx.GetValue("T2_7", "Pt1TaxPayable");
  const Decimal line780 = ctx.GetValue("T2_8", "Line780");
  const Decimal amountM = ctx.Maximum(0, {ctx.subtract(partITaxPayable, line780)});
  ctx.Assign("T2_6", "T2_6_21", ctx.CurrentMultiple(), ctx.multiply(amountM, ccpcFactor(ctx)));
}

// Line 450, amount N: amount E, L or M, whichever is the least (to the
// non-eligible refundable dividend tax on hand, T2_6_2 amount H).
void T2_6T22025::T2_6_Line450_Script(ExecutionContext& ctx) {
  const Decimal amountE = ctx.GetValue("T2_6", "T2_6_8");
  const Decimal amountL = ctx.GetValue("T2_6", "T2_6_17");
  const Decimal amountM = ctx.GetValue("T2_6", "T2_6_21");
  ctx.Assign("T2_6", "Line450", ctx.CurrentMultiple(), ctx.Minimum({amountE, amountL, amountM}));
}

// --- Hidden values and footer.

// The e-file flag: any of lines 440, 445 and 450 holds an amount.
void T2_6T22025::T2_6_T2_6_1_Script(ExecutionContext& ctx) {
  const Decimal line440 = ctx.GetValue("T2_6", "Line440");
  const Decimal line445 = ctx.GetValue("T2_6", "Line445");
  const Decimal line450 = ctx.GetValue("T2_6", "Line450");
  const Decimal total = ctx.add(ctx.add(line440, line445), line450);
  ctx.AssignBool("T2_6", "T2_6_1", ctx.CurrentMultiple(), ctx.notEquals(total, 0));
}

// Aggregate investment income of a substantive CCPC that is not a CCPC
// throughout the year: next year's low rate income pool (Schedule 54 line 140).
void T2_6T22025::T2_6_NextYearLine140_S54_Script(ExecutionContext& ctx) {
  const Decimal aggregateInvestmentIncome = ctx.GetValue("S7", "AggInvestmentIncome");
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const Decimal onlySubstantive = ctx.ToDecimalBool(substantive && !ccpcAllYear);
  ctx.Assign("T2_6", "NextYearLine140_S54", ctx.CurrentMultiple(), ctx.multiply(aggregateInvestmentIncome, onlySubstantive));
}

// Footer: the version stamp with the build.
void T2_6T22025::T2_6_T2_6_37_Script(ExecutionContext& ctx) {
  const std::string stamp = versionStampWithBuild(ctx);
  ctx.AssignStr("T2_6", "T2_6_37", ctx.CurrentMultiple(), stamp);
}

}  // namespace sabrenix
