// Scripts of Schedule 130 page 4: variables A and B of Part 2 section A and
// line 458.
#include "federal/S130_4T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Variable A: lines 1 to 16 (there is no line 4).
void S130_4T22025::S130_4_S130Part2A_VariableA_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_4", "S130Part2A_Line1");
  for (const Decimal& line : {ctx.GetValue("S130_4", "S130Part2A_Line2"), ctx.GetValue("S130_4", "S130Part2A_Line3"),
                              ctx.GetValue("S130_4", "S130Part2A_Line5"), ctx.GetValue("S130_4", "S130Part2A_Line6"),
                              ctx.GetValue("S130_4", "S130Part2A_Line7"), ctx.GetValue("S130_4", "S130Part2A_Line8"),
                              ctx.GetValue("S130_4", "S130Part2A_Line9"), ctx.GetValue("S130_4", "S130Part2A_Line10"),
                              ctx.GetValue("S130_4", "S130Part2A_Line11"), ctx.GetValue("S130_4", "S130Part2A_Line12"),
                              ctx.GetValue("S130_4", "S130Part2A_Line13"), ctx.GetValue("S130_4", "S130Part2A_Line14"),
                              ctx.GetValue("S130_4", "S130Part2A_Line15"), ctx.GetValue("S130_4", "S130Part2A_Line16")}) {
    total = ctx.add(total, line);
  }
  ctx.Assign("S130_4", "S130Part2A_VariableA", ctx.CurrentMultiple(), total);
}

// Variable B: lines 18 to 20.
void S130_4T22025::S130_4_S130Part2A_VariableB_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S130_4", "S130Part2A_Line18"), ctx.GetValue("S130_4", "S130Part2A_Line19")),
                                ctx.GetValue("S130_4", "S130Part2A_Line20"));
  ctx.Assign("S130_4", "S130Part2A_VariableB", ctx.CurrentMultiple(), total);
}

// Line 458: variable A less variable B, not below 0.
void S130_4T22025::S130_4_S130Part2A_Line458_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_4", "S130Part2A_VariableA"), ctx.GetValue("S130_4", "S130Part2A_VariableB"));
  ctx.Assign("S130_4", "S130Part2A_Line458", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

}  // namespace sabrenix
