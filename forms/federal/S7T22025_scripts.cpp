// Scripts of Schedule 7, page 1: aggregate investment income (lines 002 to
// 092), the schedule's inclusion, print and presence flags, and its error
// flags.
#include <string>

#include "federal/S7T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A capital gain counts only when positive.
Decimal gain(ExecutionContext& ctx, const Decimal& total) { return ctx.Maximum(0.0, {total}); }

// A capital loss (a negative total) as a positive amount; a positive total
// counts nothing.
Decimal lossSize(ExecutionContext& ctx, const Decimal& total) {
  return ctx.lt(total, 0.0) ? ctx.multiply(total, ctx.negate(1.0)) : ctx.ToDecimal(0.0);
}

// Anything on Schedule 7 that makes it part of the return: gains, property
// income or losses, partnership income, income taken off active business
// income, or business limit assigned by another corporation.
bool hasScheduleActivity(ExecutionContext& ctx) {
  const bool gains = ctx.gt(ctx.GetValue("S7", "S7Line002"), 0.0);
  const bool propertyIncome = ctx.gt(ctx.GetValue("S7", "S7Line032"), 0.0);
  const bool propertyLosses = ctx.notEquals(ctx.GetValue("S7", "S7Line082"), 0.0);
  const bool partnershipIncome = ctx.gt(ctx.GetValue("S7_2", "S7Line400"), 0.0);
  const bool specifiedIncome = ctx.gt(ctx.GetValue("S7_4", "S7Line450"), 0.0);
  const bool foreignIncome = ctx.notEquals(ctx.GetValue("S7_4", "ForeignIncome"), 0.0);
  const bool personalServices = ctx.notEquals(ctx.GetValue("S7_4", "S7Line520"), 0.0);
  const bool allocated = ctx.notEquals(ctx.GetValue("S7_4", "S7Line530"), 0.0);
  const bool clauseCIncome = ctx.notEquals(ctx.GetValue("S7_4", "S7Line540"), 0.0);
  const bool assignedIncome = ctx.notEquals(ctx.GetValue("S7_4", "S7Line615"), 0.0);
  const bool assignedLimit = ctx.notEquals(ctx.GetValue("S7_4", "S7Line625"), 0.0);
  return gains || propertyIncome || propertyLosses || partnershipIncome || specifiedIncome || foreignIncome ||
         personalServices || allocated || clauseCIncome || assignedIncome || assignedLimit;
}

// Total of the eight foreign-source amounts of the print page.
Decimal foreignPartTotal(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S7_1a", "S7Line001");
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line009"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line019"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line029"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "ForDividendIncome"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line059"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line069"));
  return ctx.add(total, ctx.GetValue("S7_1a", "ForInvestmentIncome"));
}

}  // namespace

// --- Flags and copies of other pages.

// The inclusion flag as a number.
void S7T22025::S7_S7_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "S7_1", ctx.CurrentMultiple(), ctx.GetValue("S7", "IncludeT2S7"));
}

// The schedule's identifier, filed as line "T3".
void S7T22025::S7_S7_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S7", "S7_2", ctx.CurrentMultiple(), "007*55*1"); }

// Page 2 (partnership income) comes with page 1.
void S7T22025::S7_seePageFunctionField17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7", "seePageFunctionField17", ctx.CurrentMultiple(), ctx.IncludePageNum(1.0, "S7_2"));
}

// Page 3 (specified partnership business limit) comes with page 1.
void S7T22025::S7_seePageFunctionField16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7", "seePageFunctionField16", ctx.CurrentMultiple(), ctx.IncludePageNum(1.0, "S7_3"));
}

// Page 4 (active business income) and the print pages come with page 1.
void S7T22025::S7_seePageFunctionField15_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7", "seePageFunctionField15", ctx.CurrentMultiple(), ctx.IncludePageNum(1.0, "S7_4"));
}

