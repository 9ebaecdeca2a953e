// Scripts of Schedule 3, page 2, below the rows: the Part 1 totals carried
// from copy to copy, Part 2 (Part IV tax payable, line 360), the ERDTOH
// lines 2E to 2G, the Part IV income the loss pages limit by, and the footer.
#include "federal/S3_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A row's column J or K counted in the connected total or in the other one.
Decimal whenConnected(ExecutionContext& ctx, bool connected, bool wanted, const Decimal& amount) {
  return connected == wanted ? amount : ctx.ToDecimal(0);
}

// Part 2 is worked on the copy that carries the dividends-paid page numbered
// as this copy.
bool isPart2Copy(ExecutionContext& ctx) {
  return ctx.equals(ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S3B", "S3BPageNo"), 1.0));
}

}  // namespace

// --- Part 1 totals, running from copy to copy.

// 1F: column K of the connected payers.
void S3_2T22025::S3_2_S3Line1F_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetPrevious("S3_2", "S3Line1F"),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected1"), true, ctx.GetValue("S3_2", "DivCreditAfter1")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected2"), true, ctx.GetValue("S3_2", "DivCreditAfter2")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected3"), true, ctx.GetValue("S3_2", "DivCreditAfter3")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected4"), true, ctx.GetValue("S3_2", "DivCreditAfter4")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected5"), true, ctx.GetValue("S3_2", "DivCreditAfter5")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected6"), true, ctx.GetValue("S3_2", "DivCreditAfter6")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected7"), true, ctx.GetValue("S3_2", "DivCreditAfter7")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected8"), true, ctx.GetValue("S3_2", "DivCreditAfter8")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected9"), true, ctx.GetValue("S3_2", "DivCreditAfter9"))});
  ctx.Assign("S3_2", "S3Line1F", ctx.CurrentMultiple(), total);
}

// 1G: column K of the payers not connected.
void S3_2T22025::S3_2_S3_2Line1F_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetPrevious("S3_2", "S3_2Line1F"),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected1"), false, ctx.GetValue("S3_2", "DivCreditAfter1")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected2"), false, ctx.GetValue("S3_2", "DivCreditAfter2")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected3"), false, ctx.GetValue("S3_2", "DivCreditAfter3")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected4"), false, ctx.GetValue("S3_2", "DivCreditAfter4")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected5"), false, ctx.GetValue("S3_2", "DivCreditAfter5")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected6"), false, ctx.GetValue("S3_2", "DivCreditAfter6")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected7"), false, ctx.GetValue("S3_2", "DivCreditAfter7")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected8"), false, ctx.GetValue("S3_2", "DivCreditAfter8")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected9"), false, ctx.GetValue("S3_2", "DivCreditAfter9"))});
  ctx.Assign("S3_2", "S3_2Line1F", ctx.CurrentMultiple(), total);
}

// 1H: Part IV tax before deductions (1F + 1G), amount 2A through T2 page 8.
void S3_2T22025::S3_2_S3ColumnI_Script(ExecutionContext& ctx) {
  const Decimal connected = ctx.GetValue("S3_2", "S3Line1F");
  const Decimal others = ctx.GetValue("S3_2", "S3_2Line1F");
  ctx.Assign("S3_2", "S3ColumnI", ctx.CurrentMultiple(), ctx.add(connected, others));
}

// 1I: column J of the connected payers.
void S3_2T22025::S3_2_S3Line1I_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetPrevious("S3_2", "S3Line1I"),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected1"), true, ctx.GetValue("S3_2", "S3A_189")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected2"), true, ctx.GetValue("S3_2", "S3A_197")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected3"), true, ctx.GetValue("S3_2", "S3A_205")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected4"), true, ctx.GetValue("S3_2", "S3A_213")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected5"), true, ctx.GetValue("S3_2", "S3A_221")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected6"), true, ctx.GetValue("S3_2", "S3A_229")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected7"), true, ctx.GetValue("S3_2", "S3A_237")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected8"), true, ctx.GetValue("S3_2", "S3A_245")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected9"), true, ctx.GetValue("S3_2", "S3A_253"))});
  ctx.Assign("S3_2", "S3Line1I", ctx.CurrentMultiple(), total);
}

// 1J: column J of the payers not connected.
void S3_2T22025::S3_2_S3Line1J_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetPrevious("S3_2", "S3Line1J"),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected1"), false, ctx.GetValue("S3_2", "S3A_189")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected2"), false, ctx.GetValue("S3_2", "S3A_197")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected3"), false, ctx.GetValue("S3_2", "S3A_205")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected4"), false, ctx.GetValue("S3_2", "S3A_213")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected5"), false, ctx.GetValue("S3_2", "S3A_221")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected6"), false, ctx.GetValue("S3_2", "S3A_229")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected7"), false, ctx.GetValue("S3_2", "S3A_237")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected8"), false, ctx.GetValue("S3_2", "S3A_245")),
                                     whenConnected(ctx, ctx.GetRelatedValueBool("S3A", "Connected9"), false, ctx.GetValue("S3_2", "S3A_253"))});
  ctx.Assign("S3_2", "S3Line1J", ctx.CurrentMultiple(), total);
}

