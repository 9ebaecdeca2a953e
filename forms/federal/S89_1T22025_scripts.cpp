// Scripts of Schedule 89, page 3: the workchart rows the row list names,
// fifteen to a copy, the running column totals and the print flag.
#include <string>

#include "federal/S89_1T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S89_1", field, ctx.CurrentMultiple(), value); }

// The row list's entry a row of this copy shows: fifteen rows a copy.
Decimal entryIndex(ExecutionContext& ctx, int row) { return ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), 15.0), row - 1.0); }

// The 15-row copies the list's entries need (four characters an entry).
Decimal copiesNeeded(ExecutionContext& ctx) {
  const Decimal entries = ctx.Divide(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S89Part1Workchart", "CDAValidRows"))), 4.0);
  const Decimal pages = ctx.Divide(entries, 15.0);
  const Decimal rounded = ctx.Round(pages, 0);
  return ctx.gt(pages, rounded) ? ctx.add(rounded, 1.0) : rounded;
}

}  // namespace

// This page's copies follow the number of rows to show.
void S89_1T22025::S89_1_seePageFunctionField23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S89_1", "seePageFunctionField23", ctx.CurrentMultiple(), ctx.IncludeMultiples("S89_1", copiesNeeded(ctx)));
}

void S89_1T22025::S89_1_seeFunctionField5_Script(ExecutionContext& ctx) { assign(ctx, "seeFunctionField5", copiesNeeded(ctx)); }

// The workchart value of column `prefix` in the row the list's entry k
// names; 0 past the list's end.
void S89_1T22025::S89_1_CDAPart1_ArgumentNUM_Script(ExecutionContext& ctx) {
  const Decimal k = ctx.Argument(0);
  const std::string prefix = ctx.ArgumentStr(1);
  const std::string rows = ctx.GetValueStr("S89Part1Workchart", "CDAValidRows");
  const Decimal start = ctx.add(ctx.multiply(k, 4.0), 1.0);  // positions count from 1
  // Run without a column (as its own element), it has nothing to look up.
  if (prefix.empty() || ctx.lt(k, 0.0) || !ctx.lt(start, ctx.ToDecimal(ctx.Length(rows)))) {
    assign(ctx, "CDAPart1_ArgumentNUM", ctx.ToDecimal(0.0));
    return;
  }
  const std::string entry = ctx.MidString(rows, start, 4.0);
  const Decimal copy = ctx.Value(ctx.MidString(entry, 1.0, 2.0));
  const Decimal row = ctx.Value(ctx.MidString(entry, 3.0, 2.0));
  const std::string field = ctx.Concatenate({prefix, ctx.String(row, 0)});
  assign(ctx, "CDAPart1_ArgumentNUM", ctx.GetValue("S89Part1Workchart", copy, field));
}

// Parts 2 and 4 come with the history.
void S89_1T22025::S89_1_seePageFunctionField22_Script(ExecutionContext& ctx) {
  ctx.IncludePageNum(1, "S89_3");
  ctx.AssignBool("S89_1", "seePageFunctionField22", ctx.CurrentMultiple(), ctx.IncludePageNum(1, "S89_2"));
}

// The list begins with the current year's row.
void S89_1T22025::S89_1_IsCurrentYearRow_Script(ExecutionContext& ctx) {
  const std::string first = ctx.MidString(ctx.GetValueStr("S89Part1Workchart", "CDAValidRows"), 1.0, 4.0);
  ctx.AssignBool("S89_1", "IsCurrentYearRow", ctx.CurrentMultiple(), first == "0000");
}

// The six totals of this copy add to more than zero.
void S89_1T22025::S89_1_S89ReportPart2B_Script(ExecutionContext& ctx) {
  const Decimal sum = ctx.Sum("S89_1", {ctx.GetValue("S89_1", "S89Part1Col2_Total"), ctx.GetValue("S89_1", "S89Part1Col3_Total"),
                                        ctx.GetValue("S89_1", "S89Part1Col4_Total"), ctx.GetValue("S89_1", "S89Part1Col5_Total"),
                                        ctx.GetValue("S89_1", "S89Part1Col6_Total"), ctx.GetValue("S89_1", "S89Part1Col7_Total")});
  ctx.AssignBool("S89_1", "S89ReportPart2B", ctx.CurrentMultiple(), ctx.gt(sum, 0.0));
}

