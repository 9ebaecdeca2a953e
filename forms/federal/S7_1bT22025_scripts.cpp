// Scripts of the second print page of Schedule 7's foreign investment income.
#include "federal/S7_1bT22025.h"
#include "federal/schedule7_print_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Foreign investment income, lines 001 to 069.

// Net foreign taxable capital gains, not below 0.
void S7_1bT22025::S7_1b_S7_11_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1b", "S7Line001"), ctx.GetValue("S7_1b", "S7Line009"));
  ctx.Assign("S7_1b", "S7_11", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Exempt income, dividends deductible and trust income, with page 2's
// foreign property-loss placeholders (both 0), in the left column.
void S7_1bT22025::S7_1b_S7_23_Script(ExecutionContext& ctx) {
  const Decimal placeholders = ctx.add(ctx.GetValue("S7_2", "WebS7RealPropertyLossesF"), ctx.GetValue("S7_2", "WebS7OtherPropertyLossesF"));
  Decimal exclusions = ctx.add(ctx.GetValue("S7_1b", "S7Line029"), ctx.GetValue("S7_1b", "ForDividendIncome"));
  exclusions = ctx.add(exclusions, ctx.GetValue("S7_1b", "S7Line059"));
  ctx.Assign("S7_1b", "S7_23", ctx.CurrentMultiple(), ctx.add(placeholders, exclusions));
}

// Exempt income, dividends deductible and trust income, in the middle column.
void S7_1bT22025::S7_1b_s7_2w1_Script(ExecutionContext& ctx) {
  Decimal exclusions = ctx.add(ctx.GetValue("S7_1b", "S7Line029"), ctx.GetValue("S7_1b", "ForDividendIncome"));
  exclusions = ctx.add(exclusions, ctx.GetValue("S7_1b", "S7Line059"));
  ctx.Assign("S7_1b", "s7_2w1", ctx.CurrentMultiple(), exclusions);
}

// Foreign property income less the exclusions; may be negative.
void S7_1bT22025::S7_1b_seeCalc222x_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1b", "S7Line019"), ctx.GetValue("S7_1b", "S7_23"));
  ctx.Assign("S7_1b", "seeCalc222x", ctx.CurrentMultiple(), net);
}

// The same difference carried to the right column.
void S7_1bT22025::S7_1b_S7_25_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1b", "S7Line019"), ctx.GetValue("S7_1b", "S7_23"));
  ctx.Assign("S7_1b", "S7_25", ctx.CurrentMultiple(), net);
}

void S7_1bT22025::S7_1b_S7_27_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_1b", "S7_27", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S7_1b", "S7_11"), ctx.GetValue("S7_1b", "S7_25")));
}

// Foreign investment income, not below 0 (to T2 line 445).
void S7_1bT22025::S7_1b_ForInvestmentIncome_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1b", "S7_27"), ctx.GetValue("S7_1b", "S7Line069"));
  ctx.Assign("S7_1b", "ForInvestmentIncome", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// --- Footer and print flag.

void S7_1bT22025::S7_1b_seeCalc101_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7_1b", "seeCalc101", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S7_1bT22025::S7_1b_PrintS7_1b_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7_1b", "PrintS7_1b", ctx.CurrentMultiple(), schedule7PagePrints(ctx));
}

}  // namespace sabrenix
