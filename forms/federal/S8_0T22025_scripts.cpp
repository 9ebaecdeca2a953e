// Scripts of Schedule 8's immediate expensing page: the heading, the copy
// count, lines 101 and 105, the allocation rows, line 120's total and the
// corporation's immediate expensing limit on line 125.
#include "federal/S8_0T22025.h"
#include "federal/cca_class_scripts.h"
#include "federal/schedule8_scripts.h"
#include "frame/version_stamp.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Entries of the allocation list: the associated corporations, then the EPOPs.
Decimal associatedCount(ExecutionContext& ctx) {
  return ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("AssociateWorkchart", "ValidAssocInsForS8"))), 3.0);
}
Decimal epopCount(ExecutionContext& ctx) {
  return ctx.Divide(static_cast<double>(ctx.Length(ctx.GetValueStr("EPOP_1", "ValidEpopInstForS8"))), 3.0);
}

// The list position row `row` of the copy in hand shows (row 1 of the first
// copy, position 0, is the corporation itself).
Decimal listPosition(ExecutionContext& ctx, int row) {
  return ctx.add(ctx.multiply(ctx.ToDecimal(ctx.CurrentMultiple()), 8.0), static_cast<double>(row - 1));
}

std::string nameAt(ExecutionContext& ctx, int row) {
  return ctx.LeftString(ctx.GetFunctionValueString("S8_0", "S8ArgumentStr", listPosition(ctx, row), 1.0), 120.0);
}
std::string numberAt(ExecutionContext& ctx, int row) {
  return ctx.GetFunctionValueString("S8_0", "S8ArgumentStr", listPosition(ctx, row), 2.0);
}
Decimal shareAt(ExecutionContext& ctx, int row) {
  return ctx.Value(ctx.GetFunctionValueString("S8_0", "S8ArgumentValue", listPosition(ctx, row)));
}

bool isCorporationRow(ExecutionContext& ctx) { return ctx.CurrentMultiple() == 0; }

// A row is filled when it has both a name and a number.
bool isFilledRow(ExecutionContext& ctx, const std::string& name, const std::string& number) {
  return !ctx.IfBlank(name) && !ctx.IfBlank(number);
}

}  // namespace

// --- Heading, copy count and lines 101 and 105.

void S8_0T22025::S8_0_seeCalc869_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_0", "seeCalc869", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 100.0));
}

void S8_0T22025::S8_0_seeCalc840_Script(ExecutionContext& ctx) {
  const std::string number = ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")});
  ctx.AssignStr("S8_0", "seeCalc840", ctx.CurrentMultiple(), number);
}

void S8_0T22025::S8_0_seeCalc837_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_0", "seeCalc837", ctx.CurrentMultiple(), ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyyMMdd"));
}

// The schedule's copies, as many as its classes and its allocation list need.
void S8_0T22025::S8_0_seePageFunctionField38_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "seePageFunctionField38", ctx.CurrentMultiple(), ctx.IncludeMultiples("S8", schedule8::copiesNeeded(ctx)));
}

// Line 101 No: set exactly when Yes is not.
void S8_0T22025::S8_0_S8_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "S8_4", ctx.CurrentMultiple(), ctx.GetValueBool("S8_0", "S8Line101") == ctx.ToBool(0.0));
}

// Line 105 Yes: the limit is shared with associated corporations or EPOPs.
void S8_0T22025::S8_0_S8Line105Yes_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "S8Line105Yes", ctx.CurrentMultiple(), ctx.gt(ctx.add(associatedCount(ctx), epopCount(ctx)), 0.0));
}

void S8_0T22025::S8_0_S8Line105No_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "S8Line105No", ctx.CurrentMultiple(), !ctx.GetValueBool("S8_0", "S8Line105Yes"));
}

// --- The allocation list.

// Argument 0 a list position (from 1), argument 1 what to give: 1 the name
// (70 characters), 2 the number; "" past the list.
void S8_0T22025::S8_0_S8ArgumentStr_Script(ExecutionContext& ctx) {
  const Decimal position = ctx.Argument(0);
  const Decimal wanted = ctx.Argument(1);
  const Decimal associated = associatedCount(ctx);
  const bool isEpop = ctx.gt(position, associated);
  const double epop = ctx.InstanceFromString(ctx.GetValueStr("EPOP_1", "ValidEpopInstForS8"), ctx.subtract(position, associated));
  const double corporation = ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidAssocInsForS8"), position);
  std::string text;
  if (isEpop && epop != -1 && ctx.equals(wanted, 2.0)) {
    text = ctx.GetValueStr("EPOP_1", epop, "EPOP_No");
  } else if (!isEpop && corporation != -1 && ctx.equals(wanted, 2.0)) {
    text = ctx.GetValueStr("AssociateWorkchart", corporation, "Associate_FedBN");
  } else if (isEpop && epop != -1 && ctx.equals(wanted, 1.0)) {
    text = ctx.LeftString(ctx.GetValueStr("EPOP_1", epop, "Epop_Name"), 70.0);
  } else if (!isEpop && corporation != -1 && ctx.equals(wanted, 1.0)) {
    text = ctx.LeftString(ctx.GetValueStr("AssociateWorkchart", corporation, "Associate_CorpName"), 70.0);
  }
  ctx.AssignStr("S8_0", "S8ArgumentStr", ctx.CurrentMultiple(), text);
}

