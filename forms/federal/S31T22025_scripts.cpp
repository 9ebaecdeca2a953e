// Script of Schedule 31's front page: its version stamp.
#include "federal/S31T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

void S31T22025::S31_S31_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31", "S31_2", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
