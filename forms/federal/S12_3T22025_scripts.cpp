// Scripts of Schedule 12 page 3: the two CCDE pools, the adjustment block,
// the 30 % claims and closing balances, and what page 1 reads of them.
#include "federal/S12_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kClaimRate = 0.3;  // CCDE deduction rate

Decimal floorAtZero(ExecutionContext& ctx, const Decimal& value) { return ctx.Maximum({ctx.ToDecimal(0), value}); }

}  // namespace

// --- Flags and the used amount page 1 reads.

// The part holds an amount: the lines of both columns summed are not 0 (the
// adjustment block does not count).
void S12_3T22025::S12_3_CCDE_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line300"), ctx.GetValue("S12_3", "S12Line350"), ctx.GetValue("S12_3", "S12Line303"),
                                          ctx.GetValue("S12_3", "S12Line304"), ctx.GetValue("S12_3", "S12_3_7"), ctx.GetValue("S12_3", "S12Line305"),
                                          ctx.GetValue("S12_3", "S12Line355"), ctx.GetValue("S12_3", "S12Line357"), ctx.GetValue("S12_3", "S12Line310"),
                                          ctx.GetValue("S12_3", "S12Line315"), ctx.GetValue("S12_3", "S12Line365"), ctx.GetValue("S12_3", "S12Line320"),
                                          ctx.GetValue("S12_3", "S12Line325"), ctx.GetValue("S12_3", "S12Line375"), ctx.GetValue("S12_3", "S12Line330"),
                                          ctx.GetValue("S12_3", "S12Line380"), ctx.GetValue("S12_3", "S12Line335"), ctx.GetValue("S12_3", "S12Line385"),
                                          ctx.GetValue("S12_3", "S12Line340"), ctx.GetValue("S12_3", "S12Line390"), ctx.GetValue("S12_3", "S12Line343"),
                                          ctx.GetValue("S12_3", "S12Line344"), ctx.GetValue("S12_3", "S12_3_29"), ctx.GetValue("S12_3", "S12_3_30"),
                                          ctx.GetValue("S12_3", "S12_3_31"), ctx.GetValue("S12_3", "S12Line345"), ctx.GetValue("S12_3", "S12Line395"),
                                          ctx.GetValue("S12_3", "S12Line349"), ctx.GetValue("S12_3", "S12Line399")});
  ctx.AssignBool("S12_3", "CCDE", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Line 345 claimed with none of lines 300, 303, 305 and 310, for the diagnostics.
void S12_3T22025::S12_3_S12_3_36_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_3", "S12Line300")) && !ctx.ToBool(ctx.GetValue("S12_3", "S12Line303")) &&
                      !ctx.ToBool(ctx.GetValue("S12_3", "S12Line305")) && !ctx.ToBool(ctx.GetValue("S12_3", "S12Line310"));
  ctx.AssignBool("S12_3", "S12_3_36", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_3", "S12Line345"), 0.0) && noPool);
}

// Line 395 claimed with neither line 350 nor line 355, for the diagnostics.
void S12_3T22025::S12_3_S12_3_37_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_3", "S12Line350")) && !ctx.ToBool(ctx.GetValue("S12_3", "S12Line355"));
  ctx.AssignBool("S12_3", "S12_3_37", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_3", "S12Line395"), 0.0) && noPool);
}

// Both pools, signed: page 1 adds them into whether the schedule is used.
void S12_3T22025::S12_3_S12Part4Used_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_3", "S12Part4Used", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_3", "S12_3_30"), ctx.GetValue("S12_3", "S12_3_31")));
}

// --- Reductions carried from other pools, and the pools.

