// Scripts of Schedule 1 page 3: the book income of subsidiaries, joint
// ventures and partnerships, the resource deductions, amount E, and the
// net income before resource deductions.
#include "federal/S1_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Book income of joint ventures (code 8234) or partnerships (8235) when
// positive; a loss is added back on page 2 instead.
Decimal jointVentureIncome(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("G8299_1", "G8299_8234");
  return ctx.gt(income, 0.0) ? income : ctx.ToDecimal(0);
}

Decimal partnershipIncome(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("G8299_1", "G8299_8235");
  return ctx.gt(income, 0.0) ? income : ctx.ToDecimal(0);
}

}  // namespace

// Net income before the resource deductions, the base of Schedule 12's
// depletion limit. Page 1's own figures net of line 499 hold the depletion
// this base limits, so the base is rebuilt from amount B and the page-1
// deductions other than lines 407, 416 (taken off), 418 and 499; then the
// page's non-resource deductions other than line 350 and the other
// deductions come off. Nothing of it reads the depletion back.
void S1_3T22025::S1_3_NIPreResource_Script(ExecutionContext& ctx) {
  const Decimal amountB = ctx.add(ctx.GetValue("S1", "NetEarnings"), ctx.GetValue("S1", "S1_38"));
  const Decimal pageOneDeductions =
      ctx.Sum("S1", {ctx.GetValue("S1", "S1Line401"), ctx.GetValue("S1", "S1Line402"), ctx.GetValue("S1", "S1CCA"),
                     ctx.GetValue("S1", "S1Line404"), ctx.GetValue("S1", "S1Line406"), ctx.GetValue("S1", "S1Line408"),
                     ctx.GetValue("S1", "S1Line409"), ctx.GetValue("S1", "S1Line410"), ctx.GetValue("S1", "S1Line411"),
                     ctx.GetValue("S1", "S1Line413"), ctx.GetValue("S1", "S1LessReserves"), ctx.GetValue("S1", "S1Line416"),
                     ctx.GetValue("S1", "S1Line417")});
  const Decimal netIncome = ctx.subtract(amountB, pageOneDeductions);
  const Decimal deducted = ctx.Sum(
      "S1_3", {ctx.GetValue("S1_3", "S1Line300"), ctx.GetValue("S1_3", "S1Line301"), ctx.GetValue("S1_3", "S1Line302"),
               ctx.GetValue("S1_3", "S1Line303"), ctx.GetValue("S1_3", "S1Line304"),
               ctx.add(jointVentureIncome(ctx), partnershipIncome(ctx)),
               ctx.GetValue("S1_3", "S1Line306"), ctx.GetValue("S1_3", "S1Line307"), ctx.GetValue("S1_3", "S1Line309"),
               ctx.GetValue("S1_3", "S1Line310"), ctx.GetValue("S1_3", "S1Line311"), ctx.GetValue("S1_3", "S1Line312"),
               ctx.GetValue("S1_3", "S1Line313"), ctx.GetValue("S1_3", "S1Line314"), ctx.GetValue("S1_3", "S1Line315"),
               ctx.GetValue("S1_3", "S1Line316"), ctx.GetValue("S1_3", "S1Line347")});
  ctx.Assign("S1_3", "NIPreResource", ctx.CurrentMultiple(), ctx.subtract(netIncome, deducted));
}

// How many pages of the schedule hold amounts: page 1, and pages 2 and 3
// when their totals are above 0.
void S1_3T22025::S1_3_S1nPages_Script(ExecutionContext& ctx) {
  const Decimal additionsPage = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("S1_2", "S1Additions"), 0.0));
  const Decimal deductionsPage = ctx.ToDecimalBool(ctx.gt(ctx.GetValue("S1_3", "S1Deductions"), 0.0));
  ctx.Assign("S1_3", "S1nPages", ctx.CurrentMultiple(), ctx.add(ctx.add(additionsPage, deductionsPage), 1.0));
}

// The page prints exactly when page 1 prints.
void S1_3T22025::S1_3_S1_3_39_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1_3", "S1_3_39", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S1", "PrintS1_1"), 0.0));
}

// Line 306: net equity income of subsidiaries and affiliates over all
// operations, not below 0 (a net loss goes to line 110).
void S1_3T22025::S1_3_S1Line306_Script(ExecutionContext& ctx) {
  const Decimal equity = ctx.SumAllCondionally("G8299_1", "G8299_8232", "", "=", 0);
  ctx.Assign("S1_3", "S1Line306", ctx.CurrentMultiple(), ctx.Maximum({equity, ctx.ToDecimal(0)}));
}

