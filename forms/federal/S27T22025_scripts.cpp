// Scripts of Schedule 27 page 1: the small or large road, the profits
// formula, the deduction's base and the schedule's switches.
#include "federal/S27T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kPart1Threshold = 200000.0;  // lines 100 and 110 tested by the diagnostics

Decimal smallFlag(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "MPPDSmallEligible")); }
Decimal largeFlag(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "MPPDLarge")); }

}  // namespace

// --- Switches, Part 1 copies and filing copies.

// The corporation claims, as a small or as a large manufacturer.
void S27T22025::S27_MPPDEligible_Script(ExecutionContext& ctx) {
  const bool small = ctx.GetValueBool("S27_WS", "MPPDSmallEligible");
  const bool large = ctx.GetValueBool("S27_WS", "MPPDLarge");
  ctx.AssignBool("S27", "MPPDEligible", ctx.CurrentMultiple(), small || large);
}

// Line 100 of a small manufacturer.
void S27T22025::S27_S27Line100_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27Line100", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27_11"), smallFlag(ctx)));
}

// The eligibility switch kept as 1 or 0 (filed under its own key).
void S27T22025::S27_S27_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_2", ctx.CurrentMultiple(), ctx.GetValue("S27", "MPPDEligible"));
}

void S27T22025::S27_S27_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_3", ctx.CurrentMultiple(), ctx.GetValue("S27", "MPPDEligible"));
}

// Line 100 for filing.
void S27T22025::S27_S27_12_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_12", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27_11"), smallFlag(ctx)));
}

// Line 105 for filing.
void S27T22025::S27_S27_14_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_14", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27_13"), smallFlag(ctx)));
}

// Line 110 for filing.
void S27T22025::S27_S27_16_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_16", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27_15"), smallFlag(ctx)));
}

// Line 110 as the diagnostics test it: a small manufacturer's line 110 plus
// the associates workchart's flag (1 when an associate is marked).
void S27T22025::S27_S27Line110_Script(ExecutionContext& ctx) {
  const Decimal line110 = ctx.multiply(ctx.GetValue("S27", "S27_15"), smallFlag(ctx));
  ctx.Assign("S27", "S27Line110", ctx.CurrentMultiple(), ctx.add(line110, ctx.GetValue("AssociateWorkchart", "Associate_Associated")));
}

// Line 105 of a small manufacturer.
void S27T22025::S27_S27Line105_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27Line105", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27_13"), smallFlag(ctx)));
}

// Line 130 for filing: adjusted business income of a large manufacturer.
void S27T22025::S27_S27_26_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_26", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27Line2740"), largeFlag(ctx)));
}

// Line 150 for filing: cost of manufacturing and processing capital.
void S27T22025::S27_S27_28_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_28", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27Line2741"), largeFlag(ctx)));
}

// Line 170 for filing: cost of manufacturing and processing labour.
void S27T22025::S27_S27_30_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_30", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27Line2742"), largeFlag(ctx)));
}

// Line 140 for filing: cost of capital.
void S27T22025::S27_S27_32_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_32", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27Line2743"), largeFlag(ctx)));
}

// Line 160 for filing: cost of labour.
void S27T22025::S27_S27_34_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_34", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27", "S27Line2744"), largeFlag(ctx)));
}

// --- Header.

void S27T22025::S27_seeCalc143_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27", "seeCalc143", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 60));
}

// Business number followed by "RC" and the program account number.
void S27T22025::S27_seeCalc142_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S27", "seeCalc142", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S27T22025::S27_seeCalc140_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "seeCalc140", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- The deduction's base and the flags the diagnostics combine.

// Canadian manufacturing and processing profits: line 100 of a small
// manufacturer, the formula's result for a large one, 0 for neither.
void S27T22025::S27_MPPD_Script(ExecutionContext& ctx) {
  const bool small = ctx.GetValueBool("S27_WS", "MPPDSmallEligible");
  const Decimal profits =
      small ? ctx.GetValue("S27_WS", "S27_5") : ctx.multiply(ctx.GetValue("S27", "S27Line2745"), largeFlag(ctx));
  ctx.Assign("S27", "MPPD", ctx.CurrentMultiple(), profits);
}

// The schedule is attached: there are profits to deduct.
void S27T22025::S27_IncludeT2S27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27", "IncludeT2S27", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S27", "MPPD"), 0.0));
}

// A deduction is claimed on T2 line 616.
void S27T22025::S27_S27_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27", "S27_42", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("T2_7", "Line616"), 0.0));
}

