// Scripts of Schedule 2 page 3: the continuity of gifts of certified
// cultural property and of ecologically sensitive land, and the amounts
// applied against net income.
#include "federal/S2_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Part 5 (gifts of medicine) holds an amount.
void S2_3T22025::S2_3_IncludeT2S2p3_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S2_3", {ctx.GetValue("S2_4", "S2_3_1"), ctx.GetValue("S2_4", "S2Line639"), ctx.GetValue("S2_4", "S2Line640"),
               ctx.GetValue("S2_4", "S2Line650"), ctx.GetValue("S2_4", "S2Line610"), ctx.GetValue("S2_4", "S2_3_11"),
               ctx.GetValue("S2_4", "S2Line655"), ctx.GetValue("S2_4", "S2Medicines"), ctx.GetValue("S2_4", "S2Line680")});
  ctx.AssignBool("S2_3", "IncludeT2S2p3", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// --- Part 3: certified cultural property.

// Amount 3A: the unused gifts of the six preceding years of origin.
void S2_3T22025::S2_3_CulturalCF_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "DonationsWorkchart",
      {ctx.GetValue("DonationsWorkchart", "CCPUnusedYr1"), ctx.GetValue("DonationsWorkchart", "CCPUnusedYr2"),
       ctx.GetValue("DonationsWorkchart", "CCPUnusedYr3"), ctx.GetValue("DonationsWorkchart", "CCPUnusedYr4"),
       ctx.GetValue("DonationsWorkchart", "CCPUnusedYr5"), ctx.GetValue("DonationsWorkchart", "CCPUnusedYr6")});
  ctx.Assign("S2_3", "CulturalCF", ctx.CurrentMultiple(), total);
}

// Line 440: amount 3A less the gifts expired (line 439), not below 0.
void S2_3T22025::S2_3_S2Line440_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2_3", "CulturalCF");
  const Decimal expired = ctx.GetValue("S2_3", "S2Line439");
  ctx.Assign("S2_3", "S2Line440", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(opening, expired)}));
}

// Lines 450 plus 410 (the inner subtotal, amount 3B beside it).
void S2_3T22025::S2_3_S2_2_16_Script(ExecutionContext& ctx) {
  const Decimal transferred = ctx.GetValue("S2_3", "S2Line450");
  const Decimal currentYear = ctx.GetValue("S2_3", "S2Line410");
  ctx.Assign("S2_3", "S2_2_16", ctx.CurrentMultiple(), ctx.add(transferred, currentYear));
}

// Amount 3C: amount 3B plus line 440.
void S2_3T22025::S2_3_S2LineI_Script(ExecutionContext& ctx) {
  const Decimal added = ctx.GetValue("S2_3", "S2_2_16");
  const Decimal opening = ctx.GetValue("S2_3", "S2Line440");
  ctx.Assign("S2_3", "S2LineI", ctx.CurrentMultiple(), ctx.add(added, opening));
}

// Line 460: the whole balance available, up to net income left after the
// charitable donations claimed.
void S2_3T22025::S2_3_S2Cultural_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "Line300");
  const Decimal charities = ctx.GetValue("T2_3", "Line311");
  const Decimal subtotal = ctx.GetValue("S2_3", "S2LineI");
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line455");
  const Decimal incomeLeft = ctx.Maximum(0.0, {ctx.subtract(netIncome, charities)});
  const Decimal available = ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)});
  ctx.Assign("S2_3", "S2Cultural", ctx.CurrentMultiple(), ctx.Minimum({incomeLeft, available}));
}

// Lines 455 plus 460 (the inner subtotal).
void S2_3T22025::S2_3_seeCalc451_Script(ExecutionContext& ctx) {
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line455");
  const Decimal applied = ctx.GetValue("S2_3", "S2Cultural");
  ctx.Assign("S2_3", "seeCalc451", ctx.CurrentMultiple(), ctx.add(adjustment, applied));
}

// Amount 3D: lines 455 plus 460.
void S2_3T22025::S2_3_S2LineJ_Script(ExecutionContext& ctx) {
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line455");
  const Decimal applied = ctx.GetValue("S2_3", "S2Cultural");
  ctx.Assign("S2_3", "S2LineJ", ctx.CurrentMultiple(), ctx.add(adjustment, applied));
}

