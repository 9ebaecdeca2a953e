// Scripts of Schedule 21 Part 9: the provincial or territorial foreign tax
// credit of one country, from its workchart copy and the allocation table.
#include "federal/S21_4_1T22025.h"

#include <vector>

#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The allocation table of the non-business workchart, one cell per
// jurisdiction (the same on every country copy): column (E), the tax rates;
// (F), taxable income over taxable income; (L), over the taxable income
// allocated to the provinces.
std::vector<Decimal> ratesColumn(ExecutionContext& ctx) {
  return {ctx.GetValue("FTC_NB", "FTC_NB_26"),
          ctx.GetValue("FTC_NB", "FTC_NB_35"),
          ctx.GetValue("FTC_NB", "FTC_NB_44"),
          ctx.GetValue("FTC_NB", "FTC_NB_53"),
          ctx.GetValue("FTC_NB", "FTC_NB_62"),
          ctx.GetValue("FTC_NB", "FTC_NB_71"),
          ctx.GetValue("FTC_NB", "FTC_NB_80"),
          ctx.GetValue("FTC_NB", "FTC_NB_89"),
          ctx.GetValue("FTC_NB", "FTC_NB_98"),
          ctx.GetValue("FTC_NB", "FTC_NB_107"),
          ctx.GetValue("FTC_NB", "FTC_NB_116"),
          ctx.GetValue("FTC_NB", "FTC_NB_125"),
          ctx.GetValue("FTC_NB", "FTC_NB_134")};
}
std::vector<Decimal> shareOfTaxableIncomeColumn(ExecutionContext& ctx) {
  return {ctx.GetValue("FTC_NB", "FTC_NB_27"),
          ctx.GetValue("FTC_NB", "FTC_NB_36"),
          ctx.GetValue("FTC_NB", "FTC_NB_45"),
          ctx.GetValue("FTC_NB", "FTC_NB_54"),
          ctx.GetValue("FTC_NB", "FTC_NB_63"),
          ctx.GetValue("FTC_NB", "FTC_NB_72"),
          ctx.GetValue("FTC_NB", "FTC_NB_81"),
          ctx.GetValue("FTC_NB", "FTC_NB_90"),
          ctx.GetValue("FTC_NB", "FTC_NB_99"),
          ctx.GetValue("FTC_NB", "FTC_NB_108"),
          ctx.GetValue("FTC_NB", "FTC_NB_117"),
          ctx.GetValue("FTC_NB", "FTC_NB_126"),
          ctx.GetValue("FTC_NB", "FTC_NB_135")};
}
std::vector<Decimal> shareOfProvincialIncomeColumn(ExecutionContext& ctx) {
  return {ctx.GetValue("FTC_NB", "FTC_NB_29"),
          ctx.GetValue("FTC_NB", "FTC_NB_38"),
          ctx.GetValue("FTC_NB", "FTC_NB_47"),
          ctx.GetValue("FTC_NB", "FTC_NB_56"),
          ctx.GetValue("FTC_NB", "FTC_NB_65"),
          ctx.GetValue("FTC_NB", "FTC_NB_74"),
          ctx.GetValue("FTC_NB", "FTC_NB_83"),
          ctx.GetValue("FTC_NB", "FTC_NB_92"),
          ctx.GetValue("FTC_NB", "FTC_NB_101"),
          ctx.GetValue("FTC_NB", "FTC_NB_110"),
          ctx.GetValue("FTC_NB", "FTC_NB_119"),
          ctx.GetValue("FTC_NB", "FTC_NB_128"),
          ctx.GetValue("FTC_NB", "FTC_NB_137")};
}

Decimal total(ExecutionContext& ctx, const std::vector<Decimal>& cells) {
  Decimal sum;
  for (const Decimal& cell : cells) sum = ctx.add(sum, cell);
  return sum;
}

// The rate of the jurisdictions weighted by their share of taxable income.
// A return in one jurisdiction gets that jurisdiction's rate; adding every
// rate of the table would tax the income at well above 100 %.
Decimal weightedRate(ExecutionContext& ctx) {
  const std::vector<Decimal> rates = ratesColumn(ctx);
  const std::vector<Decimal> shares = shareOfTaxableIncomeColumn(ctx);
  Decimal weighted;
  for (std::size_t i = 0; i < rates.size(); ++i) weighted = ctx.add(weighted, ctx.multiply(rates[i], shares[i]));
  const Decimal allShares = total(ctx, shares);
  return ctx.ToBool(allShares) ? ctx.Divide(weighted, allShares) : Decimal();
}

}  // namespace

