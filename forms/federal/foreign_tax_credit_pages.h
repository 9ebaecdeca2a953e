// What both foreign tax credit workcharts ask of Schedule 21: the engine keeps
// the last request about a form, so each request speaks for both workcharts.
#pragma once

#include <algorithm>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::foreign_tax_credit {

/// Copies of Schedule 21 the two workcharts need together: each copy shows
/// five countries of each workchart, a remainder counting as one more.
inline morvane::Decimal scheduleCopiesNeeded(morvane::ExecutionContext& ctx) {
  const int countries = std::max(ctx.GetFormInstanceCount("FTC_NB"), ctx.GetFormInstanceCount("FTC_Bus"));
  return ctx.Floor(ctx.Divide(ctx.add(ctx.ToDecimal(countries), 4.0), 5.0));
}

/// Brings Schedule 21 into the return when this copy has foreign tax; a copy
/// without tax asks nothing, so it never takes out a schedule that another
/// copy, the other workchart or the logging tax credit needs.
inline bool includeScheduleForTax(morvane::ExecutionContext& ctx, const morvane::Decimal& taxPaid) {
  if (!ctx.gt(taxPaid, 0.0)) return false;
  return ctx.IncludePage(true, "S21");
}

}  // namespace sabrenix::foreign_tax_credit
