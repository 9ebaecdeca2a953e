// Scripts of the CCA workchart's clean-economy credit sections: the answers
// of each section, the CCUS credit amounts, the lists of copies claimed for
// each credit, the page functions that switch the credit schedules on, and
// the conditions of the sections' diagnostics.
#include "federal/S8WorkchartT22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The date of addition is after `after` and not after the year end.
bool isAddedWithin(ExecutionContext& ctx, double after, bool inclusive) {
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool fromStart = inclusive ? ctx.gtEquals(acquired, after) : ctx.gt(acquired, after);
  return fromStart && ctx.ltEquals(acquired, ctx.GetSystemValue("FYEnd"));
}

// Clean technology property: class 43.1 or 43.2 added after 27 March 2023.
bool isCleanTechnologyAddition(ExecutionContext& ctx) {
  return cca::isClassAmong(ctx, {43.1, 43.2}) && isAddedWithin(ctx, 2023.086, false);
}

bool isListed(ExecutionContext& ctx, const std::string& list) { return ctx.Length(list) > 0; }

// The labour requirements worksheet serves the clean technology, CCUS and
// clean hydrogen credits, Schedule 31 all four. Every page function asks for
// them with the same answer, so that one credit's "no" never takes out what
// another credit needs, whatever order the functions run in.
bool needsLabourWorksheet(ExecutionContext& ctx) {
  return isListed(ctx, ctx.GetValueStr("S8Workchart", "S75String")) || isListed(ctx, ctx.GetValueStr("S8Workchart", "S78String")) ||
         isListed(ctx, ctx.GetValueStr("S8Workchart", "S74String"));
}
bool needsCreditSchedule(ExecutionContext& ctx) {
  return needsLabourWorksheet(ctx) || isListed(ctx, ctx.GetValueStr("S8Workchart", "S76String"));
}

// The current copy's entry appended to the previous copy's list when `listed`.
std::string extendedList(ExecutionContext& ctx, const std::string& previous, bool listed) {
  return listed ? ctx.InstanceString(previous) : previous;
}

}  // namespace

// --- Answers of the sections.

void S8WorkchartT22025::S8Workchart_S8W_CTITCNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CTITCNo", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CTITCYes"));
}

void S8WorkchartT22025::S8Workchart_S8W_CTMITCNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CTMITCNo", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CTMITCYes"));
}

void S8WorkchartT22025::S8Workchart_S8W_CCUS_No_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CCUS_No", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CCUS_Yes"));
}

void S8WorkchartT22025::S8Workchart_S8W_CH_No_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CH_No", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CH_Yes"));
}

void S8WorkchartT22025::S8Workchart_S8W_CCUS_FirstNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CCUS_FirstNo", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CCUS_FirstYes"));
}

// Eligible property of class 57 or 58.
void S8WorkchartT22025::S8Workchart_S8W_CCUS_ClsYes_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CCUS_ClsYes", ctx.CurrentMultiple(), cca::isClassAmong(ctx, {57, 58}));
}

void S8WorkchartT22025::S8Workchart_S8W_CCUS_ClsNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_CCUS_ClsNo", ctx.CurrentMultiple(), !ctx.GetValueBool("S8Workchart", "S8W_CCUS_ClsYes"));
}

// Not dual-use equipment, nor of class 57 or 58.
void S8WorkchartT22025::S8Workchart_S8W_CCUS_DualNo_Script(ExecutionContext& ctx) {
  const bool neither = !ctx.GetValueBool("S8Workchart", "S8W_CCUS_DualYes") && !ctx.GetValueBool("S8Workchart", "S8W_CCUS_ClsYes");
  ctx.AssignBool("S8Workchart", "S8W_CCUS_DualNo", ctx.CurrentMultiple(), neither);
}

// The link to the labour requirements worksheet of each section.
void S8WorkchartT22025::S8Workchart_seeCalc1187_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8Workchart", "seeCalc1187", ctx.CurrentMultiple(), "Labour requirements");
}
void S8WorkchartT22025::S8Workchart_seeCalc1188_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8Workchart", "seeCalc1188", ctx.CurrentMultiple(), "Labour requirements");
}
void S8WorkchartT22025::S8Workchart_seeCalc1255_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8Workchart", "seeCalc1255", ctx.CurrentMultiple(), "Labour requirements");
}

