// Scripts of Schedule 31, page 4: the qualified property credit from the
// opening balance through line 260, the carry-back and the 40 % refund.
#include "federal/S31_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_4", field, ctx.CurrentMultiple(), value);
}


bool isCcpcAllYear(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("S31_4", "S31_4_7")); }
bool isAssociated(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("S31_4", "S31_4_17")); }

// The taxable-capital reduction of the expenditure limit applies to tax
// years ending after 25 February 2008 (day 56).
bool capitalReductionApplies(ExecutionContext& ctx) { return ctx.gt(ctx.GetSystemValue("FYEnd"), 2008.056); }

}  // namespace

// --- Corporation flags and line 398.

// Expenditure-limit indicator the electronic filing reads: always 1.
void S31_4T22025::S31_4_S31_4_6_Script(ExecutionContext& ctx) { assign(ctx, "S31_4_6", ctx.ToDecimal(1.0)); }

// Canadian-controlled private corporation throughout the year.
void S31_4T22025::S31_4_S31_4_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_4", "S31_4_7", ctx.CurrentMultiple(), ctx.GetValueBool("T2_4", "CCPCAllYear"));
}

// Line 398: taxable capital above 10,000,000 (0 to 40,000,000) of a CCPC all
// year that is not associated; an associated corporation's limit comes from
// its allocation instead.
void S31_4T22025::S31_4_S31Line398_Script(ExecutionContext& ctx) {
  const Decimal typed = ctx.GetValue("S31_4b", "S31_4_14");
  const Decimal base = isAssociated(ctx) ? ctx.ToDecimal(0.0) : ctx.Maximum(0.0, {ctx.Minimum(40000000.0, {typed})});
  const bool counts = isCcpcAllYear(ctx) && capitalReductionApplies(ctx);
  assign(ctx, "S31Line398", counts ? base : ctx.ToDecimal(0.0));
}

// Associated-CCPC indicator for the filing: an associated CCPC with an
// allocated or computed expenditure limit.
void S31_4T22025::S31_4_S31_4_16_Script(ExecutionContext& ctx) {
  const Decimal limits = ctx.add(ctx.GetValue("S31_4b", "S31Line400"), ctx.GetValue("S31_4b", "S31Line410"));
  const bool flag = isCcpcAllYear(ctx) && isAssociated(ctx) && ctx.gt(limits, 0.0);
  ctx.AssignBool("S31_4", "S31_4_16", ctx.CurrentMultiple(), flag);
}

// Associated with another corporation, as the associated-corporations workchart says.
void S31_4T22025::S31_4_S31_4_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_4_17", ctx.GetValue("AssociateWorkchart", "Associate_Associated"));
}

// An associated CCPC: its expenditure limit is the one allocated on Schedule 49.
void S31_4T22025::S31_4_S31_4_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_4", "S31_4_30", ctx.CurrentMultiple(), isAssociated(ctx) && isCcpcAllYear(ctx));
}

// --- Opening balance.

// Balance at the end of the previous year, from the continuity workchart
// until the preparer types another.
void S31_4T22025::S31_4_S31_3_56_Script(ExecutionContext& ctx) { assign(ctx, "S31_3_56", ctx.GetValue("S31_ITC", "QPITCBF")); }

// Line 210 plus the expired credit of line 215.
void S31_4T22025::S31_4_S31_3_59_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_3_59", ctx.add(ctx.GetValue("S31_4", "S31Line210"), ctx.GetValue("S31_4", "S31Line215")));
}

// Line 220: the balance at the start of the year, never below 0.
void S31_4T22025::S31_4_S31Line220_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line220", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S31_4", "S31_3_56"), ctx.GetValue("S31_4", "S31_3_60"))}));
}

// --- Current-year credit.

// Line 240: 10 % of the base keyed beside it.
void S31_4T22025::S31_4_S31Line240_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line240", ctx.Round(ctx.multiply(ctx.GetValue("S31_4", "seeUser5"), 0.1), 0));  // qualified property rate
}

// The year's credit: lines 230, 235, 240 and 250 (to QPITCNew and the workchart).
void S31_4T22025::S31_4_S31_3_66_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_3_66", ctx.Sum("S31_4", {ctx.GetValue("S31_4", "S31Line230"), ctx.GetValue("S31_4", "S31Line235"), ctx.GetValue("S31_4", "S31Line240"),
                                            ctx.GetValue("S31_4", "S31Line250")}));
}

