// Scripts of Schedule 6 page 4: Part 9, from line 890 to the taxable capital
// gains (to Schedule 1 line 113) and the capital losses (to Schedule 4 line 210).
#include "federal/S6_4T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Amount J: the capital gain or loss of Parts 1 to 8, line 890.
void S6_4T22025::S6_4_S6_2_164_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_4", "S6_2_164", ctx.CurrentMultiple(), ctx.GetValue("S6_3", "S6Line890"));
}

// Amount K: the donation gains at a zero inclusion rate, lines 895 and 896.
void S6_4T22025::S6_4_S6_2_175_Script(ExecutionContext& ctx) {
  const Decimal securities = ctx.GetValue("S6_4", "S6Line895");
  const Decimal land = ctx.GetValue("S6_4", "S6Line896");
  ctx.Assign("S6_4", "S6_2_175", ctx.CurrentMultiple(), ctx.add(securities, land));
}

// Amount L: J minus K.
void S6_4T22025::S6_4_S6LineT_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("S6_4", "S6_2_164");
  const Decimal donations = ctx.GetValue("S6_4", "S6_2_175");
  ctx.Assign("S6_4", "S6LineT", ctx.CurrentMultiple(), ctx.subtract(total, donations));
}

// Amount M: the deemed flow-through gain, line 897 or line 898, whichever is less.
void S6_4T22025::S6_4_S6LineQ_Script(ExecutionContext& ctx) {
  const Decimal threshold = ctx.GetValue("S6_4", "S6Line897");
  const Decimal actualGains = ctx.GetValue("S6_4", "S6Line898");
  ctx.Assign("S6_4", "S6LineQ", ctx.CurrentMultiple(), ctx.Minimum({threshold, actualGains}));
}

// Line 899: the section 34.2 taxable capital gains, entered as the taxable half.
void S6_4T22025::S6_4_S6Line899_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_4", "S6Line899", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S6_4", "S6Line899Sub"), 2.0));
}

// Amount N: L plus M plus line 899.
void S6_4T22025::S6_4_S6_4LineN_Script(ExecutionContext& ctx) {
  const Decimal afterDonations = ctx.GetValue("S6_4", "S6LineT");
  const Decimal flowThrough = ctx.GetValue("S6_4", "S6LineQ");
  const Decimal partnership = ctx.GetValue("S6_4", "S6Line899");
  ctx.Assign("S6_4", "S6_4LineN", ctx.CurrentMultiple(), ctx.add(ctx.add(afterDonations, flowThrough), partnership));
}

// Line 901: the section 34.2 allowable capital losses, entered as the allowable half.
void S6_4T22025::S6_4_S6Line901_Script(ExecutionContext& ctx) {
  ctx.Assign("S6_4", "S6Line901", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S6_4", "S6Line901Sub"), 2.0));
}

// Amount O: N minus line 901.
void S6_4T22025::S6_4_S6_2_177_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S6_4", "S6_4LineN");
  const Decimal partnershipLosses = ctx.GetValue("S6_4", "S6Line901");
  ctx.Assign("S6_4", "S6_2_177", ctx.CurrentMultiple(), ctx.subtract(subtotal, partnershipLosses));
}

// Amount P: O plus line 902, the gain included in full under subsection 100(1).
void S6_4T22025::S6_4_S6_4LineP_Script(ExecutionContext& ctx) {
  const Decimal halfIncluded = ctx.GetValue("S6_4", "S6_2_177");
  const Decimal fullyIncluded = ctx.GetValue("S6_4", "S6Line902");
  ctx.Assign("S6_4", "S6_4LineP", ctx.CurrentMultiple(), ctx.add(halfIncluded, fullyIncluded));
}

// Amount Q: the total capital losses, the size of a negative P (to Schedule 4 line 210).
void S6_4T22025::S6_4_CapitalLosses_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("S6_4", "S6_4LineP");
  ctx.Assign("S6_4", "CapitalLosses", ctx.CurrentMultiple(), ctx.negate(ctx.Minimum(0.0, {total})));
}

// Amount R: the taxable capital gains when P is positive, half of O plus
// line 902 in whole dollars (to Schedule 1 line 113).
void S6_4T22025::S6_4_NetCapitalGains_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("S6_4", "S6_4LineP");
  Decimal taxable = Decimal::zero();
  if (ctx.gt(total, 0.0)) {
    const Decimal halfIncluded = ctx.GetValue("S6_4", "S6_2_177");
    const Decimal fullyIncluded = ctx.GetValue("S6_4", "S6Line902");
    taxable = ctx.Round(ctx.add(ctx.divide(halfIncluded, 2.0), fullyIncluded), 0);  // inclusion rate one half
  }
  ctx.Assign("S6_4", "NetCapitalGains", ctx.CurrentMultiple(), taxable);
}

// --- Footer and print flag.

void S6_4T22025::S6_4_sanCalc13_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6_4", "sanCalc13", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// Page 4 prints exactly when page 1 does.
void S6_4T22025::S6_4_PrintS6_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6_4", "PrintS6_4", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S6", "S6_256"), 0.0));
}

}  // namespace sabrenix
