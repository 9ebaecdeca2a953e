// Scripts of the print cover of Schedule 5: the version stamp and the print
// flag, the rule of page S5's own.
#include "federal/S5FrontT22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

void S5FrontT22025::S5Front_seeCalc899_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5Front", "seeCalc899", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The cover prints with the T2 whenever Schedule 5 is filed or a page of Part
// 2 prints, as page S5 does.
void S5FrontT22025::S5Front_S5Print_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  const bool filed = ctx.gt(ctx.GetValue("S5", "IncludeT2S5"), 0.0) || ctx.gt(ctx.GetValue("S5_2", "S5_2_41"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_3", "S5_3_47"), 0.0) || ctx.gt(ctx.GetValue("S5_4", "S5_4_48"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_5", "S5_5_50"), 0.0) || ctx.gt(ctx.GetValue("S5_6", "S5_6_34"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_7", "S5_7_42"), 0.0);
  ctx.AssignBool("S5Front", "S5Print", ctx.CurrentMultiple(), printsT2 && filed);
}

}  // namespace sabrenix
