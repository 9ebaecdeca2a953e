// Scripts of T2 page 4: the status flags, the business limit and its
// reductions, the small business deduction, page functions and footer.
#include "t2/T2_4T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The type of corporation held throughout the tax year: it never changed,
// or it changed on the first day of the year.
bool isTypeHeldAllYear(ExecutionContext& ctx) {
  const Decimal dateChanged = ctx.GetValue("ID", "DateChanged");
  const Decimal yearStart = ctx.GetSystemValue("FYStart");
  return ctx.equals(dateChanged, 0.0) || ctx.equals(dateChanged, yearStart);
}

// The deduction is open to a CCPC throughout the year and to a cooperative
// corporation (type 4, "Cooperative").
bool isEligibleForDeduction(ExecutionContext& ctx) {
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const bool cooperative = ctx.GetValueBool("ID", "T2_4TypeCorp");
  return ccpcAllYear || cooperative;
}

// The taxable-capital reduction of tax years that start after 6 April 2022
// (divisor 90,000) or on or before it (divisor 11,250): amount C times
// line 415 over the divisor, in whole dollars; 0 while line 415 is 0.
Decimal taxableCapitalReduction(ExecutionContext& ctx, double divisorAmount) {
  const Decimal line415 = ctx.GetValue("T2_4", "Line415");
  const Decimal amountC = ctx.GetValue("T2_4", "T2_4_8");
  const Decimal exchangeRate = ctx.GetValue("ID", "ValidExchangeRate");
  const Decimal divisor = ctx.multiply(ctx.multiply(divisorAmount, ctx.ToDecimalBool(ctx.gt(line415, 0.0))), exchangeRate);
  if (ctx.equals(divisor, 0.0)) return Decimal::zero();
  return ctx.Round(ctx.Divide(ctx.multiply(amountC, line415), divisor), 0);
}

// The least of amounts A, B, C and K, not below 0, in whole dollars.
Decimal leastOfAmountsABCK(ExecutionContext& ctx) {
  const Decimal line400 = ctx.GetValue("T2_4", "Line400");
  const Decimal line405 = ctx.GetValue("T2_4", "Line405");
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal line428 = ctx.GetValue("T2_4", "T2Line428");
  return ctx.Round(ctx.Maximum(0.0, {ctx.Minimum({line400, line405, line410, line428})}), 0);
}

}  // namespace

// --- Status flags.

// A CCPC or another private corporation throughout the tax year (types 1, 2
// and 6); Schedule 1 reads it.
void T2_4T22025::T2_4_S7EligibleAllYear_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  const bool isPrivate = ctx.equals(type, 1.0) || ctx.equals(type, 2.0) || ctx.equals(type, 6.0);
  ctx.AssignBool("T2_4", "S7EligibleAllYear", ctx.CurrentMultiple(), isPrivate && isTypeHeldAllYear(ctx));
}

// A substantive CCPC: another private corporation that met the definition
// of subsection 248(1) (line 290), Canadian, for a year ending on or after
// 8 April 2022.
void T2_4T22025::T2_4_substantive_Script(ExecutionContext& ctx) {
  const bool otherPrivate = ctx.GetValueBool("ID", "T2_1_56");
  const bool line290Yes = ctx.GetValueBool("ID", "T2Line290Yes");
  const bool canadian = ctx.GetValueBool("ID", "Canadian");
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  const bool endsAfterRuleStart = ctx.gtEquals(yearEnd, 2022.098);  // substantive CCPC rules: 8 April 2022
  ctx.AssignBool("T2_4", "substantive", ctx.CurrentMultiple(), otherPrivate && line290Yes && endsAfterRuleStart && canadian);
}

// A Canadian-controlled private corporation throughout the tax year (types 1 and 6).
void T2_4T22025::T2_4_CCPCAllYear_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  const bool isCCPC = ctx.equals(type, 1.0) || ctx.equals(type, 6.0);
  ctx.AssignBool("T2_4", "CCPCAllYear", ctx.CurrentMultiple(), isCCPC && isTypeHeldAllYear(ctx));
}

