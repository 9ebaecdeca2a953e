// Scripts of Schedule 31, page 6: the SR&ED credit earned at 35 % up to the
// expenditure limit and 15 % above it, and the SR&ED credit account.
#include "federal/S31_5T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_5", field, ctx.CurrentMultiple(), value);
}

Decimal cents(ExecutionContext& ctx, const Decimal& value) { return ctx.Round(value, 2); }

}  // namespace

// --- Flags.

// Corporation types 1 and 6 are the CCPC types that earn the enhanced rate.
void S31_5T22025::S31_5_S31_5_11_Script(ExecutionContext& ctx) {
  const Decimal type = ctx.GetSystemValue("CompanyType");
  ctx.AssignBool("S31_5", "S31_5_11", ctx.CurrentMultiple(), ctx.equals(type, 1.0) || ctx.equals(type, 6.0));
}

// The credit account holds an amount (filed as a group indicator).
void S31_5T22025::S31_5_S31_5_18_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S31_5", {ctx.GetValue("S31_5", "S31Part12"),  ctx.GetValue("S31_5", "S31Line510"), ctx.GetValue("S31_5", "S31Line515"),
                ctx.GetValue("S31_5", "S31_5_22"),   ctx.GetValue("S31_5", "S31_5_23"),   ctx.GetValue("S31_5", "S31Line520"),
                ctx.GetValue("S31_5", "S31Line530"), ctx.GetValue("S31_5", "S31Line540"), ctx.GetValue("S31_5", "S31Line550"),
                ctx.GetValue("S31_5", "S31_5_28"),   ctx.GetValue("S31_5", "SITCNew"),    ctx.GetValue("S31_5", "SITCTotal"),
                ctx.GetValue("S31_5", "S31Line560"), ctx.GetValue("S31_5", "S31_5_32"),   ctx.GetValue("S31_5", "S31Line580"),
                ctx.GetValue("S31_5", "S31_5_34"),   ctx.GetValue("S31_5", "SITCUsed"),   ctx.GetValue("S31_5", "ITCLineQ"),
                ctx.GetValue("S31_5", "S31Line610"), ctx.GetValue("S31_5", "S31Line620")});
  ctx.AssignBool("S31_5", "S31_5_18", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// A carry-back of SR&ED credit is requested.
void S31_5T22025::S31_5_S31_5_39_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_5", "S31_5_39", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S31_6", "S31_5_46"), 0.0));
}

// --- Current-year credit.

// Line 420: expenditures up to the expenditure limit.
void S31_5T22025::S31_5_S31Line420_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line420", ctx.Minimum({ctx.GetValue("S31_4b", "S31Line350"), ctx.GetValue("S31_4b", "S31Line410")}));
}

// 35 % of line 420, for a CCPC type only.
void S31_5T22025::S31_5_ITCLineJ_Script(ExecutionContext& ctx) {
  const Decimal credit = cents(ctx, ctx.multiply(ctx.GetValue("S31_5", "S31Line420"), 0.35));  // enhanced SR&ED rate
  assign(ctx, "ITCLineJ", ctx.multiply(credit, ctx.GetValue("S31_5", "S31_5_11")));
}

// Line 430: expenditures above the limit.
void S31_5T22025::S31_5_S31Line430_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.subtract(ctx.GetValue("S31_4b", "S31Line350"), ctx.GetValue("S31_4b", "S31Line410"));
  assign(ctx, "S31Line430", ctx.Maximum(0.0, {above}));
}

// 15 % of line 430, every decimal kept.
void S31_5T22025::S31_5_seeCalc305_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc305", ctx.multiply(ctx.GetValue("S31_5", "S31Line430"), 0.15));  // basic SR&ED rate
}

void S31_5T22025::S31_5_seeCalc157_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc157", cents(ctx, ctx.multiply(ctx.GetValue("S31_5", "S31Line460"), 0.35)));  // repayments at the enhanced rate
}

void S31_5T22025::S31_5_seeCalc158_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc158", cents(ctx, ctx.multiply(ctx.GetValue("S31_5", "S31Line480"), 0.20)));  // repayments at 20 %
}

// Line 490: the repayments not split to lines 460 and 480.
void S31_5T22025::S31_5_S31Line490_Script(ExecutionContext& ctx) {
  const Decimal split = ctx.add(ctx.GetValue("S31_5", "S31Line460"), ctx.GetValue("S31_5", "S31Line480"));
  assign(ctx, "S31Line490", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S31_5", "S31_5_12"), split)}));
}

void S31_5T22025::S31_5_seeCalc625_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc625", cents(ctx, ctx.multiply(ctx.GetValue("S31_5", "S31Line490"), 0.15)));  // repayments at the basic rate
}

