// Scripts of the printed Schedule 4, page 2: the inner total of the
// carryback lines, the print flag and the version stamp.
#include "federal/S4_2PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// The carryback lines 901 to 913, inner column.
void S4_2PT22025::S4_2P_sanCalc148_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("SCH4_2", {ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_2", "S4Line903"),
                         ctx.GetValue("SCH4_2", "S4Line911"), ctx.GetValue("SCH4_2", "S4Line912"), ctx.GetValue("SCH4_2", "S4Line913")});
  ctx.Assign("S4_2P", "sanCalc148", ctx.CurrentMultiple(), total);
}

// The page prints when page 1 of the set prints.
void S4_2PT22025::S4_2P_S4_2Print_Script(ExecutionContext& ctx) {
  const Decimal pageOne = ctx.GetValue("S4_1P", "S4_1Print");
  ctx.AssignBool("S4_2P", "S4_2Print", ctx.CurrentMultiple(), ctx.gt(pageOne, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_2PT22025::S4_2P_sanCalc82_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_2P", "sanCalc82", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
