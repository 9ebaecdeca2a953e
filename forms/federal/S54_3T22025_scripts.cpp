// Scripts of Schedule 54, page 3: part 4, the copy's own result (no running total).
#include "federal/S54_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S54_3", field, ctx.CurrentMultiple(), value); }

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

}  // namespace

void S54_3T22025::S54_3_S54_3_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_8",
         ctx.Sum("S54_3", {ctx.GetValue("S54_3", "S54_3_3"), ctx.GetValue("S54_3", "S54_3_4"), ctx.GetValue("S54_3", "S54_3_5"),
                           ctx.GetValue("S54_3", "S54_3_6"), ctx.GetValue("S54_3", "S54_3_7")}));
}

void S54_3T22025::S54_3_S54_3_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_15",
         ctx.Sum("S54_3", {ctx.GetValue("S54_3", "S54_3_10"), ctx.GetValue("S54_3", "S54_3_11"), ctx.GetValue("S54_3", "S54_3_12"),
                           ctx.GetValue("S54_3", "S54_3_13"), ctx.GetValue("S54_3", "S54_3_14")}));
}

// The first group net of the second, never below zero.
void S54_3T22025::S54_3_S54_3_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_17", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_3", "S54_3_9"), ctx.GetValue("S54_3", "S54_3_16"))));
}

void S54_3T22025::S54_3_S54_3_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_19", ctx.add(ctx.add(ctx.GetValue("S54_3", "S54_3_1"), ctx.GetValue("S54_3", "S54_3_2")), ctx.GetValue("S54_3", "S54_3_18")));
}

void S54_3T22025::S54_3_S54_3_27_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_27", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_3", "S54_3_25"), ctx.GetValue("S54_3", "S54_3_26"))));
}

void S54_3T22025::S54_3_S54_3_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_29", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_3", "S54_3_24"), ctx.GetValue("S54_3", "S54_3_28"))));
}

void S54_3T22025::S54_3_S54_3_31_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_3_31",
         ctx.Sum("S54_3", {ctx.GetValue("S54_3", "S54_3_20"), ctx.GetValue("S54_3", "S54_3_21"), ctx.GetValue("S54_3", "S54_3_22"),
                           ctx.GetValue("S54_3", "S54_3_23"), ctx.GetValue("S54_3", "S54_3_30")}));
}

// The deductions above the additions leave nothing, never a negative amount.
void S54_3T22025::S54_3_S54LineTPart4_Script(ExecutionContext& ctx) {
  assign(ctx, "S54LineTPart4", atLeastZero(ctx, ctx.subtract(ctx.GetValue("S54_3", "S54_3_19"), ctx.GetValue("S54_3", "S54_3_32"))));
}

// A copy prints when it holds an amount and page 1 prints.
void S54_3T22025::S54_3_S54_3_36_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Count(
      "S54_3",
      {ctx.GetValue("S54_3", "S54_3_1"),      ctx.GetValue("S54_3", "S54_3_2"),  ctx.GetValue("S54_3", "S54_3_3"),  ctx.GetValue("S54_3", "S54_3_4"),
       ctx.GetValue("S54_3", "S54_3_5"),      ctx.GetValue("S54_3", "S54_3_6"),  ctx.GetValue("S54_3", "S54_3_7"),  ctx.GetValue("S54_3", "S54_3_8"),
       ctx.GetValue("S54_3", "S54_3_9"),      ctx.GetValue("S54_3", "S54_3_10"), ctx.GetValue("S54_3", "S54_3_11"), ctx.GetValue("S54_3", "S54_3_12"),
       ctx.GetValue("S54_3", "S54_3_13"),     ctx.GetValue("S54_3", "S54_3_14"), ctx.GetValue("S54_3", "S54_3_15"), ctx.GetValue("S54_3", "S54_3_16"),
       ctx.GetValue("S54_3", "S54_3_17"),     ctx.GetValue("S54_3", "S54_3_18"), ctx.GetValue("S54_3", "S54_3_19"), ctx.GetValue("S54_3", "S54_3_20"),
       ctx.GetValue("S54_3", "S54_3_21"),     ctx.GetValue("S54_3", "S54_3_22"), ctx.GetValue("S54_3", "S54_3_23"), ctx.GetValue("S54_3", "S54_3_24"),
       ctx.GetValue("S54_3", "S54_3_25"),     ctx.GetValue("S54_3", "S54_3_26"), ctx.GetValue("S54_3", "S54_3_27"), ctx.GetValue("S54_3", "S54_3_28"),
       ctx.GetValue("S54_3", "S54_3_29"),     ctx.GetValue("S54_3", "S54_3_30"), ctx.GetValue("S54_3", "S54_3_31"), ctx.GetValue("S54_3", "S54_3_32"),
       ctx.GetValue("S54_3", "S54LineTPart4")});
  ctx.AssignBool("S54_3", "S54_3_36", ctx.CurrentMultiple(), ctx.gt(amounts, 0.0) && ctx.ToBool(ctx.GetValue("S54", "PrintS54")));
}

void S54_3T22025::S54_3_S54_3_35_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54_3", "S54_3_35", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
