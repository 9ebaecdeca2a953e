// Scripts of Schedule 6 page 2: bonds and other property from their
// worksheets, personal-use property, the gains and losses apart, the
// $1,000-rule band, the flags and the inclusion of Schedule 4.
#include "federal/S6_2T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kDescriptionLength = 50;  // descriptions fit 50 characters
constexpr double kDeemedMinimum = 1000;    // the $1,000 rule's floor for personal-use property
constexpr std::string_view kSchedule10Description = "Capital gains from disposition of ECP (S10)";

// Proceeds less adjusted cost base less outlays; a loss stays negative.
Decimal gainOrLoss(ExecutionContext& ctx, const Decimal& proceeds, const Decimal& base, const Decimal& outlays) {
  return ctx.subtract(ctx.subtract(proceeds, base), outlays);
}

// The description of row 6 when it carries proceeds, in the user's language.
std::string seeWorksheet(ExecutionContext& ctx, const Decimal& rowSixProceeds) {
  if (!ctx.gt(rowSixProceeds, 0.0)) return "";
  return ctx.equals(ctx.GetSystemValue("Language"), 0.0) ? "See Worksheet" : "Voir grille";
}

// A positive Schedule 10 amount takes row 1 of Part 4.
bool showsSchedule10(ExecutionContext& ctx) { return ctx.gt(ctx.GetValue("S6W4", "S10POD"), 0.0); }

// An amount below $1,000 (not 0) counts as $1,000 unless the rule does not apply.
Decimal underThousandDollarRule(ExecutionContext& ctx, const Decimal& entered, bool ruleDoesNotApply) {
  if (ruleDoesNotApply) return entered;
  if (ctx.lt(entered, kDeemedMinimum) && ctx.notEquals(entered, 0.0)) return ctx.ToDecimal(kDeemedMinimum);
  return entered;
}

}  // namespace

// Part 3 rows: the first page of the bonds worksheet, row for row.
void S6_2T22025::S6_2_Bonds1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsFace_1", 1));
}

void S6_2T22025::S6_2_BondMaturity1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondMaturity1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsMaturity_1", 1));
}

void S6_2T22025::S6_2_BondName1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName1", ctx.CurrentMultiple(), ctx.MultiPageRefStr("S6W3", "S6W3_3", 1));
}

void S6_2T22025::S6_2_BondDate1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondDate1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_4", 1));
}

void S6_2T22025::S6_2_BondProceeds1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_5", 1));
}

void S6_2T22025::S6_2_BondBase1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_6", 1));
}

void S6_2T22025::S6_2_BondExpenses1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_7", 1));
}

// Line 350: column 5 minus columns 6 and 7; a loss stays negative.
void S6_2T22025::S6_2_S6_121_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_121", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds1"), ctx.GetValue("S6_2", "BondBase1"), ctx.GetValue("S6_2", "BondExpenses1")));
}

void S6_2T22025::S6_2_Bonds2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsFace_2", 1));
}

void S6_2T22025::S6_2_BondMaturity2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondMaturity2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsMaturity_2", 1));
}

void S6_2T22025::S6_2_BondName2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName2", ctx.CurrentMultiple(), ctx.MultiPageRefStr("S6W3", "S6W3_9", 1));
}

void S6_2T22025::S6_2_BondDate2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondDate2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_10", 1));
}

void S6_2T22025::S6_2_BondProceeds2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_11", 1));
}

void S6_2T22025::S6_2_BondBase2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_12", 1));
}

void S6_2T22025::S6_2_BondExpenses2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_13", 1));
}

void S6_2T22025::S6_2_S6_133_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_133", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds2"), ctx.GetValue("S6_2", "BondBase2"), ctx.GetValue("S6_2", "BondExpenses2")));
}

void S6_2T22025::S6_2_Bonds3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsFace_3", 1));
}

