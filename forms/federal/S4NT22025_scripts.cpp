// Scripts of Schedule 4 Part 6: the years of origin, the application of
// older non-capital losses first against net income and Part IV tax, the
// expiry of the 21st previous year, the closing balances and the totals.
#include "federal/S4NT22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The larger of 0 and the amount.
Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// What a row applies: the lesser of what is left to offset and the row's balance.
Decimal applied(ExecutionContext& ctx, const Decimal& leftToOffset, const Decimal& balance) {
  return ctx.Minimum({atLeastZero(ctx, leftToOffset), atLeastZero(ctx, balance)});
}

// Part IV tax is offset by losses only while the year has no dividend refund.
bool hasNoDividendRefund(ExecutionContext& ctx) { return ctx.equals(ctx.GetValue("T2_8", "Line784"), 0.0); }

}  // namespace

// --- Years of origin: the year end moved back by the row's number of years.

// Row 1: the current tax year.
void S4NT22025::S4N_NC_Year1_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "NC_Year1", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, 0.0));
}

// Row 2: 1 year back.
void S4NT22025::S4N_sanCalc114_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc114", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -1.0));
}

// Row 3: 2 years back.
void S4NT22025::S4N_sanCalc120_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc120", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -2.0));
}

// Row 4: 3 years back.
void S4NT22025::S4N_sanCalc121_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc121", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -3.0));
}

// Row 5: 4 years back.
void S4NT22025::S4N_sanCalc132_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc132", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -4.0));
}

// Row 6: 5 years back.
void S4NT22025::S4N_sanCalc133_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc133", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -5.0));
}

// Row 7: 6 years back.
void S4NT22025::S4N_sanCalc134_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc134", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -6.0));
}

// Row 8: 7 years back.
void S4NT22025::S4N_sanCalc135_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc135", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -7.0));
}

// Row 9: 8 years back.
void S4NT22025::S4N_sanCalc156_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc156", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -8.0));
}

// Row 10: 9 years back.
void S4NT22025::S4N_sanCalc157_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc157", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -9.0));
}

// Row 11: 10 years back.
void S4NT22025::S4N_sanCalc115_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc115", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -10.0));
}

// Row 12: 11 years back.
void S4NT22025::S4N_sanCalc122_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc122", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -11.0));
}

// Row 13: 12 years back.
void S4NT22025::S4N_sanCalc123_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc123", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -12.0));
}

// Row 14: 13 years back.
void S4NT22025::S4N_sanCalc137_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc137", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -13.0));
}

// Row 15: 14 years back.
void S4NT22025::S4N_sanCalc118_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc118", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -14.0));
}

// Row 16: 15 years back.
void S4NT22025::S4N_sanCalc128_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc128", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -15.0));
}

// Row 17: 16 years back.
void S4NT22025::S4N_sanCalc129_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc129", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -16.0));
}

// Row 18: 17 years back.
void S4NT22025::S4N_sanCalc138_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc138", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -17.0));
}

// Row 19: 18 years back.
void S4NT22025::S4N_sanCalc136_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc136", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -18.0));
}

// Row 20: 19 years back.
void S4NT22025::S4N_sanCalc140_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "sanCalc140", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -19.0));
}

// Row 21: 20 years back.
void S4NT22025::S4N_seeCalc447_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "seeCalc447", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -20.0));
}

// Row 22: 21 years back.
void S4NT22025::S4N_seeCalc492_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4N", "seeCalc492", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -21.0));
}

// --- Current-year row.

// Row 1: the year's loss less what is carried back and what offsets Part IV tax, not below 0.
void S4NT22025::S4N_NC_Ending1_Script(ExecutionContext& ctx) {
  const Decimal loss = ctx.GetValue("S4N", "NC_CurrentLoss");
  const Decimal carriedBack = ctx.GetValue("S4N", "NC_LossCarriedback");
  const Decimal partIV = ctx.GetValue("S4N", "NC_PartIVtax1");
  ctx.Assign("S4N", "NC_Ending1", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(loss, ctx.add(carriedBack, partIV))));
}

// --- Losses applied against taxable income: net income before losses less
// what the older rows took, up to the row's balance after Part IV tax.

