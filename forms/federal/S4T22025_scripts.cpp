// Scripts of Schedule 4 page 1: the current-year non-capital loss, the
// continuity of non-capital losses, and the schedule's inclusion flags and
// page functions.
#include "federal/S4T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A closing balance of some kind of loss is left: the print form and the
// Alberta forms follow it.
bool hasClosingBalance(ExecutionContext& ctx) {
  return ctx.gt(ctx.GetValue("S4N", "NC_EndingTotal"), 0.0) || ctx.gt(ctx.GetValue("SCH4_3", "SCH4_2_17"), 0.0) ||
         ctx.gt(ctx.GetValue("FarmLosses", "Farm_CurrentLossTotal"), 0.0) ||
         ctx.gt(ctx.GetValue("RestrictedFarmLosses", "RestrictedFarm_CurrentLossTotal"), 0.0) ||
         ctx.gt(ctx.GetValue("Sch4_5", "SCH4_3_21"), 0.0) || ctx.gt(ctx.GetValue("Sch4_6", "S4_4_113"), 0.0);
}

// An opening balance or a loss of the year is there.
bool hasOpeningBalance(ExecutionContext& ctx) {
  return ctx.gt(ctx.GetValue("S4N", "NC_OpeningTotal"), 0.0) || ctx.gt(ctx.GetValue("SCH4_2", "S4Line200"), 0.0) ||
         ctx.gt(ctx.GetValue("FarmLosses", "Farm_OpeningTotal"), 0.0) ||
         ctx.gt(ctx.GetValue("RestrictedFarmLosses", "RestrictedFarm_OpeningTotal"), 0.0) ||
         ctx.gt(ctx.GetValue("Sch4_5", "S4Line510"), 0.0) || ctx.gt(ctx.GetValue("Sch4_6", "LPLosses"), 0.0);
}

bool isAlbertaReturn(ExecutionContext& ctx) {
  return ctx.equals(ctx.GetSystemValue("Province"), 8.0);  // jurisdiction code of Alberta
}

// The agency's auto-filled balances stand for the non-capital loss continuity.
bool usesAutoFilledLosses(ExecutionContext& ctx) { return ctx.GetValueBool("AFR_Balances", "AFR_CheckNCLoss"); }

}  // namespace

// --- Filing identification, flags and page functions.

// The schedule's filing identification while it is in the return.
void S4T22025::S4_S4_2_Script(ExecutionContext& ctx) {
  const bool included = ctx.ToBool(ctx.GetValue("S4", "IncludeT2S4"));
  ctx.AssignStr("S4", "S4_2", ctx.CurrentMultiple(), included ? "004*55*1" : "");
}

// Part 1 has an amount to report (a plain sum: negative amounts offset).
void S4T22025::S4_S4_15_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S4", {ctx.GetValue("S4", "S4_16"), ctx.GetValue("S4", "S4Line100"), ctx.GetValue("S4", "S4Line102"),
             ctx.GetValue("S4", "S4Line105"), ctx.GetValue("S4", "S4Line110"), ctx.GetValue("S4", "S4_21"),
             ctx.GetValue("SCH4_2", "S4Line130"), ctx.GetValue("SCH4_2", "S4Line135"), ctx.GetValue("SCH4_2", "S4Line140"),
             ctx.GetValue("SCH4_2", "S4Line150"), ctx.GetValue("SCH4_2", "S4_26"), ctx.GetValue("SCH4_2", "S4_27"),
             ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_2", "S4Line903"),
             ctx.GetValue("SCH4_2", "S4Line911"), ctx.GetValue("SCH4_2", "S4Line912"), ctx.GetValue("SCH4_2", "S4Line913"),
             ctx.GetValue("SCH4_2", "S4_34"), ctx.GetValue("SCH4_2", "S4Line180")});
  ctx.AssignBool("S4", "S4_15", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Non-capital losses applied this year and carried back, at most amount 1P.
void S4T22025::S4_NCLApplied_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S4", "S4_21");
  const Decimal applied = ctx.add(ctx.GetValue("SCH4_2", "S4_26"), ctx.GetValue("SCH4_2", "S4_34"));
  ctx.Assign("S4", "NCLApplied", ctx.CurrentMultiple(), ctx.Minimum({available, applied}));
}

// The return has a current-year loss of any kind.
void S4T22025::S4_T2CYLosses_Script(ExecutionContext& ctx) {
  const bool hasLoss = ctx.lt(ctx.GetValue("S4", "NCLoss"), 0.0) || ctx.gt(ctx.GetValue("SCH4_3", "S4Line310"), 0.0) ||
                       ctx.gt(ctx.GetValue("S4_4", "RFLoss"), 0.0) || ctx.gt(ctx.GetValue("SCH4_2", "S4Line210"), 0.0) ||
                       ctx.gt(ctx.GetValue("Sch4_5", "S4Line510"), 0.0);
  ctx.AssignBool("S4", "T2CYLosses", ctx.CurrentMultiple(), hasLoss);
}

