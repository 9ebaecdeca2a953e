// Scripts of the farm expenses workchart, part 2 (GIFI Schedule 125, page 11 of 12).
#include "gifi/G9898_1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- General farm expenses and total farm expenses

// General farm expenses, codes 9790 to 9836.
void G9898_1T22025::G9898_1_G9898_GeneralFarm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898_1", {ctx.GetValue("G9898_1", "G9898_G9790"),
                                            ctx.GetValue("G9898_1", "G9898_G9791"),
                                            ctx.GetValue("G9898_1", "G9898_G9792"),
                                            ctx.GetValue("G9898_1", "G9898_G9793"),
                                            ctx.GetValue("G9898_1", "G9898_G9794"),
                                            ctx.GetValue("G9898_1", "G9898_G9795"),
                                            ctx.GetValue("G9898_1", "G9898_G9796"),
                                            ctx.GetValue("G9898_1", "G9898_G9797"),
                                            ctx.GetValue("G9898_1", "G9898_G9798"),
                                            ctx.GetValue("G9898_1", "G9898_G9799"),
                                            ctx.GetValue("G9898_1", "G9898_G9800"),
                                            ctx.GetValue("G9898_1", "G9898_G9801"),
                                            ctx.GetValue("G9898_1", "G9898_G9802"),
                                            ctx.GetValue("G9898_1", "G9898_G9803"),
                                            ctx.GetValue("G9898_1", "G9898_G9804"),
                                            ctx.GetValue("G9898_1", "G9898_G9805"),
                                            ctx.GetValue("G9898_1", "G9898_G9806"),
                                            ctx.GetValue("G9898_1", "G9898_G9807"),
                                            ctx.GetValue("G9898_1", "G9898_G9808"),
                                            ctx.GetValue("G9898_1", "G9898_G9809"),
                                            ctx.GetValue("G9898_1", "G9898_G9810"),
                                            ctx.GetValue("G9898_1", "G9898_G9811"),
                                            ctx.GetValue("G9898_1", "G9898_G9812"),
                                            ctx.GetValue("G9898_1", "G9898_G9813"),
                                            ctx.GetValue("G9898_1", "G9898_G9814"),
                                            ctx.GetValue("G9898_1", "G9898_G9815"),
                                            ctx.GetValue("G9898_1", "G9898_G9816"),
                                            ctx.GetValue("G9898_1", "G9898_G9817"),
                                            ctx.GetValue("G9898_1", "G9898_G9818"),
                                            ctx.GetValue("G9898_1", "G9898_G9819"),
                                            ctx.GetValue("G9898_1", "G9898_G9820"),
                                            ctx.GetValue("G9898_1", "G9898_G9821"),
                                            ctx.GetValue("G9898_1", "G9898_G9822"),
                                            ctx.GetValue("G9898_1", "G9898_G9823"),
                                            ctx.GetValue("G9898_1", "G9898_G9824"),
                                            ctx.GetValue("G9898_1", "G9898_G9825"),
                                            ctx.GetValue("G9898_1", "G9898_G9826"),
                                            ctx.GetValue("G9898_1", "G9898_G9827"),
                                            ctx.GetValue("G9898_1", "G9898_G9828"),
                                            ctx.GetValue("G9898_1", "G9898_G9829"),
                                            ctx.GetValue("G9898_1", "G9898_G9830"),
                                            ctx.GetValue("G9898_1", "G9898_G9831"),
                                            ctx.GetValue("G9898_1", "G9898_G9832"),
                                            ctx.GetValue("G9898_1", "G9898_G9833"),
                                            ctx.GetValue("G9898_1", "G9898_G9834"),
                                            ctx.GetValue("G9898_1", "G9898_G9835"),
                                            ctx.GetValue("G9898_1", "G9898_G9836")});
  ctx.Assign("G9898_1", "G9898_GeneralFarm", ctx.CurrentMultiple(), total);
}

