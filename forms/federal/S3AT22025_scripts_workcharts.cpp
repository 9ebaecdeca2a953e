// Page functions of Schedule 3, page 1, over the dividends workcharts: a
// sequence number names a valid workchart row ("cc:rr," entries); these turn
// it into the row's copy and row and answer the row's values.
#include <string>

#include "federal/S3AT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kRowEntryLength = 6;

// Entry m of a row sequence ends at character 6m.
std::string sequenceEntry(ExecutionContext& ctx, const std::string& sequence, const Decimal& entryEnd) {
  return ctx.MidString(sequence, ctx.add(ctx.subtract(entryEnd, kRowEntryLength), 1.0), kRowEntryLength);
}

// Characters 1-2 of an entry are the workchart copy, 4-5 the row.
Decimal entryCopy(ExecutionContext& ctx, const std::string& entry) { return ctx.Value(ctx.MidString(entry, 1, 2)); }
Decimal entryRow(ExecutionContext& ctx, const std::string& entry) { return ctx.Value(ctx.MidString(entry, 4, 2)); }

// A workchart row a sequence number names: its copy, and its row 1 to 10
// (0 when the entry names no such row).
struct WorkchartRow {
  Decimal copy;
  int row;
};

int rowOneToTen(ExecutionContext& ctx, const Decimal& row) {
  for (int r = 10; r >= 1; --r) {
    if (ctx.equals(row, static_cast<double>(r))) return r;
  }
  return 0;
}

WorkchartRow nonConnectedRow(ExecutionContext& ctx) {
  const Decimal m = ctx.Argument(0);
  const Decimal copy = ctx.GetFunctionValueDouble("S3A", "S3FuncInstNumberNCD", {m});
  return {copy, rowOneToTen(ctx, ctx.GetFunctionValueDouble("S3A", "S3FuncInstRowNumberNCD", {m}))};
}

WorkchartRow connectedRow(ExecutionContext& ctx) {
  const Decimal m = ctx.Argument(0);
  const Decimal copy = ctx.GetFunctionValueDouble("S3A", "S3FuncInstnumberCD", {m});
  return {copy, rowOneToTen(ctx, ctx.GetFunctionValueDouble("S3A", "S3FuncInstRowNumberCD", {m}))};
}

// Row r of a workchart copy, field by field (nothing for a row outside 1 to 10).
Decimal nonConnectedValidFlag(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow1");
    case 2: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow2");
    case 3: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow3");
    case 4: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow4");
    case 5: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow5");
    case 6: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow6");
    case 7: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow7");
    case 8: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow8");
    case 9: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow9");
    case 10: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedValidRow10");
  }
  return ctx.ToDecimal(0);
}

std::string nonConnectedName(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName1");
    case 2: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName2");
    case 3: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName3");
    case 4: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName4");
    case 5: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName5");
    case 6: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName6");
    case 7: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName7");
    case 8: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName8");
    case 9: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName9");
    case 10: return ctx.GetValueStr("NonConnectedDividends_1", at.copy, "NonConnectedName10");
  }
  return "";
}

Decimal nonConnectedReceived(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd1");
    case 2: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd2");
    case 3: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd3");
    case 4: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd4");
    case 5: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd5");
    case 6: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd6");
    case 7: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd7");
    case 8: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd8");
    case 9: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd9");
    case 10: return ctx.GetValue("NonConnectedDividends_1", at.copy, "NonConnectedRcvd10");
  }
  return ctx.ToDecimal(0);
}

bool nonConnectedForeign(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA1");
    case 2: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA2");
    case 3: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA3");
    case 4: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA4");
    case 5: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA5");
    case 6: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA6");
    case 7: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA7");
    case 8: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA8");
    case 9: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA9");
    case 10: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedA10");
  }
  return false;
}

bool nonConnectedNonTaxable(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB1");
    case 2: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB2");
    case 3: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB3");
    case 4: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB4");
    case 5: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB5");
    case 6: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB6");
    case 7: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB7");
    case 8: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB8");
    case 9: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB9");
    case 10: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedB10");
  }
  return false;
}

