// Scripts of the real estate worksheet outside its properties: page functions,
// counter, totals, running totals, print flag, inclusion of Schedule 6, checks.
#include <string>

#include "federal/S6W2T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

// The copy a total of this page reads its properties at.
Decimal thisCopy(ExecutionContext& ctx) { return ctx.ToDecimal(ctx.CurrentMultiple()); }

// Whether the call names the field and the property it asks about.
bool namesAField(ExecutionContext& ctx) { return !ctx.IfBlank(ctx.ArgumentStr(0)) && !ctx.IfBlank(ctx.ArgumentStr(1)) && !ctx.IfBlank(ctx.ArgumentStr(2)); }

// Whether property (argument 1) of a copy (argument 3) is a loss (its gain
// field, argument 2) on depreciable property.
bool isDepreciableLossAt(ExecutionContext& ctx) {
  const Decimal copy = ctx.Argument(3);
  const Decimal gain = ctx.GetValue("S6W2", copy, ctx.ArgumentStr(2));
  const Decimal depreciable = ctx.GetValue("S6W2", copy, ctx.Concatenate({"DepreciableRE", ctx.ArgumentStr(1)}));
  return ctx.lt(gain, 0.0) && ctx.notEquals(depreciable, 0.0);
}

}  // namespace

// --- Page functions: a field (argument 0) of a property at a copy, or 0 and
// the empty text when the property is a loss on depreciable property. A call
// that names no field answers 0 and the empty text.
void S6W2T22025::S6W2_FuncREDep_Script(ExecutionContext& ctx) {
  if (!namesAField(ctx) || isDepreciableLossAt(ctx)) {
    assignAmount(ctx, ctx.ToDecimal(0));
    return;
  }
  assignAmount(ctx, ctx.GetValue("S6W2", ctx.Argument(3), ctx.ArgumentStr(0)));
}
void S6W2T22025::S6W2_FuncREDepStr_Script(ExecutionContext& ctx) {
  if (!namesAField(ctx) || isDepreciableLossAt(ctx)) {
    assignText(ctx, "");
    return;
  }
  assignText(ctx, ctx.GetValueStr("S6W2", ctx.Argument(3), ctx.ArgumentStr(0)));
}

// --- Heading: the corporation's name, business number and year end.
void S6W2T22025::S6W2_S6W2_163_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}
void S6W2T22025::S6W2_S6W2_164_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}
void S6W2T22025::S6W2_S6W2_165_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// --- Page counter: 1 on the first copy, one more on each later copy; the
// number after "of" repeats the copy's own number.
void S6W2T22025::S6W2_CGPage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W2", "CGPage"), 1.0));
}
void S6W2T22025::S6W2_S6W2_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W2", "CGPage"));
}

// Proceeds: this copy's properties, losses on depreciable property left out,
// and the same running over the copies (Schedule 6 row 6).
void S6W2T22025::S6W2_RealProceedsTotal_sub_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  assignAmount(ctx, ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds5a", "5", "S6W2_37", copy})}));
}
void S6W2T22025::S6W2_RealProceedsTotal_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  const Decimal properties = ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealProceeds5a", "5", "S6W2_37", copy})});
  assignAmount(ctx, ctx.add(properties, ctx.GetPrevious("S6W2", "RealProceedsTotal")));
}

// Base: this copy's properties, losses on depreciable property left out,
// and the same running over the copies (Schedule 6 row 6).
void S6W2T22025::S6W2_RealBaseTotal_sub_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  assignAmount(ctx, ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase5a", "5", "S6W2_37", copy})}));
}
void S6W2T22025::S6W2_RealBaseTotal_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  const Decimal properties = ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealBase5a", "5", "S6W2_37", copy})});
  assignAmount(ctx, ctx.add(properties, ctx.GetPrevious("S6W2", "RealBaseTotal")));
}

// Expenses: this copy's properties, losses on depreciable property left out,
// and the same running over the copies (Schedule 6 row 6).
void S6W2T22025::S6W2_RealExpensesTotal_sub_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  assignAmount(ctx, ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses5a", "5", "S6W2_37", copy})}));
}
void S6W2T22025::S6W2_RealExpensesTotal_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  const Decimal properties = ctx.Sum("S6W2", {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses1a", "1", "S6W2_9", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses2a", "2", "S6W2_16", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses3a", "3", "S6W2_23", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses4a", "4", "S6W2_30", copy}),
                            ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"RealExpenses5a", "5", "S6W2_37", copy})});
  assignAmount(ctx, ctx.add(properties, ctx.GetPrevious("S6W2", "RealExpensesTotal")));
}

