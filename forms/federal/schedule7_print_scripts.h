// Script helpers of the print pages of Schedule 7: whether they print.
#pragma once

#include "morvane/script/context.h"

namespace sabrenix {

/// The return prints (`T2_1.PrintT2`) and Schedule 7 counts
/// (`S7.IncludeT2S7`); the schedule's flag is read only when the return prints.
bool schedule7PagePrints(morvane::ExecutionContext& ctx);

}  // namespace sabrenix