// Row 21.
void S4NT22025::S4N_NC_TaxableIncome21_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening21"), ctx.GetValue("S4N", "NC_PartIVtax21"));
  ctx.Assign("S4N", "NC_TaxableIncome21", ctx.CurrentMultiple(), applied(ctx, netIncome, balance));
}

// Row 20.
void S4NT22025::S4N_NC_TaxableIncome20_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening20"), ctx.GetValue("S4N", "NC_PartIVtax20"));
  ctx.Assign("S4N", "NC_TaxableIncome20", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 19.
void S4NT22025::S4N_NC_TaxableIncome19_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening19"), ctx.GetValue("S4N", "NC_PartIVtax19"));
  ctx.Assign("S4N", "NC_TaxableIncome19", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 18.
void S4NT22025::S4N_NC_TaxableIncome18_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening18"), ctx.GetValue("S4N", "NC_PartIVtax18"));
  ctx.Assign("S4N", "NC_TaxableIncome18", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 17.
void S4NT22025::S4N_NC_TaxableIncome17_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening17"), ctx.GetValue("S4N", "NC_PartIVtax17"));
  ctx.Assign("S4N", "NC_TaxableIncome17", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 16.
void S4NT22025::S4N_NC_TaxableIncome16_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening16"), ctx.GetValue("S4N", "NC_PartIVtax16"));
  ctx.Assign("S4N", "NC_TaxableIncome16", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 15.
void S4NT22025::S4N_NC_TaxableIncome15_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening15"), ctx.GetValue("S4N", "NC_PartIVtax15"));
  ctx.Assign("S4N", "NC_TaxableIncome15", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 14.
void S4NT22025::S4N_NC_TaxableIncome14_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening14"), ctx.GetValue("S4N", "NC_PartIVtax14"));
  ctx.Assign("S4N", "NC_TaxableIncome14", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 13.
void S4NT22025::S4N_NC_TaxableIncome13_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening13"), ctx.GetValue("S4N", "NC_PartIVtax13"));
  ctx.Assign("S4N", "NC_TaxableIncome13", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 12.
void S4NT22025::S4N_NC_TaxableIncome12_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening12"), ctx.GetValue("S4N", "NC_PartIVtax12"));
  ctx.Assign("S4N", "NC_TaxableIncome12", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 11.
void S4NT22025::S4N_NC_TaxableIncome11_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening11"), ctx.GetValue("S4N", "NC_PartIVtax11"));
  ctx.Assign("S4N", "NC_TaxableIncome11", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 10.
void S4NT22025::S4N_NC_TaxableIncome10_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_TaxableIncome12"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening10"), ctx.GetValue("S4N", "NC_PartIVtax10"));
  ctx.Assign("S4N", "NC_TaxableIncome10", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 9.
void S4NT22025::S4N_NC_TaxableIncome9_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_TaxableIncome11"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening9"), ctx.GetValue("S4N", "NC_PartIVtax9"));
  ctx.Assign("S4N", "NC_TaxableIncome9", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 8.
void S4NT22025::S4N_NC_TaxableIncome8_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome9"), ctx.GetValue("S4N", "NC_TaxableIncome10"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_TaxableIncome12"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening8"), ctx.GetValue("S4N", "NC_PartIVtax8"));
  ctx.Assign("S4N", "NC_TaxableIncome8", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 7.
void S4NT22025::S4N_NC_TaxableIncome7_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome8"), ctx.GetValue("S4N", "NC_TaxableIncome9"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_TaxableIncome11"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening7"), ctx.GetValue("S4N", "NC_PartIVtax7"));
  ctx.Assign("S4N", "NC_TaxableIncome7", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 6.
void S4NT22025::S4N_NC_TaxableIncome6_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome7"), ctx.GetValue("S4N", "NC_TaxableIncome8"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome9"), ctx.GetValue("S4N", "NC_TaxableIncome10"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_TaxableIncome12"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening6"), ctx.GetValue("S4N", "NC_PartIVtax6"));
  ctx.Assign("S4N", "NC_TaxableIncome6", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 5.
void S4NT22025::S4N_NC_TaxableIncome5_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome6"), ctx.GetValue("S4N", "NC_TaxableIncome7"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome8"), ctx.GetValue("S4N", "NC_TaxableIncome9"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_TaxableIncome11"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening5"), ctx.GetValue("S4N", "NC_PartIVtax5"));
  ctx.Assign("S4N", "NC_TaxableIncome5", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 4.
void S4NT22025::S4N_NC_TaxableIncome4_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome5"), ctx.GetValue("S4N", "NC_TaxableIncome6"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome7"), ctx.GetValue("S4N", "NC_TaxableIncome8"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome9"), ctx.GetValue("S4N", "NC_TaxableIncome10"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_TaxableIncome12"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening4"), ctx.GetValue("S4N", "NC_PartIVtax4"));
  ctx.Assign("S4N", "NC_TaxableIncome4", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 3.
void S4NT22025::S4N_NC_TaxableIncome3_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome4"), ctx.GetValue("S4N", "NC_TaxableIncome5"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome6"), ctx.GetValue("S4N", "NC_TaxableIncome7"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome8"), ctx.GetValue("S4N", "NC_TaxableIncome9"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_TaxableIncome11"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening3"), ctx.GetValue("S4N", "NC_PartIVtax3"));
  ctx.Assign("S4N", "NC_TaxableIncome3", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// Row 2.
void S4NT22025::S4N_NC_TaxableIncome2_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome3"), ctx.GetValue("S4N", "NC_TaxableIncome4"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome5"), ctx.GetValue("S4N", "NC_TaxableIncome6"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome7"), ctx.GetValue("S4N", "NC_TaxableIncome8"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome9"), ctx.GetValue("S4N", "NC_TaxableIncome10"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_TaxableIncome12"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_TaxableIncome14"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_TaxableIncome16"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_TaxableIncome18"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_TaxableIncome20"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome21")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening2"), ctx.GetValue("S4N", "NC_PartIVtax2"));
  ctx.Assign("S4N", "NC_TaxableIncome2", ctx.CurrentMultiple(), applied(ctx, ctx.subtract(netIncome, olderRows), balance));
}

// --- Losses applied against Part IV tax: the loss equivalent of the year's
// Part IV tax less what the older rows took, up to the row's balance after
// taxable income; nothing while there is a dividend refund.

// Row 9.
void S4NT22025::S4N_NC_PartIVtax9_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening9"), ctx.GetValue("S4N", "NC_TaxableIncome9"));
  ctx.Assign("S4N", "NC_PartIVtax9", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, partIVIncome, balance) : ctx.ToDecimal(0));
}

// Row 8.
void S4NT22025::S4N_NC_PartIVtax8_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening8"), ctx.GetValue("S4N", "NC_TaxableIncome8"));
  ctx.Assign("S4N", "NC_PartIVtax8", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 7.
void S4NT22025::S4N_NC_PartIVtax7_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening7"), ctx.GetValue("S4N", "NC_TaxableIncome7"));
  ctx.Assign("S4N", "NC_PartIVtax7", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 6.
void S4NT22025::S4N_NC_PartIVtax6_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening6"), ctx.GetValue("S4N", "NC_TaxableIncome6"));
  ctx.Assign("S4N", "NC_PartIVtax6", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 5.
void S4NT22025::S4N_NC_PartIVtax5_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax6"), ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening5"), ctx.GetValue("S4N", "NC_TaxableIncome5"));
  ctx.Assign("S4N", "NC_PartIVtax5", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 4.
void S4NT22025::S4N_NC_PartIVtax4_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax5"), ctx.GetValue("S4N", "NC_PartIVtax6"), ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening4"), ctx.GetValue("S4N", "NC_TaxableIncome4"));
  ctx.Assign("S4N", "NC_PartIVtax4", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 3.
void S4NT22025::S4N_NC_PartIVtax3_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax4"), ctx.GetValue("S4N", "NC_PartIVtax5"), ctx.GetValue("S4N", "NC_PartIVtax6"), ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening3"), ctx.GetValue("S4N", "NC_TaxableIncome3"));
  ctx.Assign("S4N", "NC_PartIVtax3", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// Row 2.
void S4NT22025::S4N_NC_PartIVtax2_Script(ExecutionContext& ctx) {
  const Decimal partIVIncome = ctx.GetValue("S3_2", "PtIVIncome");
  const Decimal olderRows = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax3"), ctx.GetValue("S4N", "NC_PartIVtax4"), ctx.GetValue("S4N", "NC_PartIVtax5"), ctx.GetValue("S4N", "NC_PartIVtax6"), ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"), ctx.GetValue("S4N", "NC_PartIVtax9")});
  const Decimal balance = ctx.subtract(ctx.GetValue("S4N", "NC_Opening2"), ctx.GetValue("S4N", "NC_TaxableIncome2"));
  ctx.Assign("S4N", "NC_PartIVtax2", ctx.CurrentMultiple(), hasNoDividendRefund(ctx) ? applied(ctx, ctx.subtract(partIVIncome, olderRows), balance) : ctx.ToDecimal(0));
}

// --- Balances at the end of the year: the opening balance less what was applied, not below 0.

// Row 2.
void S4NT22025::S4N_NC_Ending2_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening2");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome2"), ctx.GetValue("S4N", "NC_PartIVtax2"));
  ctx.Assign("S4N", "NC_Ending2", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 3.
void S4NT22025::S4N_NC_Ending3_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening3");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome3"), ctx.GetValue("S4N", "NC_PartIVtax3"));
  ctx.Assign("S4N", "NC_Ending3", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 4.
void S4NT22025::S4N_NC_Ending4_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening4");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome4"), ctx.GetValue("S4N", "NC_PartIVtax4"));
  ctx.Assign("S4N", "NC_Ending4", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 5.
void S4NT22025::S4N_NC_Ending5_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening5");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome5"), ctx.GetValue("S4N", "NC_PartIVtax5"));
  ctx.Assign("S4N", "NC_Ending5", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 6.
void S4NT22025::S4N_NC_Ending6_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening6");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome6"), ctx.GetValue("S4N", "NC_PartIVtax6"));
  ctx.Assign("S4N", "NC_Ending6", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 7.
void S4NT22025::S4N_NC_Ending7_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening7");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome7"), ctx.GetValue("S4N", "NC_PartIVtax7"));
  ctx.Assign("S4N", "NC_Ending7", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 8.
void S4NT22025::S4N_NC_Ending8_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening8");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome8"), ctx.GetValue("S4N", "NC_PartIVtax8"));
  ctx.Assign("S4N", "NC_Ending8", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 9.
void S4NT22025::S4N_NC_Ending9_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening9");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome9"), ctx.GetValue("S4N", "NC_PartIVtax9"));
  ctx.Assign("S4N", "NC_Ending9", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 10.
void S4NT22025::S4N_NC_Ending10_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening10");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_PartIVtax10"));
  ctx.Assign("S4N", "NC_Ending10", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 11.
void S4NT22025::S4N_NC_Ending11_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening11");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome11"), ctx.GetValue("S4N", "NC_PartIVtax11"));
  ctx.Assign("S4N", "NC_Ending11", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 12.
void S4NT22025::S4N_NC_Ending12_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening12");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_PartIVtax12"));
  ctx.Assign("S4N", "NC_Ending12", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 13.
void S4NT22025::S4N_NC_Ending13_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening13");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome13"), ctx.GetValue("S4N", "NC_PartIVtax13"));
  ctx.Assign("S4N", "NC_Ending13", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 14.
void S4NT22025::S4N_NC_Ending14_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening14");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_PartIVtax14"));
  ctx.Assign("S4N", "NC_Ending14", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 15.
void S4NT22025::S4N_NC_Ending15_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening15");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome15"), ctx.GetValue("S4N", "NC_PartIVtax15"));
  ctx.Assign("S4N", "NC_Ending15", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 16.
void S4NT22025::S4N_NC_Ending16_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening16");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_PartIVtax16"));
  ctx.Assign("S4N", "NC_Ending16", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 17.
void S4NT22025::S4N_NC_Ending17_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening17");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome17"), ctx.GetValue("S4N", "NC_PartIVtax17"));
  ctx.Assign("S4N", "NC_Ending17", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 18.
void S4NT22025::S4N_NC_Ending18_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening18");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_PartIVtax18"));
  ctx.Assign("S4N", "NC_Ending18", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 19.
void S4NT22025::S4N_NC_Ending19_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening19");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome19"), ctx.GetValue("S4N", "NC_PartIVtax19"));
  ctx.Assign("S4N", "NC_Ending19", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 20.
void S4NT22025::S4N_NC_Ending20_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening20");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_PartIVtax20"));
  ctx.Assign("S4N", "NC_Ending20", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// Row 21.
void S4NT22025::S4N_NC_Ending21_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening21");
  const Decimal used = ctx.add(ctx.GetValue("S4N", "NC_TaxableIncome21"), ctx.GetValue("S4N", "NC_PartIVtax21"));
  ctx.Assign("S4N", "NC_Ending21", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(opening, used)));
}