// Line 480: the closing balance, amount 3C less amount 3D, not below 0.
void S2_3T22025::S2_3_S2Line480_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S2_3", "S2LineI");
  const Decimal used = ctx.GetValue("S2_3", "S2LineJ");
  ctx.Assign("S2_3", "S2Line480", ctx.CurrentMultiple(), ctx.Maximum({ctx.subtract(subtotal, used), Decimal::zero()}));
}

// --- Part 4: certified ecologically sensitive land.

// Amount 4A: the unused gifts of the ten preceding years of origin.
void S2_3T22025::S2_3_EcoCF_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr1");
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr2"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr3"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr4"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr5"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr6"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr7"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr8"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr9"));
  total = ctx.add(total, ctx.GetValue("DonationsWorkchart_2", "CECLaterUnusedYr10"));
  ctx.Assign("S2_3", "EcoCF", ctx.CurrentMultiple(), total);
}

// Line 540: amount 4A less the gifts expired (line 539), not below 0.
void S2_3T22025::S2_3_S2Line540_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2_3", "EcoCF");
  const Decimal expired = ctx.GetValue("S2_3", "S2Line539");
  ctx.Assign("S2_3", "S2Line540", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(opening, expired)}));
}

// Amount 4B: lines 550 plus 520.
void S2_3T22025::S2_3_S2LineMPart5_Script(ExecutionContext& ctx) {
  const Decimal transferred = ctx.GetValue("S2_3", "S2Line550");
  const Decimal currentYear = ctx.GetValue("S2_3", "S2Line520");
  ctx.Assign("S2_3", "S2LineMPart5", ctx.CurrentMultiple(), ctx.add(transferred, currentYear));
}

// Amount 4C: line 540 plus amount 4B.
void S2_3T22025::S2_3_S2_2_26_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2_3", "S2Line540");
  const Decimal added = ctx.GetValue("S2_3", "S2LineMPart5");
  ctx.Assign("S2_3", "S2_2_26", ctx.CurrentMultiple(), ctx.add(opening, added));
}

// Line 560: the whole balance available, up to net income left after the
// charitable donations and the cultural gifts claimed.
void S2_3T22025::S2_3_S2Ecological_Script(ExecutionContext& ctx) {
  const Decimal netIncome = ctx.GetValue("T2_3", "Line300");
  const Decimal claimedBefore = ctx.add(ctx.GetValue("T2_3", "Line311"), ctx.GetValue("T2_3", "Line313"));
  const Decimal subtotal = ctx.GetValue("S2_3", "S2_2_26");
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line555");
  const Decimal incomeLeft = ctx.Maximum(0.0, {ctx.subtract(netIncome, claimedBefore)});
  const Decimal available = ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)});
  ctx.Assign("S2_3", "S2Ecological", ctx.CurrentMultiple(), ctx.Minimum({incomeLeft, available}));
}

// Amount 4D: lines 555 plus 560.
void S2_3T22025::S2_3_S2LinePart5LineO_Script(ExecutionContext& ctx) {
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line555");
  const Decimal applied = ctx.GetValue("S2_3", "S2Ecological");
  ctx.Assign("S2_3", "S2LinePart5LineO", ctx.CurrentMultiple(), ctx.add(adjustment, applied));
}

// Line 580: the closing balance, amount 4C less line 555 and line 560, each step not below 0.
void S2_3T22025::S2_3_S2Line580_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S2_3", "S2_2_26");
  const Decimal adjustment = ctx.GetValue("S2_3", "S2Line555");
  const Decimal applied = ctx.GetValue("S2_3", "S2Ecological");
  const Decimal afterAdjustment = ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)});
  ctx.Assign("S2_3", "S2Line580", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(afterAdjustment, applied)}));
}

// --- Footer and print flag.

void S2_3T22025::S2_3_S2_3_163_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S2_3", "S2_3_163", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with page 1 of the schedule.
void S2_3T22025::S2_3_S2_3_164_Script(ExecutionContext& ctx) {
  ctx.Assign("S2_3", "S2_3_164", ctx.CurrentMultiple(), ctx.GetValue("S2", "PrintT2S2"));
}

}  // namespace sabrenix
