// Scripts of Schedule 6 page 1, rows of Parts 1 and 2: each row copied from
// the first page of its worksheet, row 6 the rest, the gains and the totals.
#include <string>

#include "federal/S6T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kNameLength = 50;   // names and addresses fit 50 characters
constexpr double kClassLength = 5;   // a class of share fits 5
constexpr double kFirstCopy = 0;  // the real estate worksheet's first copy

// Proceeds less adjusted cost base less outlays; a loss stays negative.
Decimal gainOrLoss(ExecutionContext& ctx, const Decimal& proceeds, const Decimal& base, const Decimal& outlays) {
  return ctx.subtract(ctx.subtract(proceeds, base), outlays);
}

// The description of row 6 when it carries proceeds, in the user's language.
std::string seeWorksheet(ExecutionContext& ctx, const Decimal& rowSixProceeds) {
  if (!ctx.gt(rowSixProceeds, 0.0)) return "";
  return ctx.equals(ctx.GetSystemValue("Language"), 0.0) ? "See Worksheet" : "Voir grille";
}

}  // namespace

// --- Part 1: shares, from page 1 of the shares worksheet.

void S6T22025::S6_Shares1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "Shares1a", 1));
}

void S6T22025::S6_ShName1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName1", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShName1a", 1), kNameLength));
}

void S6T22025::S6_ShClass1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShClass1", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShClass1a", 1), kClassLength));
}

void S6T22025::S6_ShDate1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShDate1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShDate1a", 1));
}

void S6T22025::S6_ShProceeds1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShProceeds1a", 1));
}

void S6T22025::S6_ShBase1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShBase1a", 1));
}

void S6T22025::S6_ShExpenses1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses1", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShExpenses1a", 1));
}

// Line 150, row 1: column 5 minus columns 6 and 7.
void S6T22025::S6_S6_12_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_12", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds1"), ctx.GetValue("S6", "ShBase1"), ctx.GetValue("S6", "ShExpenses1")));
}

void S6T22025::S6_Shares2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "Shares2a", 1));
}

void S6T22025::S6_ShName2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName2", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShName2a", 1), kNameLength));
}

void S6T22025::S6_ShClass2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShClass2", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShClass2a", 1), kClassLength));
}

void S6T22025::S6_ShDate2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShDate2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShDate2a", 1));
}

void S6T22025::S6_ShProceeds2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShProceeds2a", 1));
}

void S6T22025::S6_ShBase2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShBase2a", 1));
}

void S6T22025::S6_ShExpenses2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses2", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShExpenses2a", 1));
}

void S6T22025::S6_S6_20_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_20", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds2"), ctx.GetValue("S6", "ShBase2"), ctx.GetValue("S6", "ShExpenses2")));
}

void S6T22025::S6_Shares3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "Shares3a", 1));
}

void S6T22025::S6_ShName3_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName3", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShName3a", 1), kNameLength));
}

void S6T22025::S6_ShClass3_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShClass3", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShClass3a", 1), kClassLength));
}

void S6T22025::S6_ShDate3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShDate3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShDate3a", 1));
}

void S6T22025::S6_ShProceeds3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShProceeds3a", 1));
}

void S6T22025::S6_ShBase3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShBase3a", 1));
}

void S6T22025::S6_ShExpenses3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses3", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShExpenses3a", 1));
}

void S6T22025::S6_S6_28_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_28", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds3"), ctx.GetValue("S6", "ShBase3"), ctx.GetValue("S6", "ShExpenses3")));
}

void S6T22025::S6_Shares4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "Shares4a", 1));
}

void S6T22025::S6_ShName4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName4", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShName4a", 1), kNameLength));
}

void S6T22025::S6_ShClass4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShClass4", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShClass4a", 1), kClassLength));
}

void S6T22025::S6_ShDate4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShDate4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShDate4a", 1));
}

void S6T22025::S6_ShProceeds4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShProceeds4a", 1));
}

void S6T22025::S6_ShBase4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShBase4a", 1));
}

void S6T22025::S6_ShExpenses4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses4", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShExpenses4a", 1));
}

