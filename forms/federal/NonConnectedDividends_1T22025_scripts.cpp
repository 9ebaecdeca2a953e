// Scripts of the workchart of dividends received from non-connected
// corporations: the valid payer rows and their list for Schedule 3, the
// slip totals shown for information, and the explanatory text.
#include <string>

#include "federal/NonConnectedDividends_1T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "NonConnectedDividends_1";

// A payer row counts with a name and dividends above zero.
bool isValidRow(ExecutionContext& ctx, const std::string& name, const Decimal& received) {
  const bool named = !ctx.IfBlank(name);
  const bool paid = ctx.gt(received, 0.0);
  return named && paid;
}

}  // namespace

// Schedule 3's page of dividends received comes with the workchart.
void NonConnectedDividends_1T22025::NonConnectedDividends_1_seePageFunctionField46_Script(ExecutionContext& ctx) {
  const Decimal entries = ctx.divide(ctx.add(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("NonConnectedDividends_1", "NCDValidRowSeq"))), 1.0), 6.0);
  ctx.AssignBool(kPage, "seePageFunctionField46", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(entries, 0.0), "S3A"));
}

// The corporation's name, twice, in the explanatory text.
void NonConnectedDividends_1T22025::NonConnectedDividends_1_seeScrLabel123_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 55)});
}

// The list of valid rows: the previous copy's, then this copy's in row order.
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NCDValidRowSeq_Script(ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const std::string digits = ctx.String(static_cast<double>(copy), 0);
  const std::string copyText = ctx.lt(ctx.ToDecimal(copy), 10.0) ? ctx.Concatenate({"0", digits}) : digits;
  std::string rows = copy > 0 ? ctx.GetPreviousStr("NonConnectedDividends_1", "NCDValidRowSeq") : std::string();
  const bool valid[] = {ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow1")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow2")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow3")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow4")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow5")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow6")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow7")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow8")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow9")),
                        ctx.ToBool(ctx.GetValue("NonConnectedDividends_1", "NonConnectedValidRow10"))};
  const char* rowText[] = {":01,", ":02,", ":03,", ":04,", ":05,", ":06,", ":07,", ":08,", ":09,", ":10,"};
  for (int row = 0; row < 10; ++row) {
    if (valid[row]) rows = ctx.Concatenate({rows, copyText, rowText[row]});
  }
  ctx.AssignStr(kPage, "NCDValidRowSeq", ctx.CurrentMultiple(), rows);
}

// --- The slip totals, for information; the eligible rows are marked C.

void NonConnectedDividends_1T22025::NonConnectedDividends_1_NCActual_T3_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "NCActual_T3", ctx.CurrentMultiple(), ctx.GetValue("T3Summary_1", "T3Sum_B49"));
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NCOtherActual_T3_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "NCOtherActual_T3", ctx.CurrentMultiple(), ctx.GetValue("T3Summary_1", "T3Sum_B23"));
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NCActual_T5_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "NCActual_T5", ctx.CurrentMultiple(), ctx.GetValue("T5Summary_1", "T5Sum_B24"));
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NCOtherActual_T5_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "NCOtherActual_T5", ctx.CurrentMultiple(), ctx.GetValue("T5Summary_1", "T5Sum_B10"));
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_seeCheck13_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "seeCheck13", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_seeCheck44_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "seeCheck44", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}

// --- Payer rows.
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow1_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName1"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd1"));
  ctx.AssignBool(kPage, "NonConnectedValidRow1", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow2_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName2"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd2"));
  ctx.AssignBool(kPage, "NonConnectedValidRow2", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow3_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName3"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd3"));
  ctx.AssignBool(kPage, "NonConnectedValidRow3", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow4_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName4"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd4"));
  ctx.AssignBool(kPage, "NonConnectedValidRow4", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow5_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName5"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd5"));
  ctx.AssignBool(kPage, "NonConnectedValidRow5", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow6_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName6"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd6"));
  ctx.AssignBool(kPage, "NonConnectedValidRow6", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow7_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName7"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd7"));
  ctx.AssignBool(kPage, "NonConnectedValidRow7", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow8_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName8"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd8"));
  ctx.AssignBool(kPage, "NonConnectedValidRow8", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow9_Script(ExecutionContext& ctx) {
  const bool valid =
      isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName9"), ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd9"));
  ctx.AssignBool(kPage, "NonConnectedValidRow9", ctx.CurrentMultiple(), valid);
}
void NonConnectedDividends_1T22025::NonConnectedDividends_1_NonConnectedValidRow10_Script(ExecutionContext& ctx) {
  const bool valid = isValidRow(ctx, ctx.GetValueStr("NonConnectedDividends_1", "NonConnectedName10"),
                                ctx.GetValue("NonConnectedDividends_1", "NonConnectedRcvd10"));
  ctx.AssignBool(kPage, "NonConnectedValidRow10", ctx.CurrentMultiple(), valid);
}

// The workchart never prints.
void NonConnectedDividends_1T22025::NonConnectedDividends_1_PrintNonConnectedDividends_Script(ExecutionContext& ctx) {
  ctx.Assign(kPage, "PrintNonConnectedDividends", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

}  // namespace sabrenix
