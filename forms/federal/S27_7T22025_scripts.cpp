// Scripts of Schedule 27 page 7: the zero-emission technology
// manufacturing profits.
#include "federal/S27_7T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// 1 when the corporation claims the zero-emission deduction, else 0.
Decimal zeroEmissionFlag(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "S27_ZETM")); }

}  // namespace

// Line 14A: adjusted business income.
void S27_7T22025::S27_7_S27_Line14A_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "S27_Line14A", ctx.CurrentMultiple(), ctx.multiply(zeroEmissionFlag(ctx), ctx.GetValue("S27_2", "ADJUBI")));
}

void S27_7T22025::S27_7_seeCalc121_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "seeCalc121", ctx.CurrentMultiple(), ctx.multiply(zeroEmissionFlag(ctx), ctx.GetValue("S27_7", "S27_Line305")));
}

void S27_7T22025::S27_7_seeCalc307_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "seeCalc307", ctx.CurrentMultiple(), ctx.multiply(zeroEmissionFlag(ctx), ctx.GetValue("S27_7", "S27_Line306")));
}

// Line 14B: the zero-emission share of capital and labour costs, to five
// decimals; 0 without costs. Not capped at 1.
void S27_7T22025::S27_7_S27_Line14B_Script(ExecutionContext& ctx) {
  const Decimal costs = ctx.add(ctx.GetValue("S27_7", "seeCalc326"), ctx.GetValue("S27_7", "seeCalc345"));
  Decimal share = ctx.ToDecimal(0);
  if (ctx.gt(costs, 0.0)) {
    const Decimal zeroEmissionCosts = ctx.add(ctx.GetValue("S27_7", "seeCalc307"), ctx.GetValue("S27_7", "seeCalc121"));
    share = ctx.Round(ctx.Divide(zeroEmissionCosts, costs), 5);
  }
  ctx.Assign("S27_7", "S27_Line14B", ctx.CurrentMultiple(), share);
}

void S27_7T22025::S27_7_seeCalc326_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "seeCalc326", ctx.CurrentMultiple(), ctx.multiply(zeroEmissionFlag(ctx), ctx.GetValue("S27_2", "Capital")));
}

void S27_7T22025::S27_7_seeCalc345_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "seeCalc345", ctx.CurrentMultiple(), ctx.multiply(zeroEmissionFlag(ctx), ctx.GetValue("S27_3", "Labour")));
}

// Line 14C: the whole of line 14A at a share of 90 % or more, otherwise
// line 14A times the share in whole dollars (to page 8 line 310).
void S27_7T22025::S27_7_S27_Line14C_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("S27_7", "S27_Line14A");
  const Decimal share = ctx.GetValue("S27_7", "S27_Line14B");
  const Decimal profits = ctx.gtEquals(share, 0.9) ? income : ctx.Round(ctx.multiply(income, share), 0);  // whole-income share threshold
  ctx.Assign("S27_7", "S27_Line14C", ctx.CurrentMultiple(), profits);
}

// Line 306: amounts 16A and 16B.
void S27_7T22025::S27_7_S27_Line306_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_7", "S27_Line306", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_7", "S27_16A"), ctx.GetValue("S27_7", "S27_16B")));
}

}  // namespace sabrenix
