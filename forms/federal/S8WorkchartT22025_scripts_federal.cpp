// Scripts of the CCA workchart's federal column: additions and immediate
// expensing, columns 10 to 19, the maximum CCA prorated to the tax year, the
// claim, recapture, terminal loss, closing UCC and net additions.
#include "federal/S8WorkchartT22025.h"
#include "federal/cca_class_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The last asset of the class is gone: what is left is a terminal loss.
bool isLastAsset(ExecutionContext& ctx) { return ctx.GetValueBool("S8Workchart", "SW8_TerminalLossYes"); }

// A class 10.1 vehicle disposed of in the year: no recapture and no terminal
// loss, half a year's CCA, nothing left in the class.
bool isVehicleSold(ExecutionContext& ctx) {
  return cca::isClassAmong(ctx, {10.1}) && ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedPODHid"), 0.0);
}

// The year's additions, a negative entry counting as none.
Decimal additionsEntered(ExecutionContext& ctx) {
  return ctx.Maximum(0.0, {ctx.GetValue("S8Workchart", "S8W_FedAcqCost")});
}

// Designated immediate expensing property: acquired by a CCPC throughout the
// year from 19 April 2021 to the end of 2023 outside the excluded classes,
// or in classes 44, 46 and 50 from 16 April 2024.
bool isImmediateExpensingProperty(ExecutionContext& ctx) {
  if (ctx.GetValueBool("S8Workchart", "S8W_FedDIEPNo")) return false;
  if (!ctx.GetValueBool("T2_4", "CCPCAllYear")) return false;
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool firstWindow = ctx.gt(acquired, 2021.108) && ctx.lt(acquired, 2024.001) &&
                           !cca::isClassAmong(ctx, {1, 2, 3, 4, 5, 6, 14.1, 17, 49, 51});
  const bool secondWindow = cca::isClassAmong(ctx, {44, 46, 50}) && ctx.gtEquals(acquired, 2024.107);
  return firstWindow || secondWindow;
}

// The rate part of the maximum CCA before proration: the balance at the
// class rate in whole dollars, or the straight-line maximum of a class
// without a rate.
Decimal rateOrStraightLineBase(ExecutionContext& ctx) {
  const Decimal rate = ctx.GetValue("S8Workchart", "S8W_FedCCARate");
  if (ctx.equals(rate, 0.0)) return ctx.GetValue("S8Workchart", "MaxSLCCA");
  return ctx.Round(ctx.multiply(ctx.GetValue("S8Workchart", "S8W_FedCCABalance"), rate), 0.0);
}

}  // namespace

// --- Additions and limited costs.

// Columns 3/4, lines 203 and 232: additions that are DIEP.
void S8WorkchartT22025::S8Workchart_S8W_FedDIEPCost_Script(ExecutionContext& ctx) {
  const Decimal cost = isImmediateExpensingProperty(ctx) ? additionsEntered(ctx) : Decimal::zero();
  ctx.Assign("S8Workchart", "S8W_FedDIEPCost", ctx.CurrentMultiple(), cost);
}

