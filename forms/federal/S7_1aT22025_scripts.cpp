// Scripts of the print page of Schedule 7's adjusted aggregate investment
// income (lines 705 to 745) and foreign investment income (lines 001 to 069).
#include "federal/S7_1aT22025.h"
#include "federal/schedule7_print_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Adjusted aggregate investment income, lines 705 to 745.

// Amount F: line 705 less line 710, not below 0.
void S7_1aT22025::S7_1a_S7LineF_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7Line705"), ctx.GetValue("S7_1a", "S7Line710"));
  ctx.Assign("S7_1a", "S7LineF", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Line 715: income from property, Canadian and foreign.
void S7_1aT22025::S7_1a_S7Line715_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_WorkChart", "S7_715DE"), ctx.GetValue("S7_WorkChart", "S7Line019DE"));
  ctx.Assign("S7_1a", "S7Line715", ctx.CurrentMultiple(), total);
}

// Line 720: exempt income, Canadian and foreign.
void S7_1aT22025::S7_1a_S7Line720_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_WorkChart", "S7_720DE"), ctx.GetValue("S7_WorkChart", "S7Line029DE"));
  ctx.Assign("S7_1a", "S7Line720", ctx.CurrentMultiple(), total);
}

// Line 730: dividends from connected corporations and foreign taxable
// dividends deductible.
void S7_1aT22025::S7_1a_S7Line730_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_WorkChart", "S7_730DE"), ctx.GetValue("S7_WorkChart", "ForDividendIncomeDE"));
  ctx.Assign("S7_1a", "S7Line730", ctx.CurrentMultiple(), total);
}

// Line 735: trust income that is property income, Canadian and foreign.
void S7_1aT22025::S7_1a_S7Line735_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_WorkChart", "S7_735DE"), ctx.GetValue("S7_WorkChart", "S7Line059DE"));
  ctx.Assign("S7_1a", "S7Line735", ctx.CurrentMultiple(), total);
}

// Lines 720 + 725 + 730 + 735 (amount G before it is carried over).
void S7_1aT22025::S7_1a_S7LineGa_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S7_1a", "S7Line720"), ctx.GetValue("S7_1a", "S7Line725"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line730"));
  total = ctx.add(total, ctx.GetValue("S7_1a", "S7Line735"));
  ctx.Assign("S7_1a", "S7LineGa", ctx.CurrentMultiple(), total);
}

// Line 715 less amount G; may be negative (amount H before it is carried over).
void S7_1aT22025::S7_1a_S7LineHa_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7Line715"), ctx.GetValue("S7_1a", "S7LineG"));
  ctx.Assign("S7_1a", "S7LineHa", ctx.CurrentMultiple(), net);
}

// Amount I: amounts H and F.
void S7_1aT22025::S7_1a_S7LineI_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_1a", "S7LineI", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S7_1a", "S7LineH"), ctx.GetValue("S7_1a", "S7LineF")));
}

// Line 745: adjusted aggregate investment income: amount I less the losses
// from property (line 740), plus the amount deducted under subsection 91(4)
// (line 741); not below 0.
void S7_1aT22025::S7_1a_S7Line745_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7LineI"), ctx.GetValue("S7_1a", "S7Line740"));
  const Decimal adjusted = ctx.add(net, ctx.GetValue("S7_1a", "S7Line741"));
  ctx.Assign("S7_1a", "S7Line745", ctx.CurrentMultiple(), ctx.Maximum(0.0, {adjusted}));
}

// --- Foreign investment income, lines 001 to 069.

// Net foreign taxable capital gains, not below 0.
void S7_1aT22025::S7_1a_S7_11_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7Line001"), ctx.GetValue("S7_1a", "S7Line009"));
  ctx.Assign("S7_1a", "S7_11", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Exempt income, dividends deductible and trust income, with page 2's
// foreign property-loss placeholders (both 0), in the left column.
void S7_1aT22025::S7_1a_S7_23_Script(ExecutionContext& ctx) {
  const Decimal placeholders = ctx.add(ctx.GetValue("S7_2", "WebS7RealPropertyLossesF"), ctx.GetValue("S7_2", "WebS7OtherPropertyLossesF"));
  Decimal exclusions = ctx.add(ctx.GetValue("S7_1a", "S7Line029"), ctx.GetValue("S7_1a", "ForDividendIncome"));
  exclusions = ctx.add(exclusions, ctx.GetValue("S7_1a", "S7Line059"));
  ctx.Assign("S7_1a", "S7_23", ctx.CurrentMultiple(), ctx.add(placeholders, exclusions));
}

// Exempt income, dividends deductible and trust income, in the middle column.
void S7_1aT22025::S7_1a_s7_2w1_Script(ExecutionContext& ctx) {
  Decimal exclusions = ctx.add(ctx.GetValue("S7_1a", "S7Line029"), ctx.GetValue("S7_1a", "ForDividendIncome"));
  exclusions = ctx.add(exclusions, ctx.GetValue("S7_1a", "S7Line059"));
  ctx.Assign("S7_1a", "s7_2w1", ctx.CurrentMultiple(), exclusions);
}

// Foreign property income less the exclusions; may be negative.
void S7_1aT22025::S7_1a_seeCalc222x_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7Line019"), ctx.GetValue("S7_1a", "S7_23"));
  ctx.Assign("S7_1a", "seeCalc222x", ctx.CurrentMultiple(), net);
}

// The same difference carried to the right column.
void S7_1aT22025::S7_1a_S7_25_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7Line019"), ctx.GetValue("S7_1a", "S7_23"));
  ctx.Assign("S7_1a", "S7_25", ctx.CurrentMultiple(), net);
}

void S7_1aT22025::S7_1a_S7_27_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_1a", "S7_27", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S7_1a", "S7_11"), ctx.GetValue("S7_1a", "S7_25")));
}

// Foreign investment income, not below 0 (to T2 line 445).
void S7_1aT22025::S7_1a_ForInvestmentIncome_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_1a", "S7_27"), ctx.GetValue("S7_1a", "S7Line069"));
  ctx.Assign("S7_1a", "ForInvestmentIncome", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// --- Footer and print flag.

void S7_1aT22025::S7_1a_seeCalc100_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7_1a", "seeCalc100", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S7_1aT22025::S7_1a_PrintS7_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S7_1a", "PrintS7_1", ctx.CurrentMultiple(), schedule7PagePrints(ctx));
}

}  // namespace sabrenix
