// Scripts of the workchart of dividends received from connected
// corporations: complete payer rows and their list for Schedule 3, the
// business-number and year-end checks, and the refund rows' payer names.
#include <string>

#include "federal/ConnectedDividends_1T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "ConnectedDividends_1";

// A payer row is complete with a name, a business number, dividends, a tax
// year end and the payer's total taxable dividends.
bool isComplete(ExecutionContext& ctx, const std::string& name, const std::string& number, const Decimal& received, const Decimal& yearEnd,
                const Decimal& total) {
  const bool named = !ctx.IfBlank(name);
  const bool numbered = !ctx.IfBlank(number);
  const bool paid = ctx.gt(received, 0.0);
  const bool dated = ctx.gt(yearEnd, 0.0);
  const bool totalled = ctx.gt(total, 0.0);
  return named && numbered && paid && dated && totalled;
}

}  // namespace

// Schedule 3's page of dividends received comes with the workchart.
void ConnectedDividends_1T22025::ConnectedDividends_1_seePageFunctionField50_Script(ExecutionContext& ctx) {
  const Decimal entries = ctx.divide(ctx.add(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("ConnectedDividends_1", "CDValidRowSeq"))), 1.0), 6.0);
  ctx.AssignBool(kPage, "seePageFunctionField50", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(entries, 0.0), "S3A"));
}

// The list of valid rows: the previous copy's, then this copy's in row order.
void ConnectedDividends_1T22025::ConnectedDividends_1_CDValidRowSeq_Script(ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const std::string digits = ctx.String(static_cast<double>(copy), 0);
  const std::string copyText = ctx.lt(ctx.ToDecimal(copy), 10.0) ? ctx.Concatenate({"0", digits}) : digits;
  std::string rows = copy > 0 ? ctx.GetPreviousStr("ConnectedDividends_1", "CDValidRowSeq") : std::string();
  const bool valid[] = {ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow1")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow2")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow3")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow4")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow5")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow6")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow7")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow8")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow9")),
                        ctx.ToBool(ctx.GetValue("ConnectedDividends_1", "ConnectedValidRow10"))};
  const char* rowText[] = {":01,", ":02,", ":03,", ":04,", ":05,", ":06,", ":07,", ":08,", ":09,", ":10,"};
  for (int row = 0; row < 10; ++row) {
    if (valid[row]) rows = ctx.Concatenate({rows, copyText, rowText[row]});
  }
  ctx.AssignStr(kPage, "CDValidRowSeq", ctx.CurrentMultiple(), rows);
}

// The workchart never prints.
void ConnectedDividends_1T22025::ConnectedDividends_1_PrintConnectedDividends_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "PrintConnectedDividends", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// --- Payer row 1.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow1_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName1"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN1"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd1"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd1"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal1"));
  ctx.AssignBool(kPage, "ConnectedValidRow1", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_1_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd1"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_1", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN1")});
  ctx.AssignBool(kPage, "ValidateBN_1", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_1_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd1"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd1");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_1", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1123_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1123", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName1"));
}

// --- Payer row 2.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow2_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName2"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN2"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd2"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd2"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal2"));
  ctx.AssignBool(kPage, "ConnectedValidRow2", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_2_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd2"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_2", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN2")});
  ctx.AssignBool(kPage, "ValidateBN_2", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_2_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd2"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd2");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_2", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1124_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1124", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName2"));
}

// --- Payer row 3.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow3_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName3"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN3"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd3"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd3"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal3"));
  ctx.AssignBool(kPage, "ConnectedValidRow3", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_3_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd3"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_3", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN3")});
  ctx.AssignBool(kPage, "ValidateBN_3", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_3_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd3"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd3");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_3", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1125_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1125", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName3"));
}

// --- Payer row 4.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow4_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName4"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN4"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd4"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd4"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal4"));
  ctx.AssignBool(kPage, "ConnectedValidRow4", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_4_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd4"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_4", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN4")});
  ctx.AssignBool(kPage, "ValidateBN_4", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_4_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd4"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd4");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_4", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1126_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1126", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName4"));
}

// --- Payer row 5.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow5_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName5"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN5"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd5"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd5"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal5"));
  ctx.AssignBool(kPage, "ConnectedValidRow5", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_5_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd5"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_5", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN5")});
  ctx.AssignBool(kPage, "ValidateBN_5", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_5_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd5"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd5");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_5", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1127_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1127", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName5"));
}

// --- Payer row 6.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow6_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName6"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN6"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd6"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd6"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal6"));
  ctx.AssignBool(kPage, "ConnectedValidRow6", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_6_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd6"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_6", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN6")});
  ctx.AssignBool(kPage, "ValidateBN_6", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_6_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd6"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd6");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_6", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1128_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1128", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName6"));
}

// --- Payer row 7.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow7_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName7"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN7"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd7"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd7"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal7"));
  ctx.AssignBool(kPage, "ConnectedValidRow7", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_7_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd7"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_7", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN7")});
  ctx.AssignBool(kPage, "ValidateBN_7", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_7_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd7"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd7");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_7", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1129_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1129", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName7"));
}

// --- Payer row 8.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow8_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName8"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN8"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd8"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd8"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal8"));
  ctx.AssignBool(kPage, "ConnectedValidRow8", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_8_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd8"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_8", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN8")});
  ctx.AssignBool(kPage, "ValidateBN_8", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_8_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd8"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd8");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_8", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1130_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1130", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName8"));
}

// --- Payer row 9.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow9_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName9"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN9"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd9"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd9"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal9"));
  ctx.AssignBool(kPage, "ConnectedValidRow9", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_9_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd9"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_9", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN9")});
  ctx.AssignBool(kPage, "ValidateBN_9", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_9_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd9"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd9");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_9", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1131_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1131", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName9"));
}

// --- Payer row 10.
void ConnectedDividends_1T22025::ConnectedDividends_1_ConnectedValidRow10_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, ctx.GetValueStr("ConnectedDividends_1", "ConnectedName10"),
                                   ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN10"), ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd10"),
                                   ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd10"), ctx.GetValue("ConnectedDividends_1", "ConnectedTotal10"));
  ctx.AssignBool(kPage, "ConnectedValidRow10", ctx.CurrentMultiple(), complete);
}
// A business number Schedule 3 does not accept, on a row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateBN_10_Script(ExecutionContext& ctx) {
  if (!ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd10"), 0.0)) {
    ctx.AssignBool(kPage, "ValidateBN_10", ctx.CurrentMultiple(), false);
    return;
  }
  const Decimal accepted = ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("ConnectedDividends_1", "ConnectedBN10")});
  ctx.AssignBool(kPage, "ValidateBN_10", ctx.CurrentMultiple(), !ctx.equals(accepted, 1.0));
}
// A payer's year end out of range, on a dated row with dividends.
void ConnectedDividends_1T22025::ConnectedDividends_1_ValidateYear_10_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("ConnectedDividends_1", "ConnectedRcvd10"), 0.0);
  const Decimal yearEnd = ctx.GetValue("ConnectedDividends_1", "ConnectedYEnd10");
  const bool outOfRange = paid && ctx.notEquals(yearEnd, 0.0) && ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {yearEnd}), 1.0);
  ctx.AssignBool(kPage, "ValidateYear_10", ctx.CurrentMultiple(), outOfRange);
}
// The payer's name again, on its refund row.
void ConnectedDividends_1T22025::ConnectedDividends_1_seeCalc1139_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc1139", ctx.CurrentMultiple(), ctx.GetValueStr("ConnectedDividends_1", "ConnectedName10"));
}

}  // namespace sabrenix
