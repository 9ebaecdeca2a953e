// Scripts of Schedule 2 page 2: the farmers' food donation credits, the
// maximum allowable deduction for charitable donations, and the flags.
#include "federal/S2_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A provincial food donation credit: 25 % of the qualifying donations, with cents.
Decimal foodDonationCredit(ExecutionContext& ctx, const Decimal& donations) {
  return ctx.Round(ctx.multiply(donations, 0.25), 2);  // credit rate for farmers' food donations
}

// The limit of amount 2H: the least of the donations available (amount
// 1D), amount 2G and net income in whole dollars, not below 0.
Decimal maximumAllowableDeduction(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S2", "S2_11");
  const Decimal amount2G = ctx.GetValue("S2_2", "S2_24");
  const Decimal netIncome = ctx.Floor(ctx.GetValue("T2_3", "Line300"));
  return ctx.Maximum(0.0, {ctx.Minimum({available, amount2G, netIncome})});
}

}  // namespace

// Parts 3 and 4 (cultural and ecological gifts) hold an amount.
void S2_2T22025::S2_2_IncludeT2S2p2_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_2", {ctx.GetValue("S2_3", "CulturalCF"), ctx.GetValue("S2_3", "S2Line439"), ctx.GetValue("S2_3", "S2Line440"),
               ctx.GetValue("S2_3", "S2Line450"), ctx.GetValue("S2_3", "S2Line410"), ctx.GetValue("S2_3", "S2_2_16"),
               ctx.GetValue("S2_3", "S2Line455"), ctx.GetValue("S2_3", "S2Cultural"), ctx.GetValue("S2_3", "S2Line480"),
               ctx.GetValue("S2_3", "EcoCF"), ctx.GetValue("S2_3", "S2Line539"), ctx.GetValue("S2_3", "S2Line540"),
               ctx.GetValue("S2_3", "S2Line550"), ctx.GetValue("S2_3", "S2_2_26"), ctx.GetValue("S2_3", "S2Line555"),
               ctx.GetValue("S2_3", "S2Ecological"), ctx.GetValue("S2_3", "S2Line580")});
  ctx.AssignBool("S2_2", "IncludeT2S2p2", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// --- Farmers' food donation credits (to Schedule 5 lines 420, 570 and 683).

void S2_2T22025::S2_2_S2ONCredit_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_2", "S2ONCredit", ctx.CurrentMultiple(), foodDonationCredit(ctx, ctx.GetValue("S2_2", "S2Line262")));
}

void S2_2T22025::S2_2_S2NSCredit_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_2", "S2NSCredit", ctx.CurrentMultiple(), foodDonationCredit(ctx, ctx.GetValue("S2_2", "S2Line263")));
}

void S2_2T22025::S2_2_S2BCCredit_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_2", "S2BCCredit", ctx.CurrentMultiple(), foodDonationCredit(ctx, ctx.GetValue("S2_2", "S2Line265")));
}

// --- Part 2.

// Amount 2A: 75 % of net income for tax purposes, in whole dollars, not below 0.
void S2_2T22025::S2_2_S2_14_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "Line300");
  const Decimal limit = ctx.Round(ctx.multiply(netIncome, 0.75), 0);  // 75 % of net income
  ctx.Assign("S2_2", "S2_14", ctx.CurrentMultiple(), ctx.Maximum(0.0, {limit}));
}

// Line 235: amount 2B or 2C, whichever is less.
void S2_2T22025::S2_2_S2Line235_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S2_2", "S2LineL");
  const Decimal capitalCost = ctx.GetValue("S2_2", "S2LineM");
  ctx.Assign("S2_2", "S2Line235", ctx.CurrentMultiple(), ctx.Minimum({proceeds, capitalCost}));
}

// Amount 2D: line 230 or line 235, whichever is less.
void S2_2T22025::S2_2_S2_21_Script(ExecutionContext& ctx) {
  const Decimal recapture = ctx.GetValue("S2_2", "S2Line230");
  const Decimal line235 = ctx.GetValue("S2_2", "S2Line235");
  ctx.Assign("S2_2", "S2_21", ctx.CurrentMultiple(), ctx.Minimum({recapture, line235}));
}

// Amount 2E: lines 225 and 227 plus amount 2D.
void S2_2T22025::S2_2_S2_22_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.GetValue("S2_2", "S2CGains");
  const Decimal nonQualifying = ctx.GetValue("S2_2", "S2Line227");
  const Decimal recapture = ctx.GetValue("S2_2", "S2_21");
  ctx.Assign("S2_2", "S2_22", ctx.CurrentMultiple(), ctx.add(ctx.add(gains, nonQualifying), recapture));
}

// Amount 2F: 25 % of amount 2E, in whole dollars.
void S2_2T22025::S2_2_S2_23_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S2_2", "S2_22");
  ctx.Assign("S2_2", "S2_23", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(subtotal, 4.0), 0));  // 25 % of the gains
}

// Amount 2G: amount 2A plus amount 2F.
void S2_2T22025::S2_2_S2_24_Script(ExecutionContext& ctx) {
  const Decimal netIncomeLimit = ctx.GetValue("S2_2", "S2_14");
  const Decimal gainsLimit = ctx.GetValue("S2_2", "S2_23");
  ctx.Assign("S2_2", "S2_24", ctx.CurrentMultiple(), ctx.add(netIncomeLimit, gainsLimit));
}

// Amount 2H (default): the maximum allowable deduction, which line 260 applies.
void S2_2T22025::S2_2_S2_25_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_2", "S2_25", ctx.CurrentMultiple(), maximumAllowableDeduction(ctx));
}

// A typed amount 2H above the maximum allowable deduction claims donations
// the corporation does not have or may not deduct this year.
void S2_2T22025::S2_2_Diag_2HAboveLimit_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.GetValue("S2_2", "S2_25");
  ctx.AssignBool("S2_2", "Diag_2HAboveLimit", ctx.CurrentMultiple(), ctx.gt(claimed, maximumAllowableDeduction(ctx)));
}

// --- Print flag and footer.

// The page prints with page 1 of the schedule.
void S2_2T22025::S2_2_S2_2_33_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_2", "S2_2_33", ctx.CurrentMultiple(), ctx.GetValue("S2", "PrintT2S2"));
}

void S2_2T22025::S2_2_S2_2_32_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S2_2", "S2_2_32", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
