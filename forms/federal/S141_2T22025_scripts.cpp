// Scripts of Schedule 141, page 2: the No boxes, the print flag that follows
// page 1 and the version stamp.
#include "federal/S141_2T22025.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;
using bound_element::assignFlag;

void S141_2T22025::S141_2_S141200N_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141_2", "S141200Y")); }
void S141_2T22025::S141_2_S141250N_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141_2", "S141250Y")); }
void S141_2T22025::S141_2_S141255N_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141_2", "S141255Y")); }
void S141_2T22025::S141_2_S141260N_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141_2", "S141260Y")); }
void S141_2T22025::S141_2_S141265N_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141_2", "S141265Y")); }

// The second page prints with the first.
void S141_2T22025::S141_2_Print_S141_2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S141", "S141Print"), 0.0));
}

void S141_2T22025::S141_2_seeCalc61_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S141_2", "seeCalc61", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
