// Scripts of Schedule 53, page 4: part 4's pool addition of each copy and its
// running total PP.
#include "federal/S53_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S53_4", field, ctx.CurrentMultiple(), value); }

// The loss balances are proposed only once the return holds a positive
// amount for becoming a CCPC (1), otherwise none are (0).
Decimal lossFactor(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.gt(ctx.GetValue("S53_4", "S53BecomingCCPC"), 0.0)); }

}  // namespace

void S53_4T22025::S53_4_S53Page4No_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Page4No", ctx.add(ctx.GetPrevious("S53_4", "S53Page4No"), 1.0));
}

// Amount PP: every copy's result, added copy by copy.
void S53_4T22025::S53_4_S53LinePP_Script(ExecutionContext& ctx) {
  assign(ctx, "S53LinePP", ctx.add(ctx.GetPrevious("S53_4", "S53LinePP"), ctx.GetValue("S53_4", "S53_4_28")));
}

// Every copy prints with page 1.
void S53_4T22025::S53_4_S53_4_31_Script(ExecutionContext& ctx) { assign(ctx, "S53_4_31", ctx.GetValue("S53", "PrintS53")); }

// --- Loss balances at the end of the previous year.

void S53_4T22025::S53_4_S53_4_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_4", ctx.multiply(lossFactor(ctx), ctx.GetValue("S4", "S4_16")));  // non-capital losses
}
void S53_4T22025::S53_4_S53_4_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_5", ctx.multiply(lossFactor(ctx), ctx.GetValue("SCH4_2", "S4Line200")));  // capital losses
}
void S53_4T22025::S53_4_S53_4_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_6", ctx.multiply(lossFactor(ctx), ctx.GetValue("SCH4_3", "SCH4_2_26")));  // farm losses
}
void S53_4T22025::S53_4_S53_4_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_7", ctx.multiply(lossFactor(ctx), ctx.GetValue("S4_4", "SCH4_3_1")));  // restricted farm losses
}

// Limited partnership losses: the five rows of Schedule 4's column 634.
void S53_4T22025::S53_4_S53_4_8_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.add(ctx.GetValue("Sch4_6", "S4_4_65"), ctx.GetValue("Sch4_6", "S4_4_76"));
  losses = ctx.add(losses, ctx.GetValue("Sch4_6", "S4_4_87"));
  losses = ctx.add(losses, ctx.GetValue("Sch4_6", "S4_4_98"));
  losses = ctx.add(losses, ctx.GetValue("Sch4_6", "S4_4_109"));
  assign(ctx, "S53_4_8", ctx.multiply(losses, lossFactor(ctx)));
}

// --- Totals and the copy's result.

void S53_4T22025::S53_4_S53_4_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_9", ctx.Sum("S53_4", {ctx.GetValue("S53_4", "S53_4_4"), ctx.GetValue("S53_4", "S53_4_5"), ctx.GetValue("S53_4", "S53_4_6"),
                                           ctx.GetValue("S53_4", "S53_4_7"), ctx.GetValue("S53_4", "S53_4_8")}));
}

void S53_4T22025::S53_4_S53_4_16_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_16", ctx.Sum("S53_4", {ctx.GetValue("S53_4", "S53_4_11"), ctx.GetValue("S53_4", "S53_4_12"), ctx.GetValue("S53_4", "S53_4_13"),
                                            ctx.GetValue("S53_4", "S53_4_14"), ctx.GetValue("S53_4", "S53_4_15")}));
}

// The losses net of their deductions, never below zero.
void S53_4T22025::S53_4_S53_4_18_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_18", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S53_4", "S53_4_10"), ctx.GetValue("S53_4", "S53_4_17"))}));
}

void S53_4T22025::S53_4_S53_4_20_Script(ExecutionContext& ctx) {
  const Decimal keyed = ctx.add(ctx.GetValue("S53_4", "S53_4_2"), ctx.GetValue("S53_4", "S53_4_3"));
  assign(ctx, "S53_4_20", ctx.add(keyed, ctx.GetValue("S53_4", "S53_4_19")));
}

void S53_4T22025::S53_4_S53_4_26_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S53_4", "S53_4_21"), ctx.GetValue("S53_4", "S53_4_22"));
  total = ctx.add(total, ctx.GetValue("S53_4", "S53_4_23"));
  total = ctx.add(total, ctx.GetValue("S53_4", "S53_4_24"));
  assign(ctx, "S53_4_26", ctx.add(total, ctx.GetValue("S53_4", "S53_4_25")));
}

// The copy's result, never below zero.
void S53_4T22025::S53_4_S53_4_28_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_4_28", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S53_4", "S53_4_20"), ctx.GetValue("S53_4", "S53_4_27"))}));
}

void S53_4T22025::S53_4_S53_4_30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53_4", "S53_4_30", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
