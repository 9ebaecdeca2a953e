// Scripts of Schedule 4 page 3: capital losses applied against the year's
// gains and carried back, and the farm loss continuity with its Part IV
// offset and carryback request.
#include "federal/SCH4_3T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// A carryback line: the request, at most what is available, not below 0.
Decimal granted(ExecutionContext& ctx, const Decimal& available, const Decimal& request) {
  return atLeastZero(ctx, ctx.Minimum({available, request}));
}

// What a step of the carryback leaves for the next one, not below 0.
Decimal leftAfter(ExecutionContext& ctx, const Decimal& available, const Decimal& taken) {
  return atLeastZero(ctx, ctx.subtract(available, taken));
}

// The current-year capital loss that may go back: at most what is left after line 225.
Decimal capitalLossToCarryBack(ExecutionContext& ctx) {
  return ctx.Minimum({ctx.GetValue("SCH4_3", "SCH4_2_17"), ctx.GetValue("SCH4_2", "S4Line210")});
}

// The current-year farm loss that may go back: at most what is left after the applications.
Decimal farmLossToCarryBack(ExecutionContext& ctx) {
  return ctx.Minimum({ctx.GetValue("SCH4_3", "SCH4_2_37"), ctx.GetValue("SCH4_3", "S4Line310")});
}

}  // namespace

// --- Part 2: capital losses applied and carried back.

// Line 225: capital losses of earlier years applied, at their full amount, against the year's
// gains, up to twice the income the other losses leave (T2 line 332 takes half).
void SCH4_3T22025::SCH4_3_S4Line225_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "SCH4_2_15");
  const Decimal otherLosses = ctx.Sum("SCH4_3", {ctx.GetValue("SCH4_2", "S4Line130"), ctx.GetValue("S4_4", "S4Line430"),
                                                 ctx.GetValue("SCH4_3", "S4Line330")});
  const Decimal taxableRoom = ctx.subtract(ctx.GetValue("T2_3", "NIPreLosses"), otherLosses);
  const Decimal fullLossRoom = atLeastZero(ctx, ctx.Round(ctx.multiply(taxableRoom, 2.0), 0));  // 50 % inclusion rate
  const Decimal gains = atLeastZero(ctx, ctx.GetValue("S6_3", "S6Line890"));
  ctx.Assign("SCH4_3", "S4Line225", ctx.CurrentMultiple(), ctx.Minimum({available, fullLossRoom, gains}));
}

// Amount 2G: capital losses before any carryback, amount 2F less line 225.
void SCH4_3T22025::SCH4_3_SCH4_2_17_Script(ExecutionContext& ctx) {
  const Decimal line2F = ctx.GetValue("SCH4_2", "SCH4_2_15");
  const Decimal line225 = ctx.GetValue("SCH4_3", "S4Line225");
  ctx.Assign("SCH4_3", "SCH4_2_17", ctx.CurrentMultiple(), ctx.subtract(line2F, line225));
}

// Third previous year: the current-year capital loss, at most amount 2G.
void SCH4_3T22025::SCH4_3_CLoosvavail3_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH4_3", "CLoosvavail3", ctx.CurrentMultiple(), capitalLossToCarryBack(ctx));
}

// Line 953: carried back to the third previous year.
void SCH4_3T22025::SCH4_3_S4Line953_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "CLoosvavail3");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line953DE");
  ctx.Assign("SCH4_3", "S4Line953", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year: what the third year left.
void SCH4_3T22025::SCH4_3_CLoosvavail2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "CLoosvavail3");
  const Decimal taken = ctx.GetValue("SCH4_3", "S4Line953");
  ctx.Assign("SCH4_3", "CLoosvavail2", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 952: carried back to the second previous year.
void SCH4_3T22025::SCH4_3_S4Line952_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "CLoosvavail2");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line952DE");
  ctx.Assign("SCH4_3", "S4Line952", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// The non-capital loss requested for the second previous year, at most what is available there.
void SCH4_3T22025::SCH4_3_sanFunctionField5_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail2");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line902_Data");
  ctx.Assign("SCH4_3", "sanFunctionField5", ctx.CurrentMultiple(), ctx.Minimum({available, request}));
}