// The page holds a positive total on its main lines (read by the e-file).
void T2_4T22025::T2_4_T2_4_1_Script(ExecutionContext& ctx) {
  const Decimal line400 = ctx.GetValue("T2_4", "Line400");
  const Decimal line405 = ctx.GetValue("T2_4", "Line405");
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal line415 = ctx.GetValue("T2_4", "Line415");
  const Decimal line430 = ctx.GetValue("T2_4", "Line430");
  const Decimal total = ctx.add(ctx.add(ctx.add(ctx.add(line400, line405), line410), line415), line430);
  ctx.AssignBool("T2_4", "T2_4_1", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// --- Lines 400 to 410.

// Line 400 (A): income from an active business carried on in Canada, from
// Schedule 7 (after the patronage dividend deduction where it changes it),
// else net income; not below 0.
void T2_4T22025::T2_4_Line400_Script(ExecutionContext& ctx) {
  const bool hasSchedule7 = ctx.ToBool(ctx.GetValue("S7", "IncludeT2S7"));
  const bool afterPatronage = ctx.GetValueBool("S16_3", "UseABIPostPatronage");
  const Decimal postPatronage = ctx.GetValue("S16_3", "ABIPostPatronage");
  const Decimal canadianABI = ctx.GetValue("S7_4", "CanadianABI");
  const Decimal netIncome = ctx.GetValue("T2_3", "Line300");
  const Decimal schedule7Income = afterPatronage ? postPatronage : canadianABI;
  const Decimal income = ctx.Maximum(0.0, {hasSchedule7 ? schedule7Income : netIncome});
  const Decimal eligible = ctx.multiply(income, ctx.ToDecimalBool(isEligibleForDeduction(ctx)));
  ctx.Assign("T2_4", "Line400", ctx.CurrentMultiple(), ctx.Round(eligible, 0));
}

// Active business income for the Alberta return: Schedule 7's Alberta
// figure, else line 400; a CCPC throughout the year only, neither floored
// nor rounded.
void T2_4T22025::T2_4_Line400Alberta_Script(ExecutionContext& ctx) {
  const Decimal albertaABI = ctx.GetValue("S7", "AlbertaABI");
  const bool afterPatronage = ctx.GetValueBool("S16_3", "UseABIPostPatronage");
  const Decimal postPatronage = ctx.GetValue("S16_3", "ABIPostPatronage");
  const Decimal line400 = ctx.GetValue("T2_4", "Line400");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const Decimal schedule7Income = afterPatronage ? postPatronage : albertaABI;
  const Decimal income = ctx.notEquals(albertaABI, 0.0) ? schedule7Income : line400;
  ctx.Assign("T2_4", "Line400Alberta", ctx.CurrentMultiple(), ctx.multiply(income, ctx.ToDecimalBool(ccpcAllYear)));
}

// Line 405 (B): taxable income less 100/28 of the non-business foreign tax
// credit of line 632 and 4 times the business foreign tax credit of line
// 636, both recomputed without the reductions; not below 0.
void T2_4T22025::T2_4_Line405_Script(ExecutionContext& ctx) {
  if (!isEligibleForDeduction(ctx)) {
    ctx.Assign("T2_4", "Line405", ctx.CurrentMultiple(), Decimal::zero());
    return;
  }
  const Decimal line360 = ctx.GetValue("T2_3", "Line360");
  const Decimal line632 = ctx.SumAllCondionally("FTC_NB", "Line405_Line632", "", "=", 0);
  const Decimal line636 = ctx.SumAllCondionally("FTC_Bus", "Line405_Line636", "", "=", 0);
  const Decimal nonBusiness = ctx.multiply(line632, ctx.Divide(100.0, 28.0));  // factor 100/28
  const Decimal business = ctx.multiply(line636, 4.0);                          // factor 4
  const Decimal amount = ctx.Maximum(0.0, {ctx.subtract(ctx.subtract(line360, nonBusiness), business)});
  ctx.Assign("T2_4", "Line405", ctx.CurrentMultiple(), ctx.Round(amount, 0));
}

// Line 410 (C): the business limit, from Schedule 23 for an associated
// corporation that files it, else 500,000; prorated by days in a year
// shorter than 365 days.
void T2_4T22025::T2_4_Line410_Script(ExecutionContext& ctx) {
  if (!isEligibleForDeduction(ctx)) {
    ctx.Assign("T2_4", "Line410", ctx.CurrentMultiple(), Decimal::zero());
    return;
  }
  const Decimal selfAssociated = ctx.SumAllCondionally("AssociateWorkchart", "Assoc_SelfAssociated", "", "=", 0);
  const bool schedule23 = ctx.GetValueBool("T2_2", "IncludeT2S23");
  const Decimal associatedLimit = ctx.GetValue("S23", "AssociateLimit1");
  const Decimal exchangeRate = ctx.GetValue("ID", "ValidExchangeRate");
  const Decimal days = ctx.GetSystemValue("DaysinFY");
  const bool usesSchedule23 = ctx.notEquals(selfAssociated, 0.0) && schedule23;
  const Decimal limit = usesSchedule23 ? associatedLimit : ctx.multiply(500000.0, exchangeRate);  // federal business limit
  const Decimal proration = ctx.lt(days, 365.0) ? ctx.Divide(days, 365.0) : Decimal(1);       // days in a full year
  ctx.Assign("T2_4", "Line410", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(limit, proration), 0));
}

// --- Taxable-capital reduction.

// Line 415: 0.225 % of the taxable capital employed in Canada above
// 10,000,000: the associated group's, else the prior year's entered
// figure, else Schedule 33's current-year figure.
void T2_4T22025::T2_4_Line415_Script(ExecutionContext& ctx) {
  const bool associated = ctx.ToBool(ctx.GetValue("AssociateWorkchart", "Associate_Associated"));
  const Decimal groupCapital = ctx.GetValue("AssociateWorkchart", "Associate_CumCapital");
  const bool priorYearChosen = ctx.GetValueBool("T2_4", "T2_4_24");
  const Decimal priorYearCapital = ctx.GetValue("T2_4", "T2_4_25");
  const bool schedule33Chosen = ctx.GetValueBool("T2_4", "T2_4_26");
  const Decimal schedule33Capital = ctx.GetValue("SCH33_2", "S33Line690");
  const Decimal exchangeRate = ctx.GetValue("ID", "ValidExchangeRate");
  const Decimal capital = associated         ? groupCapital
                          : priorYearChosen  ? priorYearCapital
                          : schedule33Chosen ? schedule33Capital
                                             : Decimal::zero();
  const Decimal excess = ctx.Maximum(0.0, {ctx.subtract(capital, ctx.multiply(10000000.0, exchangeRate))});  // capital threshold
  ctx.Assign("T2_4", "Line415", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(excess, 0.00225), 0));  // 0.225 %
}

