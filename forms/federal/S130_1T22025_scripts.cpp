// Scripts of Schedule 130 page 1: the identification, the row flags and
// line B of section A, and the schedule's inclusion and print flags.
#include "federal/S130_1T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The entries of a section A row, as its flags test them.
struct RowEntries {
  bool name;
  bool account;
  bool date;
  bool amount;
};

RowEntries entriesOf(ExecutionContext& ctx, const std::string& name, const std::string& account, const Decimal& date, const Decimal& amount) {
  return {!ctx.IfBlank(name), !ctx.IfBlank(account), ctx.notEquals(date, 0.0), ctx.gt(amount, 0.0)};
}

// Valid: every entry the filing needs.
bool isComplete(const RowEntries& row) { return row.name && row.account && row.date && row.amount; }

// Claim: any entry at all.
bool hasAnyEntry(const RowEntries& row) { return row.date || row.amount || row.name || row.account; }

}  // namespace

void S130_1T22025::S130_1_seeCalc1116_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S130_1", "seeCalc1116", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 80));
}

// Business number, "RC" and the program account number.
void S130_1T22025::S130_1_seeCalc1117_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S130_1", "seeCalc1117", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S130_1T22025::S130_1_seeCalc1120_Script(ExecutionContext& ctx) {
  ctx.Assign("S130_1", "seeCalc1120", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Section A rows: valid (filed) and claim (any entry) flags.

void S130_1T22025::S130_1_S130Part1ARowValid_1_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_1"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_1"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_1"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_1"));
  ctx.AssignBool("S130_1", "S130Part1ARowValid_1", ctx.CurrentMultiple(), isComplete(row));
}

void S130_1T22025::S130_1_S130Part1ARowValidClaim_1_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_1"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_1"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_1"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_1"));
  ctx.AssignBool("S130_1", "S130Part1ARowValidClaim_1", ctx.CurrentMultiple(), hasAnyEntry(row));
}

void S130_1T22025::S130_1_S130Part1ARowValid_2_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_2"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_2"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_2"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_2"));
  ctx.AssignBool("S130_1", "S130Part1ARowValid_2", ctx.CurrentMultiple(), isComplete(row));
}

void S130_1T22025::S130_1_S130Part1ARowValidClaim_2_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_2"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_2"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_2"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_2"));
  ctx.AssignBool("S130_1", "S130Part1ARowValidClaim_2", ctx.CurrentMultiple(), hasAnyEntry(row));
}

void S130_1T22025::S130_1_S130Part1ARowValid_3_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_3"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_3"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_3"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_3"));
  ctx.AssignBool("S130_1", "S130Part1ARowValid_3", ctx.CurrentMultiple(), isComplete(row));
}

void S130_1T22025::S130_1_S130Part1ARowValidClaim_3_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_3"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_3"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_3"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_3"));
  ctx.AssignBool("S130_1", "S130Part1ARowValidClaim_3", ctx.CurrentMultiple(), hasAnyEntry(row));
}

void S130_1T22025::S130_1_S130Part1ARowValid_4_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_4"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_4"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_4"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_4"));
  ctx.AssignBool("S130_1", "S130Part1ARowValid_4", ctx.CurrentMultiple(), isComplete(row));
}

void S130_1T22025::S130_1_S130Part1ARowValidClaim_4_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_4"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_4"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_4"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_4"));
  ctx.AssignBool("S130_1", "S130Part1ARowValidClaim_4", ctx.CurrentMultiple(), hasAnyEntry(row));
}

void S130_1T22025::S130_1_S130Part1ARowValid_5_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_5"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_5"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_5"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_5"));
  ctx.AssignBool("S130_1", "S130Part1ARowValid_5", ctx.CurrentMultiple(), isComplete(row));
}

