// Scripts of the payer rows of Schedule 3, page 1: each row shows the
// dividend source its row number gives, and derives its conditions, row
// numbers and filing texts from what it shows.
#include <string>

#include "federal/S3AT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Source kinds the page function "S3FuncSource" answers.
constexpr double kT3Slip = 1;
constexpr double kT5Slip = 2;
constexpr double kNonConnectedRow = 3;
constexpr double kConnectedRow = 4;

// Row k of copy c shows dividend source c x 9 + k.
Decimal rowNumber(ExecutionContext& ctx, int k) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), 9.0), static_cast<double>(k));
}

// The source kind of row k and the row's place in it: the slip's copy for
// the slips, the sequence number of the workchart row for the workcharts.
struct RowSource {
  Decimal kind;
  Decimal place;
};

RowSource sourceOf(ExecutionContext& ctx, int k) {
  const Decimal n = rowNumber(ctx, k);
  return {ctx.GetFunctionValueDouble("S3A", "S3FuncSource", {n}), ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumber", {n})};
}

bool isConnectedRow(ExecutionContext& ctx, int k) {
  return ctx.equals(ctx.GetFunctionValueDouble("S3A", "S3FuncSource", {rowNumber(ctx, k)}), kConnectedRow);
}

// Column A: the slip's issuer or the workchart row's payer.
std::string payerName(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kT3Slip)) return ctx.GetValueStr("T3_1", s.place, "T3_Issuer");
  if (ctx.equals(s.kind, kT5Slip)) return ctx.GetValueStr("T5_1", s.place, "T5_Issuer");
  if (ctx.equals(s.kind, kNonConnectedRow)) return ctx.GetFunctionValueString("S3A", "S3FuncCorpName", s.place);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueString("S3A", "CDS3FuncCorpName", s.place);
  return "";
}

// The section 113 box: the workchart row's dividends from a foreign source.
Decimal foreignDividends(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "CDS3FuncForeignDivRcvd", {s.place});
  if (ctx.equals(s.kind, kNonConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "S3FuncForeignDivRcvd", {s.place});
  return ctx.ToDecimal(0);
}

// Column C: only connected payers carry a business number here.
std::string payerBusinessNumber(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueString("S3A", "CDS3FuncBN", s.place);
  return "";
}

// Column D: the connected payer's tax year-end, kept as a date value so
// that it reads back unchanged; 0 for every other row.
Decimal payerYearEnd(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "CDS3FuncYend", {s.place});
  return ctx.ToDecimal(0);
}

// Column E: non-taxable dividends under section 83, from the workcharts only.
Decimal nonTaxableDividends(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kNonConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "S3FuncNTDivRcvd", {s.place});
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "CDS3FuncNTDivRcvd", {s.place});
  return ctx.ToDecimal(0);
}

// Column F: taxable dividends; a slip's boxes times its share and exchange
// rate (eligible plus other than eligible), not rounded.
Decimal taxableDividends(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "CDS3FuncDivRcvd", {s.place});
  if (ctx.equals(s.kind, kNonConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "S3FuncDivRcvd", {s.place});
  if (ctx.equals(s.kind, kT5Slip)) {
    const Decimal boxes = ctx.add(ctx.GetValue("T5_1", s.place, "T5_Box24"), ctx.GetValue("T5_1", s.place, "T5_Box10"));
    return ctx.multiply(boxes, ctx.GetValue("T5_1", s.place, "T5_Proration"));
  }
  if (ctx.equals(s.kind, kT3Slip)) {
    const Decimal boxes = ctx.add(ctx.GetValue("T3_1", s.place, "T3_Box23"), ctx.GetValue("T3_1", s.place, "T3_Box49"));
    return ctx.multiply(boxes, ctx.GetValue("T3_1", s.place, "T3_Proration"));
  }
  return ctx.ToDecimal(0);
}

