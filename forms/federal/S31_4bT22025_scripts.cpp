// Scripts of Schedule 31, page 5: the qualified SR&ED expenditure pool, the
// association question and the expenditure limit of line 410.
#include <string>

#include "federal/S31_4bT22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_4b", field, ctx.CurrentMultiple(), value);
}

// The capital reduction and the allocated limit count only for a
// corporation with a refundable credit or a recapture this year.
bool hasRefundOrRecapture(ExecutionContext& ctx) {
  return ctx.gt(ctx.GetValue("S31_6", "ITCLineZ"), 0.0) || ctx.gt(ctx.GetValue("S31_6", "ITCLineHH"), 0.0) ||
         ctx.gt(ctx.GetValue("S31_8", "S31LineOO"), 0.0);
}

bool isCcpcAllYear(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("S31_4", "S31_4_7")); }
bool isAssociatedCcpc(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("S31_4", "S31_4_30")); }

}  // namespace

// --- Heading.

void S31_4bT22025::S31_4b_seeCalc161_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_4b", "seeCalc161", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

void S31_4bT22025::S31_4b_seeCalc162_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S31_4b", "seeCalc162", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S31_4bT22025::S31_4b_seeCalc163_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_4b", "seeCalc163", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetSystemText("fFYEnd")));
}

// --- Expenditure pool.

// Line 350: qualified SR&ED expenditures of the claim form plus the
// contributions to agricultural organizations of line 103.
void S31_4bT22025::S31_4b_S31Line350_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line350", ctx.add(ctx.GetValue("T661_5", "S32Line559"), ctx.GetValue("S31_3", "S31Line103")));
}

// Line 380: lines 350 and 370.
void S31_4bT22025::S31_4b_S31Line380_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line380", ctx.add(ctx.GetValue("S31_4b", "S31Line350"), ctx.GetValue("S31_4b", "S31Line370")));
}

// Line 385 as filed: 1 associated, 2 not, 0 when the question is not asked.
void S31_4bT22025::S31_4b_S31l385_Script(ExecutionContext& ctx) {
  const bool asked = hasRefundOrRecapture(ctx) && ctx.GetValueBool("T2_4", "CCPCAllYear");
  const double code = !asked ? 0.0 : ctx.GetValueBool("S31_4b", "S31_4_8") ? 1.0 : 2.0;
  assign(ctx, "S31l385", ctx.ToDecimal(code));
}

// Line 385 yes: an associated CCPC throughout the year.
void S31_4bT22025::S31_4b_S31_4_8_Script(ExecutionContext& ctx) {
  const bool associated = ctx.ToBool(ctx.GetValue("S31_4", "S31_4_17"));
  ctx.AssignBool("S31_4b", "S31_4_8", ctx.CurrentMultiple(), associated && isCcpcAllYear(ctx));
}

// Line 385 no: a CCPC throughout the year that is not associated; neither
// button is set for a corporation that was not a CCPC all year.
void S31_4bT22025::S31_4b_S31_4_9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_4b", "S31_4_9", ctx.CurrentMultiple(), !ctx.GetValueBool("S31_4b", "S31_4_8") && isCcpcAllYear(ctx));
}

// --- Stand-alone limit.

// The group's taxable capital above 10,000,000, within 0 and 40,000,000, for
// a CCPC all year whose year ends after 25 February 2008; the preparer may
// type another amount.
void S31_4bT22025::S31_4b_S31_4_14_Script(ExecutionContext& ctx) {
  if (!hasRefundOrRecapture(ctx)) {
    assign(ctx, "S31_4_14", ctx.ToDecimal(0.0));
    return;
  }
  const Decimal excess = ctx.subtract(ctx.GetValue("AssociateWorkchart", "Associate_CumCapital"), 10000000.0);  // capital threshold
  const Decimal clamped = ctx.Maximum(0.0, {ctx.Minimum(40000000.0, {excess})});                               // phase-out width
  const bool counts = isCcpcAllYear(ctx) && ctx.gt(ctx.GetSystemValue("FYEnd"), 2008.056);
  assign(ctx, "S31_4_14", counts ? clamped : ctx.ToDecimal(0.0));
}

// 40,000,000 less line 398.
void S31_4bT22025::S31_4b_S31_4_20_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_4_20", ctx.subtract(40000000.0, ctx.GetValue("S31_4", "S31Line398")));
}

// The part of the limit the capital leaves, as a fraction.
void S31_4bT22025::S31_4b_S31_4_26_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_4_26", ctx.Divide(ctx.GetValue("S31_4b", "S31_4_20"), 40000000.0));
}

// The stand-alone limit: 3,000,000 times that fraction, at most 3,000,000.
void S31_4bT22025::S31_4b_seeCalc304_Script(ExecutionContext& ctx) {
  const Decimal reduced = ctx.multiply(3000000.0, ctx.GetValue("S31_4b", "S31_4_26"));  // expenditure limit
  assign(ctx, "seeCalc304", ctx.Minimum(3000000.0, {reduced}));
}

// --- Allocated limit, short year and line 410.

// Line 400: the limit Schedule 49 allocates to an associated CCPC, at most 3,000,000.
void S31_4bT22025::S31_4b_S31Line400_Script(ExecutionContext& ctx) {
  if (!hasRefundOrRecapture(ctx)) {
    assign(ctx, "S31Line400", ctx.ToDecimal(0.0));
    return;
  }
  const Decimal allocated = ctx.Minimum(3000000.0, {ctx.GetValue("S49", "AssociateLimit2")});
  assign(ctx, "S31Line400", ctx.multiply(allocated, ctx.GetValue("S31_4", "S31_4_30")));
}

// The limit to prorate: the allocated one for an associated CCPC, else the stand-alone one.
void S31_4bT22025::S31_4b_seeCalc160_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc160", isAssociatedCcpc(ctx) ? ctx.GetValue("S31_4b", "S31Line400") : ctx.GetValue("S31_4b", "seeCalc304"));
}

// Days in the tax year, at most 365.
void S31_4bT22025::S31_4b_S31_4_32_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_4_32", ctx.Minimum(365.0, {ctx.GetSystemValue("DaysinFY")}));
}

// A CCPC's year shorter than 357 days (51 weeks) prorates the limit by days.
void S31_4bT22025::S31_4b_S31_4_33_Script(ExecutionContext& ctx) {
  const Decimal days = ctx.GetValue("S31_4b", "S31_4_32");
  if (!ctx.lt(days, 357.0) || !isCcpcAllYear(ctx)) {
    assign(ctx, "S31_4_33", ctx.ToDecimal(0.0));
    return;
  }
  const Decimal prorated = ctx.Divide(ctx.multiply(ctx.GetValue("S31_4b", "seeCalc160"), days), 365.0);
  assign(ctx, "S31_4_33", ctx.Round(prorated, 0));
}

// Line 410: the expenditure limit (to the 35 % credit of the next page).
void S31_4bT22025::S31_4b_S31Line410_Script(ExecutionContext& ctx) {
  const Decimal prorated = ctx.GetValue("S31_4b", "S31_4_33");
  Decimal limit = ctx.GetValue("S31_4b", "S31Line400");
  if (ctx.notEquals(prorated, 0.0)) {
    limit = prorated;
  } else if (!isAssociatedCcpc(ctx) && isCcpcAllYear(ctx)) {
    limit = ctx.GetValue("S31_4b", "seeCalc304");
  }
  assign(ctx, "S31Line410", limit);
}

// --- Footer.
void S31_4bT22025::S31_4b_seeCalc159_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_4b", "seeCalc159", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
