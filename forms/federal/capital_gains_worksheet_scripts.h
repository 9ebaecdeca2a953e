// Rules the capital gains worksheets share: a row's gain or loss, a filled
// row, a row's active-asset gain and loss parts, and the checks of entries.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::capital_gains {

/// Proceeds less the sum of the adjusted cost base and the outlays: a gain
/// when positive, a loss when negative; not rounded.
inline morvane::Decimal rowResult(morvane::ExecutionContext& ctx, const morvane::Decimal& proceeds, const morvane::Decimal& base,
                                  const morvane::Decimal& outlays) {
  return ctx.subtract(proceeds, ctx.add(base, outlays));
}

/// A row counts as filled when it names its property or has proceeds.
inline bool isFilledRow(morvane::ExecutionContext& ctx, std::string_view name, const morvane::Decimal& proceeds) {
  if (!ctx.IfBlank(name)) return true;
  return ctx.ToBool(proceeds);
}

/// The gain of a row marked as an active asset; 0 for any other row.
inline morvane::Decimal activeAssetGain(morvane::ExecutionContext& ctx, bool activeAsset, const morvane::Decimal& result) {
  return activeAsset ? ctx.Maximum(0.0, {result}) : ctx.ToDecimal(0);
}

/// The loss (negative) of a row marked as an active asset; 0 for any other row.
inline morvane::Decimal activeAssetLoss(morvane::ExecutionContext& ctx, bool activeAsset, const morvane::Decimal& result) {
  return activeAsset ? ctx.Minimum(0.0, {result}) : ctx.ToDecimal(0);
}

/// Whether a date of acquisition lies after the end of the tax year (a blank
/// date reads 0 and never does).
inline bool anyDateAfterYearEnd(morvane::ExecutionContext& ctx, const std::vector<morvane::Decimal>& dates) {
  const morvane::Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  for (const morvane::Decimal& date : dates) {
    if (ctx.gt(date, yearEnd)) return true;
  }
  return false;
}

/// Whether any of the amounts is below 0.
inline bool anyNegative(morvane::ExecutionContext& ctx, const std::vector<morvane::Decimal>& amounts) {
  for (const morvane::Decimal& amount : amounts) {
    if (ctx.lt(amount, 0.0)) return true;
  }
  return false;
}

/// Whether a row has proceeds but no adjusted cost base; the lists run row by row.
inline bool anyProceedsWithoutCostBase(morvane::ExecutionContext& ctx, const std::vector<morvane::Decimal>& proceeds,
                                       const std::vector<morvane::Decimal>& costBases) {
  for (std::size_t row = 0; row < proceeds.size() && row < costBases.size(); ++row) {
    if (ctx.notEquals(proceeds[row], 0.0) && ctx.equals(costBases[row], 0.0)) return true;
  }
  return false;
}

}  // namespace sabrenix::capital_gains
