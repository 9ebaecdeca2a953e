// Page functions of Schedule 3, page 1: which slip or workchart row each
// payer row shows, the checks of a payer's business number and year-end, and
// the copies and schedules the page asks for.
#include <string>

#include "federal/S3AT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The slip lists hold three characters a slip, the workchart row sequences
// six a row ("cc:rr,").
constexpr double kSlipEntryLength = 3;
constexpr double kRowEntryLength = 6;

Decimal entryCount(ExecutionContext& ctx, const std::string& list, double entryLength) {
  return ctx.divide(ctx.ToDecimal(ctx.Length(list)), entryLength);
}

// How many sources of each kind the return holds, over all copies.
struct SourceCounts {
  Decimal t3Slips;
  Decimal t5Slips;
  Decimal nonConnectedRows;
  Decimal connectedRows;
};

SourceCounts sourceCounts(ExecutionContext& ctx) {
  return {entryCount(ctx, ctx.GetValueStr("T3_1", "ValidForS3String"), kSlipEntryLength),
          entryCount(ctx, ctx.GetValueStr("T5_1", "T5ValidForS3String"), kSlipEntryLength),
          entryCount(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NCDValidRowSeq"), kRowEntryLength),
          entryCount(ctx, ctx.GetValueStr("ConnectedDividends_1", "CDValidRowSeq"), kRowEntryLength)};
}

// Source kind (1 T3 slip, 2 T5 slip, 3 non-connected row, 4 connected row,
// 0 none) and place of row number n: the T3 slips first, then the T5 slips,
// then the non-connected and the connected workchart rows.
struct Source {
  double kind;
  Decimal place;
};

Source sourceOfRow(ExecutionContext& ctx, const Decimal& n) {
  const Decimal t3Copy = ctx.GetFunctionValueDouble("S3A", "S3AFuncT3Inst", {n});
  if (ctx.gtEquals(t3Copy, 0.0)) return {1, t3Copy};
  const SourceCounts counts = sourceCounts(ctx);
  const Decimal afterT3 = ctx.subtract(n, counts.t3Slips);
  const Decimal t5Copy = ctx.GetFunctionValueDouble("S3A", "S3AFuncT5Inst", {afterT3});
  if (ctx.gtEquals(t5Copy, 0.0)) return {2, t5Copy};
  const Decimal nonConnected = ctx.subtract(afterT3, counts.t5Slips);
  if (ctx.gt(nonConnected, 0.0) && ctx.ltEquals(nonConnected, counts.nonConnectedRows)) return {3, nonConnected};
  const Decimal connected = ctx.subtract(nonConnected, counts.nonConnectedRows);
  if (ctx.gt(connected, 0.0) && ctx.ltEquals(connected, counts.connectedRows)) return {4, connected};
  return {0, ctx.negate(1.0)};
}

// An acceptable business number: blank, "NR", or fifteen characters with
// "RC" at 10-11 whose nine-digit root passes the check-digit test.
bool isAcceptableBusinessNumber(ExecutionContext& ctx, const std::string& number) {
  if (ctx.IfBlank(number) || number == "NR") return true;
  return ctx.MidString(number, 10, 2) == "RC" && ctx.ValidateSIN(number, 1) && ctx.Length(number) == 15 &&
         number != "000000000RC0001";
}

// A payer year-end before this year starts, or more than 378 days after it ends.
bool isYearEndOutOfRange(ExecutionContext& ctx, const Decimal& yearEnd) {
  if (!ctx.gt(yearEnd, 0.0)) return false;
  return ctx.gt(ctx.DaysinPeriod(ctx.GetSystemValue("FYEnd"), yearEnd), 378.0) || ctx.lt(yearEnd, ctx.GetSystemValue("FYStart"));
}

}  // namespace

// --- Row numbering: source kind and place of a row number.

void S3AT22025::S3A_S3FuncSource_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncSource", ctx.CurrentMultiple(), ctx.ToDecimal(sourceOfRow(ctx, ctx.Argument(0)).kind));
}

void S3AT22025::S3A_S3FuncRowNumber_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncRowNumber", ctx.CurrentMultiple(), sourceOfRow(ctx, ctx.Argument(0)).place);
}

