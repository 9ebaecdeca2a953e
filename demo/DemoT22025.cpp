// The demonstration page "Demo": two keyed incomes, their total, an
// illustrative tax with its small-business part, and a summary line.
#include "DemoT22025.h"

#include "demo_styles.h"
#include "morvane/script/context.h"
#include "morvane/script/page_builder.h"

namespace demo {

using morvane::Decimal;
using morvane::ExecutionContext;
using morvane::builder::At;
using morvane::builder::PageBuilder;
using morvane::builder::Size;

morvane::Page* DemoT22025::Demo_Func(morvane::Document& doc) {
  PageBuilder g(doc, pageStyle(), {.PrintSelector = "PrintDemo", .Name = "Demo",
                      .Title = "Demonstration return", .FTitle = "Déclaration de démonstration",
                      .Tooltip = "Demonstration return", .FTooltip = "Déclaration de démonstration"});
  g.label({.name = "Demo_1", .at = {40, 60}, .size = {360}, .text = "Line 100 Business income", .frText = "Ligne 100 Revenu d'entreprise"});
  g.field({.name = "Line100", .at = {480, 60}, .size = {100}, .tabIndex = 1});
  g.label({.name = "Demo_2", .at = {40, 84}, .size = {360}, .text = "Line 110 Other income", .frText = "Ligne 110 Autres revenus"});
  g.field({.name = "Line110", .at = {480, 84}, .size = {100}, .tabIndex = 2});
  g.label({.name = "Demo_3", .at = {40, 108}, .size = {360}, .text = "Line 120 Total income", .frText = "Ligne 120 Revenu total"});
  g.field({.name = "Line120", .at = {480, 108}, .size = {100}, .script = &Demo_Line120_Script});
  g.label({.name = "Demo_4", .at = {40, 132}, .size = {360}, .text = "Line 130 Tax at 9% of total income", .frText = "Ligne 130 Impôt à 9 % du revenu total"});
  g.field({.name = "Line130", .at = {480, 132}, .size = {100}, .script = &Demo_Line130_Script});
  g.scriptLabel({.name = "Summary", .at = {40, 168}, .size = {360}, .text = "Total: {0}", .frText = "Total : {0}", .script = &Demo_Summary_Script});
  g.band({.name = "seeFlexDoNotPrintLine1", .y = 196, .script = &Demo_seeFlexDoNotPrintLine1_Script});
  g.label({.name = "Demo_5", .at = {40, 204}, .frAt = At{24, 204}, .size = {360}, .frSize = Size{420}, .text = "The corporation is a small business", .frText = "La société est une petite entreprise admissible"});
  g.check({.name = "IsSmall", .at = {480, 204}, .tabIndex = 3});
  g.label({.name = "Demo_6", .at = {40, 228}, .size = {360}, .text = "Line 140 Small business tax", .frText = "Ligne 140 Impôt des petites entreprises"});
  g.field({.name = "Line140", .at = {480, 228}, .size = {100}, .script = &Demo_Line140_Script});
  g.label({.name = "Demo_7", .at = {40, 252}, .frAt = At{24, 252}, .size = {360}, .frSize = Size{420}, .text = "Line 160 Twice the small business tax", .frText = "Ligne 160 Deux fois l'impôt des petites entreprises"});
  g.field({.name = "Line160", .at = {480, 252}, .size = {100}, .script = &Demo_Line160_Script});
  // Line 150: the running total of the slips, which their last copy holds.
  g.hidden({.name = "Line150", .at = {850, 10}, .copyOf = "DemoCopy.RunningTotal"});
  g.function({.name = "FuncDouble", .at = {850, 30}, .script = &Demo_FuncDouble_Script, .registered = false});
  g.hidden({.name = "PrintDemo", .at = {787, 1035}, .script = &Demo_PrintDemo_Script, .format = &flagFormat()});
  return g.page();
}

// Line 120: total income, line 100 plus line 110 (to line 130 and the summary).
void DemoT22025::Demo_Line120_Script(ExecutionContext& ctx) {
  const Decimal line100 = ctx.GetValue("Demo", "Line100");
  const Decimal line110 = ctx.GetValue("Demo", "Line110");
  ctx.Assign("Demo", "Line120", ctx.CurrentMultiple(), ctx.add(line100, line110));
}

// Line 130: tax on the total income, rounded to the cent.
void DemoT22025::Demo_Line130_Script(ExecutionContext& ctx) {
  const Decimal line120 = ctx.GetValue("Demo", "Line120");
  const Decimal tax = ctx.multiply(line120, 0.09);  // illustrative 9 % rate
  ctx.Assign("Demo", "Line130", ctx.CurrentMultiple(), ctx.Round(tax, 2));
}

// Summary: "Total: {0}" with the total income to the cent.
void DemoT22025::Demo_Summary_Script(ExecutionContext& ctx) {
  const Decimal line120 = ctx.GetValue("Demo", "Line120");
  ctx.FormatLabel({ctx.String(line120, 2)});
}

// The small business part prints only when there is a small business tax.
void DemoT22025::Demo_seeFlexDoNotPrintLine1_Script(ExecutionContext& ctx) {
  const Decimal line140 = ctx.GetValue("Demo", "Line140");
  ctx.AssignBool("Demo", "seeFlexDoNotPrintLine1", ctx.CurrentMultiple(), ctx.notEquals(line140, 0.0));
}

// Line 140: small business tax, line 130 when the corporation is a small
// business, otherwise nil (to line 160).
void DemoT22025::Demo_Line140_Script(ExecutionContext& ctx) {
  const bool isSmall = ctx.GetValueBool("Demo", "IsSmall");
  const Decimal line130 = ctx.GetValue("Demo", "Line130");
  ctx.Assign("Demo", "Line140", ctx.CurrentMultiple(), ctx.If(isSmall, line130, 0.0));
}

// Line 160: twice the small business tax, through the page function.
void DemoT22025::Demo_Line160_Script(ExecutionContext& ctx) {
  const Decimal line140 = ctx.GetValue("Demo", "Line140");
  const Decimal doubled = ctx.GetFunctionValueDouble("Demo", "FuncDouble", {line140});
  ctx.Assign("Demo", "Line160", ctx.CurrentMultiple(), doubled);
}

// FuncDouble: twice the amount passed as its first argument.
void DemoT22025::Demo_FuncDouble_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.Argument(0);
  ctx.Assign("Demo", "FuncDouble", ctx.CurrentMultiple(), ctx.multiply(amount, 2.0));
}

// Print flag: the page prints when there is a total income.
void DemoT22025::Demo_PrintDemo_Script(ExecutionContext& ctx) {
  const Decimal line120 = ctx.GetValue("Demo", "Line120");
  ctx.AssignBool("Demo", "PrintDemo", ctx.CurrentMultiple(), ctx.notEquals(line120, 0.0));
}

}  // namespace demo
