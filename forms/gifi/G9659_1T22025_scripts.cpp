// Scripts of the farm revenue workchart, part 2 (GIFI Schedule 125, page 9 of 12).
#include "gifi/G9659_1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals and total farm revenue

// Amount filed under code 9571: fuel rebates and the fuel charge credit.
void G9659_1T22025::G9659_1_G9571Total_Script(ExecutionContext& ctx) {
  ctx.Assign("G9659_1", "G9571Total", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("G9659_1", "G9659_9571"), ctx.GetValue("G9659_1", "G9659_9571Fuel")));
}

// Program payment revenues, codes 9540 to 9546.
void G9659_1T22025::G9659_1_G9659_ProgramPayment_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "G9659_9540"),
                                            ctx.GetValue("G9659_1", "G9659_9541"),
                                            ctx.GetValue("G9659_1", "G9659_9542"),
                                            ctx.GetValue("G9659_1", "G9659_9544"),
                                            ctx.GetValue("G9659_1", "G9659_9545"),
                                            ctx.GetValue("G9659_1", "G9659_9546")});
  ctx.Assign("G9659_1", "G9659_ProgramPayment", ctx.CurrentMultiple(), total);
}

// Program payment revenues, codes 9540 to 9546, prior year.
void G9659_1T22025::G9659_1_Prior_G9659_ProgramPayment_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "Prior_G9659_9540"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9541"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9542"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9544"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9545"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9546")});
  ctx.Assign("G9659_1", "Prior_G9659_ProgramPayment", ctx.CurrentMultiple(), total);
}

// Rebates, codes 9570 to 9573 with the fuel charge credit.
void G9659_1T22025::G9659_1_G9659_Rebates_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "G9659_9570"),
                                            ctx.GetValue("G9659_1", "G9659_9571"),
                                            ctx.GetValue("G9659_1", "G9659_9572"),
                                            ctx.GetValue("G9659_1", "G9659_9573"),
                                            ctx.GetValue("G9659_1", "G9659_9571Fuel")});
  ctx.Assign("G9659_1", "G9659_Rebates", ctx.CurrentMultiple(), total);
}

// Rebates, codes 9570 to 9573 with the fuel charge credit, prior year.
void G9659_1T22025::G9659_1_Prior_G9659_Rebates_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "Prior_G9659_9570"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9571"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9572"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9573")});
  ctx.Assign("G9659_1", "Prior_G9659_Rebates", ctx.CurrentMultiple(), total);
}

// Other farm revenues, codes 9600 to 9617.
void G9659_1T22025::G9659_1_G9659_OtherFarm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "G9659_9600"),
                                            ctx.GetValue("G9659_1", "G9659_9601"),
                                            ctx.GetValue("G9659_1", "G9659_9602"),
                                            ctx.GetValue("G9659_1", "G9659_9603"),
                                            ctx.GetValue("G9659_1", "G9659_9604"),
                                            ctx.GetValue("G9659_1", "G9659_9605"),
                                            ctx.GetValue("G9659_1", "G9659_9606"),
                                            ctx.GetValue("G9659_1", "G9659_9607"),
                                            ctx.GetValue("G9659_1", "G9659_9608"),
                                            ctx.GetValue("G9659_1", "G9659_9609"),
                                            ctx.GetValue("G9659_1", "G9659_9610"),
                                            ctx.GetValue("G9659_1", "G9659_9611"),
                                            ctx.GetValue("G9659_1", "G9659_9612"),
                                            ctx.GetValue("G9659_1", "G9659_9613"),
                                            ctx.GetValue("G9659_1", "G9659_9614"),
                                            ctx.GetValue("G9659_1", "G9659_9615"),
                                            ctx.GetValue("G9659_1", "G9659_9616"),
                                            ctx.GetValue("G9659_1", "G9659_9617")});
  ctx.Assign("G9659_1", "G9659_OtherFarm", ctx.CurrentMultiple(), total);
}

// Other farm revenues, codes 9600 to 9617, prior year.
void G9659_1T22025::G9659_1_Prior_G9659_OtherFarm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "Prior_G9659_9600"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9601"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9602"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9603"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9604"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9605"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9606"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9607"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9608"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9609"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9610"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9611"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9612"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9613"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9614"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9615"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9616"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9617")});
  ctx.Assign("G9659_1", "Prior_G9659_OtherFarm", ctx.CurrentMultiple(), total);
}

// Whether this page's current-year totals and non-farming income add to more than 0;
// no script reads it.
void G9659_1T22025::G9659_1_seeFunctionField21_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetValue("G9659_1", "G9659_ProgramPayment"),
                                            ctx.GetValue("G9659_1", "G9659_Rebates"),
                                            ctx.GetValue("G9659_1", "G9659_OtherFarm"),
                                            ctx.GetValue("G9659_1", "G9659_9650")});
  ctx.AssignBool("G9659_1", "seeFunctionField21", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Total farm revenue (9659): the four group totals of the first page and this page's
// groups and non-farming income (to line 9659 of the income statement).
void G9659_1T22025::G9659_1_G9659_9659_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetRelatedValue("G9659", "G9659_Grains"),
                                            ctx.GetRelatedValue("G9659", "G9659_OtherCrop"),
                                            ctx.GetRelatedValue("G9659", "G9659_Livestock"),
                                            ctx.GetRelatedValue("G9659", "G9659_OtherCommodities"),
                                            ctx.GetValue("G9659_1", "G9659_ProgramPayment"),
                                            ctx.GetValue("G9659_1", "G9659_Rebates"),
                                            ctx.GetValue("G9659_1", "G9659_OtherFarm"),
                                            ctx.GetValue("G9659_1", "G9659_9650")});
  ctx.Assign("G9659_1", "G9659_9659", ctx.CurrentMultiple(), total);
}

// Total farm revenue (9659), prior year.
void G9659_1T22025::G9659_1_Prior_G9659_9659_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659_1", {ctx.GetRelatedValue("G9659", "Prior_G9659_Grains"),
                                            ctx.GetRelatedValue("G9659", "Prior_G9659_OtherCrop"),
                                            ctx.GetRelatedValue("G9659", "Prior_G9659_Livestock"),
                                            ctx.GetRelatedValue("G9659", "Prior_G9659_OtherCommodities"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_ProgramPayment"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_Rebates"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_OtherFarm"),
                                            ctx.GetValue("G9659_1", "Prior_G9659_9650")});
  ctx.Assign("G9659_1", "Prior_G9659_9659", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot

// The page prints when one of its current-year totals or non-farming income is not 0.
void G9659_1T22025::G9659_1_Print9659_1_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9659_1", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659_1", "G9659_ProgramPayment"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659_1", "G9659_Rebates"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659_1", "G9659_OtherFarm"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659_1", "G9659_9650"), 0.0))});
  ctx.AssignBool("G9659_1", "Print9659_1", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9659_1T22025::G9659_1_sanCalc40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9659_1", "sanCalc40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 9 of 12" whatever the number of copies.
void G9659_1T22025::G9659_1_seeScrLabel19_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
