// Scripts of Schedule 31's apprenticeship page: the credit per apprentice,
// line 611's filing code and the credit's continuity, deducted third.
#include "federal/S31_11T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, std::string_view field, const Decimal& value) {
  ctx.Assign("S31_11", field, ctx.CurrentMultiple(), value);
}

Decimal tenPercent(ExecutionContext& ctx, const Decimal& salary) {
  return ctx.Round(ctx.multiply(ctx.Maximum(0.0, {salary}), 0.1), 0);  // apprenticeship credit rate
}

}  // namespace

// --- Apprentices table.

void S31_11T22025::S31_11_S31_11_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_6", ctx.CurrentMultiple(), !ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_7")));
}

// 10 % of the eligible salary, a negative one counting as 0.
void S31_11T22025::S31_11_S31_11_10_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_10", tenPercent(ctx, ctx.GetValue("S31_11", "S31_11_9")));
}

void S31_11T22025::S31_11_S31_11_11_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_11", ctx.Minimum({ctx.GetValue("S31_11", "S31_11_10"), ctx.ToDecimal(2000.0)}));  // limit per apprentice
}

void S31_11T22025::S31_11_S31_11_13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_13", ctx.CurrentMultiple(), !ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_14")));
}

// 10 % of the eligible salary, a negative one counting as 0.
void S31_11T22025::S31_11_S31_11_17_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_17", tenPercent(ctx, ctx.GetValue("S31_11", "S31_11_16")));
}

void S31_11T22025::S31_11_S31_11_18_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_18", ctx.Minimum({ctx.GetValue("S31_11", "S31_11_17"), ctx.ToDecimal(2000.0)}));  // limit per apprentice
}

void S31_11T22025::S31_11_S31_11_20_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_20", ctx.CurrentMultiple(), !ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_21")));
}

// 10 % of the eligible salary, a negative one counting as 0.
void S31_11T22025::S31_11_S31_11_24_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_24", tenPercent(ctx, ctx.GetValue("S31_11", "S31_11_23")));
}

void S31_11T22025::S31_11_S31_11_25_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_25", ctx.Minimum({ctx.GetValue("S31_11", "S31_11_24"), ctx.ToDecimal(2000.0)}));  // limit per apprentice
}

void S31_11T22025::S31_11_S31_11_27_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_27", ctx.CurrentMultiple(), !ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_28")));
}

// 10 % of the eligible salary, a negative one counting as 0.
void S31_11T22025::S31_11_S31_11_31_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_31", tenPercent(ctx, ctx.GetValue("S31_11", "S31_11_30")));
}

void S31_11T22025::S31_11_S31_11_32_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_32", ctx.Minimum({ctx.GetValue("S31_11", "S31_11_31"), ctx.ToDecimal(2000.0)}));  // limit per apprentice
}

// Row 1 partly filled: a name without the number or salary, or the reverse.
void S31_11T22025::S31_11_S31_11_12_Script(ExecutionContext& ctx) {
  const bool numberBlank = ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_7"));
  const bool nameBlank = ctx.IfBlank(ctx.GetValueStr("S31_11", "S31_11_8"));
  const bool salaryZero = ctx.equals(ctx.GetValue("S31_11", "S31_11_9"), 0.0);
  const bool partial = numberBlank ? (!nameBlank || !salaryZero) : (nameBlank || salaryZero);
  ctx.AssignBool("S31_11", "S31_11_12", ctx.CurrentMultiple(), partial);
}

// Total of column 605 (line 640).
void S31_11T22025::S31_11_S31_11_34_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_34", ctx.Sum("S31_11", {ctx.GetValue("S31_11", "S31_11_11"), ctx.GetValue("S31_11", "S31_11_18"), ctx.GetValue("S31_11", "S31_11_25"), ctx.GetValue("S31_11", "S31_11_32")}));
}

// --- Line 611 and the filing flags.

void S31_11T22025::S31_11_S31_11_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_3", ctx.CurrentMultiple(), !ctx.GetValueBool("S31_11", "S31Line611"));
}

// Line 611 as filed: 0 without an apprenticeship credit, 2 when answered no, else 1.
void S31_11T22025::S31_11_S31_11_4_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.gt(ctx.GetValue("S31_11", "S31_11_34"), 0.0) || ctx.gt(ctx.GetValue("S31_11", "AppITC"), 0.0);
  Decimal code = ctx.ToDecimal(0.0);
  if (claimed) {
    code = ctx.GetValueBool("S31_11", "S31_11_3") ? ctx.ToDecimal(2.0) : ctx.ToDecimalBool(ctx.GetValueBool("S31_11", "S31Line611"));
  }
  assign(ctx, "S31_11_4", code);
}