// Column 3, line 203: additions that are not DIEP, in a half-year class.
void S8WorkchartT22025::S8Workchart_S8W_Fedhalfyear_Script(ExecutionContext& ctx) {
  const Decimal other = ctx.Maximum(0.0, {ctx.subtract(additionsEntered(ctx), ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"))});
  const bool halfYear = ctx.GetValueBool("S8Workchart", "S8W_FedHalfYrCls");
  ctx.Assign("S8Workchart", "S8W_Fedhalfyear", ctx.CurrentMultiple(), halfYear ? other : Decimal::zero());
}

// Column 3, line 203: additions that are not DIEP, in any other class.
void S8WorkchartT22025::S8Workchart_S8W_Fedfullyear_Script(ExecutionContext& ctx) {
  const Decimal other = ctx.Maximum(0.0, {ctx.subtract(additionsEntered(ctx), ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"))});
  const bool halfYear = ctx.GetValueBool("S8Workchart", "S8W_FedHalfYrCls");
  ctx.Assign("S8Workchart", "S8W_Fedfullyear", ctx.CurrentMultiple(), halfYear ? Decimal::zero() : other);
}

// The cost of all the year's additions as it enters the class (Schedule 8 line 203).
void S8WorkchartT22025::S8Workchart_S8_CostofAdditions_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_Fedhalfyear"), ctx.GetValue("S8Workchart", "S8W_Fedfullyear")),
                               ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"));
  ctx.Assign("S8Workchart", "S8_CostofAdditions", ctx.CurrentMultiple(), cca::limitedCost(ctx, base));
}

// The cost of the DIEP additions as it enters the class.
void S8WorkchartT22025::S8Workchart_S8_CostofDIEPAdditions_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.GetValue("S8Workchart", "S8W_FedDIEPCost");
  ctx.Assign("S8Workchart", "S8_CostofDIEPAdditions", ctx.CurrentMultiple(), cca::limitedCost(ctx, base));
}

// The cost of the accelerated investment incentive additions as it enters the class (line 225).
void S8WorkchartT22025::S8Workchart_S8W_FedAIIHid_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.GetValue("S8Workchart", "S8W_FedAII");
  ctx.Assign("S8Workchart", "S8W_FedAIIHid", ctx.CurrentMultiple(), cca::limitedCost(ctx, base));
}

// All proceeds of the year (line 207): the DIEP proceeds count with DIEP additions.
void S8WorkchartT22025::S8Workchart_S8W_FedPODHid_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.GetValue("S8Workchart", "S8W_FedPOD");
  const Decimal diepProceeds = ctx.GetValue("S8Workchart", "S8W_FedPOD_Diep");
  const bool diep = ctx.gt(ctx.GetValue("S8Workchart", "S8W_FedDIEPCost"), 0.0);
  ctx.Assign("S8Workchart", "S8W_FedPODHid", ctx.CurrentMultiple(), diep ? ctx.add(proceeds, diepProceeds) : proceeds);
}

// --- Columns 10 to 19.

// Column 10: UCC (column 2 plus column 3 plus or minus column 5 minus column 8).
void S8WorkchartT22025::S8Workchart_S8W_FedCol10New_Script(ExecutionContext& ctx) {
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_FedUCCOpen"), ctx.GetValue("S8Workchart", "S8_CostofAdditions")),
                                           ctx.GetValue("S8Workchart", "S8W_FedAdjust")),
                                   ctx.GetValue("S8Workchart", "S8W_FedPODHid"));
  ctx.Assign("S8Workchart", "S8W_FedCol10New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ucc}));
}

// Column 11, line 236: UCC of the DIEP; adjustments count only with DIEP additions.
void S8WorkchartT22025::S8Workchart_S8W_FedCol11New_Script(ExecutionContext& ctx) {
  const Decimal diepCost = ctx.GetValue("S8Workchart", "S8_CostofDIEPAdditions");
  const Decimal adjustments = ctx.gt(diepCost, 0.0) ? ctx.GetValue("S8Workchart", "S8W_FedAdjust") : Decimal::zero();
  const Decimal ucc = ctx.subtract(ctx.add(diepCost, adjustments), ctx.GetValue("S8Workchart", "S8W_FedPOD_Diep"));
  ctx.Assign("S8Workchart", "S8W_FedCol11New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ucc}));
}

// Column 12, line 238: immediate expensing. The corporation's limit (line 125
// of Schedule 8's first copy) is drawn down copy by copy in copy order; a
// copy takes what the earlier copies left, up to its UCC of DIEP, and nothing
// where the corporation, the year or the class is not eligible.
void S8WorkchartT22025::S8Workchart_ImmeExp_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.GetValue("S8_0", 0.0, "S8Line125");
  const Decimal used = ctx.GetPrevious("S8Workchart", "PrevIETotal");
  const bool ineligible = ctx.GetValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEPFYend") ||
                          ctx.GetValueBool("S8Workchart", "Diag_ClassNoteligibleforDIEP") ||
                          ctx.GetValueBool("S8Workchart", "Diag_CorpNoteligibleforDIEP");
  const Decimal eligible = ineligible ? Decimal::zero() : ctx.GetValue("S8Workchart", "S8W_FedCol11New");
  const Decimal expensed = ctx.lt(used, limit) ? ctx.Minimum({ctx.subtract(limit, used), eligible}) : Decimal::zero();
  ctx.Assign("S8Workchart", "ImmeExp", ctx.CurrentMultiple(), expensed);
}

// Immediate expensing of this copy and the earlier ones.
void S8WorkchartT22025::S8Workchart_PrevIETotal_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetPrevious("S8Workchart", "PrevIETotal"), ctx.GetValue("S8Workchart", "ImmeExp"));
  ctx.Assign("S8Workchart", "PrevIETotal", ctx.CurrentMultiple(), total);
}

