// Scripts of Schedule 31's last page: the clean economy credits of the first
// copies of their schedules, the total recapture and the total credit deducted.
#include "federal/S31_14T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_14", field, ctx.CurrentMultiple(), value);
}

}  // namespace

// --- Clean economy credits.

void S31_14T22025::S31_14_S31Line155_Script(ExecutionContext& ctx) { assign(ctx, "S31Line155", ctx.GetValue("S75_1", 0.0, "S75Line165")); }

void S31_14T22025::S31_14_S31Line170_Script(ExecutionContext& ctx) { assign(ctx, "S31Line170", ctx.GetValue("S76_2", 0.0, "S76_155")); }

void S31_14T22025::S31_14_S31Line200_Script(ExecutionContext& ctx) { assign(ctx, "S31Line200", ctx.GetValue("S78_2", 0.0, "S78_LineA")); }

// Line 200 is filed for tax years ending in 2023 or later.
void S31_14T22025::S31_14_S31Line200Pre_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_14", "S31Line200Pre", ctx.CurrentMultiple(), ctx.gt(ctx.Year(ctx.GetSystemValue("FYEnd")), 2022.0));
}

// Total of lines 140 to 200: shown only, refunded through the refund page.
void S31_14T22025::S31_14_seeCalc1076_Script(ExecutionContext& ctx) {
  assign(ctx, "seeCalc1076", ctx.Sum("S31_14", {ctx.GetValue("S31_14", "S31Line140"), ctx.GetValue("S31_14", "S31Line155"),
                                                ctx.GetValue("S31_14", "S31Line170"), ctx.GetValue("S31_14", "S31Line200")}));
}

// --- Recapture.

// Recapture from Schedule 74's two parts and its sixth page.
void S31_14T22025::S31_14_S31Line25C_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line25C", ctx.Sum("S31_14", {ctx.GetValue("S74_5", "S74Line645"), ctx.GetValue("S74_5", "S74Line650"),
                                               ctx.GetValue("S74_6", "S74Line765")}));
}

// Total recapture of investment tax credit (to T2 line 602).
void S31_14T22025::S31_14_S31_14_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_14_15", ctx.Sum("S31_14", {ctx.GetValue("S31_14", "S31_14_13"), ctx.GetValue("S31_14", "S31_14_14"),
                                              ctx.GetValue("S31_14", "S31Line25C"), ctx.GetValue("S31_14", "S31Line25D"),
                                              ctx.GetValue("S31_14", "S31Line25E")}));
}

// --- Credit deducted.

// Total credit deducted from Part I tax (to T2 line 652).
void S31_14T22025::S31_14_S31LineB6_Script(ExecutionContext& ctx) {
  assign(ctx, "S31LineB6", ctx.Sum("S31_14", {ctx.GetValue("S31_14", "S31_14_16"), ctx.GetValue("S31_14", "S31_14_17"),
                                              ctx.GetValue("S31_14", "S31_14_18"), ctx.GetValue("S31_14", "S31_14_19"),
                                              ctx.GetValue("S31_14", "S31_14_20")}));
}

// --- Print flag and footer.

void S31_14T22025::S31_14_S31_14_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_14", "S31_14_23", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S31_6", "PrintITC"), 0.0));
}

void S31_14T22025::S31_14_S31_14_22_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_14", "S31_14_22", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