// --- Expiry and totals.

// Row 22: a loss of the 21st previous year expires whole (the user may type another amount).
void S4NT22025::S4N_NC_Expired20_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S4N", "NC_Opening22");
  ctx.Assign("S4N", "NC_Expired20", ctx.CurrentMultiple(), opening);
}

// The opening balances of rows 2 to 22 (to amount 1N of Schedule 4).
void S4NT22025::S4N_S4N_TotalNCLoss_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_Opening2"), ctx.GetValue("S4N", "NC_Opening3"),
                                      ctx.GetValue("S4N", "NC_Opening4"), ctx.GetValue("S4N", "NC_Opening5"),
                                      ctx.GetValue("S4N", "NC_Opening6"), ctx.GetValue("S4N", "NC_Opening7"),
                                      ctx.GetValue("S4N", "NC_Opening8"), ctx.GetValue("S4N", "NC_Opening9"),
                                      ctx.GetValue("S4N", "NC_Opening10"), ctx.GetValue("S4N", "NC_Opening11"),
                                      ctx.GetValue("S4N", "NC_Opening12"), ctx.GetValue("S4N", "NC_Opening13"),
                                      ctx.GetValue("S4N", "NC_Opening14"), ctx.GetValue("S4N", "NC_Opening15"),
                                      ctx.GetValue("S4N", "NC_Opening16"), ctx.GetValue("S4N", "NC_Opening17"),
                                      ctx.GetValue("S4N", "NC_Opening18"), ctx.GetValue("S4N", "NC_Opening19"),
                                      ctx.GetValue("S4N", "NC_Opening20"), ctx.GetValue("S4N", "NC_Opening21"),
                                      ctx.GetValue("S4N", "NC_Opening22")});
  ctx.Assign("S4N", "S4N_TotalNCLoss", ctx.CurrentMultiple(), total);
}

