// Scripts of the revenue workchart (GIFI Schedule 125, page 2 of 12).
#include "gifi/G8299T22025.h"

#include "frame/version_stamp.h"
#include "gifi/first_valid_statement_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Header

// The corporation's name, at most 70 characters.
void G8299T22025::G8299_seeCalc905_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G8299", "seeCalc905", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

// The Business Number.
void G8299T22025::G8299_seeScrLabel103_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}

// The tax year end.
void G8299T22025::G8299_seeCalc904_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299", "seeCalc904", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Group totals and slip lines

// Other income from Canadian sources of the T5 slips (box 14), on the first valid copy
// of the income statement only; there is no T3 amount for this code.
void G8299T22025::G8299_G8299_8090_A_Script(ExecutionContext& ctx) {
  if (!ctx.ToBool(ctx.GetValue("G8299", "G125ValidIndexCond"))) {
    ctx.Assign("G8299", "G8299_8090_A", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
    return;
  }
  ctx.Assign("G8299", "G8299_8090_A", ctx.CurrentMultiple(), ctx.GetValue("T5Summary_1", "T5Sum_B14"));
}

// Foreign income of the T5 and T3 slips, on the first valid copy only.
void G8299T22025::G8299_G8299_8091_A_Script(ExecutionContext& ctx) {
  if (!ctx.ToBool(ctx.GetValue("G8299", "G125ValidIndexCond"))) {
    ctx.Assign("G8299", "G8299_8091_A", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
    return;
  }
  ctx.Assign("G8299", "G8299_8091_A", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("T5Summary_1", "T5_8091"), ctx.GetValue("T3Summary_1", "T3_8091")));
}

// Interest from Canadian sources of the T5 slips and the other income, pension and
// death-benefit boxes of the T3 slips, on the first valid copy only.
void G8299T22025::G8299_G8299_8094_A_Script(ExecutionContext& ctx) {
  if (!ctx.ToBool(ctx.GetValue("G8299", "G125ValidIndexCond"))) {
    ctx.Assign("G8299", "G8299_8094_A", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
    return;
  }
  ctx.Assign("G8299", "G8299_8094_A", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("T5Summary_1", "T5_8094"), ctx.GetValue("T3Summary_1", "T3_8094")));
}

// Actual amounts of eligible and other dividends of the T5 and T3 slips, on the first
// valid copy only.
void G8299T22025::G8299_G8299_8096_A_Script(ExecutionContext& ctx) {
  if (!ctx.ToBool(ctx.GetValue("G8299", "G125ValidIndexCond"))) {
    ctx.Assign("G8299", "G8299_8096_A", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
    return;
  }
  ctx.Assign("G8299", "G8299_8096_A", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("T5Summary_1", "T5_8096"), ctx.GetValue("T3Summary_1", "T3_8096")));
}

// Whether this copy is the first valid copy of the income statement: the slip lines
// take the return's summary amounts there alone.
void G8299T22025::G8299_G125ValidIndexCond_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G8299", "G125ValidIndexCond", ctx.CurrentMultiple(), gifi::isFirstValidStatement(ctx));
}

// Brings Schedule 7 into the return for a private corporation (types 1, 2 and 6)
// with rental, investment, interest or slip gain revenue above 0. The request only
// brings the schedule in: T2 pages 2 and 3 and Schedule 1 keep it for other reasons,
// and a statement without such revenue must not take it out from under them.
void G8299T22025::G8299_S7PGI_Script(ExecutionContext& ctx) {
  const bool rental = ctx.gt(ctx.GetValue("G8299", "G8299_Rental"), 0.0);
  const bool investment = ctx.gt(ctx.GetValue("G8299", "G125_Investment"), 0.0);
  const bool interest = ctx.gt(ctx.GetValue("G8299", "G8299_InterestIncome"), 0.0);
  const bool slipGains = ctx.gt(ctx.GetValue("G8299_1", "G8299_8211_A"), 0.0);
  const Decimal type = ctx.GetSystemValue("CompanyType");
  const bool privateCorporation = ctx.equals(type, 1.0) || ctx.equals(type, 2.0) || ctx.equals(type, 6.0);  // CCPC, other private, Alberta professional
  const bool revenue = rental || investment || interest || slipGains;
  const bool needed = revenue && privateCorporation;
  if (needed) ctx.IncludePage(true, "S7");
  ctx.AssignBool("G8299", "S7PGI", ctx.CurrentMultiple(), needed);
}

// Amount filed under code 8090: entered investment revenue and that of the slips.
void G8299T22025::G8299_G8299_8090total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299", "G8299_8090total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299", "G8299_8090"), ctx.GetValue("G8299", "G8299_8090_A")));
}