void S6_2T22025::S6_2_BondMaturity3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondMaturity3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsMaturity_3", 1));
}

void S6_2T22025::S6_2_BondName3_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName3", ctx.CurrentMultiple(), ctx.MultiPageRefStr("S6W3", "S6W3_15", 1));
}

void S6_2T22025::S6_2_BondDate3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondDate3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_16", 1));
}

void S6_2T22025::S6_2_BondProceeds3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_17", 1));
}

void S6_2T22025::S6_2_BondBase3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_18", 1));
}

void S6_2T22025::S6_2_BondExpenses3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_19", 1));
}

void S6_2T22025::S6_2_S6_145_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_145", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds3"), ctx.GetValue("S6_2", "BondBase3"), ctx.GetValue("S6_2", "BondExpenses3")));
}

void S6_2T22025::S6_2_Bonds4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsFace_4", 1));
}

void S6_2T22025::S6_2_BondMaturity4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondMaturity4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsMaturity_4", 1));
}

void S6_2T22025::S6_2_BondName4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName4", ctx.CurrentMultiple(), ctx.MultiPageRefStr("S6W3", "S6W3_21", 1));
}

void S6_2T22025::S6_2_BondDate4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondDate4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_22", 1));
}

void S6_2T22025::S6_2_BondProceeds4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_23", 1));
}

void S6_2T22025::S6_2_BondBase4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_24", 1));
}

void S6_2T22025::S6_2_BondExpenses4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_25", 1));
}

void S6_2T22025::S6_2_S6_157_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_157", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds4"), ctx.GetValue("S6_2", "BondBase4"), ctx.GetValue("S6_2", "BondExpenses4")));
}

void S6_2T22025::S6_2_Bonds5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsFace_5", 1));
}

void S6_2T22025::S6_2_BondMaturity5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondMaturity5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6BondsMaturity_5", 1));
}

void S6_2T22025::S6_2_BondName5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName5", ctx.CurrentMultiple(), ctx.MultiPageRefStr("S6W3", "S6W3_27", 1));
}

void S6_2T22025::S6_2_BondDate5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondDate5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_28", 1));
}

void S6_2T22025::S6_2_BondProceeds5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_29", 1));
}

void S6_2T22025::S6_2_BondBase5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_30", 1));
}

void S6_2T22025::S6_2_BondExpenses5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W3", "S6W3_31", 1));
}

void S6_2T22025::S6_2_S6_169_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_169", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds5"), ctx.GetValue("S6_2", "BondBase5"), ctx.GetValue("S6_2", "BondExpenses5")));
}

// Row 6 points to the worksheet when it holds proceeds beyond the five rows shown.
void S6_2T22025::S6_2_BondName6_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "BondName6", ctx.CurrentMultiple(), seeWorksheet(ctx, ctx.GetValue("S6_2", "BondProceeds6")));
}

// Row 6: the worksheet's amounts of the rows not shown.
void S6_2T22025::S6_2_BondProceeds6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondProceeds6", ctx.CurrentMultiple(), ctx.GetValue("S6W3", "BondProceedsH"));
}

void S6_2T22025::S6_2_BondBase6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondBase6", ctx.CurrentMultiple(), ctx.GetValue("S6W3", "BondBaseH"));
}

void S6_2T22025::S6_2_BondExpenses6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondExpenses6", ctx.CurrentMultiple(), ctx.GetValue("S6W3", "BondExpenseH"));
}

void S6_2T22025::S6_2_BondGains6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "BondGains6", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "BondProceeds6"), ctx.GetValue("S6_2", "BondBase6"), ctx.GetValue("S6_2", "BondExpenses6")));
}

// Line 320 and the other totals: rows 1 to 6.
void S6_2T22025::S6_2_Bonds320_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds320", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "BondProceeds1"), ctx.GetValue("S6_2", "BondProceeds2"), ctx.GetValue("S6_2", "BondProceeds3"), ctx.GetValue("S6_2", "BondProceeds4"), ctx.GetValue("S6_2", "BondProceeds5"), ctx.GetValue("S6_2", "BondProceeds6")}));
}

