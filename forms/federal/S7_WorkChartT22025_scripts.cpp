// Scripts of the active income workchart: the defaults of its amounts and
// the flags and texts of the blocks of corporations that assigned business
// limit.
#include <string>

#include "federal/S7_WorkChartT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A block's values, read together: its name, business number, income and
// business limit.
struct AssigningCorporation {
  bool hasName;
  bool hasNumber;
  bool hasIncome;
  bool hasLimit;
};

AssigningCorporation block(ExecutionContext& ctx, const std::string& name, const std::string& number, const Decimal& income,
                           const Decimal& limit) {
  return {!ctx.IfBlank(name), !ctx.IfBlank(number), ctx.gt(income, 0.0), ctx.gt(limit, 0.0)};
}

// Assignments of business limit count for a tax year that starts after
// 21 March 2016 (day 81 of 2016).
bool startsAfterAssignmentRule(ExecutionContext& ctx) { return ctx.gt(ctx.GetSystemValue("FYStart"), 2016.081); }

// The block counts when its Yes is selected, the year qualifies and the
// block is wholly filled.
void storeCounts(ExecutionContext& ctx, std::string_view flag, bool yes, bool yearQualifies, const AssigningCorporation& c) {
  const bool counts = yes && yearQualifies && c.hasName && c.hasNumber && c.hasIncome && c.hasLimit;
  ctx.AssignBool("S7_WorkChart", flag, ctx.CurrentMultiple(), counts);
}

// The block is partly filled: something, but not everything, is entered.
void storePartlyFilled(ExecutionContext& ctx, std::string_view flag, const AssigningCorporation& c) {
  const bool any = c.hasName || c.hasNumber || c.hasIncome || c.hasLimit;
  const bool all = c.hasName && c.hasNumber && c.hasIncome && c.hasLimit;
  ctx.AssignBool("S7_WorkChart", flag, ctx.CurrentMultiple(), any && !all);
}

// The No button shows the opposite of Yes.
void storeNo(ExecutionContext& ctx, std::string_view button, bool yes) {
  ctx.AssignBool("S7_WorkChart", button, ctx.CurrentMultiple(), yes == ctx.ToBool(0.0));
}

// A block's label names its corporation (its first 50 characters), or the
// fallback while the name is blank.
void nameLabel(ExecutionContext& ctx, const std::string& name, std::string_view fallback) {
  const std::string shown = ctx.IfBlank(name) ? std::string(fallback) : name;
  ctx.FormatLabel({ctx.LeftString(shown, 50)});
}

constexpr std::string_view kNumberFallback = "the corporation";
constexpr std::string_view kAmountFallback = "the corporation identified above";

// Property losses from page 2's placeholders (both 0 as page 2 computes them).
Decimal partnershipPropertyLosses(ExecutionContext& ctx) {
  return ctx.add(ctx.GetValue("S7_2", "WebS7RealPropertyLossesF"), ctx.GetValue("S7_2", "WebS7OtherPropertyLossesF"));
}

}  // namespace

// --- Defaults of the amounts.

// Total income from property: the dividends deductible of T2 line 320, with
// the property-income placeholders of page 1.
void S7_WorkChartT22025::S7_WorkChart_S7Line032DE_Script(ExecutionContext& ctx) {
  Decimal income = ctx.add(ctx.GetValue("T2_3", "Line320"), ctx.GetValue("S7", "WebS7RealPropertyincome"));
  income = ctx.add(income, ctx.GetValue("S7", "WebS7OtherPropertyIncome"));
  income = ctx.add(income, ctx.GetValue("S7", "S7Line032SInv"));
  ctx.Assign("S7_WorkChart", "S7Line032DE", ctx.CurrentMultiple(), income);
}

// Taxable dividends deductible: Schedule 3's subtotal 1C.
void S7_WorkChartT22025::S7_WorkChart_S7Line062DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7Line062DE", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3Line1C"));
}

// Total losses from property: page 1's placeholders.
void S7_WorkChartT22025::S7_WorkChart_S7Line082DE_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.add(ctx.GetValue("S7", "WebS7RealPropertyLosses"), ctx.GetValue("S7", "WebS7OtherPropertyLosses"));
  ctx.Assign("S7_WorkChart", "S7Line082DE", ctx.CurrentMultiple(), losses);
}

// Line 705: eligible taxable capital gains less half the gains on active
// assets (other property, shares, real estate); not below 0.
void S7_WorkChartT22025::S7_WorkChart_S7_705DE_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.add(ctx.GetValue("S6W4", "ActiveAssetGTotal"), ctx.GetValue("S6W1", "ActiveAssetSharesGTotal"));
  gains = ctx.add(gains, ctx.GetValue("S6W2", "ActiveAssetREGTotal"));
  const Decimal taxable = ctx.multiply(gains, 0.5);  // inclusion rate 1/2
  const Decimal eligible = ctx.subtract(ctx.GetValue("S7", "S7Line002"), taxable);
  ctx.Assign("S7_WorkChart", "S7_705DE", ctx.CurrentMultiple(), ctx.Maximum(0.0, {eligible}));
}