// --- Row 1.
void S89_1T22025::S89_1_S89Part2BRow1_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol1"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_1"), ctx.GetValue("S89_1", "S89L120_1"), ctx.GetValue("S89_1", "S89L130_1"),
                                  ctx.GetValue("S89_1", "S89L140_1"), ctx.GetValue("S89_1", "S89L150_1"), ctx.GetValue("S89_1", "S89L160_1")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow1", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol1P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol1P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_1_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_1", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 1), "S89Part1Co7_"}));
}

// --- Row 2.
void S89_1T22025::S89_1_S89Part2BRow2_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol2"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_2"), ctx.GetValue("S89_1", "S89L120_2"), ctx.GetValue("S89_1", "S89L130_2"),
                                  ctx.GetValue("S89_1", "S89L140_2"), ctx.GetValue("S89_1", "S89L150_2"), ctx.GetValue("S89_1", "S89L160_2")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow2", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol2P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol2P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_2_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_2", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 2), "S89Part1Co7_"}));
}

// --- Row 3.
void S89_1T22025::S89_1_S89Part2BRow3_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol3"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_3"), ctx.GetValue("S89_1", "S89L120_3"), ctx.GetValue("S89_1", "S89L130_3"),
                                  ctx.GetValue("S89_1", "S89L140_3"), ctx.GetValue("S89_1", "S89L150_3"), ctx.GetValue("S89_1", "S89L160_3")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow3", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol3P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol3P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_3_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_3", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 3), "S89Part1Co7_"}));
}

// --- Row 4.
void S89_1T22025::S89_1_S89Part2BRow4_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol4"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_4"), ctx.GetValue("S89_1", "S89L120_4"), ctx.GetValue("S89_1", "S89L130_4"),
                                  ctx.GetValue("S89_1", "S89L140_4"), ctx.GetValue("S89_1", "S89L150_4"), ctx.GetValue("S89_1", "S89L160_4")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow4", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol4P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol4P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_4_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_4", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 4), "S89Part1Co7_"}));
}

// --- Row 5.
void S89_1T22025::S89_1_S89Part2BRow5_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol5"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_5"), ctx.GetValue("S89_1", "S89L120_5"), ctx.GetValue("S89_1", "S89L130_5"),
                                  ctx.GetValue("S89_1", "S89L140_5"), ctx.GetValue("S89_1", "S89L150_5"), ctx.GetValue("S89_1", "S89L160_5")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow5", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol5P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol5P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_5_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_5", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 5), "S89Part1Co7_"}));
}

// --- Row 6.
void S89_1T22025::S89_1_S89Part2BRow6_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol6"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_6"), ctx.GetValue("S89_1", "S89L120_6"), ctx.GetValue("S89_1", "S89L130_6"),
                                  ctx.GetValue("S89_1", "S89L140_6"), ctx.GetValue("S89_1", "S89L150_6"), ctx.GetValue("S89_1", "S89L160_6")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow6", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol6P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol6P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_6_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_6", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 6), "S89Part1Co7_"}));
}

// --- Row 7.
void S89_1T22025::S89_1_S89Part2BRow7_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol7"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_7"), ctx.GetValue("S89_1", "S89L120_7"), ctx.GetValue("S89_1", "S89L130_7"),
                                  ctx.GetValue("S89_1", "S89L140_7"), ctx.GetValue("S89_1", "S89L150_7"), ctx.GetValue("S89_1", "S89L160_7")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow7", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol7P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol7P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_7_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_7", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 7), "S89Part1Co7_"}));
}

