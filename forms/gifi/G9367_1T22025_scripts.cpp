// Scripts of the operating expenses workchart, part 2 (GIFI Schedule 125, page 6 of 12).
#include "gifi/G9367_1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals

// Office expenses, codes 8810 to 8813.
void G9367_1T22025::G9367_1_G9367_Office_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_8810"),
                                            ctx.GetValue("G9367_1", "G9367_8811"),
                                            ctx.GetValue("G9367_1", "G9367_8812"),
                                            ctx.GetValue("G9367_1", "G9367_8813")});
  ctx.Assign("G9367_1", "G9367_Office", ctx.CurrentMultiple(), total);
}

// Office expenses, codes 8810 to 8813, prior year.
void G9367_1T22025::G9367_1_Prior_G9367_Office_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "Prior_G9367_8810"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8811"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8812"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8813")});
  ctx.Assign("G9367_1", "Prior_G9367_Office", ctx.CurrentMultiple(), total);
}

// Professional fees, codes 8860 to 8877.
void G9367_1T22025::G9367_1_G9367_Professional_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_8860"),
                                            ctx.GetValue("G9367_1", "G9367_8861"),
                                            ctx.GetValue("G9367_1", "G9367_8862"),
                                            ctx.GetValue("G9367_1", "G9367_8863"),
                                            ctx.GetValue("G9367_1", "G9367_8864"),
                                            ctx.GetValue("G9367_1", "G9367_8865"),
                                            ctx.GetValue("G9367_1", "G9367_8866"),
                                            ctx.GetValue("G9367_1", "G9367_8867"),
                                            ctx.GetValue("G9367_1", "G9367_8868"),
                                            ctx.GetValue("G9367_1", "G9367_8869"),
                                            ctx.GetValue("G9367_1", "G9367_8870"),
                                            ctx.GetValue("G9367_1", "G9367_8871"),
                                            ctx.GetValue("G9367_1", "G9367_8872"),
                                            ctx.GetValue("G9367_1", "G9367_8873"),
                                            ctx.GetValue("G9367_1", "G9367_8874"),
                                            ctx.GetValue("G9367_1", "G9367_8875"),
                                            ctx.GetValue("G9367_1", "G9367_8876"),
                                            ctx.GetValue("G9367_1", "G9367_8877")});
  ctx.Assign("G9367_1", "G9367_Professional", ctx.CurrentMultiple(), total);
}

// Professional fees, codes 8860 to 8877, prior year.
void G9367_1T22025::G9367_1_Prior_G9367_Professional_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "Prior_G9367_8860"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8861"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8862"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8863"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8864"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8865"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8866"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8867"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8868"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8869"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8870"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8871"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8872"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8873"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8874"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8875"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8876"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8877")});
  ctx.Assign("G9367_1", "Prior_G9367_Professional", ctx.CurrentMultiple(), total);
}

// Rental, codes 8910 to 8918.
void G9367_1T22025::G9367_1_G9367_Rental_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_8910"),
                                            ctx.GetValue("G9367_1", "G9367_8911"),
                                            ctx.GetValue("G9367_1", "G9367_8912"),
                                            ctx.GetValue("G9367_1", "G9367_8913"),
                                            ctx.GetValue("G9367_1", "G9367_8914"),
                                            ctx.GetValue("G9367_1", "G9367_8915"),
                                            ctx.GetValue("G9367_1", "G9367_8916"),
                                            ctx.GetValue("G9367_1", "G9367_8917"),
                                            ctx.GetValue("G9367_1", "G9367_8918")});
  ctx.Assign("G9367_1", "G9367_Rental", ctx.CurrentMultiple(), total);
}

// Rental, codes 8910 to 8918, prior year.
void G9367_1T22025::G9367_1_Prior_G9367_Rental_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "Prior_G9367_8910"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8911"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8912"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8913"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8914"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8915"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8916"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8917"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8918")});
  ctx.Assign("G9367_1", "Prior_G9367_Rental", ctx.CurrentMultiple(), total);
}

// Repairs and maintenance, codes 8960 to 8964.
void G9367_1T22025::G9367_1_G9367_Repair_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_8960"),
                                            ctx.GetValue("G9367_1", "G9367_8961"),
                                            ctx.GetValue("G9367_1", "G9367_8962"),
                                            ctx.GetValue("G9367_1", "G9367_8963"),
                                            ctx.GetValue("G9367_1", "G9367_8964")});
  ctx.Assign("G9367_1", "G9367_Repair", ctx.CurrentMultiple(), total);
}

// Repairs and maintenance, codes 8960 to 8964, prior year.
void G9367_1T22025::G9367_1_Prior_G9367_Repair_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "Prior_G9367_8960"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8961"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8962"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8963"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_8964")});
  ctx.Assign("G9367_1", "Prior_G9367_Repair", ctx.CurrentMultiple(), total);
}

// Other repairs and maintenance, codes 9010 to 9014.
void G9367_1T22025::G9367_1_G9367_OtherRepair_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_9010"),
                                            ctx.GetValue("G9367_1", "G9367_9011"),
                                            ctx.GetValue("G9367_1", "G9367_9012"),
                                            ctx.GetValue("G9367_1", "G9367_9013"),
                                            ctx.GetValue("G9367_1", "G9367_9014")});
  ctx.Assign("G9367_1", "G9367_OtherRepair", ctx.CurrentMultiple(), total);
}

// Other repairs and maintenance, codes 9010 to 9014, prior year.
void G9367_1T22025::G9367_1_Prior_G9367_OtherRepair_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "Prior_G9367_9010"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_9011"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_9012"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_9013"),
                                            ctx.GetValue("G9367_1", "Prior_G9367_9014")});
  ctx.Assign("G9367_1", "Prior_G9367_OtherRepair", ctx.CurrentMultiple(), total);
}

// Whether the five current-year group totals add to more than 0; no script reads it.
void G9367_1T22025::G9367_1_seeFunctionField18_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367_1", {ctx.GetValue("G9367_1", "G9367_Office"),
                                            ctx.GetValue("G9367_1", "G9367_Professional"),
                                            ctx.GetValue("G9367_1", "G9367_Rental"),
                                            ctx.GetValue("G9367_1", "G9367_Repair"),
                                            ctx.GetValue("G9367_1", "G9367_OtherRepair")});
  ctx.AssignBool("G9367_1", "seeFunctionField18", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// --- Print flag and foot

// The page prints when one of its current-year group totals is not 0.
void G9367_1T22025::G9367_1_PrintG9367_1_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9367_1", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_1", "G9367_Office"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_1", "G9367_Professional"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_1", "G9367_Rental"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_1", "G9367_Repair"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367_1", "G9367_OtherRepair"), 0.0))});
  ctx.AssignBool("G9367_1", "PrintG9367_1", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9367_1T22025::G9367_1_sanCalc37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9367_1", "sanCalc37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 6 of 12" whatever the number of copies.
void G9367_1T22025::G9367_1_seeScrLabel16_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
