// Scripts of Schedule 12 page 4: the two CCOGPE pools, the adjustment block,
// the claims and closing balances, and what page 1 reads of them.
#include "federal/S12_4T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kColumn1Rate = 0.3;  // column-1 claim rate
constexpr double kColumn2Rate = 0.1;  // column-2 claim rate, before proration

Decimal floorAtZero(ExecutionContext& ctx, const Decimal& value) { return ctx.Maximum({ctx.ToDecimal(0), value}); }

}  // namespace

// --- Flags and the used amount page 1 reads.

// The part holds an amount: the lines of both columns summed are not 0 (the
// adjustment block does not count).
void S12_4T22025::S12_4_CCOGPE_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12_4", {ctx.GetValue("S12_4", "S12Line400"), ctx.GetValue("S12_4", "S12Line405"), ctx.GetValue("S12_4", "S12Line410"),
                                          ctx.GetValue("S12_4", "S12Line415"), ctx.GetValue("S12_4", "S12Line420"), ctx.GetValue("S12_4", "S12Line425"),
                                          ctx.GetValue("S12_4", "S12Line435"), ctx.GetValue("S12_4", "S12Line440"), ctx.GetValue("S12_4", "COGPool"),
                                          ctx.GetValue("S12_4", "S12Line445"), ctx.GetValue("S12_4", "S12Line449"), ctx.GetValue("S12_4", "S12Line450"),
                                          ctx.GetValue("S12_4", "S12Line455"), ctx.GetValue("S12_4", "S12Line460"), ctx.GetValue("S12_4", "S12Line470"),
                                          ctx.GetValue("S12_4", "S12Line485"), ctx.GetValue("S12_4", "S12Line490"), ctx.GetValue("S12_4", "S12_4_21"),
                                          ctx.GetValue("S12_4", "S12Line495"), ctx.GetValue("S12_4", "S12Line499")});
  ctx.AssignBool("S12_4", "CCOGPE", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Line 445 claimed with none of lines 400 to 415, for the diagnostics.
void S12_4T22025::S12_4_S12_4_29_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_4", "S12Line400")) && !ctx.ToBool(ctx.GetValue("S12_4", "S12Line405")) &&
                      !ctx.ToBool(ctx.GetValue("S12_4", "S12Line410")) && !ctx.ToBool(ctx.GetValue("S12_4", "S12Line415"));
  ctx.AssignBool("S12_4", "S12_4_29", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_4", "S12Line445"), 0.0) && noPool);
}

// Line 495 claimed with none of lines 450 to 460, for the diagnostics.
void S12_4T22025::S12_4_S12_4_30_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_4", "S12Line450")) && !ctx.ToBool(ctx.GetValue("S12_4", "S12Line455")) &&
                      !ctx.ToBool(ctx.GetValue("S12_4", "S12Line460"));
  ctx.AssignBool("S12_4", "S12_4_30", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_4", "S12Line495"), 0.0) && noPool);
}

// Both pools, signed: page 1 adds them into whether the schedule is used.
void S12_4T22025::S12_4_S12Part5Used_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_4", "S12Part5Used", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_4", "COGPool"), ctx.GetValue("S12_4", "S12_4_21")));
}

// --- The pools.

// Column-2 pool: lines 450 to 460 less lines 470 to 490; may be negative.
void S12_4T22025::S12_4_S12_4_21_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_4", {ctx.GetValue("S12_4", "S12Line450"), ctx.GetValue("S12_4", "S12Line455"), ctx.GetValue("S12_4", "S12Line460")});
  const Decimal reductions = ctx.Sum("S12_4", {ctx.GetValue("S12_4", "S12Line470"), ctx.GetValue("S12_4", "S12Line485"), ctx.GetValue("S12_4", "S12Line490")});
  ctx.Assign("S12_4", "S12_4_21", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// Line 440: a negative column-2 pool, as a reduction of column 1.
void S12_4T22025::S12_4_S12Line440_Script(ExecutionContext& ctx) {
  const Decimal negativePart = ctx.Minimum({ctx.ToDecimal(0), ctx.GetValue("S12_4", "S12_4_21")});
  ctx.Assign("S12_4", "S12Line440", ctx.CurrentMultiple(), ctx.negate(negativePart));
}

// Column-1 pool: lines 400 to 415 less lines 420 to 440; negative when a
// disposition's proceeds exceed it (page 3 then reduces the CCDE pools).
void S12_4T22025::S12_4_COGPool_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_4", {ctx.GetValue("S12_4", "S12Line400"), ctx.GetValue("S12_4", "S12Line405"), ctx.GetValue("S12_4", "S12Line410"),
                                              ctx.GetValue("S12_4", "S12Line415")});
  const Decimal reductions = ctx.Sum("S12_4", {ctx.GetValue("S12_4", "S12Line420"), ctx.GetValue("S12_4", "S12Line425"), ctx.GetValue("S12_4", "S12Line435"),
                                               ctx.GetValue("S12_4", "S12Line440")});
  ctx.Assign("S12_4", "COGPool", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// --- Adjustment block.

// Line 447: lines 405 + 415.
void S12_4T22025::S12_4_S12Line447_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_4", "S12Line447", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_4", "S12Line405"), ctx.GetValue("S12_4", "S12Line415")));
}

