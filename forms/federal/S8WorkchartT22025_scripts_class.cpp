// Scripts of the CCA workchart that establish and judge the class of a copy:
// its rate, amortization term, vehicle limits, half-year membership,
// validity, print flag and the conditions of the page's diagnostics.
#include "federal/S8WorkchartT22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The copy carries an amount: an opening balance, an adjustment, an
// addition, proceeds or a straight-line cost.
bool hasAmounts(ExecutionContext& ctx) {
  for (const Decimal& amount :
       {ctx.GetValue("S8Workchart", "S8W_FedUCCOpen"), ctx.GetValue("S8Workchart", "S8W_FedAdjust"),
        ctx.GetValue("S8Workchart", "S8W_Fedhalfyear"), ctx.GetValue("S8Workchart", "S8W_Fedfullyear"),
        ctx.GetValue("S8Workchart", "S8W_FedPODHid"), ctx.GetValue("S8Workchart", "S8W_OriginalCost"),
        ctx.GetValue("S8Workchart", "S8W_FedAIIHid"), ctx.GetValue("S8Workchart", "S8W_FedDIEPCost")}) {
    if (ctx.gt(amount, 0.0)) return true;
  }
  return false;
}

// The class has a rate, or a straight-line term to compute its CCA by.
bool hasRateOrTerm(ExecutionContext& ctx) {
  return ctx.notEquals(ctx.GetValue("S8Workchart", "S8W_FedCCARate"), 0.0) ||
         ctx.notEquals(ctx.GetValue("S8Workchart", "S8W_AmortTerm"), 0.0);
}

bool hasImmediateExpensingCost(ExecutionContext& ctx) {
  return ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"), 0.0);
}

}  // namespace

// Line 212: the CCA rate of the class, from the rate table of the package data.
void S8WorkchartT22025::S8Workchart_S8W_FedCCARate_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_FedCCARate", ctx.CurrentMultiple(), ctx.LookUp(cca::classNumber(ctx), 8.0));
}

// The rate in per cent as Schedule 8 shows it: "NA" for a straight-line class,
// empty while the copy is no valid class.
void S8WorkchartT22025::S8Workchart_S8W_CCARate_Script(ExecutionContext& ctx) {
  const bool valid = ctx.GetValueBool("S8Workchart", "S8W_ValidCCA");
  const Decimal rate = ctx.GetValue("S8Workchart", "S8W_FedCCARate");
  std::string text;
  if (valid) text = ctx.equals(rate, 0.0) ? std::string("NA") : ctx.String(ctx.multiply(rate, 100.0), 2.0);
  ctx.AssignStr("S8Workchart", "S8W_CCARate", ctx.CurrentMultiple(), text);
}

// Applicable amortization period: a class 13 leasehold is written off over
// 5 to 40 years; any other class takes the period entered.
void S8WorkchartT22025::S8Workchart_S8W_AmortTerm_Script(ExecutionContext& ctx) {
  const Decimal period = ctx.GetValue("S8Workchart", "S8W_AmortPeriod");
  Decimal term = period;
  if (cca::isClassAmong(ctx, {13})) term = ctx.Minimum(40.0, {ctx.Maximum(5.0, {period})});  // leasehold term bounds
  ctx.Assign("S8Workchart", "S8W_AmortTerm", ctx.CurrentMultiple(), term);
}

// Cost limit of a class 10.1 passenger vehicle by its date of addition.
void S8WorkchartT22025::S8Workchart_Cls10_1Limit_Script(ExecutionContext& ctx) {
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  double limit = 0;
  if (cca::isClassAmong(ctx, {10.1})) {
    limit = ctx.gtEquals(acquired, 2025.001) ? 38000 : ctx.gtEquals(acquired, 2024.001) ? 37000 : 36000;  // 2025, 2024, earlier
  }
  ctx.Assign("S8Workchart", "Cls10_1Limit", ctx.CurrentMultiple(), ctx.ToDecimal(limit));
}

// Cost limit of a class 54 zero-emission passenger vehicle by its date of addition.
void S8WorkchartT22025::S8Workchart_Cls54Limit_Script(ExecutionContext& ctx) {
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  double limit = 0;
  if (cca::isClassAmong(ctx, {54})) limit = ctx.gtEquals(acquired, 2023.001) ? 61000 : 59000;  // from 2023, earlier
  ctx.Assign("S8Workchart", "Cls54Limit", ctx.CurrentMultiple(), ctx.ToDecimal(limit));
}