void S6T22025::S6_S6_36_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_36", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds4"), ctx.GetValue("S6", "ShBase4"), ctx.GetValue("S6", "ShExpenses4")));
}

void S6T22025::S6_Shares5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "Shares5a", 1));
}

void S6T22025::S6_ShName5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName5", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShName5a", 1), kNameLength));
}

void S6T22025::S6_ShClass5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShClass5", ctx.CurrentMultiple(), ctx.LeftString(ctx.MultiPageRefStr("S6W1", "ShClass5a", 1), kClassLength));
}

void S6T22025::S6_ShDate5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShDate5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShDate5a", 1));
}

void S6T22025::S6_ShProceeds5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShProceeds5a", 1));
}

void S6T22025::S6_ShBase5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShBase5a", 1));
}

void S6T22025::S6_ShExpenses5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses5", ctx.CurrentMultiple(), ctx.MultiPageRef("S6W1", "ShExpenses5a", 1));
}

void S6T22025::S6_S6_44_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_44", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds5"), ctx.GetValue("S6", "ShBase5"), ctx.GetValue("S6", "ShExpenses5")));
}

// Row 6 points to the worksheet when it holds proceeds beyond the five rows shown.
void S6T22025::S6_ShName6_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "ShName6", ctx.CurrentMultiple(), seeWorksheet(ctx, ctx.GetValue("S6", "ShProceeds6")));
}

// Row 6: the worksheet's running totals, already less the five rows shown.
void S6T22025::S6_ShProceeds6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShProceeds6", ctx.CurrentMultiple(), ctx.GetValue("S6W1", "ShareProceeds"));
}

void S6T22025::S6_ShBase6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShBase6", ctx.CurrentMultiple(), ctx.GetValue("S6W1", "ShareBase"));
}

void S6T22025::S6_ShExpenses6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShExpenses6", ctx.CurrentMultiple(), ctx.GetValue("S6W1", "ShareExpense"));
}

void S6T22025::S6_ShareGains6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "ShareGains6", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "ShProceeds6"), ctx.GetValue("S6", "ShBase6"), ctx.GetValue("S6", "ShExpenses6")));
}

// Line 120: proceeds of rows 1 to 6.
void S6T22025::S6_Shares120_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares120", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "ShProceeds1"), ctx.GetValue("S6", "ShProceeds2"), ctx.GetValue("S6", "ShProceeds3"), ctx.GetValue("S6", "ShProceeds4"), ctx.GetValue("S6", "ShProceeds5"), ctx.GetValue("S6", "ShProceeds6")}));
}

// Line 130: adjusted cost base of rows 1 to 6.
void S6T22025::S6_Shares130_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares130", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "ShBase1"), ctx.GetValue("S6", "ShBase2"), ctx.GetValue("S6", "ShBase3"), ctx.GetValue("S6", "ShBase4"), ctx.GetValue("S6", "ShBase5"), ctx.GetValue("S6", "ShBase6")}));
}

// Line 140: outlays and expenses of rows 1 to 6.
void S6T22025::S6_Shares140_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "Shares140", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "ShExpenses1"), ctx.GetValue("S6", "ShExpenses2"), ctx.GetValue("S6", "ShExpenses3"), ctx.GetValue("S6", "ShExpenses4"), ctx.GetValue("S6", "ShExpenses5"), ctx.GetValue("S6", "ShExpenses6")}));
}

// Line 150: the gains and losses of rows 1 to 6.
void S6T22025::S6_S6_57_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6_57", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "S6_12"), ctx.GetValue("S6", "S6_20"), ctx.GetValue("S6", "S6_28"), ctx.GetValue("S6", "S6_36"), ctx.GetValue("S6", "S6_44"), ctx.GetValue("S6", "ShareGains6")}));
}

// --- Part 2: real estate, through the worksheet's page functions.

// Real estate rows: the worksheet answers 0 or the empty text for a loss on depreciable property.
void S6T22025::S6_RealEstate1_Script(ExecutionContext& ctx) {
  const std::string address = ctx.GetFunctionValueString("S6W2", "FuncREDepStr", "S6RealEstate1", "1", "S6W2_9", kFirstCopy);
  ctx.AssignStr("S6", "RealEstate1", ctx.CurrentMultiple(), ctx.LeftString(address, kNameLength));
}

