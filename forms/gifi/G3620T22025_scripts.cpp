// Scripts of the shareholder equity workchart (GIFI Schedule 100, page 11 of 12).
#include "gifi/G3620T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Totals.

// Contributed and other surplus, codes 3540 to 3543.
void G3620T22025::G3620_G3620_Contributed_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3620", {ctx.GetValue("G3620", "G3620_G3540"),
                                          ctx.GetValue("G3620", "G3620_G3541"),
                                          ctx.GetValue("G3620", "G3620_G3542"),
                                          ctx.GetValue("G3620", "G3620_G3543")});
  ctx.Assign("G3620", "G3620_Contributed", ctx.CurrentMultiple(), total);
}

// Contributed and other surplus, codes 3540 to 3543, prior year.
void G3620T22025::G3620_Prior_G3620_Contributed_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3620", {ctx.GetValue("G3620", "Prior_G3620_G3540"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3541"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3542"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3543")});
  ctx.Assign("G3620", "Prior_G3620_Contributed", ctx.CurrentMultiple(), total);
}

// Total shareholder equity (3620): shares, head office account, other
// comprehensive income, retained earnings and contributed surplus (to the
// balance sheet).
void G3620T22025::G3620_G3620_G3620_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3620", {ctx.GetValue("G3620", "G3620_G3500"),
                                          ctx.GetValue("G3620", "G3620_G3570"),
                                          ctx.GetValue("G3620", "G3620_G3580"),
                                          ctx.GetValue("G3620", "G3620_G3600"),
                                          ctx.GetValue("G3620", "G3620_G3520"),
                                          ctx.GetValue("G3620", "G3620_Contributed")});
  ctx.Assign("G3620", "G3620_G3620", ctx.CurrentMultiple(), total);
}

// Total shareholder equity (3620), prior year: shares, head office account, other
// comprehensive income, retained earnings and contributed surplus (to the
// balance sheet).
void G3620T22025::G3620_Prior_G3620_G3620_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G3620", {ctx.GetValue("G3620", "Prior_G3620_G3500"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3570"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3580"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3600"),
                                          ctx.GetValue("G3620", "Prior_G3620_G3520"),
                                          ctx.GetValue("G3620", "Prior_G3620_Contributed")});
  ctx.Assign("G3620", "Prior_G3620_G3620", ctx.CurrentMultiple(), total);
}

// --- Flags and foot.

// Total shareholder equity above 0.
void G3620T22025::G3620_seeFunctionField13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G3620", "seeFunctionField13", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G3620", "G3620_G3620"), 0.0));
}

// The page prints whenever it is in the return: the balance sheet adds this flag as a page.
void G3620T22025::G3620_PrintG3620_Script(ExecutionContext& ctx) {
  ctx.Assign("G3620", "PrintG3620", ctx.CurrentMultiple(), ctx.ToDecimal(1));
}

// The version stamp at the foot of the page.
void G3620T22025::G3620_sanCalc28_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G3620", "sanCalc28", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