// First previous year: what the second year left.
void SCH4_3T22025::SCH4_3_CLoosvavail1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "CLoosvavail2");
  const Decimal taken = ctx.GetValue("SCH4_3", "S4Line952");
  ctx.Assign("SCH4_3", "CLoosvavail1", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 951: carried back to the first previous year.
void SCH4_3T22025::SCH4_3_S4Line951_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "CLoosvavail1");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line951DE");
  ctx.Assign("SCH4_3", "S4Line951", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// The non-capital loss requested for the first previous year, at most what is available there.
void SCH4_3T22025::SCH4_3_sanFunctionField4_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail1");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line901_Data");
  ctx.Assign("SCH4_3", "sanFunctionField4", ctx.CurrentMultiple(), ctx.Minimum({available, request}));
}

// Amount 2H: lines 951 to 953.
void SCH4_3T22025::SCH4_3_SCH4_2_21_Script(ExecutionContext& ctx) {
  const Decimal line951 = ctx.GetValue("SCH4_3", "S4Line951");
  const Decimal line952 = ctx.GetValue("SCH4_3", "S4Line952");
  const Decimal line953 = ctx.GetValue("SCH4_3", "S4Line953");
  ctx.Assign("SCH4_3", "SCH4_2_21", ctx.CurrentMultiple(), ctx.add(ctx.add(line951, line952), line953));
}

// Line 280: the closing balance of capital losses, amount 2G less amount 2H; they never expire.
void SCH4_3T22025::SCH4_3_S4Line280_Script(ExecutionContext& ctx) {
  const Decimal line2G = ctx.GetValue("SCH4_3", "SCH4_2_17");
  const Decimal line2H = ctx.GetValue("SCH4_3", "SCH4_2_21");
  ctx.Assign("SCH4_3", "S4Line280", ctx.CurrentMultiple(), ctx.subtract(line2G, line2H));
}

// The capital loss that may be carried back, for the filing.
void SCH4_3T22025::SCH4_3_WebCapLoss_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH4_3", "WebCapLoss", ctx.CurrentMultiple(), capitalLossToCarryBack(ctx));
}

// --- Part 3: farm loss continuity.

// Line 302: farm losses at the beginning of the year, amount 3A less line 300.
void SCH4_3T22025::SCH4_3_S4Line302_Script(ExecutionContext& ctx) {
  const Decimal line3A = ctx.GetValue("SCH4_3", "SCH4_2_26");
  const Decimal line300 = ctx.GetValue("SCH4_3", "S4Line300");
  ctx.Assign("SCH4_3", "S4Line302", ctx.CurrentMultiple(), ctx.subtract(line3A, line300));
}

// Line 302 in the outer column.
void SCH4_3T22025::SCH4_3_S4_Part3_FarmLosses_Script(ExecutionContext& ctx) {
  const Decimal line3A = ctx.GetValue("SCH4_3", "SCH4_2_26");
  const Decimal line300 = ctx.GetValue("SCH4_3", "S4Line300");
  ctx.Assign("SCH4_3", "S4_Part3_FarmLosses", ctx.CurrentMultiple(), ctx.subtract(line3A, line300));
}

// Line 310: the current-year farm loss as a positive amount. Of a restricted farm loss only the
// part deductible this year (2,500 plus the capped half) is a farm loss; the rest (amount 4E) is
// carried on Part 4.
void SCH4_3T22025::SCH4_3_S4Line310_Script(ExecutionContext& ctx) {
  const bool restricted = ctx.ToBool(ctx.GetValue("S1", "RFL"));
  const Decimal farmLoss = atLeastZero(ctx, ctx.negate(ctx.GetValue("S1", "FarmIncome")));
  const Decimal restrictedPart = ctx.GetValue("S4_4", "RFLoss");
  ctx.Assign("SCH4_3", "S4Line310", ctx.CurrentMultiple(), restricted ? atLeastZero(ctx, ctx.subtract(farmLoss, restrictedPart)) : farmLoss);
}

// The farm loss that may be carried back, for the filing.
void SCH4_3T22025::SCH4_3_WebFarmLoss_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH4_3", "WebFarmLoss", ctx.CurrentMultiple(), farmLossToCarryBack(ctx));
}

