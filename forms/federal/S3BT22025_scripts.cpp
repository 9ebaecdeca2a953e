// Scripts of Schedule 3, page 3, outside the payee rows: the copy's page
// number and totals switch, Part 2 continued, the totals and lines of Part 3
// with the refund bases, Part 4, the checks, inclusion and footer.
#include "federal/S3BT22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The totals switch as 1 or 0.
Decimal totalsSwitch(ExecutionContext& ctx) { return ctx.GetValue("S3B", "S3B_4"); }

// The refund bases are 38 1/3 % of the dividends paid.
constexpr double kRefundRate = 0.3833333;

}  // namespace

// --- Copy bookkeeping.

void S3BT22025::S3B_S3BPageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BPageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S3B", "S3BPageNo"), 1.0));
}

void S3BT22025::S3B_S3B_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3B_3", ctx.CurrentMultiple(), ctx.GetValue("S3B", "S3BPageNo"));
}

// The switch by which the totals of Parts 3 and 4 count.
void S3BT22025::S3B_S3B_4_Script(ExecutionContext& ctx) {
  const bool same = ctx.equals(ctx.GetValue("S3B", "S3BPageNo"), ctx.GetValue("S3B", "S3B_3"));
  ctx.AssignBool("S3B", "S3B_4", ctx.CurrentMultiple(), same);
}

// Part 2 lines 320 to 345 hold amounts to file.
void S3BT22025::S3B_S3B_5_Script(ExecutionContext& ctx) {
  const bool same = ctx.equals(ctx.GetValue("S3B", "S3BPageNo"), ctx.GetValue("S3B", "S3B_3"));
  const Decimal filed = ctx.add(ctx.GetValue("S3_2", "S3Line320"), ctx.GetValue("S3_2", "S3B_18"));
  ctx.AssignBool("S3B", "S3B_5", ctx.CurrentMultiple(), same && ctx.notEquals(filed, 0.0));
}

void S3BT22025::S3B_S3B_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "S3B_1", ctx.CurrentMultiple(), !ctx.IfForm("S3A"));
}

// --- Part 2 continued: Part IV tax on eligible dividends from non-connected payers.

// 2H: amount 1J.
void S3BT22025::S3B_S3Line2H_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line2H", ctx.CurrentMultiple(), ctx.GetValue("S3_2", "S3Line1J"));
}

// 2J, to amount D on T2 page 7: 2H less Schedule 43's amount 4C, not below 0.
void S3BT22025::S3B_S3Line2J_Script(ExecutionContext& ctx) {
  const Decimal tax = ctx.GetValue("S3B", "S3Line2H");
  const Decimal partIVI = ctx.GetValue("S3B", "S3Line2I");
  ctx.Assign("S3B", "S3Line2J", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(tax, partIVI)}));
}

// --- Checks over the rows.

void S3BT22025::S3B_Invalid_BN_Script(ExecutionContext& ctx) {
  bool failing = false;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN1")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN1"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN2")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN2"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN3")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN3"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN4")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN4"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN5")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN5"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN6")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN6"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN7")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN7"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN8")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN8"), 1)) || failing;
  failing = (!ctx.IfBlank(ctx.GetValueStr("S3B", "PayeeBN9")) && !ctx.ValidateSIN(ctx.GetValueStr("S3B", "PayeeBN9"), 1)) || failing;
  ctx.AssignBool("S3B", "Invalid_BN", ctx.CurrentMultiple(), failing);
}

void S3BT22025::S3B_S3BYendError_Script(ExecutionContext& ctx) {
  bool outOfRange = ctx.GetPreviousBool("S3B", "S3BYendError");
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_34")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_43")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_52")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_61")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_70")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_79")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_88")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_97")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_106")}), 1.0) || outOfRange;
  ctx.AssignBool("S3B", "S3BYendError", ctx.CurrentMultiple(), outOfRange);
}

// --- Part 3: totals of columns P and Q, running from copy to copy.

