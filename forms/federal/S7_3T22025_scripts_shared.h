// What the scripts of Schedule 7, page 3 share: the member-list position of a
// row, the entry at a position, the copy an entry names, and the copies the
// two lists need.
#pragma once

#include <string>

#include "federal/S7_2T22025_scripts_shared.h"
#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::s7_3_members {

/// Row n (1 to 5) of copy c shows the member at position 5c + n - 1 of each
/// member list, counted from 0.
inline morvane::Decimal memberPosition(morvane::ExecutionContext& ctx, double row) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(static_cast<double>(ctx.CurrentMultiple())), 5.0), row - 1.0);
}

/// The 3-character entry at a 0-based position of a member list: the
/// specified-partnership-income page's copy in two digits, then the member's
/// slot; empty past the end of the list.
inline std::string entryAt(morvane::ExecutionContext& ctx, const std::string& list, const morvane::Decimal& position) {
  return ctx.MidString(list, ctx.add(ctx.multiply(position, 3.0), 1.0), 3.0);
}

/// The copy an entry names (its first two characters).
inline morvane::Decimal copyOfEntry(morvane::ExecutionContext& ctx, const std::string& entry) {
  return ctx.Value(ctx.MidString(entry, 1.0, 2.0));
}

/// Both lists share the page's copies: the larger of the counts they need.
inline morvane::Decimal copiesForBothLists(morvane::ExecutionContext& ctx, const std::string& assignees, const std::string& assigners) {
  return ctx.Maximum({s7_2_rows::copiesForFiveRows(ctx, assignees), s7_2_rows::copiesForFiveRows(ctx, assigners)});
}

}  // namespace sabrenix::s7_3_members