// Column G: the eligible dividends included in column F (T5 box 24, T3 box 49).
Decimal eligibleDividends(ExecutionContext& ctx, int k) {
  const RowSource s = sourceOf(ctx, k);
  if (ctx.equals(s.kind, kConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "CDS3FuncEligibleDivRcvd", {s.place});
  if (ctx.equals(s.kind, kNonConnectedRow)) return ctx.GetFunctionValueDouble("S3A", "S3FuncEligibleDivRcvd", {s.place});
  if (ctx.equals(s.kind, kT5Slip)) return ctx.multiply(ctx.GetValue("T5_1", s.place, "T5_Box24"), ctx.GetValue("T5_1", s.place, "T5_Proration"));
  if (ctx.equals(s.kind, kT3Slip)) return ctx.multiply(ctx.GetValue("T3_1", s.place, "T3_Box49"), ctx.GetValue("T3_1", s.place, "T3_Proration"));
  return ctx.ToDecimal(0);
}

// Line 230 is incomplete: non-taxable dividends without payer name or number.
bool isNonTaxableRowIncomplete(ExecutionContext& ctx, const Decimal& nonTaxable, const std::string& name, const std::string& number) {
  return ctx.gt(nonTaxable, 0.0) && (ctx.IfBlank(name) || ctx.IfBlank(number));
}

// Line 240 of a connected row needs the payer's name, number, year-end and
// its total taxable dividends paid (column H of page 2).
bool isConnectedRowIncomplete(ExecutionContext& ctx, const Decimal& taxable, bool connected, const std::string& name,
                              const std::string& number, const Decimal& yearEnd, const Decimal& columnH) {
  if (!ctx.gt(taxable, 0.0) || !connected) return false;
  return ctx.IfBlank(name) || ctx.IfBlank(number) || ctx.equals(yearEnd, 0.0) || ctx.equals(columnH, 0.0);
}

// Line 240 of a row not connected needs a name and none of the connected
// payer's details.
bool isOtherRowIncomplete(ExecutionContext& ctx, const Decimal& taxable, bool connected, const std::string& name,
                          const std::string& number, const Decimal& yearEnd, const Decimal& columnH) {
  if (!ctx.gt(taxable, 0.0) || connected) return false;
  return ctx.IfBlank(name) || !ctx.IfBlank(number) || ctx.notEquals(yearEnd, 0.0) || ctx.notEquals(columnH, 0.0);
}

bool isRowInUse(ExecutionContext& ctx, const std::string& name, const std::string& number, const Decimal& yearEnd) {
  return !ctx.IfBlank(name) || !ctx.IfBlank(number) || ctx.notEquals(yearEnd, 0.0);
}

// The first 60 characters of the name, then "*FI*" and the business number
// without blanks when there is one.
std::string nameAndNumberText(ExecutionContext& ctx, const std::string& name, const std::string& number) {
  const std::string head = ctx.LeftString(name, 60);
  if (ctx.IfBlank(number)) return head;
  return ctx.Concatenate({head, "*FI*", ctx.StripChar(" ", number)});
}

// Characters 61 to 120 of the name, then "*" and characters 121 to 175.
std::string nameContinuedText(ExecutionContext& ctx, const std::string& name) {
  const std::string middle = ctx.MidString(name, 61, 60);
  if (ctx.Length(name) <= 120) return middle;
  return ctx.Concatenate({middle, "*", ctx.MidString(name, 121, 55)});
}

}  // namespace

// --- Column A, payer name (line 200).
void S3AT22025::S3A_Dividend1_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend1", ctx.CurrentMultiple(), payerName(ctx, 1)); }
void S3AT22025::S3A_Dividend2_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend2", ctx.CurrentMultiple(), payerName(ctx, 2)); }
void S3AT22025::S3A_Dividend3_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend3", ctx.CurrentMultiple(), payerName(ctx, 3)); }
void S3AT22025::S3A_Dividend4_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend4", ctx.CurrentMultiple(), payerName(ctx, 4)); }
void S3AT22025::S3A_Dividend5_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend5", ctx.CurrentMultiple(), payerName(ctx, 5)); }
void S3AT22025::S3A_Dividend6_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend6", ctx.CurrentMultiple(), payerName(ctx, 6)); }
void S3AT22025::S3A_Dividend7_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend7", ctx.CurrentMultiple(), payerName(ctx, 7)); }
void S3AT22025::S3A_Dividend8_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend8", ctx.CurrentMultiple(), payerName(ctx, 8)); }
void S3AT22025::S3A_Dividend9_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "Dividend9", ctx.CurrentMultiple(), payerName(ctx, 9)); }

