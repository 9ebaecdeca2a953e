// Scripts of Schedule 18, page 3: the Manitoba share of the corporation's
// income, the Manitoba addition for the year, the balance and the Manitoba
// capital gains refund.
#include "federal/S18_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S18_3", field, ctx.CurrentMultiple(), value); }

}  // namespace

// --- The Manitoba allocation.

// Taxable income as the divisor of the share; 1,000 when there is none.
void S18_3T22025::S18_3_S18_3_4_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  assign(ctx, "S18_3_4", ctx.equals(taxableIncome, 0.0) ? ctx.ToDecimal(1000.0) : taxableIncome);
}

// The share allocated to Manitoba, to 5 decimals.
void S18_3T22025::S18_3_S18_3_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_3", ctx.Round(ctx.Divide(ctx.GetValue("S18_3", "S18_3_2"), ctx.GetValue("S18_3", "S18_3_4")), 5));
}

// A Manitoba return takes the whole.
void S18_3T22025::S18_3_S18_3_5_Script(ExecutionContext& ctx) {
  const bool manitoba = ctx.equals(ctx.GetSystemValue("Province"), 6.0);  // Manitoba
  assign(ctx, "S18_3_5", manitoba ? ctx.ToDecimal(1.0) : ctx.GetValue("S18_3", "S18_3_3"));
}

// --- The Manitoba addition and the balance.

// Taxable income at the Manitoba rate (the allocation is not applied).
void S18_3T22025::S18_3_S18_3_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_9", ctx.Round(ctx.multiply(ctx.GetValue("S18_3", "S18_3_7"), ctx.GetValue("S18_3", "S18_3_1")), 0));
}

// Taxable capital gains at the Manitoba rate.
void S18_3T22025::S18_3_S18_3_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_12", ctx.Round(ctx.multiply(ctx.GetValue("S18_3", "S18_3_10"), ctx.GetValue("S18_3", "S18_3_1")), 0));
}

// Manitoba tax after the Manitoba refundable credits.
void S18_3T22025::S18_3_S18_3_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_15", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S18_3", "S18_3_13"), ctx.GetValue("S18_3", "S18_3_14"))}));
}

// The Manitoba addition: the least of the three.
void S18_3T22025::S18_3_S18_3_16_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_16",
         ctx.Minimum({ctx.GetValue("S18_3", "S18_3_9"), ctx.GetValue("S18_3", "S18_3_12"), ctx.GetValue("S18_3", "S18_3_15")}));
}

void S18_3T22025::S18_3_S18_3_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_17", ctx.add(ctx.GetValue("S18_3", "S18_3_6"), ctx.GetValue("S18_3", "S18_3_16")));
}

// The balance; may be negative.
void S18_3T22025::S18_3_S18_3_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_19", ctx.subtract(ctx.GetValue("S18_3", "S18_3_17"), ctx.GetValue("S18_3", "S18_3_18")));
}

// --- The refund.

void S18_3T22025::S18_3_S18_3_22_Script(ExecutionContext& ctx) {
  assign(ctx, "S18_3_22", ctx.add(ctx.GetValue("S18_3", "S18_3_20"), ctx.GetValue("S18_3", "S18_3_21")));
}

// Half the Manitoba rate on the Manitoba share of lines 170 and 180.
void S18_3T22025::S18_3_S18_3_24_Script(ExecutionContext& ctx) {
  Decimal limit = ctx.multiply(ctx.GetValue("S18_3", "S18_3_23"), ctx.GetValue("S18_3", "S18_3_1"));
  limit = ctx.multiply(limit, 0.5);  // half the addition rate
  assign(ctx, "S18_3_24", ctx.Round(ctx.multiply(limit, ctx.GetValue("S18_3", "S18_3_5")), 0));
}

// The Manitoba capital gains refund; not floored (to page 4's line 262).
void S18_3T22025::S18_3_S18LineDDD_Script(ExecutionContext& ctx) {
  assign(ctx, "S18LineDDD", ctx.Minimum({ctx.GetValue("S18_3", "S18_3_19"), ctx.GetValue("S18_3", "S18_3_24")}));
}

// --- Foot and flags.

// The four pages print together, as page 1 does.
void S18_3T22025::S18_3_PrintS18_3_Script(ExecutionContext& ctx) {
  const bool filled = ctx.gt(ctx.GetValue("S18", "IncludeT2S18"), 0.0) || ctx.gt(ctx.GetValue("S18_2", "S18_2_28"), 0.0) ||
                      ctx.gt(ctx.GetValue("S18_3", "S18_3_26"), 0.0) || ctx.gt(ctx.GetValue("S18_4", "S18_4_84"), 0.0);
  const bool printsReturn = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S18_3", "PrintS18_3", ctx.CurrentMultiple(), filled && printsReturn);
}

void S18_3T22025::S18_3_S18_3_27_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S18_3", "S18_3_27", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// A Manitoba refund makes the schedule print. It does not follow page 1's
// print flag back: that flag reads this one, and following it would keep
// the schedule printing after every amount that set it has gone.
void S18_3T22025::S18_3_S18_3_26_Script(ExecutionContext& ctx) {
  const bool printsReturn = ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S18_3", "S18_3_26", ctx.CurrentMultiple(), printsReturn && ctx.gt(ctx.GetValue("S18_3", "S18LineDDD"), 0.0));
}

}  // namespace sabrenix
