// Scripts of the payer rows of Schedule 3, page 2: the connected payer's
// figures from the connected dividends workchart, and the Part IV tax of each
// row (columns J to L).
#include <optional>

#include "federal/S3_2T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kConnectedRow = 4;  // source kind of a connected workchart row

// Row k of copy c continues payer row c x 9 + k of page 1.
Decimal rowNumber(ExecutionContext& ctx, int k) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), 9.0), static_cast<double>(k));
}

// The sequence number of the row's connected payer in the workchart;
// nothing when the row shows no connected payer.
std::optional<Decimal> connectedPayer(ExecutionContext& ctx, int k) {
  const Decimal n = rowNumber(ctx, k);
  if (!ctx.equals(ctx.GetFunctionValueDouble("S3A", "S3FuncSource", {n}), kConnectedRow)) return std::nullopt;
  return ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumber", {n});
}

Decimal payerEligiblePaid(ExecutionContext& ctx, int k) {
  const std::optional<Decimal> payer = connectedPayer(ctx, k);
  return payer ? ctx.GetFunctionValueDouble("S3_2", "CDS3FuncH1", {*payer}) : ctx.ToDecimal(0);
}

Decimal payerEligibleRefund(ExecutionContext& ctx, int k) {
  const std::optional<Decimal> payer = connectedPayer(ctx, k);
  return payer ? ctx.GetFunctionValueDouble("S3_2", "CDS3FuncI1", {*payer}) : ctx.ToDecimal(0);
}

Decimal payerNonEligibleRefund(ExecutionContext& ctx, int k) {
  const std::optional<Decimal> payer = connectedPayer(ctx, k);
  return payer ? ctx.GetFunctionValueDouble("S3_2", "CDS3FuncI2", {*payer}) : ctx.ToDecimal(0);
}

Decimal payerTotalPaid(ExecutionContext& ctx, int k) {
  const std::optional<Decimal> payer = connectedPayer(ctx, k);
  return payer ? ctx.GetFunctionValueDouble("S3A", "CDS3FuncTotTaxableDivRcvd", {*payer}) : ctx.ToDecimal(0);
}

Decimal payerRefund(ExecutionContext& ctx, int k) {
  const std::optional<Decimal> payer = connectedPayer(ctx, k);
  return payer ? ctx.GetFunctionValueDouble("S3A", "CDS3FuncDivRefundRcvd", {*payer}) : ctx.ToDecimal(0);
}

// Columns J and K: from a connected payer, its dividend refund in proportion
// to its taxable dividends paid (none when it paid none); from any other
// payer 38 1/3 %. In whole dollars, then 0 unless the corporation is subject
// to Part IV tax.
Decimal partIVTax(ExecutionContext& ctx, bool connected, const Decimal& dividends, const Decimal& totalPaid, const Decimal& refund,
                  const Decimal& subject) {
  Decimal tax = ctx.ToDecimal(0);
  if (!connected) {
    tax = ctx.multiply(dividends, 0.3833333);  // Part IV tax rate, 38 1/3 %
  } else if (ctx.notEquals(totalPaid, 0.0)) {
    tax = ctx.Divide(ctx.multiply(dividends, refund), totalPaid);
  }
  return ctx.multiply(ctx.Round(tax, 0), subject);
}

// Column L: the Part IV tax on a connected payer's dividends that caused it a
// refund from its ERDTOH: eligible dividends x CC / line 465, plus the other
// dividends x II / line 470 (total paid less line 465), at most column K.
// A part whose payer paid no such dividends counts 0.
Decimal erdtohPartIVTax(ExecutionContext& ctx, bool connected, const Decimal& subject, const Decimal& taxable,
                        const Decimal& eligible, const Decimal& totalPaid, const Decimal& eligiblePaid,
                        const Decimal& eligibleRefund, const Decimal& nonEligibleRefund, const Decimal& columnK) {
  if (!connected || !ctx.notEquals(subject, 0.0)) return ctx.ToDecimal(0);
  const Decimal nonEligiblePaid = ctx.subtract(totalPaid, eligiblePaid);
  Decimal eligiblePart = ctx.ToDecimal(0);
  if (ctx.notEquals(eligiblePaid, 0.0)) eligiblePart = ctx.Divide(ctx.multiply(eligible, eligibleRefund), eligiblePaid);
  Decimal nonEligiblePart = ctx.ToDecimal(0);
  if (ctx.notEquals(nonEligiblePaid, 0.0)) {
    nonEligiblePart = ctx.Divide(ctx.multiply(ctx.subtract(taxable, eligible), nonEligibleRefund), nonEligiblePaid);
  }
  return ctx.Minimum({ctx.add(eligiblePart, nonEligiblePart), columnK});
}