void S6T22025::S6_RealDate1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealDate1", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate1a", "1", "S6W2_9", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealProceeds1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealProceeds1", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds1a", "1", "S6W2_9", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealBase1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealBase1", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase1a", "1", "S6W2_9", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealExpenses1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealExpenses1", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses1a", "1", "S6W2_9", ctx.ToDecimal(kFirstCopy)}));
}

// Line 250, row 1: column 3 minus columns 4 and 5.
void S6T22025::S6_REGains1_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains1", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds1"), ctx.GetValue("S6", "RealBase1"), ctx.GetValue("S6", "RealExpenses1")));
}

void S6T22025::S6_RealEstate2_Script(ExecutionContext& ctx) {
  const std::string address = ctx.GetFunctionValueString("S6W2", "FuncREDepStr", "S6RealEstate2", "2", "S6W2_16", kFirstCopy);
  ctx.AssignStr("S6", "RealEstate2", ctx.CurrentMultiple(), ctx.LeftString(address, kNameLength));
}

void S6T22025::S6_RealDate2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealDate2", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate2a", "2", "S6W2_16", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealProceeds2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealProceeds2", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds2a", "2", "S6W2_16", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealBase2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealBase2", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase2a", "2", "S6W2_16", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealExpenses2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealExpenses2", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses2a", "2", "S6W2_16", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_REGains2_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains2", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds2"), ctx.GetValue("S6", "RealBase2"), ctx.GetValue("S6", "RealExpenses2")));
}

void S6T22025::S6_RealEstate3_Script(ExecutionContext& ctx) {
  const std::string address = ctx.GetFunctionValueString("S6W2", "FuncREDepStr", "S6RealEstate3", "3", "S6W2_23", kFirstCopy);
  ctx.AssignStr("S6", "RealEstate3", ctx.CurrentMultiple(), ctx.LeftString(address, kNameLength));
}

void S6T22025::S6_RealDate3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealDate3", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate3a", "3", "S6W2_23", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealProceeds3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealProceeds3", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds3a", "3", "S6W2_23", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealBase3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealBase3", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase3a", "3", "S6W2_23", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealExpenses3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealExpenses3", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses3a", "3", "S6W2_23", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_REGains3_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains3", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds3"), ctx.GetValue("S6", "RealBase3"), ctx.GetValue("S6", "RealExpenses3")));
}

void S6T22025::S6_RealEstate4_Script(ExecutionContext& ctx) {
  const std::string address = ctx.GetFunctionValueString("S6W2", "FuncREDepStr", "S6RealEstate4", "4", "S6W2_30", kFirstCopy);
  ctx.AssignStr("S6", "RealEstate4", ctx.CurrentMultiple(), ctx.LeftString(address, kNameLength));
}

void S6T22025::S6_RealDate4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealDate4", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate4a", "4", "S6W2_30", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealProceeds4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealProceeds4", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds4a", "4", "S6W2_30", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealBase4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealBase4", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase4a", "4", "S6W2_30", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealExpenses4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealExpenses4", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses4a", "4", "S6W2_30", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_REGains4_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains4", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds4"), ctx.GetValue("S6", "RealBase4"), ctx.GetValue("S6", "RealExpenses4")));
}

void S6T22025::S6_RealEstate5_Script(ExecutionContext& ctx) {
  const std::string address = ctx.GetFunctionValueString("S6W2", "FuncREDepStr", "S6RealEstate5", "5", "S6W2_37", kFirstCopy);
  ctx.AssignStr("S6", "RealEstate5", ctx.CurrentMultiple(), ctx.LeftString(address, kNameLength));
}

void S6T22025::S6_RealDate5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealDate5", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealDate5a", "5", "S6W2_37", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealProceeds5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealProceeds5", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds5a", "5", "S6W2_37", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealBase5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealBase5", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase5a", "5", "S6W2_37", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_RealExpenses5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RealExpenses5", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses5a", "5", "S6W2_37", ctx.ToDecimal(kFirstCopy)}));
}