// Line 710: eligible allowable capital losses less half the losses on
// active assets (kept as negative totals); not below 0.
void S7_WorkChartT22025::S7_WorkChart_S7_710DE_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.negate(ctx.GetValue("S6W4", "ActiveAssetLTotal"));
  losses = ctx.add(losses, ctx.negate(ctx.GetValue("S6W1", "ActiveAssetSharesLTotal")));
  losses = ctx.add(losses, ctx.negate(ctx.GetValue("S6W2", "ActiveAssetRELTotal")));
  const Decimal allowable = ctx.multiply(losses, 0.5);  // inclusion rate 1/2
  const Decimal eligible = ctx.subtract(ctx.GetValue("S7", "S7Line012"), allowable);
  ctx.Assign("S7_WorkChart", "S7_710DE", ctx.CurrentMultiple(), ctx.Maximum(0.0, {eligible}));
}

// Lines 715, 720 and 725 propose the amounts of the first section.
void S7_WorkChartT22025::S7_WorkChart_S7_715DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7_715DE", ctx.CurrentMultiple(), ctx.GetValue("S7_WorkChart", "S7Line032DE"));
}

void S7_WorkChartT22025::S7_WorkChart_S7_720DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7_720DE", ctx.CurrentMultiple(), ctx.GetValue("S7_WorkChart", "S7Line042DE"));
}

void S7_WorkChartT22025::S7_WorkChart_S7_725DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7_725DE", ctx.CurrentMultiple(), ctx.GetValue("S7_WorkChart", "S7Line052DE"));
}

// Line 730: dividends from connected corporations (Schedule 3, 1A).
void S7_WorkChartT22025::S7_WorkChart_S7_730DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7_730DE", ctx.CurrentMultiple(), ctx.GetValue("S3A", "S3Line1A"));
}

// Foreign property income: page 2's placeholders (0 as page 2 computes them).
void S7_WorkChartT22025::S7_WorkChart_S7Line019DE_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.add(ctx.GetValue("S7_2", "WebS7RealPropertyincomeF"), ctx.GetValue("S7_2", "WebS7OtherPropertyIncomeF"));
  ctx.Assign("S7_WorkChart", "S7Line019DE", ctx.CurrentMultiple(), income);
}

// Foreign property losses: page 2's placeholders.
void S7_WorkChartT22025::S7_WorkChart_S7Line069DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7Line069DE", ctx.CurrentMultiple(), partnershipPropertyLosses(ctx));
}

// Lines 530 and 540 have no source of their own: they propose page 2's
// placeholders, 0 until the preparer keys an amount.
void S7_WorkChartT22025::S7_WorkChart_S7Line530DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7Line530DE", ctx.CurrentMultiple(), partnershipPropertyLosses(ctx));
}

void S7_WorkChartT22025::S7_WorkChart_S7Line540DE_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7Line540DE", ctx.CurrentMultiple(), partnershipPropertyLosses(ctx));
}

// --- Blocks of the corporations that assigned business limit. Yes is
// proposed in blocks 1 to 4; block 5 holds only what the preparer selects.

// Block 1.
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk1Yes_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7CCPCChk1Yes", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk1No_Script(ExecutionContext& ctx) {
  storeNo(ctx, "S7CCPCChk1No", ctx.GetValueBool("S7_WorkChart", "S7CCPCChk1Yes"));
}
void S7_WorkChartT22025::S7_WorkChart_ValidS7CCPC1_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("S7_WorkChart", "S7CCPCChk1Yes");
  const bool yearQualifies = startsAfterAssignmentRule(ctx);
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName1"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN1"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm1"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit1"));
  storeCounts(ctx, "ValidS7CCPC1", yes, yearQualifies, c);
}
void S7_WorkChartT22025::S7_WorkChart_ErrS7CCPC1_Script(ExecutionContext& ctx) {
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName1"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN1"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm1"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit1"));
  storePartlyFilled(ctx, "ErrS7CCPC1", c);
}
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel52_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName1"), kNumberFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel53_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName1"), kAmountFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel51_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName1"), kAmountFallback); }

