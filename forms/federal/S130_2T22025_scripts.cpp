// Scripts of Schedule 130 page 2: the row flags of sections B and C, the
// column 3 total and lines C to G.
#include "federal/S130_2T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool positive(ExecutionContext& ctx, const Decimal& amount) { return ctx.gt(amount, 0.0); }

}  // namespace

// --- Section B: valid rows hold the name, the principal, the IFE incurred
// and income or loss; a claim is any entry.

void S130_2T22025::S130_2_S130Part1BRowValid_1_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_1"));
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_1"));
  const bool incurred = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_1"));
  const bool incomeOrLoss = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_1")) ||
                            positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_1"));
  ctx.AssignBool("S130_2", "S130Part1BRowValid_1", ctx.CurrentMultiple(), named && principal && incurred && incomeOrLoss);
}

void S130_2T22025::S130_2_S130Part1BRowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_1")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_1")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_1")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_1"));
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_1"));
  ctx.AssignBool("S130_2", "S130Part1BRowValidClaim_1", ctx.CurrentMultiple(), amounts || named);
}

void S130_2T22025::S130_2_S130Part1BRowValid_2_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_2"));
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_2"));
  const bool incurred = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_2"));
  const bool incomeOrLoss = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_2")) ||
                            positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_2"));
  ctx.AssignBool("S130_2", "S130Part1BRowValid_2", ctx.CurrentMultiple(), named && principal && incurred && incomeOrLoss);
}

void S130_2T22025::S130_2_S130Part1BRowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_2")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_2")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_2")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_2"));
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_2"));
  ctx.AssignBool("S130_2", "S130Part1BRowValidClaim_2", ctx.CurrentMultiple(), amounts || named);
}

void S130_2T22025::S130_2_S130Part1BRowValid_3_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_3"));
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_3"));
  const bool incurred = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_3"));
  const bool incomeOrLoss = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_3")) ||
                            positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_3"));
  ctx.AssignBool("S130_2", "S130Part1BRowValid_3", ctx.CurrentMultiple(), named && principal && incurred && incomeOrLoss);
}

void S130_2T22025::S130_2_S130Part1BRowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_3")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_3")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_3")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_3"));
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_3"));
  ctx.AssignBool("S130_2", "S130Part1BRowValidClaim_3", ctx.CurrentMultiple(), amounts || named);
}

void S130_2T22025::S130_2_S130Part1BRowValid_4_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_4"));
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_4"));
  const bool incurred = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_4"));
  const bool incomeOrLoss = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_4")) ||
                            positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_4"));
  ctx.AssignBool("S130_2", "S130Part1BRowValid_4", ctx.CurrentMultiple(), named && principal && incurred && incomeOrLoss);
}

void S130_2T22025::S130_2_S130Part1BRowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_4")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_4")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_4")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_4"));
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_4"));
  ctx.AssignBool("S130_2", "S130Part1BRowValidClaim_4", ctx.CurrentMultiple(), amounts || named);
}

void S130_2T22025::S130_2_S130Part1BRowValid_5_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_5"));
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_5"));
  const bool incurred = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_5"));
  const bool incomeOrLoss = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_5")) ||
                            positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_5"));
  ctx.AssignBool("S130_2", "S130Part1BRowValid_5", ctx.CurrentMultiple(), named && principal && incurred && incomeOrLoss);
}

void S130_2T22025::S130_2_S130Part1BRowValidClaim_5_Script(ExecutionContext& ctx) {
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col3_5")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col4_5")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col2_5")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part3_Col5_5"));
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_2", "S130Part3_Col1_5"));
  ctx.AssignBool("S130_2", "S130Part1BRowValidClaim_5", ctx.CurrentMultiple(), amounts || named);
}

// Total of column 3, every row whatever its flags.
void S130_2T22025::S130_2_S130Part3_Col3Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part3_Col3_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col3_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col3_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col3_4"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col3_5"));
  ctx.Assign("S130_2", "S130Part3_Col3Total", ctx.CurrentMultiple(), total);
}

// Line C: total of column 4.
void S130_2T22025::S130_2_S130Part1_LineC_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part3_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col4_4"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col4_5"));
  ctx.Assign("S130_2", "S130Part1_LineC", ctx.CurrentMultiple(), total);
}

// Line D: total of column 5.
void S130_2T22025::S130_2_S130Part1_LineD_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part3_Col5_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col5_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col5_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col5_4"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part3_Col5_5"));
  ctx.Assign("S130_2", "S130Part1_LineD", ctx.CurrentMultiple(), total);
}

// --- Section C: valid rows hold the principal and notional amounts.

void S130_2T22025::S130_2_S130Part1CRowValid_1_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_1"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_1"));
  ctx.AssignBool("S130_2", "S130Part1CRowValid_1", ctx.CurrentMultiple(), principal && notional);
}

void S130_2T22025::S130_2_S130Part1CRowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col3_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col4_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col5_1"));
  ctx.AssignBool("S130_2", "S130Part1CRowValidClaim_1", ctx.CurrentMultiple(), any);
}

void S130_2T22025::S130_2_S130Part1CRowValid_2_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_2"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_2"));
  ctx.AssignBool("S130_2", "S130Part1CRowValid_2", ctx.CurrentMultiple(), principal && notional);
}

void S130_2T22025::S130_2_S130Part1CRowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col3_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col4_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col5_2"));
  ctx.AssignBool("S130_2", "S130Part1CRowValidClaim_2", ctx.CurrentMultiple(), any);
}

void S130_2T22025::S130_2_S130Part1CRowValid_3_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_3"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_3"));
  ctx.AssignBool("S130_2", "S130Part1CRowValid_3", ctx.CurrentMultiple(), principal && notional);
}

void S130_2T22025::S130_2_S130Part1CRowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col3_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col4_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col5_3"));
  ctx.AssignBool("S130_2", "S130Part1CRowValidClaim_3", ctx.CurrentMultiple(), any);
}

void S130_2T22025::S130_2_S130Part1CRowValid_4_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_4"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_4"));
  ctx.AssignBool("S130_2", "S130Part1CRowValid_4", ctx.CurrentMultiple(), principal && notional);
}

void S130_2T22025::S130_2_S130Part1CRowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col1_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col3_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col4_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_2", "S130Part4_Col5_4"));
  ctx.AssignBool("S130_2", "S130Part1CRowValidClaim_4", ctx.CurrentMultiple(), any);
}

// Line E: total of column 3 (to line 1 of Part 2 section A).
void S130_2T22025::S130_2_S130Part1_LineE_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part4_Col3_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col3_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col3_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col3_4"));
  ctx.Assign("S130_2", "S130Part1_LineE", ctx.CurrentMultiple(), total);
}

// Line F: total of column 4 (to line 8 of Part 2 section A).
void S130_2T22025::S130_2_S130Part1_LineF_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part4_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col4_4"));
  ctx.Assign("S130_2", "S130Part1_LineF", ctx.CurrentMultiple(), total);
}

// Line G: total of column 5 (to line 18 of Part 2 section A).
void S130_2T22025::S130_2_S130Part1_LineG_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_2", "S130Part4_Col5_1");
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col5_2"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col5_3"));
  total = ctx.add(total, ctx.GetValue("S130_2", "S130Part4_Col5_4"));
  ctx.Assign("S130_2", "S130Part1_LineG", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
