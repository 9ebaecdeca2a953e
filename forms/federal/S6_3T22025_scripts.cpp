// Scripts of Schedule 6 page 3: listed personal property (Part 6), business
// investment losses (Part 7), line 890 (Part 8) and the $1,000-rule band.
#include "federal/S6_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kDeemedMinimum = 1000;  // the $1,000 rule's floor for listed personal property

// Proceeds less adjusted cost base less outlays; a loss stays negative.
Decimal gainOrLoss(ExecutionContext& ctx, const Decimal& proceeds, const Decimal& base, const Decimal& outlays) {
  return ctx.subtract(ctx.subtract(proceeds, base), outlays);
}

// An amount below $1,000 (not 0) counts as $1,000 unless the rule does not apply.
Decimal underThousandDollarRule(ExecutionContext& ctx, const Decimal& entered, bool ruleDoesNotApply) {
  if (ruleDoesNotApply) return entered;
  if (ctx.lt(entered, kDeemedMinimum) && ctx.notEquals(entered, 0.0)) return ctx.ToDecimal(kDeemedMinimum);
  return entered;
}

}  // namespace

// Column 6 of a listed personal property row: column 3 minus columns 4 and 5.
void S6_3T22025::S6_3_S6_2_64_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_64", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_3", "PreciousProceeds1"), ctx.GetValue("S6_3", "PreciousBase1"), ctx.GetValue("S6_3", "PreciousExpenses1")));
}

void S6_3T22025::S6_3_S6_2_73_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_73", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_3", "PreciousProceeds2"), ctx.GetValue("S6_3", "PreciousBase2"), ctx.GetValue("S6_3", "PreciousExpenses2")));
}

void S6_3T22025::S6_3_S6_2_82_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_82", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_3", "PreciousProceeds3"), ctx.GetValue("S6_3", "PreciousBase3"), ctx.GetValue("S6_3", "PreciousExpenses3")));
}

void S6_3T22025::S6_3_LPPGains4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "LPPGains4", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_3", "PreciousProceeds4"), ctx.GetValue("S6_3", "PreciousBase4"), ctx.GetValue("S6_3", "PreciousExpenses4")));
}

// Line 620: proceeds of the four rows.
void S6_3T22025::S6_3_LPP620_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "LPP620", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "PreciousProceeds1"), ctx.GetValue("S6_3", "PreciousProceeds2"), ctx.GetValue("S6_3", "PreciousProceeds3"), ctx.GetValue("S6_3", "PreciousProceeds4")}));
}

// Line 630: adjusted cost base of the four rows.
void S6_3T22025::S6_3_LPP630_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "LPP630", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "PreciousBase1"), ctx.GetValue("S6_3", "PreciousBase2"), ctx.GetValue("S6_3", "PreciousBase3"), ctx.GetValue("S6_3", "PreciousBase4")}));
}

// Line 640: outlays and expenses of the four rows.
void S6_3T22025::S6_3_LPP640_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "LPP640", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "PreciousExpenses1"), ctx.GetValue("S6_3", "PreciousExpenses2"), ctx.GetValue("S6_3", "PreciousExpenses3"), ctx.GetValue("S6_3", "PreciousExpenses4")}));
}

// The year's net listed personal property gain, or loss when negative (to Schedule 4 Part 5).
void S6_3T22025::S6_3_LPPLoss_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "LPPLoss", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "S6_2_64"), ctx.GetValue("S6_3", "S6_2_73"), ctx.GetValue("S6_3", "S6_2_82"), ctx.GetValue("S6_3", "LPPGains4")}));
}

// Line 655: the listed personal property losses of other years Schedule 4 applies.
void S6_3T22025::S6_3_S6Line655_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6Line655", ctx.CurrentMultiple(), ctx.GetValue("Sch4_5", "S4Line530"));
}

// Amount F: a net gain less the losses of other years applied, never below 0 on
// their account; a net loss passes unchanged. Listed personal property
// losses reduce only listed personal property gains.
void S6_3T22025::S6_3_S6LineF_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.GetValue("S6_3", "LPPLoss");
  const Decimal applied = ctx.Maximum(0.0, {ctx.Minimum({net, ctx.GetValue("S6_3", "S6Line655")})});
  ctx.Assign("S6_3", "S6LineF", ctx.CurrentMultiple(), ctx.subtract(net, applied));
}