// --- CCUS amounts.

// Current year CCUS expenditure: the year's cost, for dual-use equipment
// outside classes 57 and 58 only its share.
void S8WorkchartT22025::S8Workchart_CCUS_Expenditure_Script(ExecutionContext& ctx) {
  const Decimal cost = ctx.GetValue("S8Workchart", "S8_CostofAdditions");
  const bool dualUse = ctx.GetValueBool("S8Workchart", "S8W_CCUS_ClsNo") && ctx.GetValueBool("S8Workchart", "S8W_CCUS_DualYes");
  Decimal expenditure = dualUse ? ctx.Round(ctx.multiply(cost, ctx.GetValue("S8Workchart", "CCUS_Proportion")), 0.0) : cost;
  if (!ctx.GetValueBool("S8Workchart", "S8W_CCUS_Yes")) expenditure = Decimal::zero();
  ctx.Assign("S8Workchart", "CCUS_Expenditure", ctx.CurrentMultiple(), expenditure);
}

// Qualified expenditure formula of carbon capture and transportation: the
// projected eligible use over the periods, averaged from the first period
// with a percentage; 1 for storage, use or no description.
void S8WorkchartT22025::S8Workchart_CCUS_Formula_Script(ExecutionContext& ctx) {
  const std::string description = ctx.GetValueStr("S8Workchart", "CCUS_Desc");
  const Decimal first = ctx.GetValue("S8Workchart", "FirstPeriodPro");
  const Decimal second = ctx.GetValue("S8Workchart", "SecondPeriodPro");
  const Decimal third = ctx.GetValue("S8Workchart", "ThirdPeriodPro");
  const Decimal fourth = ctx.GetValue("S8Workchart", "FourthPeriodPro");
  Decimal formula = ctx.ToDecimal(1.0);
  if (description == "01" || description == "02" || description == "03") {
    const double factor = ctx.gt(first, 0.0) ? 0.25 : ctx.gt(second, 0.0) ? 0.33 : ctx.gt(third, 0.0) ? 0.5 : 1.0;
    formula = ctx.Round(ctx.multiply(ctx.add(ctx.add(ctx.add(first, second), third), fourth), factor), 6.0);
  }
  ctx.Assign("S8Workchart", "CCUS_Formula", ctx.CurrentMultiple(), formula);
}

// Specified percentage by kind of expenditure and its date: 2022 to 2030,
// then 2031 to 2040; 10 points less without the labour election. Outside
// both windows there is no credit, and no negative rate either.
void S8WorkchartT22025::S8Workchart_CCUS_SpecPercent_Script(ExecutionContext& ctx) {
  const std::string description = ctx.GetValueStr("S8Workchart", "CCUS_Desc");
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool firstWindow = ctx.gtEquals(acquired, 2022.001) && ctx.lt(acquired, 2031.001);
  const bool secondWindow = ctx.gtEquals(acquired, 2031.001) && ctx.lt(acquired, 2041.001);
  double rate = 0;
  if (description == "01") rate = firstWindow ? 60 : secondWindow ? 30 : 0;         // capture from ambient air
  else if (description == "02") rate = firstWindow ? 50 : secondWindow ? 25 : 0;    // other capture
  else rate = firstWindow ? 37.5 : secondWindow ? 18.75 : 0;                         // transportation, storage, use
  if ((firstWindow || secondWindow) && !ctx.GetValueBool("S8Workchart", "S8W_CCUS_LabourYes")) rate -= 10;  // labour requirements not met
  ctx.Assign("S8Workchart", "CCUS_SpecPercent", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(rate, 100.0), 6.0));
}

// CCUS ITC for the year: formula x specified percentage x expenditure, whole dollars.
void S8WorkchartT22025::S8Workchart_S8_CCUS_ITC_Script(ExecutionContext& ctx) {
  const Decimal credit = ctx.multiply(ctx.multiply(ctx.GetValue("S8Workchart", "CCUS_Formula"), ctx.GetValue("S8Workchart", "CCUS_SpecPercent")),
                                      ctx.GetValue("S8Workchart", "CCUS_Expenditure"));
  ctx.Assign("S8Workchart", "S8_CCUS_ITC", ctx.CurrentMultiple(), ctx.Round(credit, 0.0));
}

