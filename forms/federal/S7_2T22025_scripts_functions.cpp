// Page functions of Schedule 7, page 2: the number of copies the workchart's
// list of partnerships needs, and the look-ups of a listed partnership's
// workchart fields by its place in the list.
#include <string>

#include "federal/S7_2T22025.h"
#include "federal/S7_2T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;
using s7_2_rows::copiesForFiveRows;

namespace {

// The workchart copy at the list position the call passes (argument 0);
// -1 when the list has no such position.
double workchartCopyAt(ExecutionContext& ctx) {
  return ctx.InstanceFromString(ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "ValidInstancesFortable2"), ctx.Argument(0));
}

}  // namespace

// Five partnerships a copy.
void S7_2T22025::S7_2_seePageFunctionField13_Script(ExecutionContext& ctx) {
  const Decimal count = copiesForFiveRows(ctx, ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "ValidInstancesFortable2"));
  assignFlag(ctx, ctx.IncludeMultiples("S7_2", count));
}

// The text field that argument 1 names of the partnership at the position
// argument 0 gives; "" past the end of the list.
void S7_2T22025::S7_2_SpecifiedPartnerIncome_ArgumentSTR_Script(ExecutionContext& ctx) {
  const double copy = workchartCopyAt(ctx);
  assignText(ctx, copy < 0 ? std::string() : ctx.GetValueStr("SpecifiedPartnerIncome_workchart", copy, ctx.ArgumentStr(1)));
}

// The amount field that argument 1 names of the partnership at the position
// argument 0 gives; 0 past the end of the list.
void S7_2T22025::S7_2_SpecifiedPartnerIncome_ArgumentNUM_Script(ExecutionContext& ctx) {
  const double copy = workchartCopyAt(ctx);
  assignAmount(ctx, copy < 0 ? ctx.ToDecimal(0.0) : ctx.GetValue("SpecifiedPartnerIncome_workchart", copy, ctx.ArgumentStr(1)));
}

}  // namespace sabrenix