// Line 348: book income of joint ventures.
void S1_3T22025::S1_3_S1Line348_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_3", "S1Line348", ctx.CurrentMultiple(), jointVentureIncome(ctx));
}

// Line 349: book income of partnerships.
void S1_3T22025::S1_3_S1Line349_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_3", "S1Line349", ctx.CurrentMultiple(), partnershipIncome(ctx));
}

// Line 340: Canadian development expenses (Schedule 12).
void S1_3T22025::S1_3_S1Line340_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.GetValue("S12_3", "S12Line345");
  const Decimal other = ctx.GetValue("S12_3", "S12Line395");
  ctx.Assign("S1_3", "S1Line340", ctx.CurrentMultiple(), ctx.add(claimed, other));
}

// Line 341: Canadian exploration expenses (Schedule 12).
void S1_3T22025::S1_3_S1Line341_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.GetValue("S12_2", "S12Line245");
  const Decimal other = ctx.GetValue("S12_2", "S12Line295");
  ctx.Assign("S1_3", "S1Line341", ctx.CurrentMultiple(), ctx.add(claimed, other));
}

// Line 342: Canadian oil and gas property expenses (Schedule 12).
void S1_3T22025::S1_3_S1Line342_Script(ExecutionContext& ctx) {
  const Decimal claimed = ctx.GetValue("S12_4", "S12Line445");
  const Decimal other = ctx.GetValue("S12_4", "S12Line495");
  ctx.Assign("S1_3", "S1Line342", ctx.CurrentMultiple(), ctx.add(claimed, other));
}

// Line 344: depletion (Schedule 12).
void S1_3T22025::S1_3_S1Line344_Script(ExecutionContext& ctx) {
  const Decimal line140 = ctx.GetValue("S12", "S12Line140");
  const Decimal line115 = ctx.GetValue("S12", "S12Line115");
  const Decimal line170 = ctx.GetValue("S12", "S12Line170");
  ctx.Assign("S1_3", "S1Line344", ctx.CurrentMultiple(), ctx.add(ctx.add(line140, line115), line170));
}

// Line 396: total of the other deductions.
void S1_3T22025::S1_3_S1Line396_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S1_3", {ctx.GetValue("S1_3", "S1Line390"), ctx.GetValue("S1_3", "S1Line391"), ctx.GetValue("S1_3", "S1Line392"),
                                         ctx.GetValue("S1_3", "S1Line393"), ctx.GetValue("S1_3", "S1Line394")});
  ctx.Assign("S1_3", "S1Line396", ctx.CurrentMultiple(), total);
}

// Amount E: every deduction of the page (to line 499 on page 1).
void S1_3T22025::S1_3_S1Deductions_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1_3", {ctx.GetValue("S1_3", "S1Line350"), ctx.GetValue("S1_3", "S1Line300"), ctx.GetValue("S1_3", "S1Line301"),
               ctx.GetValue("S1_3", "S1Line302"), ctx.GetValue("S1_3", "S1Line303"), ctx.GetValue("S1_3", "S1Line304"),
               ctx.GetValue("S1_3", "S1Line306"), ctx.GetValue("S1_3", "S1Line307"), ctx.GetValue("S1_3", "S1Line309"),
               ctx.GetValue("S1_3", "S1Line310"), ctx.GetValue("S1_3", "S1Line311"), ctx.GetValue("S1_3", "S1Line312"),
               ctx.GetValue("S1_3", "S1Line313"), ctx.GetValue("S1_3", "S1Line314"), ctx.GetValue("S1_3", "S1Line315"),
               ctx.GetValue("S1_3", "S1Line316"), ctx.GetValue("S1_3", "S1Line347"), ctx.GetValue("S1_3", "S1Line340"),
               ctx.GetValue("S1_3", "S1Line341"), ctx.GetValue("S1_3", "S1Line342"), ctx.GetValue("S1_3", "S1Line344"),
               ctx.GetValue("S1_3", "S1Line345"), ctx.GetValue("S1_3", "S1Line348"), ctx.GetValue("S1_3", "S1Line349"),
               ctx.GetValue("S1_3", "S1Line390"), ctx.GetValue("S1_3", "S1Line391"), ctx.GetValue("S1_3", "S1Line392"),
               ctx.GetValue("S1_3", "S1Line393"), ctx.GetValue("S1_3", "S1Line394")});
  ctx.Assign("S1_3", "S1Deductions", ctx.CurrentMultiple(), total);
}

void S1_3T22025::S1_3_S1_3_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S1_3", "S1_3_40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
