// Scripts of Schedule 130 page 6: totals A and B of Part 2 section D and
// line 469.
#include "federal/S130_6T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Total A: lines 1 to 8 of variable A.
void S130_6T22025::S130_6_S130Part2D_VarA_LineA_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_6", "S130Part2D_VarA_Line1");
  for (const Decimal& line : {ctx.GetValue("S130_6", "S130Part2D_VarA_Line2"), ctx.GetValue("S130_6", "S130Part2D_VarA_Line3"),
                              ctx.GetValue("S130_6", "S130Part2D_VarA_Line4"), ctx.GetValue("S130_6", "S130Part2D_VarA_Line5"),
                              ctx.GetValue("S130_6", "S130Part2D_VarA_Line6"), ctx.GetValue("S130_6", "S130Part2D_VarA_Line7"),
                              ctx.GetValue("S130_6", "S130Part2D_VarA_Line8")}) {
    total = ctx.add(total, line);
  }
  ctx.Assign("S130_6", "S130Part2D_VarA_LineA", ctx.CurrentMultiple(), total);
}

// Total B: lines 1 to 6 of variable B.
void S130_6T22025::S130_6_S130Part2D_VarB_LineB_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_6", "S130Part2D_VarB_Line1");
  for (const Decimal& line : {ctx.GetValue("S130_6", "S130Part2D_VarB_Line2"), ctx.GetValue("S130_6", "S130Part2D_VarB_Line3"),
                              ctx.GetValue("S130_6", "S130Part2D_VarB_Line4"), ctx.GetValue("S130_6", "S130Part2D_VarB_Line5"),
                              ctx.GetValue("S130_6", "S130Part2D_VarB_Line6")}) {
    total = ctx.add(total, line);
  }
  ctx.Assign("S130_6", "S130Part2D_VarB_LineB", ctx.CurrentMultiple(), total);
}

// Line 469: total A less total B; negative when B exceeds A.
void S130_6T22025::S130_6_S130Part2D_VarB_Line469_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S130_6", "S130Part2D_VarA_LineA"), ctx.GetValue("S130_6", "S130Part2D_VarB_LineB"));
  ctx.Assign("S130_6", "S130Part2D_VarB_Line469", ctx.CurrentMultiple(), net);
}

}  // namespace sabrenix
