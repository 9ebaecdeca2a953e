// Scripts of Schedule 4 page 2: the non-capital losses applied, the request
// to carry the current-year loss back, the closing balance, the capital
// losses available, and the flags of the schedule's other parts.
#include "federal/SCH4_2T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A carryback line: the request, at most what is available, not below 0.
Decimal granted(ExecutionContext& ctx, const Decimal& available, const Decimal& request) {
  return ctx.Maximum(0.0, {ctx.Minimum({available, request})});
}

// What a step of the carryback leaves for the next one, not below 0.
Decimal leftAfter(ExecutionContext& ctx, const Decimal& available, const Decimal& taken) {
  return ctx.Maximum(0.0, {ctx.subtract(available, taken)});
}

// The agency's auto-filled balances stand for the non-capital loss continuity.
bool usesAutoFilledLosses(ExecutionContext& ctx) { return ctx.GetValueBool("AFR_Balances", "AFR_CheckNCLoss"); }

// The amounts of Part 2 (capital losses), in the form's order.
Decimal capitalLossAmounts(ExecutionContext& ctx) {
  return ctx.Sum(
      "SCH4_2",
      {ctx.GetValue("SCH4_2", "S4Line200"), ctx.GetValue("SCH4_2", "S4Line205"), ctx.GetValue("SCH4_2", "SCH4_2_4"),
       ctx.GetValue("SCH4_2", "S4Line250"), ctx.GetValue("SCH4_2", "S4Line240"), ctx.GetValue("SCH4_2", "SCH4_2_7"),
       ctx.GetValue("SCH4_2", "SCH4_2_8"), ctx.GetValue("SCH4_2", "S4Line210"), ctx.GetValue("SCH4_2", "SCH4_2_10"),
       ctx.GetValue("SCH4_2", "SCH4_2_11"), ctx.GetValue("SCH4_2", "S4Line220"), ctx.GetValue("SCH4_2", "SCH4_2_15"),
       ctx.GetValue("SCH4_3", "S4Line225"), ctx.GetValue("SCH4_3", "SCH4_2_17"), ctx.GetValue("SCH4_3", "S4Line951"),
       ctx.GetValue("SCH4_3", "S4Line952"), ctx.GetValue("SCH4_3", "S4Line953"), ctx.GetValue("SCH4_3", "SCH4_2_21"),
       ctx.GetValue("SCH4_3", "S4Line280")});
}

// The amounts of Part 3 (farm losses), in the form's order.
Decimal farmLossAmounts(ExecutionContext& ctx) {
  return ctx.Sum(
      "SCH4_2",
      {ctx.GetValue("SCH4_3", "SCH4_2_26"), ctx.GetValue("SCH4_3", "S4Line300"), ctx.GetValue("SCH4_3", "S4Line302"),
       ctx.GetValue("SCH4_3", "S4Line305"), ctx.GetValue("SCH4_3", "S4Line310"), ctx.GetValue("SCH4_3", "SCH4_2_31"),
       ctx.GetValue("SCH4_3", "S4Line330"), ctx.GetValue("SCH4_3", "S4Line335"), ctx.GetValue("SCH4_3", "S4Line340"),
       ctx.GetValue("SCH4_3", "S4Line350"), ctx.GetValue("SCH4_3", "SCH4_2_36"), ctx.GetValue("SCH4_3", "SCH4_2_37"),
       ctx.GetValue("SCH4_3", "S4Line921"), ctx.GetValue("SCH4_3", "S4Line922"), ctx.GetValue("SCH4_3", "S4Line923"),
       ctx.GetValue("SCH4_3", "S4Line931"), ctx.GetValue("SCH4_3", "S4Line932"), ctx.GetValue("SCH4_3", "S4Line933"),
       ctx.GetValue("SCH4_3", "SCH4_2_44"), ctx.GetValue("SCH4_3", "S4Line380")});
}

}  // namespace

// --- Flags of the other parts.

