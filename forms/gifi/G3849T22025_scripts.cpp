// Scripts of the retained earnings workchart (GIFI Schedule 100, page 12 of 12).
#include "gifi/G3849T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Net income or loss.

// Net income or loss (3680): the income statement summary's net income
// after taxes and extraordinary items (9999) without the other comprehensive
// income (9998).
void G3849T22025::G3849_G3849_G3680_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("G140", "G140_G9999");
  const Decimal otherComprehensive = ctx.GetValue("G140", "G140_G9998");
  ctx.Assign("G3849", "G3849_G3680", ctx.CurrentMultiple(), ctx.subtract(netIncome, otherComprehensive));
}

// Net income or loss, prior year: the summary's prior-year 9999 as it stands.
void G3849T22025::G3849_Prior_G3849_G3680_Script(ExecutionContext& ctx) {
  ctx.Assign("G3849", "Prior_G3849_G3680", ctx.CurrentMultiple(), ctx.GetValue("G140", "Prior_G140_G9999"));
}

// Brings Schedule 3 into the return while dividends are declared this year.
void G3849T22025::G3849_seePageFunctionField4_Script(ExecutionContext& ctx) {
  const bool declared = ctx.gt(ctx.GetValue("G3849", "G3849_Dividend"), 0.0);
  ctx.AssignBool("G3849", "seePageFunctionField4", ctx.CurrentMultiple(), ctx.IncludePage(declared, "S3A"));
}

// --- Subtotals.

// Dividends declared, codes 3700 to 3702, signs kept.
void G3849T22025::G3849_G3849_Dividend_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3849", {ctx.GetValue("G3849", "G3849_G3700"),
                                          ctx.GetValue("G3849", "G3849_G3701"),
                                          ctx.GetValue("G3849", "G3849_G3702")});
  ctx.Assign("G3849", "G3849_Dividend", ctx.CurrentMultiple(), total);
}

// Dividends declared, codes 3700 to 3702, prior year, signs kept.
void G3849T22025::G3849_Prior_G3849_Dividend_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3849", {ctx.GetValue("G3849", "Prior_G3849_G3700"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3701"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3702")});
  ctx.Assign("G3849", "Prior_G3849_Dividend", ctx.CurrentMultiple(), total);
}

// Other items affecting retained earnings, codes 3740 to 3745.
void G3849T22025::G3849_G3849_Otheritems_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3849", {ctx.GetValue("G3849", "G3849_G3740"),
                                          ctx.GetValue("G3849", "G3849_G3741"),
                                          ctx.GetValue("G3849", "G3849_G3742"),
                                          ctx.GetValue("G3849", "G3849_G3743"),
                                          ctx.GetValue("G3849", "G3849_G3744"),
                                          ctx.GetValue("G3849", "G3849_G3745")});
  ctx.Assign("G3849", "G3849_Otheritems", ctx.CurrentMultiple(), total);
}

// Other items affecting retained earnings, codes 3740 to 3745, prior year.
void G3849T22025::G3849_Prior_G3849_Otheritems_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3849", {ctx.GetValue("G3849", "Prior_G3849_G3740"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3741"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3742"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3743"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3744"),
                                          ctx.GetValue("G3849", "Prior_G3849_G3745")});
  ctx.Assign("G3849", "Prior_G3849_Otheritems", ctx.CurrentMultiple(), total);
}

// --- Closing balance (3849).

// Retained earnings at the end of the year: the opening balance plus net
// income, less the dividends declared whatever their sign, plus the prior
// period adjustments and the other items (to equity, code 3600).
void G3849T22025::G3849_G3849_G3849_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.add(ctx.GetValue("G3849", "G3849_G3660"), ctx.GetValue("G3849", "G3849_G3680"));
  const Decimal dividends = ctx.Absolute(ctx.GetValue("G3849", "G3849_Dividend"));
  const Decimal adjustments = ctx.add(ctx.GetValue("G3849", "G3849_G3720"), ctx.GetValue("G3849", "G3849_Otheritems"));
  ctx.Assign("G3849", "G3849_G3849", ctx.CurrentMultiple(), ctx.add(ctx.subtract(opening, dividends), adjustments));
}

// Retained earnings at the end of the year, prior year: the opening balance plus net
// income, less the dividends declared whatever their sign, plus the prior
// period adjustments and the other items (to equity, code 3600).
void G3849T22025::G3849_Prior_G3849_G3849_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.add(ctx.GetValue("G3849", "Prior_G3849_G3660"), ctx.GetValue("G3849", "Prior_G3849_G3680"));
  const Decimal dividends = ctx.Absolute(ctx.GetValue("G3849", "Prior_G3849_Dividend"));
  const Decimal adjustments = ctx.add(ctx.GetValue("G3849", "Prior_G3849_G3720"), ctx.GetValue("G3849", "Prior_G3849_Otheritems"));
  ctx.Assign("G3849", "Prior_G3849_G3849", ctx.CurrentMultiple(), ctx.add(ctx.subtract(opening, dividends), adjustments));
}

// --- Flags and foot.

// Closing retained earnings above 0.
void G3849T22025::G3849_seeFunctionField14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G3849", "seeFunctionField14", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G3849", "G3849_G3849"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G3849T22025::G3849_PrintG3849_Script(ExecutionContext& ctx) {
  ctx.Assign("G3849", "PrintG3849", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G3849T22025::G3849_sanCalc30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G3849", "sanCalc30", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