// The payer figures of row r of a copy of the connected dividends workchart
// (nothing for a row outside 1 to 10).

Decimal validFlag(ExecutionContext& ctx, const Decimal& copy, int row) {
  switch (row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow1");
    case 2: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow2");
    case 3: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow3");
    case 4: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow4");
    case 5: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow5");
    case 6: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow6");
    case 7: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow7");
    case 8: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow8");
    case 9: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow9");
    case 10: return ctx.GetValue("ConnectedDividends_1", copy, "ConnectedValidRow10");
  }
  return ctx.ToDecimal(0);
}

Decimal line465(ExecutionContext& ctx, const Decimal& copy, int row) {
  switch (row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_1");
    case 2: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_2");
    case 3: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_3");
    case 4: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_4");
    case 5: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_5");
    case 6: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_6");
    case 7: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_7");
    case 8: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_8");
    case 9: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_9");
    case 10: return ctx.GetValue("ConnectedDividends_1", copy, "PCLine465_10");
  }
  return ctx.ToDecimal(0);
}

Decimal amountCC(ExecutionContext& ctx, const Decimal& copy, int row) {
  switch (row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_1");
    case 2: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_2");
    case 3: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_3");
    case 4: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_4");
    case 5: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_5");
    case 6: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_6");
    case 7: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_7");
    case 8: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_8");
    case 9: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_9");
    case 10: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineCC_10");
  }
  return ctx.ToDecimal(0);
}

Decimal amountII(ExecutionContext& ctx, const Decimal& copy, int row) {
  switch (row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_1");
    case 2: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_2");
    case 3: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_3");
    case 4: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_4");
    case 5: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_5");
    case 6: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_6");
    case 7: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_7");
    case 8: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_8");
    case 9: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_9");
    case 10: return ctx.GetValue("ConnectedDividends_1", copy, "PCLineII_10");
  }
  return ctx.ToDecimal(0);
}

// The workchart row a sequence number names, and whether it is valid.
struct WorkchartRow {
  Decimal copy;
  int row;
};

WorkchartRow connectedRow(ExecutionContext& ctx) {
  const Decimal m = ctx.Argument(0);
  const Decimal copy = ctx.GetFunctionValueDouble("S3A", "S3FuncInstnumberCD", {m});
  const Decimal row = ctx.GetFunctionValueDouble("S3A", "S3FuncInstRowNumberCD", {m});
  for (int r = 10; r >= 1; --r) {
    if (ctx.equals(row, static_cast<double>(r))) return {copy, r};
  }
  return {copy, 0};
}

bool isValid(ExecutionContext& ctx, const WorkchartRow& at) { return ctx.ToBool(validFlag(ctx, at.copy, at.row)); }

}  // namespace

// --- Page functions: the payer's figures from its workchart row.

// Line 465 of the payer's Schedule 3: its eligible dividends paid.
void S3_2T22025::S3_2_CDS3FuncH1_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  ctx.Assign("S3_2", "CDS3FuncH1", ctx.CurrentMultiple(), isValid(ctx, at) ? line465(ctx, at.copy, at.row) : ctx.ToDecimal(0));
}

// Amount CC of the payer's T2: its eligible dividend refund from ERDTOH.
void S3_2T22025::S3_2_CDS3FuncI1_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  ctx.Assign("S3_2", "CDS3FuncI1", ctx.CurrentMultiple(), isValid(ctx, at) ? amountCC(ctx, at.copy, at.row) : ctx.ToDecimal(0));
}

// Amount II of the payer's T2: its non-eligible dividend refund from ERDTOH.
void S3_2T22025::S3_2_CDS3FuncI2_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  ctx.Assign("S3_2", "CDS3FuncI2", ctx.CurrentMultiple(), isValid(ctx, at) ? amountII(ctx, at.copy, at.row) : ctx.ToDecimal(0));
}