// The copy of the slip at a 1-based position of the list, -1 past its end.
void S3AT22025::S3A_S3AFuncT3Inst_Script(ExecutionContext& ctx) {
  const std::string slips = ctx.GetValueStr("T3_1", "ValidForS3String");
  ctx.AssignNum("S3A", "S3AFuncT3Inst", ctx.CurrentMultiple(), ctx.InstanceFromString(slips, ctx.Argument(0)));
}

void S3AT22025::S3A_S3AFuncT5Inst_Script(ExecutionContext& ctx) {
  const std::string slips = ctx.GetValueStr("T5_1", "T5ValidForS3String");
  ctx.AssignNum("S3A", "S3AFuncT5Inst", ctx.CurrentMultiple(), ctx.InstanceFromString(slips, ctx.Argument(0)));
}

// --- Checks of a payer's business number and tax year-end.

void S3AT22025::S3A_ValidBNFuncS3A_Script(ExecutionContext& ctx) {
  const bool acceptable = isAcceptableBusinessNumber(ctx, ctx.ArgumentStr(0));
  ctx.Assign("S3A", "ValidBNFuncS3A", ctx.CurrentMultiple(), ctx.ToDecimalBool(acceptable));
}

void S3AT22025::S3A_Func_Validyearend_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3A", "Func_Validyearend", ctx.CurrentMultiple(), isYearEndOutOfRange(ctx, ctx.Argument(0)));
}

// --- Registered: the copies of the form and the schedules it brings.

// Enough copies of nine rows for every source and at least one empty row.
// The form keeps the copies it has: a copy the user added for payees of the
// dividends-paid page holds keyed rows that dropping it would lose.
void S3AT22025::S3A_seePageFunctionField45_Script(ExecutionContext& ctx) {
  const SourceCounts counts = sourceCounts(ctx);
  const Decimal sources = ctx.Sum("S3A", {counts.t3Slips, counts.t5Slips, counts.nonConnectedRows, counts.connectedRows});
  const Decimal withEmptyRow = ctx.add(sources, 1.0);
  Decimal copies = ctx.divide(withEmptyRow, 9.0);
  if (ctx.ToInt(withEmptyRow) % 9 > 0) copies = ctx.add(copies, 1.0);
  const Decimal needed = ctx.Maximum(static_cast<double>(ctx.GetFormInstanceCount("S3A")), {ctx.Floor(copies)});
  ctx.AssignBool("S3A", "seePageFunctionField45", ctx.CurrentMultiple(), ctx.IncludeMultiples("S3A", needed));
}

// Schedule 1 adds the non-taxable dividends back on its line 402.
void S3AT22025::S3A_S3A_270_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "Section83Dividends");
  ctx.AssignBool("S3A", "S3A_270", ctx.CurrentMultiple(), ctx.IncludePage(nonTaxable, "S1"));
}

// A CCPC's general rate income pool (Schedule 53) grows by the eligible
// dividends it receives and pays.
void S3AT22025::S3A_S3A_S53PGI_Script(ExecutionContext& ctx) {
  bool include = false;
  if (ctx.GetValueBool("ID", "CCPC")) {
    const Decimal received = ctx.subtract(ctx.subtract(ctx.GetValue("S3A", "S3Line1C"), ctx.GetValue("S3A", "S3Section113")), ctx.GetValue("S3A", "S3Ineligible"));
    const Decimal eligiblePaid = ctx.GetValue("S3B", "S3Line450a");
    include = ctx.notEquals(ctx.Maximum(0.0, {received}), 0.0) || ctx.notEquals(eligiblePaid, 0.0);
  }
  ctx.AssignBool("S3A", "S3A_S53PGI", ctx.CurrentMultiple(), ctx.IncludePage(include, "S53"));
}

// A CCPC that pays eligible dividends may owe Part III.1 tax (Schedule 55).
void S3AT22025::S3A_S3A_S55PGI_Script(ExecutionContext& ctx) {
  Decimal eligiblePaid = ctx.ToDecimal(0);
  if (ctx.GetValueBool("ID", "CCPC")) eligiblePaid = ctx.add(ctx.GetValue("S3B", "S3ColumnD1"), ctx.GetValue("S3B", "S3Line450a"));
  ctx.AssignBool("S3A", "S3A_S55PGI", ctx.CurrentMultiple(), ctx.IncludePage(eligiblePaid, "S55"));
}

}  // namespace sabrenix
