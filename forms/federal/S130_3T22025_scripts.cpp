// Scripts of Schedule 130 page 3: the row flags of sections D and E, column
// 6 of section E and lines H, I and I1.
#include "federal/S130_3T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool positive(ExecutionContext& ctx, const Decimal& amount) { return ctx.gt(amount, 0.0); }

}  // namespace

// --- Section D: valid rows hold columns 1 and 2; a claim is any amount.

void S130_3T22025::S130_3_S130Part1DRowValid_1_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_1"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_1"));
  ctx.AssignBool("S130_3", "S130Part1DRowValid_1", ctx.CurrentMultiple(), principal && notional);
}

void S130_3T22025::S130_3_S130Part1DRowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col4_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col5_1"));
  ctx.AssignBool("S130_3", "S130Part1DRowValidClaim_1", ctx.CurrentMultiple(), any);
}

void S130_3T22025::S130_3_S130Part1DRowValid_2_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_2"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_2"));
  ctx.AssignBool("S130_3", "S130Part1DRowValid_2", ctx.CurrentMultiple(), principal && notional);
}

void S130_3T22025::S130_3_S130Part1DRowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col4_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col5_2"));
  ctx.AssignBool("S130_3", "S130Part1DRowValidClaim_2", ctx.CurrentMultiple(), any);
}

void S130_3T22025::S130_3_S130Part1DRowValid_3_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_3"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_3"));
  ctx.AssignBool("S130_3", "S130Part1DRowValid_3", ctx.CurrentMultiple(), principal && notional);
}

void S130_3T22025::S130_3_S130Part1DRowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col4_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col5_3"));
  ctx.AssignBool("S130_3", "S130Part1DRowValidClaim_3", ctx.CurrentMultiple(), any);
}

void S130_3T22025::S130_3_S130Part1DRowValid_4_Script(ExecutionContext& ctx) {
  const bool principal = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_4"));
  const bool notional = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_4"));
  ctx.AssignBool("S130_3", "S130Part1DRowValid_4", ctx.CurrentMultiple(), principal && notional);
}

void S130_3T22025::S130_3_S130Part1DRowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col1_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col4_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part5_Col5_4"));
  ctx.AssignBool("S130_3", "S130Part1DRowValidClaim_4", ctx.CurrentMultiple(), any);
}

// Line H: total of column 4, every row whatever its flags.
void S130_3T22025::S130_3_S130Part1_LineH_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_3", "S130Part5_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col4_4"));
  ctx.Assign("S130_3", "S130Part1_LineH", ctx.CurrentMultiple(), total);
}

// Line I: total of column 5.
void S130_3T22025::S130_3_S130Part1_LineI_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_3", "S130Part5_Col5_1");
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col5_2"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col5_3"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part5_Col5_4"));
  ctx.Assign("S130_3", "S130Part1_LineI", ctx.CurrentMultiple(), total);
}

// --- Section E: valid rows hold the partnership's name and column 3.

void S130_3T22025::S130_3_S130Part1ERowValid_1_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_1"));
  const bool allocated = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_1"));
  ctx.AssignBool("S130_3", "S130Part1ERowValid_1", ctx.CurrentMultiple(), named && allocated);
}

void S130_3T22025::S130_3_S130Part1ERowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_1")) ||
                   !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col4_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col5_1"));
  ctx.AssignBool("S130_3", "S130Part1ERowValidClaim_1", ctx.CurrentMultiple(), any);
}

// Column 6: column 3 less columns 4 and 5, not below 0.
void S130_3T22025::S130_3_S130Part6_Col6_1_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("S130_3", "S130Part6_Col3_1"), ctx.GetValue("S130_3", "S130Part6_Col4_1")),
                                    ctx.GetValue("S130_3", "S130Part6_Col5_1"));
  ctx.Assign("S130_3", "S130Part6_Col6_1", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

void S130_3T22025::S130_3_S130Part1ERowValid_2_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_2"));
  const bool allocated = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_2"));
  ctx.AssignBool("S130_3", "S130Part1ERowValid_2", ctx.CurrentMultiple(), named && allocated);
}

