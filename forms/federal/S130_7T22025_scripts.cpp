// Scripts of Schedule 130 page 7: the row flags and calculated columns of
// the non-capital loss table and line F.
#include "federal/S130_7T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool positive(ExecutionContext& ctx, const Decimal& amount) { return ctx.gt(amount, 0.0); }

// Column 5 prorated by column 4 over column 2, to cents. A row without a
// loss (column 2 nil) adds nothing rather than dividing by 0.
Decimal prorated(ExecutionContext& ctx, const Decimal& loss, const Decimal& lesser, const Decimal& amount) {
  if (ctx.equals(loss, 0.0)) return ctx.ToDecimal(0);
  return ctx.Round(ctx.multiply(ctx.Divide(lesser, loss), amount), 2);
}

}  // namespace

// Row 1: valid with a tax year of origin and a loss; a claim with any entry.
void S130_7T22025::S130_7_S130Part2ERowValid_1_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_1"), 0.0);
  const bool loss = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_1"));
  ctx.AssignBool("S130_7", "S130Part2ERowValid_1", ctx.CurrentMultiple(), dated && loss);
}

void S130_7T22025::S130_7_S130Part2ERowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_1"), 0.0);
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col3_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col5_1"));
  ctx.AssignBool("S130_7", "S130Part2ERowValidClaim_1", ctx.CurrentMultiple(), dated || any);
}

void S130_7T22025::S130_7_S130Part2E_Col4_1_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S130_7", "S130Part2E_Col2_1"), ctx.GetValue("S130_7", "S130Part2E_Col3_1")});
  ctx.Assign("S130_7", "S130Part2E_Col4_1", ctx.CurrentMultiple(), lesser);
}

void S130_7T22025::S130_7_S130Part2E_Col6_1_Script(ExecutionContext& ctx) {
  const Decimal share = prorated(ctx, ctx.GetValue("S130_7", "S130Part2E_Col2_1"), ctx.GetValue("S130_7", "S130Part2E_Col4_1"),
                                 ctx.GetValue("S130_7", "S130Part2E_Col5_1"));
  ctx.Assign("S130_7", "S130Part2E_Col6_1", ctx.CurrentMultiple(), share);
}

// Row 2: valid with a tax year of origin and a loss; a claim with any entry.
void S130_7T22025::S130_7_S130Part2ERowValid_2_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_2"), 0.0);
  const bool loss = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_2"));
  ctx.AssignBool("S130_7", "S130Part2ERowValid_2", ctx.CurrentMultiple(), dated && loss);
}

void S130_7T22025::S130_7_S130Part2ERowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_2"), 0.0);
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col3_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col5_2"));
  ctx.AssignBool("S130_7", "S130Part2ERowValidClaim_2", ctx.CurrentMultiple(), dated || any);
}

void S130_7T22025::S130_7_S130Part2E_Col4_2_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S130_7", "S130Part2E_Col2_2"), ctx.GetValue("S130_7", "S130Part2E_Col3_2")});
  ctx.Assign("S130_7", "S130Part2E_Col4_2", ctx.CurrentMultiple(), lesser);
}

void S130_7T22025::S130_7_S130Part2E_Col6_2_Script(ExecutionContext& ctx) {
  const Decimal share = prorated(ctx, ctx.GetValue("S130_7", "S130Part2E_Col2_2"), ctx.GetValue("S130_7", "S130Part2E_Col4_2"),
                                 ctx.GetValue("S130_7", "S130Part2E_Col5_2"));
  ctx.Assign("S130_7", "S130Part2E_Col6_2", ctx.CurrentMultiple(), share);
}

// Row 3: valid with a tax year of origin and a loss; a claim with any entry.
void S130_7T22025::S130_7_S130Part2ERowValid_3_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_3"), 0.0);
  const bool loss = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_3"));
  ctx.AssignBool("S130_7", "S130Part2ERowValid_3", ctx.CurrentMultiple(), dated && loss);
}

void S130_7T22025::S130_7_S130Part2ERowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_3"), 0.0);
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col3_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col5_3"));
  ctx.AssignBool("S130_7", "S130Part2ERowValidClaim_3", ctx.CurrentMultiple(), dated || any);
}