// Credit on repayments, rounded once from the three lines.
void S31_5T22025::S31_5_S31_5_15_Script(ExecutionContext& ctx) {
  const Decimal credit = ctx.Sum("S31_5", {ctx.multiply(ctx.GetValue("S31_5", "S31Line460"), 0.35),
                                           ctx.multiply(ctx.GetValue("S31_5", "S31Line480"), 0.20),
                                           ctx.multiply(ctx.GetValue("S31_5", "S31Line490"), 0.15)});
  assign(ctx, "S31_5_15", cents(ctx, credit));
}

// The current-year SR&ED credit (line 540, and the workchart's new credit).
void S31_5T22025::S31_5_ITCLine473_Script(ExecutionContext& ctx) {
  assign(ctx, "ITCLine473", ctx.Sum("S31_5", {ctx.GetValue("S31_5", "ITCLineJ"), ctx.GetValue("S31_5", "seeCalc305"),
                                              ctx.GetValue("S31_5", "ITCLineO")}));
}

// --- Credit account.

// Balance at the end of the previous year, from the continuity workchart
// until the preparer types another.
void S31_5T22025::S31_5_S31Part12_Script(ExecutionContext& ctx) { assign(ctx, "S31Part12", ctx.GetValue("S31_ITC", "SITCBF")); }

void S31_5T22025::S31_5_S31_5_22_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_5_22", ctx.add(ctx.GetValue("S31_5", "S31Line510"), ctx.GetValue("S31_5", "S31Line515")));
}

// Line 520: the balance at the start of the year, never below 0.
void S31_5T22025::S31_5_S31Line520_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.GetValue("S31_5", "S31Part12"), ctx.GetValue("S31_5", "S31_5_23"));
  assign(ctx, "S31Line520", ctx.Maximum(0.0, {balance}));
}

// Lines 530, 540 and 550: the year's new credit.
void S31_5T22025::S31_5_S31_5_28_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_5_28", ctx.Sum("S31_5", {ctx.GetValue("S31_5", "S31Line530"), ctx.GetValue("S31_5", "S31Line540"),
                                            ctx.GetValue("S31_5", "S31Line550")}));
}

void S31_5T22025::S31_5_SITCTotal_Script(ExecutionContext& ctx) {
  assign(ctx, "SITCTotal", ctx.add(ctx.GetValue("S31_5", "S31Line520"), ctx.GetValue("S31_5", "SITCNew")));
}

// Line 560: the Part I tax the qualified property, mining and apprenticeship
// credits leave, at most the credit available after the carry-back and line
// 580, never below 0.
void S31_5T22025::S31_5_S31Line560_Script(ExecutionContext& ctx) {
  Decimal taxLeft = ctx.subtract(ctx.GetValue("T2_7", "ITCPart1Tax"), ctx.GetValue("S31_4", "S31Line260"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_8", "S31Line885"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_11", "S31Line660"));
  Decimal available = ctx.subtract(ctx.GetValue("S31_5", "SITCTotal"), ctx.GetValue("S31_5", "S31_5_32"));
  available = ctx.subtract(available, ctx.GetValue("S31_5", "S31Line580"));
  assign(ctx, "S31Line560", ctx.Maximum(0.0, {ctx.Minimum({taxLeft, available})}));
}

// Credit used: line 560, the carry-back and line 580.
void S31_5T22025::S31_5_S31_5_34_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_5_34", ctx.Sum("S31_5", {ctx.GetValue("S31_5", "S31Line560"), ctx.GetValue("S31_5", "S31_5_32"),
                                            ctx.GetValue("S31_5", "S31Line580")}));
}

// Balance before the refund, never below 0.
void S31_5T22025::S31_5_ITCLineQ_Script(ExecutionContext& ctx) {
  assign(ctx, "ITCLineQ", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S31_5", "SITCTotal"), ctx.GetValue("S31_5", "SITCUsed"))}));
}

// Line 610: the SR&ED refund, the two refundable amounts of the refund page.
void S31_5T22025::S31_5_S31Line610_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line610", ctx.add(ctx.GetValue("S31_6", "ITCLineZ"), ctx.GetValue("S31_6", "ITCLineHH")));
}

// Line 620: the closing balance, in whole dollars; not floored.
void S31_5T22025::S31_5_S31Line620_Script(ExecutionContext& ctx) {
  const Decimal closing = ctx.subtract(ctx.GetValue("S31_5", "ITCLineQ"), ctx.GetValue("S31_5", "S31Line610"));
  assign(ctx, "S31Line620", ctx.Round(closing, 0));
}

// --- Footer.
void S31_5T22025::S31_5_S31_5_48_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_5", "S31_5_48", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