// The development credit of expenditures before commercial operations.
void S8WorkchartT22025::S8Workchart_CCUS_dtc_Script(ExecutionContext& ctx) {
  const bool beforeOperations = ctx.GetValueBool("S8Workchart", "S8W_CCUS_FirstYes");
  ctx.Assign("S8Workchart", "CCUS_dtc", ctx.CurrentMultiple(), beforeOperations ? ctx.GetValue("S8Workchart", "S8_CCUS_ITC") : Decimal::zero());
}

// The capital cost the clean technology schedules take: the year's additions,
// or the opening UCC when there are none.
void S8WorkchartT22025::S8Workchart_CITCcost_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.GetValue("S8Workchart", "S8_CostofAdditions");
  ctx.Assign("S8Workchart", "CITCcost", ctx.CurrentMultiple(),
             ctx.equals(additions, 0.0) ? ctx.GetValue("S8Workchart", "S8W_FedUCCOpen") : additions);
}

// --- Lists of the copies claimed for each credit.

// Clean technology: years ending after 27 March 2023.
void S8WorkchartT22025::S8Workchart_S75PreCond_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.gt(ctx.GetSystemValue("FYEnd"), 2023.086) && ctx.GetValueBool("S8Workchart", "S8W_CTITCYes");
  ctx.AssignBool("S8Workchart", "S75PreCond", ctx.CurrentMultiple(), claimed);
}

// Clean technology manufacturing: years ending after 1 January 2024.
void S8WorkchartT22025::S8Workchart_S76PreCond_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.gt(ctx.GetSystemValue("FYEnd"), 2024.001) && ctx.GetValueBool("S8Workchart", "S8W_CTMITCYes");
  ctx.AssignBool("S8Workchart", "S76PreCond", ctx.CurrentMultiple(), claimed);
}

void S8WorkchartT22025::S8Workchart_S78PreCond_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S78PreCond", ctx.CurrentMultiple(), ctx.GetValueBool("S8Workchart", "S8W_CCUS_Yes"));
}

void S8WorkchartT22025::S8Workchart_S74PreCond_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S74PreCond", ctx.CurrentMultiple(), ctx.GetValueBool("S8Workchart", "S8W_CH_Yes"));
}

void S8WorkchartT22025::S8Workchart_S75String_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S75String"), "");
  const bool listed = ctx.GetValueBool("S8Workchart", "S75PreCond") && isCleanTechnologyAddition(ctx);
  ctx.AssignStr("S8Workchart", "S75String", ctx.CurrentMultiple(), extendedList(ctx, previous, listed));
}

// Manufacturing property of the listed classes available from 1 January 2024.
void S8WorkchartT22025::S8Workchart_S76String_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S76String"), "");
  const bool listed = ctx.GetValueBool("S8Workchart", "S76PreCond") &&
                      cca::isClassAmong(ctx, {8, 10, 12, 38, 41, 41.2, 43, 43.1, 43.2, 53, 56}) && isAddedWithin(ctx, 2024.001, true);
  ctx.AssignStr("S8Workchart", "S76String", ctx.CurrentMultiple(), extendedList(ctx, previous, listed));
}

void S8WorkchartT22025::S8Workchart_S78String_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S78String"), "");
  const bool eligible = ctx.GetValueBool("S8Workchart", "S8W_CCUS_ClsYes") || ctx.GetValueBool("S8Workchart", "S8W_CCUS_DualYes");
  const bool listed = ctx.GetValueBool("S8Workchart", "S78PreCond") && eligible;
  ctx.AssignStr("S8Workchart", "S78String", ctx.CurrentMultiple(), extendedList(ctx, previous, listed));
}

void S8WorkchartT22025::S8Workchart_S74String_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("S8Workchart", "S74String"), "");
  ctx.AssignStr("S8Workchart", "S74String", ctx.CurrentMultiple(), extendedList(ctx, previous, ctx.GetValueBool("S8Workchart", "S74PreCond")));
}

// --- Page functions switching the credit schedules on.