// The rows with a gain only (to Schedules 1 and 7).
void S6_3T22025::S6_3_S6LPPGains_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6", {ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_64")}), ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_73")}),
                                      ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6_2_82")}), ctx.Maximum(0.0, {ctx.GetValue("S6_3", "LPPGains4")})});
  ctx.Assign("S6_3", "S6LPPGains", ctx.CurrentMultiple(), gains);
}

// The rows with a loss only, zero or negative (to Schedules 1 and 7).
void S6_3T22025::S6_3_S6LPPLosses_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.Sum("S6", {ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_64")}), ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_73")}),
                                       ctx.Minimum(0.0, {ctx.GetValue("S6_3", "S6_2_82")}), ctx.Minimum(0.0, {ctx.GetValue("S6_3", "LPPGains4")})});
  ctx.Assign("S6_3", "S6LPPLosses", ctx.CurrentMultiple(), losses);
}

// Column 7 of a business investment row: losses only, a gain shows 0.
void S6_3T22025::S6_3_S6_2_112_Script(ExecutionContext& ctx) {
  const Decimal result = gainOrLoss(ctx, ctx.GetValue("S6_3", "ABILProceeds1"), ctx.GetValue("S6_3", "ABILCost1"), ctx.GetValue("S6_3", "ABILExpense1"));
  ctx.Assign("S6_3", "S6_2_112", ctx.CurrentMultiple(), ctx.Minimum(0.0, {result}));
}

void S6_3T22025::S6_3_S6_2_122_Script(ExecutionContext& ctx) {
  const Decimal result = gainOrLoss(ctx, ctx.GetValue("S6_3", "ABILProceeds2"), ctx.GetValue("S6_3", "ABILCost2"), ctx.GetValue("S6_3", "ABILExpense2"));
  ctx.Assign("S6_3", "S6_2_122", ctx.CurrentMultiple(), ctx.Minimum(0.0, {result}));
}

void S6_3T22025::S6_3_S6_2_132_Script(ExecutionContext& ctx) {
  const Decimal result = gainOrLoss(ctx, ctx.GetValue("S6_3", "ABILProceeds3"), ctx.GetValue("S6_3", "ABILCost3"), ctx.GetValue("S6_3", "ABILExpense3"));
  ctx.Assign("S6_3", "S6_2_132", ctx.CurrentMultiple(), ctx.Minimum(0.0, {result}));
}

void S6_3T22025::S6_3_S6_2_142_Script(ExecutionContext& ctx) {
  const Decimal result = gainOrLoss(ctx, ctx.GetValue("S6_3", "ABILProceeds4"), ctx.GetValue("S6_3", "ABILCost4"), ctx.GetValue("S6_3", "ABILExpense4"));
  ctx.Assign("S6_3", "S6_2_142", ctx.CurrentMultiple(), ctx.Minimum(0.0, {result}));
}

// Line 920 total: proceeds of the four rows.
void S6_3T22025::S6_3_S6_2_143_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_143", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "ABILProceeds1"), ctx.GetValue("S6_3", "ABILProceeds2"), ctx.GetValue("S6_3", "ABILProceeds3"), ctx.GetValue("S6_3", "ABILProceeds4")}));
}

// Line 930 total: adjusted cost base of the four rows.
void S6_3T22025::S6_3_S6_2_144_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_144", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "ABILCost1"), ctx.GetValue("S6_3", "ABILCost2"), ctx.GetValue("S6_3", "ABILCost3"), ctx.GetValue("S6_3", "ABILCost4")}));
}

// Line 940 total: outlays and expenses of the four rows.
void S6_3T22025::S6_3_S6_2_145_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_145", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "ABILExpense1"), ctx.GetValue("S6_3", "ABILExpense2"), ctx.GetValue("S6_3", "ABILExpense3"), ctx.GetValue("S6_3", "ABILExpense4")}));
}

// Line 950 total: the business investment losses.
void S6_3T22025::S6_3_S6LineG_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6LineG", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "S6_2_112"), ctx.GetValue("S6_3", "S6_2_122"), ctx.GetValue("S6_3", "S6_2_132"), ctx.GetValue("S6_3", "S6_2_142")}));
}

// Amount G: the allowable business investment loss, one half of the total loss,
// zero or negative (Schedule 1 line 406 deducts it).
void S6_3T22025::S6_3_ABIL_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "ABIL", ctx.CurrentMultiple(), ctx.divide(ctx.multiply(ctx.GetValue("S6_3", "S6_2_147"), 1.0), 2.0));  // one half allowable
}

