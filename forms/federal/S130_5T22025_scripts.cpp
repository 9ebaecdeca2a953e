// Scripts of Schedule 130 page 5: the row flags, the calculated columns and
// the totals of sections B and C.
#include "federal/S130_5T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

bool positive(ExecutionContext& ctx, const Decimal& amount) { return ctx.gt(amount, 0.0); }

}  // namespace

// --- Section B: a valid row names its class and has IFE in the UCC or in
// the cost of acquisitions; a claim is any entry.

void S130_5T22025::S130_5_S130Part2BRowValid_1_Script(ExecutionContext& ctx) {
  const bool classNamed = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_1"));
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_1")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_1"));
  ctx.AssignBool("S130_5", "S130Part2BRowValid_1", ctx.CurrentMultiple(), classNamed && amounts);
}

void S130_5T22025::S130_5_S130Part2BRowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col4_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col5_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col6_1"));
  ctx.AssignBool("S130_5", "S130Part2BRowValidClaim_1", ctx.CurrentMultiple(), any);
}

// Column 7: column 4 less column 6; may be negative.
void S130_5T22025::S130_5_S130Part2B_Col7_1_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2B_Col4_1"), ctx.GetValue("S130_5", "S130Part2B_Col6_1"));
  ctx.Assign("S130_5", "S130Part2B_Col7_1", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2BRowValid_2_Script(ExecutionContext& ctx) {
  const bool classNamed = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_2"));
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_2")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_2"));
  ctx.AssignBool("S130_5", "S130Part2BRowValid_2", ctx.CurrentMultiple(), classNamed && amounts);
}

void S130_5T22025::S130_5_S130Part2BRowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col4_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col5_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col6_2"));
  ctx.AssignBool("S130_5", "S130Part2BRowValidClaim_2", ctx.CurrentMultiple(), any);
}

// Column 7: column 4 less column 6; may be negative.
void S130_5T22025::S130_5_S130Part2B_Col7_2_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2B_Col4_2"), ctx.GetValue("S130_5", "S130Part2B_Col6_2"));
  ctx.Assign("S130_5", "S130Part2B_Col7_2", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2BRowValid_3_Script(ExecutionContext& ctx) {
  const bool classNamed = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_3"));
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_3")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_3"));
  ctx.AssignBool("S130_5", "S130Part2BRowValid_3", ctx.CurrentMultiple(), classNamed && amounts);
}

void S130_5T22025::S130_5_S130Part2BRowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col4_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col5_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col6_3"));
  ctx.AssignBool("S130_5", "S130Part2BRowValidClaim_3", ctx.CurrentMultiple(), any);
}

// Column 7: column 4 less column 6; may be negative.
void S130_5T22025::S130_5_S130Part2B_Col7_3_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2B_Col4_3"), ctx.GetValue("S130_5", "S130Part2B_Col6_3"));
  ctx.Assign("S130_5", "S130Part2B_Col7_3", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2BRowValid_4_Script(ExecutionContext& ctx) {
  const bool classNamed = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_4"));
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_4")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_4"));
  ctx.AssignBool("S130_5", "S130Part2BRowValid_4", ctx.CurrentMultiple(), classNamed && amounts);
}

void S130_5T22025::S130_5_S130Part2BRowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col4_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col5_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col6_4"));
  ctx.AssignBool("S130_5", "S130Part2BRowValidClaim_4", ctx.CurrentMultiple(), any);
}

// Column 7: column 4 less column 6; may be negative.
void S130_5T22025::S130_5_S130Part2B_Col7_4_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2B_Col4_4"), ctx.GetValue("S130_5", "S130Part2B_Col6_4"));
  ctx.Assign("S130_5", "S130Part2B_Col7_4", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2BRowValid_5_Script(ExecutionContext& ctx) {
  const bool classNamed = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_5"));
  const bool amounts = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_5")) ||
                       positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_5"));
  ctx.AssignBool("S130_5", "S130Part2BRowValid_5", ctx.CurrentMultiple(), classNamed && amounts);
}

void S130_5T22025::S130_5_S130Part2BRowValidClaim_5_Script(ExecutionContext& ctx) {
  const bool any = !ctx.IfBlank(ctx.GetRelatedValueStr("S130_5", "S130Part2B_Col1_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col2_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col3_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col4_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col5_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2B_Col6_5"));
  ctx.AssignBool("S130_5", "S130Part2BRowValidClaim_5", ctx.CurrentMultiple(), any);
}

// Column 7: column 4 less column 6; may be negative.
void S130_5T22025::S130_5_S130Part2B_Col7_5_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2B_Col4_5"), ctx.GetValue("S130_5", "S130Part2B_Col6_5"));
  ctx.Assign("S130_5", "S130Part2B_Col7_5", ctx.CurrentMultiple(), left);
}

