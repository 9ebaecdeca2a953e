// Scripts of the other comprehensive income workchart (GIFI Schedule 125, page 12 of 12).
#include "gifi/G9998T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Total other comprehensive income

// Total other comprehensive income (9998), lines 7000 to 7020, on an operation whose
// sequence number is 0 or 1 (to the summary's line 9998); 0 on a later one.
void G9998T22025::G9998_G9998_G9998_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9998", {ctx.GetValue("G9998", "G9998_G7000"),
                                          ctx.GetValue("G9998", "G9998_G7002"),
                                          ctx.GetValue("G9998", "G9998_G7004"),
                                          ctx.GetValue("G9998", "G9998_G7006"),
                                          ctx.GetValue("G9998", "G9998_G7008"),
                                          ctx.GetValue("G9998", "G9998_G7010"),
                                          ctx.GetValue("G9998", "G9998_G7020")});
  // Only an operation numbered 0 or 1 carries its total to the summary.
  const bool later = ctx.gt(ctx.GetValue("G9998", "G125_G125SequenceNo"), 1.0);
  ctx.Assign("G9998", "G9998_G9998", ctx.CurrentMultiple(), later ? ctx.ToDecimal(0.0) : total);
}

// Total other comprehensive income (9998), prior year, on the same operations.
void G9998T22025::G9998_Prior_G9998_G9998_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9998", {ctx.GetValue("G9998", "Prior_G9998_G7000"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7002"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7004"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7006"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7008"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7010"),
                                          ctx.GetValue("G9998", "Prior_G9998_G7020")});
  // Only an operation numbered 0 or 1 carries its total to the summary.
  const bool later = ctx.gt(ctx.GetValue("G9998", "G125_G125SequenceNo"), 1.0);
  ctx.Assign("G9998", "Prior_G9998_G9998", ctx.CurrentMultiple(), later ? ctx.ToDecimal(0.0) : total);
}

// --- Hidden values of the operation

// The current-year total of an operation whose sequence number is above 1, which the
// summary leaves out; 0 on the others.
void G9998T22025::G9998_G140_Field9998_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9998", {ctx.GetValue("G9998", "G9998_G7000"),
                                           ctx.GetValue("G9998", "G9998_G7002"),
                                           ctx.GetValue("G9998", "G9998_G7004"),
                                           ctx.GetValue("G9998", "G9998_G7006"),
                                           ctx.GetValue("G9998", "G9998_G7008"),
                                           ctx.GetValue("G9998", "G9998_G7010"),
                                           ctx.GetValue("G9998", "G9998_G7020")});
  const bool later = ctx.gt(ctx.GetValue("G9998", "G125_G125SequenceNo"), 1.0);
  ctx.Assign("G9998", "G140_Field9998", ctx.CurrentMultiple(), later ? total : ctx.ToDecimal(0.0));
}

// The page prints with its copy of the income statement.
void G9998T22025::G9998_PrintG9998_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G9998", "PrintG9998", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G125", "PrintG125"), 0.0));
}

// The prior-year total of an operation whose sequence number is above 1, which the
// summary leaves out; 0 on the others. No script reads it.
void G9998T22025::G9998_G140_Prior_Field9998_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9998", {ctx.GetValue("G9998", "Prior_G9998_G7000"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7002"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7004"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7006"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7008"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7010"),
                                           ctx.GetValue("G9998", "Prior_G9998_G7020")});
  const bool later = ctx.gt(ctx.GetValue("G9998", "G125_G125SequenceNo"), 1.0);
  ctx.Assign("G9998", "G140_Prior_Field9998", ctx.CurrentMultiple(), later ? total : ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9975 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9975_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9975", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9975 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9975_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9975", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9976 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9976_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9976", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9976 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9976_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9976", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9980 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9980_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9980", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9980 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9980_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9980", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9990 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9990_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9990", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9990 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9990_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9990", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9995 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9995_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9995", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9995 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9995_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9995", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9985 of the summary: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_WebG140_G9985_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "WebG140_G9985", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// This operation's contribution to line 9985 of the summary, prior year: 0, the line being
// entered on the summary itself.
void G9998T22025::G9998_Prior_WebG140_G9985_Script(ExecutionContext& ctx) {
  ctx.Assign("G9998", "Prior_WebG140_G9985", ctx.CurrentMultiple(), ctx.ToDecimal(0.0));
}

// --- Foot

// The version stamp at the foot of the page.
void G9998T22025::G9998_sanCalc46_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9998", "sanCalc46", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 12 of 12" whatever the number of copies.
void G9998T22025::G9998_seeScrLabel22_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