void S130_7T22025::S130_7_S130Part2E_Col4_3_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S130_7", "S130Part2E_Col2_3"), ctx.GetValue("S130_7", "S130Part2E_Col3_3")});
  ctx.Assign("S130_7", "S130Part2E_Col4_3", ctx.CurrentMultiple(), lesser);
}

void S130_7T22025::S130_7_S130Part2E_Col6_3_Script(ExecutionContext& ctx) {
  const Decimal share = prorated(ctx, ctx.GetValue("S130_7", "S130Part2E_Col2_3"), ctx.GetValue("S130_7", "S130Part2E_Col4_3"),
                                 ctx.GetValue("S130_7", "S130Part2E_Col5_3"));
  ctx.Assign("S130_7", "S130Part2E_Col6_3", ctx.CurrentMultiple(), share);
}

// Row 4: valid with a tax year of origin and a loss; a claim with any entry.
void S130_7T22025::S130_7_S130Part2ERowValid_4_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_4"), 0.0);
  const bool loss = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_4"));
  ctx.AssignBool("S130_7", "S130Part2ERowValid_4", ctx.CurrentMultiple(), dated && loss);
}

void S130_7T22025::S130_7_S130Part2ERowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_4"), 0.0);
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col3_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col5_4"));
  ctx.AssignBool("S130_7", "S130Part2ERowValidClaim_4", ctx.CurrentMultiple(), dated || any);
}

void S130_7T22025::S130_7_S130Part2E_Col4_4_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S130_7", "S130Part2E_Col2_4"), ctx.GetValue("S130_7", "S130Part2E_Col3_4")});
  ctx.Assign("S130_7", "S130Part2E_Col4_4", ctx.CurrentMultiple(), lesser);
}

void S130_7T22025::S130_7_S130Part2E_Col6_4_Script(ExecutionContext& ctx) {
  const Decimal share = prorated(ctx, ctx.GetValue("S130_7", "S130Part2E_Col2_4"), ctx.GetValue("S130_7", "S130Part2E_Col4_4"),
                                 ctx.GetValue("S130_7", "S130Part2E_Col5_4"));
  ctx.Assign("S130_7", "S130Part2E_Col6_4", ctx.CurrentMultiple(), share);
}

// Row 5: valid with a tax year of origin and a loss; a claim with any entry.
void S130_7T22025::S130_7_S130Part2ERowValid_5_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_5"), 0.0);
  const bool loss = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_5"));
  ctx.AssignBool("S130_7", "S130Part2ERowValid_5", ctx.CurrentMultiple(), dated && loss);
}

void S130_7T22025::S130_7_S130Part2ERowValidClaim_5_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetRelatedValue("S130_7", "S130Part2E_Col1_5"), 0.0);
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col2_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col3_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_7", "S130Part2E_Col5_5"));
  ctx.AssignBool("S130_7", "S130Part2ERowValidClaim_5", ctx.CurrentMultiple(), dated || any);
}

void S130_7T22025::S130_7_S130Part2E_Col4_5_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S130_7", "S130Part2E_Col2_5"), ctx.GetValue("S130_7", "S130Part2E_Col3_5")});
  ctx.Assign("S130_7", "S130Part2E_Col4_5", ctx.CurrentMultiple(), lesser);
}

void S130_7T22025::S130_7_S130Part2E_Col6_5_Script(ExecutionContext& ctx) {
  const Decimal share = prorated(ctx, ctx.GetValue("S130_7", "S130Part2E_Col2_5"), ctx.GetValue("S130_7", "S130Part2E_Col4_5"),
                                 ctx.GetValue("S130_7", "S130Part2E_Col5_5"));
  ctx.Assign("S130_7", "S130Part2E_Col6_5", ctx.CurrentMultiple(), share);
}

// Line F: column 6 of every row (to line 7 of variable B on page 8).
void S130_7T22025::S130_7_S130Part2E_LineF_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_7", "S130Part2E_Col6_1");
  total = ctx.add(total, ctx.GetValue("S130_7", "S130Part2E_Col6_2"));
  total = ctx.add(total, ctx.GetValue("S130_7", "S130Part2E_Col6_3"));
  total = ctx.add(total, ctx.GetValue("S130_7", "S130Part2E_Col6_4"));
  total = ctx.add(total, ctx.GetValue("S130_7", "S130Part2E_Col6_5"));
  ctx.Assign("S130_7", "S130Part2E_LineF", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
