// Scripts of the cost of sales workchart (GIFI Schedule 125, page 4 of 12).
#include "gifi/G8518T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals and cost of sales

// Opening inventory, codes 8300 to 8303.
void G8518T22025::G8518_G8518_OpeningInventory_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_8300"),
                                          ctx.GetValue("G8518", "G8518_8301"),
                                          ctx.GetValue("G8518", "G8518_8302"),
                                          ctx.GetValue("G8518", "G8518_8303")});
  ctx.Assign("G8518", "G8518_OpeningInventory", ctx.CurrentMultiple(), total);
}

// Opening inventory, codes 8300 to 8303, prior year.
void G8518T22025::G8518_Prior_G8518_OpeningInventory_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_8300"),
                                          ctx.GetValue("G8518", "Prior_G8518_8301"),
                                          ctx.GetValue("G8518", "Prior_G8518_8302"),
                                          ctx.GetValue("G8518", "Prior_G8518_8303")});
  ctx.Assign("G8518", "Prior_G8518_OpeningInventory", ctx.CurrentMultiple(), total);
}

// Resource production costs, codes 8400 to 8412.
void G8518T22025::G8518_G8299_ResorceProduction_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_8400"),
                                          ctx.GetValue("G8518", "G8518_8401"),
                                          ctx.GetValue("G8518", "G8518_8402"),
                                          ctx.GetValue("G8518", "G8518_8403"),
                                          ctx.GetValue("G8518", "G8518_8404"),
                                          ctx.GetValue("G8518", "G8518_8405"),
                                          ctx.GetValue("G8518", "G8518_8406"),
                                          ctx.GetValue("G8518", "G8518_8407"),
                                          ctx.GetValue("G8518", "G8518_8408"),
                                          ctx.GetValue("G8518", "G8518_8409"),
                                          ctx.GetValue("G8518", "G8518_8410"),
                                          ctx.GetValue("G8518", "G8518_8411"),
                                          ctx.GetValue("G8518", "G8518_8412")});
  ctx.Assign("G8518", "G8299_ResorceProduction", ctx.CurrentMultiple(), total);
}

// Resource production costs, codes 8400 to 8412, prior year.
void G8518T22025::G8518_Prior_G8299_ResorceProduction_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_8400"),
                                          ctx.GetValue("G8518", "Prior_G8518_8401"),
                                          ctx.GetValue("G8518", "Prior_G8518_8402"),
                                          ctx.GetValue("G8518", "Prior_G8518_8403"),
                                          ctx.GetValue("G8518", "Prior_G8518_8404"),
                                          ctx.GetValue("G8518", "Prior_G8518_8405"),
                                          ctx.GetValue("G8518", "Prior_G8518_8406"),
                                          ctx.GetValue("G8518", "Prior_G8518_8407"),
                                          ctx.GetValue("G8518", "Prior_G8518_8408"),
                                          ctx.GetValue("G8518", "Prior_G8518_8409"),
                                          ctx.GetValue("G8518", "Prior_G8518_8410"),
                                          ctx.GetValue("G8518", "Prior_G8518_8411"),
                                          ctx.GetValue("G8518", "Prior_G8518_8412")});
  ctx.Assign("G8518", "Prior_G8299_ResorceProduction", ctx.CurrentMultiple(), total);
}

// Crown charges, codes 8435 to 8441.
void G8518T22025::G8518_G8518_Crown_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_8435"),
                                          ctx.GetValue("G8518", "G8518_8436"),
                                          ctx.GetValue("G8518", "G8518_8437"),
                                          ctx.GetValue("G8518", "G8518_8438"),
                                          ctx.GetValue("G8518", "G8518_8439"),
                                          ctx.GetValue("G8518", "G8518_8440"),
                                          ctx.GetValue("G8518", "G8518_8441")});
  ctx.Assign("G8518", "G8518_Crown", ctx.CurrentMultiple(), total);
}

// Crown charges, codes 8435 to 8441, prior year.
void G8518T22025::G8518_Prior_G8518_Crown_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_8435"),
                                          ctx.GetValue("G8518", "Prior_G8518_8436"),
                                          ctx.GetValue("G8518", "Prior_G8518_8437"),
                                          ctx.GetValue("G8518", "Prior_G8518_8438"),
                                          ctx.GetValue("G8518", "Prior_G8518_8439"),
                                          ctx.GetValue("G8518", "Prior_G8518_8440"),
                                          ctx.GetValue("G8518", "Prior_G8518_8441")});
  ctx.Assign("G8518", "Prior_G8518_Crown", ctx.CurrentMultiple(), total);
}

// Other direct costs, codes 8450 to 8461.
void G8518T22025::G8518_G8518_DirectCost_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_8450"),
                                          ctx.GetValue("G8518", "G8518_8451"),
                                          ctx.GetValue("G8518", "G8518_8452"),
                                          ctx.GetValue("G8518", "G8518_8453"),
                                          ctx.GetValue("G8518", "G8518_8454"),
                                          ctx.GetValue("G8518", "G8518_8455"),
                                          ctx.GetValue("G8518", "G8518_8456"),
                                          ctx.GetValue("G8518", "G8518_8457"),
                                          ctx.GetValue("G8518", "G8518_8458"),
                                          ctx.GetValue("G8518", "G8518_8459"),
                                          ctx.GetValue("G8518", "G8518_8460"),
                                          ctx.GetValue("G8518", "G8518_8461")});
  ctx.Assign("G8518", "G8518_DirectCost", ctx.CurrentMultiple(), total);
}

