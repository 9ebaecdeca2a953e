// Scripts of the operating expenses workchart, part 3 (GIFI Schedule 125, page 7 of 12).
#include "gifi/G9367_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals and total operating expenses

// Salaries and wages, codes 9060 to 9066.
void G9367_2T22025::G9367_2_G9367_Salaries_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9060"),
                                            ctx.GetValue("G9367_2", "G9367_9061"),
                                            ctx.GetValue("G9367_2", "G9367_9062"),
                                            ctx.GetValue("G9367_2", "G9367_9063"),
                                            ctx.GetValue("G9367_2", "G9367_9064"),
                                            ctx.GetValue("G9367_2", "G9367_9065"),
                                            ctx.GetValue("G9367_2", "G9367_9066")});
  ctx.Assign("G9367_2", "G9367_Salaries", ctx.CurrentMultiple(), total);
}

// Salaries and wages, codes 9060 to 9066, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_Salaries_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9060"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9061"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9062"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9063"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9064"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9065"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9066")});
  ctx.Assign("G9367_2", "Prior_G9367_Salaries", ctx.CurrentMultiple(), total);
}

// Supplies, codes 9130 to 9139.
void G9367_2T22025::G9367_2_G9367_Supplies_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9130"),
                                            ctx.GetValue("G9367_2", "G9367_9131"),
                                            ctx.GetValue("G9367_2", "G9367_9132"),
                                            ctx.GetValue("G9367_2", "G9367_9133"),
                                            ctx.GetValue("G9367_2", "G9367_9134"),
                                            ctx.GetValue("G9367_2", "G9367_9135"),
                                            ctx.GetValue("G9367_2", "G9367_9136"),
                                            ctx.GetValue("G9367_2", "G9367_9137"),
                                            ctx.GetValue("G9367_2", "G9367_9138"),
                                            ctx.GetValue("G9367_2", "G9367_9139")});
  ctx.Assign("G9367_2", "G9367_Supplies", ctx.CurrentMultiple(), total);
}

// Supplies, codes 9130 to 9139, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_Supplies_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9130"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9131"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9132"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9133"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9134"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9135"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9136"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9137"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9138"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9139")});
  ctx.Assign("G9367_2", "Prior_G9367_Supplies", ctx.CurrentMultiple(), total);
}

// Computer-related expenses, codes 9150 to 9152.
void G9367_2T22025::G9367_2_G9367_Computer_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9150"),
                                            ctx.GetValue("G9367_2", "G9367_9151"),
                                            ctx.GetValue("G9367_2", "G9367_9152")});
  ctx.Assign("G9367_2", "G9367_Computer", ctx.CurrentMultiple(), total);
}

// Computer-related expenses, codes 9150 to 9152, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_Computer_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9150"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9151"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9152")});
  ctx.Assign("G9367_2", "Prior_G9367_Computer", ctx.CurrentMultiple(), total);
}

// Travel expenses, codes 9200 and 9201.
void G9367_2T22025::G9367_2_G9367_Travel_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9200"),
                                            ctx.GetValue("G9367_2", "G9367_9201")});
  ctx.Assign("G9367_2", "G9367_Travel", ctx.CurrentMultiple(), total);
}

// Travel expenses, codes 9200 and 9201, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_Travel_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9200"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9201")});
  ctx.Assign("G9367_2", "Prior_G9367_Travel", ctx.CurrentMultiple(), total);
}

// Utilities, codes 9220 to 9225.
void G9367_2T22025::G9367_2_G9367_Utilities_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9220"),
                                            ctx.GetValue("G9367_2", "G9367_9221"),
                                            ctx.GetValue("G9367_2", "G9367_9222"),
                                            ctx.GetValue("G9367_2", "G9367_9223"),
                                            ctx.GetValue("G9367_2", "G9367_9224"),
                                            ctx.GetValue("G9367_2", "G9367_9225")});
  ctx.Assign("G9367_2", "G9367_Utilities", ctx.CurrentMultiple(), total);
}

// Utilities, codes 9220 to 9225, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_Utilities_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9220"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9221"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9222"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9223"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9224"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9225")});
  ctx.Assign("G9367_2", "Prior_G9367_Utilities", ctx.CurrentMultiple(), total);
}

// Whether the eight current-year totals and single lines add to more than 0; no
// script reads it.
void G9367_2T22025::G9367_2_seeFunctionField19_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_Salaries"),
                                            ctx.GetValue("G9367_2", "G9367_9110"),
                                            ctx.GetValue("G9367_2", "G9367_Supplies"),
                                            ctx.GetValue("G9367_2", "G9367_Computer"),
                                            ctx.GetValue("G9367_2", "G9367_9180"),
                                            ctx.GetValue("G9367_2", "G9367_Travel"),
                                            ctx.GetValue("G9367_2", "G9367_Utilities"),
                                            ctx.GetValue("G9367_2", "G9367_OtherExpenses")});
  ctx.AssignBool("G9367_2", "seeFunctionField19", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Other expenses, codes 9270 to 9286.
void G9367_2T22025::G9367_2_G9367_OtherExpenses_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "G9367_9270"),
                                            ctx.GetValue("G9367_2", "G9367_9271"),
                                            ctx.GetValue("G9367_2", "G9367_9272"),
                                            ctx.GetValue("G9367_2", "G9367_9273"),
                                            ctx.GetValue("G9367_2", "G9367_9274"),
                                            ctx.GetValue("G9367_2", "G9367_9275"),
                                            ctx.GetValue("G9367_2", "G9367_9276"),
                                            ctx.GetValue("G9367_2", "G9367_9277"),
                                            ctx.GetValue("G9367_2", "G9367_9278"),
                                            ctx.GetValue("G9367_2", "G9367_9279"),
                                            ctx.GetValue("G9367_2", "G9367_9280"),
                                            ctx.GetValue("G9367_2", "G9367_9281"),
                                            ctx.GetValue("G9367_2", "G9367_9282"),
                                            ctx.GetValue("G9367_2", "G9367_9283"),
                                            ctx.GetValue("G9367_2", "G9367_9284"),
                                            ctx.GetValue("G9367_2", "G9367_9285"),
                                            ctx.GetValue("G9367_2", "G9367_9286")});
  ctx.Assign("G9367_2", "G9367_OtherExpenses", ctx.CurrentMultiple(), total);
}

