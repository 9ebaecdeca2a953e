// Scripts of Schedule 4 page 5: the continuity of listed personal property
// losses, their carryback request, and the checks and flags of Parts 4 and 5.
#include "federal/Sch4_5T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal atLeastZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// A carryback line: the request, at most what is available, not below 0.
Decimal granted(ExecutionContext& ctx, const Decimal& available, const Decimal& request) {
  return atLeastZero(ctx, ctx.Minimum({available, request}));
}

// Restricted farm losses claimed: applied and adjusted (4I) plus carried back (4K).
Decimal restrictedFarmLossesClaimed(ExecutionContext& ctx) {
  return ctx.add(ctx.GetValue("S4_4", "SCH4_3_10"), ctx.GetValue("S4_4", "SCH4_3_15"));
}

}  // namespace

// --- Checks of Parts 4 and 5.

// Restricted farm losses claimed exceed those available (amount 4H).
void Sch4_5T22025::Sch4_5_RFLError_Script(ExecutionContext& ctx) {
  const Decimal claimed = restrictedFarmLossesClaimed(ctx);
  const Decimal available = ctx.GetValue("S4_4", "SCH4_3_6");
  ctx.AssignBool("Sch4_5", "RFLError", ctx.CurrentMultiple(), ctx.gt(claimed, available));
}

// Restricted farm losses claimed, at most those available.
void Sch4_5T22025::Sch4_5_RFLApplied_Script(ExecutionContext& ctx) {
  const Decimal claimed = restrictedFarmLossesClaimed(ctx);
  const Decimal available = ctx.GetValue("S4_4", "SCH4_3_6");
  ctx.Assign("Sch4_5", "RFLApplied", ctx.CurrentMultiple(), ctx.Minimum({available, claimed}));
}

// Part 5 holds an amount.
void Sch4_5T22025::Sch4_5_SCH4_3_20_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "Sch4_5", {ctx.GetValue("Sch4_5", "SCH4_3_21"), ctx.GetValue("Sch4_5", "S4Line500"), ctx.GetValue("Sch4_5", "S4Line502"),
                 ctx.GetValue("Sch4_5", "S4Line510"), ctx.GetValue("Sch4_5", "SCH4_3_25"), ctx.GetValue("Sch4_5", "S4Line530"),
                 ctx.GetValue("Sch4_5", "S4Line550"), ctx.GetValue("Sch4_5", "SCH4_3_28"), ctx.GetValue("Sch4_5", "SCH4_3_29"),
                 ctx.GetValue("Sch4_5", "S4Line961"), ctx.GetValue("Sch4_5", "S4Line962"), ctx.GetValue("Sch4_5", "S4Line963"),
                 ctx.GetValue("Sch4_5", "SCH4_3_33"), ctx.GetValue("Sch4_5", "S4Line580")});
  ctx.AssignBool("Sch4_5", "SCH4_3_20", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// A loss of the year at line 510 with no listed personal property disposed of on Schedule 6.
void Sch4_5T22025::Sch4_5_diag_0060006_Script(ExecutionContext& ctx) {
  const bool hasLoss = ctx.gt(ctx.GetValue("Sch4_5", "S4Line510"), 0.0);
  if (!hasLoss) {
    ctx.AssignBool("Sch4_5", "diag_0060006", ctx.CurrentMultiple(), false);
    return;
  }
  const bool column630 = ctx.gt(ctx.GetValue("S6_3", "LPP630"), 0.0);
  const bool column640 = ctx.gt(ctx.GetValue("S6_3", "LPP640"), 0.0);
  ctx.AssignBool("Sch4_5", "diag_0060006", ctx.CurrentMultiple(), !column630 && !column640);
}

// --- Continuity.

// Line 502: losses at the beginning of the year, amount 5A less line 500.
void Sch4_5T22025::Sch4_5_S4Line502_Script(ExecutionContext& ctx) {
  const Decimal line5A = ctx.GetValue("Sch4_5", "SCH4_3_21");
  const Decimal line500 = ctx.GetValue("Sch4_5", "S4Line500");
  ctx.Assign("Sch4_5", "S4Line502", ctx.CurrentMultiple(), ctx.subtract(line5A, line500));
}

// Line 510: the year's net listed personal property loss of Schedule 6, as a positive amount.
void Sch4_5T22025::Sch4_5_S4Line510_Script(ExecutionContext& ctx) {
  const Decimal netGain = ctx.GetValue("S6_3", "LPPLoss");
  ctx.Assign("Sch4_5", "S4Line510", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.negate(netGain)));
}

