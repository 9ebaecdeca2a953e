// The demonstration slip "DemoCopy": one amount per copy, the running total
// over the copies, and the count of copies that hold an amount.
#include "DemoCopyT22025.h"

#include <string>

#include "demo_styles.h"
#include "morvane/script/context.h"
#include "morvane/script/page_builder.h"

namespace demo {

using morvane::Decimal;
using morvane::ExecutionContext;
using morvane::builder::PageBuilder;

morvane::Page* DemoCopyT22025::DemoCopy_Func(morvane::Document& doc) {
  PageBuilder g(doc, pageStyle(), {.Name = "DemoCopy",
                      .Title = "Demonstration slip", .FTitle = "Feuillet de démonstration",
                      .Tooltip = "Demonstration slip", .FTooltip = "Feuillet de démonstration"});
  g.label({.name = "DemoCopy_1", .at = {40, 60}, .size = {360}, .text = "Amount of this slip", .frText = "Montant de ce feuillet"});
  g.field({.name = "Amount", .at = {480, 60}, .size = {100}, .tabIndex = 1});
  g.label({.name = "DemoCopy_2", .at = {40, 84}, .size = {360}, .text = "Running total of the slips so far", .frText = "Total cumulatif des feuillets jusqu'ici"});
  g.field({.name = "RunningTotal", .at = {480, 84}, .size = {100}, .script = &DemoCopy_RunningTotal_Script});
  g.label({.name = "DemoCopy_3", .at = {40, 108}, .size = {360}, .text = "Slips with an amount so far", .frText = "Feuillets avec un montant jusqu'ici"});
  g.field({.name = "CountPositive", .at = {480, 108}, .size = {100}, .script = &DemoCopy_CountPositive_Script, .format = &numberFormat()});
  g.hidden({.name = "Instances", .at = {850, 10}, .script = &DemoCopy_Instances_Script, .format = &textFormat()});
  return g.page();
}

// Running total: the previous slip's running total plus this slip's amount
// (the last copy's total goes to Demo line 150).
void DemoCopyT22025::DemoCopy_RunningTotal_Script(ExecutionContext& ctx) {
  const Decimal previousTotal = ctx.GetPrevious("DemoCopy", "RunningTotal");
  const Decimal amount = ctx.GetValue("DemoCopy", "Amount");
  ctx.Assign("DemoCopy", "RunningTotal", ctx.CurrentMultiple(), ctx.add(previousTotal, amount));
}

// Slips with an amount so far: one three-character entry per slip in the
// instance string.
void DemoCopyT22025::DemoCopy_CountPositive_Script(ExecutionContext& ctx) {
  const std::string instances = ctx.GetValueStr("DemoCopy", "Instances");
  ctx.Assign("DemoCopy", "CountPositive", ctx.CurrentMultiple(), ctx.Divide(ctx.Length(instances), 3.0));
}

// Instances: the slips with an amount, built copy by copy from the previous
// slip's list (the first slip starts from none).
void DemoCopyT22025::DemoCopy_Instances_Script(ExecutionContext& ctx) {
  const std::string previous = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("DemoCopy", "Instances"), "");
  const Decimal amount = ctx.GetValue("DemoCopy", "Amount");
  const std::string instances = ctx.If(ctx.gt(amount, 0.0), ctx.InstanceString(previous), previous);
  ctx.AssignStr("DemoCopy", "Instances", ctx.CurrentMultiple(), instances);
}

}  // namespace demo
