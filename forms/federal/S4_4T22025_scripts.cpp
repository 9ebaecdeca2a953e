// Scripts of Schedule 4 page 4: the current-year restricted farm loss, the
// continuity of restricted farm losses and their carryback request.
#include "federal/S4_4T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// A carryback line: the request, at most what is available, not below 0.
Decimal granted(ExecutionContext& ctx, const Decimal& available, const Decimal& request) {
  return atLeastZero(ctx, ctx.Minimum({available, request}));
}

// The higher cap on the deductible half applies to years ending after 20 March 2013.
bool isAfterMarch2013Budget(ExecutionContext& ctx) { return ctx.gt(ctx.GetSystemValue("FYEnd"), 2013.080); }  // 21 March 2013

}  // namespace

// --- Current-year restricted farm loss.

// Line 485: the year's farm loss, when Schedule 1 marks it as a restricted farm loss.
void S4_4T22025::S4_4_S4Line485_Script(ExecutionContext& ctx) {
  const bool restricted = ctx.ToBool(ctx.GetValue("S1", "RFL"));
  const Decimal farmIncome = ctx.GetValue("S1", "FarmIncome");
  ctx.Assign("S4_4", "S4Line485", ctx.CurrentMultiple(), restricted ? atLeastZero(ctx, ctx.negate(farmIncome)) : ctx.ToDecimal(0));
}

// Amount 4A: (line 485 less 2,500) divided by 2.
void S4_4T22025::S4_4_SCH4_2_50_Script(ExecutionContext& ctx) {
  const Decimal line485 = ctx.GetValue("S4_4", "S4Line485");
  const Decimal excess = atLeastZero(ctx, ctx.subtract(line485, 2500.0));  // first 2,500 fully deductible
  ctx.Assign("S4_4", "SCH4_2_50", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(excess, 2.0), 0));
}

// Amount 4B: amount 4A or 15,000, whichever is less (6,250 for years ending before 21 March 2013).
void S4_4T22025::S4_4_SCH4_2_51_Script(ExecutionContext& ctx) {
  const Decimal line4A = ctx.GetValue("S4_4", "SCH4_2_50");
  const Decimal cap = ctx.ToDecimal(isAfterMarch2013Budget(ctx) ? 15000.0 : 6250.0);  // cap on the deductible half
  ctx.Assign("S4_4", "SCH4_2_51", ctx.CurrentMultiple(), ctx.Minimum({line4A, cap}));
}

// Amount 4D: amount 4B plus 2,500 (amount 4C), the part deductible this year.
void S4_4T22025::S4_4_SCH4_2_52_Script(ExecutionContext& ctx) {
  const Decimal line4B = ctx.GetValue("S4_4", "SCH4_2_51");
  ctx.Assign("S4_4", "SCH4_2_52", ctx.CurrentMultiple(), ctx.add(line4B, 2500.0));  // amount 4C
}

// Amount 4E: the current-year restricted farm loss, line 485 less amount 4D (to Schedule 1 line 233).
void S4_4T22025::S4_4_RFLoss_Script(ExecutionContext& ctx) {
  const Decimal line485 = ctx.GetValue("S4_4", "S4Line485");
  const Decimal line4D = ctx.GetValue("S4_4", "SCH4_2_52");
  ctx.Assign("S4_4", "RFLoss", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(line485, line4D)));
}

// --- Continuity.

// Line 402: losses at the beginning of the year, amount 4F less line 400.
void S4_4T22025::S4_4_S4Line402_Script(ExecutionContext& ctx) {
  const Decimal line4F = ctx.GetValue("S4_4", "SCH4_3_1");
  const Decimal line400 = ctx.GetValue("S4_4", "S4Line400");
  ctx.Assign("S4_4", "S4Line402", ctx.CurrentMultiple(), ctx.subtract(line4F, line400));
}

// Amount 4G: line 405 plus line 410.
void S4_4T22025::S4_4_S4_4Part4LineE_Script(ExecutionContext& ctx) {
  const Decimal line405 = ctx.GetValue("S4_4", "S4Line405");
  const Decimal line410 = ctx.GetValue("S4_4", "S4Line410");
  ctx.Assign("S4_4", "S4_4Part4LineE", ctx.CurrentMultiple(), ctx.add(line405, line410));
}

// Amount 4H: line 402 plus amount 4G.
void S4_4T22025::S4_4_SCH4_3_6_Script(ExecutionContext& ctx) {
  const Decimal line402 = ctx.GetValue("S4_4", "S4Line402");
  const Decimal line4G = ctx.GetValue("S4_4", "S4_4Part4LineE");
  ctx.Assign("S4_4", "SCH4_3_6", ctx.CurrentMultiple(), ctx.add(line402, line4G));
}