void S6T22025::S6_REGains5_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains5", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds5"), ctx.GetValue("S6", "RealBase5"), ctx.GetValue("S6", "RealExpenses5")));
}

void S6T22025::S6_RealEstate6_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "RealEstate6", ctx.CurrentMultiple(), seeWorksheet(ctx, ctx.GetValue("S6", "RealProceeds6")));
}

// Row 6: the worksheet's running total less the five rows shown.
void S6T22025::S6_RealProceeds6_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.Sum("S6", {ctx.GetValue("S6", "RealProceeds1"), ctx.GetValue("S6", "RealProceeds2"), ctx.GetValue("S6", "RealProceeds3"), ctx.GetValue("S6", "RealProceeds4"), ctx.GetValue("S6", "RealProceeds5")});
  ctx.Assign("S6", "RealProceeds6", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S6W2", "RealProceedsTotal"), shown));
}

void S6T22025::S6_RealBase6_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.Sum("S6", {ctx.GetValue("S6", "RealBase1"), ctx.GetValue("S6", "RealBase2"), ctx.GetValue("S6", "RealBase3"), ctx.GetValue("S6", "RealBase4"), ctx.GetValue("S6", "RealBase5")});
  ctx.Assign("S6", "RealBase6", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S6W2", "RealBaseTotal"), shown));
}

void S6T22025::S6_RealExpenses6_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.Sum("S6", {ctx.GetValue("S6", "RealExpenses1"), ctx.GetValue("S6", "RealExpenses2"), ctx.GetValue("S6", "RealExpenses3"), ctx.GetValue("S6", "RealExpenses4"), ctx.GetValue("S6", "RealExpenses5")});
  ctx.Assign("S6", "RealExpenses6", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S6W2", "RealExpensesTotal"), shown));
}

void S6T22025::S6_REGains6_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "REGains6", ctx.CurrentMultiple(), gainOrLoss(ctx, ctx.GetValue("S6", "RealProceeds6"), ctx.GetValue("S6", "RealBase6"), ctx.GetValue("S6", "RealExpenses6")));
}

// Line 220: proceeds of rows 1 to 6.
void S6T22025::S6_RE220_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RE220", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "RealProceeds1"), ctx.GetValue("S6", "RealProceeds2"), ctx.GetValue("S6", "RealProceeds3"), ctx.GetValue("S6", "RealProceeds4"), ctx.GetValue("S6", "RealProceeds5"), ctx.GetValue("S6", "RealProceeds6")}));
}

// Line 230: adjusted cost base of rows 1 to 6.
void S6T22025::S6_RE230_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RE230", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "RealBase1"), ctx.GetValue("S6", "RealBase2"), ctx.GetValue("S6", "RealBase3"), ctx.GetValue("S6", "RealBase4"), ctx.GetValue("S6", "RealBase5"), ctx.GetValue("S6", "RealBase6")}));
}

// Line 240: outlays and expenses of rows 1 to 6.
void S6T22025::S6_RE240_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "RE240", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "RealExpenses1"), ctx.GetValue("S6", "RealExpenses2"), ctx.GetValue("S6", "RealExpenses3"), ctx.GetValue("S6", "RealExpenses4"), ctx.GetValue("S6", "RealExpenses5"), ctx.GetValue("S6", "RealExpenses6")}));
}

// Amount B (line 250): the gains and losses of rows 1 to 6.
void S6T22025::S6_S6LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S6", "S6LineB", ctx.CurrentMultiple(), ctx.Sum("S6", {ctx.GetValue("S6", "REGains1"), ctx.GetValue("S6", "REGains2"), ctx.GetValue("S6", "REGains3"), ctx.GetValue("S6", "REGains4"), ctx.GetValue("S6", "REGains5"), ctx.GetValue("S6", "REGains6")}));
}

// Amount A: line 150 plus the subsection 112(3) adjustment of line 160.
void S6T22025::S6_S6LineA_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.GetValue("S6", "S6_57");
  const Decimal adjustment = ctx.GetValue("S6", "S6Line160");
  ctx.Assign("S6", "S6LineA", ctx.CurrentMultiple(), ctx.add(gains, adjustment));
}

}  // namespace sabrenix
