// Scripts of the GIFI balance sheet information page (Schedule 100, page 1 of 12).
#include "gifi/G100T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Schedule marks and the balance condition.

// Schedule mark.
void G100T22025::G100_S100_1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("G100", "S100_1", ctx.CurrentMultiple(), 1);
}

// Schedule mark: the schedule number with its markers.
void G100T22025::G100_S100_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G100", "S100_2", ctx.CurrentMultiple(), "100*55*1");
}

// Schedule mark.
void G100T22025::G100_S100_3_Script(ExecutionContext& ctx) {
  ctx.AssignNum("G100", "S100_3", ctx.CurrentMultiple(), 1);
}

// The balance sheet does not balance: total assets differ from total
// liabilities plus shareholder equity (current year only).
void G100T22025::G100_Diag_10002_Script(ExecutionContext& ctx) {
  const Decimal assets = ctx.GetValue("G100", "G100_2599");
  const Decimal liabilitiesAndEquity = ctx.add(ctx.GetValue("G100", "G100_3499"), ctx.GetValue("G100", "G100_3620"));
  ctx.AssignBool("G100", "Diag_10002", ctx.CurrentMultiple(), ctx.notEquals(assets, liabilitiesAndEquity));
}

// --- Identification.

// The corporation's name, at most 70 characters.
void G100T22025::G100_sanCalc33_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G100", "sanCalc33", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

// The Business Number with its program account, "RC0001".
void G100T22025::G100_sanScrLabel2_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC0001"})});
}

// The tax year end.
void G100T22025::G100_sanCalc32_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "sanCalc32", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Assets.

// Total long-term assets (2589): the five group totals of the long-term
// assets workchart and its lines 2190, 2200, 2220 and 2280.
void G100T22025::G100_G100_2589_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G2589", "G2589_DueShareholders"),
                                         ctx.GetValue("G2589", "G2589_2190"),
                                         ctx.GetValue("G2589", "G2589_2200"),
                                         ctx.GetValue("G2589", "G2589_2220"),
                                         ctx.GetValue("G2589", "G2589_DueInvestments"),
                                         ctx.GetValue("G2589", "G2589_2280"),
                                         ctx.GetValue("G2589", "G2589_LongInvestments"),
                                         ctx.GetValue("G2589", "G2589_LongtermLoans"),
                                         ctx.GetValue("G2589", "G2589_LongtermAssets")});
  ctx.Assign("G100", "G100_2589", ctx.CurrentMultiple(), total);
}

// Total long-term assets (2589), prior year: the five group totals of the long-term
// assets workchart and its lines 2190, 2200, 2220 and 2280.
void G100T22025::G100_Prior_G100_2589_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G2589", "Prior_G2589_DueShareholders"),
                                         ctx.GetValue("G2589", "Prior_G2589_2190"),
                                         ctx.GetValue("G2589", "Prior_G2589_2200"),
                                         ctx.GetValue("G2589", "Prior_G2589_2220"),
                                         ctx.GetValue("G2589", "Prior_G2589_DueInvestments"),
                                         ctx.GetValue("G2589", "Prior_G2589_2280"),
                                         ctx.GetValue("G2589", "Prior_G2589_LongInvestments"),
                                         ctx.GetValue("G2589", "Prior_G2589_LongtermLoans"),
                                         ctx.GetValue("G2589", "Prior_G2589_LongtermAssets")});
  ctx.Assign("G100", "Prior_G100_2589", ctx.CurrentMultiple(), total);
}

// Total assets (2599): the asset totals less the accumulated amortization
// of tangible and intangible capital assets.
void G100T22025::G100_G100_2599_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G100", {ctx.GetValue("G100", "G100_1599"),
                                         ctx.GetValue("G100", "G100_2008"),
                                         ctx.GetValue("G100", "G100_2178"),
                                         ctx.GetValue("G100", "G100_2589"),
                                         ctx.GetValue("G100", "G100_2590")});
  const Decimal subtracted = ctx.Sum("G100", {ctx.GetValue("G100", "G100_2009"),
                                              ctx.GetValue("G100", "G100_2179")});
  ctx.Assign("G100", "G100_2599", ctx.CurrentMultiple(), ctx.subtract(added, subtracted));
}