void S130_3T22025::S130_3_S130Part1ERowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_2")) ||
                   !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col4_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col5_2"));
  ctx.AssignBool("S130_3", "S130Part1ERowValidClaim_2", ctx.CurrentMultiple(), any);
}

// Column 6: column 3 less columns 4 and 5, not below 0.
void S130_3T22025::S130_3_S130Part6_Col6_2_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("S130_3", "S130Part6_Col3_2"), ctx.GetValue("S130_3", "S130Part6_Col4_2")),
                                    ctx.GetValue("S130_3", "S130Part6_Col5_2"));
  ctx.Assign("S130_3", "S130Part6_Col6_2", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

void S130_3T22025::S130_3_S130Part1ERowValid_3_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_3"));
  const bool allocated = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_3"));
  ctx.AssignBool("S130_3", "S130Part1ERowValid_3", ctx.CurrentMultiple(), named && allocated);
}

void S130_3T22025::S130_3_S130Part1ERowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_3")) ||
                   !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col4_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col5_3"));
  ctx.AssignBool("S130_3", "S130Part1ERowValidClaim_3", ctx.CurrentMultiple(), any);
}

// Column 6: column 3 less columns 4 and 5, not below 0.
void S130_3T22025::S130_3_S130Part6_Col6_3_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("S130_3", "S130Part6_Col3_3"), ctx.GetValue("S130_3", "S130Part6_Col4_3")),
                                    ctx.GetValue("S130_3", "S130Part6_Col5_3"));
  ctx.Assign("S130_3", "S130Part6_Col6_3", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

void S130_3T22025::S130_3_S130Part1ERowValid_4_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_4"));
  const bool allocated = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_4"));
  ctx.AssignBool("S130_3", "S130Part1ERowValid_4", ctx.CurrentMultiple(), named && allocated);
}

void S130_3T22025::S130_3_S130Part1ERowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_4")) ||
                   !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col4_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col5_4"));
  ctx.AssignBool("S130_3", "S130Part1ERowValidClaim_4", ctx.CurrentMultiple(), any);
}

// Column 6: column 3 less columns 4 and 5, not below 0.
void S130_3T22025::S130_3_S130Part6_Col6_4_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("S130_3", "S130Part6_Col3_4"), ctx.GetValue("S130_3", "S130Part6_Col4_4")),
                                    ctx.GetValue("S130_3", "S130Part6_Col5_4"));
  ctx.Assign("S130_3", "S130Part6_Col6_4", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

void S130_3T22025::S130_3_S130Part1ERowValid_5_Script(ExecutionContext& ctx) {
  const bool named = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_5"));
  const bool allocated = positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_5"));
  ctx.AssignBool("S130_3", "S130Part1ERowValid_5", ctx.CurrentMultiple(), named && allocated);
}

void S130_3T22025::S130_3_S130Part1ERowValidClaim_5_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col1_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col3_5")) ||
                   !ctx.IfBlank(ctx.GetRelatedValueStr("S130_3", "S130Part6_Col2_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col4_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_3", "S130Part6_Col5_5"));
  ctx.AssignBool("S130_3", "S130Part1ERowValidClaim_5", ctx.CurrentMultiple(), any);
}

// Column 6: column 3 less columns 4 and 5, not below 0.
void S130_3T22025::S130_3_S130Part6_Col6_5_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("S130_3", "S130Part6_Col3_5"), ctx.GetValue("S130_3", "S130Part6_Col4_5")),
                                    ctx.GetValue("S130_3", "S130Part6_Col5_5"));
  ctx.Assign("S130_3", "S130Part6_Col6_5", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// Line I1: total of column 6 (to Part 2 sections A, J and M).
void S130_3T22025::S130_3_S130Part1_LineI1_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_3", "S130Part6_Col6_1");
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part6_Col6_2"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part6_Col6_3"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part6_Col6_4"));
  total = ctx.add(total, ctx.GetValue("S130_3", "S130Part6_Col6_5"));
  ctx.Assign("S130_3", "S130Part1_LineI1", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