// Amount 3B: line 305 plus line 310.
void SCH4_3T22025::SCH4_3_SCH4_2_31_Script(ExecutionContext& ctx) {
  const Decimal line305 = ctx.GetValue("SCH4_3", "S4Line305");
  const Decimal line310 = ctx.GetValue("SCH4_3", "S4Line310");
  ctx.Assign("SCH4_3", "SCH4_2_31", ctx.CurrentMultiple(), ctx.add(line305, line310));
}

// Amount 3C: line 302 plus amount 3B.
void SCH4_3T22025::SCH4_3_sanCalc61_Script(ExecutionContext& ctx) {
  const Decimal line302 = ctx.GetValue("SCH4_3", "S4_Part3_FarmLosses");
  const Decimal line3B = ctx.GetValue("SCH4_3", "SCH4_2_31");
  ctx.Assign("SCH4_3", "sanCalc61", ctx.CurrentMultiple(), ctx.add(line302, line3B));
}

// The farm losses the year's income could absorb: the least of amount 3B, the income the
// non-capital and restricted farm losses leave, and the farm income left.
void SCH4_3T22025::SCH4_3_sanCalc116_Script(ExecutionContext& ctx) {
  const Decimal line3B = ctx.GetValue("SCH4_3", "SCH4_2_31");
  const Decimal restrictedApplied = ctx.GetValue("S4_4", "S4Line430");
  const Decimal incomeLeft =
      ctx.subtract(ctx.GetValue("T2_3", "NIPreLosses"), ctx.add(ctx.GetValue("SCH4_2", "S4Line130"), restrictedApplied));
  const Decimal farmIncomeLeft = ctx.subtract(ctx.GetValue("S1", "FarmIncome"), restrictedApplied);
  ctx.Assign("SCH4_3", "sanCalc116", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.Minimum({line3B, incomeLeft, farmIncomeLeft})));
}

// Line 335 (proposed): farm losses against taxable dividends subject to Part IV tax, the least of
// the Part IV loss equivalent the non-capital losses leave, amount 3B less line 330, and the farm
// income left after restricted farm losses.
void SCH4_3T22025::SCH4_3_S4Line335_Script(ExecutionContext& ctx) {
  const Decimal partIVLeft = ctx.subtract(ctx.GetValue("S3_2", "PtIVIncome"), ctx.GetValue("SCH4_2", "S4Line135"));
  const Decimal lossLeft = ctx.subtract(ctx.GetValue("SCH4_3", "SCH4_2_31"), ctx.GetValue("SCH4_3", "S4Line330"));
  const Decimal farmIncomeLeft = ctx.subtract(ctx.GetValue("S1", "FarmIncome"), ctx.GetValue("S4_4", "S4Line430"));
  ctx.Assign("SCH4_3", "S4Line335", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.Minimum({partIVLeft, lossLeft, farmIncomeLeft})));
}

// Amount 3D: lines 330, 335, 340 and 350.
void SCH4_3T22025::SCH4_3_SCH4_2_36_Script(ExecutionContext& ctx) {
  const Decimal line330 = ctx.GetValue("SCH4_3", "S4Line330");
  const Decimal line335 = ctx.GetValue("SCH4_3", "S4Line335");
  const Decimal line340 = ctx.GetValue("SCH4_3", "S4Line340");
  const Decimal line350 = ctx.GetValue("SCH4_3", "S4Line350");
  ctx.Assign("SCH4_3", "SCH4_2_36", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.add(line330, line335), line340), line350));
}

// Amount 3E: farm losses before any carryback, amount 3C less amount 3D, not below 0.
void SCH4_3T22025::SCH4_3_SCH4_2_37_Script(ExecutionContext& ctx) {
  const Decimal line3C = ctx.GetValue("SCH4_3", "sanCalc61");
  const Decimal line3D = ctx.GetValue("SCH4_3", "SCH4_2_36");
  ctx.Assign("SCH4_3", "SCH4_2_37", ctx.CurrentMultiple(), leftAfter(ctx, line3C, line3D));
}

// --- Part 3: the farm loss carryback request.

// Third previous year, taxable income: the current-year farm loss, at most amount 3E.
void SCH4_3T22025::SCH4_3_FLoosvavail3_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH4_3", "FLoosvavail3", ctx.CurrentMultiple(), farmLossToCarryBack(ctx));
}

