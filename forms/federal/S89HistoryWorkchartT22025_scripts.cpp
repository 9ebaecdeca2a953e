// Scripts of the capital dividend account workchart: the current year's row
// from the return, the row flags and the list of filled rows.
#include <string>

#include "federal/S89HistoryWorkchartT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "S89Part1Workchart";

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign(kPage, field, ctx.CurrentMultiple(), value); }

bool isFirstCopy(ExecutionContext& ctx) { return ctx.CurrentMultiple() == 0; }

// A row counts when it has a date and an amount other than zero.
bool isFilled(ExecutionContext& ctx, const Decimal& date, std::initializer_list<Decimal> amounts) {
  if (ctx.equals(date, 0.0)) return false;
  for (const Decimal& amount : amounts) {
    if (ctx.notEquals(amount, 0.0)) return true;
  }
  return false;
}

// A row's entry in the list: the copy and the row, two digits each.
std::string twoDigits(ExecutionContext& ctx, int number) {
  const std::string digits = ctx.String(static_cast<double>(number), 0);
  return number < 10 ? ctx.Concatenate({"0", digits}) : digits;
}

}  // namespace

// Schedule 89's page 3 shows the rows the workchart lists.
void S89Part1WorkchartT22025::S89Part1Workchart_seePageFunctionField24_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "seePageFunctionField24", ctx.CurrentMultiple(), ctx.IncludePageNum(1, "S89_1"));
}

// --- The current year, on the first copy only.

void S89Part1WorkchartT22025::S89Part1Workchart_S89Part1Col1_0_Script(ExecutionContext& ctx) {
  assign(ctx, "S89Part1Col1_0", isFirstCopy(ctx) ? ctx.GetSystemValue("FYEnd") : ctx.ToDecimal(0.0));
}

// The non-taxable half of the year's capital gains (or losses), in whole
// dollars.
void S89Part1WorkchartT22025::S89Part1Workchart_S89Part1Col2_0_Script(ExecutionContext& ctx) {
  const Decimal half = ctx.Round(ctx.divide(ctx.GetValue("S6_3", "S6Line890"), 2.0), 0);  // the non-taxable half
  assign(ctx, "S89Part1Col2_0", isFirstCopy(ctx) ? half : ctx.ToDecimal(0.0));
}

// Capital dividends received (section 83).
void S89Part1WorkchartT22025::S89Part1Workchart_S89Part1Co3_0_Script(ExecutionContext& ctx) {
  const Decimal received = ctx.GetValue("S3A", "Section83Dividends");
  assign(ctx, "S89Part1Co3_0", isFirstCopy(ctx) ? received : ctx.ToDecimal(0.0));
}

// Dividends paid out of the capital dividend account.
void S89Part1WorkchartT22025::S89Part1Workchart_S89Part1Co7_0_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3Line510");
  assign(ctx, "S89Part1Co7_0", isFirstCopy(ctx) ? paid : ctx.ToDecimal(0.0));
}

// The first row holds an amount, dated or not.
void S89Part1WorkchartT22025::S89Part1Workchart_CurYrDataCDA_Script(ExecutionContext& ctx) {
  const Decimal amounts =
      ctx.Count("S89Part1Workchart", {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_0"),
                                      ctx.GetValue("S89Part1Workchart", "S89Part1Co4_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_0"),
                                      ctx.GetValue("S89Part1Workchart", "S89Part1Co6_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_0")});
  ctx.AssignBool(kPage, "CurYrDataCDA", ctx.CurrentMultiple(), ctx.gt(amounts, 0.0));
}

// --- Row flags.

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARowCur_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARowCur", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_0"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_0"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_0"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_0"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_0")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow1_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow1", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_1"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_1"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_1"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_1"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_1"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_1"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_1")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow2_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow2", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_2"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_2"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_2"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_2"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_2"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_2"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_2")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow3_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow3", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_3"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_3"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_3"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_3"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_3"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_3"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_3")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow4_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow4", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_4"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_4"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_4"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_4"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_4"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_4"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_4")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow5_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow5", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_5"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_5"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_5"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_5"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_5"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_5"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_5")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow6_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow6", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_6"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_6"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_6"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_6"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_6"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_6"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_6")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow7_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow7", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_7"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_7"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_7"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_7"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_7"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_7"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_7")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow8_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow8", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_8"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_8"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_8"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_8"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_8"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_8"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_8")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow9_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow9", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_9"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_9"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_9"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_9"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_9"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_9"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_9")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow10_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow10", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_10"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_10"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_10"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_10"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_10"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_10"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_10")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow11_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow11", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_11"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_11"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_11"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_11"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_11"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_11"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_11")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow12_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow12", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_12"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_12"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_12"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_12"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_12"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_12"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_12")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow13_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow13", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_13"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_13"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_13"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_13"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_13"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_13"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_13")}));
}

void S89Part1WorkchartT22025::S89Part1Workchart_IsCDARow14_Script(ExecutionContext& ctx) {
  ctx.AssignBool(kPage, "IsCDARow14", ctx.CurrentMultiple(),
                 isFilled(ctx, ctx.GetValue("S89Part1Workchart", "S89Part1Col1_14"),
                          {ctx.GetValue("S89Part1Workchart", "S89Part1Col2_14"), ctx.GetValue("S89Part1Workchart", "S89Part1Co3_14"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co4_14"), ctx.GetValue("S89Part1Workchart", "S89Part1Co5_14"),
                           ctx.GetValue("S89Part1Workchart", "S89Part1Co6_14"), ctx.GetValue("S89Part1Workchart", "S89Part1Co7_14")}));
}

// --- The list of filled rows: the previous copy's list, then this copy's
// filled rows in order.
void S89Part1WorkchartT22025::S89Part1Workchart_CDAValidRows_Script(ExecutionContext& ctx) {
  std::string rows = ctx.GetPreviousStr("S89Part1Workchart", "CDAValidRows");
  const bool filled[] = {ctx.GetValueBool("S89Part1Workchart", "IsCDARowCur"), ctx.GetValueBool("S89Part1Workchart", "IsCDARow1"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow2"),   ctx.GetValueBool("S89Part1Workchart", "IsCDARow3"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow4"),   ctx.GetValueBool("S89Part1Workchart", "IsCDARow5"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow6"),   ctx.GetValueBool("S89Part1Workchart", "IsCDARow7"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow8"),   ctx.GetValueBool("S89Part1Workchart", "IsCDARow9"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow10"),  ctx.GetValueBool("S89Part1Workchart", "IsCDARow11"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow12"),  ctx.GetValueBool("S89Part1Workchart", "IsCDARow13"),
                         ctx.GetValueBool("S89Part1Workchart", "IsCDARow14")};
  const std::string copy = twoDigits(ctx, ctx.CurrentMultiple());
  for (int row = 0; row < 15; ++row) {
    if (filled[row]) rows = ctx.Concatenate({rows, copy, twoDigits(ctx, row)});
  }
  ctx.AssignStr(kPage, "CDAValidRows", ctx.CurrentMultiple(), rows);
}

}  // namespace sabrenix