// Part 2 (capital losses) holds an amount.
void SCH4_2T22025::SCH4_2_SCH4_2_1_Script(ExecutionContext& ctx) {
  const Decimal total = capitalLossAmounts(ctx);
  ctx.AssignBool("SCH4_2", "SCH4_2_1", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Part 3 (farm losses) holds an amount.
void SCH4_2T22025::SCH4_2_SCH4_2_25_Script(ExecutionContext& ctx) {
  const Decimal total = farmLossAmounts(ctx);
  ctx.AssignBool("SCH4_2", "SCH4_2_25", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Farm losses used this year (applied and carried back), at most amount 3B.
void SCH4_2T22025::SCH4_2_FLApplied_Script(ExecutionContext& ctx) {
  const Decimal line3B = ctx.GetValue("SCH4_3", "SCH4_2_31");
  const Decimal used = ctx.add(ctx.GetValue("SCH4_3", "SCH4_2_36"), ctx.GetValue("SCH4_3", "SCH4_2_44"));
  ctx.Assign("SCH4_2", "FLApplied", ctx.CurrentMultiple(), ctx.Minimum({line3B, used}));
}

// The capital losses carried back exceed what is left after line 225.
void SCH4_2T22025::SCH4_2_CLError_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.GetValue("SCH4_3", "SCH4_2_17");
  const Decimal carriedBack = ctx.GetValue("SCH4_3", "SCH4_2_21");
  ctx.AssignBool("SCH4_2", "CLError", ctx.CurrentMultiple(), ctx.lt(left, carriedBack));
}

// Capital losses used this year (applied and carried back), at most amount 2F.
void SCH4_2T22025::SCH4_2_CLApplied_Script(ExecutionContext& ctx) {
  const Decimal line2F = ctx.GetValue("SCH4_2", "SCH4_2_15");
  const Decimal used = ctx.add(ctx.GetValue("SCH4_3", "S4Line225"), ctx.GetValue("SCH4_3", "SCH4_2_21"));
  ctx.Assign("SCH4_2", "CLApplied", ctx.CurrentMultiple(), ctx.Minimum({line2F, used}));
}

// Part 4 (restricted farm losses) holds an amount or the year has such a loss.
void SCH4_2T22025::SCH4_2_SCH4_2_48_Script(ExecutionContext& ctx) {
  const bool currentLoss = ctx.gt(ctx.GetValue("S4_4", "RFLoss"), 0.0);
  const Decimal total = ctx.Sum(
      "SCH4_3", {ctx.GetValue("S4_4", "S4Line400"), ctx.GetValue("S4_4", "S4Line402"), ctx.GetValue("S4_4", "S4Line405"),
                 ctx.GetValue("S4_4", "S4Line410"), ctx.GetValue("S4_4", "SCH4_3_6"), ctx.GetValue("S4_4", "S4Line430"),
                 ctx.GetValue("S4_4", "S4Line440"), ctx.GetValue("S4_4", "S4Line450"), ctx.GetValue("S4_4", "SCH4_3_10"),
                 ctx.GetValue("S4_4", "SCH4_3_11"), ctx.GetValue("S4_4", "S4Line941"), ctx.GetValue("S4_4", "S4Line942"),
                 ctx.GetValue("S4_4", "S4Line943"), ctx.GetValue("S4_4", "SCH4_3_15"), ctx.GetValue("S4_4", "S4Line480")});
  const bool amounts = ctx.gt(total, 0.0);
  ctx.AssignBool("SCH4_2", "SCH4_2_48", ctx.CurrentMultiple(), currentLoss || amounts);
}

// The capital, farm or restricted farm loss parts hold an amount.
void SCH4_2T22025::SCH4_2_PrintS4F_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("SCH4_2", {capitalLossAmounts(ctx), ctx.GetValue("SCH4_2", "CLError"), ctx.GetValue("SCH4_2", "CLApplied"),
                                           ctx.GetValue("SCH4_2", "SCH4_2_25"), farmLossAmounts(ctx)});
  const Decimal restrictedFarmLoss = ctx.GetValue("S4_4", "RFLoss");
  ctx.AssignBool("SCH4_2", "PrintS4F", ctx.CurrentMultiple(), ctx.gt(ctx.add(total, restrictedFarmLoss), 0.0));
}

// --- Part 1: losses applied.

// Line 130: non-capital losses of previous years applied against taxable income (to T2 line 331).
void SCH4_2T22025::SCH4_2_S4Line130_Script(ExecutionContext& ctx) {
  const bool autoFilled = usesAutoFilledLosses(ctx);
  const Decimal agency = ctx.GetValue("S4N", "AFR_TaxableIncome");
  const Decimal byYear = ctx.GetValue("S4N", "NC_TaxableIncomeTotal");
  ctx.Assign("SCH4_2", "S4Line130", ctx.CurrentMultiple(), autoFilled ? agency : byYear);
}

// Line 135: non-capital losses applied against taxable dividends subject to Part IV tax.
void SCH4_2T22025::SCH4_2_S4Line135_Script(ExecutionContext& ctx) {
  const bool autoFilled = usesAutoFilledLosses(ctx);
  const Decimal agency = ctx.GetValue("S4N", "AFR_PartIVtax");
  const Decimal byYear = ctx.GetValue("S4N", "NC_PartIVtaxTotal");
  ctx.Assign("SCH4_2", "S4Line135", ctx.CurrentMultiple(), autoFilled ? agency : byYear);
}

// Amount 1Q: lines 130, 135, 140 and 150.
void SCH4_2T22025::SCH4_2_S4_26_Script(ExecutionContext& ctx) {
  const Decimal line130 = ctx.GetValue("SCH4_2", "S4Line130");
  const Decimal line135 = ctx.GetValue("SCH4_2", "S4Line135");
  const Decimal line140 = ctx.GetValue("SCH4_2", "S4Line140");
  const Decimal line150 = ctx.GetValue("SCH4_2", "S4Line150");
  ctx.Assign("SCH4_2", "S4_26", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.add(line130, line135), line140), line150));
}

