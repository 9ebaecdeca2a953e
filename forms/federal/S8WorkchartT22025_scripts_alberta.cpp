// Scripts of the CCA workchart's Alberta column: its inputs start from the
// federal entries on an Alberta return, then the same chain of columns runs
// with the Alberta fields, sharing the federal immediate expensing total,
// vehicle limits, proration and validity.
#include "federal/S8WorkchartT22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool isLastAsset(ExecutionContext& ctx) { return ctx.GetValueBool("S8Workchart", "SW8_TerminalLossYes"); }

// A class 10.1 vehicle disposed of in the year, by the Alberta proceeds.
bool isVehicleSoldForAlberta(ExecutionContext& ctx) {
  return cca::isClassAmong(ctx, {10.1}) && ctx.gt(ctx.GetValue("S8Workchart", "S8W_ABPOD"), 0.0);
}

// The federal value on an Alberta return, 0 on any other.
Decimal onAlbertaReturn(ExecutionContext& ctx, const Decimal& federal) {
  return cca::isAlbertaReturn(ctx) ? federal : Decimal::zero();
}

}  // namespace

// --- Inputs: the federal twin on an Alberta return, else 0; the preparer may override.

void S8WorkchartT22025::S8Workchart_S8W_ABUCCOpen_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABUCCOpen", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_FedUCCOpen")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABDIEPCost_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABDIEPCost", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_FedDIEPCost")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABhalfyear_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABhalfyear", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_Fedhalfyear")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABfullyear_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABfullyear", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_Fedfullyear")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABAdjust_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABAdjust", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_FedAdjust")));
}

void S8WorkchartT22025::S8Workchart_S8W_AB221_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_AB221", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_Fed221")));
}

void S8WorkchartT22025::S8Workchart_S8W_AB222_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_AB222", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_Fed222")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABPOD_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABPOD", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_FedPOD")));
}

void S8WorkchartT22025::S8Workchart_S8W_ABPOD_Diep_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABPOD_Diep", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_FedPOD_Diep")));
}

// Column 14: the Alberta column 13, on an Alberta return.
void S8WorkchartT22025::S8Workchart_S8W_ABAII_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABAII", ctx.CurrentMultiple(), onAlbertaReturn(ctx, ctx.GetValue("S8Workchart", "S8W_ABCol13New")));
}

// The federal rate on an Alberta return; a blank rate otherwise.
void S8WorkchartT22025::S8Workchart_S8W_ABCCARate_Script(ExecutionContext& ctx) {
  const Decimal rate = cca::isAlbertaReturn(ctx) ? ctx.LookUp(cca::classNumber(ctx), 8.0) : ctx.ToDecimalStr("");
  ctx.Assign("S8Workchart", "S8W_ABCCARate", ctx.CurrentMultiple(), rate);
}

// --- The chain of columns.

void S8WorkchartT22025::S8Workchart_S8_ABCostofAdditions_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABhalfyear"), ctx.GetValue("S8Workchart", "S8W_ABfullyear")),
                               ctx.GetValue("S8Workchart", "S8W_ABDIEPCost"));
  ctx.Assign("S8Workchart", "S8_ABCostofAdditions", ctx.CurrentMultiple(), cca::limitedCost(ctx, base));
}

void S8WorkchartT22025::S8Workchart_S8W_ABAIIHid_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABAIIHid", ctx.CurrentMultiple(), cca::limitedCost(ctx, ctx.GetValue("S8Workchart", "S8W_ABAII")));
}

// All proceeds, from the federal entries.
void S8WorkchartT22025::S8Workchart_S8W_ABPODHid_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S8Workchart", "S8W_FedPOD");
  const Decimal diepProceeds = ctx.GetValue("S8Workchart", "S8W_FedPOD_Diep");
  const bool diep = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"), 0.0);
  ctx.Assign("S8Workchart", "S8W_ABPODHid", ctx.CurrentMultiple(), diep ? ctx.add(proceeds, diepProceeds) : proceeds);
}

