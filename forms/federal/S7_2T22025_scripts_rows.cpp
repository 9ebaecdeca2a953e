// Scripts of Schedule 7, page 2, row by row: each of the five rows shows the
// partnership at its place in the workchart's list and works out lines 300 to
// 340 and the row's fiscal period.
#include <string>

#include "federal/S7_2T22025.h"
#include "federal/S7_2T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;
using s7_2_rows::directIncomeCounts;
using s7_2_rows::listPosition;
using s7_2_rows::proratedShare;

// --- Row 1.

// The partnership's name, whole, for the filing.
void S7_2T22025::S7_2_RepPartnership1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 1), "Partnership_Name"));
}

// Line 200: the name as shown, its first 80 characters.
void S7_2T22025::S7_2_Partnership1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 1), "Partnership_Name"), 80));
}

// Line 300: the partnership's total income (loss) from an active business.
void S7_2T22025::S7_2_S7_2_9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_TotalIncome"}));
}

// Line 310: the corporation's share of it.
void S7_2T22025::S7_2_S7_2_10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_Share"}));
}

// Income from providing services or property to the partnership, as entered.
void S7_2T22025::S7_2_S7_Line311_1DE_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_Direct"}));
}

// Line 311: that income, for a tax year that starts after 21 March 2016 only.
void S7_2T22025::S7_2_S7_Line311_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, directIncomeCounts(ctx) ? ctx.GetValue("S7_2", "S7_Line311_1DE") : ctx.ToDecimal(0.0));
}

// Line 315: adjustments under section 34.2 less the expenses of earning the income.
void S7_2T22025::S7_2_S7_2_38_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_Adj"}),
                                 ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_Exp"})));
}

// Line 320: lines 310, 311 and 315.
void S7_2T22025::S7_2_S7_2_39_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S7_2", "S7_2_10"), ctx.GetValue("S7_2", "S7_Line311_1")), ctx.GetValue("S7_2", "S7_2_38")));
}

// Line 325: days in the partnership's fiscal period.
void S7_2T22025::S7_2_S7_2_40_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "Partnership_Days"}));
}

// Line 330: the share of the business limit, prorated by the fiscal period's days.
void S7_2T22025::S7_2_S7_2_41_Script(ExecutionContext& ctx) {
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"), ctx.GetValue("S7_2", "S7_2_83"), ctx.GetValue("S7_2", "S7_2_40")));
}

// Line 335: specified partnership business limit assigned to the corporation.
void S7_2T22025::S7_2_S7_Line335_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "partnership_L"}));
}

// Line 336: specified partnership business limit the corporation assigned.
void S7_2T22025::S7_2_S7_Line336_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 1), "partnership_J"}));
}

// The row's limit: line 330 plus line 335 less line 336.
void S7_2T22025::S7_2_seeCalc45_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.add(ctx.GetValue("S7_2", "S7_2_41"), ctx.GetValue("S7_2", "S7_Line335_1")), ctx.GetValue("S7_2", "S7_Line336_1")));
}

// Line 320 above the row's limit, not below 0.
void S7_2T22025::S7_2_S7_2_42_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_39"), ctx.GetValue("S7_2", "seeCalc45"))}));
}

// Line 340: the lesser of line 320 and the row's limit, not below 0.
void S7_2T22025::S7_2_S7_2_43_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_39"), ctx.GetValue("S7_2", "seeCalc45")})}));
}

// The fiscal period of the row: the assigning member's tax year on page 3 when limit
// was assigned to the corporation, else the receiving member's when the corporation
// assigned limit, else none.
void S7_2T22025::S7_2_PFYStart1_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_1"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_1"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line415_1")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line435_1")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_PFYEnd1_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_1"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_1"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line416_1")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line436_1")
                                            : ctx.ToDecimal(0.0));
}

// The row names a partnership.
void S7_2T22025::S7_2_S7_2_149_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S7_2", "Partnership1")));
}

// --- Row 2.

void S7_2T22025::S7_2_RepPartnership2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 2), "Partnership_Name"));
}

void S7_2T22025::S7_2_Partnership2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 2), "Partnership_Name"), 80));
}

void S7_2T22025::S7_2_S7_2_15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_TotalIncome"}));
}

void S7_2T22025::S7_2_S7_2_16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_Share"}));
}

void S7_2T22025::S7_2_S7_Line311_2DE_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_Direct"}));
}