// Line 923: carried back to reduce the third previous year's taxable income.
void SCH4_3T22025::SCH4_3_S4Line923_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail3");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line923DE");
  ctx.Assign("SCH4_3", "S4Line923", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Third previous year, Part IV dividends: what line 923 left.
void SCH4_3T22025::SCH4_3_FLoosvavail3a_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail3");
  const Decimal taken = ctx.GetValue("SCH4_3", "S4Line923");
  ctx.Assign("SCH4_3", "FLoosvavail3a", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 933: carried back against the third previous year's Part IV dividends.
void SCH4_3T22025::SCH4_3_S4Line933_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail3a");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line933DE");
  ctx.Assign("SCH4_3", "S4Line933", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year, taxable income: what the third year left.
void SCH4_3T22025::SCH4_3_FLoosvavail2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail3a");
  const Decimal taken = ctx.GetValue("SCH4_3", "S4Line933");
  ctx.Assign("SCH4_3", "FLoosvavail2", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 922: carried back to reduce the second previous year's taxable income.
void SCH4_3T22025::SCH4_3_S4Line922_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail2");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line922DE");
  ctx.Assign("SCH4_3", "S4Line922", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year, Part IV dividends: what the request of line 922 left.
void SCH4_3T22025::SCH4_3_FLoosvavail2a_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail2");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line922DE");
  ctx.Assign("SCH4_3", "FLoosvavail2a", ctx.CurrentMultiple(), leftAfter(ctx, available, request));
}

// Line 932: carried back against the second previous year's Part IV dividends.
void SCH4_3T22025::SCH4_3_S4Line932_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail2a");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line932DE");
  ctx.Assign("SCH4_3", "S4Line932", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// First previous year, taxable income: what the second year left.
void SCH4_3T22025::SCH4_3_FLoosvavail1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail2a");
  const Decimal taken = ctx.GetValue("SCH4_3", "S4Line932");
  ctx.Assign("SCH4_3", "FLoosvavail1", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 921: carried back to reduce the first previous year's taxable income.
void SCH4_3T22025::SCH4_3_S4Line921_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail1");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line921DE");
  ctx.Assign("SCH4_3", "S4Line921", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// First previous year, Part IV dividends: what the request of line 921 left.
void SCH4_3T22025::SCH4_3_FLoosvavail1a_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail1");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line921DE");
  ctx.Assign("SCH4_3", "FLoosvavail1a", ctx.CurrentMultiple(), leftAfter(ctx, available, request));
}

// Line 931: carried back against the first previous year's Part IV dividends.
void SCH4_3T22025::SCH4_3_S4Line931_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_3", "FLoosvavail1a");
  const Decimal request = ctx.GetValue("SCH4_3", "S4Line931DE");
  ctx.Assign("SCH4_3", "S4Line931", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Amount 3F: the farm losses carried back, lines 921 to 933.
void SCH4_3T22025::SCH4_3_SCH4_2_44_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("SCH4_3", {ctx.GetValue("SCH4_3", "S4Line921"), ctx.GetValue("SCH4_3", "S4Line922"), ctx.GetValue("SCH4_3", "S4Line923"),
                         ctx.GetValue("SCH4_3", "S4Line931"), ctx.GetValue("SCH4_3", "S4Line932"), ctx.GetValue("SCH4_3", "S4Line933")});
  ctx.Assign("SCH4_3", "SCH4_2_44", ctx.CurrentMultiple(), total);
}

// Line 380: the closing balance of farm losses, amount 3E less amount 3F, not below 0.
void SCH4_3T22025::SCH4_3_S4Line380_Script(ExecutionContext& ctx) {
  const Decimal line3E = ctx.GetValue("SCH4_3", "SCH4_2_37");
  const Decimal line3F = ctx.GetValue("SCH4_3", "SCH4_2_44");
  ctx.Assign("SCH4_3", "S4Line380", ctx.CurrentMultiple(), leftAfter(ctx, line3E, line3F));
}

// The page prints with Schedule 4.
void SCH4_3T22025::SCH4_3_PrintS4_3_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("SCH4_3", "PrintS4_3", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

}  // namespace sabrenix