void S6_2T22025::S6_2_Bonds330_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds330", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "BondBase1"), ctx.GetValue("S6_2", "BondBase2"), ctx.GetValue("S6_2", "BondBase3"), ctx.GetValue("S6_2", "BondBase4"), ctx.GetValue("S6_2", "BondBase5"), ctx.GetValue("S6_2", "BondBase6")}));
}

void S6_2T22025::S6_2_Bonds340_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Bonds340", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "BondExpenses1"), ctx.GetValue("S6_2", "BondExpenses2"), ctx.GetValue("S6_2", "BondExpenses3"), ctx.GetValue("S6_2", "BondExpenses4"), ctx.GetValue("S6_2", "BondExpenses5"), ctx.GetValue("S6_2", "BondExpenses6")}));
}

// Amount C: the gains and losses on bonds.
void S6_2T22025::S6_2_S6LineC_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6LineC", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "S6_121"), ctx.GetValue("S6_2", "S6_133"), ctx.GetValue("S6_2", "S6_145"), ctx.GetValue("S6_2", "S6_157"), ctx.GetValue("S6_2", "S6_169"), ctx.GetValue("S6_2", "BondGains6")}));
}

// Part 4 row 1: the Schedule 10 line when it has an amount, else worksheet row 1;
// the worksheet answers 0 or the empty text for a loss on depreciable property.
void S6_2T22025::S6_2_Other1_Script(ExecutionContext& ctx) {
  std::string description;
  if (showsSchedule10(ctx)) {
    description = kSchedule10Description;
  } else if (!ctx.GetValueBool("S6W4", "DepLossRow1")) {
    description = ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_3", "1", "S6W4_8");
  }
  ctx.AssignStr("S6_2", "Other1", ctx.CurrentMultiple(), ctx.LeftString(description, kDescriptionLength));
}

void S6_2T22025::S6_2_OtherDate1_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? Decimal::zero() : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_4", "1", "S6W4_8"});
  ctx.Assign("S6_2", "OtherDate1", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherProceeds1_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetValue("S6W4", "S10POD") : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_5", "1", "S6W4_8"});
  ctx.Assign("S6_2", "OtherProceeds1", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherBase1_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? Decimal::zero() : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_6", "1", "S6W4_8"});
  ctx.Assign("S6_2", "OtherBase1", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherExpenses1_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? Decimal::zero() : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_7", "1", "S6W4_8"});
  ctx.Assign("S6_2", "OtherExpenses1", ctx.CurrentMultiple(), shown);
}

// Line 450: column 3 minus columns 4 and 5.
void S6_2T22025::S6_2_S6_203_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_203", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds1"), ctx.GetValue("S6_2", "OtherBase1"), ctx.GetValue("S6_2", "OtherExpenses1")));
}

// Part 4 rows 2 to 5: one worksheet row lower when the Schedule 10 line takes row 1.
void S6_2T22025::S6_2_Other2_Script(ExecutionContext& ctx) {
  const std::string description = showsSchedule10(ctx) ? ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_3", "1", "S6W4_8")
                                                       : ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_9", "2", "S6W4_14");
  ctx.AssignStr("S6_2", "Other2", ctx.CurrentMultiple(), ctx.LeftString(description, kDescriptionLength));
}

void S6_2T22025::S6_2_OtherDate2_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_4", "1", "S6W4_8"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_10", "2", "S6W4_14"});
  ctx.Assign("S6_2", "OtherDate2", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherProceeds2_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_5", "1", "S6W4_8"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_11", "2", "S6W4_14"});
  ctx.Assign("S6_2", "OtherProceeds2", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherBase2_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_6", "1", "S6W4_8"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_12", "2", "S6W4_14"});
  ctx.Assign("S6_2", "OtherBase2", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherExpenses2_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_7", "1", "S6W4_8"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_13", "2", "S6W4_14"});
  ctx.Assign("S6_2", "OtherExpenses2", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_S6_212_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_212", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds2"), ctx.GetValue("S6_2", "OtherBase2"), ctx.GetValue("S6_2", "OtherExpenses2")));
}

