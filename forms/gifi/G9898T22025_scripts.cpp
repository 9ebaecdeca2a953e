// Scripts of the farm expenses workchart, part 1 (GIFI Schedule 125, page 10 of 12).
#include "gifi/G9898T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals

// Crop expenses, codes 9660 to 9664.
void G9898T22025::G9898_G9898_Crop_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "G9898_G9660"),
                                          ctx.GetValue("G9898", "G9898_G9661"),
                                          ctx.GetValue("G9898", "G9898_G9662"),
                                          ctx.GetValue("G9898", "G9898_G9663"),
                                          ctx.GetValue("G9898", "G9898_G9664")});
  ctx.Assign("G9898", "G9898_Crop", ctx.CurrentMultiple(), total);
}

// Crop expenses, codes 9660 to 9664, prior year.
void G9898T22025::G9898_Prior_G9898_Crop_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "Prior_G9898_G9660"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9661"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9662"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9663"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9664")});
  ctx.Assign("G9898", "Prior_G9898_Crop", ctx.CurrentMultiple(), total);
}

// Livestock expenses, codes 9710 to 9714.
void G9898T22025::G9898_G9898_Livestock_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "G9898_G9710"),
                                          ctx.GetValue("G9898", "G9898_G9711"),
                                          ctx.GetValue("G9898", "G9898_G9712"),
                                          ctx.GetValue("G9898", "G9898_G9713"),
                                          ctx.GetValue("G9898", "G9898_G9714")});
  ctx.Assign("G9898", "G9898_Livestock", ctx.CurrentMultiple(), total);
}

// Livestock expenses, codes 9710 to 9714, prior year.
void G9898T22025::G9898_Prior_G9898_Livestock_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "Prior_G9898_G9710"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9711"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9712"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9713"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9714")});
  ctx.Assign("G9898", "Prior_G9898_Livestock", ctx.CurrentMultiple(), total);
}

// Whether the current-year machinery expenses are above 0; no script reads it.
void G9898T22025::G9898_seeFunctionField22_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G9898", "seeFunctionField22", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G9898", "G9898_Machinery"), 0.0));
}

// Machinery expenses, codes 9760 to 9765.
void G9898T22025::G9898_G9898_Machinery_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "G9898_G9760"),
                                          ctx.GetValue("G9898", "G9898_G9761"),
                                          ctx.GetValue("G9898", "G9898_G9762"),
                                          ctx.GetValue("G9898", "G9898_G9763"),
                                          ctx.GetValue("G9898", "G9898_G9764"),
                                          ctx.GetValue("G9898", "G9898_G9765")});
  ctx.Assign("G9898", "G9898_Machinery", ctx.CurrentMultiple(), total);
}

// Machinery expenses, codes 9760 to 9765, prior year.
void G9898T22025::G9898_Prior_G9898_Machinery_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898", {ctx.GetValue("G9898", "Prior_G9898_G9760"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9761"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9762"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9763"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9764"),
                                          ctx.GetValue("G9898", "Prior_G9898_G9765")});
  ctx.Assign("G9898", "Prior_G9898_Machinery", ctx.CurrentMultiple(), total);
}

// The page prints when one of its current-year group totals is not 0.
void G9898T22025::G9898_PrintG9898_Script(ExecutionContext& ctx) {
  const bool machinery = ctx.notEquals(ctx.GetValue("G9898", "G9898_Machinery"), 0.0);
  const bool livestock = ctx.notEquals(ctx.GetValue("G9898", "G9898_Livestock"), 0.0);
  const bool crop = ctx.notEquals(ctx.GetValue("G9898", "G9898_Crop"), 0.0);
  ctx.AssignBool("G9898", "PrintG9898", ctx.CurrentMultiple(), machinery || livestock || crop);
}

// --- Print flag and foot

// The version stamp at the foot of the page.
void G9898T22025::G9898_sanCalc41_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9898", "sanCalc41", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 10 of 12" whatever the number of copies.
void G9898T22025::G9898_seeScrLabel20_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
