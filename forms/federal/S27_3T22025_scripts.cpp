// Scripts of Schedule 27 page 3: salaries and wages, other payments, the
// cost of labour and the cost of manufacturing and processing labour.
#include "federal/S27_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The four amounts taken off the salaries block's first amount (amount I).
Decimal salaryDeductions(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.add(ctx.GetValue("S27_3", "MPPD46"), ctx.GetValue("S27_3", "MPPD47")), ctx.GetValue("S27_3", "MPPD48")),
                 ctx.GetValue("S27_3", "MPPD50"));
}

// The three amounts of the other-payments block.
Decimal otherPaymentAmounts(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.GetValue("S27_3", "MPPD55"), ctx.GetValue("S27_3", "MPPD56")), ctx.GetValue("S27_3", "MPPD57"));
}

// The four amounts taken off the other payments.
Decimal otherPaymentDeductions(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.add(ctx.GetValue("S27_3", "MPPD59"), ctx.GetValue("S27_3", "MPPD60")), ctx.GetValue("S27_3", "MPPD61")),
                 ctx.GetValue("S27_3", "MPPD63"));
}

}  // namespace

void S27_3T22025::S27_3_seeCalc144_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "seeCalc144", ctx.CurrentMultiple(), salaryDeductions(ctx));
}

// Amount I.
void S27_3T22025::S27_3_MPPD51_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "MPPD51", ctx.CurrentMultiple(), salaryDeductions(ctx));
}

// The first amount less amount I, not below 0.
void S27_3T22025::S27_3_MPPD52_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_3", "MPPD45"), ctx.GetValue("S27_3", "MPPD51"));
  ctx.Assign("S27_3", "MPPD52", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// Salaries and wages: that amount plus amount J.
void S27_3T22025::S27_3_SalariesWages_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "SalariesWages", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_3", "MPPD52"), ctx.GetValue("S27_3", "MPPD53")));
}

void S27_3T22025::S27_3_seeCalc145_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "seeCalc145", ctx.CurrentMultiple(), otherPaymentAmounts(ctx));
}

void S27_3T22025::S27_3_MPPD58_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "MPPD58", ctx.CurrentMultiple(), otherPaymentAmounts(ctx));
}

void S27_3T22025::S27_3_seeCalc146_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "seeCalc146", ctx.CurrentMultiple(), otherPaymentDeductions(ctx));
}

void S27_3T22025::S27_3_MPPD64_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "MPPD64", ctx.CurrentMultiple(), otherPaymentDeductions(ctx));
}

// Other payments less the amounts taken off them, not below 0.
void S27_3T22025::S27_3_MPPD65_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S27_3", "MPPD58"), ctx.GetValue("S27_3", "MPPD64"));
  ctx.Assign("S27_3", "MPPD65", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// Other payments: that amount plus the amount added.
void S27_3T22025::S27_3_OtherPayments_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "OtherPayments", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_3", "MPPD65"), ctx.GetValue("S27_3", "MPPD66")));
}

// Cost of labour (line 160 through page 1).
void S27_3T22025::S27_3_Labour_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "Labour", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_3", "SalariesWages"), ctx.GetValue("S27_3", "OtherPayments")));
}

void S27_3T22025::S27_3_MPPD73_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_3", "MPPD73", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S27_3", "MPPD70"), ctx.GetValue("S27_3", "MPPD72")));
}

// Cost of M&P labour (line 170 through page 1): the M&P amount divided by
// 0.75 to cents, no more than the cost of labour.
void S27_3T22025::S27_3_MPLabour_Script(ExecutionContext& ctx) {
  const Decimal grossedUp = ctx.Round(ctx.divide(ctx.GetValue("S27_3", "MPPD73"), 0.75), 2);  // M&P labour gross-up
  ctx.Assign("S27_3", "MPLabour", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S27_3", "Labour"), grossedUp}));
}

void S27_3T22025::S27_3_S27_3_30_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27_3", "S27_3_30", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