void S130_1T22025::S130_1_S130Part1ARowValidClaim_5_Script(ExecutionContext& ctx) {
  const RowEntries row = entriesOf(ctx, ctx.GetRelatedValueStr("S130_1", "S130Part1_Col1_5"), ctx.GetRelatedValueStr("S130_1", "S130Part1_Col2_5"),
                                   ctx.GetRelatedValue("S130_1", "S130Part1_Col3_5"), ctx.GetRelatedValue("S130_1", "S130Part1_Col4_5"));
  ctx.AssignBool("S130_1", "S130Part1ARowValidClaim_5", ctx.CurrentMultiple(), hasAnyEntry(row));
}

// Line B: the capacity received of every row, valid or not.
void S130_1T22025::S130_1_S130Part1_LineB_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S130_1", "S130Part1_Col4_1");
  total = ctx.add(total, ctx.GetValue("S130_1", "S130Part1_Col4_2"));
  total = ctx.add(total, ctx.GetValue("S130_1", "S130Part1_Col4_3"));
  total = ctx.add(total, ctx.GetValue("S130_1", "S130Part1_Col4_4"));
  total = ctx.add(total, ctx.GetValue("S130_1", "S130Part1_Col4_5"));
  ctx.Assign("S130_1", "S130Part1_LineB", ctx.CurrentMultiple(), total);
}

// The schedule is filed when any of its key lines holds an amount (a
// negative one counts).
void S130_1T22025::S130_1_IncludeT2S130_Script(ExecutionContext& ctx) {
  const Decimal keyLines[] = {
      ctx.GetValue("S130_1", "S130Part1_LineB"),          ctx.GetValue("S130_2", "S130Part3_Col3Total"),
      ctx.GetValue("S130_2", "S130Part1_LineC"),          ctx.GetValue("S130_2", "S130Part1_LineD"),
      ctx.GetValue("S130_2", "S130Part1_LineE"),          ctx.GetValue("S130_2", "S130Part1_LineF"),
      ctx.GetValue("S130_2", "S130Part1_LineG"),          ctx.GetValue("S130_3", "S130Part1_LineH"),
      ctx.GetValue("S130_3", "S130Part1_LineI"),          ctx.GetValue("S130_3", "S130Part1_LineI1"),
      ctx.GetValue("S130_4", "S130Part2A_Line458"),       ctx.GetValue("S130_5", "S130Part2B_LineA"),
      ctx.GetValue("S130_5", "S130Part2B_LineB"),         ctx.GetValue("S130_5", "S130Part2C_LineA"),
      ctx.GetValue("S130_6", "S130Part2D_VarB_Line469"),  ctx.GetValue("S130_7", "S130Part2E_LineF"),
      ctx.GetValue("S130_8", "S130Part2F_VarC"),          ctx.GetValue("S130_9", "S130Part2E_VarC_Line470"),
      ctx.GetValue("S130_10", "S130Part2F_LineG"),        ctx.GetValue("S130_10", "S130Part2G_LineC"),
      ctx.GetValue("S130_11", "S130Part2H_Line492"),      ctx.GetValue("S130_11", "S130Part2I_Line496"),
      ctx.GetValue("S130_12", "S130Part2J_LineK"),        ctx.GetValue("S130_13", "S130Part2L_LineF"),
      ctx.GetValue("S130_13", "S130Part2LB_LineJ"),       ctx.GetValue("S130_14", "S130Part2M_LineC"),
      ctx.GetValue("S130_14", "S130Part2O_LineA"),
  };
  bool any = false;
  for (const Decimal& line : keyLines) any = any || ctx.notEquals(line, 0.0);
  ctx.AssignBool("S130_1", "IncludeT2S130", ctx.CurrentMultiple(), any);
}

// The schedule prints when line C of section M plus amount A of section O
// is above 0.
void S130_1T22025::S130_1_S130_print1_Script(ExecutionContext& ctx) {
  const Decimal results = ctx.add(ctx.GetValue("S130_14", "S130Part2M_LineC"), ctx.GetValue("S130_14", "S130Part2O_LineA"));
  ctx.AssignBool("S130_1", "S130_print1", ctx.CurrentMultiple(), ctx.gt(results, 0.0));
}

}  // namespace sabrenix
