// Scripts of Schedule 7, page 4: specified partnership income (line 450),
// amount R, the income from an active business carried on in Canada and the
// business limit assigned by other corporations (lines 600 to 625).
#include <string>

#include "federal/S7_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Assignments of business limit count for a tax year that starts after
// 21 March 2016 (day 81 of 2016).
bool assignmentsCount(ExecutionContext& ctx) { return ctx.gt(ctx.GetSystemValue("FYStart"), 2016.081); }

// A row of an assigning corporation shows the workchart's block only when
// the block counts; otherwise it stays empty.
void assignedNumber(ExecutionContext& ctx, std::string_view field, bool counts, const std::string& businessNumber) {
  ctx.AssignStr("S7_4", field, ctx.CurrentMultiple(), counts ? businessNumber : std::string());
}

void assignedAmount(ExecutionContext& ctx, std::string_view field, bool counts, const Decimal& amount) {
  ctx.Assign("S7_4", field, ctx.CurrentMultiple(), counts ? amount : ctx.ToDecimal(0.0));
}

// The business number with its spaces removed.
void numberWithoutSpaces(ExecutionContext& ctx, std::string_view field, const std::string& businessNumber) {
  ctx.AssignStr("S7_4", field, ctx.CurrentMultiple(), ctx.StripChar(" ", businessNumber));
}

// Foreign business income, net taxable capital gains, amount O and personal
// services business income: what amount R leaves out of net income.
Decimal notActiveBusinessIncome(ExecutionContext& ctx) {
  return ctx.Sum("S7_4", {ctx.GetValue("S7_4", "ForeignIncome"), ctx.GetValue("S7_4", "S7_37"),
                          ctx.GetValue("S7_4", "S7AmountO"), ctx.GetValue("S7_4", "S7Line520")});
}

}  // namespace

// --- Partnership block.

// Specified partnership income of page 2 (line 350), not below 0.
void S7_4T22025::S7_4_S7_2_84_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_4", "S7_2_84", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.GetValue("S7_2", "S7Line350")}));
}

// Amount M.
void S7_4T22025::S7_4_S7LineM_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_4", "S7_2_84"), ctx.GetValue("S7_4", "S7_2_85"));
  ctx.Assign("S7_4", "S7LineM", ctx.CurrentMultiple(), total);
}

// Line 450: amount M less line 400, not below 0; nothing without positive
// partnership income.
void S7_4T22025::S7_4_S7Line450_Script(ExecutionContext& ctx) {
  const Decimal partnershipIncome = ctx.GetValue("S7_4", "S7_2_84");
  const Decimal excess = ctx.subtract(ctx.GetValue("S7_4", "S7LineM"), ctx.GetValue("S7_4", "S7_2_87"));
  const Decimal line450 = ctx.ToBool(partnershipIncome) ? ctx.Maximum(0.0, {excess}) : ctx.ToDecimal(0.0);
  ctx.Assign("S7_4", "S7Line450", ctx.CurrentMultiple(), line450);
}

// --- Net income block.

// Allowable business investment losses (a negative amount on Schedule 6),
// added back as a positive amount.
void S7_4T22025::S7_4_S7Linek_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_4", "S7Linek", ctx.CurrentMultiple(), ctx.negate(ctx.GetValue("S6_3", "ABIL")));
}

void S7_4T22025::S7_4_S7Linevb_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S7_4", "S7Linej"), ctx.GetValue("S7_4", "S7Linek"));
  ctx.Assign("S7_4", "S7Linevb", ctx.CurrentMultiple(), total);
}

// Amount O: property income (line 032) less exempt income, AgriInvest
// amounts and property losses (lines 042, 052 and 082).
void S7_4T22025::S7_4_S7AmountO_Script(ExecutionContext& ctx) {
  Decimal takenOff = ctx.add(ctx.GetValue("S7", "S7Line042"), ctx.GetValue("S7", "S7Line052"));
  takenOff = ctx.add(takenOff, ctx.GetValue("S7", "S7Line082"));
  ctx.Assign("S7_4", "S7AmountO", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S7", "S7Line032"), takenOff));
}

void S7_4T22025::S7_4_s7_3q1_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_4", "s7_3q1", ctx.CurrentMultiple(), notActiveBusinessIncome(ctx));
}

// The same total carried to the right column.
void S7_4T22025::S7_4_S7_40_Script(ExecutionContext& ctx) {
  ctx.Assign("S7_4", "S7_40", ctx.CurrentMultiple(), notActiveBusinessIncome(ctx));
}

// Amount R.
void S7_4T22025::S7_4_S7LineR_Script(ExecutionContext& ctx) {
  const Decimal amountR = ctx.subtract(ctx.GetValue("S7_4", "S7_35"), ctx.GetValue("S7_4", "S7_40"));
  ctx.Assign("S7_4", "S7LineR", ctx.CurrentMultiple(), amountR);
}

// --- Amounts taken off R.

// Lines 450, 530, 540 and 615.
void S7_4T22025::S7_4_seeCalc42_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S7_4", "S7Linep"), ctx.GetValue("S7_4", "S7Line530"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line540"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line615"));
  ctx.Assign("S7_4", "seeCalc42", ctx.CurrentMultiple(), total);
}