// --- Column B (line 205): ticked exactly when the row shows a connected workchart row.
void S3AT22025::S3A_Connected1_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected1", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 1))); }
void S3AT22025::S3A_Connected2_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected2", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 2))); }
void S3AT22025::S3A_Connected3_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected3", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 3))); }
void S3AT22025::S3A_Connected4_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected4", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 4))); }
void S3AT22025::S3A_Connected5_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected5", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 5))); }
void S3AT22025::S3A_Connected6_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected6", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 6))); }
void S3AT22025::S3A_Connected7_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected7", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 7))); }
void S3AT22025::S3A_Connected8_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected8", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 8))); }
void S3AT22025::S3A_Connected9_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "Connected9", ctx.CurrentMultiple(), ctx.ToDecimalBool(isConnectedRow(ctx, 9))); }

// --- The section 113 box: set by the row's dividends from a foreign source.
void S3AT22025::S3A_S3A_184_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_184", ctx.CurrentMultiple(), foreignDividends(ctx, 1)); }
void S3AT22025::S3A_S3A_192_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_192", ctx.CurrentMultiple(), foreignDividends(ctx, 2)); }
void S3AT22025::S3A_S3A_200_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_200", ctx.CurrentMultiple(), foreignDividends(ctx, 3)); }
void S3AT22025::S3A_S3A_208_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_208", ctx.CurrentMultiple(), foreignDividends(ctx, 4)); }
void S3AT22025::S3A_S3A_216_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_216", ctx.CurrentMultiple(), foreignDividends(ctx, 5)); }
void S3AT22025::S3A_S3A_224_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_224", ctx.CurrentMultiple(), foreignDividends(ctx, 6)); }
void S3AT22025::S3A_S3A_232_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_232", ctx.CurrentMultiple(), foreignDividends(ctx, 7)); }
void S3AT22025::S3A_S3A_240_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_240", ctx.CurrentMultiple(), foreignDividends(ctx, 8)); }
void S3AT22025::S3A_S3A_248_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_248", ctx.CurrentMultiple(), foreignDividends(ctx, 9)); }

// --- Column C, business number of a connected payer (line 210).
void S3AT22025::S3A_PayerBN1_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN1", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 1)); }
void S3AT22025::S3A_PayerBN2_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN2", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 2)); }
void S3AT22025::S3A_PayerBN3_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN3", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 3)); }
void S3AT22025::S3A_PayerBN4_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN4", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 4)); }
void S3AT22025::S3A_PayerBN5_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN5", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 5)); }
void S3AT22025::S3A_PayerBN6_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN6", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 6)); }
void S3AT22025::S3A_PayerBN7_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN7", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 7)); }
void S3AT22025::S3A_PayerBN8_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN8", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 8)); }
void S3AT22025::S3A_PayerBN9_Script(ExecutionContext& ctx) { ctx.AssignStr("S3A", "PayerBN9", ctx.CurrentMultiple(), payerBusinessNumber(ctx, 9)); }

// --- Column D, the connected payer's tax year-end (line 220).
void S3AT22025::S3A_S3A_16_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_16", ctx.CurrentMultiple(), payerYearEnd(ctx, 1)); }
void S3AT22025::S3A_S3A_33_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_33", ctx.CurrentMultiple(), payerYearEnd(ctx, 2)); }
void S3AT22025::S3A_S3A_50_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_50", ctx.CurrentMultiple(), payerYearEnd(ctx, 3)); }
void S3AT22025::S3A_S3A_67_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_67", ctx.CurrentMultiple(), payerYearEnd(ctx, 4)); }
void S3AT22025::S3A_S3A_84_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_84", ctx.CurrentMultiple(), payerYearEnd(ctx, 5)); }
void S3AT22025::S3A_S3A_101_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_101", ctx.CurrentMultiple(), payerYearEnd(ctx, 6)); }
void S3AT22025::S3A_S3A_118_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_118", ctx.CurrentMultiple(), payerYearEnd(ctx, 7)); }
void S3AT22025::S3A_S3A_135_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_135", ctx.CurrentMultiple(), payerYearEnd(ctx, 8)); }
void S3AT22025::S3A_S3A_152_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_152", ctx.CurrentMultiple(), payerYearEnd(ctx, 9)); }

