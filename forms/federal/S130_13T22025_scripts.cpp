// Scripts of Schedule 130 page 13: the row flags, columns and totals of the
// two foreign affiliate tables.
#include "federal/S130_13T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A valid row names the affiliate and gives a positive amount and percentage.
struct AffiliateRow {
  bool named;
  bool amount;
  bool percentage;
};

AffiliateRow entriesOf(ExecutionContext& ctx, const std::string& name, const Decimal& amount, const Decimal& percentage) {
  return {!ctx.IfBlank(name), ctx.gt(amount, 0.0), ctx.gt(percentage, 0.0)};
}

bool isComplete(const AffiliateRow& row) { return row.named && row.amount && row.percentage; }
bool hasAnyEntry(const AffiliateRow& row) { return row.amount || row.named || row.percentage; }

}  // namespace

// --- Amounts not deductible under subclause 95(2).

void S130_13T22025::S130_13_S130Part2MRowValid_1_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_1"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_1"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_1"));
  ctx.AssignBool("S130_13", "S130Part2MRowValid_1", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2MRowValidClaim_1_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_1"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_1"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_1"));
  ctx.AssignBool("S130_13", "S130Part2MRowValidClaim_1", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// The ratio of line 499, the same in every row.
void S130_13T22025::S130_13_S130Part2L_Col3_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col3_1", ctx.CurrentMultiple(), ctx.GetValue("S130_12", "S130Part2J_Line499"));
}

// Column 2 times the ratio.
void S130_13T22025::S130_13_S130Part2L_Col4_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col4_1", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col2_1"), ctx.GetValue("S130_13", "S130Part2L_Col3_1")));
}

// Column 4 times the participating percentage.
void S130_13T22025::S130_13_S130Part2L_Col6_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col6_1", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col4_1"), ctx.GetValue("S130_13", "S130Part2L_Col5_1")));
}

void S130_13T22025::S130_13_S130Part2MRowValid_2_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_2"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_2"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_2"));
  ctx.AssignBool("S130_13", "S130Part2MRowValid_2", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2MRowValidClaim_2_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_2"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_2"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_2"));
  ctx.AssignBool("S130_13", "S130Part2MRowValidClaim_2", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// The ratio of line 499, the same in every row.
void S130_13T22025::S130_13_S130Part2L_Col3_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col3_2", ctx.CurrentMultiple(), ctx.GetValue("S130_12", "S130Part2J_Line499"));
}

// Column 2 times the ratio.
void S130_13T22025::S130_13_S130Part2L_Col4_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col4_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col2_2"), ctx.GetValue("S130_13", "S130Part2L_Col3_2")));
}

// Column 4 times the participating percentage.
void S130_13T22025::S130_13_S130Part2L_Col6_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col6_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col4_2"), ctx.GetValue("S130_13", "S130Part2L_Col5_2")));
}

void S130_13T22025::S130_13_S130Part2MRowValid_3_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_3"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_3"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_3"));
  ctx.AssignBool("S130_13", "S130Part2MRowValid_3", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2MRowValidClaim_3_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_3"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_3"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_3"));
  ctx.AssignBool("S130_13", "S130Part2MRowValidClaim_3", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// The ratio of line 499, the same in every row.
void S130_13T22025::S130_13_S130Part2L_Col3_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col3_3", ctx.CurrentMultiple(), ctx.GetValue("S130_12", "S130Part2J_Line499"));
}

// Column 2 times the ratio.
void S130_13T22025::S130_13_S130Part2L_Col4_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col4_3", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col2_3"), ctx.GetValue("S130_13", "S130Part2L_Col3_3")));
}

// Column 4 times the participating percentage.
void S130_13T22025::S130_13_S130Part2L_Col6_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col6_3", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col4_3"), ctx.GetValue("S130_13", "S130Part2L_Col5_3")));
}

void S130_13T22025::S130_13_S130Part2MRowValid_4_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_4"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_4"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_4"));
  ctx.AssignBool("S130_13", "S130Part2MRowValid_4", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2MRowValidClaim_4_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_4"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_4"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_4"));
  ctx.AssignBool("S130_13", "S130Part2MRowValidClaim_4", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// The ratio of line 499, the same in every row.
void S130_13T22025::S130_13_S130Part2L_Col3_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col3_4", ctx.CurrentMultiple(), ctx.GetValue("S130_12", "S130Part2J_Line499"));
}

// Column 2 times the ratio.
void S130_13T22025::S130_13_S130Part2L_Col4_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col4_4", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col2_4"), ctx.GetValue("S130_13", "S130Part2L_Col3_4")));
}

// Column 4 times the participating percentage.
void S130_13T22025::S130_13_S130Part2L_Col6_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col6_4", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col4_4"), ctx.GetValue("S130_13", "S130Part2L_Col5_4")));
}

