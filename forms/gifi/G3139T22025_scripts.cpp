// Scripts of the current liabilities workchart (GIFI Schedule 100, page 9 of 12).
#include "gifi/G3139T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Parts of taxes payable (2680).

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_WebG3139_G2680other_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "WebG3139_G2680other", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_Prior_WebG3139_G2680other_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "Prior_WebG3139_G2680other", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_WebG3139_G2680hst_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "WebG3139_G2680hst", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_Prior_WebG3139_G2680hst_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "Prior_WebG3139_G2680hst", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_WebG3139_G2680tax_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "WebG3139_G2680tax", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_Prior_WebG3139_G2680tax_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "Prior_WebG3139_G2680tax", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_WebG3139_G2680pay_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "WebG3139_G2680pay", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_Prior_WebG3139_G2680pay_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "Prior_WebG3139_G2680pay", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_WebG3139_G2680wsib_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "WebG3139_G2680wsib", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// A part of taxes payable kept for the filing; none is filled yet, so 0.
void G3139T22025::G3139_Prior_WebG3139_G2680wsib_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "Prior_WebG3139_G2680wsib", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// Taxes payable (2680): the proposal from its parts, which the user or
// an import types over.
void G3139T22025::G3139_G3139_G2680_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "WebG3139_G2680hst"),
                                          ctx.GetValue("G3139", "WebG3139_G2680tax"),
                                          ctx.GetValue("G3139", "WebG3139_G2680pay"),
                                          ctx.GetValue("G3139", "WebG3139_G2680wsib"),
                                          ctx.GetValue("G3139", "WebG3139_G2680other")});
  ctx.Assign("G3139", "G3139_G2680", ctx.CurrentMultiple(), total);
}

// Taxes payable (2680), prior year: the proposal from its parts, which the user or
// an import types over.
void G3139T22025::G3139_Prior_G3139_G2680_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_WebG3139_G2680hst"),
                                          ctx.GetValue("G3139", "Prior_WebG3139_G2680tax"),
                                          ctx.GetValue("G3139", "Prior_WebG3139_G2680pay"),
                                          ctx.GetValue("G3139", "Prior_WebG3139_G2680wsib"),
                                          ctx.GetValue("G3139", "Prior_WebG3139_G2680other")});
  ctx.Assign("G3139", "Prior_G3139_G2680", ctx.CurrentMultiple(), total);
}

// --- Subtotals.

// Amounts payable and accrued liabilities, codes 2620 to 2630.
void G3139T22025::G3139_G3139_AccountsPayable_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_G2620"),
                                          ctx.GetValue("G3139", "G3139_G2621"),
                                          ctx.GetValue("G3139", "G3139_G2622"),
                                          ctx.GetValue("G3139", "G3139_G2623"),
                                          ctx.GetValue("G3139", "G3139_G2624"),
                                          ctx.GetValue("G3139", "G3139_G2625"),
                                          ctx.GetValue("G3139", "G3139_G2626"),
                                          ctx.GetValue("G3139", "G3139_G2627"),
                                          ctx.GetValue("G3139", "G3139_G2628"),
                                          ctx.GetValue("G3139", "G3139_G2629"),
                                          ctx.GetValue("G3139", "G3139_G2630")});
  ctx.Assign("G3139", "G3139_AccountsPayable", ctx.CurrentMultiple(), total);
}

// Amounts payable and accrued liabilities, codes 2620 to 2630, prior year.
void G3139T22025::G3139_Prior_G3139_AccountsPayable_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_G2620"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2621"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2622"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2623"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2624"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2625"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2626"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2627"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2628"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2629"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2630")});
  ctx.Assign("G3139", "Prior_G3139_AccountsPayable", ctx.CurrentMultiple(), total);
}

// Short-term debt, codes 2700 to 2707.
void G3139T22025::G3139_G3139_Shortterm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_G2700"),
                                          ctx.GetValue("G3139", "G3139_G2701"),
                                          ctx.GetValue("G3139", "G3139_G2702"),
                                          ctx.GetValue("G3139", "G3139_G2703"),
                                          ctx.GetValue("G3139", "G3139_G2704"),
                                          ctx.GetValue("G3139", "G3139_G2705"),
                                          ctx.GetValue("G3139", "G3139_G2706"),
                                          ctx.GetValue("G3139", "G3139_G2707")});
  ctx.Assign("G3139", "G3139_Shortterm", ctx.CurrentMultiple(), total);
}

// Short-term debt, codes 2700 to 2707, prior year.
void G3139T22025::G3139_Prior_G3139_Shortterm_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_G2700"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2701"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2702"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2703"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2704"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2705"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2706"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2707")});
  ctx.Assign("G3139", "Prior_G3139_Shortterm", ctx.CurrentMultiple(), total);
}

