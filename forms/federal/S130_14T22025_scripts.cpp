// Scripts of Schedule 130 page 14: the partnership add-back and the
// current-year restricted interest and financing expense.
#include "federal/S130_14T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Line C (line 158): the partnerships' IFE times the ratio of line 499, kept
// exact (to Schedule 1 line 252).
void S130_14T22025::S130_14_S130Part2M_LineC_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_14", "S130Part2M_LineC", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_14", "S130Part2M_LineA"), ctx.GetValue("S130_14", "S130Part2M_LineB")));
}

// Amount A: lines 159 to 162, the current-year restricted interest and
// financing expense (to the loss continuity pages).
void S130_14T22025::S130_14_S130Part2O_LineA_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_14", "S130Part2O_LineA", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.add(ctx.GetValue("S130_14", "S130Part2O_Line159"), ctx.GetValue("S130_14", "S130Part2O_Line160")), ctx.GetValue("S130_14", "S130Part2O_Line161")),
                                                                ctx.GetValue("S130_14", "S130Part2O_Line162")));
}

}  // namespace sabrenix