// Line 430 (proposed): restricted farm losses of earlier years applied against farming income (to T2 line 333).
void S4_4T22025::S4_4_S4Line430_Script(ExecutionContext& ctx) {
  const Decimal applied = ctx.GetValue("RestrictedFarmLosses", "RestrictedFarm_TaxableIncomeTotal");
  ctx.Assign("S4_4", "S4Line430", ctx.CurrentMultiple(), applied);
}

// Amount 4I: lines 430, 440 and 450.
void S4_4T22025::S4_4_SCH4_3_10_Script(ExecutionContext& ctx) {
  const Decimal line430 = ctx.GetValue("S4_4", "S4Line430");
  const Decimal line450 = ctx.GetValue("S4_4", "S4Line450");
  const Decimal line440 = ctx.GetValue("S4_4", "S4Line440");
  ctx.Assign("S4_4", "SCH4_3_10", ctx.CurrentMultiple(), ctx.add(ctx.add(line430, line450), line440));
}

// Amount 4J: losses before any carryback, amount 4H less amount 4I, not below 0.
void S4_4T22025::S4_4_SCH4_3_11_Script(ExecutionContext& ctx) {
  const Decimal line4H = ctx.GetValue("S4_4", "SCH4_3_6");
  const Decimal line4I = ctx.GetValue("S4_4", "SCH4_3_10");
  ctx.Assign("S4_4", "SCH4_3_11", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(line4H, line4I)));
}

// --- Carryback request and closing balance.

// Third previous year: this year's loss, at most amount 4J.
void S4_4T22025::S4_4_RFLoosvavail3_Script(ExecutionContext& ctx) {
  const Decimal line4J = ctx.GetValue("S4_4", "SCH4_3_11");
  const Decimal currentLoss = ctx.GetValue("S4_4", "RFLoss");
  ctx.Assign("S4_4", "RFLoosvavail3", ctx.CurrentMultiple(), ctx.Minimum({line4J, currentLoss}));
}

// Line 943: carried back to the third previous year.
void S4_4T22025::S4_4_S4Line943_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4_4", "RFLoosvavail3");
  const Decimal request = ctx.GetValue("S4_4", "S4Line943DE");
  ctx.Assign("S4_4", "S4Line943", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year: what the third year left.
void S4_4T22025::S4_4_RFLoosvavail2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4_4", "RFLoosvavail3");
  const Decimal taken = ctx.GetValue("S4_4", "S4Line943");
  ctx.Assign("S4_4", "RFLoosvavail2", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(available, taken)));
}

// Line 942: carried back to the second previous year.
void S4_4T22025::S4_4_S4Line942_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4_4", "RFLoosvavail2");
  const Decimal request = ctx.GetValue("S4_4", "S4Line942DE");
  ctx.Assign("S4_4", "S4Line942", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// First previous year: what the second year left.
void S4_4T22025::S4_4_RFLoosvavail1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4_4", "RFLoosvavail2");
  const Decimal taken = ctx.GetValue("S4_4", "S4Line942");
  ctx.Assign("S4_4", "RFLoosvavail1", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(available, taken)));
}

// Line 941: carried back to the first previous year.
void S4_4T22025::S4_4_S4Line941_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4_4", "RFLoosvavail1");
  const Decimal request = ctx.GetValue("S4_4", "S4Line941DE");
  ctx.Assign("S4_4", "S4Line941", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Amount 4K: lines 941 to 943.
void S4_4T22025::S4_4_SCH4_3_15_Script(ExecutionContext& ctx) {
  const Decimal line941 = ctx.GetValue("S4_4", "S4Line941");
  const Decimal line942 = ctx.GetValue("S4_4", "S4Line942");
  const Decimal line943 = ctx.GetValue("S4_4", "S4Line943");
  ctx.Assign("S4_4", "SCH4_3_15", ctx.CurrentMultiple(), ctx.add(ctx.add(line941, line942), line943));
}

// Line 480: the closing balance, amount 4J less amount 4K, not below 0.
void S4_4T22025::S4_4_S4Line480_Script(ExecutionContext& ctx) {
  const Decimal line4J = ctx.GetValue("S4_4", "SCH4_3_11");
  const Decimal line4K = ctx.GetValue("S4_4", "SCH4_3_15");
  ctx.Assign("S4_4", "S4Line480", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(line4J, line4K)));
}

// The page prints with Schedule 4.
void S4_4T22025::S4_4_PrintS4_4_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("S4_4", "PrintS4_4", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

}  // namespace sabrenix