// Line A: total of column 5 (to line 7 of section A).
void S130_5T22025::S130_5_S130Part2B_LineA_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_5", "S130Part2B_Col5_1");
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col5_2"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col5_3"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col5_4"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col5_5"));
  ctx.Assign("S130_5", "S130Part2B_LineA", ctx.CurrentMultiple(), total);
}

// Line B: total of column 6 (to line 5 of section A).
void S130_5T22025::S130_5_S130Part2B_LineB_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_5", "S130Part2B_Col6_1");
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col6_2"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col6_3"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col6_4"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2B_Col6_5"));
  ctx.Assign("S130_5", "S130Part2B_LineB", ctx.CurrentMultiple(), total);
}

// --- Section C: a valid row has IFE in the opening pool or in its
// additions; a claim is any amount.

void S130_5T22025::S130_5_S130Part2CRowValid_1_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_1")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_1"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_1", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_1_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_1")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_1"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_1", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_1_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_1"), ctx.GetValue("S130_5", "S130Part2C_Col4_1"));
  ctx.Assign("S130_5", "S130Part2C_Col5_1", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_2_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_2")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_2"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_2", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_2_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_2")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_2"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_2", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_2_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_2"), ctx.GetValue("S130_5", "S130Part2C_Col4_2"));
  ctx.Assign("S130_5", "S130Part2C_Col5_2", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_3_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_3")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_3"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_3", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_3_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_3")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_3"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_3", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_3_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_3"), ctx.GetValue("S130_5", "S130Part2C_Col4_3"));
  ctx.Assign("S130_5", "S130Part2C_Col5_3", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_4_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_4")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_4"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_4", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_4_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_4")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_4"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_4", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_4_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_4"), ctx.GetValue("S130_5", "S130Part2C_Col4_4"));
  ctx.Assign("S130_5", "S130Part2C_Col5_4", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_5_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_5")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_5"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_5", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_5_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_5")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_5"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_5", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_5_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_5"), ctx.GetValue("S130_5", "S130Part2C_Col4_5"));
  ctx.Assign("S130_5", "S130Part2C_Col5_5", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_6_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_6")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_6"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_6", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_6_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_6")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_6")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_6")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_6"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_6", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_6_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_6"), ctx.GetValue("S130_5", "S130Part2C_Col4_6"));
  ctx.Assign("S130_5", "S130Part2C_Col5_6", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_7_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_7")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_7"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_7", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_7_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_7")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_7")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_7")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_7"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_7", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_7_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_7"), ctx.GetValue("S130_5", "S130Part2C_Col4_7"));
  ctx.Assign("S130_5", "S130Part2C_Col5_7", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_8_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_8")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_8"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_8", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_8_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_8")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_8")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_8")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_8"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_8", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_8_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_8"), ctx.GetValue("S130_5", "S130Part2C_Col4_8"));
  ctx.Assign("S130_5", "S130Part2C_Col5_8", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_9_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_9")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_9"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_9", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_9_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_9")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_9")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_9")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_9"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_9", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_9_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_9"), ctx.GetValue("S130_5", "S130Part2C_Col4_9"));
  ctx.Assign("S130_5", "S130Part2C_Col5_9", ctx.CurrentMultiple(), left);
}

void S130_5T22025::S130_5_S130Part2CRowValid_10_Script(ExecutionContext& ctx) {
  const bool valid = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_10")) ||
                     positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_10"));
  ctx.AssignBool("S130_5", "S130Part2CRowValid_10", ctx.CurrentMultiple(), valid);
}

void S130_5T22025::S130_5_S130Part2CRowValidClaim_10_Script(ExecutionContext& ctx) {
  const bool any = positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col1_10")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col2_10")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col3_10")) ||
                   positive(ctx, ctx.GetRelatedValue("S130_5", "S130Part2C_Col4_10"));
  ctx.AssignBool("S130_5", "S130Part2CRowValidClaim_10", ctx.CurrentMultiple(), any);
}

// Column 5: column 3 less column 4; may be negative.
void S130_5T22025::S130_5_S130Part2C_Col5_10_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S130_5", "S130Part2C_Col3_10"), ctx.GetValue("S130_5", "S130Part2C_Col4_10"));
  ctx.Assign("S130_5", "S130Part2C_Col5_10", ctx.CurrentMultiple(), left);
}

// Line A: total of column 4 (to line 6 of section A).
void S130_5T22025::S130_5_S130Part2C_LineA_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_5", "S130Part2C_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_4"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_5"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_6"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_7"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_8"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_9"));
  total = ctx.add(total, ctx.GetValue("S130_5", "S130Part2C_Col4_10"));
  ctx.Assign("S130_5", "S130Part2C_LineA", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
