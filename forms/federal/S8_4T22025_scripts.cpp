// Script of Schedule 8's page 5: its print flag.
#include "federal/S8_4T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// The page prints with the schedule's main page of the same copy.
void S8_4T22025::S8_4_S8Print4_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_4", "S8Print4", ctx.CurrentMultiple(), ctx.GetValue("S8", "IncludeT2S8"));
}

}  // namespace sabrenix