// Column P: taxable dividends paid to connected corporations.
void S3BT22025::S3B_S3ColumnD_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3B", {ctx.GetPrevious("S3B", "S3ColumnD"),
                                      ctx.GetValue("S3B", "S3B_35"),
                                      ctx.GetValue("S3B", "S3B_44"),
                                      ctx.GetValue("S3B", "S3B_53"),
                                      ctx.GetValue("S3B", "S3B_62"),
                                      ctx.GetValue("S3B", "S3B_71"),
                                      ctx.GetValue("S3B", "S3B_80"),
                                      ctx.GetValue("S3B", "S3B_89"),
                                      ctx.GetValue("S3B", "S3B_98"),
                                      ctx.GetValue("S3B", "S3B_107")});
  ctx.Assign("S3B", "S3ColumnD", ctx.CurrentMultiple(), total);
}

// Column Q, as other pages read it.
void S3BT22025::S3B_S3ColumnD1_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3B", {ctx.GetPrevious("S3B", "S3ColumnD1"),
                                      ctx.GetValue("S3B", "S3B_36"),
                                      ctx.GetValue("S3B", "S3B_45"),
                                      ctx.GetValue("S3B", "S3B_54"),
                                      ctx.GetValue("S3B", "S3B_63"),
                                      ctx.GetValue("S3B", "S3B_72"),
                                      ctx.GetValue("S3B", "S3B_81"),
                                      ctx.GetValue("S3B", "S3B_90"),
                                      ctx.GetValue("S3B", "S3B_99"),
                                      ctx.GetValue("S3B", "S3B_108")});
  ctx.Assign("S3B", "S3ColumnD1", ctx.CurrentMultiple(), total);
}

// Column Q, as shown under the column.
void S3BT22025::S3B_S3ColumnP_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3B", {ctx.GetPrevious("S3B", "S3ColumnP"),
                                      ctx.GetValue("S3B", "S3B_36"),
                                      ctx.GetValue("S3B", "S3B_45"),
                                      ctx.GetValue("S3B", "S3B_54"),
                                      ctx.GetValue("S3B", "S3B_63"),
                                      ctx.GetValue("S3B", "S3B_72"),
                                      ctx.GetValue("S3B", "S3B_81"),
                                      ctx.GetValue("S3B", "S3B_90"),
                                      ctx.GetValue("S3B", "S3B_99"),
                                      ctx.GetValue("S3B", "S3B_108")});
  ctx.Assign("S3B", "S3ColumnP", ctx.CurrentMultiple(), total);
}

// Lines 450 and 455 carry to the next copy unless keyed there.
void S3BT22025::S3B_S3Line450_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line450", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line450"));
}

void S3BT22025::S3B_S3Line450a_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line450a", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line450a"));
}

// Line 460: the column P total so far plus line 450, times the switch. The
// running total of this copy is taken, so that the last copy, which the
// refund reads, counts the payees of every copy.
void S3BT22025::S3B_S3Line460_Script(ExecutionContext& ctx) {
  const Decimal b = totalsSwitch(ctx);
  const Decimal connected = ctx.multiply(ctx.GetValue("S3B", "S3ColumnD"), b);
  ctx.Assign("S3B", "S3Line460", ctx.CurrentMultiple(), ctx.multiply(ctx.add(connected, ctx.GetValue("S3B", "S3Line450")), b));
}

// Line 465: eligible dividends paid, the column Q total so far plus line 455.
void S3BT22025::S3B_S3Line465_Script(ExecutionContext& ctx) {
  const Decimal b = totalsSwitch(ctx);
  const Decimal connected = ctx.multiply(ctx.GetValue("S3B", "S3ColumnP"), b);
  ctx.Assign("S3B", "S3Line465", ctx.CurrentMultiple(), ctx.multiply(ctx.add(connected, ctx.GetValue("S3B", "S3Line450a")), b));
}

// Line 470: non-eligible dividends paid, line 460 - 465, not below 0.
void S3BT22025::S3B_S3Line470_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3Line460");
  const Decimal eligible = ctx.GetValue("S3B", "S3Line465");
  ctx.Assign("S3B", "S3Line470", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(paid, eligible)}));
}

