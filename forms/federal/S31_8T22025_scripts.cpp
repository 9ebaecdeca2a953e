// Scripts of Schedule 31's second recapture page: the total SR&ED recapture
// and the pre-production mining credit deducted second against Part I tax.
#include <string>

#include "federal/S31_8T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_8", field, ctx.CurrentMultiple(), value);
}

}  // namespace

// --- Flags and heading.

// Line 760 holds an amount (the filing writes its record).
void S31_8T22025::S31_8_S31_8_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_8", "S31_8_23", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S31_7", "S31line760"), 0.0));
}

// The mining lines hold an amount (the filing writes their record).
void S31_8T22025::S31_8_S31_10_7_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S31_8", {ctx.GetValue("S31_8", "S31Line841"), ctx.GetValue("S31_8", "S31Line845"),
                                          ctx.GetValue("S31_8", "S31Line850"), ctx.GetValue("S31_8", "S31Line860"),
                                          ctx.GetValue("S31_8", "MITCNew"), ctx.GetValue("S31_8", "S31Line885"),
                                          ctx.GetValue("S31_8", "S31Line890")});
  ctx.AssignBool("S31_8", "S31_10_7", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

void S31_8T22025::S31_8_S31_10_1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_8", "S31_10_1", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

void S31_8T22025::S31_8_S31_10_2_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S31_8", "S31_10_2", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S31_8T22025::S31_8_S31_10_4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_8", "S31_10_4", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetSystemText("fFYEnd")));
}

// --- Total SR&ED recapture (toward T2 line 602).
void S31_8T22025::S31_8_S31LineOO_Script(ExecutionContext& ctx) {
  assign(ctx, "S31LineOO", ctx.Sum("S31_8", {ctx.GetValue("S31_7", "S31line760"), ctx.GetValue("S31_8", "S31_8_25"),
                                             ctx.GetValue("S31_8", "S31_8_26")}));
}

// --- Pre-production mining credit.

// Balance at the end of the previous year, offered from the continuity workchart.
void S31_8T22025::S31_8_S31_10_6_Script(ExecutionContext& ctx) { assign(ctx, "S31_10_6", ctx.GetValue("S31_ITC", "PPITCBF")); }

void S31_8T22025::S31_8_S31_10_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_10_10", ctx.add(ctx.GetValue("S31_8", "S31Line841"), ctx.GetValue("S31_8", "S31Line845")));
}

// Line 850: the balance at the start of the year, never below 0.
void S31_8T22025::S31_8_S31Line850_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.GetValue("S31_8", "S31_10_6"), ctx.GetValue("S31_8", "S31_10_11"));
  assign(ctx, "S31Line850", ctx.Maximum(0.0, {balance}));
}

// Credit available: line 850 plus line 860.
void S31_8T22025::S31_8_MITCNew_Script(ExecutionContext& ctx) {
  assign(ctx, "MITCNew", ctx.add(ctx.GetValue("S31_8", "S31Line850"), ctx.GetValue("S31_8", "S31Line860")));
}

// Line 885: deducted from the Part I tax the qualified property credit
// leaves, at most the credit available, never below 0.
void S31_8T22025::S31_8_S31Line885_Script(ExecutionContext& ctx) {
  const Decimal taxLeft = ctx.subtract(ctx.GetValue("T2_7", "ITCPart1Tax"), ctx.GetValue("S31_4", "S31Line260"));
  assign(ctx, "S31Line885", ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S31_8", "MITCNew"), taxLeft})}));
}

// Line 890: the closing balance, next year's opening balance.
void S31_8T22025::S31_8_S31Line890_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line890", ctx.subtract(ctx.GetValue("S31_8", "MITCNew"), ctx.GetValue("S31_8", "S31Line885")));
}

// --- Footer.
void S31_8T22025::S31_8_S31_8_29_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_8", "S31_8_29", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
