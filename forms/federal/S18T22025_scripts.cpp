// Scripts of Schedule 18, page 1: the refundable capital gains tax on hand
// (line 160), the capital gains redemptions (line 170) and the federal
// capital gains refund (line 190), with the schedule's flags.
#include <string>

#include "federal/S18T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S18", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

}  // namespace

// --- Flags, filing markers and page functions.

void S18T22025::S18_S18_1_Script(ExecutionContext& ctx) { assign(ctx, "S18_1", ctx.GetValue("S18", "IncludeT2S18")); }

void S18T22025::S18_S18_5_Script(ExecutionContext& ctx) { ctx.AssignNum("S18", "S18_5", ctx.CurrentMultiple(), 1); }

// The schedule is filled in when any of its keyed lines but line 171 holds
// an amount (lines 162 and 164 count twice, through their subtotal).
void S18T22025::S18_IncludeT2S18_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S18", "S18Line101"), ctx.GetValue("S18", "S18Line144"));
  total = ctx.add(total, ctx.GetValue("S18", "S18Line151"));
  total = ctx.add(total, ctx.Sum("S18", {ctx.GetValue("S18", "S18Line162"), ctx.GetValue("S18", "S18Line164"), ctx.GetValue("S18", "S18_21"),
                                         ctx.GetValue("S18", "S18Line166"), ctx.GetValue("S18", "S18Line168")}));
  total = ctx.add(total, ctx.GetValue("S18", "S18Line169"));
  total = ctx.add(total, ctx.GetValue("S18", "S18Line180"));
  ctx.AssignBool("S18", "IncludeT2S18", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Manitoba's schedule page when income is allocated to Manitoba and there is
// a balance on line 160; page 3 of this schedule always.
void S18T22025::S18_S18_40_Script(ExecutionContext& ctx) {
  const bool manitoba = ctx.gt(ctx.GetValue("S5", "ManTaxableIncome"), 0.0) && ctx.gt(ctx.GetValue("S18", "S18Line160"), 0.0);
  const bool manitobaPage = ctx.IncludePage(manitoba, ctx.ToDecimal(178));
  const bool page3 = ctx.IncludePageNum(1, "S18_3");
  ctx.AssignBool("S18", "S18_40", ctx.CurrentMultiple(), manitobaPage || page3);
}

void S18T22025::S18_seePageFunctionField1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S18", "seePageFunctionField1", ctx.CurrentMultiple(), ctx.IncludePageNum(1, "S18_3"));
}

// The four pages print together: when any of them holds amounts and the
// return prints.
void S18T22025::S18_S18_39_Script(ExecutionContext& ctx) {
  const bool filled = ctx.gt(ctx.GetValue("S18", "IncludeT2S18"), 0.0) || ctx.gt(ctx.GetValue("S18_2", "S18_2_28"), 0.0) ||
                      ctx.gt(ctx.GetValue("S18_3", "S18_3_26"), 0.0) || ctx.gt(ctx.GetValue("S18_4", "S18_4_84"), 0.0);
  const bool printsReturn = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S18", "S18_39", ctx.CurrentMultiple(), filled && printsReturn);
}

// --- Header and foot.

void S18T22025::S18_seeCalc706_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18", "seeCalc706", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

void S18T22025::S18_seeCalc708_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18", "seeCalc708", ctx.CurrentMultiple(), ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")}));
}

void S18T22025::S18_NoUCalc1_Script(ExecutionContext& ctx) { assign(ctx, "NoUCalc1", ctx.GetSystemValue("FYEnd")); }

void S18T22025::S18_S18_37_Script(ExecutionContext& ctx) { ctx.AssignStr("S18", "S18_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx)); }

// --- The refundable capital gains tax on hand.

// 28 % of taxable income.
void S18T22025::S18_S18_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_8", ctx.Round(ctx.multiply(ctx.GetValue("S18", "S18_7"), 0.28), 0));  // addition rate
}

// 28 % of taxable capital gains.
void S18T22025::S18_S18_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_10", ctx.Round(ctx.multiply(ctx.GetValue("S18", "S18Line120"), 0.28), 0));  // addition rate
}

void S18T22025::S18_S18_11_Script(ExecutionContext& ctx) { assign(ctx, "S18_11", atLeastZero(ctx, ctx.GetValue("T2_7", "Pt1TaxPayable"))); }

