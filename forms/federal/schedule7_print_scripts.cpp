// Script helpers of the print pages of Schedule 7.
#include "federal/schedule7_print_scripts.h"

namespace sabrenix {

bool schedule7PagePrints(morvane::ExecutionContext& ctx) {
  if (!ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"))) return false;
  return ctx.ToBool(ctx.GetValue("S7", "IncludeT2S7"));
}

}  // namespace sabrenix
