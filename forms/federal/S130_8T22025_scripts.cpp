// Scripts of Schedule 130 page 8: amounts A and B of Part 2 section E.
#include "federal/S130_8T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal linesTwoToFour(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.GetValue("S130_8", "S130Part2E_VarA_Line2"), ctx.GetValue("S130_8", "S130Part2E_VarA_Line3")),
                 ctx.GetValue("S130_8", "S130Part2E_VarA_Line4"));
}

}  // namespace

// Variable A's inner subtotal: lines 2 to 4.
void S130_8T22025::S130_8_S130Part2E_VarA_LineASub1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_8", "S130Part2E_VarA_LineASub1", ctx.CurrentMultiple(), linesTwoToFour(ctx));
}

// Amount A: line 1 less lines 2 to 4; may be negative.
void S130_8T22025::S130_8_S130Part2E_VarA_LineA_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_8", "S130Part2E_VarA_LineA", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S130_8", "S130Part2E_VarA_Line1"), linesTwoToFour(ctx)));
}

// Amount B: lines 1 to 13 of variable B.
void S130_8T22025::S130_8_S130Part2F_VarC_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_8", "S130Part2E_VarB_Line1");
  for (const Decimal& line : {ctx.GetValue("S130_8", "S130Part2E_VarB_Line2"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line3"),
                              ctx.GetValue("S130_8", "S130Part2E_VarB_Line4"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line5"),
                              ctx.GetValue("S130_8", "S130Part2E_VarB_Line6"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line7"),
                              ctx.GetValue("S130_8", "S130Part2E_VarB_Line8"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line9"),
                              ctx.GetValue("S130_8", "S130Part2E_VarB_Line10"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line11"),
                              ctx.GetValue("S130_8", "S130Part2E_VarB_Line12"), ctx.GetValue("S130_8", "S130Part2E_VarB_Line13")}) {
    total = ctx.add(total, line);
  }
  ctx.Assign("S130_8", "S130Part2F_VarC", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
