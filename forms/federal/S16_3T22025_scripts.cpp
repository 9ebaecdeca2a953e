// Scripts of Schedule 16's third page: the patronage dividend deduction
// worked on active business income, and line 124, the active business
// income after the deduction.
#include "federal/S16_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal notBelowZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

using bound_element::assignAmount;

}  // namespace

// Active business income before the deduction differs from net income before it.
void S16_3T22025::S16_3_UseABIPostPatronage_Script(ExecutionContext& ctx) {
  const Decimal afterDeduction = ctx.subtract(ctx.GetValue("S7_4", "CanadianABI"), ctx.GetValue("S16_2", "Patronage"));
  ctx.AssignBool("S16_3", "UseABIPostPatronage", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S1", "NIPrePatronage"), afterDeduction));
}

// Line 118, W: active business income before the deduction.
void S16_3T22025::S16_3_S16Line118_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.subtract(ctx.subtract(ctx.GetValue("S1", "NIPrePatronage"), ctx.GetValue("S7_4", "S7_40")), ctx.GetValue("S7_4", "S7_44"));
  assignAmount(ctx, notBelowZero(ctx, income));
}

// X: line Q when W equals amount D.
void S16_3T22025::S16_3_S16_3_3_Script(ExecutionContext& ctx) {
  const bool sameIncome = ctx.equals(ctx.GetValue("S16", "S16Line112"), ctx.GetValue("S16_3", "S16Line118"));
  assignAmount(ctx, ctx.multiply(ctx.GetValue("S16_2", "S16Line116"), ctx.ToDecimalBool(sameIncome)));
}

// Line 119, Y: patronage dividends paid to all customers (amount C).
void S16_3T22025::S16_3_S16Line119_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16", "S16LineA"), ctx.GetValue("S16", "S16LineB")));
}

void S16_3T22025::S16_3_S16_3_5_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "PatronageC")); }

void S16_3T22025::S16_3_seeCalc541_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16_3", "S16Line118")); }

// Z: percentage a of W.
void S16_3T22025::S16_3_S16_3_6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Round(ctx.multiply(ctx.GetValue("S16_3", "S16_3_5"), ctx.GetValue("S16_3", "S16Line118")), 2.0));
}

// BB: Z plus AA.
void S16_3T22025::S16_3_S16_3_8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_3", "S16_3_6"), ctx.GetValue("S16_3", "S16Line120")));
}

// Line 121, CC: Y or BB, whichever is less.
void S16_3T22025::S16_3_S16Line121_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S16_3", "S16Line119"), ctx.GetValue("S16_3", "S16_3_8")}));
}

// DD: amount Z.
void S16_3T22025::S16_3_S16_3_10_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16_3", "S16_3_6")); }

// EE: CC minus AA, not below 0.
void S16_3T22025::S16_3_S16_3_11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_3", "S16Line121"), ctx.GetValue("S16_3", "S16Line120"))));
}

// FF: DD minus EE, not below 0.
void S16_3T22025::S16_3_S16_3_12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_3", "S16_3_10"), ctx.GetValue("S16_3", "S16_3_11"))));
}

// Line 123, HH: FF or GG, whichever is less.
void S16_3T22025::S16_3_S16Line123_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S16_3", "S16_3_12"), ctx.GetValue("S16_3", "S16Line122")}));
}

// II: CC plus HH.
void S16_3T22025::S16_3_S16_3_15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_3", "S16Line121"), ctx.GetValue("S16_3", "S16Line123")));
}

// JJ: X when there is one, else II.
void S16_3T22025::S16_3_ABIPatronage_Script(ExecutionContext& ctx) {
  const Decimal x = ctx.GetValue("S16_3", "S16_3_3");
  assignAmount(ctx, ctx.ToBool(x) ? x : ctx.GetValue("S16_3", "S16_3_15"));
}

// Line 124, KK: W less JJ, for T2 line 400, when the incomes differ.
void S16_3T22025::S16_3_ABIPostPatronage_Script(ExecutionContext& ctx) {
  const Decimal applies = ctx.ToDecimalBool(ctx.GetValueBool("S16_3", "UseABIPostPatronage"));
  assignAmount(ctx, ctx.multiply(ctx.subtract(ctx.GetValue("S16_3", "S16Line118"), ctx.GetValue("S16_3", "ABIPatronage")), applies));
}

void S16_3T22025::S16_3_S16_3_18_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S16_3", "S16_3_18", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S16_3T22025::S16_3_S16_3_21_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "PrintS16")); }

void S16_3T22025::S16_3_S16_3_22_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 70.0)}); }

void S16_3T22025::S16_3_S16_3_23_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }

void S16_3T22025::S16_3_S16_3_24_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

}  // namespace sabrenix