// Line 100 or line 110 under $200,000 (strictly).
void S27T22025::S27_S27_43_Script(ExecutionContext& ctx) {
  const bool line100Under = ctx.lt(ctx.GetValue("S27", "S27Line100"), kPart1Threshold);
  const bool line110Under = ctx.lt(ctx.GetValue("S27", "S27Line110"), kPart1Threshold);
  ctx.AssignBool("S27", "S27_43", ctx.CurrentMultiple(), line100Under || line110Under);
}

// The corporation has associated corporations (Schedule 23 attached, or an
// associated row on Schedule 9).
void S27T22025::S27_S27_44_Script(ExecutionContext& ctx) {
  const bool schedule23 = ctx.GetValueBool("T2_2", "IncludeT2S23");
  const Decimal associatedRows = ctx.GetValue("S9", "AssociatedS9");
  ctx.AssignBool("S27", "S27_44", ctx.CurrentMultiple(), schedule23 || ctx.ToBool(associatedRows));
}

// A small manufacturer whose line 105 is nil.
void S27T22025::S27_S27_45_Script(ExecutionContext& ctx) {
  const bool line105Nil = ctx.equals(ctx.GetValue("S27", "S27Line105"), 0.0);
  ctx.AssignBool("S27", "S27_45", ctx.CurrentMultiple(), line105Nil && ctx.GetValueBool("S27_WS", "MPPDSmallEligible"));
}

// Adds the Ontario manufacturing schedule (page 205 of the package) when a
// deduction exists and the return is harmonized with Ontario.
void S27T22025::S27_S27_47_Script(ExecutionContext& ctx) {
  const bool profits = ctx.gt(ctx.GetValue("S27", "MPPD"), 0.0);
  const bool ontario = ctx.ToBool(ctx.GetValue("T2_1", "ONHarmonized"));
  ctx.AssignBool("S27", "S27_47", ctx.CurrentMultiple(), ctx.IncludePage(profits && ontario, ctx.ToDecimal(205)));
}

// Adds the Yukon manufacturing schedule when income is allocated to Yukon
// or the return has several jurisdictions (province 12), and a deduction
// exists.
void S27T22025::S27_seePageFunctionField27_Script(ExecutionContext& ctx) {
  const bool yukon = ctx.gt(ctx.GetValue("S5", "YUKTaxableIncome"), 0.0) || ctx.equals(ctx.GetSystemValue("Province"), 12.0);
  const bool profits = ctx.gt(ctx.GetValue("S27", "MPPD"), 0.0);
  ctx.AssignBool("S27", "seePageFunctionField27", ctx.CurrentMultiple(), ctx.IncludePage(yukon && profits, "S440"));
}

// --- Part 1 and the profits formula.

// Line 100: active business income less losses; not limited below.
void S27T22025::S27_S27_11_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S27_WS", "S27ABIncome"), ctx.GetValue("S27_WS", "S27ABLosses"));
  ctx.Assign("S27", "S27_11", ctx.CurrentMultiple(), net);
}

// Line 110: lines 100 and 105.
void S27T22025::S27_S27_15_Script(ExecutionContext& ctx) {
  ctx.Assign("S27", "S27_15", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27", "S27_11"), ctx.GetValue("S27", "S27_13")));
}

// Profits of a large manufacturer: adjusted business income x (M&P capital
// + M&P labour) / (capital + labour), to cents; 0 without capital or labour.
void S27T22025::S27_S27Line2745_Script(ExecutionContext& ctx) {
  const Decimal costs = ctx.add(ctx.GetValue("S27", "S27Line2743"), ctx.GetValue("S27", "S27Line2744"));
  if (!ctx.ToBool(costs)) {
    ctx.Assign("S27", "S27Line2745", ctx.CurrentMultiple(), ctx.ToDecimal(0));
    return;
  }
  const Decimal manufacturingCosts = ctx.add(ctx.GetValue("S27", "S27Line2741"), ctx.GetValue("S27", "S27Line2742"));
  const Decimal share = ctx.Divide(manufacturingCosts, costs);
  ctx.Assign("S27", "S27Line2745", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(share, ctx.GetValue("S27", "S27Line2740")), 2));
}

void S27T22025::S27_S27_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27", "S27_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The schedule prints with a printed return when it is attached.
void S27T22025::S27_PrintMPPD_Script(ExecutionContext& ctx) {
  const Decimal attached = ctx.GetValue("S27", "IncludeT2S27");
  const Decimal printReturn = ctx.GetValue("T2_1", "PrintT2");
  ctx.AssignBool("S27", "PrintMPPD", ctx.CurrentMultiple(), ctx.ToBool(attached) && ctx.ToBool(printReturn));
}

}  // namespace sabrenix