// --- Column E, non-taxable dividends under section 83 (line 230).
void S3AT22025::S3A_S3A_183_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_183", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 1)); }
void S3AT22025::S3A_S3A_191_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_191", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 2)); }
void S3AT22025::S3A_S3A_199_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_199", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 3)); }
void S3AT22025::S3A_S3A_207_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_207", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 4)); }
void S3AT22025::S3A_S3A_215_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_215", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 5)); }
void S3AT22025::S3A_S3A_223_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_223", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 6)); }
void S3AT22025::S3A_S3A_231_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_231", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 7)); }
void S3AT22025::S3A_S3A_239_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_239", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 8)); }
void S3AT22025::S3A_S3A_247_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "S3A_247", ctx.CurrentMultiple(), nonTaxableDividends(ctx, 9)); }

// --- Column F, taxable dividends deductible under section 112 and the like (line 240).
void S3AT22025::S3A_DivReceived1_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived1", ctx.CurrentMultiple(), taxableDividends(ctx, 1)); }
void S3AT22025::S3A_DivReceived2_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived2", ctx.CurrentMultiple(), taxableDividends(ctx, 2)); }
void S3AT22025::S3A_DivReceived3_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived3", ctx.CurrentMultiple(), taxableDividends(ctx, 3)); }
void S3AT22025::S3A_DivReceived4_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived4", ctx.CurrentMultiple(), taxableDividends(ctx, 4)); }
void S3AT22025::S3A_DivReceived5_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived5", ctx.CurrentMultiple(), taxableDividends(ctx, 5)); }
void S3AT22025::S3A_DivReceived6_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived6", ctx.CurrentMultiple(), taxableDividends(ctx, 6)); }
void S3AT22025::S3A_DivReceived7_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived7", ctx.CurrentMultiple(), taxableDividends(ctx, 7)); }
void S3AT22025::S3A_DivReceived8_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived8", ctx.CurrentMultiple(), taxableDividends(ctx, 8)); }
void S3AT22025::S3A_DivReceived9_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "DivReceived9", ctx.CurrentMultiple(), taxableDividends(ctx, 9)); }

// --- Column G, eligible dividends included in column F (line 242).
void S3AT22025::S3A_EDivReceived1_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived1", ctx.CurrentMultiple(), eligibleDividends(ctx, 1)); }
void S3AT22025::S3A_EDivReceived2_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived2", ctx.CurrentMultiple(), eligibleDividends(ctx, 2)); }
void S3AT22025::S3A_EDivReceived3_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived3", ctx.CurrentMultiple(), eligibleDividends(ctx, 3)); }
void S3AT22025::S3A_EDivReceived4_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived4", ctx.CurrentMultiple(), eligibleDividends(ctx, 4)); }
void S3AT22025::S3A_EDivReceived5_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived5", ctx.CurrentMultiple(), eligibleDividends(ctx, 5)); }
void S3AT22025::S3A_EDivReceived6_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived6", ctx.CurrentMultiple(), eligibleDividends(ctx, 6)); }
void S3AT22025::S3A_EDivReceived7_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived7", ctx.CurrentMultiple(), eligibleDividends(ctx, 7)); }
void S3AT22025::S3A_EDivReceived8_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived8", ctx.CurrentMultiple(), eligibleDividends(ctx, 8)); }
void S3AT22025::S3A_EDivReceived9_Script(ExecutionContext& ctx) { ctx.Assign("S3A", "EDivReceived9", ctx.CurrentMultiple(), eligibleDividends(ctx, 9)); }

// --- Eligible dividends above the taxable dividends of the row (a review check).
void S3AT22025::S3A_S3ADividendHigher1_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived1");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived1");
  ctx.AssignBool("S3A", "S3ADividendHigher1", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher2_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived2");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived2");
  ctx.AssignBool("S3A", "S3ADividendHigher2", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher3_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived3");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived3");
  ctx.AssignBool("S3A", "S3ADividendHigher3", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher4_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived4");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived4");
  ctx.AssignBool("S3A", "S3ADividendHigher4", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher5_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived5");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived5");
  ctx.AssignBool("S3A", "S3ADividendHigher5", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher6_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived6");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived6");
  ctx.AssignBool("S3A", "S3ADividendHigher6", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher7_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived7");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived7");
  ctx.AssignBool("S3A", "S3ADividendHigher7", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher8_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived8");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived8");
  ctx.AssignBool("S3A", "S3ADividendHigher8", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}
