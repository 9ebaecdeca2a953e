// The copy test of a CIF group repeated once per copy of a page: whether the
// copy at the current multiple exists.
#pragma once

#include <string_view>

#include "morvane/script/context.h"

namespace sabrenix::efile {

/// Yes while the current multiple is below the page's number of copies; a
/// page the return does not hold has none, so its group is not written.
inline bool copyAtMultipleExists(morvane::ExecutionContext& ctx, std::string_view page) {
  const morvane::Decimal multiple = ctx.ToDecimal(ctx.CurrentMultiple());
  const morvane::Decimal copies = ctx.ToDecimal(ctx.GetFormInstanceCount(page));
  return ctx.lt(multiple, copies);
}

}  // namespace sabrenix::efile