// Amount H: amounts A to F, amount F left out when it is a loss.
void S6_3T22025::S6_3_S6_2_156_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6", {ctx.GetValue("S6", "S6LineA"), ctx.GetValue("S6", "S6LineB"), ctx.GetValue("S6_2", "S6LineC"),
                                      ctx.GetValue("S6_2", "S6LineD"), ctx.GetValue("S6_2", "S6LineE"), ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6LineF")})});
  ctx.Assign("S6_3", "S6_2_156", ctx.CurrentMultiple(), gains);
}

// Line 875: the capital gains dividends of the T5 slips, a proposal the user may type over.
void S6_3T22025::S6_3_CGDividends_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "CGDividends", ctx.CurrentMultiple(), ctx.GetValue("T5Summary_1", "T5_8211"));
}

// Line 880: the opening capital gains reserve and the reserve transferred in.
void S6_3T22025::S6_3_S6Line880_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6Line880", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S13", "BFReserves"), ctx.GetValue("S13", "Transfers")));
}

// Subtotal I: amount H plus lines 875 and 880.
void S6_3T22025::S6_3_S6_2_160_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6_2_160", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6_3", "S6_2_156"), ctx.GetValue("S6_3", "CGDividends"), ctx.GetValue("S6_3", "S6Line880")}));
}

// Line 890: subtotal I less the closing reserve; may be negative.
void S6_3T22025::S6_3_S6Line890_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "S6Line890", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S6_3", "S6_2_160"), ctx.GetValue("S6_3", "S6Line885")));
}

// The band repeats each row's description.
void S6_3T22025::S6_3_sanCalc477_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_3", "sanCalc477", ctx.CurrentMultiple(), ctx.GetValueStr("S6_3", "Precious1"));
}

// The $1,000 rule on each row's proceeds and cost base, unless its box says it does not apply.
void S6_3T22025::S6_3_PreciousProceeds10001_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousProceeds10001", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousProceeds1"), ctx.GetValueBool("S6_3", "Preciouschk1")));
}

void S6_3T22025::S6_3_PreciousBase10001_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousBase10001", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousBase1"), ctx.GetValueBool("S6_3", "Preciouschk1")));
}

void S6_3T22025::S6_3_sanCalc476_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_3", "sanCalc476", ctx.CurrentMultiple(), ctx.GetValueStr("S6_3", "Precious2"));
}

void S6_3T22025::S6_3_PreciousProceeds10002_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousProceeds10002", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousProceeds2"), ctx.GetValueBool("S6_3", "Preciouschk2")));
}

void S6_3T22025::S6_3_PreciousBase10002_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousBase10002", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousBase2"), ctx.GetValueBool("S6_3", "Preciouschk2")));
}

void S6_3T22025::S6_3_sanCalc475_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_3", "sanCalc475", ctx.CurrentMultiple(), ctx.GetValueStr("S6_3", "Precious3"));
}

void S6_3T22025::S6_3_PreciousProceeds10003_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousProceeds10003", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousProceeds3"), ctx.GetValueBool("S6_3", "Preciouschk3")));
}

void S6_3T22025::S6_3_PreciousBase10003_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousBase10003", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousBase3"), ctx.GetValueBool("S6_3", "Preciouschk3")));
}

void S6_3T22025::S6_3_sanCalc474_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_3", "sanCalc474", ctx.CurrentMultiple(), ctx.GetValueStr("S6_3", "Precious4"));
}

void S6_3T22025::S6_3_PreciousProceeds10004_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousProceeds10004", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousProceeds4"), ctx.GetValueBool("S6_3", "Preciouschk4")));
}

void S6_3T22025::S6_3_PreciousBase10004_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_3", "PreciousBase10004", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_3", "PreciousBase4"), ctx.GetValueBool("S6_3", "Preciouschk4")));
}

// --- Footer and print flag.

void S6_3T22025::S6_3_sanCalc12_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_3", "sanCalc12", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// Page 3 prints exactly when page 1 does.
void S6_3T22025::S6_3_PrintS6_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6_3", "PrintS6_3", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S6", "S6_256"), 0.0));
}

}  // namespace sabrenix