// Line 330: a negative CCOGPE pool (page 4, column 1) reduces column 1 as
// far as column 1's own balance goes; line 380 takes the rest, so the excess
// is taken off the two columns once between them.
void S12_3T22025::S12_3_S12Line330_Script(ExecutionContext& ctx) {
  const Decimal excess = floorAtZero(ctx, ctx.negate(ctx.GetValue("S12_4", "COGPool")));
  const Decimal additions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line300"), ctx.GetValue("S12_3", "S12Line303"), ctx.GetValue("S12_3", "S12Line304"),
                                              ctx.GetValue("S12_3", "S12Line305"), ctx.GetValue("S12_3", "S12Line310")});
  const Decimal reductions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line315"), ctx.GetValue("S12_3", "S12Line320"), ctx.GetValue("S12_3", "S12Line325"),
                                               ctx.GetValue("S12_3", "S12Line340"), ctx.GetValue("S12_3", "S12Line343"), ctx.GetValue("S12_3", "S12Line344")});
  const Decimal room = floorAtZero(ctx, ctx.subtract(additions, reductions));
  ctx.Assign("S12_3", "S12Line330", ctx.CurrentMultiple(), ctx.Minimum({excess, room}));
}

// Line 380: the part of a negative CCOGPE pool that column 1 had no room for.
// A column 2 driven below 0 by it moves into column 1 through line 335.
void S12_3T22025::S12_3_S12Line380_Script(ExecutionContext& ctx) {
  const Decimal excess = floorAtZero(ctx, ctx.negate(ctx.GetValue("S12_4", "COGPool")));
  ctx.Assign("S12_3", "S12Line380", ctx.CurrentMultiple(), ctx.subtract(excess, ctx.GetValue("S12_3", "S12Line330")));
}

// Line 335 (proposed): a negative column-2 pool carried into column 1.
void S12_3T22025::S12_3_S12Line335_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_3", "S12Line335", ctx.CurrentMultiple(), floorAtZero(ctx, ctx.negate(ctx.GetValue("S12_3", "S12_3_31"))));
}

// Column-1 pool: lines 300 to 310 less lines 315 to 344; may be negative.
void S12_3T22025::S12_3_S12_3_30_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line300"), ctx.GetValue("S12_3", "S12Line303"), ctx.GetValue("S12_3", "S12Line304"),
                                              ctx.GetValue("S12_3", "S12Line305"), ctx.GetValue("S12_3", "S12Line310")});
  const Decimal reductions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line315"), ctx.GetValue("S12_3", "S12Line320"), ctx.GetValue("S12_3", "S12Line325"),
                                               ctx.GetValue("S12_3", "S12Line330"), ctx.GetValue("S12_3", "S12Line335"), ctx.GetValue("S12_3", "S12Line340"),
                                               ctx.GetValue("S12_3", "S12Line343"), ctx.GetValue("S12_3", "S12Line344")});
  ctx.Assign("S12_3", "S12_3_30", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// Column-2 pool: lines 350 to 357 less lines 365 to 390 and the unnumbered
// reduction; may be negative.
void S12_3T22025::S12_3_S12_3_31_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line350"), ctx.GetValue("S12_3", "S12_3_7"), ctx.GetValue("S12_3", "S12Line355"),
                                              ctx.GetValue("S12_3", "S12Line357")});
  const Decimal reductions = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line365"), ctx.GetValue("S12_3", "S12Line375"), ctx.GetValue("S12_3", "S12Line380"),
                                               ctx.GetValue("S12_3", "S12Line385"), ctx.GetValue("S12_3", "S12Line390"), ctx.GetValue("S12_3", "S12_3_29")});
  ctx.Assign("S12_3", "S12_3_31", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// --- Adjustment block.

// Line 347: lines 303 + 304 + 310.
void S12_3T22025::S12_3_S12Line347_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S12_3", "S12Line303"), ctx.GetValue("S12_3", "S12Line304")), ctx.GetValue("S12_3", "S12Line310"));
  ctx.Assign("S12_3", "S12Line347", ctx.CurrentMultiple(), total);
}

// Line G: line 346 less line 347; may be negative.
void S12_3T22025::S12_3_S12LineG_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_3", "S12LineG", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S12_3", "S12Line346"), ctx.GetValue("S12_3", "S12Line347")));
}