// Credit available: line 220 plus the year's credit.
void S31_4T22025::S31_4_QPITCTotal_Script(ExecutionContext& ctx) {
  assign(ctx, "QPITCTotal", ctx.add(ctx.GetValue("S31_4", "S31Line220"), ctx.GetValue("S31_4", "QPITCNew")));
}

// --- Credit used.

// Line 260: deducted from the Part I tax left for credits, at most the credit
// available after the carry-back and line 280, never below 0.
void S31_4T22025::S31_4_S31Line260_Script(ExecutionContext& ctx) {
  const Decimal afterCarryBack = ctx.subtract(ctx.subtract(ctx.GetValue("S31_4", "QPITCTotal"), ctx.GetValue("S31_4", "S31_3_70")), ctx.GetValue("S31_4", "S31Line280"));
  const Decimal deducted = ctx.Minimum({afterCarryBack, ctx.GetValue("T2_7", "ITCPart1Tax")});
  assign(ctx, "S31Line260", ctx.Maximum(0.0, {deducted}));
}

// Credit used: line 260, the carry-back and line 280.
void S31_4T22025::S31_4_S31_3_72_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_3_72", ctx.Sum("S31_4", {ctx.GetValue("S31_4", "S31Line260"), ctx.GetValue("S31_4", "S31_3_70"), ctx.GetValue("S31_4", "S31Line280")}));
}

// Balance before the refund, never below 0.
void S31_4T22025::S31_4_ITCLineB_Script(ExecutionContext& ctx) {
  assign(ctx, "ITCLineB", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S31_4", "QPITCTotal"), ctx.GetValue("S31_4", "QPITCUsed"))}));
}

// Line 320: the closing balance, after the refund.
void S31_4T22025::S31_4_S31Line320_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line320", ctx.subtract(ctx.GetValue("S31_4", "ITCLineB"), ctx.GetValue("S31_4", "S31Line310")));
}

// --- Carry-back request.

// End of the first previous tax year: one year before this year's end.
void S31_4T22025::S31_4_S31_3_78_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_3_78", ctx.YearMath(ctx.GetSystemValue("FYEnd"), -1.0));
}

void S31_4T22025::S31_4_S31_3_80_Script(ExecutionContext& ctx) { assign(ctx, "S31_3_80", ctx.YearMath(ctx.GetValue("S31_4", "S31_3_78"), -1.0)); }

void S31_4T22025::S31_4_S31_3_82_Script(ExecutionContext& ctx) { assign(ctx, "S31_3_82", ctx.YearMath(ctx.GetValue("S31_4", "S31_3_80"), -1.0)); }

// Total carried back to the three previous years (lines 901 to 903).
void S31_4T22025::S31_4_S31_3_84_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_3_84", ctx.Sum("S31_4", {ctx.GetValue("S31_4", "S31Line901"), ctx.GetValue("S31_4", "S31Line902"), ctx.GetValue("S31_4", "S31Line903")}));
}

// --- Refund.

// Current-year credit eligible for refund: lines 240 and 250 of a qualifying corporation.
void S31_4T22025::S31_4_S31_3_85_Script(ExecutionContext& ctx) {
  const Decimal credit = ctx.add(ctx.GetValue("S31_4", "S31Line240"), ctx.GetValue("S31_4", "S31Line250"));
  assign(ctx, "S31_3_85", ctx.multiply(credit, ctx.ToDecimalBool(ctx.GetValueBool("S31_3", "ITCQualified"))));
}

// Refund: 40 % of the lesser of the eligible credit and the balance before
// the refund (line 310, and T2 line 780 when no other credit is refunded).
void S31_4T22025::S31_4_ITCLineE_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.Minimum({ctx.GetValue("S31_4", "S31_3_85"), ctx.GetValue("S31_4", "S31_3_86")});
  assign(ctx, "ITCLineE", ctx.Round(ctx.multiply(base, 0.4), 0));  // refund rate on qualified property
}

// --- Footer.
void S31_4T22025::S31_4_S31_4_35_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_4", "S31_4_35", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
