// Scripts of Schedule 2 page 4: the continuity of the additional deduction
// for gifts of medicine, its formula and the amount applied, and the
// worksheet of balances carried forward by year of origin.
#include "federal/S2_4T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Part 5: additional deduction for gifts of medicine.

// Amount 5A: the balances of the six preceding years of origin.
void S2_4T22025::S2_4_S2_3_1_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "DonationsWorkchart_2",
      {ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr1"), ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr2"),
       ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr3"), ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr4"),
       ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr5"), ctx.GetValue("DonationsWorkchart_2", "GMUnusedYr6")});
  ctx.Assign("S2_4", "S2_3_1", ctx.CurrentMultiple(), total);
}

// Line 640: amount 5A less the deduction expired (line 639), not below 0.
void S2_4T22025::S2_4_S2Line640_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2_4", "S2_3_1");
  const Decimal expired = ctx.GetValue("S2_4", "S2Line639");
  ctx.Assign("S2_4", "S2Line640", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(opening, expired)}));
}

// Amount 5B: the gain, proceeds (line 602) less cost (line 601), not below 0.
void S2_4T22025::S2_4_S2_3_7_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S2_4", "S2Line602");
  const Decimal cost = ctx.GetValue("S2_4", "S2Line601");
  ctx.Assign("S2_4", "S2_3_7", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(proceeds, cost)}));
}

// Amount 5C: half the gain, in whole dollars.
void S2_4T22025::S2_4_S2_3_8_Script(ExecutionContext& ctx) {
  const Decimal gain = ctx.GetValue("S2_4", "S2_3_7");
  ctx.Assign("S2_4", "S2_3_8", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(gain, 2.0), 0));  // 50 % of the gain
}

// a of the formula: the lesser of the cost and amount 5C, while there are proceeds.
void S2_4T22025::S2_4_seeCalc25_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S2_4", "S2Line602");
  const Decimal cost = ctx.GetValue("S2_4", "S2Line601");
  const Decimal halfGain = ctx.GetValue("S2_4", "S2_3_8");
  ctx.Assign("S2_4", "seeCalc25", ctx.CurrentMultiple(), ctx.gt(proceeds, 0.0) ? ctx.Minimum({cost, halfGain}) : ctx.ToDecimal(0));
}

// b of the formula: the eligible amount of the gifts, while there are proceeds.
void S2_4T22025::S2_4_seeCalc26_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S2_4", "S2Line602");
  const Decimal eligible = ctx.GetValue("S2_4", "S2Line600");
  ctx.Assign("S2_4", "seeCalc26", ctx.CurrentMultiple(), ctx.gt(proceeds, 0.0) ? eligible : ctx.ToDecimal(0));
}

// Line 610: a x b / c, the deduction earned by the year's gifts of medicine;
// nothing without proceeds, so nothing is divided by 0.
void S2_4T22025::S2_4_S2Line610_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S2_4", "S2Line602");
  if (!ctx.gt(proceeds, 0.0)) {
    ctx.Assign("S2_4", "S2Line610", ctx.CurrentMultiple(), ctx.ToDecimal(0));
    return;
  }
  const Decimal cost = ctx.GetValue("S2_4", "S2Line601");
  const Decimal halfGain = ctx.GetValue("S2_4", "S2_3_8");
  const Decimal eligible = ctx.GetValue("S2_4", "S2Line600");
  const Decimal a = ctx.Minimum({cost, halfGain});
  ctx.Assign("S2_4", "S2Line610", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(ctx.multiply(a, eligible), proceeds), 0));
}

// Lines 650 plus 610 (the inner subtotal, amount 5D beside it).
void S2_4T22025::S2_4_seeCalc436_Script(ExecutionContext& ctx) {
  const Decimal transferred = ctx.GetValue("S2_4", "S2Line650");
  const Decimal earned = ctx.GetValue("S2_4", "S2Line610");
  ctx.Assign("S2_4", "seeCalc436", ctx.CurrentMultiple(), ctx.add(transferred, earned));
}

