// How a CIF script hands back its result: one assignment to the result
// cell, page "P" field "E", at the current multiple.
#pragma once

#include <string_view>

#include "morvane/script/context.h"

namespace sabrenix::efile {

inline void answerAmount(morvane::ExecutionContext& ctx, const morvane::Decimal& value) {
  ctx.Assign("P", "E", ctx.CurrentMultiple(), value);
}
inline void answerText(morvane::ExecutionContext& ctx, std::string_view value) {
  ctx.AssignStr("P", "E", ctx.CurrentMultiple(), value);
}
inline void answerFlag(morvane::ExecutionContext& ctx, bool value) {
  ctx.AssignBool("P", "E", ctx.CurrentMultiple(), value);
}
inline void answerNumber(morvane::ExecutionContext& ctx, double value) {
  ctx.AssignNum("P", "E", ctx.CurrentMultiple(), value);
}

}  // namespace sabrenix::efile
