// Scripts of the current assets workchart (GIFI Schedule 100, page 2 of 12).
#include "gifi/G1599T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Header.

// The corporation's name, at most 70 characters.
void G1599T22025::G1599_seeCalc901_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G1599", "seeCalc901", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

// The Business Number.
void G1599T22025::G1599_seeScrLabel102_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}

// The tax year end.
void G1599T22025::G1599_seeCalc900_Script(ExecutionContext& ctx) {
  ctx.Assign("G1599", "seeCalc900", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Group totals.

// Accounts receivable (1060), as an absolute amount, above their allowance
// for doubtful accounts (1061).
void G1599T22025::G1599_S100S_81_Script(ExecutionContext& ctx) {
  const Decimal receivable = ctx.Absolute(ctx.GetValue("G1599", "G1599_1060"));
  const Decimal allowance = ctx.GetValue("G1599", "G1599_1061");
  ctx.AssignBool("G1599", "S100S_81", ctx.CurrentMultiple(), ctx.gt(receivable, allowance));
}

// Cash and deposits, codes 1000 to 1007 (to total current assets, 1599).
void G1599T22025::G1599_G1599_CashDeposits_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "G1599_1000"),
                                          ctx.GetValue("G1599", "G1599_1001"),
                                          ctx.GetValue("G1599", "G1599_1002"),
                                          ctx.GetValue("G1599", "G1599_1003"),
                                          ctx.GetValue("G1599", "G1599_1004"),
                                          ctx.GetValue("G1599", "G1599_1005"),
                                          ctx.GetValue("G1599", "G1599_1006"),
                                          ctx.GetValue("G1599", "G1599_1007")});
  ctx.Assign("G1599", "G1599_CashDeposits", ctx.CurrentMultiple(), total);
}

// Cash and deposits, codes 1000 to 1007, prior year (to total current assets, 1599).
void G1599T22025::G1599_Prior_G1599_CashDeposits_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "Prior_G1599_1000"),
                                          ctx.GetValue("G1599", "Prior_G1599_1001"),
                                          ctx.GetValue("G1599", "Prior_G1599_1002"),
                                          ctx.GetValue("G1599", "Prior_G1599_1003"),
                                          ctx.GetValue("G1599", "Prior_G1599_1004"),
                                          ctx.GetValue("G1599", "Prior_G1599_1005"),
                                          ctx.GetValue("G1599", "Prior_G1599_1006"),
                                          ctx.GetValue("G1599", "Prior_G1599_1007")});
  ctx.Assign("G1599", "Prior_G1599_CashDeposits", ctx.CurrentMultiple(), total);
}

// Accounts receivable less their allowances for doubtful accounts, never
// below 0: the floor acts on the group as a whole.
void G1599T22025::G1599_G1599_AccountsReceivable_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G1599", {ctx.GetValue("G1599", "G1599_1060"),
                                          ctx.GetValue("G1599", "G1599_1062"),
                                          ctx.GetValue("G1599", "G1599_1064"),
                                          ctx.GetValue("G1599", "G1599_1066"),
                                          ctx.GetValue("G1599", "G1599_1067"),
                                          ctx.GetValue("G1599", "G1599_1068"),
                                          ctx.GetValue("G1599", "G1599_1069"),
                                          ctx.GetValue("G1599", "G1599_1071"),
                                          ctx.GetValue("G1599", "G1599_1073")});
  const Decimal subtracted = ctx.Sum("G1599", {ctx.GetValue("G1599", "G1599_1061"),
                                               ctx.GetValue("G1599", "G1599_1063"),
                                               ctx.GetValue("G1599", "G1599_1065"),
                                               ctx.GetValue("G1599", "G1599_1070"),
                                               ctx.GetValue("G1599", "G1599_1072")});
  ctx.Assign("G1599", "G1599_AccountsReceivable", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// Accounts receivable less their allowances for doubtful accounts, prior year, never
// below 0: the floor acts on the group as a whole.
void G1599T22025::G1599_Prior_G1599_AccountsReceivable_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G1599", {ctx.GetValue("G1599", "Prior_G1599_1060"),
                                          ctx.GetValue("G1599", "Prior_G1599_1062"),
                                          ctx.GetValue("G1599", "Prior_G1599_1064"),
                                          ctx.GetValue("G1599", "Prior_G1599_1066"),
                                          ctx.GetValue("G1599", "Prior_G1599_1067"),
                                          ctx.GetValue("G1599", "Prior_G1599_1068"),
                                          ctx.GetValue("G1599", "Prior_G1599_1069"),
                                          ctx.GetValue("G1599", "Prior_G1599_1071"),
                                          ctx.GetValue("G1599", "Prior_G1599_1073")});
  const Decimal subtracted = ctx.Sum("G1599", {ctx.GetValue("G1599", "Prior_G1599_1061"),
                                               ctx.GetValue("G1599", "Prior_G1599_1063"),
                                               ctx.GetValue("G1599", "Prior_G1599_1065"),
                                               ctx.GetValue("G1599", "Prior_G1599_1070"),
                                               ctx.GetValue("G1599", "Prior_G1599_1072")});
  ctx.Assign("G1599", "Prior_G1599_AccountsReceivable", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(added, subtracted)}));
}

