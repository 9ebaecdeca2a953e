// Field scripts of the taxable income section of T2 page 3: net income, the
// deductions of lines 311 to 352, subtotals B and C, taxable income (line 360).
#include "t2/T2_3T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Line 300 and the deductions. Most are declared copies of their source
// as the schedule gives it (the schedules apply their own limits); these two
// are computed.

// Line 325: "3.5 times the Part VI.1 tax payable at line 724", in whole dollars.
void T2_3T22025::T2_3_Line325_Script(ExecutionContext& ctx) {
  const Decimal line724 = ctx.GetValue("T2_8", "Line724");
  const Decimal line325 = ctx.multiply(line724, 3.5);  // Part VI.1 tax deduction factor
  ctx.Assign("T2_3", "Line325", ctx.CurrentMultiple(), ctx.Round(line325, 0));
}

// Line 332: net capital losses of previous tax years. Schedule 4 gives the
// capital losses applied at their full amount; the deduction is half of it,
// in whole dollars.
void T2_3T22025::T2_3_Line332_Script(ExecutionContext& ctx) {
  const Decimal capitalLossesApplied = ctx.GetValue("SCH4_3", "S4Line225");
  const Decimal line332 = ctx.Divide(capitalLossesApplied, 2);  // capital gains inclusion rate of one half
  ctx.Assign("T2_3", "Line332", ctx.CurrentMultiple(), ctx.Round(line332, 0));
}

// --- Subtotals and taxable income.

// Subtotal B: the deductions of lines 311 to 352, down to the whole dollar.
// Line 336 is one of them: the restricted interest and financing expenses
// that Schedule 4 lets the corporation claim exist only to reduce taxable
// income, and the form's subtotal adds every line from 311 to 352.
void T2_3T22025::T2_3_T2_3_72_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("T2_3", {ctx.GetValue("T2_3", "Line352"), ctx.GetValue("T2_3", "Line311"),
                                         ctx.GetValue("T2_3", "Line313"), ctx.GetValue("T2_3", "Line314"),
                                         ctx.GetValue("T2_3", "Line320"), ctx.GetValue("T2_3", "Line325"),
                                         ctx.GetValue("T2_3", "Line331"), ctx.GetValue("T2_3", "Line332"),
                                         ctx.GetValue("T2_3", "Line333"), ctx.GetValue("T2_3", "Line334"),
                                         ctx.GetValue("T2_3", "Line335"), ctx.GetValue("T2_3", "Line336"),
                                         ctx.GetValue("T2_3", "Line340"), ctx.GetValue("T2_3", "Line350")});
  ctx.Assign("T2_3", "T2_3_72", ctx.CurrentMultiple(), ctx.Floor(total));
}

// Amount C: "amount A minus amount B (if negative, enter "0")".
void T2_3T22025::T2_3_T2_3_74_Script(ExecutionContext& ctx) {
  const Decimal amountA = ctx.GetValue("T2_3", "Line300");
  const Decimal amountB = ctx.GetValue("T2_3", "T2_3_72");
  ctx.Assign("T2_3", "T2_3_74", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(amountA, amountB)}));
}

// Line 360, taxable income: amount C plus amount D, in whole dollars. D is
// added after C was kept at 0 or more, so the additions of line 355 are taxed
// even when the deductions exceed net income.
void T2_3T22025::T2_3_Line360_Script(ExecutionContext& ctx) {
  const Decimal amountC = ctx.GetValue("T2_3", "T2_3_74");
  const Decimal amountD = ctx.GetValue("T2_3", "Line355");
  ctx.Assign("T2_3", "Line360", ctx.CurrentMultiple(), ctx.Round(ctx.add(amountC, amountD), 0));
}

// --- Net income left for the loss deductions of Schedule 4.

// Net income less the donations, gifts, dividend, Part VI.1, credit union
// and prospector's deductions, at 0 or more; the loss lines (331 to 336) and
// line 352 are not taken off, since the losses are what this figure absorbs.
void T2_3T22025::T2_3_NIPreLosses_Script(ExecutionContext& ctx) {
  const Decimal line300 = ctx.GetValue("T2_3", "Line300");
  const Decimal giftsAndDividends =
      ctx.Sum("T2_3", {ctx.GetValue("T2_3", "Line311"), ctx.GetValue("T2_3", "Line313"), ctx.GetValue("T2_3", "Line314"),
                       ctx.GetValue("T2_3", "Line320"), ctx.GetValue("T2_3", "Line325")});
  const Decimal withCreditUnion = ctx.add(giftsAndDividends, ctx.GetValue("T2_3", "Line340"));
  const Decimal deductions = ctx.add(withCreditUnion, ctx.GetValue("T2_3", "Line350"));
  ctx.Assign("T2_3", "NIPreLosses", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(line300, deductions)}));
}

// The same figure for Alberta purposes: from Alberta Schedule 12 when the
// corporation reports a different Alberta taxable income or different
// Alberta claims or balances, else the federal figure.
void T2_3T22025::T2_3_AB_NIPreLosses_Script(ExecutionContext& ctx) {
  const bool differentIncome = ctx.GetValueBool("AT1_2", "Line60A");
  const bool differentClaims = ctx.GetValueBool("AT1_2", "Line61A");
  Decimal albertaFigure = ctx.GetValue("T2_3", "NIPreLosses");
  if (differentIncome || differentClaims) {
    const Decimal albertaNetIncome = ctx.GetValue("AT112_2", "AT112_2_1");
    const Decimal albertaDeductions =
        ctx.Sum("AT112_2", {ctx.GetValue("AT112_2", "AT12Line056"), ctx.GetValue("AT112_2", "AT112_2_5"),
                            ctx.GetValue("AT112_2", "AT112_2_8"), ctx.GetValue("AT112_2", "AT112_2_10"),
                            ctx.GetValue("AT112_2", "AT112_2_27"), ctx.GetValue("AT112_2", "AT112_2_30")});
    albertaFigure = ctx.Maximum(0, {ctx.subtract(albertaNetIncome, albertaDeductions)});
  }
  ctx.Assign("T2_3", "AB_NIPreLosses", ctx.CurrentMultiple(), albertaFigure);
}

}  // namespace sabrenix
