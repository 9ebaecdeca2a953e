// Scripts of Schedule 27 page 6: the deduction for generating electrical
// energy or producing steam for sale.
#include "federal/S27_6T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Line 210 as filed: only when lines 205 and 206 count.
void S27_6T22025::S27_6_S27_6_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_6", "S27_6_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_5", "MPAProfits"), ctx.GetValue("S27_5", "MPElectrical")));
}

// Line 210 less the small business deduction basis, not below 0.
void S27_6T22025::S27_6_S27_6_4_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_6", "S27Line210"), ctx.GetValue("S27_6", "S27_6_3"));
  ctx.Assign("S27_6", "S27_6_4", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// Four times the foreign business income tax credit (not rounded).
void S27_6T22025::S27_6_S27_6_15_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_6", "S27_6_15", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_6", "S27_6_14"), 4.0));  // foreign credit multiplier
}

// The basis, investment income (any company type) and the credit amount.
void S27_6T22025::S27_6_S27_6_16_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S27_6", "S27_6_11"), ctx.GetValue("S27_6", "S27_6_12")), ctx.GetValue("S27_6", "S27_6_15"));
  ctx.Assign("S27_6", "S27_6_16", ctx.CurrentMultiple(), total);
}

// Taxable income less that total, not below 0.
void S27_6T22025::S27_6_S27_6_20_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_6", "S27_6_9"), ctx.GetValue("S27_6", "S27_6_17"));
  ctx.Assign("S27_6", "S27_6_20", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

void S27_6T22025::S27_6_S27_6_23_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_6", "S27_6_23", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S27_6", "S27_6_5"), ctx.GetValue("S27_6", "S27_6_20")}));
}

// The amount page 4 already deducts: the lesser of its amounts V and Y.
void S27_6T22025::S27_6_S27_6_25_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_6", "S27_6_25", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S27_4", "S27LineV"), ctx.GetValue("S27_4", "S27LineY")}));
}

// Amount 13K: the lesser amount less page 4's, not below 0.
void S27_6T22025::S27_6_S27_6_26_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_6", "S27_6_23"), ctx.GetValue("S27_6", "S27_6_25"));
  ctx.Assign("S27_6", "S27_6_26", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// The deduction of this part: 13 % of amount 13K, in whole dollars (to page 4).
void S27_6T22025::S27_6_S27_6_79_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_6", "S27_6_79", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S27_6", "S27_6_27"), 0.13), 0));  // deduction rate
}

void S27_6T22025::S27_6_S27_6_81_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27_6", "S27_6_81", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