void S7_2T22025::S7_2_S7_Line311_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, directIncomeCounts(ctx) ? ctx.GetValue("S7_2", "S7_Line311_2DE") : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_44_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_Adj"}),
                                 ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_Exp"})));
}

void S7_2T22025::S7_2_S7_2_45_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S7_2", "S7_2_16"), ctx.GetValue("S7_2", "S7_Line311_2")), ctx.GetValue("S7_2", "S7_2_44")));
}

void S7_2T22025::S7_2_S7_2_46_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "Partnership_Days"}));
}

void S7_2T22025::S7_2_S7_2_47_Script(ExecutionContext& ctx) {
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"), ctx.GetValue("S7_2", "S7_2_83"), ctx.GetValue("S7_2", "S7_2_46")));
}

void S7_2T22025::S7_2_S7_Line335_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "partnership_L"}));
}

void S7_2T22025::S7_2_S7_Line336_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 2), "partnership_J"}));
}

void S7_2T22025::S7_2_seeCalc46_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.add(ctx.GetValue("S7_2", "S7_2_47"), ctx.GetValue("S7_2", "S7_Line335_2")), ctx.GetValue("S7_2", "S7_Line336_2")));
}

void S7_2T22025::S7_2_S7_2_48_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_45"), ctx.GetValue("S7_2", "seeCalc46"))}));
}

void S7_2T22025::S7_2_S7_2_49_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_45"), ctx.GetValue("S7_2", "seeCalc46")})}));
}

void S7_2T22025::S7_2_PFYStart2_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_2"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_2"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line415_2")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line435_2")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_PFYEnd2_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_2"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_2"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line416_2")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line436_2")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_159_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S7_2", "Partnership2")));
}

// --- Row 3.

void S7_2T22025::S7_2_RepPartnership3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 3), "Partnership_Name"));
}

void S7_2T22025::S7_2_Partnership3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 3), "Partnership_Name"), 80));
}

void S7_2T22025::S7_2_S7_2_21_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_TotalIncome"}));
}

void S7_2T22025::S7_2_S7_2_22_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_Share"}));
}

void S7_2T22025::S7_2_S7_Line311_3DE_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_Direct"}));
}

void S7_2T22025::S7_2_S7_Line311_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, directIncomeCounts(ctx) ? ctx.GetValue("S7_2", "S7_Line311_3DE") : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_Adj"}),
                                 ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_Exp"})));
}

void S7_2T22025::S7_2_S7_2_51_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S7_2", "S7_2_22"), ctx.GetValue("S7_2", "S7_Line311_3")), ctx.GetValue("S7_2", "S7_2_50")));
}

void S7_2T22025::S7_2_S7_2_52_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "Partnership_Days"}));
}

void S7_2T22025::S7_2_S7_2_53_Script(ExecutionContext& ctx) {
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"), ctx.GetValue("S7_2", "S7_2_83"), ctx.GetValue("S7_2", "S7_2_52")));
}

void S7_2T22025::S7_2_S7_Line335_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "partnership_L"}));
}

void S7_2T22025::S7_2_S7_Line336_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 3), "partnership_J"}));
}

void S7_2T22025::S7_2_seeCalc48_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.add(ctx.GetValue("S7_2", "S7_2_53"), ctx.GetValue("S7_2", "S7_Line335_3")), ctx.GetValue("S7_2", "S7_Line336_3")));
}

void S7_2T22025::S7_2_S7_2_54_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_51"), ctx.GetValue("S7_2", "seeCalc48"))}));
}

void S7_2T22025::S7_2_S7_2_55_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_51"), ctx.GetValue("S7_2", "seeCalc48")})}));
}

void S7_2T22025::S7_2_PFYStart3_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_3"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_3"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line415_3")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line435_3")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_PFYEnd3_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_3"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_3"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line416_3")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line436_3")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_169_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S7_2", "Partnership3")));
}

// --- Row 4.

void S7_2T22025::S7_2_RepPartnership4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 4), "Partnership_Name"));
}

void S7_2T22025::S7_2_Partnership4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 4), "Partnership_Name"), 80));
}

void S7_2T22025::S7_2_S7_2_27_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_TotalIncome"}));
}

void S7_2T22025::S7_2_S7_2_28_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_Share"}));
}

void S7_2T22025::S7_2_S7_Line311_4DE_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_Direct"}));
}

void S7_2T22025::S7_2_S7_Line311_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, directIncomeCounts(ctx) ? ctx.GetValue("S7_2", "S7_Line311_4DE") : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_56_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_Adj"}),
                                 ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_Exp"})));
}

