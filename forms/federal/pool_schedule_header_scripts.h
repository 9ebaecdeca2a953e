// The identification a dividend-pool schedule prints at its head: the
// corporation's name, its business number line and its fiscal year end.
#pragma once

#include <string>

#include "morvane/script/context.h"

namespace sabrenix::pool_schedule_header {

/// The corporation's name, cut to the 70 characters the form has room for.
std::string corporationName(morvane::ExecutionContext& ctx);

/// "<BN>RC<program account>".
std::string businessNumberLine(morvane::ExecutionContext& ctx);

/// The fiscal year end as the system formats it, without blanks.
std::string fiscalYearEnd(morvane::ExecutionContext& ctx);

}  // namespace sabrenix::pool_schedule_header
