// Scripts of the class 14.1 transitional page: the presence of each pool,
// the federal and Alberta columns of the 7 % and 5 % pools, their maximum
// CCA with the 500 minimum, the rate captions Schedule 8 shows, and the
// inclusion of Schedule 8.
#include "federal/S8_14_1T22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The balance of the former cumulative eligible capital account, from the
// Schedule 10 pages a return of an earlier year held.
Decimal cecDifference(ExecutionContext& ctx) {
  return ctx.subtract(ctx.GetValue("S10_3", "seeCalc129"), ctx.GetValue("S10_3", "S10Line440"));
}

Decimal onAlbertaReturn(ExecutionContext& ctx, const Decimal& federal) {
  return cca::isAlbertaReturn(ctx) ? federal : Decimal::zero();
}

// The maximum CCA of a pool: the rate on the balance in whole dollars, at
// least 500 but never more than the balance, prorated to a short year.
Decimal maximumAllowance(ExecutionContext& ctx, double rate, const Decimal& balance) {
  Decimal allowance = ctx.Round(ctx.multiply(balance, rate), 0.0);
  if (ctx.ltEquals(allowance, 500.0)) allowance = ctx.Minimum({ctx.ToDecimal(500.0), balance});  // minimum allowance
  return cca::prorated(ctx, allowance);
}

// The pool's rate as Schedule 8 shows it: "NA" where the 500 minimum set the
// maximum, "" while the pool is not in use.
std::string rateCaption(ExecutionContext& ctx, double rate, bool inUse, const Decimal& balance) {
  if (!inUse) return "";
  const Decimal allowance = ctx.Round(ctx.multiply(balance, rate), 0.0);
  const bool minimumApplies = ctx.ltEquals(allowance, 500.0) && ctx.notEquals(ctx.Minimum({ctx.ToDecimal(500.0), balance}), allowance);
  return minimumApplies ? std::string("NA") : ctx.String(ctx.multiply(ctx.ToDecimal(rate), 100.0), 2.0);
}

}  // namespace

// --- Presence of the pools, class, print flag and Schedule 8.

// The 7 % pool is in use: an opening balance, an adjustment or a disposition.
void S8_14_1T22025::S8_14_1_ValidInst14_1_Script(ExecutionContext& ctx) {
  const bool inUse = ctx.notEquals(ctx.GetValue("S8_14_1", "S8_14_1_FedUCCOpen"), 0.0) ||
                     ctx.notEquals(ctx.GetValue("S8_14_1", "S8_14_1_seeUser30"), 0.0) ||
                     ctx.notEquals(ctx.GetValue("S8_14_1", "S8_14_1_FedPOD"), 0.0);
  ctx.AssignBool("S8_14_1", "ValidInst14_1", ctx.CurrentMultiple(), inUse);
}

// The 5 % pool is in use once it has additions.
void S8_14_1T22025::S8_14_1_ValidInst14_1_5Per_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_14_1", "ValidInst14_1_5Per", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), 0.0));
}

void S8_14_1T22025::S8_14_1_S8_14_1_seeCalc695_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_14_1", "S8_14_1_seeCalc695", ctx.CurrentMultiple(), "14.1");
}

// A working page: it never prints.
void S8_14_1T22025::S8_14_1_S8_14_1Print_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1Print", ctx.CurrentMultiple(), Decimal::zero());
}

// Schedule 8 while a pool or a workchart class gives it a row; the workchart
// asks the same, so neither request undoes the other.
void S8_14_1T22025::S8_14_1_S8_14_1_seePageFunctionField14_Script(ExecutionContext& ctx) {
  const bool rows = ctx.GetValueBool("S8_14_1", "ValidInst14_1") || ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per") ||
                    ctx.Length(ctx.GetValueStr("S8Workchart", "ValidClaimS8")) > 0;
  ctx.AssignBool("S8_14_1", "S8_14_1_seePageFunctionField14", ctx.CurrentMultiple(), ctx.IncludePage(rows, "S8"));
}

// --- The 7 % pool.

void S8_14_1T22025::S8_14_1_S8_14_1_seeCalc692_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_seeCalc692", ctx.CurrentMultiple(), ctx.ToDecimal(0.07));  // class 14.1 transitional rate
}

void S8_14_1T22025::S8_14_1_S8_14_1_seeCalc691_Script(ExecutionContext& ctx) {
  const Decimal rate = cca::isAlbertaReturn(ctx) ? ctx.GetValue("S8_14_1", "S8_14_1_seeCalc692") : ctx.ToDecimalStr("");
  ctx.Assign("S8_14_1", "S8_14_1_seeCalc691", ctx.CurrentMultiple(), rate);
}

