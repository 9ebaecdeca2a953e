// Scripts of Schedule 53, page 1: the general rate income pool at the end of
// the year (lines 100 to 590), whether the schedule applies, and its header.
#include <string>

#include "federal/S53T22025.h"
#include "federal/pool_schedule_header_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S53", field, ctx.CurrentMultiple(), value); }

}  // namespace

// --- Filing markers, inclusion and print flags.

void S53T22025::S53_S53_1_Script(ExecutionContext& ctx) { ctx.AssignNum("S53", "S53_1", ctx.CurrentMultiple(), 1); }

void S53T22025::S53_S53_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S53", "S53_2", ctx.CurrentMultiple(), "053*55*1"); }

void S53T22025::S53_S53_6_Script(ExecutionContext& ctx) { ctx.AssignNum("S53", "S53_6", ctx.CurrentMultiple(), 1); }

// Pages 3 and 4 (the multi-copy form of parts 3 and 4) come with page 1,
// whatever the amounts; the result counts the inclusions the engine granted.
void S53T22025::S53_S53_34_Script(ExecutionContext& ctx) {
  const bool page3 = ctx.IncludePageNum(1, "S53_3");
  const bool page4 = ctx.IncludePageNum(1, ctx.ToDecimal(124));
  assign(ctx, "S53_34", ctx.add(ctx.ToDecimalBool(page3), ctx.ToDecimalBool(page4)));
}

// The schedule applies to a CCPC throughout the year with some pool line
// other than zero (lines 110 to 140 and the subtotals do not count), or with
// Part III.1 tax on Schedule 55.
void S53T22025::S53_IncludeS53_Script(ExecutionContext& ctx) {
  if (!ctx.GetValueBool("T2_4", "CCPCAllYear")) {
    ctx.AssignBool("S53", "IncludeS53", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal counted = ctx.Count("S53", {ctx.GetValue("S53", "S53Line100"), ctx.GetValue("S53", "S53Line150"),
                                            ctx.GetValue("S53", "S53Line190"), ctx.GetValue("S53", "S53Line200"),
                                            ctx.GetValue("S53", "S53Line210"), ctx.GetValue("S53", "S53Line220"),
                                            ctx.GetValue("S53", "S53Line230"), ctx.GetValue("S53", "S53Line240"),
                                            ctx.GetValue("S53", "S53Line290"), ctx.GetValue("S53", "S53Line300"),
                                            ctx.GetValue("S53", "S53Line310"), ctx.GetValue("S53", "S53Line490"),
                                            ctx.GetValue("S53", "S53Line560"), ctx.GetValue("S53", "S53Line590")});
  const bool partIII1Tax = ctx.gt(ctx.GetValue("S55", "S55Line190"), 0.0);
  ctx.AssignBool("S53", "IncludeS53", ctx.CurrentMultiple(), ctx.notEquals(counted, 0.0) || partIII1Tax);
}

// Schedule 55 joins the return once there is a pool, positive or negative.
void S53T22025::S53_seePageFunctionField25_Script(ExecutionContext& ctx) {
  const bool hasPool = ctx.notEquals(ctx.GetValue("S53", "S53Line590"), 0.0);
  ctx.AssignBool("S53", "seePageFunctionField25", ctx.CurrentMultiple(), ctx.IncludePage(hasPool, "S55"));
}

// The schedule prints exactly when it applies.
void S53T22025::S53_PrintS53_Script(ExecutionContext& ctx) { assign(ctx, "PrintS53", ctx.GetValue("S53", "IncludeS53")); }

// --- Schedule header.

void S53T22025::S53_S53_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53", "S53_40", ctx.CurrentMultiple(), pool_schedule_header::corporationName(ctx));
}

void S53T22025::S53_S53_41_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53", "S53_41", ctx.CurrentMultiple(), pool_schedule_header::businessNumberLine(ctx));
}

void S53T22025::S53_S53_4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53", "S53_4", ctx.CurrentMultiple(), pool_schedule_header::fiscalYearEnd(ctx));
}

void S53T22025::S53_S53_33_Script(ExecutionContext& ctx) { ctx.AssignStr("S53", "S53_33", ctx.CurrentMultiple(), versionStampWithBuild(ctx)); }

// --- The pool.

// Line 100: the pool at the end of the previous year, from the agency's
// balances when the preparer chose them, else from last year's return.
void S53T22025::S53_S53Line100_Script(ExecutionContext& ctx) {
  const bool autoFill = ctx.GetValueBool("AFR_Balances", "AFR_CheckGRIP");
  const Decimal fromAgency = ctx.GetValue("AFR_Balances", "GRIP_AF");
  const Decimal fromLastYear = ctx.GetValue("AFR_Balances", "GRIP_RF");
  assign(ctx, "S53Line100", autoFill ? fromAgency : fromLastYear);
}

// Line 110: taxable income, never below zero.
void S53T22025::S53_S53Line110_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line110", ctx.Maximum(0.0, {ctx.GetValue("T2_3", "TaxableIncome")}));
}

// Line 140: aggregate investment income of a CCPC, at most taxable income.
void S53T22025::S53_S53Line140_Script(ExecutionContext& ctx) {
  const bool ccpc = ctx.GetValueBool("ID", "CCPC");
  const Decimal investmentIncome = ctx.GetValue("T2_6", "Line440");
  const Decimal taxableIncome = ctx.GetValue("T2_3", "TaxableIncome");
  assign(ctx, "S53Line140", ccpc ? ctx.Maximum(0.0, {ctx.Minimum({investmentIncome, taxableIncome})}) : ctx.ToDecimal(0.0));
}

