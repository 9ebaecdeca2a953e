// What the scripts of Schedule 7, pages 2 and 3 share: the copies a list of
// five rows a copy needs, the list position a row of page 2 shows, the date
// from which line 311 counts, and a share of a prorated limit.
#pragma once

#include <string>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::s7_2_rows {

/// The copies a list of 3-character entries needs at five rows a copy: the
/// entries over 5, plus one when there are more than 5 and the last copy is
/// partly filled. The engine keeps the whole part, and at least one copy.
inline morvane::Decimal copiesForFiveRows(morvane::ExecutionContext& ctx, const std::string& list) {
  const morvane::Decimal entries = ctx.divide(ctx.ToDecimal(ctx.Length(list)), 3.0);
  const bool moreEntriesThanRows = ctx.gt(entries, 5.0);
  const bool partlyFilled = ctx.ToInt(entries) % ctx.ToInt(5.0) > 0;
  const morvane::Decimal extra = ctx.ToDecimal(partlyFilled && moreEntriesThanRows ? 1.0 : 0.0);
  return ctx.add(ctx.divide(entries, 5.0), extra);
}

/// Row k (1 to 5) of copy c shows the partnership at position 5c + k of the
/// workchart's list, counted from 1.
inline morvane::Decimal listPosition(morvane::ExecutionContext& ctx, double row) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(static_cast<double>(ctx.CurrentMultiple())), 5.0), row);
}

/// Income from services or property provided to the partnership (line 311)
/// counts for a tax year that starts after 21 March 2016 (day 81 of 2016).
inline bool directIncomeCounts(morvane::ExecutionContext& ctx) { return ctx.gt(ctx.GetSystemValue("FYStart"), 2016.081); }

/// The corporation's share (line 310 over line 300) of `limit`, prorated by
/// `days` of a 365-day year, to the dollar. Nothing unless the partnership's
/// income and the corporation's share are both above 0, so a loss or an
/// empty row never divides.
inline morvane::Decimal proratedShare(morvane::ExecutionContext& ctx, const morvane::Decimal& total, const morvane::Decimal& share,
                                      const morvane::Decimal& limit, const morvane::Decimal& days) {
  if (!ctx.gt(total, 0.0) || !ctx.gt(share, 0.0)) return ctx.ToDecimal(0.0);
  const morvane::Decimal ratio = ctx.Divide(share, total);
  return ctx.Round(ctx.Divide(ctx.multiply(ctx.multiply(ratio, limit), days), 365.0), 0);
}

}  // namespace sabrenix::s7_2_rows