// 3A, to amount AA on T2 page 7: line 465 at 38 1/3 %, unrounded.
void S3BT22025::S3B_S3BLine3A_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BLine3A", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line465"), kRefundRate));
}

// 3B, to amount DD on T2 page 7: line 470 at 38 1/3 %, unrounded.
void S3BT22025::S3B_S3BLine3B_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BLine3B", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line470"), kRefundRate));
}

// --- Lines filed with the switch.

void S3BT22025::S3B_S3B_124_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3B_124", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line450"), totalsSwitch(ctx)));
}

void S3BT22025::S3B_S3BLine455_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BLine455", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line450a"), totalsSwitch(ctx)));
}

void S3BT22025::S3B_S3BLine465_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BLine465", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line465"), totalsSwitch(ctx)));
}

void S3BT22025::S3B_S3BLine470_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3BLine470", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S3B", "S3Line470"), totalsSwitch(ctx)));
}

// --- Checks of Part 3.

// Line 455 cannot exceed line 450.
void S3BT22025::S3B_S3BEligibleDividend_Script(ExecutionContext& ctx) {
  const bool above = ctx.gt(ctx.GetValue("S3B", "S3Line450a"), ctx.GetValue("S3B", "S3Line450"));
  ctx.AssignBool("S3B", "S3BEligibleDividend", ctx.CurrentMultiple(), above);
}

// Line 460 shows dividends though column P and line 450 hold none.
void S3BT22025::S3B_Error30010_Script(ExecutionContext& ctx) {
  bool error = false;
  if (ctx.gt(ctx.GetValue("S3B", "S3Line460"), 0.0)) {
    error = ctx.ltEquals(ctx.add(ctx.GetValue("S3B", "S3ColumnD"), ctx.GetValue("S3B", "S3Line450")), 0.0);
  }
  ctx.AssignBool("S3B", "Error30010", ctx.CurrentMultiple(), error);
}

// Eligible dividends paid while Schedule 53 shows no general rate income pool.
void S3BT22025::S3B_S3BEligibleDividends_Script(ExecutionContext& ctx) {
  const Decimal eligiblePaid = ctx.add(ctx.GetValue("S3B", "S3ColumnD1"), ctx.GetValue("S3B", "S3Line450a"));
  const bool noPool = ctx.equals(ctx.GetValue("S53", "S53Line100"), 0.0);
  ctx.AssignBool("S3B", "S3BEligibleDividends", ctx.CurrentMultiple(), ctx.gt(eligiblePaid, 0.0) && noPool);
}

// --- Part 4: total dividends paid.

// Lines 510 to 540 carry to the next copy unless keyed there.
void S3BT22025::S3B_S3Line510_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line510", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line510"));
}

void S3BT22025::S3B_S3Line520_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line520", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line520"));
}

void S3BT22025::S3B_S3Line530_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line530", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line530"));
}

void S3BT22025::S3B_S3Line540_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3Line540", ctx.CurrentMultiple(), ctx.GetPrevious("S3B", "S3Line540"));
}

// 4A, the dividends paid that qualify for no refund (inner column).
void S3BT22025::S3B_S3B_138_Script(ExecutionContext& ctx) {
  const Decimal deductions = ctx.Sum("S3B", {ctx.GetValue("S3B", "S3Line510"), ctx.GetValue("S3B", "S3Line520"),
                                             ctx.GetValue("S3B", "S3Line530"), ctx.GetValue("S3B", "S3Line540")});
  ctx.Assign("S3B", "S3B_138", ctx.CurrentMultiple(), ctx.multiply(deductions, totalsSwitch(ctx)));
}

// 4A again, carried to the outer column.
void S3BT22025::S3B_sanCalc113_Script(ExecutionContext& ctx) {
  const Decimal deductions = ctx.Sum("S3B", {ctx.GetValue("S3B", "S3Line510"), ctx.GetValue("S3B", "S3Line520"),
                                             ctx.GetValue("S3B", "S3Line530"), ctx.GetValue("S3B", "S3Line540")});
  ctx.Assign("S3B", "sanCalc113", ctx.CurrentMultiple(), ctx.multiply(deductions, totalsSwitch(ctx)));
}

