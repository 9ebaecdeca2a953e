// Scripts of the associated-corporations workchart's amounts: the defaults
// drawn from the return, the business limit by period, its reduction for
// large taxable capital, the Schedule 23 switch and the group's running values.
#include "federal/AssociateWorkchartT22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {


bool isFilingCorporationCopy(ExecutionContext& ctx) { return ctx.CurrentMultiple() == 0; }

Decimal daysOfYear(ExecutionContext& ctx) { return ctx.GetValue("AssociateWorkchart", "Associate_NoofDays"); }

// Days of the taxation year within a closed period (first and last day as
// date values), none for an empty year.
Decimal daysWithin(ExecutionContext& ctx, double first, double last) {
  const Decimal days = daysOfYear(ctx);
  if (!ctx.gt(days, 0.0)) return Decimal::zero();
  const Decimal fromFirst = ctx.DaysinPeriod(first, ctx.GetValue("AssociateWorkchart", "Associate_TaxEnd"));
  const Decimal toLast = ctx.DaysinPeriod(ctx.GetValue("AssociateWorkchart", "Associate_TaxStart"), last);
  return ctx.Minimum({days, fromFirst, toLast});
}

// The annual limit of a period prorated by its share of the year's days, in
// the return's currency and whole dollars; 0 for a period the year misses.
Decimal periodLimit(ExecutionContext& ctx, double annualLimit, const Decimal& periodDays, const Decimal& yearDays) {
  if (!ctx.gt(periodDays, 0.0)) return Decimal::zero();
  const Decimal share = ctx.Divide(periodDays, yearDays);
  const Decimal limit = ctx.multiply(ctx.multiply(annualLimit, share), ctx.GetValue("ID", "ValidExchangeRate"));
  return ctx.Round(limit, 0);
}

void assignAmount(ExecutionContext& ctx, std::string_view field, const Decimal& amount) {
  ctx.Assign("AssociateWorkchart", field, ctx.CurrentMultiple(), amount);
}

}  // namespace

// --- Defaults drawn from the return.

// Taxable income of the year: T2 line 360 on copy 0 when the code is 1 or 4.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxableIncome_Script(ExecutionContext& ctx) {
  const bool proposed = isFilingCorporationCopy(ctx) && ctx.GetValueBool("AssociateWorkchart", "AssociationCode_Valid");
  assignAmount(ctx, "Associate_TaxableIncome", proposed ? ctx.GetValue("T2_3", "TaxableIncome") : Decimal::zero());
}

// Adjusted aggregate investment income of the preceding year: on copy 0 the
// auto-filled line 745 when chosen, else the one keyed on the balances page.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_AdjustAIIncime_Script(ExecutionContext& ctx) {
  Decimal income = Decimal::zero();
  if (isFilingCorporationCopy(ctx)) {
    income = ctx.GetValueBool("AFR_Balances", "AFR_CheckL745") ? ctx.GetValue("AFR_Balances", "L745_AF")
                                                                : ctx.GetValue("AFR_Balances", "L745_RF");
  }
  assignAmount(ctx, "Associate_AdjustAIIncime", income);
}

// Ontario innovation expenditure limit: the copy's own expenditure limit.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_InovationExLimit_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_InovationExLimit", ctx.GetValue("AssociateWorkchart", "Associate_ExLimit"));
}

// --- Days of the year by period: 2005-2006, 2007-2008 and after 2008.

void AssociateWorkchartT22025::AssociateWorkchart_Associate_NoofDays1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_NoofDays1", daysWithin(ctx, 2005.001, 2006.365));  // 1 Jan 2005 to 31 Dec 2006
}

void AssociateWorkchartT22025::AssociateWorkchart_Associate_NoofDays2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_NoofDays2", daysWithin(ctx, 2007.001, 2008.366));  // 1 Jan 2007 to 31 Dec 2008
}

// The open period from 1 January 2009.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_NoofDays3_Script(ExecutionContext& ctx) {
  const Decimal days = daysOfYear(ctx);
  const Decimal fromFirst = ctx.DaysinPeriod(2009.001, ctx.GetValue("AssociateWorkchart", "Associate_TaxEnd"));
  assignAmount(ctx, "Associate_NoofDays3", ctx.gt(days, 0.0) ? ctx.Minimum({days, fromFirst}) : Decimal::zero());
}

void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxDays1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_TaxDays1", daysOfYear(ctx));
}

void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxDays2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_TaxDays2", daysOfYear(ctx));
}

void AssociateWorkchartT22025::AssociateWorkchart_Associate_TaxDays3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, "Associate_TaxDays3", daysOfYear(ctx));
}

// --- Business limit.

void AssociateWorkchartT22025::AssociateWorkchart_BusLimit_1_Script(ExecutionContext& ctx) {
  const Decimal periodDays = ctx.GetValue("AssociateWorkchart", "Associate_NoofDays1");
  const Decimal yearDays = ctx.GetValue("AssociateWorkchart", "Associate_TaxDays1");
  assignAmount(ctx, "BusLimit_1", periodLimit(ctx, 300000.0, periodDays, yearDays));  // annual limit 2005-2006
}

void AssociateWorkchartT22025::AssociateWorkchart_BusLimit_2_Script(ExecutionContext& ctx) {
  const Decimal periodDays = ctx.GetValue("AssociateWorkchart", "Associate_NoofDays2");
  const Decimal yearDays = ctx.GetValue("AssociateWorkchart", "Associate_TaxDays2");
  assignAmount(ctx, "BusLimit_2", periodLimit(ctx, 400000.0, periodDays, yearDays));  // annual limit 2007-2008
}