// --- The connected payer's figures: line 465, amounts CC and II, columns H and I.
void S3_2T22025::S3_2_S3A_H1_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H1", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 1)); }
void S3_2T22025::S3_2_S3A_H2_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H2", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 2)); }
void S3_2T22025::S3_2_S3A_H3_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H3", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 3)); }
void S3_2T22025::S3_2_S3A_H4_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H4", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 4)); }
void S3_2T22025::S3_2_S3A_H5_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H5", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 5)); }
void S3_2T22025::S3_2_S3A_H6_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H6", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 6)); }
void S3_2T22025::S3_2_S3A_H7_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H7", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 7)); }
void S3_2T22025::S3_2_S3A_H8_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H8", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 8)); }
void S3_2T22025::S3_2_S3A_H9_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_H9", ctx.CurrentMultiple(), payerEligiblePaid(ctx, 9)); }
void S3_2T22025::S3_2_S3A_I1_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I1", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 1)); }
void S3_2T22025::S3_2_S3A_I2_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I2", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 2)); }
void S3_2T22025::S3_2_S3A_I3_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I3", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 3)); }
void S3_2T22025::S3_2_S3A_I4_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I4", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 4)); }
void S3_2T22025::S3_2_S3A_I5_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I5", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 5)); }
void S3_2T22025::S3_2_S3A_I6_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I6", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 6)); }
void S3_2T22025::S3_2_S3A_I7_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I7", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 7)); }
void S3_2T22025::S3_2_S3A_I8_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I8", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 8)); }
void S3_2T22025::S3_2_S3A_I9_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I9", ctx.CurrentMultiple(), payerEligibleRefund(ctx, 9)); }
void S3_2T22025::S3_2_S3A_I21_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I21", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 1)); }
void S3_2T22025::S3_2_S3A_I22_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I22", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 2)); }
void S3_2T22025::S3_2_S3A_I23_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I23", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 3)); }
void S3_2T22025::S3_2_S3A_I24_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I24", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 4)); }
void S3_2T22025::S3_2_S3A_I25_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I25", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 5)); }
void S3_2T22025::S3_2_S3A_I26_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I26", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 6)); }
void S3_2T22025::S3_2_S3A_I27_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I27", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 7)); }
void S3_2T22025::S3_2_S3A_I28_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I28", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 8)); }
void S3_2T22025::S3_2_S3A_I29_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_I29", ctx.CurrentMultiple(), payerNonEligibleRefund(ctx, 9)); }
void S3_2T22025::S3_2_S3A_187_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_187", ctx.CurrentMultiple(), payerTotalPaid(ctx, 1)); }
void S3_2T22025::S3_2_S3A_195_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_195", ctx.CurrentMultiple(), payerTotalPaid(ctx, 2)); }
void S3_2T22025::S3_2_S3A_203_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_203", ctx.CurrentMultiple(), payerTotalPaid(ctx, 3)); }
void S3_2T22025::S3_2_S3A_211_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_211", ctx.CurrentMultiple(), payerTotalPaid(ctx, 4)); }
void S3_2T22025::S3_2_S3A_219_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_219", ctx.CurrentMultiple(), payerTotalPaid(ctx, 5)); }
void S3_2T22025::S3_2_S3A_227_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_227", ctx.CurrentMultiple(), payerTotalPaid(ctx, 6)); }
void S3_2T22025::S3_2_S3A_235_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_235", ctx.CurrentMultiple(), payerTotalPaid(ctx, 7)); }
void S3_2T22025::S3_2_S3A_243_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_243", ctx.CurrentMultiple(), payerTotalPaid(ctx, 8)); }
void S3_2T22025::S3_2_S3A_251_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_251", ctx.CurrentMultiple(), payerTotalPaid(ctx, 9)); }
void S3_2T22025::S3_2_S3A_188_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_188", ctx.CurrentMultiple(), payerRefund(ctx, 1)); }
void S3_2T22025::S3_2_S3A_196_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_196", ctx.CurrentMultiple(), payerRefund(ctx, 2)); }
void S3_2T22025::S3_2_S3A_204_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_204", ctx.CurrentMultiple(), payerRefund(ctx, 3)); }
void S3_2T22025::S3_2_S3A_212_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_212", ctx.CurrentMultiple(), payerRefund(ctx, 4)); }
void S3_2T22025::S3_2_S3A_220_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_220", ctx.CurrentMultiple(), payerRefund(ctx, 5)); }
void S3_2T22025::S3_2_S3A_228_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_228", ctx.CurrentMultiple(), payerRefund(ctx, 6)); }
void S3_2T22025::S3_2_S3A_236_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_236", ctx.CurrentMultiple(), payerRefund(ctx, 7)); }
void S3_2T22025::S3_2_S3A_244_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_244", ctx.CurrentMultiple(), payerRefund(ctx, 8)); }
void S3_2T22025::S3_2_S3A_252_Script(ExecutionContext& ctx) { ctx.Assign("S3_2", "S3A_252", ctx.CurrentMultiple(), payerRefund(ctx, 9)); }

