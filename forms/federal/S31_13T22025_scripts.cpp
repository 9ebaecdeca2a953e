// Scripts of Schedule 31's child care page: the child care spaces credit
// deducted last against Part I tax, and its recapture.
#include <string>

#include "federal/S31_13T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_13", field, ctx.CurrentMultiple(), value);
}

}  // namespace

// --- Flag and heading.

// A child care spaces credit is available (the filing writes its record).
void S31_13T22025::S31_13_S31_13_7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_13", "S31_13_7", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S31_13", "CCSITC"), 0.0));
}

void S31_13T22025::S31_13_seeCalc317_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_13", "seeCalc317", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

void S31_13T22025::S31_13_seeCalc730_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S31_13", "seeCalc730", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S31_13T22025::S31_13_seeCalc819_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_13", "seeCalc819", ctx.CurrentMultiple(), ctx.StripChar(" ", ctx.GetSystemText("fFYEnd")));
}

// --- Credit continuity.

// Balance brought forward from the continuity workchart, until the preparer types another.
void S31_13T22025::S31_13_S31_13_8_Script(ExecutionContext& ctx) { assign(ctx, "S31_13_8", ctx.GetValue("S31_ITC", "CCITCBF")); }

void S31_13T22025::S31_13_S31_13_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_13_11", ctx.add(ctx.GetValue("S31_13", "S31Line765"), ctx.GetValue("S31_13", "S31Line770")));
}

// Line 775: the balance at the start of the year, never below 0.
void S31_13T22025::S31_13_S31Line775_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.GetValue("S31_13", "S31_13_8"), ctx.GetValue("S31_13", "S31_13_12"));
  assign(ctx, "S31Line775", ctx.Maximum(0.0, {balance}));
}

// The year's new credit: lines 777 and 782.
void S31_13T22025::S31_13_S31_13_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_13_17", ctx.add(ctx.GetValue("S31_13", "S31Line777"), ctx.GetValue("S31_13", "S31Line782")));
}

void S31_13T22025::S31_13_CCSITC_Script(ExecutionContext& ctx) {
  assign(ctx, "CCSITC", ctx.add(ctx.GetValue("S31_13", "S31Line775"), ctx.GetValue("S31_13", "CCITCNew")));
}

// Line 785: only the Part I tax the four other credits leave, never below 0.
void S31_13T22025::S31_13_S31Line785_Script(ExecutionContext& ctx) {
  Decimal taxLeft = ctx.subtract(ctx.GetValue("T2_7", "ITCPart1Tax"), ctx.GetValue("S31_4", "S31Line260"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_5", "S31Line560"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_8", "S31Line885"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_11", "S31Line660"));
  assign(ctx, "S31Line785", ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S31_13", "CCSITC"), taxLeft})}));
}

// Line 790: the closing balance.
void S31_13T22025::S31_13_S31Line790_Script(ExecutionContext& ctx) {
  assign(ctx, "S31Line790", ctx.subtract(ctx.GetValue("S31_13", "CCSITC"), ctx.GetValue("S31_13", "S31Line785")));
}

// --- Recapture.

void S31_13T22025::S31_13_S31_14_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_14_10", ctx.Minimum({ctx.GetValue("S31_13", "S31Line795"), ctx.GetValue("S31_13", "S31Line797")}));
}

// Recapture of the child care spaces credit (to the recapture total).
void S31_13T22025::S31_13_S31_14_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_14_12", ctx.Sum("S31_13", {ctx.GetValue("S31_13", "S31Line792"), ctx.GetValue("S31_13", "S31_14_10"),
                                              ctx.GetValue("S31_13", "S31Line799")}));
}

// --- Footer.
void S31_13T22025::S31_13_S31_13_39_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_13", "S31_13_39", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