// --- Row 8.
void S89_1T22025::S89_1_S89Part2BRow8_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol8"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_8"), ctx.GetValue("S89_1", "S89L120_8"), ctx.GetValue("S89_1", "S89L130_8"),
                                  ctx.GetValue("S89_1", "S89L140_8"), ctx.GetValue("S89_1", "S89L150_8"), ctx.GetValue("S89_1", "S89L160_8")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow8", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol8P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol8P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_8_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_8", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 8), "S89Part1Co7_"}));
}

// --- Row 9.
void S89_1T22025::S89_1_S89Part2BRow9_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol9"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_9"), ctx.GetValue("S89_1", "S89L120_9"), ctx.GetValue("S89_1", "S89L130_9"),
                                  ctx.GetValue("S89_1", "S89L140_9"), ctx.GetValue("S89_1", "S89L150_9"), ctx.GetValue("S89_1", "S89L160_9")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow9", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol9P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol9P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_9_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_9", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 9), "S89Part1Co7_"}));
}

// --- Row 10.
void S89_1T22025::S89_1_S89Part2BRow10_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol10"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_10"), ctx.GetValue("S89_1", "S89L120_10"), ctx.GetValue("S89_1", "S89L130_10"),
                                  ctx.GetValue("S89_1", "S89L140_10"), ctx.GetValue("S89_1", "S89L150_10"), ctx.GetValue("S89_1", "S89L160_10")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow10", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol10P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol10P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_10", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 10), "S89Part1Co7_"}));
}

// --- Row 11.
void S89_1T22025::S89_1_S89Part2BRow11_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol11"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_11"), ctx.GetValue("S89_1", "S89L120_11"), ctx.GetValue("S89_1", "S89L130_11"),
                                  ctx.GetValue("S89_1", "S89L140_11"), ctx.GetValue("S89_1", "S89L150_11"), ctx.GetValue("S89_1", "S89L160_11")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow11", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol11P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol11P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_11", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 11), "S89Part1Co7_"}));
}

// --- Row 12.
void S89_1T22025::S89_1_S89Part2BRow12_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol12"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_12"), ctx.GetValue("S89_1", "S89L120_12"), ctx.GetValue("S89_1", "S89L130_12"),
                                  ctx.GetValue("S89_1", "S89L140_12"), ctx.GetValue("S89_1", "S89L150_12"), ctx.GetValue("S89_1", "S89L160_12")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow12", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol12P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol12P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_12_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_12", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 12), "S89Part1Co7_"}));
}

// --- Row 13.
void S89_1T22025::S89_1_S89Part2BRow13_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol13"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_13"), ctx.GetValue("S89_1", "S89L120_13"), ctx.GetValue("S89_1", "S89L130_13"),
                                  ctx.GetValue("S89_1", "S89L140_13"), ctx.GetValue("S89_1", "S89L150_13"), ctx.GetValue("S89_1", "S89L160_13")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow13", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol13P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol13P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_13_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_13", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 13), "S89Part1Co7_"}));
}

// --- Row 14.
void S89_1T22025::S89_1_S89Part2BRow14_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol14"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_14"), ctx.GetValue("S89_1", "S89L120_14"), ctx.GetValue("S89_1", "S89L130_14"),
                                  ctx.GetValue("S89_1", "S89L140_14"), ctx.GetValue("S89_1", "S89L150_14"), ctx.GetValue("S89_1", "S89L160_14")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow14", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol14P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol14P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_14_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_14", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 14), "S89Part1Co7_"}));
}

