// Script of Schedule 8's page 4: its print flag.
#include "federal/S8_3T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// The page prints with the schedule's main page of the same copy.
void S8_3T22025::S8_3_S8Print3_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_3", "S8Print3", ctx.CurrentMultiple(), ctx.GetValue("S8", "IncludeT2S8"));
}

}  // namespace sabrenix
