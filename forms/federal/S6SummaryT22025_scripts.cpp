// Scripts of the summary of dispositions: the inclusion rate of the tax
// year's dates and the gains and losses apart of the four-row parts.
#include "federal/S6SummaryT22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kRateChange = 2024.176;  // 24 June 2024, as a date value

}  // namespace

// A tax year ending by 24 June 2024 includes one half of its gains.
void S6SummaryT22025::S6Summary_condFifty_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6Summary", "condFifty", ctx.CurrentMultiple(), ctx.ltEquals(ctx.GetSystemValue("FYEnd"), kRateChange));
}

// A tax year starting after 24 June 2024 includes two thirds.
void S6SummaryT22025::S6Summary_condSixtySix_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6Summary", "condSixtySix", ctx.CurrentMultiple(), ctx.gt(ctx.GetSystemValue("FYStart"), kRateChange));
}

// The rate of the year's dates; a year straddling the change has none.
void S6SummaryT22025::S6Summary_S6Summaryrate_Script(ExecutionContext& ctx) {
  Decimal rate = Decimal::zero();
  if (ctx.GetValueBool("S6Summary", "condSixtySix")) {
    rate = ctx.divide(ctx.ToDecimal(2.0), 3.0);  // two-thirds inclusion
  } else if (ctx.GetValueBool("S6Summary", "condFifty")) {
    rate = ctx.ToDecimal(0.5);  // one-half inclusion
  }
  ctx.Assign("S6Summary", "S6Summaryrate", ctx.CurrentMultiple(), rate);
}

// Personal-use property: the positive results, then the negative ones.
void S6SummaryT22025::S6Summary_PUPG_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6Summary", {ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_16")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_25")}),
                                              ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_34")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "PersonalGains4")})});
  ctx.Assign("S6Summary", "PUPG", ctx.CurrentMultiple(), gains);
}

void S6SummaryT22025::S6Summary_PUPL_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.Sum("S6Summary", {ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_16")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_25")}),
                                               ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_34")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "PersonalGains4")})});
  ctx.Assign("S6Summary", "PUPL", ctx.CurrentMultiple(), losses);
}

// Listed personal property: the positive results, then the negative ones.
void S6SummaryT22025::S6Summary_LLPG_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6Summary", {ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_64")}), ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_73")}),
                                              ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_82")}), ctx.Maximum(0.0, {ctx.GetValue("S6_3", "LPPGains4")})});
  ctx.Assign("S6Summary", "LLPG", ctx.CurrentMultiple(), gains);
}

void S6SummaryT22025::S6Summary_LLPL_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.Sum("S6Summary", {ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_64")}), ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_73")}),
                                               ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_82")}), ctx.Minimum(0.0, {ctx.GetValue("S6_3", "LPPGains4")})});
  ctx.Assign("S6Summary", "LLPL", ctx.CurrentMultiple(), losses);
}

// Line 957: no debt settlement amount is carried here.
void S6SummaryT22025::S6Summary_seeCalc691_Script(ExecutionContext& ctx) {
  ctx.Assign("S6Summary", "seeCalc691", ctx.CurrentMultiple(), Decimal::zero());
}

}  // namespace sabrenix