void S6_2T22025::S6_2_Other3_Script(ExecutionContext& ctx) {
  const std::string description = showsSchedule10(ctx) ? ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_9", "2", "S6W4_14")
                                                       : ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_15", "3", "S6W4_20");
  ctx.AssignStr("S6_2", "Other3", ctx.CurrentMultiple(), ctx.LeftString(description, kDescriptionLength));
}

void S6_2T22025::S6_2_OtherDate3_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_10", "2", "S6W4_14"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_16", "3", "S6W4_20"});
  ctx.Assign("S6_2", "OtherDate3", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherProceeds3_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_11", "2", "S6W4_14"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_17", "3", "S6W4_20"});
  ctx.Assign("S6_2", "OtherProceeds3", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherBase3_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_12", "2", "S6W4_14"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_18", "3", "S6W4_20"});
  ctx.Assign("S6_2", "OtherBase3", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherExpenses3_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_13", "2", "S6W4_14"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_19", "3", "S6W4_20"});
  ctx.Assign("S6_2", "OtherExpenses3", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_S6_221_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_221", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds3"), ctx.GetValue("S6_2", "OtherBase3"), ctx.GetValue("S6_2", "OtherExpenses3")));
}

void S6_2T22025::S6_2_Other4_Script(ExecutionContext& ctx) {
  const std::string description = showsSchedule10(ctx) ? ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_15", "3", "S6W4_20")
                                                       : ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_21", "4", "S6W4_26");
  ctx.AssignStr("S6_2", "Other4", ctx.CurrentMultiple(), ctx.LeftString(description, kDescriptionLength));
}

void S6_2T22025::S6_2_OtherDate4_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_16", "3", "S6W4_20"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_22", "4", "S6W4_26"});
  ctx.Assign("S6_2", "OtherDate4", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherProceeds4_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_17", "3", "S6W4_20"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_23", "4", "S6W4_26"});
  ctx.Assign("S6_2", "OtherProceeds4", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherBase4_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_18", "3", "S6W4_20"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_24", "4", "S6W4_26"});
  ctx.Assign("S6_2", "OtherBase4", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherExpenses4_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_19", "3", "S6W4_20"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_25", "4", "S6W4_26"});
  ctx.Assign("S6_2", "OtherExpenses4", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_S6_230_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_230", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds4"), ctx.GetValue("S6_2", "OtherBase4"), ctx.GetValue("S6_2", "OtherExpenses4")));
}

void S6_2T22025::S6_2_Other5_Script(ExecutionContext& ctx) {
  const std::string description = showsSchedule10(ctx) ? ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_21", "4", "S6W4_26")
                                                       : ctx.GetFunctionValueString("S6W4", "FuncOPDepStr", "S6W4_27", "5", "S6W4_32");
  ctx.AssignStr("S6_2", "Other5", ctx.CurrentMultiple(), ctx.LeftString(description, kDescriptionLength));
}

void S6_2T22025::S6_2_OtherDate5_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_22", "4", "S6W4_26"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_28", "5", "S6W4_32"});
  ctx.Assign("S6_2", "OtherDate5", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherProceeds5_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_23", "4", "S6W4_26"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_29", "5", "S6W4_32"});
  ctx.Assign("S6_2", "OtherProceeds5", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherBase5_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_24", "4", "S6W4_26"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_30", "5", "S6W4_32"});
  ctx.Assign("S6_2", "OtherBase5", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_OtherExpenses5_Script(ExecutionContext& ctx) {
  const Decimal shown = showsSchedule10(ctx) ? ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_25", "4", "S6W4_26"})
                                              : ctx.GetFunctionValueDouble("S6W4", "FuncOPDep", {"S6W4_31", "5", "S6W4_32"});
  ctx.Assign("S6_2", "OtherExpenses5", ctx.CurrentMultiple(), shown);
}

void S6_2T22025::S6_2_S6_239_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_239", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds5"), ctx.GetValue("S6_2", "OtherBase5"), ctx.GetValue("S6_2", "OtherExpenses5")));
}

