// Scripts of Schedule 53, page 2: for the first and second previous years,
// the income taxed at the general rate before and after this year's loss
// carrybacks, and 72 % of the decrease (lines 500 and 520).
#include "federal/S53_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S53_2", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// 72 % of the decrease of income taxed at the general rate, in whole dollars.
Decimal poolAdjustment(ExecutionContext& ctx, const Decimal& decrease) {
  return ctx.Round(ctx.multiply(decrease, 0.72), 0);  // general-rate factor
}

}  // namespace

void S53_2T22025::S53_2_S53_2_38_Script(ExecutionContext& ctx) { assign(ctx, "S53_2_38", ctx.GetValue("S53", "PrintS53")); }

void S53_2T22025::S53_2_S53_2_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53_2", "S53_2_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- First previous year.

// Proposed: the year's small business deduction basis before the
// carrybacks, the least of its three amounts.
void S53_2T22025::S53_2_S53_2_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_3",
         ctx.Minimum({ctx.GetValue("S53_2", "WebActiveBusinessIncome_YR1"), ctx.GetValue("S53_2", "WebTaxableIncome_YR1"),
                      ctx.GetValue("S53_2", "WebReducedBusinessLimit_YR1")}));
}

void S53_2T22025::S53_2_S53_2_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_5", ctx.add(ctx.GetValue("S53_2", "S53_2_3"), ctx.GetValue("S53_2", "S53_2_4")));
}

// Income taxed at the general rate before the carrybacks.
void S53_2T22025::S53_2_S53_2_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_7", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_1"), ctx.GetValue("S53_2", "S53_2_6"))));
}

// Less the non-capital, capital, restricted farm and farm losses carried
// back to the year.
void S53_2T22025::S53_2_S53_2_9_Script(ExecutionContext& ctx) {
  Decimal carrybacks = ctx.add(ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_3", "S4Line951"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("S4_4", "S4Line941"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("SCH4_3", "S4Line921"));
  assign(ctx, "S53_2_9", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_8"), carrybacks)));
}

// Proposed: the basis after the carrybacks.
void S53_2T22025::S53_2_S53_2_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_11",
         ctx.Minimum({ctx.GetValue("S53_2", "WebActiveBusinessIncome_AfterYR1"), ctx.GetValue("S53_2", "WebTaxableIncome_AfterYR1"),
                      ctx.GetValue("S53_2", "WebReducedBusinessLimit_AfterYR1")}));
}

void S53_2T22025::S53_2_S53_2_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_13", ctx.add(ctx.GetValue("S53_2", "S53_2_11"), ctx.GetValue("S53_2", "S53_2_12")));
}

// Income taxed at the general rate after the carrybacks.
void S53_2T22025::S53_2_S53_2_15_Script(ExecutionContext& ctx) {
  const Decimal after = ctx.subtract(ctx.GetValue("S53_2", "S53_2_9"), ctx.GetValue("S53_2", "S53_2_14"));
  assign(ctx, "S53_2_15", ctx.Maximum({after, ctx.ToDecimal(0.0)}));
}

// The decrease.
void S53_2T22025::S53_2_S53_2_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_17", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_8"), ctx.GetValue("S53_2", "S53_2_16"))));
}

// Line 500 (to page 3's amount W).
void S53_2T22025::S53_2_S53Line500_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line500", poolAdjustment(ctx, ctx.GetValue("S53_2", "S53_2_17")));
}

// --- Second previous year.

void S53_2T22025::S53_2_S53_2_21_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_21",
         ctx.Minimum({ctx.GetValue("S53_2", "WebActiveBusinessIncome_YR2"), ctx.GetValue("S53_2", "WebTaxableIncome_YR2"),
                      ctx.GetValue("S53_2", "WebReducedBusinessLimit_YR2")}));
}

void S53_2T22025::S53_2_S53_2_23_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_23", ctx.add(ctx.GetValue("S53_2", "S53_2_21"), ctx.GetValue("S53_2", "S53_2_22")));
}

void S53_2T22025::S53_2_S53_2_25_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_25", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_19"), ctx.GetValue("S53_2", "S53_2_24"))));
}

// Proposed (the preparer may type over it): less the losses carried back.
void S53_2T22025::S53_2_S53_2_27_Script(ExecutionContext& ctx) {
  Decimal carrybacks = ctx.add(ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_3", "S4Line952"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("S4_4", "S4Line942"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("SCH4_3", "S4Line922"));
  assign(ctx, "S53_2_27", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_26"), carrybacks)));
}

void S53_2T22025::S53_2_S53_2_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_29",
         ctx.Minimum({ctx.GetValue("S53_2", "WebActiveBusinessIncome_AfterYR2"), ctx.GetValue("S53_2", "WebTaxableIncome_AfterYR2"),
                      ctx.GetValue("S53_2", "WebReducedBusinessLimit_AfterYR2")}));
}

void S53_2T22025::S53_2_S53_2_31_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_31", ctx.add(ctx.GetValue("S53_2", "S53_2_29"), ctx.GetValue("S53_2", "S53_2_30")));
}

void S53_2T22025::S53_2_S53_2_33_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_33", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_27"), ctx.GetValue("S53_2", "S53_2_32"))));
}

void S53_2T22025::S53_2_S53_2_35_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_2_35", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_2", "S53_2_26"), ctx.GetValue("S53_2", "S53_2_34"))));
}

// Line 520 (to page 3's amount W).
void S53_2T22025::S53_2_S53Line520_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line520", poolAdjustment(ctx, ctx.GetValue("S53_2", "S53_2_35")));
}

}  // namespace sabrenix