// --- Row 15.
void S89_1T22025::S89_1_S89Part2BRow15_Script(ExecutionContext& ctx) {
  bool filled = false;
  if (ctx.gt(ctx.GetValue("S89_1", "S89Part2BCol15"), 0.0)) {
    for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_15"), ctx.GetValue("S89_1", "S89L120_15"), ctx.GetValue("S89_1", "S89L130_15"),
                                  ctx.GetValue("S89_1", "S89L140_15"), ctx.GetValue("S89_1", "S89L150_15"), ctx.GetValue("S89_1", "S89L160_15")})
      filled = filled || ctx.gt(amount, 0.0);
  }
  ctx.AssignBool("S89_1", "S89Part2BRow15", ctx.CurrentMultiple(), filled);
}
void S89_1T22025::S89_1_S89Part2BCol15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part2BCol15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Col1_"}));
}
void S89_1T22025::S89_1_S89Part2BCol15P_Script(ExecutionContext& ctx) {
  const Decimal date = ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Col1_"});
  ctx.AssignStr("S89_1", "S89Part2BCol15P", ctx.CurrentMultiple(), ctx.FormatDate(date, "yyyyMMdd"));
}
void S89_1T22025::S89_1_S89L110_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L110_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Col2_"}));
}
void S89_1T22025::S89_1_S89L120_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L120_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Co3_"}));
}
void S89_1T22025::S89_1_S89L130_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L130_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Co4_"}));
}
void S89_1T22025::S89_1_S89L140_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L140_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Co5_"}));
}
void S89_1T22025::S89_1_S89L150_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L150_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Co6_"}));
}
void S89_1T22025::S89_1_S89L160_15_Script(ExecutionContext& ctx) {
  assign(ctx, "S89L160_15", ctx.GetFunctionValueDouble("S89_1", "CDAPart1_ArgumentNUM", {entryIndex(ctx, 15), "S89Part1Co7_"}));
}