// 1K: Part IV tax on eligible dividends (1I + 1J).
void S3_2T22025::S3_2_S3ColumnK_Script(ExecutionContext& ctx) {
  const Decimal connected = ctx.GetValue("S3_2", "S3Line1I");
  const Decimal others = ctx.GetValue("S3_2", "S3Line1J");
  ctx.Assign("S3_2", "S3ColumnK", ctx.CurrentMultiple(), ctx.add(connected, others));
}

// 1L: Part IV tax on dividends other than eligible dividends (1H - 1K).
void S3_2T22025::S3_2_seeCalc184_Script(ExecutionContext& ctx) {
  const Decimal beforeDeductions = ctx.GetValue("S3_2", "S3ColumnI");
  const Decimal onEligible = ctx.GetValue("S3_2", "S3ColumnK");
  ctx.Assign("S3_2", "seeCalc184", ctx.CurrentMultiple(), ctx.subtract(beforeDeductions, onEligible));
}

// --- Part 2: Part IV tax payable.

// 2A: amount 1H, as T2 page 8 takes it.
void S3_2T22025::S3_2_S3B_6_Script(ExecutionContext& ctx) {
  ctx.Assign("S3_2", "S3B_6", ctx.CurrentMultiple(), ctx.GetValue("T2_8", "S3ColumnITotal"));
}

// 2B: 2A less the Part IV.I tax of line 320; it may be negative.
void S3_2T22025::S3_2_PtIVTaxPayable_Script(ExecutionContext& ctx) {
  const Decimal beforeDeductions = ctx.GetValue("S3_2", "S3B_6");
  const Decimal partIVI = ctx.GetValue("S3_2", "S3Line320");
  ctx.Assign("S3_2", "PtIVTaxPayable", ctx.CurrentMultiple(), ctx.subtract(beforeDeductions, partIVI));
}

// Line 330: the current-year non-capital loss applied to Part IV tax.
void S3_2T22025::S3_2_S3Line330_Script(ExecutionContext& ctx) {
  Decimal loss = ctx.ToDecimal(0);
  if (isPart2Copy(ctx)) loss = ctx.GetValue("S4N", "NC_PartIVtax1");
  ctx.Assign("S3_2", "S3Line330", ctx.CurrentMultiple(), loss);
}

// Line 335: the rest of the non-capital losses applied, not below 0.
void S3_2T22025::S3_2_S3Line335_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  if (isPart2Copy(ctx)) {
    const Decimal total = ctx.GetValue("S4N", "NC_PartIVtaxTotal");
    losses = ctx.Maximum(0.0, {ctx.subtract(total, ctx.GetValue("S3_2", "S3Line330"))});
  }
  ctx.Assign("S3_2", "S3Line335", ctx.CurrentMultiple(), losses);
}

// Line 340: farm losses applied, up to the current-year farm loss.
void S3_2T22025::S3_2_S3Line340_Script(ExecutionContext& ctx) {
  Decimal loss = ctx.GetPrevious("S3_2", "S3Line340");
  if (isPart2Copy(ctx)) loss = ctx.Minimum({ctx.GetValue("SCH4_3", "S4Line310"), ctx.GetValue("SCH4_3", "S4Line335")});
  ctx.Assign("S3_2", "S3Line340", ctx.CurrentMultiple(), loss);
}

// Line 345: farm losses applied beyond the current-year farm loss.
void S3_2T22025::S3_2_S3Line345_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.GetPrevious("S3_2", "S3Line345");
  if (isPart2Copy(ctx)) {
    const Decimal applied = ctx.GetValue("SCH4_3", "S4Line335");
    losses = ctx.Maximum(0.0, {ctx.subtract(applied, ctx.GetValue("SCH4_3", "S4Line310"))});
  }
  ctx.Assign("S3_2", "S3Line345", ctx.CurrentMultiple(), losses);
}

// 2C: total losses applied against Part IV tax, lines 330 to 345.
void S3_2T22025::S3_2_S3B_18_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetValue("S3_2", "S3Line330"), ctx.GetValue("S3_2", "S3Line335"),
                                         ctx.GetValue("S3_2", "S3Line340"), ctx.GetValue("S3_2", "S3Line345")});
  ctx.Assign("S3_2", "S3B_18", ctx.CurrentMultiple(), total);
}