// Applied against taxable income, rows 2 to 21 (to line 130).
void S4NT22025::S4N_NC_TaxableIncomeTotal_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_TaxableIncome2"), ctx.GetValue("S4N", "NC_TaxableIncome3"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome4"), ctx.GetValue("S4N", "NC_TaxableIncome5"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome6"), ctx.GetValue("S4N", "NC_TaxableIncome7"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome8"), ctx.GetValue("S4N", "NC_TaxableIncome9"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome10"), ctx.GetValue("S4N", "NC_TaxableIncome11"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome12"), ctx.GetValue("S4N", "NC_TaxableIncome13"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome14"), ctx.GetValue("S4N", "NC_TaxableIncome15"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome16"), ctx.GetValue("S4N", "NC_TaxableIncome17"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome18"), ctx.GetValue("S4N", "NC_TaxableIncome19"),
                                      ctx.GetValue("S4N", "NC_TaxableIncome20"), ctx.GetValue("S4N", "NC_TaxableIncome21")});
  ctx.Assign("S4N", "NC_TaxableIncomeTotal", ctx.CurrentMultiple(), total);
}

// Applied against Part IV tax, rows 1 to 21 (to line 135).
void S4NT22025::S4N_NC_PartIVtaxTotal_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_PartIVtax1"), ctx.GetValue("S4N", "NC_PartIVtax2"),
                                      ctx.GetValue("S4N", "NC_PartIVtax3"), ctx.GetValue("S4N", "NC_PartIVtax4"),
                                      ctx.GetValue("S4N", "NC_PartIVtax5"), ctx.GetValue("S4N", "NC_PartIVtax6"),
                                      ctx.GetValue("S4N", "NC_PartIVtax7"), ctx.GetValue("S4N", "NC_PartIVtax8"),
                                      ctx.GetValue("S4N", "NC_PartIVtax9"), ctx.GetValue("S4N", "NC_PartIVtax10"),
                                      ctx.GetValue("S4N", "NC_PartIVtax11"), ctx.GetValue("S4N", "NC_PartIVtax12"),
                                      ctx.GetValue("S4N", "NC_PartIVtax13"), ctx.GetValue("S4N", "NC_PartIVtax14"),
                                      ctx.GetValue("S4N", "NC_PartIVtax15"), ctx.GetValue("S4N", "NC_PartIVtax16"),
                                      ctx.GetValue("S4N", "NC_PartIVtax17"), ctx.GetValue("S4N", "NC_PartIVtax18"),
                                      ctx.GetValue("S4N", "NC_PartIVtax19"), ctx.GetValue("S4N", "NC_PartIVtax20"),
                                      ctx.GetValue("S4N", "NC_PartIVtax21")});
  ctx.Assign("S4N", "NC_PartIVtaxTotal", ctx.CurrentMultiple(), total);
}

