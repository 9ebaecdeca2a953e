// Scripts of the loans, notes and other current assets workchart (GIFI Schedule 100, page 3 of 12).
#include "gifi/G1599_1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals.

// Loans and notes receivable, codes 1240 to 1244.
void G1599_1T22025::G1599_1_G1599_LoanReceivable_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "G1599_1240"),
                                            ctx.GetValue("G1599_1", "G1599_1241"),
                                            ctx.GetValue("G1599_1", "G1599_1242"),
                                            ctx.GetValue("G1599_1", "G1599_1243"),
                                            ctx.GetValue("G1599_1", "G1599_1244")});
  ctx.Assign("G1599_1", "G1599_LoanReceivable", ctx.CurrentMultiple(), total);
}

// Loans and notes receivable, codes 1240 to 1244, prior year.
void G1599_1T22025::G1599_1_Prior_G1599_LoanReceivable_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "Prior_G1599_1240"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1241"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1242"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1243"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1244")});
  ctx.Assign("G1599_1", "Prior_G1599_LoanReceivable", ctx.CurrentMultiple(), total);
}

// Amounts due from shareholders and directors, codes 1300 to 1303.
void G1599_1T22025::G1599_1_G1599_DueShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "G1599_1300"),
                                            ctx.GetValue("G1599_1", "G1599_1301"),
                                            ctx.GetValue("G1599_1", "G1599_1302"),
                                            ctx.GetValue("G1599_1", "G1599_1303")});
  ctx.Assign("G1599_1", "G1599_DueShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due from shareholders and directors, codes 1300 to 1303, prior year.
void G1599_1T22025::G1599_1_Prior_G1599_DueShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "Prior_G1599_1300"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1301"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1302"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1303")});
  ctx.Assign("G1599_1", "Prior_G1599_DueShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due from and investments in related parties, codes 1400 to 1403.
void G1599_1T22025::G1599_1_G1599_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "G1599_1400"),
                                            ctx.GetValue("G1599_1", "G1599_1401"),
                                            ctx.GetValue("G1599_1", "G1599_1402"),
                                            ctx.GetValue("G1599_1", "G1599_1403")});
  ctx.Assign("G1599_1", "G1599_DueRelated", ctx.CurrentMultiple(), total);
}

// Amounts due from and investments in related parties, codes 1400 to 1403, prior year.
void G1599_1T22025::G1599_1_Prior_G1599_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "Prior_G1599_1400"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1401"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1402"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1403")});
  ctx.Assign("G1599_1", "Prior_G1599_DueRelated", ctx.CurrentMultiple(), total);
}

// Other current assets, codes 1480 to 1486.
void G1599_1T22025::G1599_1_G1599_OtherCurrent_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "G1599_1480"),
                                            ctx.GetValue("G1599_1", "G1599_1481"),
                                            ctx.GetValue("G1599_1", "G1599_1482"),
                                            ctx.GetValue("G1599_1", "G1599_1483"),
                                            ctx.GetValue("G1599_1", "G1599_1484"),
                                            ctx.GetValue("G1599_1", "G1599_1485"),
                                            ctx.GetValue("G1599_1", "G1599_1486")});
  ctx.Assign("G1599_1", "G1599_OtherCurrent", ctx.CurrentMultiple(), total);
}

// Other current assets, codes 1480 to 1486, prior year.
void G1599_1T22025::G1599_1_Prior_G1599_OtherCurrent_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599_1", "Prior_G1599_1480"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1481"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1482"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1483"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1484"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1485"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1486")});
  ctx.Assign("G1599_1", "Prior_G1599_OtherCurrent", ctx.CurrentMultiple(), total);
}

// --- Total current assets (1599).

// Total current assets: the four groups of the first page, the four of
// this page and the single lines 1460, 1360 and 1380 (to the balance sheet).
void G1599_1T22025::G1599_1_G1599_1599_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599", "G1599_CashDeposits"),
                                            ctx.GetValue("G1599", "G1599_AccountsReceivable"),
                                            ctx.GetValue("G1599", "G1599_Inventories"),
                                            ctx.GetValue("G1599", "G1599_ShortInvestments"),
                                            ctx.GetValue("G1599_1", "G1599_LoanReceivable"),
                                            ctx.GetValue("G1599_1", "G1599_DueShareholder"),
                                            ctx.GetValue("G1599_1", "G1599_DueRelated"),
                                            ctx.GetValue("G1599_1", "G1599_1460"),
                                            ctx.GetValue("G1599_1", "G1599_OtherCurrent"),
                                            ctx.GetValue("G1599_1", "G1599_1360"),
                                            ctx.GetValue("G1599_1", "G1599_1380")});
  ctx.Assign("G1599_1", "G1599_1599", ctx.CurrentMultiple(), total);
}

// Total current assets, prior year: the four groups of the first page, the four of
// this page and the single lines 1460, 1360 and 1380 (to the balance sheet).
void G1599_1T22025::G1599_1_Prior_G1599_1599_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G1599_1", {ctx.GetValue("G1599", "Prior_G1599_CashDeposits"),
                                            ctx.GetValue("G1599", "Prior_G1599_AccountsReceivable"),
                                            ctx.GetValue("G1599", "Prior_G1599_Inventories"),
                                            ctx.GetValue("G1599", "Prior_G1599_ShortInvestments"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_LoanReceivable"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_DueShareholder"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_DueRelated"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1460"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_OtherCurrent"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1360"),
                                            ctx.GetValue("G1599_1", "Prior_G1599_1380")});
  ctx.Assign("G1599_1", "Prior_G1599_1599", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G1599_1T22025::G1599_1_Print1599_1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("G1599_1", "Print1599_1", ctx.CurrentMultiple(), 1);
}

// Total current assets above 0.
void G1599_1T22025::G1599_1_seeFunctionField7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G1599_1", "seeFunctionField7", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G1599_1", "G1599_1599"), 0.0));
}

// The version stamp at the foot of the page.
void G1599_1T22025::G1599_1_sanCalc20_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G1599_1", "sanCalc20", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