// Opening UCC: the former CEC balance when positive.
void S8_14_1T22025::S8_14_1_S8_14_1_FedUCCOpen_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_FedUCCOpen", ctx.CurrentMultiple(), ctx.Maximum(0.0, {cecDifference(ctx)}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABUCCOpen_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABUCCOpen", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedUCCOpen")));
}

// Adjustments: a negative CEC balance goes here while the 5 % pool has no additions.
void S8_14_1T22025::S8_14_1_S8_14_1_seeUser30_Script(ExecutionContext& ctx) {
  const Decimal difference = cecDifference(ctx);
  const bool here = ctx.lt(difference, 0.0) && ctx.equals(ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), 0.0);
  ctx.Assign("S8_14_1", "S8_14_1_seeUser30", ctx.CurrentMultiple(), here ? difference : Decimal::zero());
}

void S8_14_1T22025::S8_14_1_S8_14_1_seeCalc621_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_seeCalc621", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8_14_1", "S8_14_1_seeUser30")));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABPOD_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABPOD", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedPOD")));
}

// Balance available for CCA: opening - dispositions + adjustments.
void S8_14_1T22025::S8_14_1_S8_14_1_FedCCABalance_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.add(ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_FedUCCOpen"), ctx.GetValue("S8_14_1", "S8_14_1_FedPOD")),
                                  ctx.GetValue("S8_14_1", "S8_14_1_seeUser30"));
  ctx.Assign("S8_14_1", "S8_14_1_FedCCABalance", ctx.CurrentMultiple(), balance);
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCCABalance_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.add(ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_ABUCCOpen"), ctx.GetValue("S8_14_1", "S8_14_1_ABPOD")),
                                  ctx.GetValue("S8_14_1", "S8_14_1_seeCalc621"));
  ctx.Assign("S8_14_1", "S8_14_1_ABCCABalance", ctx.CurrentMultiple(), balance);
}

void S8_14_1T22025::S8_14_1_S8_14_1_FedMaxCCA_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_FedMaxCCA", ctx.CurrentMultiple(), maximumAllowance(ctx, 0.07, ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance")));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABMaxCCA_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABMaxCCA", ctx.CurrentMultiple(), maximumAllowance(ctx, 0.07, ctx.GetValue("S8_14_1", "S8_14_1_ABCCABalance")));
}

void S8_14_1T22025::S8_14_1_S8_14_1_FedCCAClaimed_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_FedCCAClaimed", ctx.CurrentMultiple(), ctx.GetValue("S8_14_1", "S8_14_1_FedMaxCCA"));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCCAClaimed_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABCCAClaimed", ctx.CurrentMultiple(), ctx.GetValue("S8_14_1", "S8_14_1_ABMaxCCA"));
}