// --- Column J: Part IV tax on the eligible dividends of column G.
void S3_2T22025::S3_2_S3A_189_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected1");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived1");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_187");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_188");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_189", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_197_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected2");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived2");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_195");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_196");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_197", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_205_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected3");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived3");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_203");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_204");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_205", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_213_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected4");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived4");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_211");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_212");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_213", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_221_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected5");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived5");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_219");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_220");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_221", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_229_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected6");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived6");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_227");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_228");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_229", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_237_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected7");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived7");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_235");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_236");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_237", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_245_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected8");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived8");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_243");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_244");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_245", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_S3A_253_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected9");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "EDivReceived9");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_251");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_252");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "S3A_253", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}

// --- Column K: Part IV tax before deductions on the dividends of column F.
void S3_2T22025::S3_2_DivCreditAfter1_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected1");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived1");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_187");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_188");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter1", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter2_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected2");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived2");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_195");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_196");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter2", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter3_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected3");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived3");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_203");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_204");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter3", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter4_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected4");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived4");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_211");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_212");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter4", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter5_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected5");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived5");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_219");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_220");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter5", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter6_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected6");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived6");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_227");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_228");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter6", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter7_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected7");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived7");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_235");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_236");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter7", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter8_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected8");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived8");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_243");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_244");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter8", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}
void S3_2T22025::S3_2_DivCreditAfter9_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected9");
  const Decimal dividends = ctx.GetRelatedValue("S3A", "DivReceived9");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_251");
  const Decimal refund = ctx.GetValue("S3_2", "S3A_252");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  ctx.Assign("S3_2", "DivCreditAfter9", ctx.CurrentMultiple(), partIVTax(ctx, connected, dividends, totalPaid, refund, subject));
}

// --- Column L: the Part IV tax from a connected payer that counts for ERDTOH.
void S3_2T22025::S3_2_S3A_Line280_1_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected1");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived1");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived1");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_187");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H1");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I1");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I21");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter1");
  ctx.Assign("S3_2", "S3A_Line280_1", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_2_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected2");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived2");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived2");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_195");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H2");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I2");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I22");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter2");
  ctx.Assign("S3_2", "S3A_Line280_2", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_3_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected3");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived3");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived3");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_203");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H3");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I3");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I23");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter3");
  ctx.Assign("S3_2", "S3A_Line280_3", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_4_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected4");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived4");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived4");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_211");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H4");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I4");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I24");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter4");
  ctx.Assign("S3_2", "S3A_Line280_4", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_5_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected5");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived5");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived5");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_219");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H5");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I5");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I25");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter5");
  ctx.Assign("S3_2", "S3A_Line280_5", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_6_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected6");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived6");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived6");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_227");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H6");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I6");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I26");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter6");
  ctx.Assign("S3_2", "S3A_Line280_6", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_7_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected7");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived7");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived7");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_235");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H7");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I7");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I27");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter7");
  ctx.Assign("S3_2", "S3A_Line280_7", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_8_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected8");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived8");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived8");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_243");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H8");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I8");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I28");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter8");
  ctx.Assign("S3_2", "S3A_Line280_8", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}
void S3_2T22025::S3_2_S3A_Line280_9_Script(ExecutionContext& ctx) {
  const bool connected = ctx.GetRelatedValueBool("S3A", "Connected9");
  const Decimal subject = ctx.GetRelatedValue("S3A", "SubjectCorp");
  const Decimal taxable = ctx.GetRelatedValue("S3A", "DivReceived9");
  const Decimal eligible = ctx.GetRelatedValue("S3A", "EDivReceived9");
  const Decimal totalPaid = ctx.GetValue("S3_2", "S3A_251");
  const Decimal eligiblePaid = ctx.GetValue("S3_2", "S3A_H9");
  const Decimal eligibleRefund = ctx.GetValue("S3_2", "S3A_I9");
  const Decimal nonEligibleRefund = ctx.GetValue("S3_2", "S3A_I29");
  const Decimal columnK = ctx.GetValue("S3_2", "DivCreditAfter9");
  ctx.Assign("S3_2", "S3A_Line280_9", ctx.CurrentMultiple(),
             erdtohPartIVTax(ctx, connected, subject, taxable, eligible, totalPaid, eligiblePaid, eligibleRefund, nonEligibleRefund, columnK));
}

}  // namespace sabrenix
