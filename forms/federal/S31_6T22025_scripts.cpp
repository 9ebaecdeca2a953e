// Scripts of Schedule 31, page 7: the SR&ED carry-back total, the refundable
// SR&ED credit (amounts Z and HH), and whether the schedule is included and printed.
#include <string>

#include "federal/S31_6T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_6", field, ctx.CurrentMultiple(), value);
}

bool isQualifying(ExecutionContext& ctx) { return ctx.GetValueBool("S31_3", "ITCQualified"); }

}  // namespace

// --- Switches of the schedule.

void S31_6T22025::S31_6_S31_6_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_6", "S31_6_1", ctx.CurrentMultiple(), isQualifying(ctx));
}

// Line 650 as filed: 1 yes, 2 no, 0 when the question does not arise.
void S31_6T22025::S31_6_S31_6_5_Script(ExecutionContext& ctx) {
  const bool asked = ctx.gt(ctx.GetValue("S31_6", "ITCLineZ"), 0.0) || ctx.gt(ctx.GetValue("S31_6", "ITCLineHH"), 0.0) ||
                     ctx.gt(ctx.GetValue("S31_8", "S31LineOO"), 0.0) || isQualifying(ctx);
  const double code = !asked ? 0.0 : ctx.GetValueBool("S31_3", "S31Line650") ? 1.0 : 2.0;
  assign(ctx, "S31_6_5", ctx.ToDecimal(code));
}

// The refundable credits of the schedule, to T2 line 780: SR&ED (line 610),
// qualified property (line 310) and the clean-economy credits.
void S31_6T22025::S31_6_ITCRefund_Script(ExecutionContext& ctx) {
  assign(ctx, "ITCRefund", ctx.Sum("S31_6", {ctx.GetValue("S31_5", "S31Line610"), ctx.GetValue("S31_4", "S31Line310"),
                                             ctx.GetValue("S31_14", "S31Line155"), ctx.GetValue("S31_14", "S31Line200"),
                                             ctx.GetValue("S31_14", "S31Line170"), ctx.GetValue("S31_14", "S31Line140")}));
}

// Credits earned this year.
void S31_6T22025::S31_6_ITCClaim_Script(ExecutionContext& ctx) {
  assign(ctx, "ITCClaim", ctx.add(ctx.GetValue("S31_4", "QPITCNew"), ctx.GetValue("S31_5", "SITCNew")));
}

// Schedule 31 belongs to the return when it holds a credit, balance,
// deduction, recapture or refund (to T2 line 231).
void S31_6T22025::S31_6_IncludeT2S31_Script(ExecutionContext& ctx) {
  const Decimal held =
      ctx.Sum("S31_6", {ctx.GetValue("S31_4", "QPITCTotal"), ctx.GetValue("S31_5", "SITCTotal"), ctx.GetValue("S31_14", "S31LineB6"),
                        ctx.GetValue("S31_8", "S31LineOO"), ctx.GetValue("S31_8", "MITCNew"), ctx.GetValue("S31_11", "AppITC"),
                        ctx.GetValue("S31_13", "CCSITC")});
  const Decimal claimed = ctx.add(ctx.GetValue("S31_6", "ITCRefund"), ctx.GetValue("S31_6", "ITCClaim"));
  ctx.AssignBool("S31_6", "IncludeT2S31", ctx.CurrentMultiple(), ctx.gt(held, 0.0) || ctx.gt(claimed, 0.0));
}

// The whole schedule prints when it belongs to the return and the T2 prints.
void S31_6T22025::S31_6_PrintITC_Script(ExecutionContext& ctx) {
  const bool print = ctx.ToBool(ctx.GetValue("S31_6", "IncludeT2S31")) && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S31_6", "PrintITC", ctx.CurrentMultiple(), print);
}

// --- Heading.

void S31_6T22025::S31_6_S31_5b_seeCalc599_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_6", "S31_5b_seeCalc599", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

void S31_6T22025::S31_6_S31_6_BN_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S31_6", "S31_6_BN", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S31_6T22025::S31_6_S31_5b_seeCalc601_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_6", "S31_5b_seeCalc601", ctx.CurrentMultiple(), ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyyMMdd"));
}

// --- Carry-back request: the ends of the three previous tax years.

void S31_6T22025::S31_6_S31_5_40_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_5_40", ctx.YearMath(ctx.GetSystemValue("FYEnd"), -1.0));
}

void S31_6T22025::S31_6_S31_5_42_Script(ExecutionContext& ctx) { assign(ctx, "S31_5_42", ctx.YearMath(ctx.GetValue("S31_6", "S31_5_40"), -1.0)); }

void S31_6T22025::S31_6_S31_5_44_Script(ExecutionContext& ctx) { assign(ctx, "S31_5_44", ctx.YearMath(ctx.GetValue("S31_6", "S31_5_42"), -1.0)); }

