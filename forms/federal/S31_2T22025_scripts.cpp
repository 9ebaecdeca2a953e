// Scripts of Schedule 31's rates page: the filing indicators, the line 101
// answer code and the version stamp.
#include "federal/S31_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// Filing indicators that are 1 on every return.
void S31_2T22025::S31_2_S31_2_7_Script(ExecutionContext& ctx) { ctx.Assign("S31_2", "S31_2_7", ctx.CurrentMultiple(), ctx.ToDecimal(1.0)); }
void S31_2T22025::S31_2_S31_2_8_Script(ExecutionContext& ctx) { ctx.Assign("S31_2", "S31_2_8", ctx.CurrentMultiple(), ctx.ToDecimal(1.0)); }
void S31_2T22025::S31_2_S31_2_12_Script(ExecutionContext& ctx) { ctx.Assign("S31_2", "S31_2_12", ctx.CurrentMultiple(), ctx.ToDecimal(1.0)); }

// Line 101 as filed: 1 a qualifying corporation, 2 not.
void S31_2T22025::S31_2_S31_2_11_Script(ExecutionContext& ctx) {
  const double code = ctx.GetValueBool("S31_3", "ITCQualified") ? 1.0 : 2.0;
  ctx.Assign("S31_2", "S31_2_11", ctx.CurrentMultiple(), ctx.ToDecimal(code));
}

void S31_2T22025::S31_2_S31_2_15_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_2", "S31_2_15", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