// Column 13: cost of acquisitions for the remainder of the class (column 3
// minus column 4, plus column 11, minus column 12).
void S8WorkchartT22025::S8Workchart_S8W_FedCol13New_Script(ExecutionContext& ctx) {
  const Decimal remainder = ctx.subtract(ctx.add(ctx.subtract(ctx.GetValue("S8Workchart", "S8_CostofAdditions"), ctx.GetValue("S8Workchart", "S8_CostofDIEPAdditions")),
                                                 ctx.GetValue("S8Workchart", "S8W_FedCol11New")),
                                         ctx.GetValue("S8Workchart", "ImmeExp"));
  ctx.Assign("S8Workchart", "S8W_FedCol13New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {remainder}));
}

// Column 14, lines 203 and 225: the whole remainder counts as accelerated
// investment incentive property or classes 54 to 56.
void S8WorkchartT22025::S8Workchart_S8W_FedAII_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_FedAII", ctx.CurrentMultiple(), ctx.GetValue("S8Workchart", "S8W_FedCol13New"));
}

// Column 15: remaining UCC (column 10 minus column 12).
void S8WorkchartT22025::S8Workchart_S8W_FedCol15New_Script(ExecutionContext& ctx) {
  const Decimal remaining = ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedCol10New"), ctx.GetValue("S8Workchart", "ImmeExp"));
  ctx.Assign("S8Workchart", "S8W_FedCol15New", ctx.CurrentMultiple(), ctx.Maximum(0.0, {remaining}));
}

// Column 16: proceeds available to reduce the UCC of AIIP and classes 54 to
// 56 (column 8 minus column 9, plus column 6, minus column 13, plus column 14,
// minus column 7); the entered proceeds already leave the DIEP proceeds out.
void S8WorkchartT22025::S8Workchart_S8W_FedCol16_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.subtract(ctx.add(ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_FedPOD"), ctx.GetValue("S8Workchart", "S8W_Fed221")),
                                                              ctx.GetValue("S8Workchart", "S8W_FedCol13New")),
                                                 ctx.GetValue("S8Workchart", "S8W_FedAIIHid")),
                                         ctx.GetValue("S8Workchart", "S8W_Fed222"));
  ctx.Assign("S8Workchart", "S8W_FedCol16", ctx.CurrentMultiple(), ctx.Maximum(0.0, {available}));
}

// Column 17: net capital cost additions of AIIP and classes 54 to 56 (column 14 minus column 16).
void S8WorkchartT22025::S8Workchart_S8W_FedCol17_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedCol13New"), ctx.GetValue("S8Workchart", "S8W_FedCol16"));
  ctx.Assign("S8Workchart", "S8W_FedCol17", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Column 18: UCC adjustment for AIIP and classes 54 to 56 (column 17 times the factor), whole dollars.
void S8WorkchartT22025::S8Workchart_S8W_FedCol18_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.GetValue("S8Workchart", "S8W_FedCol17");
  ctx.Assign("S8Workchart", "S8W_FedCol18", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(net, cca::acceleratedFactor(ctx, false)), 0.0));
}

// Column 19, line 224: UCC adjustment for other property acquired in the year
// (0.5 x [column 13 - column 14 - column 6 + column 7 - column 8 + column 9]).
void S8WorkchartT22025::S8Workchart_S8W_FedCol19_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.subtract(ctx.add(ctx.subtract(ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedCol13New"), ctx.GetValue("S8Workchart", "S8W_FedAIIHid")),
                                                         ctx.GetValue("S8Workchart", "S8W_Fed221")),
                                            ctx.GetValue("S8Workchart", "S8W_Fed222")),
                                    ctx.GetValue("S8Workchart", "S8W_FedPOD"));
  ctx.Assign("S8Workchart", "S8W_FedCol19", ctx.CurrentMultiple(), ctx.multiply(0.5, ctx.Maximum(0.0, {base})));  // half-year rule
}

// --- Balances, the claim and its outcome.

