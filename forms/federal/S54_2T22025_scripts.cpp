// Scripts of Schedule 54, page 2: the low rate income pool at the end of the
// year.
#include "federal/S54_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S54_2", field, ctx.CurrentMultiple(), value); }

}  // namespace

// The page prints with page 1.
void S54_2T22025::S54_2_S54_2_13_Script(ExecutionContext& ctx) { assign(ctx, "S54_2_13", ctx.GetValue("S54", "PrintS54")); }

void S54_2T22025::S54_2_S54_2_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_2_4", ctx.add(ctx.GetValue("S54_2", "S54Line510"), ctx.GetValue("S54_2", "S54Line520")));
}

void S54_2T22025::S54_2_S54_2_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_2_6", ctx.add(ctx.GetValue("S54_2", "S54_2_1"), ctx.GetValue("S54_2", "S54_2_5")));
}

// Line 540 and the year's excessive designations.
void S54_2T22025::S54_2_S54_2_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_2_9", ctx.add(ctx.GetValue("S54_2", "S54Line540"), ctx.GetValue("S54_2", "S54_2_8")));
}

// Line 590: the pool at the end of the year, never below zero (next year's
// line 100).
void S54_2T22025::S54_2_S54Line590_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.subtract(ctx.GetValue("S54_2", "S54_2_6"), ctx.GetValue("S54_2", "S54_2_10"));
  assign(ctx, "S54Line590", ctx.Maximum(0.0, {pool}));
}

void S54_2T22025::S54_2_S54_2_12_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54_2", "S54_2_12", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