// The carrybacks granted exceed the current-year loss (a check for the diagnostics).
void SCH4_2T22025::SCH4_2_S4_Loss901_Script(ExecutionContext& ctx) {
  const Decimal carriedBack =
      ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_2", "S4Line902")),
                                      ctx.GetValue("SCH4_2", "S4Line903")),
                              ctx.GetValue("SCH4_2", "S4Line911")),
                      ctx.GetValue("SCH4_2", "S4Line912")),
              ctx.GetValue("SCH4_2", "S4Line913"));
  const Decimal currentLoss = ctx.negate(ctx.GetValue("S4", "NCLoss"));
  ctx.AssignBool("SCH4_2", "S4_Loss901", ctx.CurrentMultiple(), ctx.gt(carriedBack, currentLoss));
}

// Amount 1R: losses before any carryback, amount 1P less amount 1Q, not below 0.
void SCH4_2T22025::SCH4_2_S4_27_Script(ExecutionContext& ctx) {
  const Decimal line1P = ctx.GetValue("S4", "S4_21");
  const Decimal line1Q = ctx.GetValue("SCH4_2", "S4_26");
  ctx.Assign("SCH4_2", "S4_27", ctx.CurrentMultiple(), leftAfter(ctx, line1P, line1Q));
}

// --- Part 1: the carryback request.

// Third previous year: the current-year loss, at most what is left before any carryback.
void SCH4_2T22025::SCH4_2_NC_Loosvavail3_Script(ExecutionContext& ctx) {
  const Decimal line1R = ctx.GetValue("SCH4_2", "S4_27");
  const Decimal currentLoss = ctx.negate(ctx.GetValue("S4", "NCLoss"));
  ctx.Assign("SCH4_2", "NC_Loosvavail3", ctx.CurrentMultiple(), ctx.Minimum({line1R, currentLoss}));
}

// Line 903: carried back to reduce the third previous year's taxable income.
void SCH4_2T22025::SCH4_2_S4Line903_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail3");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line903_Data");
  ctx.Assign("SCH4_2", "S4Line903", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// What the third year leaves for its taxable dividends subject to Part IV tax.
void SCH4_2T22025::SCH4_2_NCIV_LossAvailable3_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail3");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line903_Data");
  ctx.Assign("SCH4_2", "NCIV_LossAvailable3", ctx.CurrentMultiple(), leftAfter(ctx, available, request));
}