// SR&ED credit carried back: lines 911 to 913 (to the credit used on page 6).
void S31_6T22025::S31_6_S31_5_46_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_5_46", ctx.Sum("S31_6", {ctx.GetValue("S31_6", "S31Line911"), ctx.GetValue("S31_6", "S31Line912"),
                                            ctx.GetValue("S31_6", "S31Line913")}));
}

// --- Refund of a qualifying corporation (amount Z); all 0 for another.

// Current-year credit that can be refunded: lines 540 and 550 less the credit on repayments.
void S31_6T22025::S31_6_S31_6_7_Script(ExecutionContext& ctx) {
  const Decimal credit = ctx.add(ctx.GetValue("S31_5", "S31Line540"), ctx.GetValue("S31_5", "S31Line550"));
  const Decimal refundable = ctx.subtract(credit, ctx.GetValue("S31_5", "ITCLineO"));
  const bool qualifying = isQualifying(ctx) && ctx.ToBool(ctx.GetValue("S31_6", "S31_6_1"));
  assign(ctx, "S31_6_7", qualifying ? refundable : ctx.ToDecimal(0.0));
}

// The lesser of that credit and the balance before the refund.
void S31_6T22025::S31_6_S31_6_8_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S31_6", "S31_6_7"), ctx.GetValue("S31_5", "ITCLineQ")});
  assign(ctx, "S31_6_8", isQualifying(ctx) ? lesser : ctx.ToDecimal(0.0));
}

// The part earned at the enhanced rate, refunded in full.
void S31_6T22025::S31_6_S31_6_10_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S31_6", "S31_6_8"), ctx.GetValue("S31_5", "ITCLineJ")});
  assign(ctx, "S31_6_10", isQualifying(ctx) ? lesser : ctx.ToDecimal(0.0));
}

// The remainder, never below 0.
void S31_6T22025::S31_6_S31_6_11_Script(ExecutionContext& ctx) {
  const Decimal rest = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S31_6", "S31_6_8"), ctx.GetValue("S31_6", "S31_6_10"))});
  assign(ctx, "S31_6_11", isQualifying(ctx) ? rest : ctx.ToDecimal(0.0));
}

// 40 % of the remainder, in cents.
void S31_6T22025::S31_6_S31_6_13_Script(ExecutionContext& ctx) {
  const Decimal refund = ctx.Round(ctx.multiply(ctx.GetValue("S31_6", "S31_6_11"), 0.4), 2);  // refund rate on the rest
  assign(ctx, "S31_6_13", isQualifying(ctx) ? refund : ctx.ToDecimal(0.0));
}

// The part refunded in full, repeated beside the 40 % part.
void S31_6T22025::S31_6_S31_6_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_6_14", isQualifying(ctx) ? ctx.GetValue("S31_6", "S31_6_10") : ctx.ToDecimal(0.0));
}

// Amount Z: a qualifying corporation answering Yes at line 650 gets 40 % of
// the whole, in dollars; otherwise 100 % of the enhanced part and 40 % of the rest.
void S31_6T22025::S31_6_ITCLineZ_Script(ExecutionContext& ctx) {
  if (!isQualifying(ctx)) {
    assign(ctx, "ITCLineZ", ctx.ToDecimal(0.0));
    return;
  }
  const bool line650 = ctx.ToBool(ctx.GetValue("S31_6", "S31_6_1")) && ctx.GetValueBool("S31_3", "S31Line650");
  const Decimal refund = line650 ? ctx.Round(ctx.multiply(ctx.GetValue("S31_6", "S31_6_8"), 0.4), 0)
                                 : ctx.add(ctx.GetValue("S31_6", "S31_6_13"), ctx.GetValue("S31_6", "S31_6_14"));
  assign(ctx, "ITCLineZ", refund);
}

// --- Refund of other corporations (amount HH).

void S31_6T22025::S31_6_S31Part15Cond_Script(ExecutionContext& ctx) {
  const bool applies = !ctx.GetValueBool("S31_3", "S31Line650") && !isQualifying(ctx);
  ctx.AssignBool("S31_6", "S31Part15Cond", ctx.CurrentMultiple(), applies);
}

void S31_6T22025::S31_6_S31_6_16_Script(ExecutionContext& ctx) {
  const bool applies = ctx.GetValueBool("S31_6", "S31Part15Cond") && !ctx.ToBool(ctx.GetValue("S31_6", "S31_6_1"));
  assign(ctx, "S31_6_16", applies ? ctx.GetValue("S31_5", "ITCLineQ") : ctx.ToDecimal(0.0));
}

// Amount HH: the balance, at most the credit earned at the enhanced rate.
void S31_6T22025::S31_6_ITCLineHH_Script(ExecutionContext& ctx) {
  const bool applies = ctx.GetValueBool("S31_6", "S31Part15Cond");
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S31_6", "S31_6_16"), ctx.GetValue("S31_5", "ITCLineJ")});
  assign(ctx, "ITCLineHH", applies ? lesser : ctx.ToDecimal(0.0));
}

// --- Footer.
void S31_6T22025::S31_6_S31_6_30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_6", "S31_6_30", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
