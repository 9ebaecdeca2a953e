// Scripts of the sixth page of the Schedule 7 form: its print flag and version stamp.
#include "federal/S7_5T22025.h"
#include "federal/schedule7_print_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

void S7_5T22025::S7_5_PrintS7_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7_5", "PrintS7_5", ctx.CurrentMultiple(), schedule7PagePrints(ctx));
}

void S7_5T22025::S7_5_seeCalc54_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7_5", "seeCalc54", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