void S8WorkchartT22025::S8Workchart_S8W_ABCol10New_Script(ExecutionContext& ctx) {
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABUCCOpen"), ctx.GetValue("S8Workchart", "S8_ABCostofAdditions")),
                                           ctx.GetValue("S8Workchart", "S8W_ABAdjust")),
                                   ctx.GetValue("S8Workchart", "S8W_ABPODHid"));
  ctx.Assign("S8Workchart", "S8W_ABCol10New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ucc}));
}

// UCC of the DIEP: the Alberta adjustment counts whether or not there is DIEP.
void S8WorkchartT22025::S8Workchart_S8W_ABCol11New_Script(ExecutionContext& ctx) {
  const Decimal ucc = ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8_CostofDIEPAdditions"), ctx.GetValue("S8Workchart", "S8W_ABAdjust")),
                                   ctx.GetValue("S8Workchart", "S8W_ABPOD_Diep"));
  ctx.Assign("S8Workchart", "S8W_ABCol11New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ucc}));
}

// Immediate expensing against the same limit and the federal running total.
void S8WorkchartT22025::S8Workchart_ABImmeExp_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.GetValue("S8_0", 0.0, "S8Line125");
  const Decimal used = ctx.GetPrevious("S8Workchart", "PrevIETotal");
  const bool ineligible = ctx.GetValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEPFYend") ||
                          ctx.GetValueBool("S8Workchart", "Diag_ClassNoteligibleforDIEP") ||
                          ctx.GetValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEP");
  const Decimal eligible = ineligible ? Decimal::zero() : ctx.GetValue("S8Workchart", "S8W_ABCol11New");
  const Decimal expensed = ctx.lt(used, limit) ? ctx.Minimum({ctx.subtract(limit, used), eligible}) : Decimal::zero();
  ctx.Assign("S8Workchart", "ABImmeExp", ctx.CurrentMultiple(), expensed);
}

void S8WorkchartT22025::S8Workchart_S8W_ABCol13New_Script(ExecutionContext& ctx) {
  const Decimal remainder = ctx.subtract(ctx.add(ctx.subtract(ctx.GetValue("S8Workchart", "S8_ABCostofAdditions"), ctx.GetValue("S8Workchart", "S8_CostofDIEPAdditions")),
                                                 ctx.GetValue("S8Workchart", "S8W_ABCol11New")),
                                         ctx.GetValue("S8Workchart", "ABImmeExp"));
  ctx.Assign("S8Workchart", "S8W_ABCol13New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {remainder}));
}

void S8WorkchartT22025::S8Workchart_S8W_ABCol15New_Script(ExecutionContext& ctx) {
  const Decimal remaining = ctx.subtract(ctx.GetValue("S8Workchart", "S8W_ABCol10New"), ctx.GetValue("S8Workchart", "ABImmeExp"));
  ctx.Assign("S8Workchart", "S8W_ABCol15New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {remaining}));
}

// Column 16: all proceeds, with the limited cost of all additions in place of column 13.
void S8WorkchartT22025::S8Workchart_S8W_ABCol16_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.subtract(ctx.add(ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABPODHid"), ctx.GetValue("S8Workchart", "S8W_AB221")),
                                                              ctx.GetValue("S8Workchart", "S8_ABCostofAdditions")),
                                                 ctx.GetValue("S8Workchart", "S8W_ABAIIHid")),
                                         ctx.GetValue("S8Workchart", "S8W_AB222"));
  ctx.Assign("S8Workchart", "S8W_ABCol16", ctx.CurrentMultiple(), ctx.Maximum(0.0, {available}));
}

void S8WorkchartT22025::S8Workchart_S8W_ABCol17_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S8Workchart", "S8W_ABCol13New"), ctx.GetValue("S8Workchart", "S8W_ABCol16"));
  ctx.Assign("S8Workchart", "S8W_ABCol17", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Column 18: Alberta keeps the factor 0.5 for the ordinary classes on every date.
void S8WorkchartT22025::S8Workchart_S8W_ABCol18_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.GetValue("S8Workchart", "S8W_ABCol17");
  ctx.Assign("S8Workchart", "S8W_ABCol18", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(net, cca::acceleratedFactor(ctx, true)), 0.0));
}

