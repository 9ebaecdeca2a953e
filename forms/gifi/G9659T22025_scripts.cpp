// Scripts of the farm revenue workchart, part 1 (GIFI Schedule 125, page 8 of 12).
#include "gifi/G9659T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals

// Grains and oilseeds, codes 9370 to 9379.
void G9659T22025::G9659_G9659_Grains_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "G9659_9370"),
                                          ctx.GetValue("G9659", "G9659_9371"),
                                          ctx.GetValue("G9659", "G9659_9372"),
                                          ctx.GetValue("G9659", "G9659_9373"),
                                          ctx.GetValue("G9659", "G9659_9374"),
                                          ctx.GetValue("G9659", "G9659_9375"),
                                          ctx.GetValue("G9659", "G9659_9376"),
                                          ctx.GetValue("G9659", "G9659_9377"),
                                          ctx.GetValue("G9659", "G9659_9378"),
                                          ctx.GetValue("G9659", "G9659_9379")});
  ctx.Assign("G9659", "G9659_Grains", ctx.CurrentMultiple(), total);
}

// Grains and oilseeds, codes 9370 to 9379, prior year.
void G9659T22025::G9659_Prior_G9659_Grains_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "Prior_G9659_9370"),
                                          ctx.GetValue("G9659", "Prior_G9659_9371"),
                                          ctx.GetValue("G9659", "Prior_G9659_9372"),
                                          ctx.GetValue("G9659", "Prior_G9659_9373"),
                                          ctx.GetValue("G9659", "Prior_G9659_9374"),
                                          ctx.GetValue("G9659", "Prior_G9659_9375"),
                                          ctx.GetValue("G9659", "Prior_G9659_9376"),
                                          ctx.GetValue("G9659", "Prior_G9659_9377"),
                                          ctx.GetValue("G9659", "Prior_G9659_9378"),
                                          ctx.GetValue("G9659", "Prior_G9659_9379")});
  ctx.Assign("G9659", "Prior_G9659_Grains", ctx.CurrentMultiple(), total);
}

// Other crop revenues, codes 9420 to 9426.
void G9659T22025::G9659_G9659_OtherCrop_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "G9659_9420"),
                                          ctx.GetValue("G9659", "G9659_9421"),
                                          ctx.GetValue("G9659", "G9659_9422"),
                                          ctx.GetValue("G9659", "G9659_9423"),
                                          ctx.GetValue("G9659", "G9659_9424"),
                                          ctx.GetValue("G9659", "G9659_9425"),
                                          ctx.GetValue("G9659", "G9659_9426")});
  ctx.Assign("G9659", "G9659_OtherCrop", ctx.CurrentMultiple(), total);
}

// Other crop revenues, codes 9420 to 9426, prior year.
void G9659T22025::G9659_Prior_G9659_OtherCrop_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "Prior_G9659_9420"),
                                          ctx.GetValue("G9659", "Prior_G9659_9421"),
                                          ctx.GetValue("G9659", "Prior_G9659_9422"),
                                          ctx.GetValue("G9659", "Prior_G9659_9423"),
                                          ctx.GetValue("G9659", "Prior_G9659_9424"),
                                          ctx.GetValue("G9659", "Prior_G9659_9425"),
                                          ctx.GetValue("G9659", "Prior_G9659_9426")});
  ctx.Assign("G9659", "Prior_G9659_OtherCrop", ctx.CurrentMultiple(), total);
}

// Livestock and animal products, codes 9470 to 9480.
void G9659T22025::G9659_G9659_Livestock_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "G9659_9470"),
                                          ctx.GetValue("G9659", "G9659_9471"),
                                          ctx.GetValue("G9659", "G9659_9472"),
                                          ctx.GetValue("G9659", "G9659_9473"),
                                          ctx.GetValue("G9659", "G9659_9474"),
                                          ctx.GetValue("G9659", "G9659_9475"),
                                          ctx.GetValue("G9659", "G9659_9476"),
                                          ctx.GetValue("G9659", "G9659_9477"),
                                          ctx.GetValue("G9659", "G9659_9478"),
                                          ctx.GetValue("G9659", "G9659_9479"),
                                          ctx.GetValue("G9659", "G9659_9480")});
  ctx.Assign("G9659", "G9659_Livestock", ctx.CurrentMultiple(), total);
}

// Livestock and animal products, codes 9470 to 9480, prior year.
void G9659T22025::G9659_Prior_G9659_Livestock_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "Prior_G9659_9470"),
                                          ctx.GetValue("G9659", "Prior_G9659_9471"),
                                          ctx.GetValue("G9659", "Prior_G9659_9472"),
                                          ctx.GetValue("G9659", "Prior_G9659_9473"),
                                          ctx.GetValue("G9659", "Prior_G9659_9474"),
                                          ctx.GetValue("G9659", "Prior_G9659_9475"),
                                          ctx.GetValue("G9659", "Prior_G9659_9476"),
                                          ctx.GetValue("G9659", "Prior_G9659_9477"),
                                          ctx.GetValue("G9659", "Prior_G9659_9478"),
                                          ctx.GetValue("G9659", "Prior_G9659_9479"),
                                          ctx.GetValue("G9659", "Prior_G9659_9480")});
  ctx.Assign("G9659", "Prior_G9659_Livestock", ctx.CurrentMultiple(), total);
}

// Whether the four current-year group totals add to more than 0; no script reads it.
void G9659T22025::G9659_seeFunctionField20_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "G9659_Grains"),
                                          ctx.GetValue("G9659", "G9659_OtherCrop"),
                                          ctx.GetValue("G9659", "G9659_Livestock"),
                                          ctx.GetValue("G9659", "G9659_OtherCommodities")});
  ctx.AssignBool("G9659", "seeFunctionField20", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Other commodities, codes 9520 to 9524.
void G9659T22025::G9659_G9659_OtherCommodities_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "G9659_9520"),
                                          ctx.GetValue("G9659", "G9659_9521"),
                                          ctx.GetValue("G9659", "G9659_9522"),
                                          ctx.GetValue("G9659", "G9659_9523"),
                                          ctx.GetValue("G9659", "G9659_9524")});
  ctx.Assign("G9659", "G9659_OtherCommodities", ctx.CurrentMultiple(), total);
}

// Other commodities, codes 9520 to 9524, prior year.
void G9659T22025::G9659_Prior_G9659_OtherCommodities_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9659", {ctx.GetValue("G9659", "Prior_G9659_9520"),
                                          ctx.GetValue("G9659", "Prior_G9659_9521"),
                                          ctx.GetValue("G9659", "Prior_G9659_9522"),
                                          ctx.GetValue("G9659", "Prior_G9659_9523"),
                                          ctx.GetValue("G9659", "Prior_G9659_9524")});
  ctx.Assign("G9659", "Prior_G9659_OtherCommodities", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot

// The page prints when one of its current-year group totals is not 0.
void G9659T22025::G9659_Print9659_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9659", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659", "G9659_Grains"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659", "G9659_OtherCrop"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659", "G9659_Livestock"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9659", "G9659_OtherCommodities"), 0.0))});
  ctx.AssignBool("G9659", "Print9659", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9659T22025::G9659_sanCalc39_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9659", "sanCalc39", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 8 of 12" whatever the number of copies.
void G9659T22025::G9659_seeScrLabel18_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