// Classes whose additions follow the half-year rule.
void S8WorkchartT22025::S8Workchart_S8W_FedHalfYrCls_Script(ExecutionContext& ctx) {
  const bool halfYear = cca::isClassAmong(ctx, {12, 13, 14, 15, 23, 24, 27, 34, 52});
  ctx.AssignBool("S8Workchart", "S8W_FedHalfYrCls", ctx.CurrentMultiple(), halfYear);
}

// A valid class: amounts entered and a rate or a straight-line term.
void S8WorkchartT22025::S8Workchart_S8W_ValidCCA_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8Workchart", "S8W_ValidCCA", ctx.CurrentMultiple(), hasAmounts(ctx) && hasRateOrTerm(ctx));
}

// "Incomplete information": amounts entered, but neither a rate nor a term
// (no class chosen, or a straight-line class without its period).
void S8WorkchartT22025::S8Workchart_S8W_ValidCCAError_Script(ExecutionContext& ctx) {
  const bool incomplete = hasAmounts(ctx) && !hasRateOrTerm(ctx);
  ctx.Assign("S8Workchart", "S8W_ValidCCAError", ctx.CurrentMultiple(), ctx.ToDecimalBool(incomplete));
}

// A rate of 0 with a balance left for CCA.
void S8WorkchartT22025::S8Workchart_S8W_DiagClassNumber_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.GetValue("S8Workchart", "S8W_FedCCARate");
  const Decimal balance = ctx.GetValue("S8Workchart", "S8W_FedCCABalance");
  ctx.AssignBool("S8Workchart", "S8W_DiagClassNumber", ctx.CurrentMultiple(),
                 ctx.equals(rate, 0.0) && ctx.notEquals(balance, 0.0));
}

// A rate of 0, or nothing left for CCA.
void S8WorkchartT22025::S8Workchart_sanFunctionField1_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.GetValue("S8Workchart", "S8W_FedCCARate");
  const Decimal balance = ctx.GetValue("S8Workchart", "S8W_FedCCABalance");
  ctx.AssignBool("S8Workchart", "sanFunctionField1", ctx.CurrentMultiple(),
                 ctx.equals(rate, 0.0) || ctx.equals(balance, 0.0));
}

// The workchart is a worksheet: it never prints.
void S8WorkchartT22025::S8Workchart_SW8_Print_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "SW8_Print", ctx.CurrentMultiple(), Decimal::zero());
}

// --- Conditions of the page's diagnostics.

// Class 14.1 exists for tax years ending from 1 January 2017.
void S8WorkchartT22025::S8Workchart_Diag_14_1Before17_Script(ExecutionContext& ctx) {
  const bool early = ctx.lt(ctx.GetSystemValue("FYEnd"), 2017.001);
  ctx.AssignBool("S8Workchart", "Diag_14_1Before17", ctx.CurrentMultiple(), early && cca::isClassAmong(ctx, {14.1}));
}

// Accelerated investment incentive property is acquired after 20 November 2018.
void S8WorkchartT22025::S8Workchart_Diag_AIIPBefore18_Script(ExecutionContext& ctx) {
  const bool early = ctx.ltEquals(ctx.GetSystemValue("FYEnd"), 2018.324);
  const bool claimed = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedAII"), 0.0);
  ctx.AssignBool("S8Workchart", "Diag_AIIPBefore18", ctx.CurrentMultiple(), early && claimed);
}

// Zero-emission vehicles (classes 54 and 55) are acquired after 18 March 2019.
void S8WorkchartT22025::S8Workchart_Diag_AIIPBefore19_Script(ExecutionContext& ctx) {
  const bool early = ctx.ltEquals(ctx.GetSystemValue("FYEnd"), 2019.077);
  ctx.AssignBool("S8Workchart", "Diag_AIIPBefore19", ctx.CurrentMultiple(), early && cca::isClassAmong(ctx, {54, 55}));
}

