// Scripts of the long-term liabilities workchart (GIFI Schedule 100, page 10 of 12).
#include "gifi/G3450T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Subtotals.

// Long-term debt, codes 3140 to 3152 (3151 taken second).
void G3450T22025::G3450_G3450_Longterm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "G3450_G3140"),
                                          ctx.GetValue("G3450", "G3450_G3151"),
                                          ctx.GetValue("G3450", "G3450_G3141"),
                                          ctx.GetValue("G3450", "G3450_G3142"),
                                          ctx.GetValue("G3450", "G3450_G3143"),
                                          ctx.GetValue("G3450", "G3450_G3144"),
                                          ctx.GetValue("G3450", "G3450_G3145"),
                                          ctx.GetValue("G3450", "G3450_G3146"),
                                          ctx.GetValue("G3450", "G3450_G3147"),
                                          ctx.GetValue("G3450", "G3450_G3148"),
                                          ctx.GetValue("G3450", "G3450_G3149"),
                                          ctx.GetValue("G3450", "G3450_G3150"),
                                          ctx.GetValue("G3450", "G3450_G3152")});
  ctx.Assign("G3450", "G3450_Longterm", ctx.CurrentMultiple(), total);
}

// Long-term debt, codes 3140 to 3152 (3151 taken second), prior year.
void G3450T22025::G3450_Prior_G3450_Longterm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "Prior_G3450_G3140"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3151"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3141"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3142"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3143"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3144"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3145"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3146"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3147"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3148"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3149"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3150"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3152")});
  ctx.Assign("G3450", "Prior_G3450_Longterm", ctx.CurrentMultiple(), total);
}

// Amounts due to shareholders, directors, members and joint ventures, codes
// 3260 to 3280.
void G3450T22025::G3450_G3450_DuetoShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "G3450_G3260"),
                                          ctx.GetValue("G3450", "G3450_G3261"),
                                          ctx.GetValue("G3450", "G3450_G3262"),
                                          ctx.GetValue("G3450", "G3450_G3263"),
                                          ctx.GetValue("G3450", "G3450_G3270"),
                                          ctx.GetValue("G3450", "G3450_G3280")});
  ctx.Assign("G3450", "G3450_DuetoShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due to shareholders, directors, members and joint ventures, codes
// 3260 to 3280, prior year.
void G3450T22025::G3450_Prior_G3450_DuetoShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "Prior_G3450_G3260"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3261"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3262"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3263"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3270"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3280")});
  ctx.Assign("G3450", "Prior_G3450_DuetoShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due to related parties, codes 3300 to 3302.
void G3450T22025::G3450_G3450_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "G3450_G3300"),
                                          ctx.GetValue("G3450", "G3450_G3301"),
                                          ctx.GetValue("G3450", "G3450_G3302")});
  ctx.Assign("G3450", "G3450_DueRelated", ctx.CurrentMultiple(), total);
}

// Amounts due to related parties, codes 3300 to 3302, prior year.
void G3450T22025::G3450_Prior_G3450_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "Prior_G3450_G3300"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3301"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3302")});
  ctx.Assign("G3450", "Prior_G3450_DueRelated", ctx.CurrentMultiple(), total);
}

// Other long-term liabilities, codes 3320 to 3328.
void G3450T22025::G3450_G3450_OtherLong_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "G3450_G3320"),
                                          ctx.GetValue("G3450", "G3450_G3321"),
                                          ctx.GetValue("G3450", "G3450_G3322"),
                                          ctx.GetValue("G3450", "G3450_G3323"),
                                          ctx.GetValue("G3450", "G3450_G3324"),
                                          ctx.GetValue("G3450", "G3450_G3325"),
                                          ctx.GetValue("G3450", "G3450_G3326"),
                                          ctx.GetValue("G3450", "G3450_G3327"),
                                          ctx.GetValue("G3450", "G3450_G3328")});
  ctx.Assign("G3450", "G3450_OtherLong", ctx.CurrentMultiple(), total);
}

// Other long-term liabilities, codes 3320 to 3328, prior year.
void G3450T22025::G3450_Prior_G3450_OtherLong_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "Prior_G3450_G3320"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3321"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3322"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3323"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3324"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3325"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3326"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3327"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3328")});
  ctx.Assign("G3450", "Prior_G3450_OtherLong", ctx.CurrentMultiple(), total);
}

// --- Total long-term liabilities (3450).

// Total long-term liabilities (3450): the subtotals and the single codes 3200,
// 3210, 3220 and 3240 (to the balance sheet).
void G3450T22025::G3450_G3450_G3450_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "G3450_Longterm"),
                                          ctx.GetValue("G3450", "G3450_G3200"),
                                          ctx.GetValue("G3450", "G3450_G3210"),
                                          ctx.GetValue("G3450", "G3450_DuetoShareholder"),
                                          ctx.GetValue("G3450", "G3450_DueRelated"),
                                          ctx.GetValue("G3450", "G3450_OtherLong"),
                                          ctx.GetValue("G3450", "G3450_G3220"),
                                          ctx.GetValue("G3450", "G3450_G3240")});
  ctx.Assign("G3450", "G3450_G3450", ctx.CurrentMultiple(), total);
}

// Total long-term liabilities, prior year; the prior-year bonds and
// debentures (3210) are kept under the name Prior_G3450_G3201.
void G3450T22025::G3450_Prior_G3450_G3450_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3450", {ctx.GetValue("G3450", "Prior_G3450_Longterm"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3200"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3201"),
                                          ctx.GetValue("G3450", "Prior_G3450_DuetoShareholder"),
                                          ctx.GetValue("G3450", "Prior_G3450_DueRelated"),
                                          ctx.GetValue("G3450", "Prior_G3450_OtherLong"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3220"),
                                          ctx.GetValue("G3450", "Prior_G3450_G3240")});
  ctx.Assign("G3450", "Prior_G3450_G3450", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// Total long-term liabilities above 0.
void G3450T22025::G3450_seeFunctionField12_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G3450", "seeFunctionField12", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G3450", "G3450_G3450"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G3450T22025::G3450_PrintG3450_Script(ExecutionContext& ctx) {
  ctx.Assign("G3450", "PrintG3450", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G3450T22025::G3450_sanCalc27_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G3450", "sanCalc27", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