// Amount C of the taxable-capital row: line 410 while line 415 is positive.
void T2_4T22025::T2_4_T2_4_8_Script(ExecutionContext& ctx) {
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal line415 = ctx.GetValue("T2_4", "Line415");
  ctx.Assign("T2_4", "T2_4_8", ctx.CurrentMultiple(), ctx.multiply(line410, ctx.ToDecimalBool(ctx.gt(line415, 0.0))));
}

// Amount E for tax years that start after 6 April 2022: C x line 415 / 90,000.
void T2_4T22025::T2_4_T2LineE2_Script(ExecutionContext& ctx) {
  const Decimal yearStart = ctx.GetSystemValue("FYStart");
  const bool startsAfterChange = ctx.gt(yearStart, 2022.096);  // divisor 90,000 from 7 April 2022
  const Decimal reduction = startsAfterChange ? taxableCapitalReduction(ctx, 90000.0) : Decimal::zero();
  ctx.Assign("T2_4", "T2LineE2", ctx.CurrentMultiple(), reduction);
}

// Amount E for tax years that start on or before 6 April 2022: C x line 415 / 11,250.
void T2_4T22025::T2_4_T2LineE1_Script(ExecutionContext& ctx) {
  const Decimal yearStart = ctx.GetSystemValue("FYStart");
  const bool startsBeforeChange = ctx.ltEquals(yearStart, 2022.096);  // divisor 11,250 up to 6 April 2022
  const Decimal reduction = startsBeforeChange ? taxableCapitalReduction(ctx, 11250.0) : Decimal::zero();
  ctx.Assign("T2_4", "T2LineE1", ctx.CurrentMultiple(), reduction);
}

