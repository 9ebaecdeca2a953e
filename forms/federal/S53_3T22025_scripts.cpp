// Scripts of Schedule 53, page 3: the third previous year's pool adjustment
// (line 540), amount W on the first copy, and part 3's running total EE.
#include "federal/S53_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S53_3", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// The upper block counts on the first copy of the form only.
bool isFirstCopy(ExecutionContext& ctx) { return ctx.equals(ctx.GetValue("S53_3", "S53Page3No"), 1.0); }

}  // namespace

// --- Copy number, carried values and print flag.

void S53_3T22025::S53_3_S53Page3No_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Page3No", ctx.add(ctx.GetPrevious("S53_3", "S53Page3No"), 1.0));
}

// Line 540: the first copy's, carried to every later copy.
void S53_3T22025::S53_3_S53Line540_Script(ExecutionContext& ctx) {
  assign(ctx, "S53Line540", isFirstCopy(ctx) ? ctx.GetValue("S53_3", "S53_3_19") : ctx.GetPrevious("S53_3", "S53Line540"));
}

// Amount W (page 1's line 560): the first copy's, carried to every later copy.
void S53_3T22025::S53_3_S53LineW_Script(ExecutionContext& ctx) {
  assign(ctx, "S53LineW", isFirstCopy(ctx) ? ctx.GetValue("S53_3", "S53_3_20") : ctx.GetPrevious("S53_3", "S53LineW"));
}

// Amount EE: part 3's results added copy by copy; the last copy holds all.
void S53_3T22025::S53_3_S53LineEE_Script(ExecutionContext& ctx) {
  assign(ctx, "S53LineEE", ctx.add(ctx.GetPrevious("S53_3", "S53LineEE"), ctx.GetValue("S53_3", "S53_3_28")));
}

// Every copy prints with page 1.
void S53_3T22025::S53_3_S53_3_31_Script(ExecutionContext& ctx) { assign(ctx, "S53_3_31", ctx.GetValue("S53", "PrintS53")); }

// --- Third previous year.

// Proposed: the year's small business deduction basis before the carrybacks.
void S53_3T22025::S53_3_S53_3_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_4",
         ctx.Minimum({ctx.GetValue("S53_3", "WebActiveBusinessIncome_YR3"), ctx.GetValue("S53_3", "WebTaxableIncome_YR3"),
                      ctx.GetValue("S53_3", "WebReducedBusinessLimit_YR3")}));
}

void S53_3T22025::S53_3_S53_3_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_6", ctx.add(ctx.GetValue("S53_3", "S53_3_4"), ctx.GetValue("S53_3", "S53_3_5")));
}

// Income taxed at the general rate before the carrybacks.
void S53_3T22025::S53_3_S53_3_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_8", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_3", "S53_3_2"), ctx.GetValue("S53_3", "S53_3_7"))));
}

// Proposed: less the losses carried back to the year.
void S53_3T22025::S53_3_S53_3_10_Script(ExecutionContext& ctx) {
  Decimal carrybacks = ctx.add(ctx.GetValue("SCH4_2", "S4Line903"), ctx.GetValue("SCH4_3", "S4Line953"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("S4_4", "S4Line943"));
  carrybacks = ctx.add(carrybacks, ctx.GetValue("SCH4_3", "S4Line923"));
  assign(ctx, "S53_3_10", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_3", "S53_3_9"), carrybacks)));
}

// Proposed: the basis after the carrybacks.
void S53_3T22025::S53_3_S53_3_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_12",
         ctx.Minimum({ctx.GetValue("S53_3", "WebActiveBusinessIncome_AfterYR3"), ctx.GetValue("S53_3", "WebTaxableIncome_AfterYR3"),
                      ctx.GetValue("S53_3", "WebReducedBusinessLimit_AfterYR3")}));
}

void S53_3T22025::S53_3_S53_3_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_14", ctx.add(ctx.GetValue("S53_3", "S53_3_12"), ctx.GetValue("S53_3", "S53_3_13")));
}

// Income taxed at the general rate after the carrybacks.
void S53_3T22025::S53_3_S53_3_16_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_16", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_3", "S53_3_10"), ctx.GetValue("S53_3", "S53_3_15"))));
}

// The decrease.
void S53_3T22025::S53_3_S53_3_18_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_18", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S53_3", "S53_3_9"), ctx.GetValue("S53_3", "S53_3_17"))));
}

// This copy's line 540: 72 % of the decrease, in whole dollars.
void S53_3T22025::S53_3_S53_3_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_19", ctx.Round(ctx.multiply(ctx.GetValue("S53_3", "S53_3_18"), 0.72), 0));  // general-rate factor
}

// Amount W: lines 500, 520 and 540, on the first copy; 0 on the others.
void S53_3T22025::S53_3_S53_3_20_Script(ExecutionContext& ctx) {
  if (!isFirstCopy(ctx)) {
    assign(ctx, "S53_3_20", ctx.ToDecimal(0.0));
    return;
  }
  Decimal total = ctx.add(ctx.GetValue("S53_2", "S53Line500"), ctx.GetValue("S53_2", "S53Line520"));
  assign(ctx, "S53_3_20", ctx.add(total, ctx.GetValue("S53_3", "S53Line540")));
}

// --- Part 3.

void S53_3T22025::S53_3_S53_3_26_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_26", ctx.add(ctx.GetValue("S53_3", "S53_3_24"), ctx.GetValue("S53_3", "S53_3_25")));
}

// The copy's result of part 3; it may be negative.
void S53_3T22025::S53_3_S53_3_28_Script(ExecutionContext& ctx) {
  assign(ctx, "S53_3_28", ctx.subtract(ctx.GetValue("S53_3", "S53_3_23"), ctx.GetValue("S53_3", "S53_3_27")));
}

void S53_3T22025::S53_3_S53_3_30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S53_3", "S53_3_30", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