// Balances at the end of the year, rows 1 to 21; row 22 has expired.
void S4NT22025::S4N_NC_EndingTotal_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S4N", {ctx.GetValue("S4N", "NC_Ending1"), ctx.GetValue("S4N", "NC_Ending2"),
                                      ctx.GetValue("S4N", "NC_Ending3"), ctx.GetValue("S4N", "NC_Ending4"),
                                      ctx.GetValue("S4N", "NC_Ending5"), ctx.GetValue("S4N", "NC_Ending6"),
                                      ctx.GetValue("S4N", "NC_Ending7"), ctx.GetValue("S4N", "NC_Ending8"),
                                      ctx.GetValue("S4N", "NC_Ending9"), ctx.GetValue("S4N", "NC_Ending10"),
                                      ctx.GetValue("S4N", "NC_Ending11"), ctx.GetValue("S4N", "NC_Ending12"),
                                      ctx.GetValue("S4N", "NC_Ending13"), ctx.GetValue("S4N", "NC_Ending14"),
                                      ctx.GetValue("S4N", "NC_Ending15"), ctx.GetValue("S4N", "NC_Ending16"),
                                      ctx.GetValue("S4N", "NC_Ending17"), ctx.GetValue("S4N", "NC_Ending18"),
                                      ctx.GetValue("S4N", "NC_Ending19"), ctx.GetValue("S4N", "NC_Ending20"),
                                      ctx.GetValue("S4N", "NC_Ending21")});
  ctx.Assign("S4N", "NC_EndingTotal", ctx.CurrentMultiple(), total);
}