// The year's addition: the least of the three, never below zero.
void S18T22025::S18_S18_12_Script(ExecutionContext& ctx) {
  const Decimal least = ctx.Minimum({ctx.GetValue("S18", "S18_8"), ctx.GetValue("S18", "S18_10"), ctx.GetValue("S18", "S18_11")});
  assign(ctx, "S18_12", atLeastZero(ctx, least));
}

void S18T22025::S18_S18LineG_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S18", "S18Line101"), ctx.GetValue("S18", "S18_12"));
  assign(ctx, "S18LineG", ctx.add(total, ctx.GetValue("S18", "S18Line144")));
}

// Line 160: the refundable capital gains tax on hand; may be negative.
void S18T22025::S18_S18Line160_Script(ExecutionContext& ctx) {
  assign(ctx, "S18Line160", ctx.subtract(ctx.GetValue("S18", "S18LineG"), ctx.GetValue("S18", "S18Line151")));
}

// --- Line 170.

// Line 160 grossed up by 100/14, divided first.
void S18T22025::S18_S18_18_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_18", ctx.Round(ctx.multiply(ctx.Divide(ctx.GetValue("S18", "S18_17"), 14.0), 100.0), 0));  // refund rate 14 %
}

void S18T22025::S18_S18_21_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_21", ctx.add(ctx.GetValue("S18", "S18Line162"), ctx.GetValue("S18", "S18Line164")));
}

// The form shows each subtotal twice; both columns add the lines themselves.
void S18T22025::S18_S18_22_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_22", ctx.add(ctx.GetValue("S18", "S18Line162"), ctx.GetValue("S18", "S18Line164")));
}

void S18T22025::S18_S18_25_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_25", ctx.add(ctx.GetValue("S18", "S18Line166"), ctx.GetValue("S18", "S18Line168")));
}

void S18T22025::S18_S18_26_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_26", ctx.add(ctx.GetValue("S18", "S18Line166"), ctx.GetValue("S18", "S18Line168")));
}

void S18T22025::S18_S18_27_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_27", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S18", "S18_22"), ctx.GetValue("S18", "S18_26"))));
}

void S18T22025::S18_S18_28_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_28", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S18", "S18_22"), ctx.GetValue("S18", "S18_26"))));
}

void S18T22025::S18_S18_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_29", ctx.add(ctx.GetValue("S18", "S18_18"), ctx.GetValue("S18", "S18_28")));
}

void S18T22025::S18_seeCalc703_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc703", ctx.add(ctx.GetValue("S18", "S18Line169"), ctx.GetValue("S18", "S18Line171")));
}

void S18T22025::S18_seeCalc704_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc704", ctx.add(ctx.GetValue("S18", "S18Line169"), ctx.GetValue("S18", "S18Line171")));
}

// Line 170: the capital gains redemptions, the share of lines 169 and 171 in
// them and line 162 applied to amount 29 (multiplied first); none without
// a divisor.
void S18T22025::S18_S18Line170_Script(ExecutionContext& ctx) {
  const Decimal redemptions = ctx.GetValue("S18", "seeCalc704");
  const Decimal divisor = ctx.add(redemptions, ctx.GetValue("S18", "S18Line162"));
  if (ctx.equals(divisor, 0.0)) {
    assign(ctx, "S18Line170", ctx.ToDecimal(0.0));
    return;
  }
  assign(ctx, "S18Line170", ctx.Round(ctx.Divide(ctx.multiply(redemptions, ctx.GetValue("S18", "S18_29")), divisor), 0));
}

// --- The refund.

void S18T22025::S18_S18_34_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_34", ctx.add(ctx.GetValue("S18", "S18Line180"), ctx.GetValue("S18", "S18_33")));
}

// 14 % of lines 170 and 180.
void S18T22025::S18_S18_35_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_35", ctx.Round(ctx.multiply(ctx.GetValue("S18", "S18_34"), 0.14), 0));  // refund rate
}

// Line 190: the federal capital gains refund, at most line 160, never below
// zero (to T2 line 788).
void S18T22025::S18_S18Line190_Script(ExecutionContext& ctx) {
  const Decimal least = ctx.Minimum({ctx.GetValue("S18", "S18Line160"), ctx.GetValue("S18", "S18_35")});
  assign(ctx, "S18Line190", atLeastZero(ctx, least));
}

}  // namespace sabrenix