// Amount E: the taxable-capital business limit reduction of the year's rule.
void T2_4T22025::T2_4_T2LineE_Script(ExecutionContext& ctx) {
  const Decimal yearStart = ctx.GetSystemValue("FYStart");
  const Decimal after = ctx.GetValue("T2_4", "T2LineE2");
  const Decimal before = ctx.GetValue("T2_4", "T2LineE1");
  ctx.Assign("T2_4", "T2LineE", ctx.CurrentMultiple(), ctx.gt(yearStart, 2022.096) ? after : before);  // 6 April 2022
}

// --- Passive-income reduction.

// Line 417: adjusted aggregate investment income of the preceding year, the
// associated group's total when Schedule 23 is filed, else the corporate
// balances page's figure (auto-filled or from last year's return).
void T2_4T22025::T2_4_T2Line417_Script(ExecutionContext& ctx) {
  if (!isEligibleForDeduction(ctx)) {
    ctx.Assign("T2_4", "T2Line417", ctx.CurrentMultiple(), Decimal::zero());
    return;
  }
  const bool schedule23 = ctx.GetValueBool("T2_2", "IncludeT2S23");
  const Decimal groupIncome = ctx.SumAllCondionally("AssociateWorkchart", "Associate_AdjustAIIncime", "", "=", 0);
  const bool autoFilled = ctx.GetValueBool("AFR_Balances", "AFR_CheckL745");
  const Decimal autoFillIncome = ctx.GetValue("AFR_Balances", "L745_AF");
  const Decimal lastReturnIncome = ctx.GetValue("AFR_Balances", "L745_RF");
  const Decimal ownIncome = autoFilled ? autoFillIncome : lastReturnIncome;
  ctx.Assign("T2_4", "T2Line417", ctx.CurrentMultiple(), ctx.Round(schedule23 ? groupIncome : ownIncome, 0));
}

// Amount F: line 417 minus 50,000, not below 0.
void T2_4T22025::T2_4_T2_417PIReduction_Script(ExecutionContext& ctx) {
  const Decimal line417 = ctx.GetValue("T2_4", "T2Line417");
  const Decimal exchangeRate = ctx.GetValue("ID", "ValidExchangeRate");
  const Decimal threshold = ctx.multiply(ctx.multiply(50000.0, ctx.ToDecimalBool(ctx.gt(line417, 0.0))), exchangeRate);  // passive income threshold
  ctx.Assign("T2_4", "T2_417PIReduction", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(line417, threshold)}));
}

// Amount G: C / 100,000 x F, in whole dollars (5 dollars of limit for each
// dollar of passive income over 50,000 at a 500,000 limit).
void T2_4T22025::T2_4_T2_417PIReductionG_Script(ExecutionContext& ctx) {
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal amountF = ctx.GetValue("T2_4", "T2_417PIReduction");
  const Decimal exchangeRate = ctx.GetValue("ID", "ValidExchangeRate");
  const Decimal perDollar = ctx.Divide(line410, ctx.multiply(100000.0, exchangeRate));  // divisor 100,000
  ctx.Assign("T2_4", "T2_417PIReductionG", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(amountF, perDollar), 0));
}

