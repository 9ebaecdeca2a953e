// Scripts of Schedule 21 page 2 outside its country rows: heading, copy
// counters, print flag and Part 5, the federal logging tax credit.
#include "federal/S21_2T22025.h"

#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// An amount x numerator / denominator to the cent, multiplied first.
Decimal fractionOf(ExecutionContext& ctx, const Decimal& amount, double numerator, double denominator) {
  return ctx.Round(ctx.Divide(ctx.multiply(amount, numerator), denominator), 2);
}

}  // namespace

// --- Heading, version stamp, print flag and copy counters.
void S21_2T22025::S21_2_S21_2_140_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void S21_2T22025::S21_2_S21_2_141_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }
void S21_2T22025::S21_2_S21_2_142_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
void S21_2T22025::S21_2_S21_2_137_Script(ExecutionContext& ctx) { bound_element::assignText(ctx, versionStampWithBuild(ctx)); }

// Page 2 prints exactly when page 1 of the same copy does.
void S21_2T22025::S21_2_S21_2_136_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.ToBool(ctx.GetRelatedValue("S21", "PrintForeign")));
}

void S21_2T22025::S21_2_S21_2_1_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetRelatedValue("S21", "T2S21Page"));
}

// Countries the earlier copies show: five to a copy.
void S21_2T22025::S21_2_S21_2_2_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.multiply(ctx.subtract(ctx.GetValue("S21_2", "S21_2_1"), 1.0), 5.0));
}

// --- Part 5: federal logging tax credit.

// 5C: income from logging x 6 2/3 %, applied as x 2 / 30.
void S21_2T22025::S21_2_S21_2_122_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, fractionOf(ctx, ctx.GetValue("S21_2", "S21Line500"), 2, 30));
}
// 5E: logging tax paid x 2/3.
void S21_2T22025::S21_2_S21_2_124_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, fractionOf(ctx, ctx.GetValue("S21_2", "S21Line510"), 2, 3));
}
void S21_2T22025::S21_2_S21_2_125_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21_2", "S21_2_122"), ctx.GetValue("S21_2", "S21_2_124")}));
}
void S21_2T22025::S21_2_S21_2_127_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, fractionOf(ctx, ctx.GetValue("S21_2", "S21Line520"), 2, 30));
}
void S21_2T22025::S21_2_S21_2_129_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, fractionOf(ctx, ctx.GetValue("S21_2", "S21Line530"), 2, 3));
}
void S21_2T22025::S21_2_S21_2_130_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21_2", "S21_2_127"), ctx.GetValue("S21_2", "S21_2_129")}));
}

// 5G: total of column 5F.
void S21_2T22025::S21_2_S21_2_131_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("S21_2", "S21_2_125"), ctx.GetValue("S21_2", "S21_2_130")));
}

// 5H: 6 2/3 % of the taxable income earned in Canada (the whole taxable
// income without an allocation), divided first; 0 without a 5G.
void S21_2T22025::S21_2_S21_2_134_Script(ExecutionContext& ctx) {
  const Decimal earnedInCanada = ctx.GetValue("S5", "CdnTaxableIncome");
  const Decimal taxableIncome = ctx.ToBool(earnedInCanada) ? earnedInCanada : ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal limit = ctx.Round(ctx.multiply(ctx.Divide(taxableIncome, 30.0), 2.0), 2);
  const Decimal hasCredit = ctx.ToDecimalBool(ctx.ToBool(ctx.GetValue("S21_2", "S21_2_131")));
  bound_element::assignAmount(ctx, ctx.multiply(limit, hasCredit));
}

// Line 580, the federal logging tax credit: 5G or 5H, whichever is less (to T2 line 640).
void S21_2T22025::S21_2_LoggingTC_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21_2", "S21_2_131"), ctx.GetValue("S21_2", "S21_2_134")}));
}

// Any logging entry (the filing's indicator).
void S21_2T22025::S21_2_S21_2_120_Script(ExecutionContext& ctx) {
  const bool any = ctx.ToBool(ctx.GetValue("S21_2", "S21Line500")) || ctx.ToBool(ctx.GetValue("S21_2", "S21Line510")) ||
                   ctx.ToBool(ctx.GetValue("S21_2", "S21Line520")) || ctx.ToBool(ctx.GetValue("S21_2", "S21Line530"));
  bound_element::assignFlag(ctx, any);
}

}  // namespace sabrenix