// Amount 5D: lines 650 plus 610.
void S2_4T22025::S2_4_S2LineR_Script(ExecutionContext& ctx) {
  const Decimal transferred = ctx.GetValue("S2_4", "S2Line650");
  const Decimal earned = ctx.GetValue("S2_4", "S2Line610");
  ctx.Assign("S2_4", "S2LineR", ctx.CurrentMultiple(), ctx.add(transferred, earned));
}

// Amount 5E: lines 640, 650 and 610.
void S2_4T22025::S2_4_S2_3_11_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2_4", "S2Line640");
  const Decimal transferred = ctx.GetValue("S2_4", "S2Line650");
  const Decimal earned = ctx.GetValue("S2_4", "S2Line610");
  ctx.Assign("S2_4", "S2_3_11", ctx.CurrentMultiple(), ctx.add(ctx.add(opening, transferred), earned));
}

// Line 660: the whole balance available, up to net income left after the
// charitable donations, cultural and ecological gifts claimed.
void S2_4T22025::S2_4_S2Medicines_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "Line300");
  const Decimal claimedBefore =
      ctx.add(ctx.add(ctx.GetValue("T2_3", "Line311"), ctx.GetValue("T2_3", "Line313")), ctx.GetValue("T2_3", "Line314"));
  const Decimal subtotal = ctx.GetValue("S2_4", "S2_3_11");
  const Decimal adjustment = ctx.GetValue("S2_4", "S2Line655");
  const Decimal incomeLeft = ctx.Maximum(0.0, {ctx.subtract(netIncome, claimedBefore)});
  const Decimal available = ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)});
  ctx.Assign("S2_4", "S2Medicines", ctx.CurrentMultiple(), ctx.Minimum({incomeLeft, available}));
}

// Lines 655 plus 660 (the inner subtotal).
void S2_4T22025::S2_4_seeCalc438_Script(ExecutionContext& ctx) {
  const Decimal adjustment = ctx.GetValue("S2_4", "S2Line655");
  const Decimal applied = ctx.GetValue("S2_4", "S2Medicines");
  ctx.Assign("S2_4", "seeCalc438", ctx.CurrentMultiple(), ctx.add(adjustment, applied));
}

// Amount 5F: lines 655 plus 660.
void S2_4T22025::S2_4_S2LineT_Script(ExecutionContext& ctx) {
  const Decimal adjustment = ctx.GetValue("S2_4", "S2Line655");
  const Decimal applied = ctx.GetValue("S2_4", "S2Medicines");
  ctx.Assign("S2_4", "S2LineT", ctx.CurrentMultiple(), ctx.add(adjustment, applied));
}

// Line 680: the closing balance, amount 5E less line 655 and line 660, each step not below 0.
void S2_4T22025::S2_4_S2Line680_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S2_4", "S2_3_11");
  const Decimal adjustment = ctx.GetValue("S2_4", "S2Line655");
  const Decimal applied = ctx.GetValue("S2_4", "S2Medicines");
  const Decimal afterAdjustment = ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)});
  ctx.Assign("S2_4", "S2Line680", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(afterAdjustment, applied)}));
}

// --- Part 6: the year of origin of each row, one year before the row below;
// the current year's row is the tax year end.

void S2_4T22025::S2_4_S2_3_58_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_58", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

void S2_4T22025::S2_4_S2_3_49_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_49", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_58"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_S2_3_42_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_42", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_49"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_S2_3_35_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_35", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_42"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_S2_3_28_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_28", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_35"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_S2_3_21_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_21", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_28"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_S2_3_16_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "S2_3_16", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_21"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_seeCalc434_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "seeCalc434", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "S2_3_16"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_seeCalc433_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "seeCalc433", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "seeCalc434"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_seeCalc432_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "seeCalc432", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "seeCalc433"), ctx.ToDecimal(-1)));
}

void S2_4T22025::S2_4_seeCalc431_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "seeCalc431", ctx.CurrentMultiple(), ctx.YearMath(ctx.GetValue("S2_4", "seeCalc432"), ctx.ToDecimal(-1)));
}

