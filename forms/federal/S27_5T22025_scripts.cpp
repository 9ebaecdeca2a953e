// Scripts of Schedule 27 page 5: the capital and labour of a corporation
// generating electrical energy or producing steam for sale, and its profits.
#include "federal/S27_5T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kCapitalGrossUp = 0.85;  // M&P capital divisor
constexpr double kLabourGrossUp = 0.75;   // M&P labour divisor

// 1 when the corporation generates electrical energy or steam for sale.
Decimal steamFlag(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.GetValueBool("S27_WS", "S27_Steam")); }

// 1 when lines 205 and 206 count.
Decimal electricalFlag(ExecutionContext& ctx) { return ctx.GetValue("S27_5", "MPElectrical"); }

}  // namespace

// The amount entered against the cost of capital differs from it.
void S27_5T22025::S27_5_S27_5_11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27_5", "S27_5_11", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S27_5", "S27_5_9"), ctx.GetValue("S27_5", "S27_5_10")));
}

// The salaries counted differ from page 3's.
void S27_5T22025::S27_5_S27_5_14_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27_5", "S27_5_14", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S27_3", "SalariesWages"), ctx.GetValue("S27_5", "S27_5_13")));
}

// The other payments counted differ from page 3's.
void S27_5T22025::S27_5_S27_5_16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S27_5", "S27_5_16", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S27_3", "OtherPayments"), ctx.GetValue("S27_5", "S27_5_15")));
}

// Labour counted: the lesser of page 3's amount and the amount counted, for
// salaries and for other payments, not below 0.
void S27_5T22025::S27_5_S27_5_18_Script(ExecutionContext& ctx) {
  const Decimal salaries = ctx.Minimum({ctx.GetValue("S27_3", "SalariesWages"), ctx.GetValue("S27_5", "S27_5_13")});
  const Decimal other = ctx.Minimum({ctx.GetValue("S27_3", "OtherPayments"), ctx.GetValue("S27_5", "S27_5_15")});
  ctx.Assign("S27_5", "S27_5_18", ctx.CurrentMultiple(), ctx.multiply(ctx.Maximum(0, {ctx.add(salaries, other)}), steamFlag(ctx)));
}

// Line 206: the labour counted divided by 0.75, in whole dollars.
void S27_5T22025::S27_5_S27Line206_Script(ExecutionContext& ctx) {
  const Decimal grossedUp = ctx.Round(ctx.divide(ctx.GetValue("S27_5", "S27_5_18"), kLabourGrossUp), 0);
  ctx.Assign("S27_5", "S27Line206", ctx.CurrentMultiple(), ctx.multiply(grossedUp, electricalFlag(ctx)));
}

// Lines 205 and 206 count when an entry differs from the costs of pages 2
// and 3 and the corporation claims the deduction.
void S27_5T22025::S27_5_MPElectrical_Script(ExecutionContext& ctx) {
  const bool differs = ctx.ToBool(ctx.GetValue("S27_5", "S27_5_11")) || ctx.ToBool(ctx.GetValue("S27_5", "S27_5_14")) ||
                       ctx.ToBool(ctx.GetValue("S27_5", "S27_5_16"));
  const bool eligible = ctx.ToBool(ctx.GetValue("S27", "MPPDEligible"));
  ctx.AssignBool("S27_5", "MPElectrical", ctx.CurrentMultiple(), differs && eligible);
}

void S27_5T22025::S27_5_S27_5_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_1", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_2", "ADJUBI"), steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_5", "S27Line205"), steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_4", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_5", "S27Line206"), steamFlag(ctx)));
}

// Profits: adjusted business income x (205 + 206) / (capital + labour), in
// whole dollars; 0 without capital or labour.
void S27_5T22025::S27_5_MPAProfits_Script(ExecutionContext& ctx) {
  const Decimal costs = ctx.add(ctx.GetValue("S27_5", "S27_5_6"), ctx.GetValue("S27_5", "S27_5_8"));
  Decimal profits = ctx.ToDecimal(0);
  if (ctx.gt(costs, 0.0)) {
    const Decimal counted = ctx.add(ctx.GetValue("S27_5", "S27_5_2"), ctx.GetValue("S27_5", "S27_5_4"));
    profits = ctx.Round(ctx.Divide(ctx.multiply(ctx.GetValue("S27_5", "S27_5_1"), counted), costs), 0);
  }
  ctx.Assign("S27_5", "MPAProfits", ctx.CurrentMultiple(), ctx.multiply(profits, steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_6_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_6", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_2", "Capital"), steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_8_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_8", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_3", "Labour"), steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_9_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_9", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_2", "Capital"), steamFlag(ctx)));
}

// Line 205: the lesser of the cost of capital and the amount entered,
// divided by 0.85, not below 0, in whole dollars.
void S27_5T22025::S27_5_S27Line205_Script(ExecutionContext& ctx) {
  const Decimal lesser = ctx.Minimum({ctx.GetValue("S27_5", "S27_5_9"), ctx.GetValue("S27_5", "S27_5_10")});
  const Decimal grossedUp = ctx.Round(ctx.Maximum(0, {ctx.divide(lesser, kCapitalGrossUp)}), 0);
  ctx.Assign("S27_5", "S27Line205", ctx.CurrentMultiple(), ctx.multiply(grossedUp, electricalFlag(ctx)));
}

// Salaries counted (proposed: page 3's).
void S27_5T22025::S27_5_S27_5_13_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_13", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_3", "SalariesWages"), steamFlag(ctx)));
}

// Other payments counted (proposed: page 3's).
void S27_5T22025::S27_5_S27_5_15_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_5", "S27_5_15", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S27_3", "OtherPayments"), steamFlag(ctx)));
}

void S27_5T22025::S27_5_S27_5_23_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S27_5", "S27_5_23", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
