// Scripts of Schedule 130 page 11: sections H and I of Part 2.
#include "federal/S130_11T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Section H: each year's column 1 less columns 2 and 3; may be negative.

// Line A: the third year's row.
void S130_11T22025::S130_11_S130Part2H_LineA_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_LineA", ctx.CurrentMultiple(), ctx.subtract(ctx.subtract(ctx.GetValue("S130_11", "S130Part2H_ThirdYr1"), ctx.GetValue("S130_11", "S130Part2H_ThirdYr2")), ctx.GetValue("S130_11", "S130Part2H_ThirdYr3")));
}

// Line B: the second year's row.
void S130_11T22025::S130_11_S130Part2H_LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_LineB", ctx.CurrentMultiple(), ctx.subtract(ctx.subtract(ctx.GetValue("S130_11", "S130Part2H_SecondYr1"), ctx.GetValue("S130_11", "S130Part2H_SecondYr2")), ctx.GetValue("S130_11", "S130Part2H_SecondYr3")));
}

// Line C: the first year's row.
void S130_11T22025::S130_11_S130Part2H_LineC_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_LineC", ctx.CurrentMultiple(), ctx.subtract(ctx.subtract(ctx.GetValue("S130_11", "S130Part2H_FirstYr1"), ctx.GetValue("S130_11", "S130Part2H_FirstYr2")), ctx.GetValue("S130_11", "S130Part2H_FirstYr3")));
}

// Line E: lines A, B and C.
void S130_11T22025::S130_11_S130Part2H_LineE_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_LineE", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S130_11", "S130Part2H_LineA"), ctx.GetValue("S130_11", "S130Part2H_LineB")), ctx.GetValue("S130_11", "S130Part2H_LineC")));
}

// Line F: line E and line 490 (page 10's line G of section F).
void S130_11T22025::S130_11_S130Part2H_LineF_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_LineF", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S130_11", "S130Part2H_LineE"), ctx.GetValue("S130_11", "S130Part2H_Line490")));
}

// Line 492: line F less line K, not below 0.
void S130_11T22025::S130_11_S130Part2H_Line492_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2H_Line492", ctx.CurrentMultiple(), ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S130_11", "S130Part2H_LineF"), ctx.GetValue("S130_11", "S130Part2H_LineK"))}));
}

// --- Section I.

// Line D: page 10's line F of section F and page 1's line B.
void S130_11T22025::S130_11_S130Part2I_LineDSub_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2I_LineDSub", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S130_10", "S130Part2F_LineF"), ctx.GetValue("S130_1", "S130Part1_LineB")));
}

// Line 496: the lesser of the RIFE available (line A) and line D; may be
// negative (to the loss continuity page's line 730 and page 10's line 8).
void S130_11T22025::S130_11_S130Part2I_Line496_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_11", "S130Part2I_Line496", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S130_11", "S130Part2I_LineA"), ctx.GetValue("S130_11", "S130Part2I_LineD")}));
}

}  // namespace sabrenix
