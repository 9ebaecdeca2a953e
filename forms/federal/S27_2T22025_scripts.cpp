// Scripts of Schedule 27 page 2: adjusted business income, the cost of
// capital and the cost of manufacturing and processing capital.
#include "federal/S27_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// 1 for a corporation that is not a small manufacturer, else 0.
Decimal notSmall(ExecutionContext& ctx) { return ctx.ToDecimalBool(!ctx.GetValueBool("S27_WS", "MPPDSmallEligible")); }
Decimal largeFlag(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "MPPDLarge")); }

// Page 4's net less the amount entered against it, not below 0 (shown in two columns).
Decimal netAfterEntered(ExecutionContext& ctx) {
  return ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S27_2", "S27Line2761"), ctx.GetValue("S27_2", "S27_2_6"))});
}

// That amount plus the amount added; not limited below (shown in two columns).
Decimal line125(ExecutionContext& ctx) { return ctx.add(ctx.GetValue("S27_2", "seeCalc34"), ctx.GetValue("S27_2", "S27_2_5")); }

}  // namespace

// Line 120 as filed: only a large manufacturer files it.
void S27_2T22025::S27_2_S27_2_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "S27_2_3", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_2", "S27Line120"), largeFlag(ctx)));
}

// Line 125 as filed: only a large manufacturer files it.
void S27_2T22025::S27_2_S27_2_8_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "S27_2_8", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_2", "S27Line125"), largeFlag(ctx)));
}

// Line 120 (proposed): active business income less losses, not below 0.
void S27_2T22025::S27_2_S27Line120_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S27_WS", "S27ABIncome"), ctx.GetValue("S27_WS", "S27ABLosses"));
  ctx.Assign("S27_2", "S27Line120", ctx.CurrentMultiple(), ctx.Maximum(0, {net}));
}

// Page 4's net of the pairs at its top, for a corporation that is not a
// small manufacturer; a negative amount passes through.
void S27_2T22025::S27_2_S27Line2761_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "S27Line2761", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_4", "RIncome"), notSmall(ctx)));
}

// That amount less the amount entered against it, not below 0.
void S27_2T22025::S27_2_seeCalc34_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "seeCalc34", ctx.CurrentMultiple(), netAfterEntered(ctx));
}

void S27_2T22025::S27_2_seeCalc35_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "seeCalc35", ctx.CurrentMultiple(), netAfterEntered(ctx));
}

// Line 125: that amount plus the amount added; not limited below.
void S27_2T22025::S27_2_seeCalc36_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "seeCalc36", ctx.CurrentMultiple(), line125(ctx));
}

void S27_2T22025::S27_2_S27Line125_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "S27Line125", ctx.CurrentMultiple(), line125(ctx));
}

// Line 130, adjusted business income: line 120 less line 125, not below 0;
// 0 for a small manufacturer.
void S27_2T22025::S27_2_ADJUBI_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S27_2", "S27Line120"), ctx.GetValue("S27_2", "S27Line125"))});
  ctx.Assign("S27_2", "ADJUBI", ctx.CurrentMultiple(), ctx.multiply(left, notSmall(ctx)));
}

// Total of the six capital cost amounts.
void S27_2T22025::S27_2_MPPD4_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S27_2", {ctx.GetValue("S27_2", "MPPD37"), ctx.GetValue("S27_2", "MPPD33"), ctx.GetValue("S27_2", "MPPD35"),
                                          ctx.GetValue("S27_2", "MPPD49"), ctx.GetValue("S27_2", "MPPD62"), ctx.GetValue("S27_2", "MPPD76")});
  ctx.Assign("S27_2", "MPPD4", ctx.CurrentMultiple(), total);
}

// 10 % of the capital cost total, in whole dollars.
void S27_2T22025::S27_2_MPPD38_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_2", "MPPD38", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S27_2", "MPPD4"), 0.1), 0));  // capital cost rate
}

// Cost of capital (line 140 through page 1).
void S27_2T22025::S27_2_Capital_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S27_2", "MPPD38"), ctx.GetValue("S27_2", "MPPD39")), ctx.GetValue("S27_2", "MPPD40"));
  ctx.Assign("S27_2", "Capital", ctx.CurrentMultiple(), total);
}

// Cost of M&P capital (line 150 through page 1): the M&P amount divided by
// 0.85 in whole dollars, no more than the cost of capital.
void S27_2T22025::S27_2_MPCapital_Script(ExecutionContext& ctx) {
  const Decimal grossedUp = ctx.Round(ctx.divide(ctx.GetValue("S27_2", "MPPD43"), 0.85), 0);  // M&P capital gross-up
  ctx.Assign("S27_2", "MPCapital", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S27_2", "MPPD41"), grossedUp}));
}

void S27_2T22025::S27_2_S27_2_24_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27_2", "S27_2_24", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