void S53T22025::S53_S53_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_12", ctx.add(ctx.GetValue("S53", "S53Line130"), ctx.GetValue("S53", "S53Line140")));
}

// Line 150: the income taxed at the general rate.
void S53T22025::S53_S53Line150_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line150", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S53", "S53Line110"), ctx.GetValue("S53", "S53_13"))}));
}

// Line 190: 72 % of line 150, in whole dollars.
void S53T22025::S53_S53Line190_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line190", ctx.Round(ctx.multiply(ctx.GetValue("S53", "S53Line150"), 0.72), 0));  // general-rate factor
}

// Line 200: eligible dividends received from connected and other corporations.
void S53T22025::S53_S53Line200_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line200", ctx.add(ctx.GetValue("S3A", "S3Line1D"), ctx.GetValue("S3A", "S3Line1E")));
}

void S53T22025::S53_S53_18_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_18", ctx.add(ctx.GetValue("S53", "S53Line200"), ctx.GetValue("S53", "S53Line210")));
}

// Line 220: a corporation that became a CCPC in the year adds part 4.
void S53T22025::S53_S53Line220_Script(ExecutionContext& ctx) {
  const bool becameCCPC = ctx.gt(ctx.GetValue("ID", "DateChanged"), 0.0) && ctx.GetValueBool("ID", "CCPC");
  assign(ctx, "S53Line220", becameCCPC ? ctx.GetValue("S53_4", "S53LinePP") : ctx.ToDecimal(0.0));
}

// Line 230: after an amalgamation, parts 3 and 4, unless line 220 took them.
void S53T22025::S53_S53Line230_Script(ExecutionContext& ctx) {
  const bool applies = ctx.GetValueBool("ID", "Line071") && ctx.equals(ctx.GetValue("S53", "S53Line220"), 0.0);
  const Decimal parts3And4 = ctx.add(ctx.GetValue("S53_3", "S53LineEE"), ctx.GetValue("S53_4", "S53LinePP"));
  assign(ctx, "S53Line230", applies ? parts3And4 : ctx.ToDecimal(0.0));
}

// Line 240: after the wind-up of a subsidiary, parts 3 and 4, unless line
// 220 or 230 took them.
void S53T22025::S53_S53Line240_Script(ExecutionContext& ctx) {
  const Decimal taken = ctx.add(ctx.GetValue("S53", "S53Line220"), ctx.GetValue("S53", "S53Line230"));
  const bool applies = ctx.GetValueBool("ID", "Line072") && ctx.equals(taken, 0.0);
  const Decimal parts3And4 = ctx.add(ctx.GetValue("S53_3", "S53LineEE"), ctx.GetValue("S53_4", "S53LinePP"));
  assign(ctx, "S53Line240", applies ? parts3And4 : ctx.ToDecimal(0.0));
}

void S53T22025::S53_S53_23_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S53", "S53Line220"), ctx.GetValue("S53", "S53Line230"));
  assign(ctx, "S53_23", ctx.add(total, ctx.GetValue("S53", "S53Line240")));
}

// Line 100 + line 190 + the dividends subtotal + line 290.
void S53T22025::S53_S53_25_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S53", "S53Line100"), ctx.GetValue("S53", "S53Line190"));
  total = ctx.add(total, ctx.GetValue("S53", "S53_19"));
  assign(ctx, "S53_25", ctx.add(total, ctx.GetValue("S53", "S53Line290")));
}

// Line 300: eligible dividends paid in the previous year.
void S53T22025::S53_S53Line300_Script(ExecutionContext& ctx) {
  const bool autoFill = ctx.GetValueBool("AFR_Balances", "AFR_CheckGRIP_Dividend");
  const Decimal fromAgency = ctx.GetValue("AFR_Balances", "EDP_AF");
  const Decimal fromLastYear = ctx.GetValue("AFR_Balances", "EDP_RF");
  assign(ctx, "S53Line300", autoFill ? fromAgency : fromLastYear);
}

// Line 310: excessive eligible dividend designations of the previous year.
void S53T22025::S53_S53Line310_Script(ExecutionContext& ctx) {
  const bool autoFill = ctx.GetValueBool("AFR_Balances", "AFR_CheckGRIP_EDividend");
  const Decimal fromAgency = ctx.GetValue("AFR_Balances", "EEDD_AF");
  const Decimal fromLastYear = ctx.GetValue("AFR_Balances", "EEDD_RF");
  assign(ctx, "S53Line310", autoFill ? fromAgency : fromLastYear);
}

// Line 300 less line 310, never below zero.
void S53T22025::S53_S53_28_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_28", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S53", "S53Line300"), ctx.GetValue("S53", "S53Line310"))}));
}

// Line 490: the pool before the adjustment for carrybacks; may be negative.
void S53T22025::S53_S53Line490_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line490", ctx.subtract(ctx.GetValue("S53", "S53_25"), ctx.GetValue("S53", "S53_29")));
}

// Line 590: the pool at the end of the year; may be negative.
void S53T22025::S53_S53Line590_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line590", ctx.subtract(ctx.GetValue("S53", "S53Line490"), ctx.GetValue("S53", "S53Line560")));
}

}  // namespace sabrenix