// Amounts due to shareholders and directors, codes 2780 to 2783, with the
// joint ventures and partnerships (2840) drawn below the subtotal.
void G3139T22025::G3139_G3139_DuetoShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_G2780"),
                                          ctx.GetValue("G3139", "G3139_G2781"),
                                          ctx.GetValue("G3139", "G3139_G2782"),
                                          ctx.GetValue("G3139", "G3139_G2783"),
                                          ctx.GetValue("G3139", "G3139_G2840")});
  ctx.Assign("G3139", "G3139_DuetoShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due to shareholders and directors, codes 2780 to 2783, with the
// joint ventures and partnerships (2840) drawn below the subtotal, prior year.
void G3139T22025::G3139_Prior_G3139_DuetoShareholder_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_G2780"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2781"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2782"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2783"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2840")});
  ctx.Assign("G3139", "Prior_G3139_DuetoShareholder", ctx.CurrentMultiple(), total);
}

// Amounts due to related parties, codes 2860 to 2863.
void G3139T22025::G3139_G3139_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_G2860"),
                                          ctx.GetValue("G3139", "G3139_G2861"),
                                          ctx.GetValue("G3139", "G3139_G2862"),
                                          ctx.GetValue("G3139", "G3139_G2863")});
  ctx.Assign("G3139", "G3139_DueRelated", ctx.CurrentMultiple(), total);
}

// Amounts due to related parties, codes 2860 to 2863, prior year.
void G3139T22025::G3139_Prior_G3139_DueRelated_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_G2860"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2861"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2862"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2863")});
  ctx.Assign("G3139", "Prior_G3139_DueRelated", ctx.CurrentMultiple(), total);
}

// Other current liabilities, codes 2960 to 2966.
void G3139T22025::G3139_G3139_CurrentLong_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_G2960"),
                                          ctx.GetValue("G3139", "G3139_G2961"),
                                          ctx.GetValue("G3139", "G3139_G2962"),
                                          ctx.GetValue("G3139", "G3139_G2963"),
                                          ctx.GetValue("G3139", "G3139_G2964"),
                                          ctx.GetValue("G3139", "G3139_G2965"),
                                          ctx.GetValue("G3139", "G3139_G2966")});
  ctx.Assign("G3139", "G3139_CurrentLong", ctx.CurrentMultiple(), total);
}

// Other current liabilities, codes 2960 to 2966, prior year.
void G3139T22025::G3139_Prior_G3139_CurrentLong_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_G2960"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2961"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2962"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2963"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2964"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2965"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2966")});
  ctx.Assign("G3139", "Prior_G3139_CurrentLong", ctx.CurrentMultiple(), total);
}

// --- Total current liabilities (3139).

// Total current liabilities (3139): the subtotals and the single codes
// 2600, 2680, 2770, 2920 and 2940 (to the balance sheet).
void G3139T22025::G3139_G3139_G3139_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "G3139_AccountsPayable"),
                                          ctx.GetValue("G3139", "G3139_G2600"),
                                          ctx.GetValue("G3139", "G3139_G2680"),
                                          ctx.GetValue("G3139", "G3139_Shortterm"),
                                          ctx.GetValue("G3139", "G3139_G2770"),
                                          ctx.GetValue("G3139", "G3139_DuetoShareholder"),
                                          ctx.GetValue("G3139", "G3139_DueRelated"),
                                          ctx.GetValue("G3139", "G3139_CurrentLong"),
                                          ctx.GetValue("G3139", "G3139_G2920"),
                                          ctx.GetValue("G3139", "G3139_G2940")});
  ctx.Assign("G3139", "G3139_G3139", ctx.CurrentMultiple(), total);
}

// Total current liabilities (3139), prior year: the subtotals and the single codes
// 2600, 2680, 2770, 2920 and 2940 (to the balance sheet).
void G3139T22025::G3139_Prior_G3139_G3139_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3139", {ctx.GetValue("G3139", "Prior_G3139_AccountsPayable"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2600"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2680"),
                                          ctx.GetValue("G3139", "Prior_G3139_Shortterm"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2770"),
                                          ctx.GetValue("G3139", "Prior_G3139_DuetoShareholder"),
                                          ctx.GetValue("G3139", "Prior_G3139_DueRelated"),
                                          ctx.GetValue("G3139", "Prior_G3139_CurrentLong"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2920"),
                                          ctx.GetValue("G3139", "Prior_G3139_G2940")});
  ctx.Assign("G3139", "Prior_G3139_G3139", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// Total current liabilities above 0.
void G3139T22025::G3139_seeFunctionField11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G3139", "seeFunctionField11", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G3139", "G3139_G3139"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G3139T22025::G3139_PrintG3139_Script(ExecutionContext& ctx) {
  ctx.Assign("G3139", "PrintG3139", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G3139T22025::G3139_sanCalc26_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G3139", "sanCalc26", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