void S6_2T22025::S6_2_Other6_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "Other6", ctx.CurrentMultiple(), seeWorksheet(ctx, ctx.GetValue("S6_2", "OtherProceeds6")));
}

void S6_2T22025::S6_2_OtherProceeds6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "OtherProceeds6", ctx.CurrentMultiple(), ctx.GetValue("S6W4", "OtherProceedsH"));
}

void S6_2T22025::S6_2_OtherBase6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "OtherBase6", ctx.CurrentMultiple(), ctx.GetValue("S6W4", "OtherBaseH"));
}

void S6_2T22025::S6_2_OtherExpenses6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "OtherExpenses6", ctx.CurrentMultiple(), ctx.GetValue("S6W4", "OtherExpenseH"));
}

void S6_2T22025::S6_2_OtherGains6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "OtherGains6", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6_2", "OtherProceeds6"), ctx.GetValue("S6_2", "OtherBase6"), ctx.GetValue("S6_2", "OtherExpenses6")));
}

void S6_2T22025::S6_2_Other420_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Other420", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "OtherProceeds1"), ctx.GetValue("S6_2", "OtherProceeds2"), ctx.GetValue("S6_2", "OtherProceeds3"), ctx.GetValue("S6_2", "OtherProceeds4"), ctx.GetValue("S6_2", "OtherProceeds5"), ctx.GetValue("S6_2", "OtherProceeds6")}));
}

void S6_2T22025::S6_2_Other430_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Other430", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "OtherBase1"), ctx.GetValue("S6_2", "OtherBase2"), ctx.GetValue("S6_2", "OtherBase3"), ctx.GetValue("S6_2", "OtherBase4"), ctx.GetValue("S6_2", "OtherBase5"), ctx.GetValue("S6_2", "OtherBase6")}));
}

void S6_2T22025::S6_2_Other440_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "Other440", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "OtherExpenses1"), ctx.GetValue("S6_2", "OtherExpenses2"), ctx.GetValue("S6_2", "OtherExpenses3"), ctx.GetValue("S6_2", "OtherExpenses4"), ctx.GetValue("S6_2", "OtherExpenses5"), ctx.GetValue("S6_2", "OtherExpenses6")}));
}

// Amount D: the gains and losses on other property.
void S6_2T22025::S6_2_S6LineD_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6LineD", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "S6_203"), ctx.GetValue("S6_2", "S6_212"), ctx.GetValue("S6_2", "S6_221"), ctx.GetValue("S6_2", "S6_230"), ctx.GetValue("S6_2", "S6_239"), ctx.GetValue("S6_2", "OtherGains6")}));
}

// Line 550: a gain on personal-use property counts, a loss is denied (0).
void S6_2T22025::S6_2_S6_2_16_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_2_16", ctx.CurrentMultiple(), ctx.Maximum(0.0, {gainOrLoss(ctx, ctx.GetValue("S6_2", "PersonalProceeds1"), ctx.GetValue("S6_2", "PersonalBase1"), ctx.GetValue("S6_2", "PersonalExpenses1"))}));
}

void S6_2T22025::S6_2_S6_2_25_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_2_25", ctx.CurrentMultiple(), ctx.Maximum(0.0, {gainOrLoss(ctx, ctx.GetValue("S6_2", "PersonalProceeds2"), ctx.GetValue("S6_2", "PersonalBase2"), ctx.GetValue("S6_2", "PersonalExpenses2"))}));
}