// Taxes paid on additions entered without any addition.
void S8WorkchartT22025::S8Workchart_Diag_HSTWithoutAdditions_Script(ExecutionContext& ctx) {
  const bool taxes = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedHST"), 0.0) ||
                     ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedHSTRebate"), 0.0);
  const bool additions = ctx.gt(ctx.GetValue("S8Workchart", "S8W_Fedhalfyear"), 0.0) ||
                         ctx.gt(ctx.GetValue("S8Workchart", "S8W_Fedfullyear"), 0.0) ||
                         ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedAII"), 0.0);
  ctx.AssignBool("S8Workchart", "Diag_HSTWithoutAdditions", ctx.CurrentMultiple(), taxes && !additions);
}

// A cost of additions whose date is missing or outside the tax year.
void S8WorkchartT22025::S8Workchart_Diag_AcqDate_Script(ExecutionContext& ctx) {
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool cost = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedAcqCost"), 0.0);
  const bool outsideYear = !ctx.gt(acquired, 0.0) || ctx.gt(acquired, ctx.GetSystemValue("FYEnd")) ||
                           ctx.lt(acquired, ctx.GetSystemValue("FYStart"));
  ctx.AssignBool("S8Workchart", "Diag_AcqDate", ctx.CurrentMultiple(), cost && outsideYear);
}

// Immediate expensing is open only to a CCPC throughout the year.
void S8WorkchartT22025::S8Workchart_Diag_CorpNoteligibleforDIEP_Script(ExecutionContext& ctx) {
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  ctx.AssignBool("S8Workchart", "Diag_CorpNoteligibleforDIEP", ctx.CurrentMultiple(),
                 hasImmediateExpensingCost(ctx) && !ccpcAllYear);
}

// Immediate expensing needs a tax year with days after 18 April 2021.
void S8WorkchartT22025::S8Workchart_Diag_CorpNoteligibleforDIEPFYend_Script(ExecutionContext& ctx) {
  const bool early = ctx.ltEquals(ctx.GetSystemValue("FYEnd"), 2021.108);
  ctx.AssignBool("S8Workchart", "Diag_CorpNoteligibleforDIEPFYend", ctx.CurrentMultiple(),
                 hasImmediateExpensingCost(ctx) && early);
}

// Classes 1 to 6, 14.1, 17, 49 and 51 are excluded from immediate expensing.
void S8WorkchartT22025::S8Workchart_Diag_ClassNoteligibleforDIEP_Script(ExecutionContext& ctx) {
  const bool excluded = cca::isClassAmong(ctx, {1, 2, 3, 4, 5, 6, 14.1, 17, 49, 51});
  ctx.AssignBool("S8Workchart", "Diag_ClassNoteligibleforDIEP", ctx.CurrentMultiple(),
                 hasImmediateExpensingCost(ctx) && excluded);
}

// A 50 % rule amount (line 211) without additions or adjustments behind it.
void S8WorkchartT22025::S8Workchart_S8_9_Error1_Script(ExecutionContext& ctx) {
  const bool netAdditions = ctx.gt(ctx.GetValue("S8Workchart", "S8W_Fednetadditions"), 0.0);
  const bool source = ctx.gt(ctx.GetValue("S8Workchart", "S8_CostofAdditions"), 0.0) ||
                      ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedAdjust"), 0.0);
  ctx.Assign("S8Workchart", "S8_9_Error1", ctx.CurrentMultiple(), ctx.ToDecimalBool(netAdditions && !source));
}

// A negative cost of additions: the addition counts as none.
void S8WorkchartT22025::S8Workchart_Diag_NegativeAddition_Script(ExecutionContext& ctx) {
  const bool negative = ctx.lt(ctx.GetValue("S8Workchart", "S8W_FedAcqCost"), 0.0);
  ctx.AssignBool("S8Workchart", "Diag_NegativeAddition", ctx.CurrentMultiple(), negative);
}

// A federal or Alberta claim typed above its maximum: only the maximum is
// deducted and taken off the closing UCC.
void S8WorkchartT22025::S8Workchart_Diag_ClaimAboveMax_Script(ExecutionContext& ctx) {
  const bool federal = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedCCAClaimed"), ctx.GetValue("S8Workchart", "S8W_FedMaxCCA"));
  const bool alberta = ctx.gt(ctx.GetValue("S8Workchart", "S8W_ABCCAClaimed"), ctx.GetValue("S8Workchart", "S8W_ABMaxCCA"));
  ctx.AssignBool("S8Workchart", "Diag_ClaimAboveMax", ctx.CurrentMultiple(), federal || alberta);
}

}  // namespace sabrenix