void AssociateWorkchartT22025::AssociateWorkchart_BusLimit_3_Script(ExecutionContext& ctx) {
  const Decimal periodDays = ctx.GetValue("AssociateWorkchart", "Associate_NoofDays3");
  const Decimal yearDays = ctx.GetValue("AssociateWorkchart", "Associate_TaxDays3");
  assignAmount(ctx, "BusLimit_3", periodLimit(ctx, 500000.0, periodDays, yearDays));  // annual limit after 2008
}

// Business limit before allocation: the three periods' limits.
void AssociateWorkchartT22025::AssociateWorkchart_BusinessLimit_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("AssociateWorkchart", "BusLimit_1"), ctx.GetValue("AssociateWorkchart", "BusLimit_2")),
                                ctx.GetValue("AssociateWorkchart", "BusLimit_3"));
  assignAmount(ctx, "BusinessLimit", total);
}

// Share of the allocated limit taken away for large taxable capital: 0.225 %
// of the capital over 50,000,000 (10,000,000 for years ending before 2004), in
// whole dollars, over 11,250; years starting before 21 December 2002 use last
// year's Part I.3 tax over 11,250. Not capped at 1.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_ReductionFactor_Script(ExecutionContext& ctx) {
  Decimal factor;
  if (ctx.lt(ctx.GetSystemValue("FYStart"), 2002.355)) {
    factor = ctx.Divide(ctx.GetValue("AssociateWorkchart", "Associate_Part1Tax"), 11250.0);
  } else {
    const double threshold = ctx.lt(ctx.GetSystemValue("FYEnd"), 2004.0) ? 10000000.0 : 50000000.0;
    const Decimal excess = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("AssociateWorkchart", "Associate_TaxableCapital"), threshold)});
    factor = ctx.Divide(ctx.Round(ctx.multiply(excess, 0.00225), 0), 11250.0);
  }
  assignAmount(ctx, "Associate_ReductionFactor", factor);
}

// The copy's allocated share of its limit, in whole dollars, less the
// reduction for large taxable capital; negative when the factor passes 1.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_ReducedBusLimit_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.Floor(ctx.multiply(ctx.GetValue("AssociateWorkchart", "BusinessLimit"),
                                                   ctx.GetValue("AssociateWorkchart", "BusLimitPercent")));
  const Decimal reduction = ctx.multiply(allocated, ctx.GetValue("AssociateWorkchart", "Associate_ReductionFactor"));
  assignAmount(ctx, "Associate_ReducedBusLimit", ctx.subtract(allocated, reduction));
}

// Schedule 23 for a CCPC while a copy associated for the business limit keeps
// some of it. Run for every copy, the engine keeping the last request, so
// each copy passes the group's answer.
void AssociateWorkchartT22025::AssociateWorkchart_S23Include_Script(ExecutionContext& ctx) {
  const Decimal kept = ctx.SumAllCondionally("AssociateWorkchart", "Associate_ReducedBusLimit", "AssociationCode_Valid", "=", 1);
  const bool ccpc = ctx.equals(ctx.GetSystemValue("CompanyType"), 1.0);
  ctx.AssignBool("AssociateWorkchart", "S23Include", ctx.CurrentMultiple(), ctx.IncludePage(ccpc && ctx.gt(kept, 0.0), "S23"));
}

// --- Running values over the copies.

// Taxable capital of the group up to this copy, the filing corporation's included.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_CumCapital_Script(ExecutionContext& ctx) {
  const Decimal before = ctx.GetPrevious("AssociateWorkchart", "Associate_CumCapital");
  assignAmount(ctx, "Associate_CumCapital", ctx.add(before, ctx.GetValue("AssociateWorkchart", "Associate_TaxableCapital")));
}

// Immediate expensing shares of the other corporations up to this copy.
void AssociateWorkchartT22025::AssociateWorkchart_Associate_S8TotPer_Script(ExecutionContext& ctx) {
  const Decimal before = ctx.GetPrevious("AssociateWorkchart", "Associate_S8TotPer");
  const Decimal own = isFilingCorporationCopy(ctx) ? Decimal::zero() : ctx.GetValue("AssociateWorkchart", "S8Line120Associated");
  assignAmount(ctx, "Associate_S8TotPer", ctx.add(before, own));
}

// The "No" answer of the waiver question: on exactly when "Yes" is not.
void AssociateWorkchartT22025::AssociateWorkchart_Assoc_ROITC_no_Script(ExecutionContext& ctx) {
  ctx.AssignBool("AssociateWorkchart", "Assoc_ROITC_no", ctx.CurrentMultiple(), !ctx.GetValueBool("AssociateWorkchart", "Assoc_ROITC_yes"));
}

// 1 + the copy with the longest taxation year among the complete copies with
// an Alberta account number (0: none). An eligible copy replaces the choice
// when its year is longer than the copy just before it; ties keep the earlier.
void AssociateWorkchartT22025::AssociateWorkchart_LongestYear_Script(ExecutionContext& ctx) {
  const Decimal chosen = ctx.GetPrevious("AssociateWorkchart", "LongestYear");
  const bool hasAccount = ctx.notEquals(ctx.GetValue("AssociateWorkchart", "Associate_ONAB"), 0.0);
  const bool eligible = hasAccount && !ctx.GetValueBool("AssociateWorkchart", "Associate_ValidAssociate");
  const Decimal self = ctx.ToDecimal(ctx.CurrentMultiple() + 1);
  Decimal longest = chosen;
  if (eligible && ctx.equals(chosen, 0.0)) {
    longest = self;
  } else if (eligible && ctx.lt(ctx.GetPrevious("AssociateWorkchart", "Associate_NoofDays"), daysOfYear(ctx))) {
    longest = self;
  }
  assignAmount(ctx, "LongestYear", longest);
}

}  // namespace sabrenix