void S8WorkchartT22025::S8Workchart_S8W_ABCol19_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.subtract(ctx.subtract(ctx.add(ctx.subtract(ctx.subtract(ctx.GetValue("S8Workchart", "S8_ABCostofAdditions"), ctx.GetValue("S8Workchart", "S8W_ABAIIHid")),
                                                                      ctx.GetValue("S8Workchart", "S8W_AB221")),
                                                         ctx.GetValue("S8Workchart", "S8W_AB222")),
                                                 ctx.GetValue("S8Workchart", "S8W_ABPODHid")),
                                    ctx.GetValue("S8Workchart", "ABImmeExp"));
  ctx.Assign("S8Workchart", "S8W_ABCol19", ctx.CurrentMultiple(), ctx.multiply(0.5, ctx.Maximum(0.0, {base})));  // half-year rule
}

void S8WorkchartT22025::S8Workchart_S8W_ABCCABalance_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABCol15New"), ctx.GetValue("S8Workchart", "S8W_ABCol18")),
                                       ctx.GetValue("S8Workchart", "S8W_ABCol19"));
  ctx.Assign("S8Workchart", "S8W_ABCCABalance", ctx.CurrentMultiple(), ctx.Maximum(0.0, {balance}));
}

void S8WorkchartT22025::S8Workchart_S8W_ABCCAAmount_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABCCABalance"), ctx.GetValue("S8Workchart", "S8W_ABCol18")),
                                      ctx.GetValue("S8Workchart", "S8W_ABCol19"));
  ctx.Assign("S8Workchart", "S8W_ABCCAAmount", ctx.CurrentMultiple(), ctx.Maximum(0.0, {amount}));
}

// The straight-line maximum on the Alberta amounts (the entered proceeds, not all proceeds).
void S8WorkchartT22025::S8Workchart_ABMaxSLCCA_Script(ExecutionContext& ctx) {
  const Decimal term = ctx.GetValue("S8Workchart", "S8W_AmortTerm");
  const Decimal halfYear = ctx.Maximum(0.0, {ctx.GetValue("S8Workchart", "S8W_ABhalfyear")});
  const Decimal opening = ctx.Maximum(0.0, {ctx.GetValue("S8Workchart", "S8W_ABUCCOpen")});
  const Decimal part1 = ctx.gt(opening, 0.0) ? ctx.Minimum({opening, ctx.Divide(ctx.GetValue("S8Workchart", "S8W_OriginalCost"), term)}) : Decimal::zero();
  const Decimal part2 = ctx.Divide(ctx.Divide(halfYear, 2.0), term);
  const Decimal proceedsOverAdditions = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_ABPOD"), ctx.add(ctx.GetValue("S8Workchart", "S8W_ABfullyear"), halfYear))});
  const Decimal acceleratedNet = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_ABAIIHid"), proceedsOverAdditions)});
  const Decimal part3 = ctx.multiply(ctx.Divide(ctx.multiply(acceleratedNet, 0.5), term), 3.0);
  ctx.Assign("S8Workchart", "ABMaxSLCCA", ctx.CurrentMultiple(), ctx.add(ctx.add(part1, part2), part3));
}

// The federal rule on the Alberta balance and rate; the balance is taken once
// the last asset is gone or on federal recapture.
void S8WorkchartT22025::S8Workchart_S8W_ABMaxCCA_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.GetValue("S8Workchart", "S8W_ABCCARate");
  const Decimal balance = ctx.GetValue("S8Workchart", "S8W_ABCCABalance");
  const Decimal base = ctx.equals(rate, 0.0) ? ctx.GetValue("S8Workchart", "ABMaxSLCCA") : ctx.Round(ctx.multiply(balance, rate), 0.0);
  const Decimal yearly = ctx.add(cca::prorated(ctx, base), ctx.GetValue("S8Workchart", "ABImmeExp"));
  Decimal maximum = yearly;
  if (isVehicleSoldForAlberta(ctx)) {
    maximum = ctx.multiply(yearly, 0.5);  // half a year's CCA in the year of sale
  } else if (isLastAsset(ctx) || ctx.gt(ctx.GetValue("S8Workchart", "S8W_Recapture"), 0.0)) {
    maximum = balance;
  }
  ctx.Assign("S8Workchart", "S8W_ABMaxCCA", ctx.CurrentMultiple(), maximum);
}