// Amount filed under code 8091: entered foreign interest and that of the slips.
void G8299T22025::G8299_G8299_8091total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299", "G8299_8091total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299", "G8299_8091"), ctx.GetValue("G8299", "G8299_8091_A")));
}

// Amount filed under code 8096: entered dividends and those of the slips.
void G8299T22025::G8299_G8299_8096total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299", "G8299_8096total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299", "G8299_8096"), ctx.GetValue("G8299", "G8299_8096_A")));
}

// Sales from resource properties, codes 8040 to 8053.
void G8299T22025::G8299_G8299_Resource_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_8040"),
                                          ctx.GetValue("G8299", "G8299_8041"),
                                          ctx.GetValue("G8299", "G8299_8042"),
                                          ctx.GetValue("G8299", "G8299_8043"),
                                          ctx.GetValue("G8299", "G8299_8044"),
                                          ctx.GetValue("G8299", "G8299_8045"),
                                          ctx.GetValue("G8299", "G8299_8046"),
                                          ctx.GetValue("G8299", "G8299_8047"),
                                          ctx.GetValue("G8299", "G8299_8048"),
                                          ctx.GetValue("G8299", "G8299_8049"),
                                          ctx.GetValue("G8299", "G8299_8050"),
                                          ctx.GetValue("G8299", "G8299_8051"),
                                          ctx.GetValue("G8299", "G8299_8052"),
                                          ctx.GetValue("G8299", "G8299_8053")});
  ctx.Assign("G8299", "G8299_Resource", ctx.CurrentMultiple(), total);
}

// Sales from resource properties, codes 8040 to 8053, prior year.
void G8299T22025::G8299_Prior_G8299_Resource_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_8040"),
                                          ctx.GetValue("G8299", "Prior_G8299_8041"),
                                          ctx.GetValue("G8299", "Prior_G8299_8042"),
                                          ctx.GetValue("G8299", "Prior_G8299_8043"),
                                          ctx.GetValue("G8299", "Prior_G8299_8044"),
                                          ctx.GetValue("G8299", "Prior_G8299_8045"),
                                          ctx.GetValue("G8299", "Prior_G8299_8046"),
                                          ctx.GetValue("G8299", "Prior_G8299_8047"),
                                          ctx.GetValue("G8299", "Prior_G8299_8048"),
                                          ctx.GetValue("G8299", "Prior_G8299_8049"),
                                          ctx.GetValue("G8299", "Prior_G8299_8050"),
                                          ctx.GetValue("G8299", "Prior_G8299_8051"),
                                          ctx.GetValue("G8299", "Prior_G8299_8052"),
                                          ctx.GetValue("G8299", "Prior_G8299_8053")});
  ctx.Assign("G8299", "Prior_G8299_Resource", ctx.CurrentMultiple(), total);
}

// Total sales of goods and services (8089): resource sales and lines 8000 to 8030
// (to line 8089 of the income statement).
void G8299T22025::G8299_G8299_8089_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_Resource"),
                                          ctx.GetValue("G8299", "G8299_8000"),
                                          ctx.GetValue("G8299", "G8299_8020"),
                                          ctx.GetValue("G8299", "G8299_8030")});
  ctx.Assign("G8299", "G8299_8089", ctx.CurrentMultiple(), total);
}

// Total sales of goods and services (8089), prior year.
void G8299T22025::G8299_Prior_G8299_8089_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_Resource"),
                                          ctx.GetValue("G8299", "Prior_G8299_8000"),
                                          ctx.GetValue("G8299", "Prior_G8299_8020"),
                                          ctx.GetValue("G8299", "Prior_G8299_8030")});
  ctx.Assign("G8299", "Prior_G8299_8089", ctx.CurrentMultiple(), total);
}

// Amount filed under code 8094: entered interest and that of the slips.
void G8299T22025::G8299_G8299_8094total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299", "G8299_8094total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299", "G8299_8094"), ctx.GetValue("G8299", "G8299_8094_A")));
}

// Investment revenue, codes 8090 to 8097 with the slip lines.
void G8299T22025::G8299_G125_Investment_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_8090"),
                                          ctx.GetValue("G8299", "G8299_8091"),
                                          ctx.GetValue("G8299", "G8299_8092"),
                                          ctx.GetValue("G8299", "G8299_8093"),
                                          ctx.GetValue("G8299", "G8299_8094"),
                                          ctx.GetValue("G8299", "G8299_8095"),
                                          ctx.GetValue("G8299", "G8299_8096"),
                                          ctx.GetValue("G8299", "G8299_8097"),
                                          ctx.GetValue("G8299", "G8299_8090_A"),
                                          ctx.GetValue("G8299", "G8299_8091_A"),
                                          ctx.GetValue("G8299", "G8299_8094_A"),
                                          ctx.GetValue("G8299", "G8299_8096_A")});
  ctx.Assign("G8299", "G125_Investment", ctx.CurrentMultiple(), total);
}

