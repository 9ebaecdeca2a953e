// Scripts of the Schedule 27 workchart: active business income, the
// $200,000 test and the small or large manufacturer flags.
#include "federal/S27_WST22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Active business income: T2 line 400 for a corporation that was a CCPC all
// year, net income for tax purposes (T2 line 300) for any other.
void S27_WST22025::S27_WS_S27ABIncome_Script(ExecutionContext& ctx) {
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const Decimal income = ccpcAllYear ? ctx.GetValue("T2_4", "Line400") : ctx.GetValue("T2_3", "Line300");
  ctx.Assign("S27_WS", "S27ABIncome", ctx.CurrentMultiple(), income);
}

// Active business income less losses (line 100); may be negative.
void S27_WST22025::S27_WS_seeCalc348_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S27_WS", "S27ABIncome"), ctx.GetValue("S27_WS", "S27ABLosses"));
  ctx.Assign("S27_WS", "seeCalc348", ctx.CurrentMultiple(), net);
}

// Line 105 (proposed): the associated corporations' total revenue carried
// through the copies of the associates summary.
void S27_WST22025::S27_WS_S27Line105DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_WS", "S27Line105DE", ctx.CurrentMultiple(), ctx.GetValue("S27A", "FedMemRevenue"));
}

// Line 110: line 100 plus line 105.
void S27_WST22025::S27_WS_S27Tot_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S27_WS", "seeCalc348"), ctx.GetValue("S27_WS", "S27Line105DE"));
  ctx.Assign("S27_WS", "S27Tot", ctx.CurrentMultiple(), total);
}

// The total is $200,000 or less (a total of exactly $200,000 qualifies).
void S27_WST22025::S27_WS_S27_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27_WS", "S27_7", ctx.CurrentMultiple(), ctx.ltEquals(ctx.GetValue("S27_WS", "S27Tot"), 200000.0));  // small manufacturer limit
}

// Small manufacturing corporation: mainly manufacturing in Canada, within
// the limit, none of the excluded activities, no active business abroad.
void S27_WST22025::S27_WS_MPPDSmallEligible_Script(ExecutionContext& ctx) {
  const bool mainlyManufacturing = ctx.GetValueBool("S27_WS", "S27_6");
  const bool withinLimit = ctx.GetValueBool("S27_WS", "S27_7");
  const bool noExcludedActivity = ctx.GetValueBool("S27_WS", "S27_17");
  const bool noBusinessAbroad = ctx.GetValueBool("S27_WS", "S27_18");
  ctx.AssignBool("S27_WS", "MPPDSmallEligible", ctx.CurrentMultiple(),
                 mainlyManufacturing && withinLimit && noExcludedActivity && noBusinessAbroad);
}

// Profits of a small manufacturer: line 100 of page 1, 0 for any other.
void S27_WST22025::S27_WS_S27_5_Script(ExecutionContext& ctx) {
  const Decimal small = ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "MPPDSmallEligible"));
  ctx.Assign("S27_WS", "S27_5", ctx.CurrentMultiple(), ctx.multiply(small, ctx.GetValue("S27", "S27_11")));
}

// Not a small manufacturer (proposed; the preparer may change it).
void S27_WST22025::S27_WS_MPPDLarge_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27_WS", "MPPDLarge", ctx.CurrentMultiple(), !ctx.GetValueBool("S27_WS", "MPPDSmallEligible"));
}

}  // namespace sabrenix