// Line L: line 447 less line 446.
void S12_4T22025::S12_4_S12LineL_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_4", "S12LineL", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("S12_4", "S12Line447"), ctx.GetValue("S12_4", "S12Line446")));
}

// Line 451: lines 420 + 425 + 440.
void S12_4T22025::S12_4_S12Line451_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S12_4", "S12Line420"), ctx.GetValue("S12_4", "S12Line425")), ctx.GetValue("S12_4", "S12Line440"));
  ctx.Assign("S12_4", "S12Line451", ctx.CurrentMultiple(), total);
}

// Line M: line 451 less line L, not below 0.
void S12_4T22025::S12_4_S12LineM_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_4", "S12Line451"), ctx.GetValue("S12_4", "S12LineL"));
  ctx.Assign("S12_4", "S12LineM", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line N: line 446 less line M, not below 0.
void S12_4T22025::S12_4_S12LineN_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_4", "S12Line446"), ctx.GetValue("S12_4", "S12LineM"));
  ctx.Assign("S12_4", "S12LineN", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line HH: line FF / line 446 x 5 %, to 2 decimals.
void S12_4T22025::S12_4_S12LineHH_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.divide(ctx.GetValue("S12_4", "S12LineFF"), ctx.GetValue("S12_4", "S12Line446"));
  ctx.Assign("S12_4", "S12LineHH", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(share, 0.05), 2));  // added rate on line FF
}

// Line II: line 447 / line 446 x 2.5 %, to 2 decimals.
void S12_4T22025::S12_4_S12LineII_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.divide(ctx.GetValue("S12_4", "S12Line447"), ctx.GetValue("S12_4", "S12Line446"));
  ctx.Assign("S12_4", "S12LineII", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(share, 0.025), 2));  // added rate on line 447
}

// Line JJ: line N x (line HH / line II), to 2 decimals.
void S12_4T22025::S12_4_S12LineJJ_Script(ExecutionContext& ctx) {
  const Decimal ratio = ctx.divide(ctx.GetValue("S12_4", "S12LineHH"), ctx.GetValue("S12_4", "S12LineII"));
  ctx.Assign("S12_4", "S12LineJJ", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S12_4", "S12LineN"), ratio), 2));
}

// --- Claims, closing balances, summary, notes and footer.

// Line 445 (proposed): 30 % of the column-1 pool plus line JJ, never below
// 0. A negative column-2 pool is already in the column-1 pool (line 440),
// so it lowers the claim once; a pool below 0 is income for Schedule 1, not
// a negative deduction.
void S12_4T22025::S12_4_S12Line445_Script(ExecutionContext& ctx) {
  const Decimal base = ctx.multiply(ctx.add(ctx.GetValue("S12_4", "COGPool"), ctx.GetValue("S12_4", "S12LineJJ")), kColumn1Rate);
  ctx.Assign("S12_4", "S12Line445", ctx.CurrentMultiple(), floorAtZero(ctx, ctx.Round(base, 2)));
}

// Line 495 (proposed): 10 % of the positive column-2 pool, prorated by the
// days of a tax year of 357 days or less, to whole dollars.
void S12_4T22025::S12_4_S12Line495_Script(ExecutionContext& ctx) {
  const Decimal days = ctx.GetSystemValue("DaysinFY");
  const Decimal yearShare = ctx.lt(days, 358.0) && ctx.gt(days, 0.0) ? ctx.divide(days, 365.0) : ctx.ToDecimal(1);  // short-year proration
  const Decimal pool = floorAtZero(ctx, ctx.GetValue("S12_4", "S12_4_21"));
  ctx.Assign("S12_4", "S12Line495", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.multiply(pool, kColumn2Rate), yearShare), 0));
}

// Line 449: column-1 closing balance, the pool less the claim, not below 0.
void S12_4T22025::S12_4_S12Line449_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_4", "COGPool"), ctx.GetValue("S12_4", "S12Line445"));
  ctx.Assign("S12_4", "S12Line449", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line 499: column-2 closing balance, the pool less the claim, not below 0.
void S12_4T22025::S12_4_S12Line499_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_4", "S12_4_21"), ctx.GetValue("S12_4", "S12Line495"));
  ctx.Assign("S12_4", "S12Line499", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Total of the two claims.
void S12_4T22025::S12_4_seeCalc476_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_4", "seeCalc476", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_4", "S12Line445"), ctx.GetValue("S12_4", "S12Line495")));
}

// The designation note in French, on a French return only.
void S12_4T22025::S12_4_S12_4_26_Script(ExecutionContext& ctx) {
  const bool french = ctx.ToBool(ctx.GetSystemValue("Language"));
  ctx.AssignStr("S12_4", "S12_4_26", ctx.CurrentMultiple(), french ? "Indiquez s'il y a une désignation selon article 66.7(4)(a)(iii)" : "");
}

// The designation note in English, on an English return only.
void S12_4T22025::S12_4_S12_4_28_Script(ExecutionContext& ctx) {
  const bool french = ctx.ToBool(ctx.GetSystemValue("Language"));
  ctx.AssignStr("S12_4", "S12_4_28", ctx.CurrentMultiple(),
                french ? "" : "Indicate if a designation has been made pursuant to subparagraph 66.7(4)(a)(iii)");
}

void S12_4T22025::S12_4_S12_4_34_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S12_4", "S12_4_34", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