// Block 2.
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk2Yes_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7CCPCChk2Yes", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk2No_Script(ExecutionContext& ctx) {
  storeNo(ctx, "S7CCPCChk2No", ctx.GetValueBool("S7_WorkChart", "S7CCPCChk2Yes"));
}
void S7_WorkChartT22025::S7_WorkChart_ValidS7CCPC2_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("S7_WorkChart", "S7CCPCChk2Yes");
  const bool yearQualifies = startsAfterAssignmentRule(ctx);
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName2"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN2"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm2"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit2"));
  storeCounts(ctx, "ValidS7CCPC2", yes, yearQualifies, c);
}
void S7_WorkChartT22025::S7_WorkChart_ErrS7CCPC2_Script(ExecutionContext& ctx) {
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName2"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN2"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm2"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit2"));
  storePartlyFilled(ctx, "ErrS7CCPC2", c);
}
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel58_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName2"), kNumberFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel54_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName2"), kAmountFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel57_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName2"), kAmountFallback); }

// Block 3.
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk3Yes_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7CCPCChk3Yes", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk3No_Script(ExecutionContext& ctx) {
  storeNo(ctx, "S7CCPCChk3No", ctx.GetValueBool("S7_WorkChart", "S7CCPCChk3Yes"));
}
void S7_WorkChartT22025::S7_WorkChart_ValidS7CCPC3_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("S7_WorkChart", "S7CCPCChk3Yes");
  const bool yearQualifies = startsAfterAssignmentRule(ctx);
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName3"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN3"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm3"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit3"));
  storeCounts(ctx, "ValidS7CCPC3", yes, yearQualifies, c);
}
void S7_WorkChartT22025::S7_WorkChart_ErrS7CCPC3_Script(ExecutionContext& ctx) {
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName3"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN3"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm3"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit3"));
  storePartlyFilled(ctx, "ErrS7CCPC3", c);
}
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel61_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName3"), kNumberFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel59_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName3"), kAmountFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel60_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName3"), kAmountFallback); }

// Block 4.
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk4Yes_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "S7CCPCChk4Yes", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk4No_Script(ExecutionContext& ctx) {
  storeNo(ctx, "S7CCPCChk4No", ctx.GetValueBool("S7_WorkChart", "S7CCPCChk4Yes"));
}
void S7_WorkChartT22025::S7_WorkChart_ValidS7CCPC4_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("S7_WorkChart", "S7CCPCChk4Yes");
  const bool yearQualifies = startsAfterAssignmentRule(ctx);
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName4"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN4"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm4"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit4"));
  storeCounts(ctx, "ValidS7CCPC4", yes, yearQualifies, c);
}
void S7_WorkChartT22025::S7_WorkChart_ErrS7CCPC4_Script(ExecutionContext& ctx) {
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName4"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN4"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm4"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit4"));
  storePartlyFilled(ctx, "ErrS7CCPC4", c);
}
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel98_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName4"), kNumberFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel62_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName4"), kAmountFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel63_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName4"), kAmountFallback); }

// Block 5.
void S7_WorkChartT22025::S7_WorkChart_S7CCPCChk5No_Script(ExecutionContext& ctx) {
  storeNo(ctx, "S7CCPCChk5No", ctx.GetValueBool("S7_WorkChart", "S7CCPCChk5Yes"));
}
void S7_WorkChartT22025::S7_WorkChart_ValidS7CCPC5_Script(ExecutionContext& ctx) {
  const bool yes = ctx.GetValueBool("S7_WorkChart", "S7CCPCChk5Yes");
  const bool yearQualifies = startsAfterAssignmentRule(ctx);
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName5"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN5"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm5"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit5"));
  storeCounts(ctx, "ValidS7CCPC5", yes, yearQualifies, c);
}
void S7_WorkChartT22025::S7_WorkChart_ErrS7CCPC5_Script(ExecutionContext& ctx) {
  const AssigningCorporation c = block(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName5"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN5"),
                                       ctx.GetValue("S7_WorkChart", "S7CCPCInkm5"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit5"));
  storePartlyFilled(ctx, "ErrS7CCPC5", c);
}
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel101_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName5"), kNumberFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel99_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName5"), kAmountFallback); }
void S7_WorkChartT22025::S7_WorkChart_seeScrLabel100_Script(ExecutionContext& ctx) { nameLabel(ctx, ctx.GetValueStr("S7_WorkChart", "S7CCPCName5"), kAmountFallback); }

// --- Last box.

// The workchart never prints.
void S7_WorkChartT22025::S7_WorkChart_PrintS7Workchart_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_WorkChart", "PrintS7Workchart", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// The link to the partnerships' workchart.
void S7_WorkChartT22025::S7_WorkChart_seeCalc229_Script(ExecutionContext& ctx) { ctx.AssignStr("S7_WorkChart", "seeCalc229", ctx.CurrentMultiple(), "Partners"); }

}  // namespace sabrenix
