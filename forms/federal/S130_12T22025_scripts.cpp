// Scripts of Schedule 130 page 12: section J of Part 2, the ratio of line 499
// and line K.
#include "federal/S130_12T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Line M times the rate of line L.
void S130_12T22025::S130_12_S130Part2J_LineB_2Sub_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineB_2Sub", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_12", "S130Part2J_LineM"), ctx.GetValue("S130_12", "S130Part2J_LineL")));
}

// Line M times the rate of line L (outer column).
void S130_12T22025::S130_12_S130Part2J_LineB_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineB_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_12", "S130Part2J_LineM"), ctx.GetValue("S130_12", "S130Part2J_LineL")));
}

// Line B: the amount entered on line 132 when above 0, else the product.
void S130_12T22025::S130_12_S130Part2J_LineB_Script(ExecutionContext& ctx) {
  const Decimal entered = ctx.GetValue("S130_12", "S130Part2J_LineB_1");
  const Decimal lineB = ctx.gt(entered, 0.0) ? entered : ctx.GetValue("S130_12", "S130Part2J_LineB_2");
  ctx.Assign("S130_12", "S130Part2J_LineB", ctx.CurrentMultiple(), lineB);
}

// Line C: line 497 less line O, not below 0.
void S130_12T22025::S130_12_S130Part2J_LineC_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineC", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S130_12", "S130Part2J_Line497"), ctx.GetValue("S130_12", "S130Part2J_LineO"))}));
}

// Line D: lines B, 135, C and 138.
void S130_12T22025::S130_12_S130Part2J_LineD_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineD", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.add(ctx.GetValue("S130_12", "S130Part2J_LineB"), ctx.GetValue("S130_12", "S130Part2J_Line135")), ctx.GetValue("S130_12", "S130Part2J_LineC")),
                                                                     ctx.GetValue("S130_12", "S130Part2J_Line138")));
}

// Line E: line A less line D; may be negative.
void S130_12T22025::S130_12_S130Part2J_LineE_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineE", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S130_12", "S130Part2J_LineA"), ctx.GetValue("S130_12", "S130Part2J_LineD")));
}

// Line F: line P when above 0, else the amount entered on line 140.
void S130_12T22025::S130_12_S130Part2J_LineF_Script(ExecutionContext& ctx) {
  const Decimal lineP = ctx.GetValue("S130_12", "S130Part2J_LineP");
  const Decimal lineF = ctx.gt(lineP, 0.0) ? lineP : ctx.GetValue("S130_12", "S130Part2J_LineQ");
  ctx.Assign("S130_12", "S130Part2J_LineF", ctx.CurrentMultiple(), lineF);
}

// Line 499: the ratio of line E to line F, to two decimals, not below 0.
// Without a line F there is no ratio: 0, rather than a division by 0.
void S130_12T22025::S130_12_S130Part2J_Line499_Script(ExecutionContext& ctx) {
  const Decimal divisor = ctx.GetValue("S130_12", "S130Part2J_LineF");
  Decimal ratio = ctx.ToDecimal(0);
  if (!ctx.equals(divisor, 0.0)) ratio = ctx.Maximum({ctx.Round(ctx.Divide(ctx.GetValue("S130_12", "S130Part2J_LineE"), divisor), 2), ctx.ToDecimal(0)});
  ctx.Assign("S130_12", "S130Part2J_Line499", ctx.CurrentMultiple(), ratio);
}

// Line J: line T less lines U and V, not below 0.
void S130_12T22025::S130_12_S130Part2J_LineJ_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineJ", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(ctx.subtract(ctx.GetValue("S130_12", "S130Part2J_LineT"), ctx.GetValue("S130_12", "S130Part2J_LineU")), ctx.GetValue("S130_12", "S130Part2J_LineV"))}));
}

// Line K: the ratio of line 499 times line J, not rounded.
void S130_12T22025::S130_12_S130Part2J_LineK_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_12", "S130Part2J_LineK", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_12", "S130Part2J_Line499"), ctx.GetValue("S130_12", "S130Part2J_LineJ")));
}

}  // namespace sabrenix