// Amount 5B: line 502 plus line 510.
void Sch4_5T22025::Sch4_5_SCH4_3_25_Script(ExecutionContext& ctx) {
  const Decimal line502 = ctx.GetValue("Sch4_5", "S4Line502");
  const Decimal line510 = ctx.GetValue("Sch4_5", "S4Line510");
  ctx.Assign("Sch4_5", "SCH4_3_25", ctx.CurrentMultiple(), ctx.add(line502, line510));
}

// Line 530: losses applied against the year's net listed personal property gain (to Schedule 6 line 655).
void Sch4_5T22025::Sch4_5_S4Line530_Script(ExecutionContext& ctx) {
  const Decimal line5B = ctx.GetValue("Sch4_5", "SCH4_3_25");
  const Decimal netGain = ctx.GetValue("S6_3", "LPPLoss");
  ctx.Assign("Sch4_5", "S4Line530", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.Minimum({line5B, netGain})));
}

// Subtotal: line 530 plus line 550.
void Sch4_5T22025::Sch4_5_SCH4_3_28_Script(ExecutionContext& ctx) {
  const Decimal line530 = ctx.GetValue("Sch4_5", "S4Line530");
  const Decimal line550 = ctx.GetValue("Sch4_5", "S4Line550");
  ctx.Assign("Sch4_5", "SCH4_3_28", ctx.CurrentMultiple(), ctx.add(line530, line550));
}

// Amount 5C: the same subtotal in the outer column.
void Sch4_5T22025::Sch4_5_sanCalc111_Script(ExecutionContext& ctx) {
  const Decimal line530 = ctx.GetValue("Sch4_5", "S4Line530");
  const Decimal line550 = ctx.GetValue("Sch4_5", "S4Line550");
  ctx.Assign("Sch4_5", "sanCalc111", ctx.CurrentMultiple(), ctx.add(line530, line550));
}

// Amount 5D: losses before any carryback, amount 5B less the subtotal, not below 0.
void Sch4_5T22025::Sch4_5_SCH4_3_29_Script(ExecutionContext& ctx) {
  const Decimal line5B = ctx.GetValue("Sch4_5", "SCH4_3_25");
  const Decimal used = ctx.GetValue("Sch4_5", "SCH4_3_28");
  ctx.Assign("Sch4_5", "SCH4_3_29", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(line5B, used)));
}

// --- Carryback request and closing balance.

// Third previous year: this year's loss, at most amount 5D.
void Sch4_5T22025::Sch4_5_LPLoosvavail3_Script(ExecutionContext& ctx) {
  const Decimal line5D = ctx.GetValue("Sch4_5", "SCH4_3_29");
  const Decimal line510 = ctx.GetValue("Sch4_5", "S4Line510");
  ctx.Assign("Sch4_5", "LPLoosvavail3", ctx.CurrentMultiple(), ctx.Minimum({line5D, line510}));
}

// Line 963: carried back to the third previous year.
void Sch4_5T22025::Sch4_5_S4Line963_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("Sch4_5", "LPLoosvavail3");
  const Decimal request = ctx.GetValue("Sch4_5", "S4Line963DE");
  ctx.Assign("Sch4_5", "S4Line963", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Second previous year: what the third year left.
void Sch4_5T22025::Sch4_5_LPLoosvavail2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("Sch4_5", "LPLoosvavail3");
  const Decimal taken = ctx.GetValue("Sch4_5", "S4Line963");
  ctx.Assign("Sch4_5", "LPLoosvavail2", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(available, taken)));
}

// Line 962: carried back to the second previous year.
void Sch4_5T22025::Sch4_5_S4Line962_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("Sch4_5", "LPLoosvavail2");
  const Decimal request = ctx.GetValue("Sch4_5", "S4Line962DE");
  ctx.Assign("Sch4_5", "S4Line962", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// First previous year: what the second year left.
void Sch4_5T22025::Sch4_5_LPLoosvavail1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("Sch4_5", "LPLoosvavail2");
  const Decimal taken = ctx.GetValue("Sch4_5", "S4Line962");
  ctx.Assign("Sch4_5", "LPLoosvavail1", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(available, taken)));
}

