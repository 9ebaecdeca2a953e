// Scripts of Schedule 130 page 10: sections F and G of Part 2.
#include "federal/S130_10T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Section F.

// Line 1 times the rate of line 2 (rates are stored as fractions).
void S130_10T22025::S130_10_S130Part2F_LineASub_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineASub", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_10", "S130Part2F_Line1"), ctx.GetValue("S130_10", "S130Part2F_Line2")));
}

// Line B: the lesser of lines 4 and 5.
void S130_10T22025::S130_10_S130Part2F_LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineB", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S130_10", "S130Part2F_Line4"), ctx.GetValue("S130_10", "S130Part2F_Line5")}));
}

// Line B times the rate of line 6.
void S130_10T22025::S130_10_S130Part2F_LineCSub_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineCSub", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_10", "S130Part2F_LineB"), ctx.GetValue("S130_10", "S130Part2F_Line6")));
}

// Line 3 less line C; may be negative.
void S130_10T22025::S130_10_S130Part2F_LineDSub_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineDSub", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S130_10", "S130Part2F_Line3"), ctx.GetValue("S130_10", "S130Part2F_LineC")));
}

// Line E: lines A and D.
void S130_10T22025::S130_10_S130Part2F_LineE_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineE", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S130_10", "S130Part2F_LineA"), ctx.GetValue("S130_10", "S130Part2F_LineD")));
}

// Line F: line E less line 7, not below 0.
void S130_10T22025::S130_10_S130Part2F_LineF_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineF", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S130_10", "S130Part2F_LineE"), ctx.GetValue("S130_10", "S130Part2F_Line7"))}));
}

// Line G: line F less line 8; may be negative.
void S130_10T22025::S130_10_S130Part2F_LineG_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2F_LineG", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S130_10", "S130Part2F_LineF"), ctx.GetValue("S130_10", "S130Part2F_Line8")));
}

// --- Section G.

// Line G: line I times the rate of line J.
void S130_10T22025::S130_10_S130Part2G_LineG_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2G_LineG", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_10", "S130Part2G_LineI"), ctx.GetValue("S130_10", "S130Part2G_LineJ")));
}

// Line E: lines H, F and G.
void S130_10T22025::S130_10_S130Part2G_LineE_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2G_LineE", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S130_10", "S130Part2G_LineH"), ctx.GetValue("S130_10", "S130Part2G_LineF")), ctx.GetValue("S130_10", "S130Part2G_LineG")));
}

// Line B: line D less line E, not below 0.
void S130_10T22025::S130_10_S130Part2G_LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2G_LineB", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S130_10", "S130Part2G_LineD"), ctx.GetValue("S130_10", "S130Part2G_LineE"))}));
}

// Line C: the lesser of lines A and B (a negative line A passes through).
void S130_10T22025::S130_10_S130Part2G_LineC_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_10", "S130Part2G_LineC", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S130_10", "S130Part2G_LineA"), ctx.GetValue("S130_10", "S130Part2G_LineB")}));
}

}  // namespace sabrenix