// Argument 0 a list position: the share allocated there, as text.
void S8_0T22025::S8_0_S8ArgumentValue_Script(ExecutionContext& ctx) {
  const Decimal position = ctx.Argument(0);
  const Decimal associated = associatedCount(ctx);
  const bool isEpop = ctx.gt(position, associated);
  const double epop = ctx.InstanceFromString(ctx.GetValueStr("EPOP_1", "ValidEpopInstForS8"), ctx.subtract(position, associated));
  const double corporation = ctx.InstanceFromString(ctx.GetValueStr("AssociateWorkchart", "ValidAssocInsForS8"), position);
  std::string share;
  if (isEpop && epop != -1) {
    share = ctx.GetValueStr("EPOP_1", epop, "Epop_Percent");
  } else if (!isEpop && corporation != -1) {
    share = ctx.GetValueStr("AssociateWorkchart", corporation, "S8Line120Associated");
  }
  ctx.AssignStr("S8_0", "S8ArgumentValue", ctx.CurrentMultiple(), share);
}

// --- Lines 110, 115 and 120.

// Line 110, row 1: the corporation's name on the first copy.
void S8_0T22025::S8_0_S8Line110_1_Script(ExecutionContext& ctx) {
  const std::string name = isCorporationRow(ctx) ? ctx.LeftString(ctx.GetSystemText("CompanyName"), 70.0) : nameAt(ctx, 1);
  ctx.AssignStr("S8_0", "S8Line110_1", ctx.CurrentMultiple(), name);
}

// Line 115, row 1: the corporation's business number on the first copy.
void S8_0T22025::S8_0_S8Line115_1_Script(ExecutionContext& ctx) {
  const std::string number = isCorporationRow(ctx) ? ctx.GetSystemText("BN") : numberAt(ctx, 1);
  ctx.AssignStr("S8_0", "S8Line115_1", ctx.CurrentMultiple(), number);
}

// Line 120, row 1: the share of the limit left to the corporation on the first copy.
void S8_0T22025::S8_0_S8Line120_1_Script(ExecutionContext& ctx) {
  const Decimal share = isCorporationRow(ctx) ? ctx.GetValue("T2_1", "S8LimitPercent") : shareAt(ctx, 1);
  ctx.Assign("S8_0", "S8Line120_1", ctx.CurrentMultiple(), share);
}

// Line 110, rows 2 to 8: the name at the row's list position.
void S8_0T22025::S8_0_S8Line110_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_0", ctx.boundElementName(), ctx.CurrentMultiple(), nameAt(ctx, schedule8::rowOfElement(ctx, 0)));
}

// Line 115, rows 2 to 8: the number at the row's list position.
void S8_0T22025::S8_0_S8Line115_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_0", ctx.boundElementName(), ctx.CurrentMultiple(), numberAt(ctx, schedule8::rowOfElement(ctx, 0)));
}

// Line 120, rows 2 to 8: the share at the row's list position.
void S8_0T22025::S8_0_S8Line120_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_0", ctx.boundElementName(), ctx.CurrentMultiple(), shareAt(ctx, schedule8::rowOfElement(ctx, 0)));
}

void S8_0T22025::S8_0_EPOPRowValid1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid1", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_1"), ctx.GetValueStr("S8_0", "S8Line115_1")));
}
void S8_0T22025::S8_0_EPOPRowValid2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid2", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_2"), ctx.GetValueStr("S8_0", "S8Line115_2")));
}
void S8_0T22025::S8_0_EPOPRowValid3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid3", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_3"), ctx.GetValueStr("S8_0", "S8Line115_3")));
}
void S8_0T22025::S8_0_EPOPRowValid4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid4", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_4"), ctx.GetValueStr("S8_0", "S8Line115_4")));
}
void S8_0T22025::S8_0_EPOPRowValid5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid5", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_5"), ctx.GetValueStr("S8_0", "S8Line115_5")));
}
void S8_0T22025::S8_0_EPOPRowValid6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid6", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_6"), ctx.GetValueStr("S8_0", "S8Line115_6")));
}
void S8_0T22025::S8_0_EPOPRowValid7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid7", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_7"), ctx.GetValueStr("S8_0", "S8Line115_7")));
}
void S8_0T22025::S8_0_EPOPRowValid8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S8_0", "EPOPRowValid8", ctx.CurrentMultiple(), isFilledRow(ctx, ctx.GetValueStr("S8_0", "S8Line110_8"), ctx.GetValueStr("S8_0", "S8Line115_8")));
}

// --- Totals, the limit, footer and print flag.

// Line 120 of the copy's eight rows.
void S8_0T22025::S8_0_S8Line120Tot_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S8_0", {ctx.GetValue("S8_0", "S8Line120_1"), ctx.GetValue("S8_0", "S8Line120_2"), ctx.GetValue("S8_0", "S8Line120_3"),
                                         ctx.GetValue("S8_0", "S8Line120_4"), ctx.GetValue("S8_0", "S8Line120_5"), ctx.GetValue("S8_0", "S8Line120_6"),
                                         ctx.GetValue("S8_0", "S8Line120_7"), ctx.GetValue("S8_0", "S8Line120_8")});
  ctx.Assign("S8_0", "S8Line120Tot", ctx.CurrentMultiple(), total);
}

// Line 125: the corporation's immediate expensing limit, its share of
// 1,500,000 in whole dollars, prorated to a tax year shorter than 365 days.
void S8_0T22025::S8_0_S8Line125_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("T2_1", "S8LimitPercent");
  const Decimal limit = ctx.Round(ctx.multiply(1500000.0, share), 0.0);  // immediate expensing limit
  ctx.Assign("S8_0", "S8Line125", ctx.CurrentMultiple(), cca::prorated(ctx, limit));
}

void S8_0T22025::S8_0_seeCalc877_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_0", "seeCalc877", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with the schedule's main page.
void S8_0T22025::S8_0_S8_0_Print_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_0", "S8_0_Print", ctx.CurrentMultiple(), ctx.ToDecimalBool(ctx.GetValueBool("S8", "IncludeT2S8")));
}

}  // namespace sabrenix