void S8_14_1T22025::S8_14_1_S8_14_1_FedUCCEnd_Script(ExecutionContext& ctx) {
  const Decimal closing = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed"));
  ctx.Assign("S8_14_1", "S8_14_1_FedUCCEnd", ctx.CurrentMultiple(), ctx.Maximum(0.0, {closing}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABUCCEnd_Script(ExecutionContext& ctx) {
  const Decimal closing = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_ABCCABalance"), ctx.GetValue("S8_14_1", "S8_14_1_ABCCAClaimed"));
  ctx.Assign("S8_14_1", "S8_14_1_ABUCCEnd", ctx.CurrentMultiple(), ctx.Maximum(0.0, {closing}));
}

// Recapture: a balance gone below zero.
void S8_14_1T22025::S8_14_1_S8_14_1_Recapture_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance");
  ctx.Assign("S8_14_1", "S8_14_1_Recapture", ctx.CurrentMultiple(), ctx.lt(balance, 0.0) ? ctx.negate(balance) : Decimal::zero());
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABRecapture_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.GetValue("S8_14_1", "S8_14_1_ABCCABalance");
  ctx.Assign("S8_14_1", "S8_14_1_ABRecapture", ctx.CurrentMultiple(), ctx.lt(balance, 0.0) ? ctx.negate(balance) : Decimal::zero());
}

// The CCA of the pool: the claim up to the maximum, never below zero.
void S8_14_1T22025::S8_14_1_S8_14_1_CCAAmount_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.Minimum({ctx.GetValue("S8_14_1", "S8_14_1_FedMaxCCA"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed")});
  ctx.Assign("S8_14_1", "S8_14_1_CCAAmount", ctx.CurrentMultiple(), ctx.Maximum(0.0, {amount}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCCAAmount_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.Minimum({ctx.GetValue("S8_14_1", "S8_14_1_ABMaxCCA"), ctx.GetValue("S8_14_1", "S8_14_1_ABCCAClaimed")});
  ctx.Assign("S8_14_1", "S8_14_1_ABCCAAmount", ctx.CurrentMultiple(), ctx.Maximum(0.0, {amount}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_CCARate7Per_Script(ExecutionContext& ctx) {
  const std::string caption = rateCaption(ctx, 0.07, ctx.GetValueBool("S8_14_1", "ValidInst14_1"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"));
  ctx.AssignStr("S8_14_1", "S8_14_1_CCARate7Per", ctx.CurrentMultiple(), caption);
}

void S8_14_1T22025::S8_14_1_S8_14_1_seeFunctionField34_Script(ExecutionContext& ctx) {
  const std::string caption = rateCaption(ctx, 0.07, ctx.GetValueBool("S8_14_1", "ValidInst14_1"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"));
  ctx.AssignStr("S8_14_1", "S8_14_1_seeFunctionField34", ctx.CurrentMultiple(), caption);
}

// --- The 5 % pool.

void S8_14_1T22025::S8_14_1_seeCalc843_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "seeCalc843", ctx.CurrentMultiple(), ctx.ToDecimal(0.05));  // rate of the deferred amounts
}

void S8_14_1T22025::S8_14_1_ABUCCOpening5Per_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.Maximum(0.0, {ctx.GetValue("S8_14_1", "FedUCCOpening5Per")});
  ctx.Assign("S8_14_1", "ABUCCOpening5Per", ctx.CurrentMultiple(), onAlbertaReturn(ctx, opening));
}

// Additions: the deferred amounts of the former Schedule 10.
void S8_14_1T22025::S8_14_1_S8_14_1_Fedfullyear_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_Fedfullyear", ctx.CurrentMultiple(), ctx.GetValue("S10_4", "S10Line470"));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABfullyear_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABfullyear", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear")));
}

// Adjustments: a negative CEC balance goes here once the pool has additions.
void S8_14_1T22025::S8_14_1_seeCalc826_Script(ExecutionContext& ctx) {
  const Decimal difference = cecDifference(ctx);
  const bool here = ctx.lt(difference, 0.0) && ctx.notEquals(ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), 0.0);
  ctx.Assign("S8_14_1", "seeCalc826", ctx.CurrentMultiple(), here ? difference : Decimal::zero());
}

void S8_14_1T22025::S8_14_1_seeCalc825_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "seeCalc825", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8_14_1", "seeCalc826")));
}

// UCC: additions + adjustments + opening - dispositions.
void S8_14_1T22025::S8_14_1_S8_14_1_FedCCABalance5Per_Script(ExecutionContext& ctx) {
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetValue("S8_14_1", "seeCalc826")),
                                           ctx.GetValue("S8_14_1", "FedUCCOpening5Per")),
                                   ctx.GetValue("S8_14_1", "FedPOD5Per"));
  ctx.Assign("S8_14_1", "S8_14_1_FedCCABalance5Per", ctx.CurrentMultiple(), ucc);
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCCABalance5Per_Script(ExecutionContext& ctx) {
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8_14_1", "S8_14_1_ABfullyear"), ctx.GetValue("S8_14_1", "seeCalc825")),
                                           ctx.GetValue("S8_14_1", "ABUCCOpening5Per")),
                                   ctx.GetValue("S8_14_1", "ABPOD5Per"));
  ctx.Assign("S8_14_1", "S8_14_1_ABCCABalance5Per", ctx.CurrentMultiple(), ucc);
}

// Half of the net additions.
void S8_14_1T22025::S8_14_1_S8_14_1_Fednetadditions5Per_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_Fednetadditions5Per", ctx.CurrentMultiple(), ctx.Divide(ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), 2.0));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABnetadditions5Per_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABnetadditions5Per", ctx.CurrentMultiple(), ctx.Divide(ctx.GetValue("S8_14_1", "S8_14_1_ABfullyear"), 2.0));
}

// Balance available: UCC less half of the net additions.
void S8_14_1T22025::S8_14_1_S8_14_1_FedCol8_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance5Per"), ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"));
  ctx.Assign("S8_14_1", "S8_14_1_FedCol8", ctx.CurrentMultiple(), available);
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCol8_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_ABCCABalance5Per"), ctx.GetValue("S8_14_1", "S8_14_1_ABnetadditions5Per"));
  ctx.Assign("S8_14_1", "S8_14_1_ABCol8", ctx.CurrentMultiple(), available);
}