bool nonConnectedEligible(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC1");
    case 2: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC2");
    case 3: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC3");
    case 4: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC4");
    case 5: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC5");
    case 6: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC6");
    case 7: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC7");
    case 8: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC8");
    case 9: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC9");
    case 10: return ctx.GetValueBool("NonConnectedDividends_1", at.copy, "NonConnectedC10");
  }
  return false;
}

Decimal connectedValidFlag(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow1");
    case 2: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow2");
    case 3: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow3");
    case 4: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow4");
    case 5: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow5");
    case 6: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow6");
    case 7: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow7");
    case 8: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow8");
    case 9: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow9");
    case 10: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedValidRow10");
  }
  return ctx.ToDecimal(0);
}

std::string connectedName(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName1");
    case 2: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName2");
    case 3: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName3");
    case 4: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName4");
    case 5: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName5");
    case 6: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName6");
    case 7: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName7");
    case 8: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName8");
    case 9: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName9");
    case 10: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedName10");
  }
  return "";
}

std::string connectedBusinessNumber(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN1");
    case 2: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN2");
    case 3: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN3");
    case 4: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN4");
    case 5: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN5");
    case 6: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN6");
    case 7: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN7");
    case 8: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN8");
    case 9: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN9");
    case 10: return ctx.GetValueStr("ConnectedDividends_1", at.copy, "ConnectedBN10");
  }
  return "";
}

Decimal connectedYearEnd(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd1");
    case 2: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd2");
    case 3: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd3");
    case 4: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd4");
    case 5: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd5");
    case 6: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd6");
    case 7: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd7");
    case 8: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd8");
    case 9: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd9");
    case 10: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedYEnd10");
  }
  return ctx.ToDecimal(0);
}

Decimal connectedReceived(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd1");
    case 2: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd2");
    case 3: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd3");
    case 4: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd4");
    case 5: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd5");
    case 6: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd6");
    case 7: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd7");
    case 8: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd8");
    case 9: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd9");
    case 10: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedRcvd10");
  }
  return ctx.ToDecimal(0);
}

bool connectedForeign(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA1");
    case 2: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA2");
    case 3: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA3");
    case 4: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA4");
    case 5: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA5");
    case 6: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA6");
    case 7: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA7");
    case 8: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA8");
    case 9: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA9");
    case 10: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedA10");
  }
  return false;
}

bool connectedNonTaxable(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB1");
    case 2: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB2");
    case 3: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB3");
    case 4: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB4");
    case 5: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB5");
    case 6: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB6");
    case 7: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB7");
    case 8: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB8");
    case 9: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB9");
    case 10: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedB10");
  }
  return false;
}

bool connectedEligible(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC1");
    case 2: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC2");
    case 3: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC3");
    case 4: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC4");
    case 5: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC5");
    case 6: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC6");
    case 7: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC7");
    case 8: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC8");
    case 9: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC9");
    case 10: return ctx.GetValueBool("ConnectedDividends_1", at.copy, "ConnectedC10");
  }
  return false;
}

Decimal connectedRefund(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund1");
    case 2: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund2");
    case 3: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund3");
    case 4: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund4");
    case 5: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund5");
    case 6: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund6");
    case 7: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund7");
    case 8: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund8");
    case 9: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund9");
    case 10: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedDivRefund10");
  }
  return ctx.ToDecimal(0);
}

Decimal connectedTotal(ExecutionContext& ctx, const WorkchartRow& at) {
  switch (at.row) {
    case 1: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal1");
    case 2: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal2");
    case 3: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal3");
    case 4: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal4");
    case 5: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal5");
    case 6: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal6");
    case 7: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal7");
    case 8: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal8");
    case 9: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal9");
    case 10: return ctx.GetValue("ConnectedDividends_1", at.copy, "ConnectedTotal10");
  }
  return ctx.ToDecimal(0);
}

// A row the sequence lists whose valid-row flag has since cleared gives nothing.
bool isValidNonConnected(ExecutionContext& ctx, const WorkchartRow& at) { return ctx.ToBool(nonConnectedValidFlag(ctx, at)); }
bool isValidConnected(ExecutionContext& ctx, const WorkchartRow& at) { return ctx.ToBool(connectedValidFlag(ctx, at)); }