// Alberta's loss continuity (AT1 Schedule 10) for an Alberta return with a balance.
void S4T22025::S4_AT173PGI_Script(ExecutionContext& ctx) {
  const bool wanted = (hasClosingBalance(ctx) || hasOpeningBalance(ctx)) && isAlbertaReturn(ctx);
  ctx.AssignBool("S4", "AT173PGI", ctx.CurrentMultiple(), ctx.IncludePage(wanted, "AT173"));
}

// Alberta's loss carry-back request for an Alberta return with a closing balance.
void S4T22025::S4_AT293PGI_Script(ExecutionContext& ctx) {
  const bool wanted = hasClosingBalance(ctx) && isAlbertaReturn(ctx);
  ctx.AssignBool("S4", "AT293PGI", ctx.CurrentMultiple(), ctx.IncludePage(wanted, "AT293"));
}

// The printed Schedule 4 while any balance or loss is there.
void S4T22025::S4_S4PrintPGI_Script(ExecutionContext& ctx) {
  const bool wanted = hasClosingBalance(ctx) || hasOpeningBalance(ctx);
  ctx.AssignBool("S4", "S4PrintPGI", ctx.CurrentMultiple(), ctx.IncludePage(wanted, "S4Print"));
}

// --- Current-year non-capital loss.

// Amount 1A: net income (loss) for income tax purposes, down to the whole dollar.
void S4T22025::S4_S4_3_Script(ExecutionContext& ctx) {
  const Decimal line300 = ctx.GetValue("T2_3", "Line300");
  ctx.Assign("S4", "S4_3", ctx.CurrentMultiple(), ctx.Floor(line300));
}

// Amount 1H: the deductions 1B to 1G.
void S4T22025::S4_S4_9_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("S4", {ctx.GetValue("S4", "S4NCLDeducted"), ctx.GetValue("S4", "S4_5"), ctx.GetValue("S4", "S4_6"),
                     ctx.GetValue("S4", "S4_8"), ctx.GetValue("S4", "S4Line1F"), ctx.GetValue("S4", "S4_RIFE")});
  ctx.Assign("S4", "S4_9", ctx.CurrentMultiple(), total);
}

// Amount 1I: amount 1A less amount 1H; a positive result is 0.
void S4T22025::S4_S4_10_Script(ExecutionContext& ctx) {
  const Decimal line1A = ctx.GetValue("S4", "S4_3");
  const Decimal line1H = ctx.GetValue("S4", "S4_9");
  ctx.Assign("S4", "S4_10", ctx.CurrentMultiple(), ctx.Minimum(0.0, {ctx.subtract(line1A, line1H)}));
}

// Amount 1K: amount 1I less the section 110.5 addition (amount 1J).
void S4T22025::S4_S4_12_Script(ExecutionContext& ctx) {
  const Decimal line1I = ctx.GetValue("S4", "S4_10");
  const Decimal line1J = ctx.GetValue("S4", "S4_11");
  ctx.Assign("S4", "S4_12", ctx.CurrentMultiple(), ctx.subtract(line1I, line1J));
}

// Amount 1L: the net farm loss as a positive amount; it joins the farm losses. The part of a
// restricted farm loss that is not deductible this year (amount 4E) is already added back to net
// income on Schedule 1 line 233 and carries forward on its own, so it is not taken off twice.
void S4T22025::S4_S4_13_Script(ExecutionContext& ctx) {
  const Decimal farmIncome = ctx.GetValue("S1", "FarmIncome");
  const Decimal restrictedPart = ctx.GetValue("S4_4", "RFLoss");
  const Decimal farmLoss = ctx.Maximum(0.0, {ctx.subtract(ctx.negate(farmIncome), restrictedPart)});
  ctx.Assign("S4", "S4_13", ctx.CurrentMultiple(), ctx.lt(farmIncome, 0.0) ? farmLoss : ctx.ToDecimal(0));
}

// Amount 1M: the current-year non-capital loss, amount 1K plus amount 1L; a positive result is 0.
void S4T22025::S4_NCLoss_Script(ExecutionContext& ctx) {
  const Decimal line1K = ctx.GetValue("S4", "S4_12");
  const Decimal line1L = ctx.GetValue("S4", "S4_13");
  ctx.Assign("S4", "NCLoss", ctx.CurrentMultiple(), ctx.Minimum(0.0, {ctx.add(line1K, line1L)}));
}

// --- Continuity of non-capital losses.

// Amount 1N: losses at the end of the previous year, by year of origin or as the agency supplied them.
void S4T22025::S4_S4_16_Script(ExecutionContext& ctx) {
  const bool autoFilled = usesAutoFilledLosses(ctx);
  const Decimal agency = ctx.GetValue("AFR_Balances", "NCL_AF");
  const Decimal byYear = ctx.GetValue("S4N", "S4N_TotalNCLoss");
  ctx.Assign("S4", "S4_16", ctx.CurrentMultiple(), autoFilled ? agency : byYear);
}

