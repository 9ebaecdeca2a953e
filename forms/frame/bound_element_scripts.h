// Writes of a script shared by the cells of a row table: the value goes to the
// element the script runs for, at the current copy.
#pragma once

#include <string>

#include "morvane/script/context.h"
#include "morvane/values/decimal.h"

namespace sabrenix::bound_element {

inline void assignFlag(morvane::ExecutionContext& ctx, bool value) {
  ctx.AssignBool(ctx.boundPageId(), ctx.boundElementName(), ctx.CurrentMultiple(), value);
}

inline void assignAmount(morvane::ExecutionContext& ctx, const morvane::Decimal& value) {
  ctx.Assign(ctx.boundPageId(), ctx.boundElementName(), ctx.CurrentMultiple(), value);
}

inline void assignText(morvane::ExecutionContext& ctx, const std::string& value) {
  ctx.AssignStr(ctx.boundPageId(), ctx.boundElementName(), ctx.CurrentMultiple(), value);
}

}  // namespace sabrenix::bound_element