// Gain or loss of this copy, and of all copies so far, from the totals.
void S6W2T22025::S6W2_RealGainorLossTotal_sub_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceedsTotal_sub"), ctx.GetValue("S6W2", "RealBaseTotal_sub"),
                                             ctx.GetValue("S6W2", "RealExpensesTotal_sub")));
}
void S6W2T22025::S6W2_RealGainorLossTotal_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W2", "RealProceedsTotal"), ctx.GetValue("S6W2", "RealBaseTotal"),
                                             ctx.GetValue("S6W2", "RealExpensesTotal")));
}

// --- Gains, and losses other than on depreciable property, over all copies
// so far (Schedules 1 and 7, lines 002 and 012).
void S6W2T22025::S6W2_TotalPropertyGains_Script(ExecutionContext& ctx) {
  const Decimal gains = ctx.Sum("S6W2", {ctx.Maximum(0.0, {ctx.GetValue("S6W2", "S6W2_9")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W2", "S6W2_16")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W2", "S6W2_23")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W2", "S6W2_30")}),
                            ctx.Maximum(0.0, {ctx.GetValue("S6W2", "S6W2_37")})});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W2", "TotalPropertyGains"), gains));
}
void S6W2T22025::S6W2_TotalPropertyLosses_Script(ExecutionContext& ctx) {
  const Decimal copy = thisCopy(ctx);
  const Decimal losses = ctx.Sum("S6W2", {ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"S6W2_9", "1", "S6W2_9", copy})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"S6W2_16", "2", "S6W2_16", copy})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"S6W2_23", "3", "S6W2_23", copy})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"S6W2_30", "4", "S6W2_30", copy})}),
                            ctx.Minimum(0.0, {ctx.GetFunctionValueDouble("S6W2", "FuncREDep", {"S6W2_37", "5", "S6W2_37", copy})})});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S6W2", "TotalPropertyLosses"), losses));
}

// Gains alone and losses alone, losses on depreciable property included,
// for the summary of dispositions.
void S6W2T22025::S6W2_S6W2GainsOnly_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W2", "S6W2_9"),
                                 ctx.GetValue("S6W2", "S6W2_16"),
                                 ctx.GetValue("S6W2", "S6W2_23"),
                                 ctx.GetValue("S6W2", "S6W2_30"),
                                 ctx.GetValue("S6W2", "S6W2_37")}) {
    gains = ctx.add(gains, ctx.gt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(gains, ctx.GetPrevious("S6W2", "S6W2GainsOnly")));
}
void S6W2T22025::S6W2_S6W2LossOnly_Script(ExecutionContext& ctx) {
  Decimal losses = ctx.ToDecimal(0);
  for (const Decimal& result : {ctx.GetValue("S6W2", "S6W2_9"),
                                 ctx.GetValue("S6W2", "S6W2_16"),
                                 ctx.GetValue("S6W2", "S6W2_23"),
                                 ctx.GetValue("S6W2", "S6W2_30"),
                                 ctx.GetValue("S6W2", "S6W2_37")}) {
    losses = ctx.add(losses, ctx.lt(result, 0.0) ? result : ctx.ToDecimal(0));
  }
  assignAmount(ctx, ctx.add(losses, ctx.GetPrevious("S6W2", "S6W2LossOnly")));
}

// --- Active-asset gains and losses over all copies so far (Schedule 7 workchart).
void S6W2T22025::S6W2_ActiveAssetREGTotal_Script(ExecutionContext& ctx) {
  const Decimal parts = ctx.Sum("S6W2", {ctx.GetValue("S6W2", "ActiveAssetREG1"),
                                          ctx.GetValue("S6W2", "ActiveAssetREG2"),
                                          ctx.GetValue("S6W2", "ActiveAssetREG3"),
                                          ctx.GetValue("S6W2", "ActiveAssetREG4"),
                                          ctx.GetValue("S6W2", "ActiveAssetREG5")});
  assignAmount(ctx, ctx.add(parts, ctx.GetPrevious("S6W2", "ActiveAssetREGTotal")));
}
void S6W2T22025::S6W2_ActiveAssetRELTotal_Script(ExecutionContext& ctx) {
  const Decimal parts = ctx.Sum("S6W2", {ctx.GetValue("S6W2", "ActiveAssetREL1"),
                                          ctx.GetValue("S6W2", "ActiveAssetREL2"),
                                          ctx.GetValue("S6W2", "ActiveAssetREL3"),
                                          ctx.GetValue("S6W2", "ActiveAssetREL4"),
                                          ctx.GetValue("S6W2", "ActiveAssetREL5")});
  assignAmount(ctx, ctx.add(parts, ctx.GetPrevious("S6W2", "ActiveAssetRELTotal")));
}