void S3AT22025::S3A_S3ADividendHigher9_Script(ExecutionContext& ctx) {
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived9");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived9");
  ctx.AssignBool("S3A", "S3ADividendHigher9", ctx.CurrentMultiple(), ctx.gt(eligible, taxable));
}

// --- Taxable dividends other than eligible dividends: F - G, not below 0.
void S3AT22025::S3A_S3A_185_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived1");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived1");
  ctx.Assign("S3A", "S3A_185", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_193_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived2");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived2");
  ctx.Assign("S3A", "S3A_193", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_201_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived3");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived3");
  ctx.Assign("S3A", "S3A_201", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_209_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived4");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived4");
  ctx.Assign("S3A", "S3A_209", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_217_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived5");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived5");
  ctx.Assign("S3A", "S3A_217", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_225_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived6");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived6");
  ctx.Assign("S3A", "S3A_225", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_233_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived7");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived7");
  ctx.Assign("S3A", "S3A_233", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_241_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived8");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived8");
  ctx.Assign("S3A", "S3A_241", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}
void S3AT22025::S3A_S3A_249_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived9");
  const Decimal eligible = ctx.GetValue("S3A", "EDivReceived9");
  ctx.Assign("S3A", "S3A_249", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(taxable, eligible)}));
}

// --- Section 113 amount: column F when the section 113 box is set.
void S3AT22025::S3A_S3A_278_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_184");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived1");
  ctx.Assign("S3A", "S3A_278", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_283_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_192");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived2");
  ctx.Assign("S3A", "S3A_283", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_288_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_200");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived3");
  ctx.Assign("S3A", "S3A_288", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_293_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_208");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived4");
  ctx.Assign("S3A", "S3A_293", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_298_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_216");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived5");
  ctx.Assign("S3A", "S3A_298", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_303_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_224");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived6");
  ctx.Assign("S3A", "S3A_303", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_308_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_232");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived7");
  ctx.Assign("S3A", "S3A_308", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_313_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_240");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived8");
  ctx.Assign("S3A", "S3A_313", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}
void S3AT22025::S3A_S3A_318_Script(ExecutionContext& ctx) {
  const bool section113 = ctx.GetValueBool("S3A", "S3A_248");
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived9");
  ctx.Assign("S3A", "S3A_318", ctx.CurrentMultiple(), ctx.multiply(ctx.ToDecimalBool(section113), taxable));
}