void S8WorkchartT22025::S8Workchart_seePageFunctionField49_Script(ExecutionContext& ctx) {
  const bool listed = ctx.Length(ctx.GetValueStr("S8Workchart", "S75String")) > 0;
  const bool schedule = ctx.IncludePage(listed, "S75_1");
  const bool worksheet = ctx.IncludePage(needsLabourWorksheet(ctx), "CTITC_WS_1");
  const bool credits = ctx.IncludePage(needsCreditSchedule(ctx), "S31");
  ctx.AssignBool("S8Workchart", "seePageFunctionField49", ctx.CurrentMultiple(), schedule || worksheet || credits);
}

void S8WorkchartT22025::S8Workchart_seePageFunctionField58_Script(ExecutionContext& ctx) {
  const bool listed = ctx.Length(ctx.GetValueStr("S8Workchart", "S76String")) > 0;
  const bool schedule = ctx.IncludePage(listed, "S76_1");
  const bool credits = ctx.IncludePage(needsCreditSchedule(ctx), "S31");
  ctx.AssignBool("S8Workchart", "seePageFunctionField58", ctx.CurrentMultiple(), schedule || credits);
}

void S8WorkchartT22025::S8Workchart_seePageFunctionField60_Script(ExecutionContext& ctx) {
  const bool listed = ctx.Length(ctx.GetValueStr("S8Workchart", "S78String")) > 0;
  const bool schedule = ctx.IncludePage(listed, "S78_1");
  const bool worksheet = ctx.IncludePage(needsLabourWorksheet(ctx), "CTITC_WS_1");
  const bool credits = ctx.IncludePage(needsCreditSchedule(ctx), "S31");
  ctx.AssignBool("S8Workchart", "seePageFunctionField60", ctx.CurrentMultiple(), schedule || worksheet || credits);
}

void S8WorkchartT22025::S8Workchart_seePageFunctionField67_Script(ExecutionContext& ctx) {
  const bool listed = ctx.Length(ctx.GetValueStr("S8Workchart", "S74String")) > 0;
  const bool schedule = ctx.IncludePage(listed, "S74_1");
  const bool worksheet = ctx.IncludePage(needsLabourWorksheet(ctx), "CTITC_WS_1");
  const bool credits = ctx.IncludePage(needsCreditSchedule(ctx), "S31");
  ctx.AssignBool("S8Workchart", "seePageFunctionField67", ctx.CurrentMultiple(), schedule || worksheet || credits);
}

// --- Conditions of the sections' diagnostics.

// A clean technology claim missing its asset code (years ending after 2025),
// its province or its work site.
void S8WorkchartT22025::S8Workchart_S75MissingDE_Script(ExecutionContext& ctx) {
  const bool codeMissing = ctx.IfBlank(ctx.GetValueStr("S8Workchart", "S8W_S75Line106")) && ctx.gt(ctx.GetSystemValue("FYEnd"), 2025.365);
  const bool provinceMissing = ctx.IfBlank(ctx.GetValueStr("S8Workchart", "S8W_S75Line110"));
  const bool siteMissing = ctx.IfBlank(ctx.GetValueStr("S8Workchart", "S8W_S75Line120"));
  const bool claimed = ctx.GetValueBool("S8Workchart", "S75PreCond") && isCleanTechnologyAddition(ctx);
  ctx.AssignBool("S8Workchart", "S75MissingDE", ctx.CurrentMultiple(), claimed && (codeMissing || provinceMissing || siteMissing));
}

// More than one of the clean technology, manufacturing and CCUS credits claimed.
void S8WorkchartT22025::S8Workchart_Only1ITCClaim_Script(ExecutionContext& ctx) {
  const int claims = (ctx.GetValueBool("S8Workchart", "S8W_CTITCYes") ? 1 : 0) + (ctx.GetValueBool("S8Workchart", "S8W_CTMITCYes") ? 1 : 0) +
                     (ctx.GetValueBool("S8Workchart", "S8W_CCUS_Yes") ? 1 : 0);
  ctx.AssignBool("S8Workchart", "Only1ITCClaim", ctx.CurrentMultiple(), claims > 1);
}

// Classes 57 and 58 are not clean hydrogen property.
void S8WorkchartT22025::S8Workchart_S8_InvalidCHITC_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.GetValueBool("S8Workchart", "S8W_CH_Yes") && cca::isClassAmong(ctx, {57, 58});
  ctx.AssignBool("S8Workchart", "S8_InvalidCHITC", ctx.CurrentMultiple(), invalid);
}

}  // namespace sabrenix
