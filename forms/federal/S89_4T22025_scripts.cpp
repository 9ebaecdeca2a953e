// Scripts of Schedule 89, Part 6: the capital dividend account from the
// history's column totals and the Part 2 totals (lines A to 430).
#include "federal/S89_4T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S89_4", field, ctx.CurrentMultiple(), value); }

}  // namespace

// Line A: the non-taxable halves of capital gains (line 110) and Part 2's.
void S89_4T22025::S89_4_S89Pg3LineA_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Pg3LineA", ctx.add(ctx.GetValue("S89_1", "S89Part1Col2_Total"), ctx.GetValue("S89_2", "S89Part2NTCGTot")));
}

// Line B: capital dividends received (line 120) and Part 2's.
void S89_4T22025::S89_4_S89Pg3LineB_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Pg3LineB", ctx.add(ctx.GetValue("S89_1", "S89Part1Col3_Total"), ctx.GetValue("S89_2", "S89Part2CDRTot")));
}

// Line D: the total of line 130. Line F carries line 140's total, so line
// D leaves it out rather than count it twice in line I.
void S89_4T22025::S89_4_S89Pg3LineD_Script(ExecutionContext& ctx) { assign(ctx, "S89Pg3LineD", ctx.GetValue("S89_1", "S89Part1Col4_Total")); }

// Line F: the total of line 140.
void S89_4T22025::S89_4_S89Pg3LineF_Script(ExecutionContext& ctx) { assign(ctx, "S89Pg3LineF", ctx.GetValue("S89_1", "S89Part1Col5_Total")); }

// Line G: the total of line 150.
void S89_4T22025::S89_4_S89Pg3LineG_Script(ExecutionContext& ctx) { assign(ctx, "S89Pg3LineG", ctx.GetValue("S89_1", "S89Part1Col6_Total")); }

// Line I: lines A to 420.
void S89_4T22025::S89_4_S89Pg3LineI_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S89_4", "S89Pg3LineA"), ctx.GetValue("S89_4", "S89Pg3LineB"));
  total = ctx.add(total, ctx.GetValue("S89_4", "S89Pg3Line400"));
  total = ctx.add(total, ctx.GetValue("S89_4", "S89Pg3LineD"));
  total = ctx.add(total, ctx.GetValue("S89_4", "S89Pg3Line410"));
  total = ctx.add(total, ctx.GetValue("S89_4", "S89Pg3LineF"));
  total = ctx.add(total, ctx.GetValue("S89_4", "S89Pg3LineG"));
  assign(ctx, "S89Pg3LineI", ctx.add(total, ctx.GetValue("S89_4", "S89Pg3Line420")));
}

// Proposed line J: capital dividends paid (line 160) and payable (Part 2).
void S89_4T22025::S89_4_S89Pg3LineJ_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Pg3LineJ", ctx.add(ctx.GetValue("S89_1", "S89Part1Col7_Total"), ctx.GetValue("S89_2", "S89Part2CDPayableTot")));
}

// Line 430: the capital dividend account; may be negative.
void S89_4T22025::S89_4_S89Pg3Line430_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Pg3Line430", ctx.subtract(ctx.GetValue("S89_4", "S89Pg3LineI"), ctx.GetValue("S89_4", "S89Pg3LineJ")));
}

// The page prints when the history adds to more than zero or there is a
// balance.
void S89_4T22025::S89_4_Print89_4_Script(ExecutionContext& ctx) {
  Decimal totals = ctx.add(ctx.GetValue("S89_1", "S89Part1Col2_Total"), ctx.GetValue("S89_1", "S89Part1Col3_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col4_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col5_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col6_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col7_Total"));
  const bool balance = ctx.notEquals(ctx.GetValue("S89_4", "S89Pg3Line430"), 0.0);
  ctx.AssignBool("S89_4", "Print89_4", ctx.CurrentMultiple(), ctx.gt(totals, 0.0) || balance);
}

}  // namespace sabrenix
