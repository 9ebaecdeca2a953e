// Scripts of Schedule 54, page 4: part 5, each copy's result and their running total.
#include "federal/S54_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S54_4", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

}  // namespace

void S54_4T22025::S54_4_S54_4_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_8",
         ctx.Sum("S54_4", {ctx.GetValue("S54_4", "S54_4_3"), ctx.GetValue("S54_4", "S54_4_4"), ctx.GetValue("S54_4", "S54_4_5"),
                           ctx.GetValue("S54_4", "S54_4_6"), ctx.GetValue("S54_4", "S54_4_7")}));
}

void S54_4T22025::S54_4_S54_4_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_15",
         ctx.Sum("S54_4", {ctx.GetValue("S54_4", "S54_4_10"), ctx.GetValue("S54_4", "S54_4_11"), ctx.GetValue("S54_4", "S54_4_12"),
                           ctx.GetValue("S54_4", "S54_4_13"), ctx.GetValue("S54_4", "S54_4_14")}));
}

// The first group net of the second, never below zero.
void S54_4T22025::S54_4_S54_4_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_17", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_4", "S54_4_9"), ctx.GetValue("S54_4", "S54_4_16"))));
}

void S54_4T22025::S54_4_S54_4_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_19", ctx.add(ctx.add(ctx.GetValue("S54_4", "S54_4_1"), ctx.GetValue("S54_4", "S54_4_2")), ctx.GetValue("S54_4", "S54_4_18")));
}

void S54_4T22025::S54_4_S54_4_27_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_27", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_4", "S54_4_25"), ctx.GetValue("S54_4", "S54_4_26"))));
}

void S54_4T22025::S54_4_S54_4_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_29", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_4", "S54_4_24"), ctx.GetValue("S54_4", "S54_4_28"))));
}

void S54_4T22025::S54_4_S54_4_31_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_31",
         ctx.Sum("S54_4", {ctx.GetValue("S54_4", "S54_4_20"), ctx.GetValue("S54_4", "S54_4_21"), ctx.GetValue("S54_4", "S54_4_22"),
                           ctx.GetValue("S54_4", "S54_4_23"), ctx.GetValue("S54_4", "S54_4_30")}));
}

// The deductions above the additions leave nothing, never a negative amount.
void S54_4T22025::S54_4_S54_4_33_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_33", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_4", "S54_4_19"), ctx.GetValue("S54_4", "S54_4_32"))));
}

void S54_4T22025::S54_4_S54_4_35_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_4_35", ctx.add(ctx.GetValue("S54_4", "S54_4_33"), ctx.GetValue("S54_4", "S54_4_34")));
}

// The copies' results added copy by copy; the last copy holds them all.
void S54_4T22025::S54_4_S54LineTPart5_Script(ExecutionContext& ctx) {
  assign(ctx, "S54LineTPart5", ctx.add(ctx.GetPrevious("S54_4", "S54LineTPart5"), ctx.GetValue("S54_4", "S54_4_35")));
}

// A copy prints when it holds an amount and page 1 prints.
void S54_4T22025::S54_4_S54_4_39_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Count(
      "S54_4",
      {ctx.GetValue("S54_4", "S54_4_1"),  ctx.GetValue("S54_4", "S54_4_2"),  ctx.GetValue("S54_4", "S54_4_3"),  ctx.GetValue("S54_4", "S54_4_4"),
       ctx.GetValue("S54_4", "S54_4_5"),  ctx.GetValue("S54_4", "S54_4_6"),  ctx.GetValue("S54_4", "S54_4_7"),  ctx.GetValue("S54_4", "S54_4_8"),
       ctx.GetValue("S54_4", "S54_4_9"),  ctx.GetValue("S54_4", "S54_4_10"), ctx.GetValue("S54_4", "S54_4_11"), ctx.GetValue("S54_4", "S54_4_12"),
       ctx.GetValue("S54_4", "S54_4_13"), ctx.GetValue("S54_4", "S54_4_14"), ctx.GetValue("S54_4", "S54_4_15"), ctx.GetValue("S54_4", "S54_4_16"),
       ctx.GetValue("S54_4", "S54_4_17"), ctx.GetValue("S54_4", "S54_4_18"), ctx.GetValue("S54_4", "S54_4_19"), ctx.GetValue("S54_4", "S54_4_20"),
       ctx.GetValue("S54_4", "S54_4_21"), ctx.GetValue("S54_4", "S54_4_22"), ctx.GetValue("S54_4", "S54_4_23"), ctx.GetValue("S54_4", "S54_4_24"),
       ctx.GetValue("S54_4", "S54_4_25"), ctx.GetValue("S54_4", "S54_4_26"), ctx.GetValue("S54_4", "S54_4_27"), ctx.GetValue("S54_4", "S54_4_28"),
       ctx.GetValue("S54_4", "S54_4_29"), ctx.GetValue("S54_4", "S54_4_30"), ctx.GetValue("S54_4", "S54_4_31"), ctx.GetValue("S54_4", "S54_4_32"),
       ctx.GetValue("S54_4", "S54_4_33"), ctx.GetValue("S54_4", "S54_4_34"), ctx.GetValue("S54_4", "S54_4_35")});
  ctx.AssignBool("S54_4", "S54_4_39", ctx.CurrentMultiple(), ctx.gt(amounts, 0.0) && ctx.ToBool(ctx.GetValue("S54", "PrintS54")));
}

void S54_4T22025::S54_4_S54_4_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54_4", "S54_4_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