// Other expenses, codes 9270 to 9286, prior year.
void G9367_2T22025::G9367_2_Prior_G9367_OtherExpenses_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetValue("G9367_2", "Prior_G9367_9270"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9271"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9272"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9273"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9274"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9275"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9276"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9277"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9278"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9279"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9280"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9281"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9282"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9283"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9284"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9285"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9286")});
  ctx.Assign("G9367_2", "Prior_G9367_OtherExpenses", ctx.CurrentMultiple(), total);
}

// Total operating expenses (9367): every group total and single line of the three
// workchart pages of this copy, each once (to line 9367 of the income statement).
void G9367_2T22025::G9367_2_G9367_9367_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetRelatedValue("G9367", "G9367_Advertising"),
                                            ctx.GetRelatedValue("G9367", "G9367_8570"),
                                            ctx.GetRelatedValue("G9367", "G9367_8571"),
                                            ctx.GetRelatedValue("G9367", "G9367_8590"),
                                            ctx.GetRelatedValue("G9367", "G9367_Loanlosses"),
                                            ctx.GetRelatedValue("G9367", "G9367_EmployeeBenefits"),
                                            ctx.GetRelatedValue("G9367", "G9367_8650"),
                                            ctx.GetRelatedValue("G9367", "G9367_8670"),
                                            ctx.GetRelatedValue("G9367", "G9367_Insurance"),
                                            ctx.GetRelatedValue("G9367", "G9367_Interest"),
                                            ctx.GetRelatedValue("G9367", "G9367_InterestPaid"),
                                            ctx.GetRelatedValue("G9367", "G9367_Businesstaxes"),
                                            ctx.GetRelatedValue("G9367", "G9367_8790"),
                                            ctx.GetRelatedValue("G9367_1", "G9367_Office"),
                                            ctx.GetRelatedValue("G9367_1", "G9367_Professional"),
                                            ctx.GetRelatedValue("G9367_1", "G9367_Rental"),
                                            ctx.GetRelatedValue("G9367_1", "G9367_Repair"),
                                            ctx.GetRelatedValue("G9367_1", "G9367_OtherRepair"),
                                            ctx.GetValue("G9367_2", "G9367_Salaries"),
                                            ctx.GetValue("G9367_2", "G9367_9110"),
                                            ctx.GetValue("G9367_2", "G9367_Supplies"),
                                            ctx.GetValue("G9367_2", "G9367_Computer"),
                                            ctx.GetValue("G9367_2", "G9367_9180"),
                                            ctx.GetValue("G9367_2", "G9367_Travel"),
                                            ctx.GetValue("G9367_2", "G9367_Utilities"),
                                            ctx.GetValue("G9367_2", "G9367_OtherExpenses")});
  ctx.Assign("G9367_2", "G9367_9367", ctx.CurrentMultiple(), total);
}

// Total operating expenses (9367), prior year.
void G9367_2T22025::G9367_2_Prior_G9367_9367_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_2", {ctx.GetRelatedValue("G9367", "Prior_G9367_Advertising"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8570"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8571"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8590"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_Loanlosses"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_EmployeeBenefits"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8650"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8670"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_Insurance"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_Interest"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_InterestPaid"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_Businesstaxes"),
                                            ctx.GetRelatedValue("G9367", "Prior_G9367_8790"),
                                            ctx.GetRelatedValue("G9367_1", "Prior_G9367_Office"),
                                            ctx.GetRelatedValue("G9367_1", "Prior_G9367_Professional"),
                                            ctx.GetRelatedValue("G9367_1", "Prior_G9367_Rental"),
                                            ctx.GetRelatedValue("G9367_1", "Prior_G9367_Repair"),
                                            ctx.GetRelatedValue("G9367_1", "Prior_G9367_OtherRepair"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_Salaries"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9110"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_Supplies"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_Computer"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_9180"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_Travel"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_Utilities"),
                                            ctx.GetValue("G9367_2", "Prior_G9367_OtherExpenses")});
  ctx.Assign("G9367_2", "Prior_G9367_9367", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot

// The page prints when one of its current-year totals or single lines is not 0.
void G9367_2T22025::G9367_2_PrintG9367_2_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9367_2", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_Salaries"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_9110"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_Supplies"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_Computer"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_9180"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_Travel"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_Utilities"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_2", "G9367_OtherExpenses"), 0.0))});
  ctx.AssignBool("G9367_2", "PrintG9367_2", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9367_2T22025::G9367_2_sanCalc38_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9367_2", "sanCalc38", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 7 of 12" whatever the number of copies.
void G9367_2T22025::G9367_2_seeScrLabel17_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