// The page prints with Schedule 4.
void S4NT22025::S4N_S4NPrint_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("S4N", "S4NPrint", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

// --- Balance received from the auto-fill service.

// The agency's non-capital loss balance while the auto-filled balances stand.
void S4NT22025::S4N_AFR_Losses_Script(ExecutionContext& ctx) {
  const bool autoFilled = ctx.GetValueBool("AFR_Balances", "AFR_CheckNCLoss");
  const Decimal balance = ctx.GetValue("AFR_Balances", "NCL_AF");
  ctx.Assign("S4N", "AFR_Losses", ctx.CurrentMultiple(), autoFilled ? balance : ctx.ToDecimal(0));
}

// The balance less what expired and what offsets Part IV tax, up to net income before losses.
void S4NT22025::S4N_AFR_TaxableIncome_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "NIPreLosses");
  const Decimal unexpired = atLeastZero(ctx, ctx.subtract(ctx.GetValue("S4N", "AFR_Losses"), ctx.GetValue("S4N", "AFR_LossesExp")));
  const Decimal balance = atLeastZero(ctx, ctx.subtract(unexpired, ctx.GetValue("S4N", "AFR_PartIVtax")));
  ctx.Assign("S4N", "AFR_TaxableIncome", ctx.CurrentMultiple(), ctx.Minimum({netIncome, balance}));
}

}  // namespace sabrenix