// Foreign business income or personal services business income is reported.
void S7T22025::S7_IABC_Script(ExecutionContext& ctx) {
  const Decimal foreignIncome = ctx.GetValue("S7_4", "ForeignIncome");
  const Decimal personalServices = ctx.GetValue("S7_4", "S7Line520");
  ctx.AssignBool("S7", "IABC", ctx.CurrentMultiple(), ctx.notEquals(ctx.add(foreignIncome, personalServices), 0.0));
}

// Active business income for Alberta: amount R less the Alberta line 450 of
// the partnership page.
void S7T22025::S7_AlbertaABI_Script(ExecutionContext& ctx) {
  const Decimal amountR = ctx.GetValue("S7_4", "S7LineR");
  const Decimal albertaLine450 = ctx.GetValue("S7_2", "ABLine450");
  ctx.Assign("S7", "AlbertaABI", ctx.CurrentMultiple(), ctx.subtract(amountR, albertaLine450));
}

// A CCPC throughout the year with any Schedule 7 amount, partnership income
// or income taken off active business income.
void S7T22025::S7_seeFunctionField1_Script(ExecutionContext& ctx) {
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear") == ctx.ToBool(1.0);
  bool reported = false;
  if (ccpcAllYear) {
    const bool amounts = ctx.ToBool(ctx.GetValue("S7", "S7_49"));
    const bool partnershipIncome = ctx.notEquals(ctx.GetValue("S7_2", "S7Line400"), 0.0);
    const bool specifiedIncome = ctx.notEquals(ctx.GetValue("S7_4", "S7Line450"), 0.0);
    const bool foreignIncome = ctx.notEquals(ctx.GetValue("S7_4", "ForeignIncome"), 0.0);
    const bool personalServices = ctx.notEquals(ctx.GetValue("S7_4", "S7Line520"), 0.0);
    const bool allocated = ctx.notEquals(ctx.GetValue("S7_4", "S7Line530"), 0.0);
    const bool clauseCIncome = ctx.notEquals(ctx.GetValue("S7_4", "S7Line540"), 0.0);
    const bool assignedIncome = ctx.notEquals(ctx.GetValue("S7_4", "S7Line615"), 0.0);
    const bool assignedLimit = ctx.notEquals(ctx.GetValue("S7_4", "S7Line625"), 0.0);
    reported = amounts || partnershipIncome || specifiedIncome || foreignIncome || personalServices || allocated ||
               clauseCIncome || assignedIncome || assignedLimit;
  }
  ctx.AssignBool("S7", "seeFunctionField1", ctx.CurrentMultiple(), reported);
}

// The schedule counts for a corporation with positive net income that is a
// CCPC throughout the year or a substantive CCPC, and reports something on it.
void S7T22025::S7_IncludeT2S7_Script(ExecutionContext& ctx) {
  const bool positiveNetIncome = ctx.gt(ctx.GetValue("T2_3", "Line300"), 0.0);
  const bool substantive = ctx.GetValueBool("T2_4", "substantive");
  const bool ccpcAllYear = ctx.GetValueBool("T2_4", "CCPCAllYear");
  const bool activity = hasScheduleActivity(ctx);
  ctx.AssignBool("S7", "IncludeT2S7", ctx.CurrentMultiple(), positiveNetIncome && (substantive || ccpcAllYear) && activity);
}

