// How many copies of Schedule 21 and of Alberta's foreign investment income
// tax credit both foreign tax credit workcharts ask for: the engine keeps the
// last request about a form, so each request speaks for both workcharts.
#pragma once

#include <algorithm>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::foreign_tax_credit {

/// Copies of Schedule 21 (or of "AT201") the two workcharts need together:
/// each copy shows five countries of each workchart, a remainder counting as
/// one more.
inline morvane::Decimal scheduleCopiesNeeded(morvane::ExecutionContext& ctx) {
  const int countries = std::max(ctx.GetFormInstanceCount("FTC_NB"), ctx.GetFormInstanceCount("FTC_Bus"));
  return ctx.Floor(ctx.Divide(ctx.add(ctx.ToDecimal(countries), 4.0), 5.0));
}

}  // namespace sabrenix::foreign_tax_credit
