// Helpers the CCA workchart's scripts share: the class of the copy, the
// vehicle limits, the limited-cost rule, the proration to the tax year and
// the first-year factors of accelerated investment incentive property.
#include "federal/cca_class_scripts.h"

namespace sabrenix::cca {

using morvane::Decimal;
using morvane::ExecutionContext;

Decimal classNumber(ExecutionContext& ctx) { return ctx.Value(ctx.GetValueStr("S8Workchart", "SW8_CCAClass")); }

bool isClassAmong(ExecutionContext& ctx, std::initializer_list<double> classes) {
  const Decimal number = classNumber(ctx);
  for (double candidate : classes) {
    if (ctx.equals(number, candidate)) return true;
  }
  return false;
}

// Class 10.1 passenger vehicles and class 54 zero-emission vehicles enter at
// no more than the prescribed limit; the sales taxes enter in the same
// proportion, less the input tax credit or rebate available.
Decimal limitedCost(ExecutionContext& ctx, const Decimal& base) {
  Decimal limit;
  if (isClassAmong(ctx, {10.1})) {
    limit = ctx.GetValue("S8Workchart", "Cls10_1Limit");
  } else if (isClassAmong(ctx, {54})) {
    limit = ctx.GetValue("S8Workchart", "Cls54Limit");
  } else {
    return base;
  }
  const Decimal taxes = ctx.GetValue("S8Workchart", "S8W_FedHST");
  const Decimal rebate = ctx.GetValue("S8Workchart", "S8W_FedHSTRebate");
  const Decimal taxesOnLimit = ctx.gt(base, limit) ? ctx.multiply(ctx.Divide(taxes, base), limit) : taxes;
  return ctx.subtract(ctx.add(ctx.Minimum({limit, base}), taxesOnLimit), rebate);
}

// The year's days, at most 365, over the days of the twelve months ending
// at the year end (both ends counted, less one: 365 for any such period,
// also across 29 February, once capped).
Decimal prorated(ExecutionContext& ctx, const Decimal& amount) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  const Decimal days = ctx.Minimum(365.0, {ctx.GetSystemValue("DaysinFY")});
  const Decimal span = ctx.subtract(ctx.DaysinPeriod(ctx.YearMath(yearEnd, -1.0), yearEnd), 1.0);
  const Decimal year = ctx.Minimum(365.0, {ctx.Maximum(0.0, {span})});
  return ctx.Divide(ctx.multiply(amount, days), year);
}

bool isAlbertaReturn(ExecutionContext& ctx) {
  const Decimal province = ctx.GetSystemValue("Province");
  return ctx.equals(province, 8.0) || ctx.equals(province, 12.0);  // Alberta, multiple jurisdictions
}

// Factors of the enhanced first-year allowance: full until 2024, then phased
// down for property available for use in 2024 and 2025, and again from 2026.
// A blank date counts as before 2024.
Decimal acceleratedFactor(ExecutionContext& ctx, bool otherClassesAlwaysHalf) {
  const Decimal acquired = ctx.GetValue("S8Workchart", "S8W_FedAcqDate");
  const bool before2024 = ctx.lt(acquired, 2024.001);
  const bool before2026 = ctx.lt(acquired, 2026.001);
  if (isClassAmong(ctx, {12, 13, 14, 15, 52, 59})) return Decimal::zero();  // already fully deductible or straight-line
  if (isClassAmong(ctx, {55})) return ctx.ToDecimal(before2024 ? 1.5 : before2026 ? 0.875 : 0.375);
  if (isClassAmong(ctx, {43.2, 53})) return ctx.ToDecimal(before2024 ? 1.0 : before2026 ? 0.5 : 0.1);
  if (isClassAmong(ctx, {43.1, 54, 56})) return ctx.ToDecimal(before2024 ? 2.3333 : before2026 ? 1.5 : 0.83333);
  if (otherClassesAlwaysHalf) return ctx.ToDecimal(0.5);
  return ctx.ToDecimal(before2024 ? 0.5 : 0.0);
}

}  // namespace sabrenix::cca