void S8_14_1T22025::S8_14_1_S8_14_1_FedMaxCCA5Per_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_FedMaxCCA5Per", ctx.CurrentMultiple(), maximumAllowance(ctx, 0.05, ctx.GetValue("S8_14_1", "S8_14_1_FedCol8")));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABMaxCCA5Per_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABMaxCCA5Per", ctx.CurrentMultiple(), maximumAllowance(ctx, 0.05, ctx.GetValue("S8_14_1", "S8_14_1_ABCol8")));
}

void S8_14_1T22025::S8_14_1_S8_14_1_FedCCAClaimed5pER_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_FedCCAClaimed5pER", ctx.CurrentMultiple(), ctx.GetValue("S8_14_1", "S8_14_1_FedMaxCCA5Per"));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABCCAClaimed5pER_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_14_1", "S8_14_1_ABCCAClaimed5pER", ctx.CurrentMultiple(), ctx.GetValue("S8_14_1", "S8_14_1_ABMaxCCA5Per"));
}

// UCC closing: UCC less the claim (the half of net additions stays in the pool).
void S8_14_1T22025::S8_14_1_S8_14_1_FedUCCEnd5Per_Script(ExecutionContext& ctx) {
  const Decimal closing = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance5Per"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed5pER"));
  ctx.Assign("S8_14_1", "S8_14_1_FedUCCEnd5Per", ctx.CurrentMultiple(), ctx.Maximum(0.0, {closing}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_ABUCCEnd5Per_Script(ExecutionContext& ctx) {
  const Decimal closing = ctx.subtract(ctx.GetValue("S8_14_1", "S8_14_1_ABCCABalance5Per"), ctx.GetValue("S8_14_1", "S8_14_1_ABCCAClaimed5pER"));
  ctx.Assign("S8_14_1", "S8_14_1_ABUCCEnd5Per", ctx.CurrentMultiple(), ctx.Maximum(0.0, {closing}));
}

void S8_14_1T22025::S8_14_1_S8_14_1_CCARate5Per_Script(ExecutionContext& ctx) {
  const std::string caption = rateCaption(ctx, 0.05, ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per"), ctx.GetValue("S8_14_1", "S8_14_1_FedCol8"));
  ctx.AssignStr("S8_14_1", "S8_14_1_CCARate5Per", ctx.CurrentMultiple(), caption);
}

// --- Values taken from the workchart that no other field reads.

void S8_14_1T22025::S8_14_1_S8_14_1_terminal_Script(ExecutionContext& ctx) {
  const bool finalYearSale = ctx.GetValueBool("ID", "FinalYear") && ctx.gt(ctx.GetValue("S8_14_1", "S8_14_1_FedPOD"), 0.0);
  const Decimal claimed = ctx.Maximum(0.0, {ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed")});
  ctx.Assign("S8_14_1", "S8_14_1_terminal", ctx.CurrentMultiple(), finalYearSale ? Decimal::zero() : claimed);
}

void S8_14_1T22025::S8_14_1_S8_14_1_seeFunctionField29_Script(ExecutionContext& ctx) {
  const bool lastAsset = ctx.GetValueBool("S8Workchart", "SW8_TerminalLossYes");
  const bool vehicleSold = ctx.equals(ctx.Value(ctx.GetValueStr("S8Workchart", "SW8_CCAClass")), 10.1) &&
                           ctx.gt(ctx.GetValue("S8Workchart", "S8W_ABPOD"), 0.0);
  const Decimal claimed = ctx.GetValue("S8Workchart", "S8W_ABCCAClaimed");
  ctx.Assign("S8_14_1", "S8_14_1_seeFunctionField29", ctx.CurrentMultiple(), lastAsset && !vehicleSold ? claimed : Decimal::zero());
}

void S8_14_1T22025::S8_14_1_seeFunctionField41_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.GetValue("S8Workchart", "S8W_Fedhalfyear"), ctx.GetValue("S8Workchart", "S8W_Fedfullyear"));
  ctx.Assign("S8_14_1", "seeFunctionField41", ctx.CurrentMultiple(), additions);
}

}  // namespace sabrenix
