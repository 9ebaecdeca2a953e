// Scripts of the revenue workchart, part 2 (GIFI Schedule 125, page 3 of 12).
#include "gifi/G8299_1T22025.h"

#include "frame/version_stamp.h"
#include "gifi/first_valid_statement_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Section totals, slip lines and total revenue

// Realized gains and losses of the T5, T3 and T5008 slips: the return's summary
// amounts on the first valid copy of the income statement only, 0 on every other copy.
void G8299_1T22025::G8299_1_G8299_8211_A_Script(ExecutionContext& ctx) {
  if (!gifi::isFirstValidStatement(ctx)) {
    ctx.Assign("G8299_1", "G8299_8211_A", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
    return;
  }
  const Decimal slips = ctx.Sum("G8299_1", {ctx.GetValue("T5Summary_1", "T5_8211"),
                                             ctx.GetValue("T3Summary_1", "T3_8211"),
                                             ctx.GetValue("T5008Summary_1", "T5008_8211")});
  ctx.Assign("G8299_1", "G8299_8211_A", ctx.CurrentMultiple(), slips);
}

// Royalties of the T5 slips (box 17) on the first valid copy of the income statement,
// 0 on every other copy.
void G8299_1T22025::G8299_1_G8299_8237_A_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.ToDecimalBool(gifi::isFirstValidStatement(ctx));
  ctx.Assign("G8299_1", "G8299_8237_A", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("T5Summary_1", "T5Sum_B17"), share));
}

// Amount filed under code 8211: gains on investments and those of the slips.
void G8299_1T22025::G8299_1_G8299_8211total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299_1", "G8299_8211total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299_1", "G8299_8211"), ctx.GetValue("G8299_1", "G8299_8211_A")));
}

// Amount filed under code 8237: royalties entered and those of the T5 slips.
void G8299_1T22025::G8299_1_G8299_8237total_Script(ExecutionContext& ctx) {
  ctx.Assign("G8299_1", "G8299_8237total", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G8299_1", "G8299_8237"), ctx.GetValue("G8299_1", "G8299_8237_A")));
}

// Fishing revenue, codes 8160 to 8166.
void G8299_1T22025::G8299_1_G8299_Fishing_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "G8299_8160"),
                                            ctx.GetValue("G8299_1", "G8299_8161"),
                                            ctx.GetValue("G8299_1", "G8299_8162"),
                                            ctx.GetValue("G8299_1", "G8299_8163"),
                                            ctx.GetValue("G8299_1", "G8299_8164"),
                                            ctx.GetValue("G8299_1", "G8299_8165"),
                                            ctx.GetValue("G8299_1", "G8299_8166")});
  ctx.Assign("G8299_1", "G8299_Fishing", ctx.CurrentMultiple(), total);
}

// Fishing revenue, codes 8160 to 8166, prior year.
void G8299_1T22025::G8299_1_Prior_G8299_Fishing_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "Prior_G8299_8160"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8161"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8162"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8163"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8164"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8165"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8166")});
  ctx.Assign("G8299_1", "Prior_G8299_Fishing", ctx.CurrentMultiple(), total);
}

// Realized gains and losses, codes 8210 to 8212 with the slip gains.
void G8299_1T22025::G8299_1_G8299_Realizedgain_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "G8299_8210"),
                                            ctx.GetValue("G8299_1", "G8299_8211"),
                                            ctx.GetValue("G8299_1", "G8299_8212"),
                                            ctx.GetValue("G8299_1", "G8299_8211_A")});
  ctx.Assign("G8299_1", "G8299_Realizedgain", ctx.CurrentMultiple(), total);
}

// Realized gains and losses, codes 8210 to 8212 with the slip gains, prior year.
void G8299_1T22025::G8299_1_Prior_G8299_Realizedgain_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "Prior_G8299_8210"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8211"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8212"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8211_A")});
  ctx.Assign("G8299_1", "Prior_G8299_Realizedgain", ctx.CurrentMultiple(), total);
}

// Amounts received by a non-profit organization, codes 8220 to 8224.
void G8299_1T22025::G8299_1_G8299_NPO_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "G8299_8220"),
                                            ctx.GetValue("G8299_1", "G8299_8221"),
                                            ctx.GetValue("G8299_1", "G8299_8222"),
                                            ctx.GetValue("G8299_1", "G8299_8223"),
                                            ctx.GetValue("G8299_1", "G8299_8224")});
  ctx.Assign("G8299_1", "G8299_NPO", ctx.CurrentMultiple(), total);
}

// Amounts received by a non-profit organization, codes 8220 to 8224, prior year.
void G8299_1T22025::G8299_1_Prior_G8299_NPO_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "Prior_G8299_8220"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8221"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8222"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8223"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8224")});
  ctx.Assign("G8299_1", "Prior_G8299_NPO", ctx.CurrentMultiple(), total);
}

// Amount filed under code 8242, prior year: the six subsidy and grant lines.
void G8299_1T22025::G8299_1_Prior_G8299_8242_Total_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "Prior_G8299_8242_CEWS"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242_CRHP"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242_CERS"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242_CEBA"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242_Prov")});
  ctx.Assign("G8299_1", "Prior_G8299_8242_Total", ctx.CurrentMultiple(), total);
}

