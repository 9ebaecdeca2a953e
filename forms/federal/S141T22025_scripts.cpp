// Scripts of Schedule 141, page 1: the No boxes, the line codes the e-file
// reports, the filing constants, the heading, the footer and the print flag.
#include "federal/S141T22025.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;

// The code of a yes/no pair on a line that applies: 1 yes (tested first),
// 2 no, 0 no answer.
double pairCode(bool yes, bool no) { return yes ? 1.0 : (no ? 2.0 : 0.0); }

void assignCode(ExecutionContext& ctx, double code) { assignAmount(ctx, ctx.ToDecimal(code)); }

// Line 099 applies when the person has a designation or is not connected,
// and an auditor's or review engagement report was done.
bool reservationsApply(ExecutionContext& ctx) {
  const bool person = ctx.GetValueBool("S141", "S141_4") || ctx.GetValueBool("S141", "S141_8");
  return person && (ctx.GetValueBool("S141", "S141_300") || ctx.GetValueBool("S141", "S141_301"));
}

}  // namespace

// --- No boxes: ticked while the Yes box is clear and the line applies.
void S141T22025::S141_S141_111No_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141", "S141_111Yes")); }
void S141T22025::S141_S141_5_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141", "S141_4")); }
void S141T22025::S141_S141_8_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141", "S141_7")); }
void S141T22025::S141_S141_15_Script(ExecutionContext& ctx) {
  const bool reportDone = ctx.GetValueBool("S141", "S141_300") || ctx.GetValueBool("S141", "S141_301");
  assignFlag(ctx, !ctx.GetValueBool("S141", "S141_14") && reportDone);
}
void S141T22025::S141_S141_21_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141", "S141_20")); }
void S141T22025::S141_S141_27_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S141", "S141_26") && ctx.GetValueBool("S141", "S141_20"));
}
void S141T22025::S141_S141_29_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S141", "S141_28") && ctx.GetValueBool("S141", "S141_20"));
}
void S141T22025::S141_S141_31_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S141", "S141_30") && ctx.GetValueBool("S141", "S141_20"));
}
void S141T22025::S141_S141_33_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.GetValueBool("S141", "S141_32") && ctx.GetValueBool("S141", "S141_20"));
}
void S141T22025::S141_S141_35_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.GetValueBool("S141", "S141_34")); }

// Lines 095 and 097 apply once line 111 is answered yes.
void S141T22025::S141_Cond_95Or97_Script(ExecutionContext& ctx) { assignFlag(ctx, ctx.GetValueBool("S141", "S141_111Yes")); }

// --- Line codes.
// Line 111 is always answered: left unanswered, it counts as no.
void S141T22025::S141_S141Line111_Script(ExecutionContext& ctx) {
  const double code = pairCode(ctx.GetValueBool("S141", "S141_111Yes"), ctx.GetValueBool("S141", "S141_111No"));
  assignCode(ctx, code == 0.0 ? 2.0 : code);
}
void S141T22025::S141_S241Line0095_Script(ExecutionContext& ctx) {
  const bool applies = ctx.GetValueBool("S141", "Cond_95Or97");
  assignCode(ctx, applies ? pairCode(ctx.GetValueBool("S141", "S141_4"), ctx.GetValueBool("S141", "S141_5")) : 0.0);
}
void S141T22025::S141_S241Line0097_Script(ExecutionContext& ctx) {
  const bool applies = ctx.GetValueBool("S141", "Cond_95Or97");
  assignCode(ctx, applies ? pairCode(ctx.GetValueBool("S141", "S141_7"), ctx.GetValueBool("S141", "S141_8")) : 0.0);
}
void S141T22025::S141_S241Line0099_Script(ExecutionContext& ctx) {
  const bool applies = reservationsApply(ctx);
  assignCode(ctx, applies ? pairCode(ctx.GetValueBool("S141", "S141_14"), ctx.GetValueBool("S141", "S141_15")) : 0.0);
}
void S141T22025::S141_S241Line0101_Script(ExecutionContext& ctx) {
  assignCode(ctx, ctx.GetValueBool("S141", "S141_20") ? 1.0 : 2.0);
}
void S141T22025::S141_S241Line0104_Script(ExecutionContext& ctx) {
  const bool notes = ctx.GetValueBool("S141", "S141_20");
  assignCode(ctx, notes ? (ctx.GetValueBool("S141", "S141_26") ? 1.0 : 2.0) : 0.0);
}
void S141T22025::S141_S241Line0105_Script(ExecutionContext& ctx) {
  const bool notes = ctx.GetValueBool("S141", "S141_20");
  assignCode(ctx, notes ? (ctx.GetValueBool("S141", "S141_28") ? 1.0 : 2.0) : 0.0);
}
void S141T22025::S141_S241Line0106_Script(ExecutionContext& ctx) {
  const bool notes = ctx.GetValueBool("S141", "S141_20");
  assignCode(ctx, notes ? (ctx.GetValueBool("S141", "S141_30") ? 1.0 : 2.0) : 0.0);
}
void S141T22025::S141_S241Line0107_Script(ExecutionContext& ctx) {
  const bool notes = ctx.GetValueBool("S141", "S141_20");
  assignCode(ctx, notes ? (ctx.GetValueBool("S141", "S141_32") ? 1.0 : 2.0) : 0.0);
}
void S141T22025::S141_S241Line0108_Script(ExecutionContext& ctx) {
  assignCode(ctx, ctx.GetValueBool("S141", "S141_34") ? 1.0 : 2.0);
}
// Line 200's boxes stand on page 2.
void S141T22025::S141_S141Line200_Script(ExecutionContext& ctx) {
  assignCode(ctx, pairCode(ctx.GetValueBool("S141_2", "S141200Y"), ctx.GetValueBool("S141_2", "S141200N")));
}

// --- Filing constants: the form segment and two fixed lines.
void S141T22025::S141_S141_1_Script(ExecutionContext& ctx) { assignCode(ctx, 1.0); }
void S141T22025::S141_S141_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S141", "S141_2", ctx.CurrentMultiple(), "141*55*1"); }
void S141T22025::S141_S141_3_Script(ExecutionContext& ctx) { assignCode(ctx, 1.0); }

// --- Heading: the name cut to 70 characters, the business number with its
// program account, the tax year end.
void S141T22025::S141_seeCalc156_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S141", "seeCalc156", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70.0));
}
void S141T22025::S141_seeScrLabel30_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}
void S141T22025::S141_seeCalc155_Script(ExecutionContext& ctx) {
  ctx.Assign("S141", "seeCalc155", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

void S141T22025::S141_S141_38_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S141", "S141_38", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// Every return prints the checklist, but a web-edition return without a
// selected profile.
void S141T22025::S141_S141Print_Script(ExecutionContext& ctx) {
  assignCode(ctx, ctx.GetValueBool("ID", "WebonlyNill") ? 0.0 : 1.0);
}

}  // namespace sabrenix