void S130_13T22025::S130_13_S130Part2MRowValid_5_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_5"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_5"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_5"));
  ctx.AssignBool("S130_13", "S130Part2MRowValid_5", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2MRowValidClaim_5_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2L_Col1_5"), ctx.GetRelatedValue("S130_13", "S130Part2L_Col2_5"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2L_Col5_5"));
  ctx.AssignBool("S130_13", "S130Part2MRowValidClaim_5", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// The ratio of line 499, the same in every row.
void S130_13T22025::S130_13_S130Part2L_Col3_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col3_5", ctx.CurrentMultiple(), ctx.GetValue("S130_12", "S130Part2J_Line499"));
}

// Column 2 times the ratio.
void S130_13T22025::S130_13_S130Part2L_Col4_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col4_5", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col2_5"), ctx.GetValue("S130_13", "S130Part2L_Col3_5")));
}

// Column 4 times the participating percentage.
void S130_13T22025::S130_13_S130Part2L_Col6_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2L_Col6_5", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2L_Col4_5"), ctx.GetValue("S130_13", "S130Part2L_Col5_5")));
}

// Line F (line 150): column 6 of every row.
void S130_13T22025::S130_13_S130Part2L_LineF_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_13", "S130Part2L_Col6_1");
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2L_Col6_2"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2L_Col6_3"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2L_Col6_4"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2L_Col6_5"));
  ctx.Assign("S130_13", "S130Part2L_LineF", ctx.CurrentMultiple(), total);
}

// --- Amounts deductible under subclause 95(2).

void S130_13T22025::S130_13_S130Part2M_2RowValid_1_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_1"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_1"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_1"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValid_1", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2M_2RowValidClaim_1_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_1"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_1"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_1"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValidClaim_1", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Column 2 times the participating percentage.
void S130_13T22025::S130_13_S130Part2LB_Col4_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2LB_Col4_1", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2LB_Col2_1"), ctx.GetValue("S130_13", "S130Part2LB_Col3_1")));
}

void S130_13T22025::S130_13_S130Part2M_2RowValid_2_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_2"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_2"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_2"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValid_2", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2M_2RowValidClaim_2_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_2"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_2"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_2"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValidClaim_2", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Column 2 times the participating percentage.
void S130_13T22025::S130_13_S130Part2LB_Col4_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2LB_Col4_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2LB_Col2_2"), ctx.GetValue("S130_13", "S130Part2LB_Col3_2")));
}

void S130_13T22025::S130_13_S130Part2M_2RowValid_3_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_3"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_3"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_3"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValid_3", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2M_2RowValidClaim_3_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_3"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_3"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_3"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValidClaim_3", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Column 2 times the participating percentage.
void S130_13T22025::S130_13_S130Part2LB_Col4_3_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2LB_Col4_3", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2LB_Col2_3"), ctx.GetValue("S130_13", "S130Part2LB_Col3_3")));
}

void S130_13T22025::S130_13_S130Part2M_2RowValid_4_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_4"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_4"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_4"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValid_4", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2M_2RowValidClaim_4_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_4"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_4"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_4"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValidClaim_4", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Column 2 times the participating percentage.
void S130_13T22025::S130_13_S130Part2LB_Col4_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2LB_Col4_4", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2LB_Col2_4"), ctx.GetValue("S130_13", "S130Part2LB_Col3_4")));
}

void S130_13T22025::S130_13_S130Part2M_2RowValid_5_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_5"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_5"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_5"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValid_5", ctx.CurrentMultiple(), isComplete(row));
}

void S130_13T22025::S130_13_S130Part2M_2RowValidClaim_5_Script(ExecutionContext& ctx) {
  const AffiliateRow row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_13", "S130Part2LB_Col1_5"), ctx.GetRelatedValue("S130_13", "S130Part2LB_Col2_5"),
                                     ctx.GetRelatedValue("S130_13", "S130Part2LB_Col3_5"));
  ctx.AssignBool("S130_13", "S130Part2M_2RowValidClaim_5", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Column 2 times the participating percentage.
void S130_13T22025::S130_13_S130Part2LB_Col4_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_13", "S130Part2LB_Col4_5", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S130_13", "S130Part2LB_Col2_5"), ctx.GetValue("S130_13", "S130Part2LB_Col3_5")));
}

// Line J (line 155): column 4 of every row.
void S130_13T22025::S130_13_S130Part2LB_LineJ_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_13", "S130Part2LB_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2LB_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2LB_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2LB_Col4_4"));
  total = ctx.add(total, ctx.GetValue("S130_13", "S130Part2LB_Col4_5"));
  ctx.Assign("S130_13", "S130Part2LB_LineJ", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