// Amount filed under code 8242: the six subsidy and grant lines.
void G8299_1T22025::G8299_1_G8299_8242_Total_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "G8299_8242_CEWS"),
                                            ctx.GetValue("G8299_1", "G8299_8242"),
                                            ctx.GetValue("G8299_1", "G8299_8242_CRHP"),
                                            ctx.GetValue("G8299_1", "G8299_8242_CERS"),
                                            ctx.GetValue("G8299_1", "G8299_8242_CEBA"),
                                            ctx.GetValue("G8299_1", "G8299_8242_Prov")});
  ctx.Assign("G8299_1", "G8299_8242_Total", ctx.CurrentMultiple(), total);
}

// Other revenue, codes 8230 to 8250 with the T5 royalties.
void G8299_1T22025::G8299_1_G8299_Otherrevenue_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "G8299_8230"),
                                            ctx.GetValue("G8299_1", "G8299_8231"),
                                            ctx.GetValue("G8299_1", "G8299_8232"),
                                            ctx.GetValue("G8299_1", "G8299_8233"),
                                            ctx.GetValue("G8299_1", "G8299_8234"),
                                            ctx.GetValue("G8299_1", "G8299_8235"),
                                            ctx.GetValue("G8299_1", "G8299_8236"),
                                            ctx.GetValue("G8299_1", "G8299_8237"),
                                            ctx.GetValue("G8299_1", "G8299_8238"),
                                            ctx.GetValue("G8299_1", "G8299_8239"),
                                            ctx.GetValue("G8299_1", "G8299_8240"),
                                            ctx.GetValue("G8299_1", "G8299_8241"),
                                            ctx.GetValue("G8299_1", "G8299_8242_Total"),
                                            ctx.GetValue("G8299_1", "G8299_8243"),
                                            ctx.GetValue("G8299_1", "G8299_8244"),
                                            ctx.GetValue("G8299_1", "G8299_8245"),
                                            ctx.GetValue("G8299_1", "G8299_8246"),
                                            ctx.GetValue("G8299_1", "G8299_8247"),
                                            ctx.GetValue("G8299_1", "G8299_8248"),
                                            ctx.GetValue("G8299_1", "G8299_8249"),
                                            ctx.GetValue("G8299_1", "G8299_8250"),
                                            ctx.GetValue("G8299_1", "G8299_8237_A")});
  ctx.Assign("G8299_1", "G8299_Otherrevenue", ctx.CurrentMultiple(), total);
}

// Other revenue, codes 8230 to 8250 with the T5 royalties, prior year.
void G8299_1T22025::G8299_1_Prior_G8299_Otherrevenue_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetValue("G8299_1", "Prior_G8299_8230"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8231"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8232"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8233"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8234"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8235"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8236"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8237"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8238"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8239"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8240"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8241"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8242_Total"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8243"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8244"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8245"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8246"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8247"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8248"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8249"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8250"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_8237_A")});
  ctx.Assign("G8299_1", "Prior_G8299_Otherrevenue", ctx.CurrentMultiple(), total);
}

// Total revenue (8299): the six amounts of the first revenue page and this page's
// four section totals (to line 8299 of the income statement).
void G8299_1T22025::G8299_1_G8299_8299_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetRelatedValue("G8299", "G8299_8089"),
                                            ctx.GetRelatedValue("G8299", "G125_Investment"),
                                            ctx.GetRelatedValue("G8299", "G8299_InterestIncome"),
                                            ctx.GetRelatedValue("G8299", "G8299_Commission"),
                                            ctx.GetRelatedValue("G8299", "G8299_Rental"),
                                            ctx.GetRelatedValue("G8299", "G8299_8150"),
                                            ctx.GetValue("G8299_1", "G8299_Fishing"),
                                            ctx.GetValue("G8299_1", "G8299_Realizedgain"),
                                            ctx.GetValue("G8299_1", "G8299_NPO"),
                                            ctx.GetValue("G8299_1", "G8299_Otherrevenue")});
  ctx.Assign("G8299_1", "G8299_8299", ctx.CurrentMultiple(), total);
}

// Total revenue (8299), prior year.
void G8299_1T22025::G8299_1_Prior_G8299_8299_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8299_1", {ctx.GetRelatedValue("G8299", "Prior_G8299_8089"),
                                            ctx.GetRelatedValue("G8299", "Prior_G125_Investment"),
                                            ctx.GetRelatedValue("G8299", "Prior_G8299_InterestIncome"),
                                            ctx.GetRelatedValue("G8299", "Prior_G8299_Commission"),
                                            ctx.GetRelatedValue("G8299", "Prior_G8299_Rental"),
                                            ctx.GetRelatedValue("G8299", "Prior_G8299_8150"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_Fishing"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_Realizedgain"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_NPO"),
                                            ctx.GetValue("G8299_1", "Prior_G8299_Otherrevenue")});
  ctx.Assign("G8299_1", "Prior_G8299_8299", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot

// The page prints when one of its four current-year section totals is not 0.
void G8299_1T22025::G8299_1_PrintG8299_1_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G8299_1", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299_1", "G8299_Fishing"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299_1", "G8299_Realizedgain"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299_1", "G8299_NPO"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8299_1", "G8299_Otherrevenue"), 0.0))});
  ctx.AssignBool("G8299_1", "PrintG8299_1", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G8299_1T22025::G8299_1_sanCalc35_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G8299_1", "sanCalc35", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 3 of 12" whatever the number of copies.
void G8299_1T22025::G8299_1_seeScrLabel13_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