// Which part of the dividends received a value function answers, by the
// row's boxes: A foreign source, B non-taxable, C eligible.
enum class Share { Taxable, NonTaxable, Eligible, Foreign, Ineligible };

struct DividendBoxes {
  bool foreign;
  bool nonTaxable;
  bool eligible;
};

bool holds(Share share, const DividendBoxes& boxes) {
  switch (share) {
    case Share::Taxable: return !boxes.nonTaxable;
    case Share::NonTaxable: return boxes.nonTaxable;
    case Share::Eligible: return boxes.eligible && !boxes.nonTaxable;
    case Share::Foreign: return boxes.foreign;
    case Share::Ineligible: return !boxes.eligible;
  }
  return false;
}

Decimal nonConnectedShare(ExecutionContext& ctx, Share share) {
  const WorkchartRow at = nonConnectedRow(ctx);
  if (!isValidNonConnected(ctx, at)) return ctx.ToDecimal(0);
  const DividendBoxes boxes{nonConnectedForeign(ctx, at), nonConnectedNonTaxable(ctx, at), nonConnectedEligible(ctx, at)};
  return holds(share, boxes) ? nonConnectedReceived(ctx, at) : ctx.ToDecimal(0);
}

Decimal connectedShare(ExecutionContext& ctx, Share share) {
  const WorkchartRow at = connectedRow(ctx);
  if (!isValidConnected(ctx, at)) return ctx.ToDecimal(0);
  const DividendBoxes boxes{connectedForeign(ctx, at), connectedNonTaxable(ctx, at), connectedEligible(ctx, at)};
  return holds(share, boxes) ? connectedReceived(ctx, at) : ctx.ToDecimal(0);
}

}  // namespace

// --- Sequence decoding: entry m ends at 6m; its copy and row.

void S3AT22025::S3A_S3FuncRowNumberNCD_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncRowNumberNCD", ctx.CurrentMultiple(), ctx.multiply(kRowEntryLength, ctx.Argument(0)));
}

void S3AT22025::S3A_S3FuncRowNumberCD_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncRowNumberCD", ctx.CurrentMultiple(), ctx.multiply(kRowEntryLength, ctx.Argument(0)));
}

void S3AT22025::S3A_S3FuncInstNumberNCD_Script(ExecutionContext& ctx) {
  const std::string sequence = ctx.GetValueStr("NonConnectedDividends_1", "NCDValidRowSeq");
  const Decimal end = ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumberNCD", {ctx.Argument(0)});
  ctx.Assign("S3A", "S3FuncInstNumberNCD", ctx.CurrentMultiple(), entryCopy(ctx, sequenceEntry(ctx, sequence, end)));
}

void S3AT22025::S3A_S3FuncInstRowNumberNCD_Script(ExecutionContext& ctx) {
  const std::string sequence = ctx.GetValueStr("NonConnectedDividends_1", "NCDValidRowSeq");
  const Decimal end = ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumberNCD", {ctx.Argument(0)});
  ctx.Assign("S3A", "S3FuncInstRowNumberNCD", ctx.CurrentMultiple(), entryRow(ctx, sequenceEntry(ctx, sequence, end)));
}

void S3AT22025::S3A_S3FuncInstnumberCD_Script(ExecutionContext& ctx) {
  const std::string sequence = ctx.GetValueStr("ConnectedDividends_1", "CDValidRowSeq");
  const Decimal end = ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumberCD", {ctx.Argument(0)});
  ctx.Assign("S3A", "S3FuncInstnumberCD", ctx.CurrentMultiple(), entryCopy(ctx, sequenceEntry(ctx, sequence, end)));
}

// Its entry ends where "S3FuncRowNumberNCD" says: 6m on either workchart.
void S3AT22025::S3A_S3FuncInstRowNumberCD_Script(ExecutionContext& ctx) {
  const std::string sequence = ctx.GetValueStr("ConnectedDividends_1", "CDValidRowSeq");
  const Decimal end = ctx.GetFunctionValueDouble("S3A", "S3FuncRowNumberNCD", {ctx.Argument(0)});
  ctx.Assign("S3A", "S3FuncInstRowNumberCD", ctx.CurrentMultiple(), entryRow(ctx, sequenceEntry(ctx, sequence, end)));
}

