// Scripts of the printed Schedule 4, page 4: the restricted farm loss of the
// year, its deductible part, the print flag and the version stamp.
#include "federal/S4_4PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Line 485: the year's farm loss when Schedule 1 marks it as a restricted farm loss.
void S4_4PT22025::S4_4P_sanCalc274_Script(ExecutionContext& ctx) {
  const bool restricted = ctx.ToBool(ctx.GetValue("S1", "RFL"));
  const Decimal farmIncome = ctx.GetValue("S1", "FarmIncome");
  ctx.Assign("S4_4P", "sanCalc274", ctx.CurrentMultiple(), restricted ? ctx.Maximum(0.0, {ctx.negate(farmIncome)}) : ctx.ToDecimal(0));
}

// Amount 4A: (line 485 less 2,500) divided by 2.
void S4_4PT22025::S4_4P_sanCalc275_Script(ExecutionContext& ctx) {
  const Decimal excess = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S4_4", "S4Line485"), 2500.0)});  // first 2,500 fully deductible
  ctx.Assign("S4_4P", "sanCalc275", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(excess, 2.0), 0));
}

// Amount 4B: amount 4A or 15,000, whichever is less (6,250 for years ending before 21 March 2013).
void S4_4PT22025::S4_4P_sanCalc277_Script(ExecutionContext& ctx) {
  const bool afterBudget = ctx.gt(ctx.GetSystemValue("FYEnd"), 2013.080);  // 21 March 2013
  const Decimal cap = ctx.ToDecimal(afterBudget ? 15000.0 : 6250.0);        // cap on the deductible half
  ctx.Assign("S4_4P", "sanCalc277", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S4_4", "SCH4_2_50"), cap}));
}

// Subtotal: amount 4B plus 2,500 (amount 4C).
void S4_4PT22025::S4_4P_sanCalc284_Script(ExecutionContext& ctx) {
  const Decimal line4B = ctx.GetValue("S4_4", "SCH4_2_51");
  ctx.Assign("S4_4P", "sanCalc284", ctx.CurrentMultiple(), ctx.add(line4B, 2500.0));  // amount 4C
}

// The page prints when page 1 of the set prints.
void S4_4PT22025::S4_4P_S4_4Print_Script(ExecutionContext& ctx) {
  const Decimal pageOne = ctx.GetValue("S4_1P", "S4_1Print");
  ctx.AssignBool("S4_4P", "S4_4Print", ctx.CurrentMultiple(), ctx.gt(pageOne, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_4PT22025::S4_4P_sanCalc448_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_4P", "sanCalc448", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