// Line 370: the column-1 reductions other than line 340.
void S12_3T22025::S12_3_S12Line370_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12_3", {ctx.GetValue("S12_3", "S12Line315"), ctx.GetValue("S12_3", "S12Line320"), ctx.GetValue("S12_3", "S12Line325"),
                                          ctx.GetValue("S12_3", "S12Line330"), ctx.GetValue("S12_3", "S12Line335"), ctx.GetValue("S12_3", "S12Line343"),
                                          ctx.GetValue("S12_3", "S12Line344")});
  ctx.Assign("S12_3", "S12Line370", ctx.CurrentMultiple(), total);
}

// Line H: line 370 less line G, not below 0.
void S12_3T22025::S12_3_S12LineH_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_3", "S12Line370"), ctx.GetValue("S12_3", "S12LineG"));
  ctx.Assign("S12_3", "S12LineH", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line I: line 346 less line H, not below 0.
void S12_3T22025::S12_3_S12LineI_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_3", "S12Line346"), ctx.GetValue("S12_3", "S12LineH"));
  ctx.Assign("S12_3", "S12LineI", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line CC: line AA x 15 % / line 346, to 2 decimals.
void S12_3T22025::S12_3_S12LineCC_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.divide(ctx.multiply(ctx.GetValue("S12_3", "S12LineAA"), 0.15), ctx.GetValue("S12_3", "S12Line346"));  // added rate on line AA
  ctx.Assign("S12_3", "S12LineCC", ctx.CurrentMultiple(), ctx.Round(rate, 2));
}

// Line DD: line BB x 7.5 % / line 346, to 2 decimals.
void S12_3T22025::S12_3_S12LineDD_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.divide(ctx.multiply(ctx.GetValue("S12_3", "S12LineBB"), 0.075), ctx.GetValue("S12_3", "S12Line346"));  // added rate on line BB
  ctx.Assign("S12_3", "S12LineDD", ctx.CurrentMultiple(), ctx.Round(rate, 2));
}

// Line EE: (line CC + line DD) x line I.
void S12_3T22025::S12_3_S12LineEE_Script(ExecutionContext& ctx) {
  const Decimal rate = ctx.add(ctx.GetValue("S12_3", "S12LineCC"), ctx.GetValue("S12_3", "S12LineDD"));
  ctx.Assign("S12_3", "S12LineEE", ctx.CurrentMultiple(), ctx.multiply(rate, ctx.GetValue("S12_3", "S12LineI")));
}

// --- Claims, closing balances, summary and footer.

// Line 345 (proposed): 30 % of the column-1 pool plus line EE, never below
// 0. A negative column-2 pool is already in the column-1 pool (line 335),
// so it lowers the claim once; a pool below 0 is income for Schedule 1, not
// a negative deduction.
void S12_3T22025::S12_3_S12Line345_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.multiply(ctx.add(ctx.GetValue("S12_3", "S12_3_30"), ctx.GetValue("S12_3", "S12LineEE")), kClaimRate);
  ctx.Assign("S12_3", "S12Line345", ctx.CurrentMultiple(), floorAtZero(ctx, ctx.Round(base, 2)));
}

// Line 395 (proposed): 30 % of the positive column-2 pool, to 2 decimals (a
// negative pool is already taken into column 1 by lines 335 and 345).
void S12_3T22025::S12_3_S12Line395_Script(ExecutionContext& ctx) {
  const Decimal pool = floorAtZero(ctx, ctx.GetValue("S12_3", "S12_3_31"));
  ctx.Assign("S12_3", "S12Line395", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(pool, kClaimRate), 2));
}

// Line 349: column-1 closing balance, the pool less the claim, not below 0.
void S12_3T22025::S12_3_S12Line349_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_3", "S12_3_30"), ctx.GetValue("S12_3", "S12Line345"));
  ctx.Assign("S12_3", "S12Line349", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line 399: column-2 closing balance, the pool less the claim, not below 0.
void S12_3T22025::S12_3_S12Line399_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_3", "S12_3_31"), ctx.GetValue("S12_3", "S12Line395"));
  ctx.Assign("S12_3", "S12Line399", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Total of the two claims.
void S12_3T22025::S12_3_seeCalc473_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_3", "seeCalc473", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_3", "S12Line345"), ctx.GetValue("S12_3", "S12Line395")));
}

void S12_3T22025::S12_3_S12_3_42_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S12_3", "S12_3_42", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
