// Which copy of the income statement takes the amounts that belong to the
// whole return (slip income, T3 donations): the first valid copy.
#pragma once

#include "morvane/script/context.h"

namespace sabrenix::gifi {

/// Whether the running copy of the income statement is valid and stands first
/// among the valid copies, so that amounts of the whole return enter it alone.
bool isFirstValidStatement(morvane::ExecutionContext& ctx);

}  // namespace sabrenix::gifi