// The return's jurisdiction code, shown as a number.
void S21_4_1T22025::S21_4_1_S21_4_Prov_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.String(ctx.GetSystemValue("Province"), 0));
}

void S21_4_1T22025::S21_4_1_S21_4_Country_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetRelatedValueStr("FTC_NB", "NBFTCCode"));
}

// 9A, 9B, 9D: the country's tax paid, its section 20(12) deduction and its federal credit.
void S21_4_1T22025::S21_4_1_S21_4_9A_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("FTC_NB", "FTCNB_TaxPaid")); }
void S21_4_1T22025::S21_4_1_S21_4_9B_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("FTC_NB", "Alloc2012")); }
void S21_4_1T22025::S21_4_1_S21_4_9D_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("FTC_NB", "S21_ColEyeCalc")); }

// 9C: 9A minus 9B; 9E: 9C minus 9D, the tax available (neither floored).
void S21_4_1T22025::S21_4_1_S21_4_9C_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21_4_1", "S21_4_9A"), ctx.GetValue("S21_4_1", "S21_4_9B")));
}
void S21_4_1T22025::S21_4_1_S21_4_9E_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21_4_1", "S21_4_9C"), ctx.GetValue("S21_4_1", "S21_4_9D")));
}

// 9F: 9E x the provincial taxable income over the taxable income allocated to the provinces.
void S21_4_1T22025::S21_4_1_S21_4_9FSub1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetValue("S21_4_1", "S21_4_9E")); }
void S21_4_1T22025::S21_4_1_S21_4_9FSub2_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, total(ctx, shareOfProvincialIncomeColumn(ctx)));
}
void S21_4_1T22025::S21_4_1_S21_4_9F_Script(ExecutionContext& ctx) {
  const Decimal taxAvailable = ctx.GetValue("S21_4_1", "S21_4_9FSub1");
  bound_element::assignAmount(ctx, ctx.multiply(taxAvailable, total(ctx, shareOfProvincialIncomeColumn(ctx))));
}

// 9G: the country's net foreign non-business income.
void S21_4_1T22025::S21_4_1_S21_4_9G_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetRelatedValue("FTC_NB", "FTCNB_Income")); }

// 9H: 9G x the provincial or territorial tax rate.
void S21_4_1T22025::S21_4_1_S21_4_9HSub1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetValue("S21_4_1", "S21_4_9G")); }
void S21_4_1T22025::S21_4_1_S21_4_9HSub2_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, weightedRate(ctx)); }
void S21_4_1T22025::S21_4_1_S21_4_9H_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.multiply(ctx.GetValue("S21_4_1", "S21_4_9HSub1"), weightedRate(ctx)));
}

// 9I: 9H x the provincial taxable income over the taxable income.
void S21_4_1T22025::S21_4_1_S21_4_9ISub1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetValue("S21_4_1", "S21_4_9H")); }
void S21_4_1T22025::S21_4_1_S21_4_9ISub2_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, total(ctx, shareOfTaxableIncomeColumn(ctx)));
}
void S21_4_1T22025::S21_4_1_S21_4_9I_Script(ExecutionContext& ctx) {
  const Decimal provincialTax = ctx.GetValue("S21_4_1", "S21_4_9ISub1");
  bound_element::assignAmount(ctx, ctx.multiply(provincialTax, total(ctx, shareOfTaxableIncomeColumn(ctx))));
}

// 9J: 9F or 9I, whichever is less (to Schedule 5 Part 2).
void S21_4_1T22025::S21_4_1_S21_4_9J_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21_4_1", "S21_4_9F"), ctx.GetValue("S21_4_1", "S21_4_9I")}));
}

// The page prints when it gives a credit.
void S21_4_1T22025::S21_4_1_S21_4Print_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.gt(ctx.GetValue("S21_4_1", "S21_4_9J"), 0.0));
}

}  // namespace sabrenix