// Income from an active business carried on in Canada: amount R less the
// amounts taken off, plus the business limit assigned to the corporation;
// not below 0 (to T2 line 400).
void S7_4T22025::S7_4_CanadianABI_Script(ExecutionContext& ctx) {
  const Decimal net = ctx.subtract(ctx.GetValue("S7_4", "S7LineR"), ctx.GetValue("S7_4", "S7_44"));
  const Decimal income = ctx.add(net, ctx.GetValue("S7_4", "S7Line625"));
  ctx.Assign("S7_4", "CanadianABI", ctx.CurrentMultiple(), ctx.Maximum({income, ctx.ToDecimal(0.0)}));
}

// --- Corporations that assigned business limit: row n shows workchart
// block n when the block counts.

void S7_4T22025::S7_4_S7Line600_1_Script(ExecutionContext& ctx) {
  assignedNumber(ctx, "S7Line600_1", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC1"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN1"));
}
void S7_4T22025::S7_4_S7Line600rep_1_Script(ExecutionContext& ctx) {
  numberWithoutSpaces(ctx, "S7Line600rep_1", ctx.GetValueStr("S7_4", "S7Line600_1"));
}
void S7_4T22025::S7_4_S7Line610_1_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line610_1", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC1"), ctx.GetValue("S7_WorkChart", "S7CCPCInkm1"));
}
void S7_4T22025::S7_4_S7Line620_1_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line620_1", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC1"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit1"));
}

void S7_4T22025::S7_4_S7Line600_2_Script(ExecutionContext& ctx) {
  assignedNumber(ctx, "S7Line600_2", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC2"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN2"));
}
void S7_4T22025::S7_4_S7Line600rep_2_Script(ExecutionContext& ctx) {
  numberWithoutSpaces(ctx, "S7Line600rep_2", ctx.GetValueStr("S7_4", "S7Line600_2"));
}
void S7_4T22025::S7_4_S7Line610_2_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line610_2", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC2"), ctx.GetValue("S7_WorkChart", "S7CCPCInkm2"));
}
void S7_4T22025::S7_4_S7Line620_2_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line620_2", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC2"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit2"));
}

void S7_4T22025::S7_4_S7Line600_3_Script(ExecutionContext& ctx) {
  assignedNumber(ctx, "S7Line600_3", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC3"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN3"));
}
void S7_4T22025::S7_4_S7Line600rep_3_Script(ExecutionContext& ctx) {
  numberWithoutSpaces(ctx, "S7Line600rep_3", ctx.GetValueStr("S7_4", "S7Line600_3"));
}
void S7_4T22025::S7_4_S7Line610_3_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line610_3", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC3"), ctx.GetValue("S7_WorkChart", "S7CCPCInkm3"));
}
void S7_4T22025::S7_4_S7Line620_3_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line620_3", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC3"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit3"));
}

void S7_4T22025::S7_4_S7Line600_4_Script(ExecutionContext& ctx) {
  assignedNumber(ctx, "S7Line600_4", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC4"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN4"));
}
void S7_4T22025::S7_4_S7Line600rep_4_Script(ExecutionContext& ctx) {
  numberWithoutSpaces(ctx, "S7Line600rep_4", ctx.GetValueStr("S7_4", "S7Line600_4"));
}
void S7_4T22025::S7_4_S7Line610_4_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line610_4", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC4"), ctx.GetValue("S7_WorkChart", "S7CCPCInkm4"));
}
void S7_4T22025::S7_4_S7Line620_4_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line620_4", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC4"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit4"));
}

void S7_4T22025::S7_4_S7Line600_5_Script(ExecutionContext& ctx) {
  assignedNumber(ctx, "S7Line600_5", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC5"), ctx.GetValueStr("S7_WorkChart", "S7CCPCBN5"));
}
void S7_4T22025::S7_4_S7Line600rep_5_Script(ExecutionContext& ctx) {
  numberWithoutSpaces(ctx, "S7Line600rep_5", ctx.GetValueStr("S7_4", "S7Line600_5"));
}
void S7_4T22025::S7_4_S7Line610_5_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line610_5", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC5"), ctx.GetValue("S7_WorkChart", "S7CCPCInkm5"));
}
void S7_4T22025::S7_4_S7Line620_5_Script(ExecutionContext& ctx) {
  assignedAmount(ctx, "S7Line620_5", ctx.GetValueBool("S7_WorkChart", "ValidS7CCPC5"), ctx.GetValue("S7_WorkChart", "S7CCPCLimit5"));
}

// --- Totals, print flag and footer.

// Line 615: income from the assigning corporations (clause 125(1)(a)(i)(B)).
void S7_4T22025::S7_4_S7Line615_Script(ExecutionContext& ctx) {
  const bool counts = assignmentsCount(ctx);
  Decimal total = ctx.add(ctx.GetValue("S7_4", "S7Line610_1"), ctx.GetValue("S7_4", "S7Line610_2"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line610_3"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line610_4"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line610_5"));
  ctx.Assign("S7_4", "S7Line615", ctx.CurrentMultiple(), counts ? total : ctx.ToDecimal(0.0));
}

// Line 625: business limit assigned to the corporation.
void S7_4T22025::S7_4_S7Line625_Script(ExecutionContext& ctx) {
  const bool counts = assignmentsCount(ctx);
  Decimal total = ctx.add(ctx.GetValue("S7_4", "S7Line620_1"), ctx.GetValue("S7_4", "S7Line620_2"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line620_3"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line620_4"));
  total = ctx.add(total, ctx.GetValue("S7_4", "S7Line620_5"));
  ctx.Assign("S7_4", "S7Line625", ctx.CurrentMultiple(), counts ? total : ctx.ToDecimal(0.0));
}

void S7_4T22025::S7_4_seeCalc422_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S7_4", "seeCalc422", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
