// Scripts of Schedule 33 page 3: the schedule-required and print flags and
// Part 5, the amount for the business limit reduction.
#include "federal/SCH33_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Required: the answer of T2 line 233.
void SCH33_3T22025::SCH33_3_IncludeT2S33_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SCH33_3", "IncludeT2S33", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "T2_2_103"));
}

// The schedule prints with a printed return when it is required.
void SCH33_3T22025::SCH33_3_PrintT2147_Script(ExecutionContext& ctx) {
  const Decimal printReturn = ctx.GetValue("T2_1", "PrintT2");
  const Decimal included = ctx.GetValue("SCH33_3", "IncludeT2S33");
  ctx.AssignBool("SCH33_3", "PrintT2147", ctx.CurrentMultiple(), ctx.ToBool(printReturn) && ctx.ToBool(included));
}

// Amount F: line 690 when Part 5 applies (its box ticked), else 0.
void SCH33_3T22025::SCH33_3_SCH33_3_2_Script(ExecutionContext& ctx) {
  const Decimal applies = ctx.ToDecimalBool(ctx.GetValueBool("SCH33_3", "SCH33_3_1"));
  ctx.Assign("SCH33_3", "SCH33_3_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("SCH33_2", "S33Line690"), applies));
}

// Amount G: $10,000,000 in the currency the return reports in.
void SCH33_3T22025::SCH33_3_SCH33_3_3_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_3", "SCH33_3_3", ctx.CurrentMultiple(), ctx.multiply(10000000.0, ctx.GetValue("ID", "ValidExchangeRate")));  // capital deduction
}

// Amount H: F less G, not below 0.
void SCH33_3T22025::SCH33_3_SCH33_3_4_Script(ExecutionContext& ctx) {
  const Decimal excess = ctx.subtract(ctx.GetValue("SCH33_3", "SCH33_3_2"), ctx.GetValue("SCH33_3", "SCH33_3_3"));
  ctx.Assign("SCH33_3", "SCH33_3_4", ctx.CurrentMultiple(), ctx.Maximum(0, {excess}));
}

// Amount I: H x 0.00225, in whole dollars (for T2 line 415).
void SCH33_3T22025::SCH33_3_S33Part10_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_3", "S33Part10", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("SCH33_3", "SCH33_3_4"), 0.00225), 0));  // reduction factor
}

void SCH33_3T22025::SCH33_3_SCH33_3_6_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH33_3", "SCH33_3_6", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