// General farm expenses, codes 9790 to 9836, prior year.
void G9898_1T22025::G9898_1_Prior_G9898_GeneralFarm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898_1", {ctx.GetValue("G9898_1", "Prior_G9898_G9790"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9791"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9792"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9793"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9794"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9795"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9796"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9797"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9798"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9799"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9800"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9801"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9802"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9803"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9804"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9805"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9806"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9807"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9808"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9809"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9810"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9811"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9812"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9813"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9814"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9815"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9816"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9817"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9818"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9819"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9820"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9821"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9822"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9823"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9824"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9825"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9826"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9827"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9828"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9829"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9830"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9831"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9832"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9833"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9834"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9835"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9836")});
  ctx.Assign("G9898_1", "Prior_G9898_GeneralFarm", ctx.CurrentMultiple(), total);
}

// Whether non-farming expenses and the net inventory adjustment add to more than 0;
// no script reads it.
void G9898_1T22025::G9898_1_seeFunctionField23_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898_1", {ctx.GetValue("G9898_1", "G9898_G9850"),
                                            ctx.GetValue("G9898_1", "G9898_G9870")});
  ctx.AssignBool("G9898_1", "seeFunctionField23", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Total farm expenses (9898): machinery, crop and livestock totals of the first page,
// general farm expenses, non-farming expenses and the net inventory adjustment
// (to line 9898 of the income statement).
void G9898_1T22025::G9898_1_G9898_G9898_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898_1", {ctx.GetRelatedValue("G9898", "G9898_Machinery"),
                                            ctx.GetRelatedValue("G9898", "G9898_Crop"),
                                            ctx.GetRelatedValue("G9898", "G9898_Livestock"),
                                            ctx.GetValue("G9898_1", "G9898_GeneralFarm"),
                                            ctx.GetValue("G9898_1", "G9898_G9850"),
                                            ctx.GetValue("G9898_1", "G9898_G9870")});
  ctx.Assign("G9898_1", "G9898_G9898", ctx.CurrentMultiple(), total);
}

// Total farm expenses (9898), prior year.
void G9898_1T22025::G9898_1_Prior_G9898_G9898_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9898_1", {ctx.GetRelatedValue("G9898", "Prior_G9898_Machinery"),
                                            ctx.GetRelatedValue("G9898", "Prior_G9898_Crop"),
                                            ctx.GetRelatedValue("G9898", "Prior_G9898_Livestock"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_GeneralFarm"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9850"),
                                            ctx.GetValue("G9898_1", "Prior_G9898_G9870")});
  ctx.Assign("G9898_1", "Prior_G9898_G9898", ctx.CurrentMultiple(), total);
}

// Brings Schedule 63 into the return while total farm expenses are above 0, and takes
// it out otherwise.
void G9898_1T22025::G9898_1_S63PGI_Script(ExecutionContext& ctx) {
  const bool farming = ctx.gt(ctx.GetValue("G9898_1", "G9898_G9898"), 0.0);
  ctx.AssignBool("G9898_1", "S63PGI", ctx.CurrentMultiple(), ctx.IncludePage(farming, "S63"));
}

// --- Print flag and foot

// The page prints when one of its 49 current-year entries is not 0.
void G9898_1T22025::G9898_1_PrintG9898_1_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9898_1", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9850"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9870"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9790"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9791"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9792"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9793"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9794"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9795"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9796"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9797"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9798"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9799"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9800"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9801"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9802"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9803"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9804"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9805"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9806"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9807"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9808"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9809"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9810"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9811"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9812"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9813"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9814"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9815"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9816"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9817"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9818"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9819"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9820"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9821"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9822"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9823"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9824"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9825"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9826"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9827"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9828"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9829"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9830"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9831"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9832"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9833"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9834"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9835"), 0.0)),
                                              ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9898_1", "G9898_G9836"), 0.0))});
  ctx.AssignBool("G9898_1", "PrintG9898_1", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9898_1T22025::G9898_1_sanCalc42_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9898_1", "sanCalc42", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page11 of 12" whatever the number of copies.
void G9898_1T22025::G9898_1_seeScrLabel21_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
