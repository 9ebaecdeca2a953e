// Scripts of Schedule 31's recapture page: the row flags and recaptures of
// its two tables and their totals.
#include <initializer_list>

#include "federal/S31_7T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_7", field, ctx.CurrentMultiple(), value);
}

// A row is filled when any of its amounts is not 0 (line 750 does not count).
bool filled(ExecutionContext& ctx, std::initializer_list<Decimal> amounts) {
  for (const Decimal& amount : amounts) {
    if (ctx.notEquals(amount, 0.0)) return true;
  }
  return false;
}

// Rate x line 730 less line 740, not below 0, unrounded.
Decimal computed(ExecutionContext& ctx, const Decimal& rate, const Decimal& base, const Decimal& less) {
  return ctx.Maximum(0.0, {ctx.subtract(ctx.multiply(rate, base), less)});
}

}  // namespace

// --- Calculation 1: each row's recapture is the lesser of lines 710 and 700.

void S31_7T22025::S31_7_S31_7_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_2", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_3"), ctx.GetValue("S31_7", "S31_7_4")}));
}
void S31_7T22025::S31_7_S31_7_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_7_5", ctx.Minimum({ctx.GetValue("S31_7", "S31_7_4"), ctx.GetValue("S31_7", "S31_7_3")}));
}
void S31_7T22025::S31_7_S31_7_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_6", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_7"), ctx.GetValue("S31_7", "S31_7_8")}));
}
void S31_7T22025::S31_7_S31_7_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_7_9", ctx.Minimum({ctx.GetValue("S31_7", "S31_7_8"), ctx.GetValue("S31_7", "S31_7_7")}));
}
void S31_7T22025::S31_7_S31_7_10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_10", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_11"), ctx.GetValue("S31_7", "S31_7_12")}));
}
void S31_7T22025::S31_7_S31_7_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_7_13", ctx.Minimum({ctx.GetValue("S31_7", "S31_7_12"), ctx.GetValue("S31_7", "S31_7_11")}));
}
void S31_7T22025::S31_7_S31_7_14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_14", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_15"), ctx.GetValue("S31_7", "S31_7_16")}));
}
void S31_7T22025::S31_7_S31_7_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_7_17", ctx.Minimum({ctx.GetValue("S31_7", "S31_7_16"), ctx.GetValue("S31_7", "S31_7_15")}));
}

// Total of calculation 1 (to the total recapture).
void S31_7T22025::S31_7_S31LineII_Script(ExecutionContext& ctx) {
  assign(ctx, "S31LineII", ctx.Sum("S31_7", {ctx.GetValue("S31_7", "S31_7_5"), ctx.GetValue("S31_7", "S31_7_9"), ctx.GetValue("S31_7", "S31_7_13"), ctx.GetValue("S31_7", "S31_7_17")}));
}

// --- Calculation 2: each row's recapture is the lesser of the computed amount and its line 750.

void S31_7T22025::S31_7_S31_7_24_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_24", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_25"), ctx.GetValue("S31_7", "S31_7_26"), ctx.GetValue("S31_7", "S31_7_27")}));
}
void S31_7T22025::S31_7_S31_7_29_Script(ExecutionContext& ctx) { assign(ctx, "S31_7_29", ctx.GetValue("S31_7", "S31Line7501")); }
void S31_7T22025::S31_7_S31_8_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_3", computed(ctx, ctx.GetValue("S31_7", "S31_7_25"), ctx.GetValue("S31_7", "S31_7_26"), ctx.GetValue("S31_7", "S31_7_27")));
}
void S31_7T22025::S31_7_S31_8_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_5", ctx.Minimum({ctx.GetValue("S31_7", "S31_8_3"), ctx.GetValue("S31_7", "S31Line7501")}));
}
void S31_7T22025::S31_7_S31_7_30_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_30", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_31"), ctx.GetValue("S31_7", "S31_7_32"), ctx.GetValue("S31_7", "S31_7_33")}));
}
void S31_7T22025::S31_7_S31_7_35_Script(ExecutionContext& ctx) { assign(ctx, "S31_7_35", ctx.GetValue("S31_7", "S31Line7502")); }
void S31_7T22025::S31_7_S31_8_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_7", computed(ctx, ctx.GetValue("S31_7", "S31_7_31"), ctx.GetValue("S31_7", "S31_7_32"), ctx.GetValue("S31_7", "S31_7_33")));
}
void S31_7T22025::S31_7_S31_8_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_9", ctx.Minimum({ctx.GetValue("S31_7", "S31_8_7"), ctx.GetValue("S31_7", "S31Line7502")}));
}
void S31_7T22025::S31_7_S31_7_36_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_36", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_37"), ctx.GetValue("S31_7", "S31_7_38"), ctx.GetValue("S31_7", "S31_7_39")}));
}
void S31_7T22025::S31_7_S31_7_41_Script(ExecutionContext& ctx) { assign(ctx, "S31_7_41", ctx.GetValue("S31_7", "S31Line7503")); }
void S31_7T22025::S31_7_S31_8_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_11", computed(ctx, ctx.GetValue("S31_7", "S31_7_37"), ctx.GetValue("S31_7", "S31_7_38"), ctx.GetValue("S31_7", "S31_7_39")));
}
void S31_7T22025::S31_7_S31_8_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_13", ctx.Minimum({ctx.GetValue("S31_7", "S31_8_11"), ctx.GetValue("S31_7", "S31Line7503")}));
}
void S31_7T22025::S31_7_S31_7_42_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_7", "S31_7_42", ctx.CurrentMultiple(), filled(ctx, {ctx.GetValue("S31_7", "S31_7_43"), ctx.GetValue("S31_7", "S31_7_44"), ctx.GetValue("S31_7", "S31_7_45")}));
}
void S31_7T22025::S31_7_S31_7_47_Script(ExecutionContext& ctx) { assign(ctx, "S31_7_47", ctx.GetValue("S31_7", "S31Line7504")); }
void S31_7T22025::S31_7_S31_8_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_15", computed(ctx, ctx.GetValue("S31_7", "S31_7_43"), ctx.GetValue("S31_7", "S31_7_44"), ctx.GetValue("S31_7", "S31_7_45")));
}
void S31_7T22025::S31_7_S31_8_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_17", ctx.Minimum({ctx.GetValue("S31_7", "S31_8_15"), ctx.GetValue("S31_7", "S31Line7504")}));
}

// Total of calculation 2 (to the total recapture).
void S31_7T22025::S31_7_S31_8_22_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_8_22", ctx.Sum("S31_7", {ctx.GetValue("S31_7", "S31_8_5"), ctx.GetValue("S31_7", "S31_8_9"), ctx.GetValue("S31_7", "S31_8_13"), ctx.GetValue("S31_7", "S31_8_17")}));
}

// --- Footer.
void S31_7T22025::S31_7_S31_7_54_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_7", "S31_7_54", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