// --- Reduced business limit.

// Line 422 (H): the greater of amounts E and G.
void T2_4T22025::T2_4_Line422_Script(ExecutionContext& ctx) {
  const Decimal amountE = ctx.GetValue("T2_4", "T2LineE");
  const Decimal amountG = ctx.GetValue("T2_4", "T2_417PIReductionG");
  ctx.Assign("T2_4", "Line422", ctx.CurrentMultiple(), ctx.Maximum({amountE, amountG}));
}

// Line 426 (I): the reduced business limit, C minus H, not below 0.
void T2_4T22025::T2_4_Line426_Script(ExecutionContext& ctx) {
  const Decimal line410 = ctx.GetValue("T2_4", "Line410");
  const Decimal line422 = ctx.GetValue("T2_4", "Line422");
  ctx.Assign("T2_4", "Line426", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(line410, line422)}));
}

// Line 428 (K): the reduced business limit after assignment, I minus J, not below 0.
void T2_4T22025::T2_4_T2Line428_Script(ExecutionContext& ctx) {
  const Decimal line426 = ctx.GetValue("T2_4", "Line426");
  const Decimal assigned = ctx.GetValue("T2_4", "T2_4_lineG");
  ctx.Assign("T2_4", "T2Line428", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(line426, assigned)}));
}

// --- The deduction.

// Base of the deduction that other pages read: the least of A, B, C and K.
void T2_4T22025::T2_4_SBDBasis_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_4", "SBDBasis", ctx.CurrentMultiple(), leastOfAmountsABCK(ctx));
}

// "Amount A, B, C, or K, whichever is the least", as printed.
void T2_4T22025::T2_4_SBDBasisAfter18_Script(ExecutionContext& ctx) {
  ctx.Assign("T2_4", "SBDBasisAfter18", ctx.CurrentMultiple(), leastOfAmountsABCK(ctx));
}

// Line 430: the small business deduction, 19 % of the base (to amount L on page 8).
void T2_4T22025::T2_4_Line430_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.GetValue("T2_4", "SBDBasisAfter18");
  ctx.Assign("T2_4", "Line430", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(base, 0.19), 0));  // small business deduction rate
}

// --- Page functions and footer.

// Schedule 33 goes with box T2_4_26 (taxable capital of the current year).
void T2_4T22025::T2_4_S33PGI_Script(ExecutionContext& ctx) {
  const bool currentYearCapital = ctx.GetValueBool("T2_4", "T2_4_26");
  ctx.AssignBool("T2_4", "S33PGI", ctx.CurrentMultiple(), ctx.IncludePage(currentYearCapital, "SCH33"));
}

// The Nova Scotia new small business schedule goes with a deduction claimed
// in Nova Scotia (jurisdiction 2).
void T2_4T22025::T2_4_seePageFunctionField21_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.GetValue("T2_4", "SBDBasis");
  const Decimal province = ctx.GetSystemValue("Province");
  const bool novaScotiaClaim = ctx.gt(base, 0.0) && ctx.equals(province, 2.0);
  ctx.AssignBool("T2_4", "seePageFunctionField21", ctx.CurrentMultiple(), ctx.IncludePage(novaScotiaClaim, "S341"));
}

// The general rate income pool schedule goes with taxable income left after
// the deduction's base and the aggregate investment income.
void T2_4T22025::T2_4_seePageFunctionField8_Script(ExecutionContext& ctx) {
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal base = ctx.GetValue("T2_4", "SBDBasis");
  const Decimal investmentIncome = ctx.GetValue("S7", "AggInvestmentIncome");
  const Decimal fullRateIncome = ctx.subtract(ctx.subtract(taxableIncome, base), investmentIncome);
  ctx.AssignBool("T2_4", "seePageFunctionField8", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(fullRateIncome, 0.0), "S53"));
}

// Footer: "Version: " version "-" build, a blank, the approval number.
void T2_4T22025::T2_4_T2_4_28_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_4", "T2_4_28", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
