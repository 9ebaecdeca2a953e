// Scripts of Schedule 54, page 5: part 6, each copy's result and their running total.
#include "federal/S54_5T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S54_5", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

}  // namespace

void S54_5T22025::S54_5_S54_5_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_8",
         ctx.Sum("S54_5", {ctx.GetValue("S54_5", "S54_5_3"), ctx.GetValue("S54_5", "S54_5_4"), ctx.GetValue("S54_5", "S54_5_5"),
                           ctx.GetValue("S54_5", "S54_5_6"), ctx.GetValue("S54_5", "S54_5_7")}));
}

void S54_5T22025::S54_5_S54_5_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_15",
         ctx.Sum("S54_5", {ctx.GetValue("S54_5", "S54_5_10"), ctx.GetValue("S54_5", "S54_5_11"), ctx.GetValue("S54_5", "S54_5_12"),
                           ctx.GetValue("S54_5", "S54_5_13"), ctx.GetValue("S54_5", "S54_5_14")}));
}

// The first group net of the second, never below zero.
void S54_5T22025::S54_5_S54_5_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_17", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_5", "S54_5_9"), ctx.GetValue("S54_5", "S54_5_16"))));
}

void S54_5T22025::S54_5_S54_5_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_19", ctx.add(ctx.add(ctx.GetValue("S54_5", "S54_5_1"), ctx.GetValue("S54_5", "S54_5_2")), ctx.GetValue("S54_5", "S54_5_18")));
}

void S54_5T22025::S54_5_S54_5_27_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_27", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_5", "S54_5_25"), ctx.GetValue("S54_5", "S54_5_26"))));
}

void S54_5T22025::S54_5_S54_5_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_29", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_5", "S54_5_24"), ctx.GetValue("S54_5", "S54_5_28"))));
}

void S54_5T22025::S54_5_S54_5_31_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_31",
         ctx.Sum("S54_5", {ctx.GetValue("S54_5", "S54_5_20"), ctx.GetValue("S54_5", "S54_5_21"), ctx.GetValue("S54_5", "S54_5_22"),
                           ctx.GetValue("S54_5", "S54_5_23"), ctx.GetValue("S54_5", "S54_5_30")}));
}

// The deductions above the additions leave nothing, never a negative amount.
void S54_5T22025::S54_5_S54_5_33_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_33", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_5", "S54_5_19"), ctx.GetValue("S54_5", "S54_5_32"))));
}

void S54_5T22025::S54_5_S54_5_35_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_5_35", ctx.add(ctx.GetValue("S54_5", "S54_5_33"), ctx.GetValue("S54_5", "S54_5_34")));
}

// The copies' results added copy by copy; the last copy holds them all.
void S54_5T22025::S54_5_S54LineTPart6_Script(ExecutionContext& ctx) {
  assign(ctx, "S54LineTPart6", ctx.add(ctx.GetPrevious("S54_5", "S54LineTPart6"), ctx.GetValue("S54_5", "S54_5_35")));
}

// A copy prints when it holds an amount and page 1 prints.
void S54_5T22025::S54_5_S54_5_39_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Count(
      "S54_5",
      {ctx.GetValue("S54_5", "S54_5_1"),  ctx.GetValue("S54_5", "S54_5_2"),  ctx.GetValue("S54_5", "S54_5_3"),  ctx.GetValue("S54_5", "S54_5_4"),
       ctx.GetValue("S54_5", "S54_5_5"),  ctx.GetValue("S54_5", "S54_5_6"),  ctx.GetValue("S54_5", "S54_5_7"),  ctx.GetValue("S54_5", "S54_5_8"),
       ctx.GetValue("S54_5", "S54_5_9"),  ctx.GetValue("S54_5", "S54_5_10"), ctx.GetValue("S54_5", "S54_5_11"), ctx.GetValue("S54_5", "S54_5_12"),
       ctx.GetValue("S54_5", "S54_5_13"), ctx.GetValue("S54_5", "S54_5_14"), ctx.GetValue("S54_5", "S54_5_15"), ctx.GetValue("S54_5", "S54_5_16"),
       ctx.GetValue("S54_5", "S54_5_17"), ctx.GetValue("S54_5", "S54_5_18"), ctx.GetValue("S54_5", "S54_5_19"), ctx.GetValue("S54_5", "S54_5_20"),
       ctx.GetValue("S54_5", "S54_5_21"), ctx.GetValue("S54_5", "S54_5_22"), ctx.GetValue("S54_5", "S54_5_23"), ctx.GetValue("S54_5", "S54_5_24"),
       ctx.GetValue("S54_5", "S54_5_25"), ctx.GetValue("S54_5", "S54_5_26"), ctx.GetValue("S54_5", "S54_5_27"), ctx.GetValue("S54_5", "S54_5_28"),
       ctx.GetValue("S54_5", "S54_5_29"), ctx.GetValue("S54_5", "S54_5_30"), ctx.GetValue("S54_5", "S54_5_31"), ctx.GetValue("S54_5", "S54_5_32"),
       ctx.GetValue("S54_5", "S54_5_33"), ctx.GetValue("S54_5", "S54_5_34"), ctx.GetValue("S54_5", "S54_5_35")});
  ctx.AssignBool("S54_5", "S54_5_39", ctx.CurrentMultiple(), ctx.gt(amounts, 0.0) && ctx.ToBool(ctx.GetValue("S54", "PrintS54")));
}

void S54_5T22025::S54_5_S54_5_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54_5", "S54_5_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
