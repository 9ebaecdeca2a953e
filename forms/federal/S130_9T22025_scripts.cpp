// Scripts of Schedule 130 page 9: amount C of Part 2 section E and line 470.
#include "federal/S130_9T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Amount C: lines 1 to 8 of variable C, with lines K and 5.1.
void S130_9T22025::S130_9_S130Part2E_VarC_LineC_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_9", "S130Part2E_VarC_Line1");
  for (const Decimal& line : {ctx.GetValue("S130_9", "S130Part2E_VarC_Line2"), ctx.GetValue("S130_9", "S130Part2E_VarC_Line3"),
                              ctx.GetValue("S130_9", "S130Part2E_VarC_Line4"), ctx.GetValue("S130_9", "S130Part2E_VarC_Line5"),
                              ctx.GetValue("S130_9", "S130Part2E_VarC_Line6"), ctx.GetValue("S130_9", "S130Part2E_VarC_Line7"),
                              ctx.GetValue("S130_9", "S130Part2E_VarC_LineK"), ctx.GetValue("S130_9", "S130Part2E_VarC_Line8"),
                              ctx.GetValue("S130_9", "S130Part2E_VarC_Line5_1")}) {
    total = ctx.add(total, line);
  }
  ctx.Assign("S130_9", "S130Part2E_VarC_LineC", ctx.CurrentMultiple(), total);
}

// Line 470: amount A plus amount B less amount C, not below 0.
void S130_9T22025::S130_9_S130Part2E_VarC_Line470_Script(ExecutionContext& ctx) {
  const Decimal ab = ctx.add(ctx.GetValue("S130_8", "S130Part2E_VarA_LineA"), ctx.GetValue("S130_8", "S130Part2F_VarC"));
  const Decimal left = ctx.subtract(ab, ctx.GetValue("S130_9", "S130Part2E_VarC_LineC"));
  ctx.Assign("S130_9", "S130Part2E_VarC_Line470", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

}  // namespace sabrenix