void S6_2T22025::S6_2_S6_2_34_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6_2_34", ctx.CurrentMultiple(), ctx.Maximum(0.0, {gainOrLoss(ctx, ctx.GetValue("S6_2", "PersonalProceeds3"), ctx.GetValue("S6_2", "PersonalBase3"), ctx.GetValue("S6_2", "PersonalExpenses3"))}));
}

void S6_2T22025::S6_2_PersonalGains4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalGains4", ctx.CurrentMultiple(), ctx.Maximum(0.0, {gainOrLoss(ctx, ctx.GetValue("S6_2", "PersonalProceeds4"), ctx.GetValue("S6_2", "PersonalBase4"), ctx.GetValue("S6_2", "PersonalExpenses4"))}));
}

void S6_2T22025::S6_2_PUP520_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PUP520", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "PersonalProceeds1"), ctx.GetValue("S6_2", "PersonalProceeds2"), ctx.GetValue("S6_2", "PersonalProceeds3"), ctx.GetValue("S6_2", "PersonalProceeds4")}));
}

void S6_2T22025::S6_2_PUP530_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PUP530", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "PersonalBase1"), ctx.GetValue("S6_2", "PersonalBase2"), ctx.GetValue("S6_2", "PersonalBase3"), ctx.GetValue("S6_2", "PersonalBase4")}));
}

void S6_2T22025::S6_2_PUP540_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PUP540", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "PersonalExpenses1"), ctx.GetValue("S6_2", "PersonalExpenses2"), ctx.GetValue("S6_2", "PersonalExpenses3"), ctx.GetValue("S6_2", "PersonalExpenses4")}));
}

// Amount E: the gains on personal-use property.
void S6_2T22025::S6_2_S6LineE_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6LineE", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.GetValue("S6_2", "S6_2_16"), ctx.GetValue("S6_2", "S6_2_25"), ctx.GetValue("S6_2", "S6_2_34"), ctx.GetValue("S6_2", "PersonalGains4")}));
}

// Gains and losses apart, rows 1 to 5 of each part (Schedules 1 and 7 read them).
void S6_2T22025::S6_2_S6BondsGains_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6BondsGains", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_121")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_133")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_145")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_157")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_169")})}));
}

void S6_2T22025::S6_2_S6BondsLosses_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6BondsLosses", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_121")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_133")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_145")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_157")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_169")})}));
}

void S6_2T22025::S6_2_S6OthersGains_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6OthersGains", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_203")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_212")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_221")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_230")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_239")})}));
}

void S6_2T22025::S6_2_S6OthersLosses_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6OthersLosses", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_203")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_212")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_221")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_230")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_239")})}));
}

void S6_2T22025::S6_2_S6PUPGains_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6PUPGains", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_16")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_25")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6_2_34")}), ctx.Maximum(0.0, {ctx.GetValue("S6_2", "PersonalGains4")})}));
}

void S6_2T22025::S6_2_S6PUPLosses_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "S6PUPLosses", ctx.CurrentMultiple(), ctx.Sum("S6_2", {ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_16")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_25")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "S6_2_34")}), ctx.Minimum(0.0, {ctx.GetValue("S6_2", "PersonalGains4")})}));
}

// The band repeats each row's description.
void S6_2T22025::S6_2_sanCalc473_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "sanCalc473", ctx.CurrentMultiple(), ctx.GetValueStr("S6_2", "Personal1"));
}

// The $1,000 rule on each row's proceeds and cost base, unless its box says it does not apply.
void S6_2T22025::S6_2_PersonalProceeds10001_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalProceeds10001", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalProceeds1"), ctx.GetValueBool("S6_2", "PersonalChk1")));
}

void S6_2T22025::S6_2_PersonalBase10001_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalBase10001", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalBase1"), ctx.GetValueBool("S6_2", "PersonalChk1")));
}