// --- Column totals, running from copy to copy.
void S89_1T22025::S89_1_S89Part1Col2_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col2_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L110_1"), ctx.GetValue("S89_1", "S89L110_2"), ctx.GetValue("S89_1", "S89L110_3"),
                                ctx.GetValue("S89_1", "S89L110_4"), ctx.GetValue("S89_1", "S89L110_5"), ctx.GetValue("S89_1", "S89L110_6"),
                                ctx.GetValue("S89_1", "S89L110_7"), ctx.GetValue("S89_1", "S89L110_8"), ctx.GetValue("S89_1", "S89L110_9"),
                                ctx.GetValue("S89_1", "S89L110_10"), ctx.GetValue("S89_1", "S89L110_11"), ctx.GetValue("S89_1", "S89L110_12"),
                                ctx.GetValue("S89_1", "S89L110_13"), ctx.GetValue("S89_1", "S89L110_14"), ctx.GetValue("S89_1", "S89L110_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col2_Total", total);
}
void S89_1T22025::S89_1_S89Part1Col3_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col3_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L120_1"), ctx.GetValue("S89_1", "S89L120_2"), ctx.GetValue("S89_1", "S89L120_3"),
                                ctx.GetValue("S89_1", "S89L120_4"), ctx.GetValue("S89_1", "S89L120_5"), ctx.GetValue("S89_1", "S89L120_6"),
                                ctx.GetValue("S89_1", "S89L120_7"), ctx.GetValue("S89_1", "S89L120_8"), ctx.GetValue("S89_1", "S89L120_9"),
                                ctx.GetValue("S89_1", "S89L120_10"), ctx.GetValue("S89_1", "S89L120_11"), ctx.GetValue("S89_1", "S89L120_12"),
                                ctx.GetValue("S89_1", "S89L120_13"), ctx.GetValue("S89_1", "S89L120_14"), ctx.GetValue("S89_1", "S89L120_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col3_Total", total);
}
void S89_1T22025::S89_1_S89Part1Col4_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col4_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L130_1"), ctx.GetValue("S89_1", "S89L130_2"), ctx.GetValue("S89_1", "S89L130_3"),
                                ctx.GetValue("S89_1", "S89L130_4"), ctx.GetValue("S89_1", "S89L130_5"), ctx.GetValue("S89_1", "S89L130_6"),
                                ctx.GetValue("S89_1", "S89L130_7"), ctx.GetValue("S89_1", "S89L130_8"), ctx.GetValue("S89_1", "S89L130_9"),
                                ctx.GetValue("S89_1", "S89L130_10"), ctx.GetValue("S89_1", "S89L130_11"), ctx.GetValue("S89_1", "S89L130_12"),
                                ctx.GetValue("S89_1", "S89L130_13"), ctx.GetValue("S89_1", "S89L130_14"), ctx.GetValue("S89_1", "S89L130_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col4_Total", total);
}
void S89_1T22025::S89_1_S89Part1Col5_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col5_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L140_1"), ctx.GetValue("S89_1", "S89L140_2"), ctx.GetValue("S89_1", "S89L140_3"),
                                ctx.GetValue("S89_1", "S89L140_4"), ctx.GetValue("S89_1", "S89L140_5"), ctx.GetValue("S89_1", "S89L140_6"),
                                ctx.GetValue("S89_1", "S89L140_7"), ctx.GetValue("S89_1", "S89L140_8"), ctx.GetValue("S89_1", "S89L140_9"),
                                ctx.GetValue("S89_1", "S89L140_10"), ctx.GetValue("S89_1", "S89L140_11"), ctx.GetValue("S89_1", "S89L140_12"),
                                ctx.GetValue("S89_1", "S89L140_13"), ctx.GetValue("S89_1", "S89L140_14"), ctx.GetValue("S89_1", "S89L140_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col5_Total", total);
}
void S89_1T22025::S89_1_S89Part1Col6_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col6_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L150_1"), ctx.GetValue("S89_1", "S89L150_2"), ctx.GetValue("S89_1", "S89L150_3"),
                                ctx.GetValue("S89_1", "S89L150_4"), ctx.GetValue("S89_1", "S89L150_5"), ctx.GetValue("S89_1", "S89L150_6"),
                                ctx.GetValue("S89_1", "S89L150_7"), ctx.GetValue("S89_1", "S89L150_8"), ctx.GetValue("S89_1", "S89L150_9"),
                                ctx.GetValue("S89_1", "S89L150_10"), ctx.GetValue("S89_1", "S89L150_11"), ctx.GetValue("S89_1", "S89L150_12"),
                                ctx.GetValue("S89_1", "S89L150_13"), ctx.GetValue("S89_1", "S89L150_14"), ctx.GetValue("S89_1", "S89L150_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col6_Total", total);
}
void S89_1T22025::S89_1_S89Part1Col7_Total_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetPrevious("S89_1", "S89Part1Col7_Total");
  for (const Decimal& amount : {ctx.GetValue("S89_1", "S89L160_1"), ctx.GetValue("S89_1", "S89L160_2"), ctx.GetValue("S89_1", "S89L160_3"),
                                ctx.GetValue("S89_1", "S89L160_4"), ctx.GetValue("S89_1", "S89L160_5"), ctx.GetValue("S89_1", "S89L160_6"),
                                ctx.GetValue("S89_1", "S89L160_7"), ctx.GetValue("S89_1", "S89L160_8"), ctx.GetValue("S89_1", "S89L160_9"),
                                ctx.GetValue("S89_1", "S89L160_10"), ctx.GetValue("S89_1", "S89L160_11"), ctx.GetValue("S89_1", "S89L160_12"),
                                ctx.GetValue("S89_1", "S89L160_13"), ctx.GetValue("S89_1", "S89L160_14"), ctx.GetValue("S89_1", "S89L160_15")})
    total = ctx.add(total, amount);
  assign(ctx, "S89Part1Col7_Total", total);
}

void S89_1T22025::S89_1_seeCalc466_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S89_1", "seeCalc466", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The schedule prints when any of its Parts reports or the account has a
// balance.
void S89_1T22025::S89_1_Print89_Script(ExecutionContext& ctx) {
  const bool part2A = ctx.GetValueBool("S89_2", "S89ReportPart2A");
  const bool history = ctx.GetValueBool("S89_1", "S89ReportPart2B");
  const bool part3 = ctx.GetValueBool("S89_3a", "S89ReportPart3");
  const bool part4 = ctx.GetValueBool("S89_3", "S89ReportPart4");
  const bool balance = ctx.notEquals(ctx.GetValue("S89_4", "S89Pg3Line430"), 0.0);
  ctx.AssignBool("S89_1", "Print89", ctx.CurrentMultiple(), part2A || history || part3 || part4 || balance);
}

}  // namespace sabrenix