// Other direct costs, codes 8450 to 8461, prior year.
void G8518T22025::G8518_Prior_G8518_DirectCost_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_8450"),
                                          ctx.GetValue("G8518", "Prior_G8518_8451"),
                                          ctx.GetValue("G8518", "Prior_G8518_8452"),
                                          ctx.GetValue("G8518", "Prior_G8518_8453"),
                                          ctx.GetValue("G8518", "Prior_G8518_8454"),
                                          ctx.GetValue("G8518", "Prior_G8518_8455"),
                                          ctx.GetValue("G8518", "Prior_G8518_8456"),
                                          ctx.GetValue("G8518", "Prior_G8518_8457"),
                                          ctx.GetValue("G8518", "Prior_G8518_8458"),
                                          ctx.GetValue("G8518", "Prior_G8518_8459"),
                                          ctx.GetValue("G8518", "Prior_G8518_8460"),
                                          ctx.GetValue("G8518", "Prior_G8518_8461")});
  ctx.Assign("G8518", "Prior_G8518_DirectCost", ctx.CurrentMultiple(), total);
}

// Whether cost of sales is above 0; no script reads it.
void G8518T22025::G8518_seeFunctionField16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G8518", "seeFunctionField16", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G8518", "G8518_8518"), 0.0));
}

// Closing inventory, codes 8500 to 8503.
void G8518T22025::G8518_G8518_ClosingInventory_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_8500"),
                                          ctx.GetValue("G8518", "G8518_8501"),
                                          ctx.GetValue("G8518", "G8518_8502"),
                                          ctx.GetValue("G8518", "G8518_8503")});
  ctx.Assign("G8518", "G8518_ClosingInventory", ctx.CurrentMultiple(), total);
}

// Closing inventory, codes 8500 to 8503, prior year.
void G8518T22025::G8518_Prior_G8518_ClosingInventory_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_8500"),
                                          ctx.GetValue("G8518", "Prior_G8518_8501"),
                                          ctx.GetValue("G8518", "Prior_G8518_8502"),
                                          ctx.GetValue("G8518", "Prior_G8518_8503")});
  ctx.Assign("G8518", "Prior_G8518_ClosingInventory", ctx.CurrentMultiple(), total);
}

// Cost of sales (8518): opening inventory, purchases, wages, production, resource,
// crown and direct costs, less closing inventory; not bounded (to line 8518 of the income statement).
void G8518T22025::G8518_G8518_8518_Script(ExecutionContext& ctx) {
  const Decimal costs = ctx.Sum("G8518", {ctx.GetValue("G8518", "G8518_OpeningInventory"),
                                         ctx.GetValue("G8518", "G8518_8320"),
                                         ctx.GetValue("G8518", "G8518_8340"),
                                         ctx.GetValue("G8518", "G8518_8350"),
                                         ctx.GetValue("G8518", "G8518_8360"),
                                         ctx.GetValue("G8518", "G8518_8370"),
                                         ctx.GetValue("G8518", "G8299_ResorceProduction"),
                                         ctx.GetValue("G8518", "G8518_Crown"),
                                         ctx.GetValue("G8518", "G8518_DirectCost")});
  ctx.Assign("G8518", "G8518_8518", ctx.CurrentMultiple(), ctx.subtract(costs, ctx.GetValue("G8518", "G8518_ClosingInventory")));
}

// Cost of sales (8518), prior year.
void G8518T22025::G8518_Prior_G8518_8518_Script(ExecutionContext& ctx) {
  const Decimal costs = ctx.Sum("G8518", {ctx.GetValue("G8518", "Prior_G8518_OpeningInventory"),
                                         ctx.GetValue("G8518", "Prior_G8518_8320"),
                                         ctx.GetValue("G8518", "Prior_G8518_8340"),
                                         ctx.GetValue("G8518", "Prior_G8518_8350"),
                                         ctx.GetValue("G8518", "Prior_G8518_8360"),
                                         ctx.GetValue("G8518", "Prior_G8518_8370"),
                                         ctx.GetValue("G8518", "Prior_G8299_ResorceProduction"),
                                         ctx.GetValue("G8518", "Prior_G8518_Crown"),
                                         ctx.GetValue("G8518", "Prior_G8518_DirectCost")});
  ctx.Assign("G8518", "Prior_G8518_8518", ctx.CurrentMultiple(), ctx.subtract(costs, ctx.GetValue("G8518", "Prior_G8518_ClosingInventory")));
}

// --- Print flag and foot

// The page prints when a current-year group total or cost of sales is not 0.
void G8518T22025::G8518_PrintG8518_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G8518", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8518_OpeningInventory"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8299_ResorceProduction"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8518_Crown"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8518_DirectCost"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8518_ClosingInventory"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G8518", "G8518_8518"), 0.0))});
  ctx.AssignBool("G8518", "PrintG8518", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G8518T22025::G8518_sanCalc36_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G8518", "sanCalc36", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 4 of 12" whatever the number of copies.
void G8518T22025::G8518_seeScrLabel14_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
