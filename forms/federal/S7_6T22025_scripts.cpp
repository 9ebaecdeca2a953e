// Scripts of the seventh page of the Schedule 7 form: its print flag and version stamp.
#include "federal/S7_6T22025.h"
#include "federal/schedule7_print_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

void S7_6T22025::S7_6_PrintS7_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7_6", "PrintS7_8", ctx.CurrentMultiple(), schedule7PagePrints(ctx));
}

void S7_6T22025::S7_6_seeCalc102_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7_6", "seeCalc102", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
