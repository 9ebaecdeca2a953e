// Scripts of Schedule 2 page 1: the filing description, the identification
// labels, the attachment and print flags and the continuity of Part 1.
#include "federal/S2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Filing description and identification.

void S2T22025::S2_S2_1_Script(ExecutionContext& ctx) { ctx.AssignNum("S2", "S2_1", ctx.CurrentMultiple(), 1); }

void S2T22025::S2_S2_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S2", "S2_2", ctx.CurrentMultiple(), "002*55*1"); }

void S2T22025::S2_S2_3_Script(ExecutionContext& ctx) { ctx.AssignNum("S2", "S2_3", ctx.CurrentMultiple(), 1); }

// The Alberta donations schedule is asked for while donations are applied.
void S2T22025::S2_S2_27_Script(ExecutionContext& ctx) {
  const Decimal applied = ctx.GetValue("S2", "Charities");
  ctx.AssignBool("S2", "S2_27", ctx.CurrentMultiple(), ctx.IncludePage(applied, "AT20"));
}

void S2T22025::S2_seeScrLabel6_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void S2T22025::S2_seeScrLabel7_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.FormatLabel({ctx.Concatenate({bn, "RC", account})});
}

void S2T22025::S2_seeScrLabel9_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// Schedule 2 is attached when Part 1 holds an amount, or Parts 3 to 5 do.
void S2T22025::S2_IncludeT2S2_Script(ExecutionContext& ctx) {
  const Decimal filled = ctx.Count(
      "S2", {ctx.GetValue("S2", "S2_4"), ctx.GetValue("S2", "S2Line239"), ctx.GetValue("S2", "S2Line240"),
             ctx.GetValue("S2", "S2LineD"), ctx.GetValue("S2", "S2Line255"), ctx.GetValue("S2", "S2_11"),
             ctx.GetValue("S2", "Charities"), ctx.GetValue("S2", "S2Line280")});
  const Decimal culturalOrEcological = ctx.GetValue("S2_2", "IncludeT2S2p2");
  bool used = ctx.gt(filled, 0.0);
  if (!used) used = ctx.ToBool(culturalOrEcological) || ctx.ToBool(ctx.GetValue("S2_3", "IncludeT2S2p3"));
  ctx.AssignBool("S2", "IncludeT2S2", ctx.CurrentMultiple(), used);
}

// --- Part 1 continuity.

// Amount 1A: the unused donations of the six preceding years of origin.
void S2T22025::S2_S2_4_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "DonationsWorkchart",
      {ctx.GetValue("DonationsWorkchart", "CDUnusedYr1"), ctx.GetValue("DonationsWorkchart", "CDUnusedYr2"),
       ctx.GetValue("DonationsWorkchart", "CDUnusedYr3"), ctx.GetValue("DonationsWorkchart", "CDUnusedYr4"),
       ctx.GetValue("DonationsWorkchart", "CDUnusedYr5"), ctx.GetValue("DonationsWorkchart", "CDUnusedYr6")});
  ctx.Assign("S2", "S2_4", ctx.CurrentMultiple(), total);
}

// Line 239: the sixth year's balance, past the five-year carry-forward.
void S2T22025::S2_S2Line239_Script(ExecutionContext& ctx) {
  ctx.Assign("S2", "S2Line239", ctx.CurrentMultiple(), ctx.GetValue("DonationsWorkchart", "CDExpired"));
}

// Line 240: amount 1A less the expired donations, not below 0.
void S2T22025::S2_S2Line240_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2", "S2_4");
  const Decimal expired = ctx.GetValue("S2", "S2Line239");
  ctx.Assign("S2", "S2Line240", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(opening, expired)}));
}

// Amount 1B: line 250 plus line 210.
void S2T22025::S2_S2LineC_Script(ExecutionContext& ctx) {
  const Decimal transferred = ctx.GetValue("S2", "S2Line250");
  const Decimal currentYear = ctx.GetValue("S2", "S2Line210");
  ctx.Assign("S2", "S2LineC", ctx.CurrentMultiple(), ctx.add(transferred, currentYear));
}

// Amount 1C: line 240 plus amount 1B.
void S2T22025::S2_S2LineD_Script(ExecutionContext& ctx) {
  const Decimal opening = ctx.GetValue("S2", "S2Line240");
  const Decimal added = ctx.GetValue("S2", "S2LineC");
  ctx.Assign("S2", "S2LineD", ctx.CurrentMultiple(), ctx.add(opening, added));
}

// Amount 1D: the donations available, amount 1C less line 255, not below 0.
void S2T22025::S2_S2_11_Script(ExecutionContext& ctx) {
  const Decimal subtotal = ctx.GetValue("S2", "S2LineD");
  const Decimal adjustment = ctx.GetValue("S2", "S2Line255");
  ctx.Assign("S2", "S2_11", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(subtotal, adjustment)}));
}

// Line 280: the closing balance, amount 1D less line 260, not below 0.
void S2T22025::S2_S2Line280_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S2", "S2_11");
  const Decimal applied = ctx.GetValue("S2", "Charities");
  ctx.Assign("S2", "S2Line280", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(available, applied)}));
}

// --- Footer and print flag.

void S2T22025::S2_S2_26_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S2", "S2_26", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The schedule prints with the T2 return when it is attached.
void S2T22025::S2_PrintT2S2_Script(ExecutionContext& ctx) {
  bool prints = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  if (prints) prints = ctx.ToBool(ctx.GetValue("S2", "IncludeT2S2"));
  ctx.AssignBool("S2", "PrintT2S2", ctx.CurrentMultiple(), prints);
}

}  // namespace sabrenix
