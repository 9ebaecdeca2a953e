// Whether the copy of a multi-copy page at the current multiple exists: the
// answer of every repeated form group's copy condition.
#pragma once

#include <string_view>

#include "morvane/script/context.h"

namespace sabrenix::efile {

/// Yes while the current multiple is below the page's number of copies, so a
/// page with no copy writes its group not at all.
inline bool copyExists(morvane::ExecutionContext& ctx, std::string_view page) {
  const int copies = ctx.GetFormInstanceCount(page);
  return ctx.lt(ctx.ToDecimal(ctx.CurrentMultiple()), ctx.ToDecimal(copies));
}

}  // namespace sabrenix::efile