// Line 100: non-capital losses expired.
void S4T22025::S4_S4Line100_Script(ExecutionContext& ctx) {
  const bool autoFilled = usesAutoFilledLosses(ctx);
  const Decimal agency = ctx.GetValue("S4N", "AFR_LossesExp");
  const Decimal byYear = ctx.GetValue("S4N", "NC_ExpiredTotal");
  ctx.Assign("S4", "S4Line100", ctx.CurrentMultiple(), autoFilled ? agency : byYear);
}

// Line 102: losses at the beginning of the year, amount 1N less line 100.
void S4T22025::S4_S4Line102_Script(ExecutionContext& ctx) {
  const Decimal line1N = ctx.GetValue("S4", "S4_16");
  const Decimal line100 = ctx.GetValue("S4", "S4Line100");
  ctx.Assign("S4", "S4Line102", ctx.CurrentMultiple(), ctx.subtract(line1N, line100));
}

// Line 110: the current-year non-capital loss (amount 1M) as a positive amount.
void S4T22025::S4_S4Line110_Script(ExecutionContext& ctx) {
  const Decimal line1M = ctx.GetValue("S4", "NCLoss");
  ctx.Assign("S4", "S4Line110", ctx.CurrentMultiple(), ctx.negate(line1M));
}

// Amount 1O: line 105 plus line 110.
void S4T22025::S4_seeCalc69x_Script(ExecutionContext& ctx) {
  const Decimal line105 = ctx.GetValue("S4", "S4Line105");
  const Decimal line110 = ctx.GetValue("S4", "S4Line110");
  ctx.Assign("S4", "seeCalc69x", ctx.CurrentMultiple(), ctx.add(line105, line110));
}

// Amount 1P: the losses available, line 102 plus amount 1O (to page 2).
void S4T22025::S4_S4_21_Script(ExecutionContext& ctx) {
  const Decimal line102 = ctx.GetValue("S4", "S4Line102");
  const Decimal line105 = ctx.GetValue("S4", "S4Line105");
  const Decimal line110 = ctx.GetValue("S4", "S4Line110");
  ctx.Assign("S4", "S4_21", ctx.CurrentMultiple(), ctx.add(ctx.add(line102, line105), line110));
}

// --- Inclusion and print flag.

// Schedule 4 is in the return: Part 1 holds an amount, or one of the other parts does.
void S4T22025::S4_IncludeT2S4_Script(ExecutionContext& ctx) {
  const Decimal part1 = ctx.Sum(
      "S4", {ctx.GetValue("S4", "S4NCLDeducted"), ctx.GetValue("S4", "S4_6"), ctx.GetValue("S4", "S4_8"),
             ctx.GetValue("S4", "S4_10"), ctx.GetValue("S4", "S4_11"), ctx.GetValue("S4", "S4_12"),
             ctx.GetValue("S4", "S4_13"), ctx.GetValue("S4", "NCLoss"), ctx.GetValue("S4", "S4_15"),
             ctx.GetValue("S4", "S4_16"), ctx.GetValue("S4", "S4Line100"), ctx.GetValue("S4", "S4Line102"),
             ctx.GetValue("S4", "S4Line105"), ctx.GetValue("S4", "S4Line110"), ctx.GetValue("S4", "S4_21"),
             ctx.GetValue("SCH4_2", "S4Line130"), ctx.GetValue("SCH4_2", "S4Line135"), ctx.GetValue("SCH4_2", "S4Line140"),
             ctx.GetValue("SCH4_2", "S4Line150"), ctx.GetValue("SCH4_2", "S4_26"), ctx.GetValue("SCH4_2", "S4_27"),
             ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_2", "S4Line903"),
             ctx.GetValue("SCH4_2", "S4Line911"), ctx.GetValue("SCH4_2", "S4Line912"), ctx.GetValue("SCH4_2", "S4Line913"),
             ctx.GetValue("SCH4_2", "S4_34"), ctx.GetValue("SCH4_2", "S4Line180")});
  const bool otherParts = ctx.ToBool(ctx.GetValue("SCH4_2", "PrintS4F")) || ctx.ToBool(ctx.GetValue("Sch4_5", "PrintS4A")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "PrintS4P"));
  ctx.AssignBool("S4", "IncludeT2S4", ctx.CurrentMultiple(), ctx.gt(part1, 0.0) || otherParts);
}

// The schedule's print flag, always set; the other entry pages copy it.
void S4T22025::S4_PrintS4_Script(ExecutionContext& ctx) { ctx.Assign("S4", "PrintS4", ctx.CurrentMultiple(), ctx.ToDecimal(1)); }

}  // namespace sabrenix