void S31_11T22025::S31_11_S31_11_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_1", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S31_11", "S31_11_4"), 0.0));
}

// The credit's part holds an amount.
void S31_11T22025::S31_11_S31_11_36_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S31_11", {ctx.GetValue("S31_11", "S31_11_37"), ctx.GetValue("S31_11", "S31Line612"), ctx.GetValue("S31_11", "S31Line615"),
                 ctx.GetValue("S31_11", "S31_11_40"), ctx.GetValue("S31_11", "S31_11_41"), ctx.GetValue("S31_11", "S31Line625"),
                 ctx.GetValue("S31_11", "S31Line630"), ctx.GetValue("S31_11", "S31Line635"), ctx.GetValue("S31_11", "S31Line640"),
                 ctx.GetValue("S31_11", "S31Line655"), ctx.GetValue("S31_11", "S31_11_47"), ctx.GetValue("S31_11", "AITCNew"),
                 ctx.GetValue("S31_11", "AppITC"), ctx.GetValue("S31_11", "S31Line660"), ctx.GetValue("S31_11", "S31_11_51"),
                 ctx.GetValue("S31_11", "S31_11_52"), ctx.GetValue("S31_11", "AITCUsed"), ctx.GetValue("S31_11", "S31Line690")});
  ctx.AssignBool("S31_11", "S31_11_36", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

void S31_11T22025::S31_11_S31_11_55_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S31_11", "S31_11_55", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S31_11", "S31_11_68"), 0.0));
}

// --- Credit continuity.

// Balance brought forward from the continuity workchart, until the preparer types another.
void S31_11T22025::S31_11_S31_11_37_Script(ExecutionContext& ctx) { assign(ctx, "S31_11_37", ctx.GetValue("S31_ITC", "AITCBF")); }

void S31_11T22025::S31_11_S31_11_40_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_40", ctx.add(ctx.GetValue("S31_11", "S31Line612"), ctx.GetValue("S31_11", "S31Line615")));
}

// Line 625: the balance at the start of the year, never below 0.
void S31_11T22025::S31_11_S31Line625_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.GetValue("S31_11", "S31_11_37"), ctx.GetValue("S31_11", "S31_11_41"));
  assign(ctx, "S31Line625", ctx.Maximum(0.0, {balance}));
}

// The year's new credit: lines 630, 635, 640 and 655.
void S31_11T22025::S31_11_S31_11_47_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_47", ctx.Sum("S31_11", {ctx.GetValue("S31_11", "S31Line630"), ctx.GetValue("S31_11", "S31Line635"),
                                              ctx.GetValue("S31_11", "S31Line640"), ctx.GetValue("S31_11", "S31Line655")}));
}

void S31_11T22025::S31_11_AppITC_Script(ExecutionContext& ctx) {
  assign(ctx, "AppITC", ctx.add(ctx.GetValue("S31_11", "S31Line625"), ctx.GetValue("S31_11", "AITCNew")));
}

// Line 660: deducted from the Part I tax the qualified property and mining
// credits leave, at most the credit available after the carry-back.
void S31_11T22025::S31_11_S31Line660_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.subtract(ctx.GetValue("S31_11", "AppITC"), ctx.GetValue("S31_11", "S31_11_51"));
  Decimal taxLeft = ctx.subtract(ctx.GetValue("T2_7", "ITCPart1Tax"), ctx.GetValue("S31_4", "S31Line260"));
  taxLeft = ctx.subtract(taxLeft, ctx.GetValue("S31_8", "S31Line885"));
  assign(ctx, "S31Line660", ctx.Maximum(0.0, {ctx.Minimum({available, taxLeft})}));
}

void S31_11T22025::S31_11_S31_11_52_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_52", ctx.add(ctx.GetValue("S31_11", "S31Line660"), ctx.GetValue("S31_11", "S31_11_51")));
}

// Line 690: the closing balance, never below 0.
void S31_11T22025::S31_11_S31Line690_Script(ExecutionContext& ctx) {
  const Decimal balance = ctx.subtract(ctx.GetValue("S31_11", "AppITC"), ctx.GetValue("S31_11", "AITCUsed"));
  assign(ctx, "S31Line690", ctx.Maximum(0.0, {balance}));
}

// Carried back to the three previous years: lines 931 to 933.
void S31_11T22025::S31_11_S31_11_68_Script(ExecutionContext& ctx) {
  assign(ctx, "S31_11_68", ctx.Sum("S31_11", {ctx.GetValue("S31_11", "S31Line931"), ctx.GetValue("S31_11", "S31Line932"),
                                              ctx.GetValue("S31_11", "S31Line933")}));
}

// --- Footer.
void S31_11T22025::S31_11_S31_11_69_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S31_11", "S31_11_69", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