// Cells no balance fills: ecologically sensitive land given before February
// 11, 2014 (its ten years have run out) and the 10th year of later gifts
// (the workchart's expired amount).

void S2_4T22025::S2_4_seeCalc425_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "seeCalc425", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_82_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_82", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_89_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_89", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_96_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_96", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_103_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_103", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_110_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_110", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

void S2_4T22025::S2_4_S2_3_119_Script(ExecutionContext& ctx) { ctx.Assign("S2_4", "S2_3_119", ctx.CurrentMultiple(), ctx.ToDecimal(0)); }

// Totals of the years of origin (the 5th preceding year first) and with the current year.

void S2_4T22025::S2_4_S2Part1CF_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2_3_22"), ctx.GetValue("S2_4", "S2_3_29"), ctx.GetValue("S2_4", "S2_3_36"),
      ctx.GetValue("S2_4", "S2_3_43"), ctx.GetValue("S2_4", "S2_3_50")});
  ctx.Assign("S2_4", "S2Part1CF", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2_3_65_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2Part1CF"), ctx.GetValue("S2_4", "S2_3_59")});
  ctx.Assign("S2_4", "S2_3_65", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2Part4CF_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2_3_79"), ctx.GetValue("S2_4", "S2_3_86"), ctx.GetValue("S2_4", "S2_3_93"),
      ctx.GetValue("S2_4", "S2_3_100"), ctx.GetValue("S2_4", "S2_3_107")});
  ctx.Assign("S2_4", "S2Part4CF", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2_3_122_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2Part4CF"), ctx.GetValue("S2_4", "S2_3_116")});
  ctx.Assign("S2_4", "S2_3_122", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2Part5CF_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2_3_82"), ctx.GetValue("S2_4", "S2_3_89"), ctx.GetValue("S2_4", "S2_3_96"),
      ctx.GetValue("S2_4", "S2_3_103"), ctx.GetValue("S2_4", "S2_3_110")});
  ctx.Assign("S2_4", "S2Part5CF", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2_3_126_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2Part5CF"), ctx.GetValue("S2_4", "S2_3_119")});
  ctx.Assign("S2_4", "S2_3_126", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_seeCalc409_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "seeCalc425"), ctx.GetValue("S2_4", "seeCalc426"), ctx.GetValue("S2_4", "seeCalc427"),
      ctx.GetValue("S2_4", "seeCalc428"), ctx.GetValue("S2_4", "seeCalc400"), ctx.GetValue("S2_4", "seeCalc404"),
      ctx.GetValue("S2_4", "seeCalc405"), ctx.GetValue("S2_4", "seeCalc406"), ctx.GetValue("S2_4", "seeCalc407"),
      ctx.GetValue("S2_4", "seeCalc408")});
  ctx.Assign("S2_4", "seeCalc409", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_seeCalc411_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "seeCalc409"), ctx.GetValue("S2_4", "seeCalc410")});
  ctx.Assign("S2_4", "seeCalc411", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2Part6CF_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2_3_134"), ctx.GetValue("S2_4", "S2_3_138"), ctx.GetValue("S2_4", "S2_3_142"),
      ctx.GetValue("S2_4", "S2_3_146"), ctx.GetValue("S2_4", "S2_3_150")});
  ctx.Assign("S2_4", "S2Part6CF", ctx.CurrentMultiple(), total);
}

void S2_4T22025::S2_4_S2_3_158_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_4", {
      ctx.GetValue("S2_4", "S2Part6CF"), ctx.GetValue("S2_4", "S2_3_155")});
  ctx.Assign("S2_4", "S2_3_158", ctx.CurrentMultiple(), total);
}

// --- Footer and print flag.

void S2_4T22025::S2_4_seeCalc398_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S2_4", "seeCalc398", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with page 1 of the schedule.
void S2_4T22025::S2_4_PrintS2_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_4", "PrintS2_4", ctx.CurrentMultiple(), ctx.GetValue("S2", "PrintT2S2"));
}

}  // namespace sabrenix