// --- Line 230 condition: column E without the payer's name or number.
void S3AT22025::S3A_S3A_275_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_183");
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN1");
  ctx.AssignBool("S3A", "S3A_275", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_280_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_191");
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN2");
  ctx.AssignBool("S3A", "S3A_280", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_285_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_199");
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN3");
  ctx.AssignBool("S3A", "S3A_285", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_290_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_207");
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN4");
  ctx.AssignBool("S3A", "S3A_290", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_295_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_215");
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN5");
  ctx.AssignBool("S3A", "S3A_295", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_300_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_223");
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN6");
  ctx.AssignBool("S3A", "S3A_300", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_305_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_231");
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN7");
  ctx.AssignBool("S3A", "S3A_305", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_310_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_239");
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN8");
  ctx.AssignBool("S3A", "S3A_310", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}
void S3AT22025::S3A_S3A_315_Script(ExecutionContext& ctx) {
  const Decimal nonTaxable = ctx.GetValue("S3A", "S3A_247");
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN9");
  ctx.AssignBool("S3A", "S3A_315", ctx.CurrentMultiple(), isNonTaxableRowIncomplete(ctx, nonTaxable, name, number));
}

// --- Line 240 condition of a connected row.
void S3AT22025::S3A_S3A_276_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived1");
  const bool connected = ctx.GetValueBool("S3A", "Connected1");
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN1");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_16");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_187");
  ctx.AssignBool("S3A", "S3A_276", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_281_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived2");
  const bool connected = ctx.GetValueBool("S3A", "Connected2");
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN2");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_33");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_195");
  ctx.AssignBool("S3A", "S3A_281", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_286_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived3");
  const bool connected = ctx.GetValueBool("S3A", "Connected3");
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN3");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_50");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_203");
  ctx.AssignBool("S3A", "S3A_286", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_291_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived4");
  const bool connected = ctx.GetValueBool("S3A", "Connected4");
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN4");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_67");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_211");
  ctx.AssignBool("S3A", "S3A_291", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_296_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived5");
  const bool connected = ctx.GetValueBool("S3A", "Connected5");
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN5");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_84");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_219");
  ctx.AssignBool("S3A", "S3A_296", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_301_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived6");
  const bool connected = ctx.GetValueBool("S3A", "Connected6");
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN6");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_101");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_227");
  ctx.AssignBool("S3A", "S3A_301", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_306_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived7");
  const bool connected = ctx.GetValueBool("S3A", "Connected7");
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN7");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_118");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_235");
  ctx.AssignBool("S3A", "S3A_306", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_311_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived8");
  const bool connected = ctx.GetValueBool("S3A", "Connected8");
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN8");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_135");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_243");
  ctx.AssignBool("S3A", "S3A_311", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_316_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived9");
  const bool connected = ctx.GetValueBool("S3A", "Connected9");
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN9");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_152");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_251");
  ctx.AssignBool("S3A", "S3A_316", ctx.CurrentMultiple(), isConnectedRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}

// --- Line 240 condition of a row not connected.
void S3AT22025::S3A_S3A_277_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived1");
  const bool connected = ctx.GetValueBool("S3A", "Connected1");
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN1");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_16");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_187");
  ctx.AssignBool("S3A", "S3A_277", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_282_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived2");
  const bool connected = ctx.GetValueBool("S3A", "Connected2");
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN2");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_33");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_195");
  ctx.AssignBool("S3A", "S3A_282", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_287_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived3");
  const bool connected = ctx.GetValueBool("S3A", "Connected3");
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN3");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_50");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_203");
  ctx.AssignBool("S3A", "S3A_287", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_292_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived4");
  const bool connected = ctx.GetValueBool("S3A", "Connected4");
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN4");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_67");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_211");
  ctx.AssignBool("S3A", "S3A_292", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_297_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived5");
  const bool connected = ctx.GetValueBool("S3A", "Connected5");
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN5");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_84");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_219");
  ctx.AssignBool("S3A", "S3A_297", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_302_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived6");
  const bool connected = ctx.GetValueBool("S3A", "Connected6");
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN6");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_101");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_227");
  ctx.AssignBool("S3A", "S3A_302", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_307_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived7");
  const bool connected = ctx.GetValueBool("S3A", "Connected7");
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN7");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_118");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_235");
  ctx.AssignBool("S3A", "S3A_307", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_312_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived8");
  const bool connected = ctx.GetValueBool("S3A", "Connected8");
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN8");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_135");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_243");
  ctx.AssignBool("S3A", "S3A_312", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}
void S3AT22025::S3A_S3A_317_Script(ExecutionContext& ctx) {
  const Decimal taxable = ctx.GetValue("S3A", "DivReceived9");
  const bool connected = ctx.GetValueBool("S3A", "Connected9");
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN9");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_152");
  const Decimal columnH = ctx.GetRelatedValue("S3_2", "S3A_251");
  ctx.AssignBool("S3A", "S3A_317", ctx.CurrentMultiple(), isOtherRowIncomplete(ctx, taxable, connected, name, number, yearEnd, columnH));
}

// --- Row in use: it shows a name, a business number or a year-end.
void S3AT22025::S3A_S3A_12_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN1");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_16");
  ctx.AssignBool("S3A", "S3A_12", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_29_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN2");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_33");
  ctx.AssignBool("S3A", "S3A_29", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_46_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN3");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_50");
  ctx.AssignBool("S3A", "S3A_46", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_63_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN4");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_67");
  ctx.AssignBool("S3A", "S3A_63", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_80_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN5");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_84");
  ctx.AssignBool("S3A", "S3A_80", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_97_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN6");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_101");
  ctx.AssignBool("S3A", "S3A_97", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_114_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN7");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_118");
  ctx.AssignBool("S3A", "S3A_114", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_131_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN8");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_135");
  ctx.AssignBool("S3A", "S3A_131", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}
void S3AT22025::S3A_S3A_148_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN9");
  const Decimal yearEnd = ctx.GetValue("S3A", "S3A_152");
  ctx.AssignBool("S3A", "S3A_148", ctx.CurrentMultiple(), isRowInUse(ctx, name, number, yearEnd));
}

// --- Running row number c x 9 + k, carried from the previous copy's last row.
void S3AT22025::S3A_S3A_7_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetPrevious("S3A", "S3A_143");
  ctx.Assign("S3A", "S3A_7", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_24_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_7");
  ctx.Assign("S3A", "S3A_24", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_41_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_24");
  ctx.Assign("S3A", "S3A_41", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_58_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_41");
  ctx.Assign("S3A", "S3A_58", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_75_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_58");
  ctx.Assign("S3A", "S3A_75", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_92_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_75");
  ctx.Assign("S3A", "S3A_92", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_109_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_92");
  ctx.Assign("S3A", "S3A_109", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_126_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_109");
  ctx.Assign("S3A", "S3A_126", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}
void S3AT22025::S3A_S3A_143_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("S3A", "S3A_126");
  ctx.Assign("S3A", "S3A_143", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// --- Filed row number: the running row number of a row in use, else 0.
void S3AT22025::S3A_S3A_23_Script(ExecutionContext& ctx) {
  const Decimal number = ctx.GetValue("S3A", "S3A_24");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_29");
  ctx.Assign("S3A", "S3A_23", ctx.CurrentMultiple(), ctx.multiply(number, ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_40_Script(ExecutionContext& ctx) {
  const Decimal number = ctx.GetValue("S3A", "S3A_41");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_46");
  ctx.Assign("S3A", "S3A_40", ctx.CurrentMultiple(), ctx.multiply(number, ctx.ToDecimalBool(inUse)));
}

// --- Connected code for filing: 1 connected, 2 not connected, 0 row not in use.
void S3AT22025::S3A_S3A_31_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected2");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_29");
  ctx.Assign("S3A", "S3A_31", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_48_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected3");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_46");
  ctx.Assign("S3A", "S3A_48", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_65_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected4");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_63");
  ctx.Assign("S3A", "S3A_65", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_82_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected5");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_80");
  ctx.Assign("S3A", "S3A_82", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_99_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected6");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_97");
  ctx.Assign("S3A", "S3A_99", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}
void S3AT22025::S3A_S3A_133_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetValueBool("S3A", "Connected8");
  const bool inUse = ctx.GetValueBool("S3A", "S3A_131");
  ctx.Assign("S3A", "S3A_133", ctx.CurrentMultiple(), ctx.multiply(ctx.If(connected, ctx.ToDecimal(1), 2.0), ctx.ToDecimalBool(inUse)));
}

// --- Filing texts: the payer's name with its business number, and the name continued.
void S3AT22025::S3A_S3A_10_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN1");
  ctx.AssignStr("S3A", "S3A_10", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_27_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN2");
  ctx.AssignStr("S3A", "S3A_27", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_44_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN3");
  ctx.AssignStr("S3A", "S3A_44", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_61_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN4");
  ctx.AssignStr("S3A", "S3A_61", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_78_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN5");
  ctx.AssignStr("S3A", "S3A_78", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_95_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN6");
  ctx.AssignStr("S3A", "S3A_95", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_112_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN7");
  ctx.AssignStr("S3A", "S3A_112", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_129_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN8");
  ctx.AssignStr("S3A", "S3A_129", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_146_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  const std::string number = ctx.GetValueStr("S3A", "PayerBN9");
  ctx.AssignStr("S3A", "S3A_146", ctx.CurrentMultiple(), nameAndNumberText(ctx, name, number));
}
void S3AT22025::S3A_S3A_11_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend1");
  ctx.AssignStr("S3A", "S3A_11", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_28_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend2");
  ctx.AssignStr("S3A", "S3A_28", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_45_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend3");
  ctx.AssignStr("S3A", "S3A_45", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_62_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend4");
  ctx.AssignStr("S3A", "S3A_62", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_79_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend5");
  ctx.AssignStr("S3A", "S3A_79", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_96_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend6");
  ctx.AssignStr("S3A", "S3A_96", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_113_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend7");
  ctx.AssignStr("S3A", "S3A_113", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_130_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend8");
  ctx.AssignStr("S3A", "S3A_130", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}
void S3AT22025::S3A_S3A_147_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3A", "Dividend9");
  ctx.AssignStr("S3A", "S3A_147", ctx.CurrentMultiple(), nameContinuedText(ctx, name));
}

}  // namespace sabrenix
