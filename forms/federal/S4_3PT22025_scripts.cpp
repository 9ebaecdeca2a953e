// Scripts of the printed Schedule 4, page 3: line 225 and amount 2G, the
// print flag and the version stamp.
#include "federal/S4_3PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Line 225: capital losses of earlier years applied against the year's gains, up to twice the
// income the other losses of earlier years leave (the entry page's rule).
void S4_3PT22025::S4_3P_sanCalc221_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "SCH4_2_15");
  const Decimal otherLosses =
      ctx.add(ctx.add(ctx.GetValue("SCH4_2", "S4Line130"), ctx.GetValue("S4_4", "S4Line430")), ctx.GetValue("SCH4_3", "S4Line330"));
  const Decimal room = ctx.Round(ctx.multiply(ctx.subtract(ctx.GetValue("T2_3", "NIPreLosses"), otherLosses), 2.0), 0);  // 50 % inclusion rate
  const Decimal gains = ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6Line890")});
  ctx.Assign("S4_3P", "sanCalc221", ctx.CurrentMultiple(), ctx.Minimum({available, ctx.Maximum(0.0, {room}), gains}));
}

// Amount 2G: amount 2F less line 225.
void S4_3PT22025::S4_3P_sanCalc222_Script(ExecutionContext& ctx) {
  const Decimal line2F = ctx.GetValue("SCH4_2", "SCH4_2_15");
  const Decimal line225 = ctx.GetValue("SCH4_3", "S4Line225");
  ctx.Assign("S4_3P", "sanCalc222", ctx.CurrentMultiple(), ctx.subtract(line2F, line225));
}

// The page prints when page 1 of the set prints.
void S4_3PT22025::S4_3P_S4_3Print_Script(ExecutionContext& ctx) {
  const Decimal pageOne = ctx.GetValue("S4_1P", "S4_1Print");
  ctx.AssignBool("S4_3P", "S4_3Print", ctx.CurrentMultiple(), ctx.gt(pageOne, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_3PT22025::S4_3P_sanCalc83_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_3P", "sanCalc83", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
