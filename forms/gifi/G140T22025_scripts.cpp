// Scripts of the summary income statement (GIFI Schedule 140).
#include "gifi/G140T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Header

// The page title, shown only when the income statement has more than one copy.
void G140T22025::G140_seeScrLabel25_Script(ExecutionContext& ctx) {
  const bool several = ctx.GetFormInstanceCount("G125") > 1;
  ctx.FormatLabel({several ? "Summary Statement" : "", several ? "(1998 and later years)" : ""});
}

// The schedule number, shown only when the income statement has more than one copy.
void G140T22025::G140_seeScrLabel24_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetFormInstanceCount("G125") > 1 ? "Schedule 140" : ""});
}

// --- Lines over all operations and net income

// Net income before taxes and extraordinary items (9970) of every operation.
void G140T22025::G140_G140_G9970_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9970", ctx.CurrentMultiple(), ctx.SumAllCondionally("G125", "G125_9970", "", "=", 0));
}

// Net income before taxes and extraordinary items (9970) of every operation, prior year.
void G140T22025::G140_Prior_G140_G9970_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9970", ctx.CurrentMultiple(), ctx.SumAllCondionally("G125", "Prior_G125_9970", "", "=", 0));
}

// Line 9975: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9975_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9975", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9975", "", "=", 0));
}

// Line 9975, prior year.
void G140T22025::G140_Prior_G140_G9975_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9975", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9975", "", "=", 0));
}

// Line 9976: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9976_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9976", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9976", "", "=", 0));
}

// Line 9976, prior year.
void G140T22025::G140_Prior_G140_G9976_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9976", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9976", "", "=", 0));
}

// Line 9980: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9980_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9980", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9980", "", "=", 0));
}

// Line 9980, prior year.
void G140T22025::G140_Prior_G140_G9980_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9980", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9980", "", "=", 0));
}

// Line 9985: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9985_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9985", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9985", "", "=", 0));
}

// Line 9985, prior year.
void G140T22025::G140_Prior_G140_G9985_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9985", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9985", "", "=", 0));
}

// Line 9990: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9990_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9990", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9990", "", "=", 0));
}

// Line 9990, prior year.
void G140T22025::G140_Prior_G140_G9990_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9990", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9990", "", "=", 0));
}

// Line 9995: entered here; the scripted value adds the operations' contributions, all 0.
void G140T22025::G140_G140_G9995_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9995", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "WebG140_G9995", "", "=", 0));
}

// Line 9995, prior year.
void G140T22025::G140_Prior_G140_G9995_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9995", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_WebG140_G9995", "", "=", 0));
}

// Other comprehensive income (9998) of every operation that carries it.
void G140T22025::G140_G140_G9998_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "G140_G9998", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "G9998_G9998", "", "=", 0));
}

// Other comprehensive income (9998) of every operation that carries it, prior year.
void G140T22025::G140_Prior_G140_G9998_Script(ExecutionContext& ctx) {
  ctx.Assign("G140", "Prior_G140_G9998", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9998", "Prior_G9998_G9998", "", "=", 0));
}

// Net income after taxes and extraordinary items (9999), in the signs of the lines
// (Schedule 1 starts from it).
void G140T22025::G140_G140_G9999_Script(ExecutionContext& ctx) {
  Decimal net = ctx.GetValue("G140", "G140_G9970");
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9975"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9976"));
  net = ctx.add(net, ctx.GetValue("G140", "G140_G9980"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9985"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9990"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9995"));
  net = ctx.add(net, ctx.GetValue("G140", "G140_G9998"));
  ctx.Assign("G140", "G140_G9999", ctx.CurrentMultiple(), net);
}

// Net income after taxes and extraordinary items (9999), prior year.
void G140T22025::G140_Prior_G140_G9999_Script(ExecutionContext& ctx) {
  Decimal net = ctx.GetValue("G140", "Prior_G140_G9970");
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9975"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9976"));
  net = ctx.add(net, ctx.GetValue("G140", "Prior_G140_G9980"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9985"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9990"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9995"));
  net = ctx.add(net, ctx.GetValue("G140", "Prior_G140_G9998"));
  ctx.Assign("G140", "Prior_G140_G9999", ctx.CurrentMultiple(), net);
}

// --- Print flag and foot

// The page prints when net income before taxes, one of the lines 9975 to 9998 or net
// income after taxes is not 0, in the current year.
void G140T22025::G140_PrintG140_Script(ExecutionContext& ctx) {
  const bool beforeTaxes = ctx.notEquals(ctx.GetValue("G140", "G140_G9970"), 0.0);
  const Decimal items = ctx.Count("G140", {ctx.GetValue("G140", "G140_G9975"), ctx.GetValue("G140", "G140_G9976"),
                                          ctx.GetValue("G140", "G140_G9980"), ctx.GetValue("G140", "G140_G9985"),
                                          ctx.GetValue("G140", "G140_G9990"), ctx.GetValue("G140", "G140_G9995"),
                                          ctx.GetValue("G140", "G140_G9998")});
  const bool afterTaxes = ctx.notEquals(ctx.GetValue("G140", "G140_G9999"), 0.0);
  ctx.AssignBool("G140", "PrintG140", ctx.CurrentMultiple(), beforeTaxes || ctx.gt(items, 0.0) || afterTaxes);
}

// The version stamp at the foot of the page.
void G140T22025::G140_sanCalc59_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G140", "sanCalc59", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, " 1" whatever the number of copies.
void G140T22025::G140_seeScrLabel23_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"1"});
}

}  // namespace sabrenix