// Every property of this copy and of every earlier one is a loss on depreciable property.
void S6W2T22025::S6W2_REDepreciable_Script(ExecutionContext& ctx) {
  const bool allDepreciableLosses = ctx.GetValueBool("S6W2", "DepLossRERow1") &&
                           ctx.GetValueBool("S6W2", "DepLossRERow2") &&
                           ctx.GetValueBool("S6W2", "DepLossRERow3") &&
                           ctx.GetValueBool("S6W2", "DepLossRERow4") &&
                           ctx.GetValueBool("S6W2", "DepLossRERow5");
  assignFlag(ctx, allDepreciableLosses && ctx.GetPreviousBool("S6W2", "REDepreciable"));
}

// --- Print flag: the copy prints once any running total has an amount.
void S6W2T22025::S6W2_PrintS6W2_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.gt(ctx.GetValue("S6W2", "RealProceedsTotal"), 0.0) || ctx.gt(ctx.GetValue("S6W2", "RealBaseTotal"), 0.0) ||
                      ctx.gt(ctx.GetValue("S6W2", "RealExpensesTotal"), 0.0));
}

// --- Schedule 6 joins the return with a gain or a loss. The function never
// takes it out: its own pages may hold entries of their own.
void S6W2T22025::S6W2_S6RealPageInclude_Script(ExecutionContext& ctx) {
  const bool hasGainOrLoss =
      ctx.notEquals(ctx.GetValue("S6W2", "TotalPropertyGains"), 0.0) || ctx.notEquals(ctx.GetValue("S6W2", "TotalPropertyLosses"), 0.0);
  assignFlag(ctx, hasGainOrLoss && ctx.IncludePage(true, "S6"));
}

// --- Footer: the version stamp.
void S6W2T22025::S6W2_S6W2_154_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// --- Checks of entries the diagnostics report: a property acquired after
// the year end, negative proceeds, proceeds without an adjusted cost base.
void S6W2T22025::S6W2_DateAfterYearEnd_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyDateAfterYearEnd(ctx, {ctx.GetValue("S6W2", "RealDate1a"),
                                       ctx.GetValue("S6W2", "RealDate2a"),
                                       ctx.GetValue("S6W2", "RealDate3a"),
                                       ctx.GetValue("S6W2", "RealDate4a"),
                                       ctx.GetValue("S6W2", "RealDate5a")}));
}
void S6W2T22025::S6W2_NegativeProceeds_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyNegative(ctx, {ctx.GetValue("S6W2", "RealProceeds1a"),
                                       ctx.GetValue("S6W2", "RealProceeds2a"),
                                       ctx.GetValue("S6W2", "RealProceeds3a"),
                                       ctx.GetValue("S6W2", "RealProceeds4a"),
                                       ctx.GetValue("S6W2", "RealProceeds5a")}));
}
void S6W2T22025::S6W2_MissingCostBase_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::anyProceedsWithoutCostBase(ctx, {ctx.GetValue("S6W2", "RealProceeds1a"),
                                       ctx.GetValue("S6W2", "RealProceeds2a"),
                                       ctx.GetValue("S6W2", "RealProceeds3a"),
                                       ctx.GetValue("S6W2", "RealProceeds4a"),
                                       ctx.GetValue("S6W2", "RealProceeds5a")},
                                                            {ctx.GetValue("S6W2", "RealBase1a"),
                                       ctx.GetValue("S6W2", "RealBase2a"),
                                       ctx.GetValue("S6W2", "RealBase3a"),
                                       ctx.GetValue("S6W2", "RealBase4a"),
                                       ctx.GetValue("S6W2", "RealBase5a")}));
}

}  // namespace sabrenix