// --- The non-connected dividends workchart, row by sequence number.

void S3AT22025::S3A_S3FuncCorpName_Script(ExecutionContext& ctx) {
  const WorkchartRow at = nonConnectedRow(ctx);
  std::string name;
  if (isValidNonConnected(ctx, at)) name = nonConnectedName(ctx, at);
  ctx.AssignStr("S3A", "S3FuncCorpName", ctx.CurrentMultiple(), name);
}

void S3AT22025::S3A_S3FuncDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncDivRcvd", ctx.CurrentMultiple(), nonConnectedShare(ctx, Share::Taxable));
}

void S3AT22025::S3A_S3FuncNTDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncNTDivRcvd", ctx.CurrentMultiple(), nonConnectedShare(ctx, Share::NonTaxable));
}

void S3AT22025::S3A_S3FuncEligibleDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncEligibleDivRcvd", ctx.CurrentMultiple(), nonConnectedShare(ctx, Share::Eligible));
}

void S3AT22025::S3A_S3FuncForeignDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncForeignDivRcvd", ctx.CurrentMultiple(), nonConnectedShare(ctx, Share::Foreign));
}

void S3AT22025::S3A_S3FuncIneligibleDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3FuncIneligibleDivRcvd", ctx.CurrentMultiple(), nonConnectedShare(ctx, Share::Ineligible));
}

// --- The connected dividends workchart, row by sequence number.

void S3AT22025::S3A_CDS3FuncCorpName_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  std::string name;
  if (isValidConnected(ctx, at)) name = connectedName(ctx, at);
  ctx.AssignStr("S3A", "CDS3FuncCorpName", ctx.CurrentMultiple(), name);
}

void S3AT22025::S3A_CDS3FuncBN_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  std::string number;
  if (isValidConnected(ctx, at)) number = connectedBusinessNumber(ctx, at);
  ctx.AssignStr("S3A", "CDS3FuncBN", ctx.CurrentMultiple(), number);
}

// The payer's year-end as a date value (0 when there is none).
void S3AT22025::S3A_CDS3FuncYend_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  Decimal yearEnd = ctx.ToDecimal(0);
  if (isValidConnected(ctx, at)) yearEnd = connectedYearEnd(ctx, at);
  ctx.Assign("S3A", "CDS3FuncYend", ctx.CurrentMultiple(), yearEnd);
}

void S3AT22025::S3A_CDS3FuncDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncDivRcvd", ctx.CurrentMultiple(), connectedShare(ctx, Share::Taxable));
}

void S3AT22025::S3A_CDS3FuncNTDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncNTDivRcvd", ctx.CurrentMultiple(), connectedShare(ctx, Share::NonTaxable));
}

void S3AT22025::S3A_CDS3FuncEligibleDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncEligibleDivRcvd", ctx.CurrentMultiple(), connectedShare(ctx, Share::Eligible));
}

void S3AT22025::S3A_CDS3FuncForeignDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncForeignDivRcvd", ctx.CurrentMultiple(), connectedShare(ctx, Share::Foreign));
}

void S3AT22025::S3A_CDS3FuncIneligibleDivRcvd_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "CDS3FuncIneligibleDivRcvd", ctx.CurrentMultiple(), connectedShare(ctx, Share::Ineligible));
}

// The dividend refund the connected payer got for the dividends it paid.
void S3AT22025::S3A_CDS3FuncDivRefundRcvd_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  Decimal refund = ctx.ToDecimal(0);
  if (isValidConnected(ctx, at)) refund = connectedRefund(ctx, at);
  ctx.Assign("S3A", "CDS3FuncDivRefundRcvd", ctx.CurrentMultiple(), refund);
}

// The connected payer's total taxable dividends paid in its year.
void S3AT22025::S3A_CDS3FuncTotTaxableDivRcvd_Script(ExecutionContext& ctx) {
  const WorkchartRow at = connectedRow(ctx);
  Decimal total = ctx.ToDecimal(0);
  if (isValidConnected(ctx, at)) total = connectedTotal(ctx, at);
  ctx.Assign("S3A", "CDS3FuncTotTaxableDivRcvd", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