// Balance for CCA: column 15 plus column 18 minus column 19.
void S8WorkchartT22025::S8Workchart_S8W_FedCCABalance_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_FedCol15New"), ctx.GetValue("S8Workchart", "S8W_FedCol18")),
                                       ctx.GetValue("S8Workchart", "S8W_FedCol19"));
  ctx.Assign("S8Workchart", "S8W_FedCCABalance", ctx.CurrentMultiple(), ctx.Maximum(0.0, {balance}));
}

// Balance available for CCA: the balance with columns 18 and 19 once more, as
// the Alberta schedule shows it.
void S8WorkchartT22025::S8Workchart_S8W_FedCCAAmount_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.subtract(ctx.add(ctx.GetValue("S8Workchart", "S8W_FedCCABalance"), ctx.GetValue("S8Workchart", "S8W_FedCol18")),
                                      ctx.GetValue("S8Workchart", "S8W_FedCol19"));
  ctx.Assign("S8Workchart", "S8W_FedCCAAmount", ctx.CurrentMultiple(), ctx.Maximum(0.0, {amount}));
}

// Maximum straight-line CCA of a class without a rate: the year's share of the
// original cost (at most the opening UCC), half of it on half-year additions,
// and the accelerated share of the AIIP additions net of proceeds.
void S8WorkchartT22025::S8Workchart_MaxSLCCA_Script(ExecutionContext& ctx) {
  const Decimal term = ctx.GetValue("S8Workchart", "S8W_AmortTerm");
  const Decimal halfYear = ctx.Maximum(0.0, {ctx.GetValue("S8Workchart", "S8W_Fedhalfyear")});
  const Decimal opening = ctx.Maximum(0.0, {ctx.GetValue("S8Workchart", "S8W_FedUCCOpen")});
  const Decimal part1 = ctx.gt(opening, 0.0) ? ctx.Minimum({opening, ctx.Divide(ctx.GetValue("S8Workchart", "S8W_OriginalCost"), term)}) : Decimal::zero();
  const Decimal part2 = ctx.Divide(ctx.Divide(halfYear, 2.0), term);
  const Decimal proceedsOverAdditions = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedPODHid"), ctx.add(ctx.GetValue("S8Workchart", "S8W_Fedfullyear"), halfYear))});
  const Decimal acceleratedNet = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedAIIHid"), proceedsOverAdditions)});
  const Decimal part3 = ctx.multiply(ctx.Divide(ctx.multiply(acceleratedNet, 0.5), term), 3.0);
  ctx.Assign("S8Workchart", "MaxSLCCA", ctx.CurrentMultiple(), ctx.add(ctx.add(part1, part2), part3));
}

// (i) Maximum allowable CCA of the immediate expensing, never prorated.
void S8WorkchartT22025::S8Workchart_seeCalc1071_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "seeCalc1071", ctx.CurrentMultiple(), ctx.GetValue("S8Workchart", "ImmeExp"));
}

// (ii) Maximum allowable CCA of the rest, prorated to the days of the tax year.
void S8WorkchartT22025::S8Workchart_seeCalc1072_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "seeCalc1072", ctx.CurrentMultiple(), cca::prorated(ctx, rateOrStraightLineBase(ctx)));
}

// Maximum allowable CCA (i + ii), the whole balance once the last asset is gone
// or on recapture, half of it for a class 10.1 vehicle sold in the year.
void S8WorkchartT22025::S8Workchart_S8W_FedMaxCCA_Script(ExecutionContext& ctx) {
  const Decimal yearly = ctx.add(cca::prorated(ctx, rateOrStraightLineBase(ctx)), ctx.GetValue("S8Workchart", "ImmeExp"));
  Decimal maximum = yearly;
  if (isVehicleSold(ctx)) {
    maximum = ctx.multiply(yearly, 0.5);  // half a year's CCA in the year of sale
  } else if (isLastAsset(ctx) || ctx.gt(ctx.GetValue("S8Workchart", "S8W_Recapture"), 0.0)) {
    maximum = ctx.GetValue("S8Workchart", "S8W_FedCCABalance");
  }
  ctx.Assign("S8Workchart", "S8W_FedMaxCCA", ctx.CurrentMultiple(), maximum);
}

// Line 217: CCA claimed; the maximum until the preparer types another amount.
void S8WorkchartT22025::S8Workchart_S8W_FedCCAClaimed_Script(ExecutionContext& ctx) {
  ctx.Assign("S8Workchart", "S8W_FedCCAClaimed", ctx.CurrentMultiple(), ctx.GetValue("S8Workchart", "S8W_FedMaxCCA"));
}