void S6_2T22025::S6_2_sanCalc472_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "sanCalc472", ctx.CurrentMultiple(), ctx.GetValueStr("S6_2", "Personal2"));
}

void S6_2T22025::S6_2_PersonalProceeds10002_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalProceeds10002", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalProceeds2"), ctx.GetValueBool("S6_2", "PersonalChk2")));
}

void S6_2T22025::S6_2_PersonalBase10002_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalBase10002", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalBase2"), ctx.GetValueBool("S6_2", "PersonalChk2")));
}

void S6_2T22025::S6_2_sanCalc76_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "sanCalc76", ctx.CurrentMultiple(), ctx.GetValueStr("S6_2", "Personal3"));
}

void S6_2T22025::S6_2_PersonalProceeds10003_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalProceeds10003", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalProceeds3"), ctx.GetValueBool("S6_2", "PersonalChk3")));
}

void S6_2T22025::S6_2_PersonalBase10003_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalBase10003", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalBase3"), ctx.GetValueBool("S6_2", "PersonalChk3")));
}

void S6_2T22025::S6_2_sanCalc47_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "sanCalc47", ctx.CurrentMultiple(), ctx.GetValueStr("S6_2", "Personal4"));
}

void S6_2T22025::S6_2_PersonalProceeds10004_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalProceeds10004", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalProceeds4"), ctx.GetValueBool("S6_2", "PersonalChk4")));
}

void S6_2T22025::S6_2_PersonalBase10004_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_2", "PersonalBase10004", ctx.CurrentMultiple(), underThousandDollarRule(ctx, ctx.GetValue("S6_2", "PersonalBase4"), ctx.GetValueBool("S6_2", "PersonalChk4")));
}

// --- Flags, Schedule 4 and footer.

// Page 1 reports the form when page 3 or Part 5 carries amounts.
void S6_2T22025::S6_2_IncludeCG2_Script(ExecutionContext& ctx) {
  const Decimal abil = ctx.GetValue("S6_3", "ABIL");
  const Decimal ownAmounts = ctx.Sum("S6_2", {ctx.GetValue("S6_2", "S6LineE"), ctx.GetValue("S6_3", "S6LineF"), ctx.GetValue("S6_3", "S6LineG")});
  const Decimal part8 = ctx.Sum("S6_2", {ctx.GetValue("S6_3", "S6_2_156"), ctx.GetValue("S6_3", "CGDividends"), ctx.GetValue("S6_3", "S6Line880"),
                                         ctx.GetValue("S6_3", "S6_2_160"), ctx.GetValue("S6_3", "S6Line885"), ctx.GetValue("S6_3", "S6Line890")});
  const bool reports = ctx.notEquals(abil, 0.0) || ctx.notEquals(ownAmounts, 0.0) || ctx.notEquals(part8, 0.0);
  ctx.AssignBool("S6_2", "IncludeCG2", ctx.CurrentMultiple(), reports);
}

// Schedule 4 takes capital losses and listed personal property amounts.
void S6_2T22025::S6_2_S6_2_180_Script(ExecutionContext& ctx) {
  const bool losses = ctx.notEquals(ctx.GetValue("S6_4", "CapitalLosses"), 0.0);
  const bool listedPersonalProperty = ctx.notEquals(ctx.GetValue("S6_3", "S6LineF"), 0.0);
  ctx.AssignBool("S6_2", "S6_2_180", ctx.CurrentMultiple(), ctx.IncludePage(losses || listedPersonalProperty, "S4"));
}

// The page prints with the T2 return when the form is reported.
void S6_2T22025::S6_2_S6_2_186_Script(ExecutionContext& ctx) {
  const bool reported = ctx.ToBool(ctx.GetValue("S6", "IncludeT2S6"));
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S6_2", "S6_2_186", ctx.CurrentMultiple(), reported && printsT2);
}

void S6_2T22025::S6_2_S6_2_184_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_2", "S6_2_184", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
