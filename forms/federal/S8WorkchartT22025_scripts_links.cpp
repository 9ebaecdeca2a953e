// Scripts of the CCA workchart through which its copies announce themselves
// to other schedules: the lists of qualifying copies built copy by copy, and
// the page functions that switch those schedules on.
#include "federal/S8WorkchartT22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A clean energy class (43.1 or 43.2) with additions in the year.
bool isCleanEnergyAddition(ExecutionContext& ctx) {
  return cca::isClassAmong(ctx, {43.1, 43.2}) && ctx.gt(ctx.GetValue("S8Workchart", "S8_CostofAdditions"), 0.0);
}

// The number of entries of an instance string (three characters each).
Decimal entriesOf(ExecutionContext& ctx, const std::string& list) {
  return ctx.Absolute(ctx.Divide(static_cast<double>(ctx.Length(list)), 3.0));
}

}  // namespace

// The valid copies up to this one, in copy order: Schedule 8's classes.
void S8WorkchartT22025::S8Workchart_ValidClaimS8_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "ValidClaimS8"), "");
  const bool valid = ctx.GetValueBool("S8Workchart", "S8W_ValidCCA");
  ctx.AssignStr("S8Workchart", "ValidClaimS8", ctx.CurrentMultiple(), valid ? ctx.InstanceString(previous) : previous);
}

// A valid clean energy copy's position among Schedule 8's classes, which the
// supplement shows; 0 for any other copy.
void S8WorkchartT22025::S8Workchart_S8Workchartcnt_Script(ExecutionContext& ctx) {
  const bool valid = ctx.GetValueBool("S8Workchart", "S8W_ValidCCA");
  const Decimal position = entriesOf(ctx, ctx.GetValueStr("S8Workchart", "ValidClaimS8"));
  ctx.Assign("S8Workchart", "S8Workchartcnt", ctx.CurrentMultiple(), valid && isCleanEnergyAddition(ctx) ? position : Decimal::zero());
}

// Schedule 8 is in the return while a valid class stands in the list. The
// request of the last copy is the one that stands, so each copy asks with the
// list through itself rather than its own validity: a blank last copy must
// not take Schedule 8 out. A class 14.1 pool in use gives the schedule a row
// too, as the transitional page's own request says.
void S8WorkchartT22025::S8Workchart_PageIncludeS8_Script(ExecutionContext& ctx) {
  const bool anyValid = ctx.Length(ctx.GetValueStr("S8Workchart", "ValidClaimS8")) > 0 ||
                        ctx.GetValueBool("S8Workchart", "S8W_ValidCCA") ||
                        ctx.GetValueBool("S8_14_1", "ValidInst14_1") || ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per");
  ctx.AssignBool("S8Workchart", "PageIncludeS8", ctx.CurrentMultiple(), ctx.IncludePage(anyValid, "S8"));
}

// The clean energy copies with additions, for the Schedule 8 supplement.
void S8WorkchartT22025::S8Workchart_validInstForSup_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "validInstForSup"), "");
  ctx.AssignStr("S8Workchart", "validInstForSup", ctx.CurrentMultiple(), isCleanEnergyAddition(ctx) ? ctx.InstanceString(previous) : previous);
}

// One supplement copy per clean energy copy with additions. As for Schedule 8,
// the last copy's request stands, so each copy asks with the list through
// itself: a later copy of another class must not take the supplement out.
void S8WorkchartT22025::S8Workchart_PageFunctionS8Sup_Script(ExecutionContext& ctx) {
  const Decimal copies = entriesOf(ctx, ctx.GetValueStr("S8Workchart", "validInstForSup"));
  const bool listed = isCleanEnergyAddition(ctx) || ctx.gtEquals(copies, 1.0);
  bool answered = false;
  if (listed && ctx.gt(copies, 1.0)) answered = ctx.IncludeMultiples("S8Sup", copies);
  answered = ctx.IncludePage(listed, "S8Sup") || answered;
  ctx.AssignBool("S8Workchart", "PageFunctionS8Sup", ctx.CurrentMultiple(), answered);
}