// Line 961: carried back to the first previous year.
void Sch4_5T22025::Sch4_5_S4Line961_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("Sch4_5", "LPLoosvavail1");
  const Decimal request = ctx.GetValue("Sch4_5", "S4Line961DE");
  ctx.Assign("Sch4_5", "S4Line961", ctx.CurrentMultiple(), granted(ctx, available, request));
}

// Amount 5E: lines 961 to 963.
void Sch4_5T22025::Sch4_5_SCH4_3_33_Script(ExecutionContext& ctx) {
  const Decimal line961 = ctx.GetValue("Sch4_5", "S4Line961");
  const Decimal line962 = ctx.GetValue("Sch4_5", "S4Line962");
  const Decimal line963 = ctx.GetValue("Sch4_5", "S4Line963");
  ctx.Assign("Sch4_5", "SCH4_3_33", ctx.CurrentMultiple(), ctx.add(ctx.add(line961, line962), line963));
}

// Line 580: the closing balance, amount 5D less amount 5E, not below 0.
void Sch4_5T22025::Sch4_5_S4Line580_Script(ExecutionContext& ctx) {
  const Decimal line5D = ctx.GetValue("Sch4_5", "SCH4_3_29");
  const Decimal line5E = ctx.GetValue("Sch4_5", "SCH4_3_33");
  ctx.Assign("Sch4_5", "S4Line580", ctx.CurrentMultiple(), atLeastZero(ctx, ctx.subtract(line5D, line5E)));
}

// --- Print flags.

// The page prints with Schedule 4.
void Sch4_5T22025::Sch4_5_PrintS4_5_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("Sch4_5", "PrintS4_5", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

// Part 4 (restricted farm losses) or Part 5 holds an amount.
void Sch4_5T22025::Sch4_5_PrintS4A_Script(ExecutionContext& ctx) {
  const Decimal part4 = ctx.Sum(
      "Sch4_5", {ctx.GetValue("S4_4", "SCH4_3_1"), ctx.GetValue("S4_4", "S4Line400"), ctx.GetValue("S4_4", "S4Line402"),
                 ctx.GetValue("S4_4", "S4Line405"), ctx.GetValue("S4_4", "S4Line410"), ctx.GetValue("S4_4", "SCH4_3_6"),
                 ctx.GetValue("S4_4", "S4Line430"), ctx.GetValue("S4_4", "S4Line440"), ctx.GetValue("S4_4", "S4Line450"),
                 ctx.GetValue("S4_4", "SCH4_3_10"), ctx.GetValue("S4_4", "SCH4_3_11"), ctx.GetValue("S4_4", "S4Line941"),
                 ctx.GetValue("S4_4", "S4Line942"), ctx.GetValue("S4_4", "S4Line943"), ctx.GetValue("S4_4", "SCH4_3_15"),
                 ctx.GetValue("S4_4", "S4Line480")});
  const Decimal part5 = ctx.Sum(
      "Sch4_5", {ctx.GetValue("Sch4_5", "RFLError"), ctx.GetValue("Sch4_5", "RFLApplied"), ctx.GetValue("Sch4_5", "SCH4_3_20"),
                 ctx.GetValue("Sch4_5", "SCH4_3_21"), ctx.GetValue("Sch4_5", "S4Line500"), ctx.GetValue("Sch4_5", "S4Line502"),
                 ctx.GetValue("Sch4_5", "S4Line510"), ctx.GetValue("Sch4_5", "SCH4_3_25"), ctx.GetValue("Sch4_5", "S4Line530"),
                 ctx.GetValue("Sch4_5", "S4Line550"), ctx.GetValue("Sch4_5", "SCH4_3_28"), ctx.GetValue("Sch4_5", "SCH4_3_29"),
                 ctx.GetValue("Sch4_5", "S4Line961"), ctx.GetValue("Sch4_5", "S4Line962"), ctx.GetValue("Sch4_5", "S4Line963"),
                 ctx.GetValue("Sch4_5", "SCH4_3_33"), ctx.GetValue("Sch4_5", "S4Line580")});
  ctx.AssignBool("Sch4_5", "PrintS4A", ctx.CurrentMultiple(), ctx.gt(ctx.add(part4, part5), 0.0));
}

}  // namespace sabrenix