void S7_2T22025::S7_2_S7_2_57_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S7_2", "S7_2_28"), ctx.GetValue("S7_2", "S7_Line311_4")), ctx.GetValue("S7_2", "S7_2_56")));
}

void S7_2T22025::S7_2_S7_2_58_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "Partnership_Days"}));
}

void S7_2T22025::S7_2_S7_2_59_Script(ExecutionContext& ctx) {
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"), ctx.GetValue("S7_2", "S7_2_83"), ctx.GetValue("S7_2", "S7_2_58")));
}

void S7_2T22025::S7_2_S7_Line335_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "partnership_L"}));
}

void S7_2T22025::S7_2_S7_Line336_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 4), "partnership_J"}));
}

void S7_2T22025::S7_2_seeCalc49_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.add(ctx.GetValue("S7_2", "S7_2_59"), ctx.GetValue("S7_2", "S7_Line335_4")), ctx.GetValue("S7_2", "S7_Line336_4")));
}

void S7_2T22025::S7_2_S7_2_60_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_57"), ctx.GetValue("S7_2", "seeCalc49"))}));
}

void S7_2T22025::S7_2_S7_2_61_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_57"), ctx.GetValue("S7_2", "seeCalc49")})}));
}

void S7_2T22025::S7_2_PFYStart4_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_4"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_4"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line415_4")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line435_4")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_PFYEnd4_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_4"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_4"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line416_4")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line436_4")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_179_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S7_2", "Partnership4")));
}

// --- Row 5.

void S7_2T22025::S7_2_RepPartnership5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 5), "Partnership_Name"));
}

void S7_2T22025::S7_2_Partnership5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_2", "SpecifiedPartnerIncome_ArgumentSTR", listPosition(ctx, 5), "Partnership_Name"), 80));
}

void S7_2T22025::S7_2_S7_2_33_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_TotalIncome"}));
}

void S7_2T22025::S7_2_S7_2_34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_Share"}));
}

void S7_2T22025::S7_2_S7_Line311_5DE_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_Direct"}));
}

void S7_2T22025::S7_2_S7_Line311_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, directIncomeCounts(ctx) ? ctx.GetValue("S7_2", "S7_Line311_5DE") : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_62_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_Adj"}),
                                 ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_Exp"})));
}

void S7_2T22025::S7_2_S7_2_63_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.add(ctx.GetValue("S7_2", "S7_2_34"), ctx.GetValue("S7_2", "S7_Line311_5")), ctx.GetValue("S7_2", "S7_2_62")));
}

void S7_2T22025::S7_2_S7_2_64_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "Partnership_Days"}));
}

void S7_2T22025::S7_2_S7_2_65_Script(ExecutionContext& ctx) {
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"), ctx.GetValue("S7_2", "S7_2_83"), ctx.GetValue("S7_2", "S7_2_64")));
}

void S7_2T22025::S7_2_S7_Line335_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "partnership_L"}));
}

void S7_2T22025::S7_2_S7_Line336_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_2", "SpecifiedPartnerIncome_ArgumentNUM", {listPosition(ctx, 5), "partnership_J"}));
}

void S7_2T22025::S7_2_seeCalc50_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.subtract(ctx.add(ctx.GetValue("S7_2", "S7_2_65"), ctx.GetValue("S7_2", "S7_Line335_5")), ctx.GetValue("S7_2", "S7_Line336_5")));
}

void S7_2T22025::S7_2_S7_2_66_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_63"), ctx.GetValue("S7_2", "seeCalc50"))}));
}

void S7_2T22025::S7_2_S7_2_67_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_63"), ctx.GetValue("S7_2", "seeCalc50")})}));
}

void S7_2T22025::S7_2_PFYStart5_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_5"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_5"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line415_5")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line435_5")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_PFYEnd5_Script(ExecutionContext& ctx) {
  const bool assignedToCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line335_5"), 0.0);
  const bool assignedByCorporation = ctx.notEquals(ctx.GetValue("S7_2", "S7_Line336_5"), 0.0);
  assignAmount(ctx, assignedToCorporation   ? ctx.GetValue("S7_3", "S7_Line416_5")
                    : assignedByCorporation ? ctx.GetValue("S7_3", "S7_Line436_5")
                                            : ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_S7_2_189_Script(ExecutionContext& ctx) {
  assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S7_2", "Partnership5")));
}

}  // namespace sabrenix