// Inventories, codes 1120 to 1127.
void G1599T22025::G1599_G1599_Inventories_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "G1599_1120"),
                                          ctx.GetValue("G1599", "G1599_1121"),
                                          ctx.GetValue("G1599", "G1599_1122"),
                                          ctx.GetValue("G1599", "G1599_1123"),
                                          ctx.GetValue("G1599", "G1599_1124"),
                                          ctx.GetValue("G1599", "G1599_1125"),
                                          ctx.GetValue("G1599", "G1599_1126"),
                                          ctx.GetValue("G1599", "G1599_1127")});
  ctx.Assign("G1599", "G1599_Inventories", ctx.CurrentMultiple(), total);
}

// Inventories, codes 1120 to 1127, prior year.
void G1599T22025::G1599_Prior_G1599_Inventories_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "Prior_G1599_1120"),
                                          ctx.GetValue("G1599", "Prior_G1599_1121"),
                                          ctx.GetValue("G1599", "Prior_G1599_1122"),
                                          ctx.GetValue("G1599", "Prior_G1599_1123"),
                                          ctx.GetValue("G1599", "Prior_G1599_1124"),
                                          ctx.GetValue("G1599", "Prior_G1599_1125"),
                                          ctx.GetValue("G1599", "Prior_G1599_1126"),
                                          ctx.GetValue("G1599", "Prior_G1599_1127")});
  ctx.Assign("G1599", "Prior_G1599_Inventories", ctx.CurrentMultiple(), total);
}

// How many of the four current-year group totals are above 0.
void G1599T22025::G1599_seeFunctionField6_Script(ExecutionContext& ctx) {
  const Decimal cash = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("G1599", "G1599_CashDeposits"), 0.0));
  const Decimal receivable = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("G1599", "G1599_AccountsReceivable"), 0.0));
  const Decimal inventories = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("G1599", "G1599_Inventories"), 0.0));
  const Decimal investments = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("G1599", "G1599_ShortInvestments"), 0.0));
  ctx.Assign("G1599", "seeFunctionField6", ctx.CurrentMultiple(), ctx.Sum("G1599", {cash, receivable, inventories, investments}));
}

// Short-term investments, codes 1180 to 1187.
void G1599T22025::G1599_G1599_ShortInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "G1599_1180"),
                                          ctx.GetValue("G1599", "G1599_1181"),
                                          ctx.GetValue("G1599", "G1599_1182"),
                                          ctx.GetValue("G1599", "G1599_1183"),
                                          ctx.GetValue("G1599", "G1599_1184"),
                                          ctx.GetValue("G1599", "G1599_1185"),
                                          ctx.GetValue("G1599", "G1599_1186"),
                                          ctx.GetValue("G1599", "G1599_1187")});
  ctx.Assign("G1599", "G1599_ShortInvestments", ctx.CurrentMultiple(), total);
}

// Short-term investments, codes 1180 to 1187, prior year.
void G1599T22025::G1599_Prior_G1599_ShortInvestments_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599", {ctx.GetValue("G1599", "Prior_G1599_1180"),
                                          ctx.GetValue("G1599", "Prior_G1599_1181"),
                                          ctx.GetValue("G1599", "Prior_G1599_1182"),
                                          ctx.GetValue("G1599", "Prior_G1599_1183"),
                                          ctx.GetValue("G1599", "Prior_G1599_1184"),
                                          ctx.GetValue("G1599", "Prior_G1599_1185"),
                                          ctx.GetValue("G1599", "Prior_G1599_1186"),
                                          ctx.GetValue("G1599", "Prior_G1599_1187")});
  ctx.Assign("G1599", "Prior_G1599_ShortInvestments", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot.

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G1599T22025::G1599_Print1599_Script(ExecutionContext& ctx) {
  ctx.AssignNum("G1599", "Print1599", ctx.CurrentMultiple(), 1);
}

// The version stamp at the foot of the page.
void G1599T22025::G1599_sanCalc14_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G1599", "sanCalc14", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