// Line 217 for Alberta: the Alberta maximum until the preparer types another amount.
void S8WorkchartT22025::S8Workchart_S8W_ABCCAClaimed_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABCCAClaimed", ctx.CurrentMultiple(), ctx.GetValue("S8Workchart", "S8W_ABMaxCCA"));
}

void S8WorkchartT22025::S8Workchart_S8W_ABRecapture_Script(ExecutionContext& ctx) {
  const bool valid = ctx.GetValueBool("S8Workchart", "S8W_ValidCCA");
  const bool vehicleSold = cca::isClassAmong(ctx, {10.1}) && ctx.equals(ctx.GetValue("S8Workchart", "S8W_ABPOD_Diep"), 0.0) &&
                           ctx.gt(ctx.GetValue("S8Workchart", "S8W_ABPODHid"), 0.0);
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABUCCOpen"), ctx.GetValue("S8Workchart", "S8_ABCostofAdditions")),
                                           ctx.GetValue("S8Workchart", "S8W_ABAdjust")),
                                   ctx.GetValue("S8Workchart", "S8W_ABPODHid"));
  const Decimal recapture = valid && !vehicleSold && ctx.lt(ucc, 0.0) ? ctx.negate(ucc) : Decimal::zero();
  ctx.Assign("S8Workchart", "S8W_ABRecapture", ctx.CurrentMultiple(), recapture);
}

// The Alberta claim itself once the last asset is gone (a negative claim stays negative).
void S8WorkchartT22025::S8Workchart_S8W_ABTerminal_Script(ExecutionContext& ctx) {
  const bool vehicleSold = cca::isClassAmong(ctx, {10.1}) && ctx.gt(ctx.GetValue("S8Workchart", "S8W_ABPODHid"), 0.0);
  const bool terminal = isLastAsset(ctx) && !vehicleSold;
  ctx.Assign("S8Workchart", "S8W_ABTerminal", ctx.CurrentMultiple(), terminal ? ctx.GetValue("S8Workchart", "S8W_ABCCAClaimed") : Decimal::zero());
}

void S8WorkchartT22025::S8Workchart_S8W_ABCCA_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.Minimum({ctx.GetValue("S8Workchart", "S8W_ABMaxCCA"), ctx.GetValue("S8Workchart", "S8W_ABCCAClaimed")});
  const bool dropped = !isVehicleSoldForAlberta(ctx) && (isLastAsset(ctx) || ctx.lt(amount, 0.0));
  ctx.Assign("S8Workchart", "S8W_ABCCA", ctx.CurrentMultiple(), dropped ? Decimal::zero() : amount);
}

// A claim typed above the maximum takes only the maximum, as federally.
void S8WorkchartT22025::S8Workchart_S8W_ABUCCEnd_Script(ExecutionContext& ctx) {
  const Decimal taken = ctx.Minimum({ctx.GetValue("S8Workchart", "S8W_ABCCAClaimed"), ctx.GetValue("S8Workchart", "S8W_ABMaxCCA")});
  const Decimal closing = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_ABCol10New"), taken)});
  ctx.Assign("S8Workchart", "S8W_ABUCCEnd", ctx.CurrentMultiple(), isVehicleSoldForAlberta(ctx) ? Decimal::zero() : closing);
}

void S8WorkchartT22025::S8Workchart_S8W_ABnetadditions_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_ABnetadditions", ctx.CurrentMultiple(), ctx.GetValue("S8Workchart", "S8W_Fednetadditions"));
}

void S8WorkchartT22025::S8Workchart_S8_ABAdditions_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_ABhalfyear"), ctx.GetValue("S8Workchart", "S8W_ABfullyear")),
                                    ctx.GetValue("S8Workchart", "S8W_ABAII"));
  ctx.Assign("S8Workchart", "S8_ABAdditions", ctx.CurrentMultiple(), additions);
}

}  // namespace sabrenix