// Line 500: line 460 plus the deductions, only when there are deductions.
void S3BT22025::S3B_S3Line500_Script(ExecutionContext& ctx) {
  const Decimal deductions = ctx.GetValue("S3B", "S3B_138");
  const Decimal total = ctx.add(ctx.GetValue("S3B", "S3Line460"), deductions);
  const Decimal withDeductions = ctx.ToDecimalBool(ctx.notEquals(deductions, 0.0));
  ctx.Assign("S3B", "S3Line500", ctx.CurrentMultiple(), ctx.multiply(ctx.multiply(totalsSwitch(ctx), total), withDeductions));
}

// 4B: line 500 less 4A, not below 0.
void S3BT22025::S3B_S3B_139_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("S3B", "S3Line500");
  const Decimal deductions = ctx.GetValue("S3B", "S3B_138");
  ctx.Assign("S3B", "S3B_139", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(total, deductions)}));
}

// Part 4 is filed only when it holds amounts.
void S3BT22025::S3B_S3B_127_Script(ExecutionContext& ctx) {
  const bool filled = ctx.notEquals(ctx.GetValue("S3B", "S3Line500"), 0.0) || ctx.notEquals(ctx.GetValue("S3B", "S3B_138"), 0.0);
  ctx.AssignBool("S3B", "S3B_127", ctx.CurrentMultiple(), filled);
}

// The taxable dividends paid that qualify for a dividend refund: from Part 4
// when it is filled, else line 460.
void S3BT22025::S3B_S3DividendsPaidB_Script(ExecutionContext& ctx) {
  const Decimal fromPart4 = ctx.GetValue("S3B", "S3B_139");
  const Decimal line460 = ctx.GetValue("S3B", "S3Line460");
  ctx.Assign("S3B", "S3DividendsPaidB", ctx.CurrentMultiple(), ctx.gt(fromPart4, 0.0) ? fromPart4 : line460);
}

// --- Inclusion, print flag, footer.

// The retained earnings show dividends declared, yet none are reported paid.
void S3BT22025::S3B_BlankS3B_Script(ExecutionContext& ctx) {
  bool blank = false;
  const Decimal declared = ctx.add(ctx.GetValue("G3849", "G3849_G3700"), ctx.GetValue("G3849", "G3849_G3701"));
  if (ctx.gt(declared, 0.0)) {
    blank = ctx.equals(ctx.GetValue("S3B", "S3DividendsPaidB"), 0.0) && ctx.equals(ctx.GetValue("S3B", "S3Line500"), 0.0);
  }
  ctx.AssignBool("S3B", "BlankS3B", ctx.CurrentMultiple(), blank);
}

// Schedule 3 belongs to the return once dividends are received, paid or
// Part IV tax is at stake; a set flag stays set on the later copies.
void S3BT22025::S3B_IncludeT2S3B_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("S3B", "IncludeT2S3B"));
  const Decimal partIV = ctx.Sum("S3B", {ctx.GetValue("S3_2", 0.0, "S3Line320"), ctx.GetValue("S3_2", 0.0, "S3B_18"), ctx.GetValue("S3_2", 0.0, "PtIVTax")});
  const bool paid = ctx.gt(ctx.GetValue("S3B", "S3DividendsPaidB"), 0.0) || ctx.gt(ctx.GetValue("S3B", "S3Line500"), 0.0);
  const bool received = ctx.gt(ctx.GetValue("S3A", 0.0, "S3Line1C"), 0.0);
  ctx.AssignBool("S3B", "IncludeT2S3B", ctx.CurrentMultiple(), before || ctx.notEquals(partIV, 0.0) || paid || received);
}

void S3BT22025::S3B_S3B_143_Script(ExecutionContext& ctx) {
  ctx.Assign("S3B", "S3B_143", ctx.CurrentMultiple(), ctx.GetValue("S3B", "IncludeT2S3B"));
}

void S3BT22025::S3B_S3B_144_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S3B", "S3B_144", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