// 2D: 2C at 38 1/3 % (taken as 0.38333), in whole dollars, times the totals switch.
void S3_2T22025::S3_2_S3B_19_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("S3_2", "S3B_18");
  const Decimal totalsSwitch = ctx.GetValue("S3B", "S3B_4");
  ctx.Assign("S3_2", "S3B_19", ctx.CurrentMultiple(), ctx.multiply(ctx.Round(ctx.multiply(losses, 0.38333), 0), totalsSwitch));
}

// Line 360, Part IV tax payable (to T2 line 712): 2B - 2D, not below 0.
void S3_2T22025::S3_2_PtIVTax_Script(ExecutionContext& ctx) {
  Decimal tax = ctx.ToDecimal(0);
  if (isPart2Copy(ctx)) tax = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S3_2", "PtIVTaxPayable"), ctx.GetValue("S3_2", "S3B_19"))});
  ctx.Assign("S3_2", "PtIVTax", ctx.CurrentMultiple(), tax);
}

// --- ERDTOH lines and Part IV income.

// 2E: column L of the rows, running from copy to copy like the Part 1
// totals, so that the last copy, which T2 page 7 and the loss pages read,
// holds every connected payer's.
void S3_2T22025::S3_2_S3Line2E_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3_2", {ctx.GetPrevious("S3_2", "S3Line2E"),
                                         ctx.GetValue("S3_2", "S3A_Line280_1"),
                                         ctx.GetValue("S3_2", "S3A_Line280_2"),
                                         ctx.GetValue("S3_2", "S3A_Line280_3"),
                                         ctx.GetValue("S3_2", "S3A_Line280_4"),
                                         ctx.GetValue("S3_2", "S3A_Line280_5"),
                                         ctx.GetValue("S3_2", "S3A_Line280_6"),
                                         ctx.GetValue("S3_2", "S3A_Line280_7"),
                                         ctx.GetValue("S3_2", "S3A_Line280_8"),
                                         ctx.GetValue("S3_2", "S3A_Line280_9")});
  ctx.Assign("S3_2", "S3Line2E", ctx.CurrentMultiple(), total);
}

// 2G, to amount C on T2 page 7: 2E less Schedule 43's amount 4A, not below 0.
void S3_2T22025::S3_2_S3Line2G_Script(ExecutionContext& ctx) {
  const Decimal beforeDeductions = ctx.GetValue("S3_2", "S3Line2E");
  const Decimal partIVI = ctx.GetValue("S3_2", "S3Line2F");
  ctx.Assign("S3_2", "S3Line2G", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(beforeDeductions, partIVI)}));
}

// 2E grossed up at one third, in whole dollars.
void S3_2T22025::S3_2_PtIVIncomeBefore16_Script(ExecutionContext& ctx) {
  const Decimal tax = ctx.GetValue("S3_2", "S3Line2E");
  ctx.Assign("S3_2", "PtIVIncomeBefore16", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(tax, 0.33333333), 0));
}

// The Part IV income the farm and non-capital losses are limited by.
void S3_2T22025::S3_2_PtIVIncome_Script(ExecutionContext& ctx) {
  const Decimal before = ctx.GetValue("S3_2", "PtIVIncomeBefore16");
  const Decimal after = ctx.GetValue("S3_2", "PtIVIncomeAfter16");
  ctx.Assign("S3_2", "PtIVIncome", ctx.CurrentMultiple(), ctx.add(before, after));
}

// --- Footer and print flag.

void S3_2T22025::S3_2_seeCalc577_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S3_2", "seeCalc577", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with the dividends-paid page of its copy.
void S3_2T22025::S3_2_PrintS3_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S3_2", "PrintS3_2", ctx.CurrentMultiple(), ctx.GetValue("S3B", "IncludeT2S3B"));
}

// --- A review check: a connected payer cannot refund more than it paid.

// YES when any payer row of this copy shows a dividend refund (column I)
// above the taxable dividends its payer paid (column H); rows of payers not
// connected show neither and never count.
void S3_2T22025::S3_2_S3_2RefundHigher_Script(ExecutionContext& ctx) {
  const bool higher = ctx.gt(ctx.GetValue("S3_2", "S3A_188"), ctx.GetValue("S3_2", "S3A_187")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_196"), ctx.GetValue("S3_2", "S3A_195")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_204"), ctx.GetValue("S3_2", "S3A_203")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_212"), ctx.GetValue("S3_2", "S3A_211")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_220"), ctx.GetValue("S3_2", "S3A_219")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_228"), ctx.GetValue("S3_2", "S3A_227")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_236"), ctx.GetValue("S3_2", "S3A_235")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_244"), ctx.GetValue("S3_2", "S3A_243")) ||
                      ctx.gt(ctx.GetValue("S3_2", "S3A_252"), ctx.GetValue("S3_2", "S3A_251"));
  ctx.AssignBool("S3_2", "S3_2RefundHigher", ctx.CurrentMultiple(), higher);
}

}  // namespace sabrenix