// Total assets (2599), prior year: the asset totals less the accumulated amortization
// of tangible and intangible capital assets.
void G100T22025::G100_Prior_G100_2599_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.Sum("G100", {ctx.GetValue("G100", "Prior_G100_1599"),
                                         ctx.GetValue("G100", "Prior_G100_2008"),
                                         ctx.GetValue("G100", "Prior_G100_2178"),
                                         ctx.GetValue("G100", "Prior_G100_2589"),
                                         ctx.GetValue("G100", "Prior_G100_2590")});
  const Decimal subtracted = ctx.Sum("G100", {ctx.GetValue("G100", "Prior_G100_2009"),
                                              ctx.GetValue("G100", "Prior_G100_2179")});
  ctx.Assign("G100", "Prior_G100_2599", ctx.CurrentMultiple(), ctx.subtract(added, subtracted));
}

// --- Liabilities and equity.

// Total liabilities (3499).
void G100T22025::G100_G100_3499_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G100", "G100_3139"),
                                         ctx.GetValue("G100", "G100_3450"),
                                         ctx.GetValue("G100", "G100_3460"),
                                         ctx.GetValue("G100", "G100_3470")});
  ctx.Assign("G100", "G100_3499", ctx.CurrentMultiple(), total);
}

// Total liabilities (3499), prior year.
void G100T22025::G100_Prior_G100_3499_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G100", "Prior_G100_3139"),
                                         ctx.GetValue("G100", "Prior_G100_3450"),
                                         ctx.GetValue("G100", "Prior_G100_3460"),
                                         ctx.GetValue("G100", "Prior_G100_3470")});
  ctx.Assign("G100", "Prior_G100_3499", ctx.CurrentMultiple(), total);
}

// Total liabilities and shareholder equity (3640); the retained earnings
// are in the equity total already.
void G100T22025::G100_G100_3640_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G100", "G100_3499"),
                                         ctx.GetValue("G100", "G100_3620")});
  ctx.Assign("G100", "G100_3640", ctx.CurrentMultiple(), total);
}

// Total liabilities and shareholder equity (3640), prior year; the retained earnings
// are in the equity total already.
void G100T22025::G100_Prior_G100_3640_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G100", {ctx.GetValue("G100", "Prior_G100_3499"),
                                         ctx.GetValue("G100", "Prior_G100_3620")});
  ctx.Assign("G100", "Prior_G100_3640", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// The page prints whenever the balance sheet is in the return.
void G100T22025::G100_PrintG100_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "PrintG100", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The page set: some page of the form prints, or the corporation is active.
void G100T22025::G100_G100_NoPages_Script(ExecutionContext& ctx) {
  const Decimal printing = ctx.Sum("G100", {ctx.GetValue("G100", "PrintG100"),
                                      ctx.GetValue("G1599", "Print1599"),
                                      ctx.GetValue("G1599_1", "Print1599_1"),
                                      ctx.GetValue("G2008", "PrintG2008"),
                                      ctx.GetValue("G2008_1", "Print2008_1"),
                                      ctx.GetValue("G2008_2", "Print2008_2"),
                                      ctx.GetValue("G2178", "PrintG2178"),
                                      ctx.GetValue("G2589", "PrintG2589"),
                                      ctx.GetValue("G3139", "PrintG3139"),
                                      ctx.GetValue("G3450", "PrintG3450"),
                                      ctx.GetValue("G3620", "PrintG3620"),
                                      ctx.GetValue("G3849", "PrintG3849")});
  const bool inactive = ctx.GetValueBool("ID", "Inactive");
  ctx.AssignBool("G100", "G100_NoPages", ctx.CurrentMultiple(), ctx.gt(printing, 0.0) || !inactive);
}

// The balance sheet is reported.
void G100T22025::G100_G100Reporting_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "G100Reporting", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The balance sheet is reported.
void G100T22025::G100_G100ReportingDesktop_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "G100ReportingDesktop", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The balance sheet is reported.
void G100T22025::G100_G100ReportingWeb_Script(ExecutionContext& ctx) {
  ctx.Assign("G100", "G100ReportingWeb", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G100T22025::G100_sanCalc5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G100", "sanCalc5", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
