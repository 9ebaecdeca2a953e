// Scripts of Schedule 27 page 8: the zero-emission technology
// manufacturing deduction at 7.5 % and, for a CCPC, 4.5 %.
#include "federal/S27_8T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// 17C: line 17A less the small business deduction basis; not floored.
void S27_8T22025::S27_8_S27_17Cx_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_8", "S27_17Cx", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S27_8", "S27_17A"), ctx.GetValue("S27_8", "S27_17B")));
}

// 17H: the basis, investment income (any company type) and the foreign
// business income tax credit taken once.
void S27_8T22025::S27_8_S27_17Hx_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S27_8", "S27_17E"), ctx.GetValue("S27_8", "S27_17F")), ctx.GetValue("S27_8", "S27_17G"));
  ctx.Assign("S27_8", "S27_17Hx", ctx.CurrentMultiple(), total);
}

// 17I: taxable income less line 17H; not floored.
void S27_8T22025::S27_8_S27_17I_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_8", "S27_17I", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S27_8", "S27_17D"), ctx.GetValue("S27_8", "S27_17H")));
}

// 17J: the least of line 310, line 17C and line 17I.
void S27_8T22025::S27_8_S27_17J_Script(ExecutionContext& ctx) {
  const Decimal least = ctx.Minimum({ctx.GetValue("S27_8", "S27_Line310"), ctx.GetValue("S27_8", "S27_17C"), ctx.GetValue("S27_8", "S27_17I")});
  ctx.Assign("S27_8", "S27_17J", ctx.CurrentMultiple(), least);
}

// 17L: 7.5 % of line 17J, in whole dollars.
void S27_8T22025::S27_8_S27_17L_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_8", "S27_17L", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S27_8", "S27_17J"), 0.075), 0));  // general ZETM rate
}

// 17K: for a CCPC all year, the lesser of the basis (17E) and the part of
// line 310 that 17J leaves; otherwise 0.
void S27_8T22025::S27_8_S27_17K_Script(ExecutionContext& ctx) {
  Decimal covered = ctx.ToDecimal(0);
  if (ctx.GetValueBool("T2_4", "CCPCAllYear")) {
    const Decimal left = ctx.subtract(ctx.GetValue("S27_8", "S27_Line310"), ctx.GetValue("S27_8", "S27_17J"));
    covered = ctx.Minimum({ctx.GetValue("S27_8", "S27_17E"), left});
  }
  ctx.Assign("S27_8", "S27_17K", ctx.CurrentMultiple(), covered);
}

// 17M: 4.5 % of line 17K, in whole dollars.
void S27_8T22025::S27_8_S27_17M_Script(ExecutionContext& ctx) {
  ctx.Assign("S27_8", "S27_17M", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S27_8", "S27_17K"), 0.045), 0));  // small business ZETM rate
}

// Line 350: lines 17L and 17M (to page 4), never below 0. Line 17J goes
// negative when taxable income is below the basis and investment income,
// even with no zero-emission profits; a deduction must not turn into an
// addition to tax on T2 line 616.
void S27_8T22025::S27_8_S27_350_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S27_8", "S27_17L"), ctx.GetValue("S27_8", "S27_17M"));
  ctx.Assign("S27_8", "S27_350", ctx.CurrentMultiple(), ctx.Maximum(0, {total}));
}

}  // namespace sabrenix