// Line 913: carried back against the third previous year's Part IV dividends.
void SCH4_2T22025::SCH4_2_S4Line913_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NCIV_LossAvailable3");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line913_Data");
  ctx.Assign("SCH4_2", "S4Line913", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year: what the third year left.
void SCH4_2T22025::SCH4_2_NC_Loosvavail2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail3");
  const Decimal taken = ctx.add(ctx.GetValue("SCH4_2", "S4Line903"), ctx.GetValue("SCH4_2", "S4Line913"));
  ctx.Assign("SCH4_2", "NC_Loosvavail2", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 902: carried back to reduce the second previous year's taxable income.
void SCH4_2T22025::SCH4_2_S4Line902_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail2");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line902_Data");
  ctx.Assign("SCH4_2", "S4Line902", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// What the second year leaves for its Part IV dividends.
void SCH4_2T22025::SCH4_2_NCIV_LossAvailable2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail2");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line902_Data");
  ctx.Assign("SCH4_2", "NCIV_LossAvailable2", ctx.CurrentMultiple(), leftAfter(ctx, available, request));
}

// Line 912: carried back against the second previous year's Part IV dividends.
void SCH4_2T22025::SCH4_2_S4Line912_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NCIV_LossAvailable2");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line912_Data");
  ctx.Assign("SCH4_2", "S4Line912", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// First previous year: what the second year left.
void SCH4_2T22025::SCH4_2_NC_Loosvavail1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail2");
  const Decimal taken = ctx.add(ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_2", "S4Line912"));
  ctx.Assign("SCH4_2", "NC_Loosvavail1", ctx.CurrentMultiple(), leftAfter(ctx, available, taken));
}

// Line 901: carried back to reduce the first previous year's taxable income.
void SCH4_2T22025::SCH4_2_S4Line901_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail1");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line901_Data");
  ctx.Assign("SCH4_2", "S4Line901", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// What the first year leaves for its Part IV dividends.
void SCH4_2T22025::SCH4_2_NCIV_LossAvailable1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NC_Loosvavail1");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line901_Data");
  ctx.Assign("SCH4_2", "NCIV_LossAvailable1", ctx.CurrentMultiple(), leftAfter(ctx, available, request));
}

// Line 911: carried back against the first previous year's Part IV dividends.
void SCH4_2T22025::SCH4_2_S4Line911_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("SCH4_2", "NCIV_LossAvailable1");
  const Decimal request = ctx.GetValue("SCH4_2", "S4Line911_Data");
  ctx.Assign("SCH4_2", "S4Line911", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Amount 1S: the carrybacks granted, lines 901 to 913.
void SCH4_2T22025::SCH4_2_S4_34_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("SCH4_2", {ctx.GetValue("SCH4_2", "S4Line901"), ctx.GetValue("SCH4_2", "S4Line902"), ctx.GetValue("SCH4_2", "S4Line903"),
                         ctx.GetValue("SCH4_2", "S4Line911"), ctx.GetValue("SCH4_2", "S4Line912"), ctx.GetValue("SCH4_2", "S4Line913")});
  ctx.Assign("SCH4_2", "S4_34", ctx.CurrentMultiple(), total);
}

// Line 180: the closing balance carried forward, amount 1R less amount 1S, not below 0.
void SCH4_2T22025::SCH4_2_S4Line180_Script(ExecutionContext& ctx) {
  const Decimal line1R = ctx.GetValue("SCH4_2", "S4_27");
  const Decimal line1S = ctx.GetValue("SCH4_2", "S4_34");
  ctx.Assign("SCH4_2", "S4Line180", ctx.CurrentMultiple(), leftAfter(ctx, line1R, line1S));
}

// --- Part 2: capital losses.

// Line 200: capital losses at the end of the previous year, as the agency or last year's return gives them.
void SCH4_2T22025::SCH4_2_S4Line200_Script(ExecutionContext& ctx) {
  const bool autoFilled = ctx.GetValueBool("AFR_Balances", "AFR_CheckCLoss");
  const Decimal agency = ctx.GetValue("AFR_Balances", "CL_AF");
  const Decimal rolledForward = ctx.GetValue("AFR_Balances", "CL_RF");
  ctx.Assign("SCH4_2", "S4Line200", ctx.CurrentMultiple(), autoFilled ? agency : rolledForward);
}

// Subtotal: line 200 plus line 205.
void SCH4_2T22025::SCH4_2_seeCalc204_Script(ExecutionContext& ctx) {
  const Decimal line200 = ctx.GetValue("SCH4_2", "S4Line200");
  const Decimal line205 = ctx.GetValue("SCH4_2", "S4Line205");
  ctx.Assign("SCH4_2", "seeCalc204", ctx.CurrentMultiple(), ctx.add(line200, line205));
}