// Investment revenue, codes 8090 to 8097 with the slip lines, prior year.
void G8299T22025::G8299_Prior_G125_Investment_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_8090"),
                                          ctx.GetValue("G8299", "Prior_G8299_8091"),
                                          ctx.GetValue("G8299", "Prior_G8299_8092"),
                                          ctx.GetValue("G8299", "Prior_G8299_8093"),
                                          ctx.GetValue("G8299", "Prior_G8299_8094"),
                                          ctx.GetValue("G8299", "Prior_G8299_8095"),
                                          ctx.GetValue("G8299", "Prior_G8299_8096"),
                                          ctx.GetValue("G8299", "Prior_G8299_8097"),
                                          ctx.GetValue("G8299", "Prior_G8299_8090_A"),
                                          ctx.GetValue("G8299", "Prior_G8299_8091_A"),
                                          ctx.GetValue("G8299", "Prior_G8299_8094_A"),
                                          ctx.GetValue("G8299", "Prior_G8299_8096_A")});
  ctx.Assign("G8299", "Prior_G125_Investment", ctx.CurrentMultiple(), total);
}

// Interest income of financial institutions, codes 8100 to 8103.
void G8299T22025::G8299_G8299_InterestIncome_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_8100"),
                                          ctx.GetValue("G8299", "G8299_8101"),
                                          ctx.GetValue("G8299", "G8299_8102"),
                                          ctx.GetValue("G8299", "G8299_8103")});
  ctx.Assign("G8299", "G8299_InterestIncome", ctx.CurrentMultiple(), total);
}

// Interest income of financial institutions, codes 8100 to 8103, prior year.
void G8299T22025::G8299_Prior_G8299_InterestIncome_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_8100"),
                                          ctx.GetValue("G8299", "Prior_G8299_8101"),
                                          ctx.GetValue("G8299", "Prior_G8299_8102"),
                                          ctx.GetValue("G8299", "Prior_G8299_8103")});
  ctx.Assign("G8299", "Prior_G8299_InterestIncome", ctx.CurrentMultiple(), total);
}

// Commission revenue, codes 8120 and 8121.
void G8299T22025::G8299_G8299_Commission_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_8120"),
                                          ctx.GetValue("G8299", "G8299_8121")});
  ctx.Assign("G8299", "G8299_Commission", ctx.CurrentMultiple(), total);
}

// Commission revenue, codes 8120 and 8121, prior year.
void G8299T22025::G8299_Prior_G8299_Commission_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_8120"),
                                          ctx.GetValue("G8299", "Prior_G8299_8121")});
  ctx.Assign("G8299", "Prior_G8299_Commission", ctx.CurrentMultiple(), total);
}

// Rental revenue, codes 8140 to 8142.
void G8299T22025::G8299_G8299_Rental_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "G8299_8140"),
                                          ctx.GetValue("G8299", "G8299_8141"),
                                          ctx.GetValue("G8299", "G8299_8142")});
  ctx.Assign("G8299", "G8299_Rental", ctx.CurrentMultiple(), total);
}

// Rental revenue, codes 8140 to 8142, prior year.
void G8299T22025::G8299_Prior_G8299_Rental_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299", {ctx.GetValue("G8299", "Prior_G8299_8140"),
                                          ctx.GetValue("G8299", "Prior_G8299_8141"),
                                          ctx.GetValue("G8299", "Prior_G8299_8142")});
  ctx.Assign("G8299", "Prior_G8299_Rental", ctx.CurrentMultiple(), total);
}

// --- Print flag, Schedule 7 and foot

// The same test as the print flag; no script reads it.
void G8299T22025::G8299_seeFunctionField15_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G8299", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_8089"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G125_Investment"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_InterestIncome"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_Commission"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_Rental"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_8150"), 0.0))});
  ctx.AssignBool("G8299", "seeFunctionField15", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The page prints when one of its six current-year totals or vehicle leasing is not 0.
void G8299T22025::G8299_PrintG8299_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G8299", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_8089"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G125_Investment"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_InterestIncome"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_Commission"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_Rental"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299", "G8299_8150"), 0.0))});
  ctx.AssignBool("G8299", "PrintG8299", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G8299T22025::G8299_sanCalc34_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G8299", "sanCalc34", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 2 of 12" whatever the number of copies.
void G8299T22025::G8299_seeScrLabel12_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
