// Scripts of Schedule 18, page 2: the Ontario share of the corporation's
// income, the Ontario addition for the year, line 198 and the Ontario
// capital gains refund.
#include "federal/S18_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S18_2", field, ctx.CurrentMultiple(), value); }

// The Ontario basic rate as a fraction.
Decimal ontarioRate(ExecutionContext& ctx) { return ctx.Divide(ctx.GetValue("S500", "ONBasicRate"), 100.0); }

}  // namespace

// --- The Ontario allocation.

// The share of taxable income allocated to Ontario; all of it when there is
// no taxable income to divide by.
void S18_2T22025::S18_2_S18_2_2_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("S18_2", "S18_2_3");
  if (!ctx.gt(taxableIncome, 0.0)) {
    assign(ctx, "S18_2_2", ctx.ToDecimal(1.0));
    return;
  }
  assign(ctx, "S18_2_2", ctx.Divide(ctx.GetValue("S18_2", "S18_2_1"), taxableIncome));
}

// An Ontario return takes the whole.
void S18_2T22025::S18_2_S18_2_4_Script(ExecutionContext& ctx) {
  const bool ontario = ctx.equals(ctx.GetSystemValue("Province"), 5.0);  // Ontario
  assign(ctx, "S18_2_4", ontario ? ctx.ToDecimal(1.0) : ctx.GetValue("S18_2", "S18_2_2"));
}

// --- The Ontario addition and line 198.

// Ontario's share of taxable income at the basic rate.
void S18_2T22025::S18_2_S18_2_8_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.multiply(ctx.GetValue("S18_2", "S18_2_6"), ctx.GetValue("S18_2", "S18_2_7"));
  assign(ctx, "S18_2_8", ctx.Round(ctx.multiply(share, ontarioRate(ctx)), 0));
}

// The allocation factor, only when an amount is keyed beside it.
void S18_2T22025::S18_2_S18_2_10_Script(ExecutionContext& ctx) {
  const Decimal keyed = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("S18_2", "S18_2_9"), 0.0));
  assign(ctx, "S18_2_10", ctx.multiply(ctx.GetValue("S18_2", "S18_2_4"), keyed));
}

// Ontario's share of the keyed amount at the basic rate.
void S18_2T22025::S18_2_S18_2_11_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.multiply(ctx.GetValue("S18_2", "S18_2_9"), ctx.GetValue("S18_2", "S18_2_10"));
  assign(ctx, "S18_2_11", ctx.Round(ctx.multiply(share, ontarioRate(ctx)), 0));
}

// Ontario tax payable after the Ontario refundable credits.
void S18_2T22025::S18_2_S18_2_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_2_14", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S18_2", "S18_2_12"), ctx.GetValue("S18_2", "S18_2_13"))}));
}

// The Ontario addition: the least of the three.
void S18_2T22025::S18_2_S18_2_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_2_15",
         ctx.Minimum({ctx.GetValue("S18_2", "S18_2_8"), ctx.GetValue("S18_2", "S18_2_11"), ctx.GetValue("S18_2", "S18_2_14")}));
}

void S18_2T22025::S18_2_S18_2_17_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S18_2", "S18Line192"), ctx.GetValue("S18_2", "S18_2_15"));
  assign(ctx, "S18_2_17", ctx.add(total, ctx.GetValue("S18_2", "S18Line194")));
}

// Line 198: may be negative.
void S18_2T22025::S18_2_S18Line198_Script(ExecutionContext& ctx) {
  assign(ctx, "S18Line198", ctx.subtract(ctx.GetValue("S18_2", "S18_2_17"), ctx.GetValue("S18_2", "S18Line196")));
}

// --- The refund.

void S18_2T22025::S18_2_S18_2_22_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_2_22", ctx.add(ctx.GetValue("S18_2", "S18_2_20"), ctx.GetValue("S18_2", "S18_2_21")));
}

// The Ontario share of lines 170 and 180 at half the basic rate, as page 1
// refunds 14 % against its 28 % addition; not rounded.
void S18_2T22025::S18_2_S18_2_25_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.multiply(ctx.GetValue("S18_2", "S18_2_23"), ctx.GetValue("S18_2", "S18_2_24"));
  assign(ctx, "S18_2_25", ctx.multiply(share, ctx.multiply(ontarioRate(ctx), 0.5)));  // half the addition rate
}

// The Ontario capital gains refund, for a harmonized Ontario return only (to
// page 4's line 260).
void S18_2T22025::S18_2_S18LineNN_Script(ExecutionContext& ctx) {
  const Decimal least = ctx.Minimum({ctx.GetValue("S18_2", "S18Line198"), ctx.GetValue("S18_2", "S18_2_25")});
  assign(ctx, "S18LineNN", ctx.multiply(least, ctx.ToDecimalBool(ctx.GetValueBool("T2_1", "ONHarmonized"))));
}

// --- Foot and flags.

void S18_2T22025::S18_2_S18_2_27_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_2", "S18_2_27", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The four pages print together, as page 1 does.
void S18_2T22025::S18_2_PrintS18_2_Script(ExecutionContext& ctx) {
  const bool filled = ctx.gt(ctx.GetValue("S18", "IncludeT2S18"), 0.0) || ctx.gt(ctx.GetValue("S18_2", "S18_2_28"), 0.0) ||
                      ctx.gt(ctx.GetValue("S18_3", "S18_3_26"), 0.0) || ctx.gt(ctx.GetValue("S18_4", "S18_4_84"), 0.0);
  const bool printsReturn = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S18_2", "PrintS18_2", ctx.CurrentMultiple(), filled && printsReturn);
}

// This page's own amounts make the schedule print.
void S18_2T22025::S18_2_S18_2_28_Script(ExecutionContext& ctx) {
  const bool amounts = ctx.gt(ctx.GetValue("S18_2", "S18Line198"), 0.0) || ctx.gt(ctx.GetValue("S18_2", "S18LineNN"), 0.0);
  ctx.AssignBool("S18_2", "S18_2_28", ctx.CurrentMultiple(), amounts && ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0));
}

}  // namespace sabrenix