// The copies of classes 41 and 41.2, for the Yukon rebate.
void S8WorkchartT22025::S8Workchart_S444IntString_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S444IntString"), "");
  const bool listed = cca::isClassAmong(ctx, {41, 41.2});
  ctx.AssignStr("S8Workchart", "S444IntString", ctx.CurrentMultiple(), listed ? ctx.InstanceString(previous) : previous);
}

// The copies of the classes of the Yukon rebate's mining page.
void S8WorkchartT22025::S8Workchart_S444MiningIntString_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S444MiningIntString"), "");
  const bool listed = cca::isClassAmong(ctx, {1, 3, 10, 10.1, 13, 16, 22, 28, 29, 38, 39, 40, 43, 53, 43.1, 43.2, 54, 55, 56});
  ctx.AssignStr("S8Workchart", "S444MiningIntString", ctx.CurrentMultiple(), listed ? ctx.InstanceString(previous) : previous);
}

// The Yukon business carbon price rebate, from the classes it covers. The
// last copy's request stands, so a copy also asks for the rebate when an
// earlier copy did: a later copy of another class must not take it out.
void S8WorkchartT22025::S8Workchart_seePageFunctionField31_Script(ExecutionContext& ctx) {
  const bool covered = cca::isClassAmong(ctx, {41.2, 41, 1, 3, 10, 10.1, 13, 16, 22, 28, 29, 38, 39, 40, 43, 53, 43.1, 43.2}) ||
                       ctx.GetPreviousBool("S8Workchart", "seePageFunctionField31");
  ctx.AssignBool("S8Workchart", "seePageFunctionField31", ctx.CurrentMultiple(), ctx.IncludePage(covered, "S444"));
}

// Prescribed fraction of a Yukon business: 1 until the preparer types it.
void S8WorkchartT22025::S8Workchart_YTFraction_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "YTFraction", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}

// The Ontario regional opportunities credit: class 1 or 6 additions in a year
// ending after 24 April 2020, in this copy or an earlier one.
void S8WorkchartT22025::S8Workchart_seePageFunctionField36_Script(ExecutionContext& ctx) {
  const bool additions = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedAII"), 0.0) ||
                         ctx.gt(ctx.GetValue("S8Workchart", "S8W_Fedhalfyear"), 0.0) ||
                         ctx.gt(ctx.GetValue("S8Workchart", "S8W_Fedfullyear"), 0.0);
  const bool inForce = ctx.gt(ctx.GetSystemValue("FYEnd"), 2020.115);
  const bool qualifies = (cca::isClassAmong(ctx, {1, 6}) && inForce && additions) ||
                         ctx.GetPreviousBool("S8Workchart", "seePageFunctionField36");  // an earlier copy's request stands
  ctx.AssignBool("S8Workchart", "seePageFunctionField36", ctx.CurrentMultiple(), ctx.IncludePage(qualifies, "S570"));
}

// The Ontario made manufacturing credit applies to years ending after 23 March 2023.
void S8WorkchartT22025::S8Workchart_S572PreCond_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S572PreCond", ctx.CurrentMultiple(), ctx.gt(ctx.GetSystemValue("FYEnd"), 2023.082));
}

// Class 1 and 53 copies added after 23 March 2023 and within the year.
void S8WorkchartT22025::S8Workchart_S572String_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S572String"), "");
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool listed = ctx.GetValueBool("S8Workchart", "S572PreCond") && cca::isClassAmong(ctx, {1, 53}) &&
                      ctx.gt(acquired, 2023.082) && ctx.ltEquals(acquired, ctx.GetSystemValue("FYEnd"));
  ctx.AssignStr("S8Workchart", "S572String", ctx.CurrentMultiple(), listed ? ctx.InstanceString(previous) : previous);
}

// The Ontario made manufacturing credit's first page, while a copy is listed.
void S8WorkchartT22025::S8Workchart_seePageFunctionField43_Script(ExecutionContext& ctx) {
  const bool listed = ctx.Length(ctx.GetValueStr("S8Workchart", "S572String")) > 0;
  ctx.AssignBool("S8Workchart", "seePageFunctionField43", ctx.CurrentMultiple(), ctx.IncludePage(listed, "S572_1"));
}

}  // namespace sabrenix