// Amount 2A: the same subtotal in the outer column.
void SCH4_2T22025::SCH4_2_SCH4_2_4_Script(ExecutionContext& ctx) {
  const Decimal line200 = ctx.GetValue("SCH4_2", "S4Line200");
  const Decimal line205 = ctx.GetValue("SCH4_2", "S4Line205");
  ctx.Assign("SCH4_2", "SCH4_2_4", ctx.CurrentMultiple(), ctx.add(line200, line205));
}

// Subtotal: line 250 plus line 240.
void SCH4_2T22025::SCH4_2_seeCalc205_Script(ExecutionContext& ctx) {
  const Decimal line250 = ctx.GetValue("SCH4_2", "S4Line250");
  const Decimal line240 = ctx.GetValue("SCH4_2", "S4Line240");
  ctx.Assign("SCH4_2", "seeCalc205", ctx.CurrentMultiple(), ctx.add(line250, line240));
}

// Amount 2B: the same subtotal in the outer column.
void SCH4_2T22025::SCH4_2_SCH4_2_7_Script(ExecutionContext& ctx) {
  const Decimal line250 = ctx.GetValue("SCH4_2", "S4Line250");
  const Decimal line240 = ctx.GetValue("SCH4_2", "S4Line240");
  ctx.Assign("SCH4_2", "SCH4_2_7", ctx.CurrentMultiple(), ctx.add(line250, line240));
}

// Amount 2C: amount 2A less amount 2B, not below 0.
void SCH4_2T22025::SCH4_2_SCH4_2_8_Script(ExecutionContext& ctx) {
  const Decimal line2A = ctx.GetValue("SCH4_2", "SCH4_2_4");
  const Decimal line2B = ctx.GetValue("SCH4_2", "SCH4_2_7");
  ctx.Assign("SCH4_2", "SCH4_2_8", ctx.CurrentMultiple(), leftAfter(ctx, line2A, line2B));
}

// Line 215: the lesser of amount 2D and amount 2E, not below 0.
void SCH4_2T22025::SCH4_2_S4Line215_Script(ExecutionContext& ctx) {
  const Decimal line2D = ctx.GetValue("SCH4_2", "SCH4_2_10");
  const Decimal line2E = ctx.GetValue("SCH4_2", "SCH4_2_11");
  ctx.Assign("SCH4_2", "S4Line215", ctx.CurrentMultiple(), granted(ctx, line2D, line2E));
}

// The losses applied (amount 1Q) exceed amount 1P (a check for the diagnostics).
void SCH4_2T22025::SCH4_2_S4Losses_Diag_Script(ExecutionContext& ctx) {
  const Decimal line1Q = ctx.GetValue("SCH4_2", "S4_26");
  const Decimal line1P = ctx.GetValue("S4", "S4_21");
  ctx.AssignBool("SCH4_2", "S4Losses_Diag", ctx.CurrentMultiple(), ctx.gt(line1Q, line1P));
}

// Line 220: the ABILs expired as non-capital losses grossed up by the inclusion rate, line 215 divided by 0.5.
void SCH4_2T22025::SCH4_2_S4Line220_Script(ExecutionContext& ctx) {
  const Decimal line215 = ctx.GetValue("SCH4_2", "S4Line215");
  ctx.Assign("SCH4_2", "S4Line220", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(line215, 0.5), 0));  // capital gains inclusion rate
}

// Amount 2F: capital losses available, amount 2C plus lines 210 and 220 (to page 3).
void SCH4_2T22025::SCH4_2_SCH4_2_15_Script(ExecutionContext& ctx) {
  const Decimal line2C = ctx.GetValue("SCH4_2", "SCH4_2_8");
  const Decimal line210 = ctx.GetValue("SCH4_2", "S4Line210");
  const Decimal line220 = ctx.GetValue("SCH4_2", "S4Line220");
  ctx.Assign("SCH4_2", "SCH4_2_15", ctx.CurrentMultiple(), ctx.add(ctx.add(line2C, line210), line220));
}

}  // namespace sabrenix
