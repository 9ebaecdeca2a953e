// Scripts of Schedule 12 page 5: the two FEDE pools and claims, line kk and
// what page 1 and the diagnostics read of them.
#include "federal/SCH12_5T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floorAtZero(ExecutionContext& ctx, const Decimal& value) { return ctx.Maximum({ctx.ToDecimal(0), value}); }

}  // namespace

// --- Flags and the used amount page 1 reads.

// The part holds an amount: its lines, pools, claims, balances and claim
// checks summed are not 0.
void SCH12_5T22025::SCH12_5_FEDE_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("SCH12_5", {ctx.GetValue("SCH12_5", "S12Line500"), ctx.GetValue("SCH12_5", "S12Line550"), ctx.GetValue("SCH12_5", "S12Line510"),
                                            ctx.GetValue("SCH12_5", "S12Line555"), ctx.GetValue("SCH12_5", "S12Line560"), ctx.GetValue("SCH12_5", "S12Line515"),
                                            ctx.GetValue("SCH12_5", "S12Line565"), ctx.GetValue("SCH12_5", "SCH12_5_10"), ctx.GetValue("SCH12_5", "SCH12_5_11"),
                                            ctx.GetValue("SCH12_5", "S12Line520"), ctx.GetValue("SCH12_5", "S12Line570"), ctx.GetValue("SCH12_5", "S12Line525"),
                                            ctx.GetValue("SCH12_5", "S12Line575"), ctx.GetValue("SCH12_5", "SCH12_5_16"), ctx.GetValue("SCH12_5", "SCH12_5_17"),
                                            ctx.GetValue("SCH12_5", "S12Line530"), ctx.GetValue("SCH12_5", "S12Line580")});
  ctx.AssignBool("SCH12_5", "FEDE", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Line 520 claimed with neither line 500 nor line 510, for the diagnostics.
void SCH12_5T22025::SCH12_5_SCH12_5_16_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("SCH12_5", "S12Line500")) && !ctx.ToBool(ctx.GetValue("SCH12_5", "S12Line510"));
  ctx.AssignBool("SCH12_5", "SCH12_5_16", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("SCH12_5", "S12Line520"), 0.0) && noPool);
}

// Line 570 claimed with none of lines 550, 555 and 560, for the diagnostics.
void SCH12_5T22025::SCH12_5_SCH12_5_17_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("SCH12_5", "S12Line550")) && !ctx.ToBool(ctx.GetValue("SCH12_5", "S12Line555")) &&
                      !ctx.ToBool(ctx.GetValue("SCH12_5", "S12Line560"));
  ctx.AssignBool("SCH12_5", "SCH12_5_17", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("SCH12_5", "S12Line570"), 0.0) && noPool);
}

// Both pools, signed: page 1 adds them into whether the schedule is used.
void SCH12_5T22025::SCH12_5_S12Part6Used_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH12_5", "S12Part6Used", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("SCH12_5", "SCH12_5_10"), ctx.GetValue("SCH12_5", "SCH12_5_11")));
}

// --- Pools, claims and closing balances.

// Column-1 pool: lines 500 + 510 - line 515; may be negative.
void SCH12_5T22025::SCH12_5_SCH12_5_10_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.GetValue("SCH12_5", "S12Line500"), ctx.GetValue("SCH12_5", "S12Line510"));
  ctx.Assign("SCH12_5", "SCH12_5_10", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_5", "S12Line515")));
}

// Column-2 pool: lines 550 + 555 + 560 - line 565; may be negative.
void SCH12_5T22025::SCH12_5_SCH12_5_11_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_5", "S12Line550"), ctx.GetValue("SCH12_5", "S12Line555")), ctx.GetValue("SCH12_5", "S12Line560"));
  ctx.Assign("SCH12_5", "SCH12_5_11", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_5", "S12Line565")));
}

// Line 520 (proposed): the greater of line 530 and a tenth of the pool in
// whole dollars, never above the pool nor below 0.
void SCH12_5T22025::SCH12_5_S12Line520_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("SCH12_5", "SCH12_5_10");
  const Decimal tenth = ctx.Round(ctx.divide(pool, 10.0), 0);  // one tenth of the pool
  const Decimal wanted = ctx.Maximum({ctx.GetValue("SCH12_5", "S12Line530"), tenth});
  ctx.Assign("SCH12_5", "S12Line520", ctx.CurrentMultiple(), floorAtZero(ctx, ctx.Minimum({pool, wanted})));
}

// Line 570 (proposed): line 580, never above the pool nor below 0.
void SCH12_5T22025::SCH12_5_S12Line570_Script(ExecutionContext& ctx) {
  const Decimal capped = ctx.Minimum({ctx.GetValue("SCH12_5", "SCH12_5_11"), ctx.GetValue("SCH12_5", "S12Line580")});
  ctx.Assign("SCH12_5", "S12Line570", ctx.CurrentMultiple(), floorAtZero(ctx, capped));
}

// Line 525: column-1 closing balance, the pool less the claim, not below 0.
void SCH12_5T22025::SCH12_5_S12Line525_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_5", "SCH12_5_10"), ctx.GetValue("SCH12_5", "S12Line520"));
  ctx.Assign("SCH12_5", "S12Line525", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// Line 575: column-2 closing balance, the pool less the claim, not below 0.
void SCH12_5T22025::SCH12_5_S12Line575_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_5", "SCH12_5_11"), ctx.GetValue("SCH12_5", "S12Line570"));
  ctx.Assign("SCH12_5", "S12Line575", ctx.CurrentMultiple(), floorAtZero(ctx, left));
}

// --- Line kk and footer.

// Line kk: both FEDE claims and the claim totals of the country tables (to
// Schedule 1 line 345).
void SCH12_5T22025::SCH12_5_S12Linekk_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("SCH12_5", "S12Line520"), ctx.GetValue("SCH12_5", "S12Line570"));
  total = ctx.add(total, ctx.GetValue("SCH12_6", "SCH12_6_65"));
  total = ctx.add(total, ctx.GetValue("SCH12_7", "SCH12_6_131"));
  total = ctx.add(total, ctx.GetValue("SCH12_8", "SCH12_7_64"));
  total = ctx.add(total, ctx.GetValue("SCH12_9", "SCH12_7_124"));
  ctx.Assign("SCH12_5", "S12Linekk", ctx.CurrentMultiple(), total);
}

void SCH12_5T22025::SCH12_5_SCH12_5_27_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH12_5", "SCH12_5_27", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