// Line 213: recapture, the UCC gone below zero, in a valid copy; a class 10.1
// vehicle sold has none.
void S8WorkchartT22025::S8Workchart_S8W_Recapture_Script(ExecutionContext& ctx) {
  const bool valid = ctx.GetValueBool("S8Workchart", "S8W_ValidCCA");
  const bool vehicleSold = isVehicleSold(ctx) && ctx.equals(ctx.GetValue("S8Workchart", "S8W_FedPOD_Diep"), 0.0);
  const Decimal ucc = ctx.subtract(ctx.add(ctx.add(ctx.GetValue("S8Workchart", "S8W_FedUCCOpen"), ctx.GetValue("S8Workchart", "S8_CostofAdditions")),
                                           ctx.GetValue("S8Workchart", "S8W_FedAdjust")),
                                   ctx.GetValue("S8Workchart", "S8W_FedPODHid"));
  const Decimal recapture = valid && !vehicleSold && ctx.lt(ucc, 0.0) ? ctx.negate(ucc) : Decimal::zero();
  ctx.Assign("S8Workchart", "S8W_Recapture", ctx.CurrentMultiple(), recapture);
}

// Line 215: terminal loss, the amount claimed once the last asset is gone; a
// class 10.1 vehicle sold has none.
void S8WorkchartT22025::S8Workchart_S8W_Terminal_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.GetValue("S8Workchart", "S8W_FedCCAClaimed");
  const bool terminal = isLastAsset(ctx) && !isVehicleSold(ctx);
  ctx.Assign("S8Workchart", "S8W_Terminal", ctx.CurrentMultiple(), terminal ? ctx.Maximum(0.0, {claimed}) : Decimal::zero());
}

// The CCA the class contributes: the claim up to the maximum, none when the
// amount is a terminal loss; a class 10.1 vehicle sold keeps its half-year CCA.
void S8WorkchartT22025::S8Workchart_S8W_CCAAmount_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.Minimum({ctx.GetValue("S8Workchart", "S8W_FedMaxCCA"), ctx.GetValue("S8Workchart", "S8W_FedCCAClaimed")});
  const bool dropped = !isVehicleSold(ctx) && (isLastAsset(ctx) || ctx.lt(amount, 0.0));
  ctx.Assign("S8Workchart", "S8W_CCAAmount", ctx.CurrentMultiple(), dropped ? Decimal::zero() : amount);
}

// Line 220: UCC closing, column 10 less the CCA taken. A claim typed above the
// maximum takes only the maximum, so the balance never loses more than the
// deduction; a class 10.1 vehicle sold leaves nothing.
void S8WorkchartT22025::S8Workchart_S8W_FedUCCEnd_Script(ExecutionContext& ctx) {
  const Decimal taken = ctx.Minimum({ctx.GetValue("S8Workchart", "S8W_FedCCAClaimed"), ctx.GetValue("S8Workchart", "S8W_FedMaxCCA")});
  const Decimal closing = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S8Workchart", "S8W_FedCol10New"), taken)});
  ctx.Assign("S8Workchart", "S8W_FedUCCEnd", ctx.CurrentMultiple(), isVehicleSold(ctx) ? Decimal::zero() : closing);
}

// Line 211: net additions under the 50 % rule, half of the half-year additions
// (a vehicle's at most its limit) less the proceeds.
void S8WorkchartT22025::S8Workchart_S8W_Fednetadditions_Script(ExecutionContext& ctx) {
  Decimal halfYear = ctx.GetValue("S8Workchart", "S8W_Fedhalfyear");
  if (cca::isClassAmong(ctx, {10.1})) halfYear = ctx.Minimum({halfYear, ctx.GetValue("S8Workchart", "Cls10_1Limit")});
  if (cca::isClassAmong(ctx, {54})) halfYear = ctx.Minimum({halfYear, ctx.GetValue("S8Workchart", "Cls54Limit")});
  const Decimal net = ctx.Maximum(0.0, {ctx.subtract(halfYear, ctx.GetValue("S8Workchart", "S8W_FedPODHid"))});
  ctx.Assign("S8Workchart", "S8W_Fednetadditions", ctx.CurrentMultiple(), ctx.Divide(net, 2.0));
}

}  // namespace sabrenix