// Some amount stands on the schedule (line 002 left aside); amounts that
// cancel out count as none.
void S7T22025::S7_S7_49_Script(ExecutionContext& ctx) {
  Decimal total = foreignPartTotal(ctx);
  total = ctx.add(total, ctx.GetValue("S7", "S7Line012"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line022"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line032"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line042"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line052"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line062"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line072"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line082"));
  total = ctx.add(total, ctx.GetValue("S7", "AggInvestmentIncome"));
  total = ctx.add(total, ctx.GetValue("S7_4", "ForeignIncome"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line520"));
  ctx.AssignBool("S7", "S7_49", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Foreign investment income is reported (filed as line "FIIC").
void S7T22025::S7_S7_53_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S7", {ctx.GetValue("S7_1a", "S7Line001"), ctx.GetValue("S7_1a", "S7Line009"),
                                       ctx.GetValue("S7_1a", "S7Line019"), ctx.GetValue("S7_1a", "S7Line029"),
                                       ctx.GetValue("S7_1a", "ForDividendIncome"), ctx.GetValue("S7_1a", "S7Line059"),
                                       ctx.GetValue("S7_1a", "S7Line069"), ctx.GetValue("S7_1a", "ForInvestmentIncome")});
  ctx.AssignBool("S7", "S7_53", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Foreign property income below the deductions the print page allows.
void S7T22025::S7_S7_62_Script(ExecutionContext& ctx) {
  const Decimal foreignPropertyIncome = ctx.GetValue("S7_1a", "S7Line019");
  const Decimal deductions = ctx.GetValue("S7_1a", "S7_23");
  ctx.AssignBool("S7", "S7_62", ctx.CurrentMultiple(), ctx.lt(foreignPropertyIncome, deductions));
}

// Exempt and other property income above total property income.
void S7T22025::S7_S7_63_Script(ExecutionContext& ctx) {
  const Decimal line032 = ctx.GetValue("S7", "S7Line032");
  const Decimal exclusions = ctx.GetValue("S7", "S7_24");
  ctx.AssignBool("S7", "S7_63", ctx.CurrentMultiple(), ctx.lt(line032, exclusions));
}

// The small business deduction is claimed with Schedule 7 in the return
// (and no patronage dividends) while nothing is reported on it.
void S7T22025::S7_Diag200207_Script(ExecutionContext& ctx) {
  const bool included = ctx.ToBool(ctx.GetValue("S7", "IncludeT2S7"));
  const bool claimsDeduction = ctx.gt(ctx.GetValue("T2_4", "Line430"), 0.0);
  const bool noPatronage = ctx.bang(ctx.GetValue("S16", "IncludeT2S16"));
  bool incomplete = false;
  if (included && claimsDeduction && noPatronage) incomplete = !hasScheduleActivity(ctx);
  ctx.AssignBool("S7", "Diag200207", ctx.CurrentMultiple(), incomplete);
}

// Page 1 prints with the return when the schedule counts.
void S7T22025::S7_PrintS7_Script(ExecutionContext& ctx) {
  const bool printsReturn = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal included = ctx.GetValue("S7", "IncludeT2S7");
  ctx.AssignBool("S7", "PrintS7", ctx.CurrentMultiple(), printsReturn && ctx.ToBool(included));
}

// --- Heading and footer.

void S7T22025::S7_seeCalc17_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7", "seeCalc17", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

// Business number and program account: "<BN>RC<account>".
void S7T22025::S7_seeCalc18_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S7", "seeCalc18", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S7T22025::S7_seeCalc19_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7", "seeCalc19", ctx.CurrentMultiple(), ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyyMMdd"));
}

void S7T22025::S7_S7_51_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7", "S7_51", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- Lines 002 to 022.

// Line 002: the eligible portion of taxable capital gains: half the gains of
// the worksheets and of Schedule 6's personal-use and listed personal
// property, plus half the capital gains dividends and line 880 net of the
// reserve (line 885); each half rounded to the dollar before they are added.
void S7T22025::S7_S7Line002_Script(ExecutionContext& ctx) {
  Decimal gains = gain(ctx, ctx.GetValue("S6W1", "TotalShareGains"));
  gains = ctx.add(gains, gain(ctx, ctx.GetValue("S6W2", "TotalPropertyGains")));
  gains = ctx.add(gains, gain(ctx, ctx.GetValue("S6W3", "BondsGains")));
  gains = ctx.add(gains, gain(ctx, ctx.GetValue("S6W4", "TotalOtherGains")));
  gains = ctx.add(gains, gain(ctx, ctx.GetValue("S6_2", "S6PUPGains")));
  gains = ctx.add(gains, gain(ctx, ctx.GetValue("S6_3", "S6LPPGains")));
  const Decimal amountA = ctx.Round(ctx.multiply(gains, ctx.ToDecimal(0.5)), 0);  // inclusion rate 1/2
  Decimal dividends = ctx.add(ctx.GetValue("S6_3", "CGDividends"), ctx.GetValue("S6_3", "S6Line880"));
  dividends = ctx.subtract(dividends, ctx.GetValue("S6_3", "S6Line885"));
  const Decimal amountB = ctx.Round(ctx.Divide(ctx.Maximum(0.0, {dividends}), 2.0), 0);  // inclusion rate 1/2
  ctx.Assign("S7", "S7Line002", ctx.CurrentMultiple(), ctx.add(amountA, amountB));
}

// Line 012: the eligible portion of allowable capital losses: the allowable
// business investment losses in full plus half the capital losses; not rounded.
void S7T22025::S7_S7Line012_Script(ExecutionContext& ctx) {
  const Decimal businessInvestmentLoss = lossSize(ctx, ctx.GetValue("S6_3", "ABIL"));
  Decimal losses = lossSize(ctx, ctx.GetValue("S6W1", "TotalShareLosses"));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W2", "TotalPropertyLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W3", "BondsLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W4", "TotalOtherLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_2", "S6PUPLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_3", "S6LPPLosses")));
  const Decimal allowable = ctx.add(businessInvestmentLoss, ctx.multiply(losses, 0.5));  // inclusion rate 1/2
  ctx.Assign("S7", "S7Line012", ctx.CurrentMultiple(), allowable);
}

// Lines 012 + 022, in the middle column.
void S7T22025::S7_seeCalc225x_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7", "S7Line012"), ctx.GetValue("S7", "S7Line022"));
  ctx.Assign("S7", "seeCalc225x", ctx.CurrentMultiple(), total);
}

// Lines 012 + 022, carried to the right column.
void S7T22025::S7_S7_10_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7", "S7Line012"), ctx.GetValue("S7", "S7Line022"));
  ctx.Assign("S7", "S7_10", ctx.CurrentMultiple(), total);
}

// Line 002 less the losses, not below 0.
void S7T22025::S7_S7_12_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7", "S7Line002"), ctx.GetValue("S7", "S7_10"));
  ctx.Assign("S7", "S7_12", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// --- Lines 032 to 092: each line adds the workchart's Canadian-source and
// foreign-source entries.

// Line 032: total income from property.
void S7T22025::S7_S7Line032_Script(ExecutionContext& ctx) {
  const Decimal canadian = ctx.GetValue("S7_WorkChart", "S7Line032DE");
  const Decimal foreign = ctx.GetValue("S7_WorkChart", "S7Line019DE");
  ctx.Assign("S7", "S7Line032", ctx.CurrentMultiple(), ctx.add(canadian, foreign));
}

// The amounts taken off property income exceed it.
void S7T22025::S7_S7_PropertyIncomeError_Script(ExecutionContext& ctx) {
  const Decimal exclusions = ctx.GetValue("S7", "S7_24");
  const Decimal line032 = ctx.GetValue("S7", "S7Line032");
  ctx.AssignBool("S7", "S7_PropertyIncomeError", ctx.CurrentMultiple(), ctx.gt(exclusions, line032));
}

// The foreign deductions of the print page exceed foreign property income.
void S7T22025::S7_S7_FPropertyIncomeError_Script(ExecutionContext& ctx) {
  const Decimal deductions = ctx.GetValue("S7_1a", "s7_2w1");
  const Decimal foreignPropertyIncome = ctx.GetValue("S7_1a", "S7Line019");
  ctx.AssignBool("S7", "S7_FPropertyIncomeError", ctx.CurrentMultiple(), ctx.gt(deductions, foreignPropertyIncome));
}

// Line 042: exempt income.
void S7T22025::S7_S7Line042_Script(ExecutionContext& ctx) {
  const Decimal canadian = ctx.GetValue("S7_WorkChart", "S7Line042DE");
  const Decimal foreign = ctx.GetValue("S7_WorkChart", "S7Line029DE");
  ctx.Assign("S7", "S7Line042", ctx.CurrentMultiple(), ctx.add(canadian, foreign));
}

// Placeholders the workchart's defaults add: always 0.
void S7T22025::S7_S7Line032SInv_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "S7Line032SInv", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

void S7T22025::S7_WebS7RealPropertyincome_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "WebS7RealPropertyincome", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

void S7T22025::S7_WebS7OtherPropertyIncome_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "WebS7OtherPropertyIncome", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// Line 062: taxable dividends deductible.
void S7T22025::S7_S7Line062_Script(ExecutionContext& ctx) {
  const Decimal canadian = ctx.GetValue("S7_WorkChart", "S7Line062DE");
  const Decimal foreign = ctx.GetValue("S7_WorkChart", "ForDividendIncomeDE");
  ctx.Assign("S7", "S7Line062", ctx.CurrentMultiple(), ctx.add(canadian, foreign));
}

void S7T22025::S7_WebS7RealPropertyLosses_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "WebS7RealPropertyLosses", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// Line 072: business income from an interest in a trust that is property income.
void S7T22025::S7_S7Line072_Script(ExecutionContext& ctx) {
  const Decimal canadian = ctx.GetValue("S7_WorkChart", "S7Line072DE");
  const Decimal foreign = ctx.GetValue("S7_WorkChart", "S7Line059DE");
  ctx.Assign("S7", "S7Line072", ctx.CurrentMultiple(), ctx.add(canadian, foreign));
}

void S7T22025::S7_WebS7OtherPropertyLosses_Script(ExecutionContext& ctx) {
  ctx.Assign("S7", "WebS7OtherPropertyLosses", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// Lines 042 to 072 with the property-loss placeholders, in the left column.
void S7T22025::S7_seeCalc227x_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S7", "S7Line042");
  total = ctx.add(total, ctx.GetValue("S7", "S7Line052"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line062"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line072"));
  total = ctx.add(total, ctx.GetValue("S7", "WebS7RealPropertyLosses"));
  total = ctx.add(total, ctx.GetValue("S7", "WebS7OtherPropertyLosses"));
  ctx.Assign("S7", "seeCalc227x", ctx.CurrentMultiple(), total);
}

// Lines 042 + 052 + 062 + 072: what is taken off property income.
void S7T22025::S7_S7_24_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S7", "S7Line042");
  total = ctx.add(total, ctx.GetValue("S7", "S7Line052"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line062"));
  total = ctx.add(total, ctx.GetValue("S7", "S7Line072"));
  ctx.Assign("S7", "S7_24", ctx.CurrentMultiple(), total);
}

// Line 032 less the exclusions, in the middle column; may be negative.
void S7T22025::S7_seeCalc230x_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7", "S7Line032"), ctx.GetValue("S7", "S7_24"));
  ctx.Assign("S7", "seeCalc230x", ctx.CurrentMultiple(), net);
}

// The same difference carried to the right column.
void S7T22025::S7_S7_26_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7", "S7Line032"), ctx.GetValue("S7", "S7_24"));
  ctx.Assign("S7", "S7_26", ctx.CurrentMultiple(), net);
}

// Net taxable capital gains plus net property income.
void S7T22025::S7_S7_28_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7", "S7_12"), ctx.GetValue("S7", "S7_26"));
  ctx.Assign("S7", "S7_28", ctx.CurrentMultiple(), total);
}

// Line 082: total losses from property.
void S7T22025::S7_S7Line082_Script(ExecutionContext& ctx) {
  const Decimal canadian = ctx.GetValue("S7_WorkChart", "S7Line082DE");
  const Decimal foreign = ctx.GetValue("S7_WorkChart", "S7Line069DE");
  ctx.Assign("S7", "S7Line082", ctx.CurrentMultiple(), ctx.add(canadian, foreign));
}

// Line 092: aggregate investment income, not below 0 (to T2 lines 417, 440
// and the refundable portion of Part I tax).
void S7T22025::S7_AggInvestmentIncome_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7", "S7_28"), ctx.GetValue("S7", "S7Line082"));
  ctx.Assign("S7", "AggInvestmentIncome", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

}  // namespace sabrenix
