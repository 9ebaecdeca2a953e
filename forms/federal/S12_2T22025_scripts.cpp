// Scripts of Schedule 12 page 2: the two CCEE pools, their claims and
// closing balances, and what page 1 and the diagnostics read of them.
#include "federal/S12_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Flags and the used amount page 1 reads.

// The part holds an amount: every line of both columns summed is not 0.
void S12_2T22025::S12_2_CCEE_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12_2", {ctx.GetValue("S12_2", "S12Line200"), ctx.GetValue("S12_2", "S12Line250"), ctx.GetValue("S12_2", "S12Line205"),
                                          ctx.GetValue("S12_2", "S12Line206"), ctx.GetValue("S12_2", "S12_2_7"), ctx.GetValue("S12_2", "S12Line210"),
                                          ctx.GetValue("S12_2", "S12Line255"), ctx.GetValue("S12_2", "S12line215"), ctx.GetValue("S12_2", "S12Line260"),
                                          ctx.GetValue("S12_2", "S12Line265"), ctx.GetValue("S12_2", "S12Line217"), ctx.GetValue("S12_2", "S12Line220"),
                                          ctx.GetValue("S12_2", "S12line225"), ctx.GetValue("S12_2", "S12Line230"), ctx.GetValue("S12_2", "S12Line280"),
                                          ctx.GetValue("S12_2", "S12Line240"), ctx.GetValue("S12_2", "S12line290"), ctx.GetValue("S12_2", "S12Line243"),
                                          ctx.GetValue("S12_2", "S12Line244"), ctx.GetValue("S12_2", "S12_2_27"), ctx.GetValue("S12_2", "S12_2_28"),
                                          ctx.GetValue("S12_2", "S12_2_29"), ctx.GetValue("S12_2", "S12Line245"), ctx.GetValue("S12_2", "S12Line295"),
                                          ctx.GetValue("S12_2", "S12Line249"), ctx.GetValue("S12_2", "S12Line299")});
  ctx.AssignBool("S12_2", "CCEE", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Line 245 claimed with no opening balance or addition in column 1 (line 206
// is not tested), for the diagnostics.
void S12_2T22025::S12_2_S12_2_34_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_2", "S12Line200")) && !ctx.ToBool(ctx.GetValue("S12_2", "S12Line205")) &&
                      !ctx.ToBool(ctx.GetValue("S12_2", "S12Line210")) && !ctx.ToBool(ctx.GetValue("S12_2", "S12line215")) &&
                      !ctx.ToBool(ctx.GetValue("S12_2", "S12Line217")) && !ctx.ToBool(ctx.GetValue("S12_2", "S12Line220"));
  ctx.AssignBool("S12_2", "S12_2_34", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_2", "S12Line245"), 0.0) && noPool);
}

// Line 295 claimed with none of lines 250, 255, 260 and 265, for the diagnostics.
void S12_2T22025::S12_2_S12_2_35_Script(ExecutionContext& ctx) {
  const bool noPool = !ctx.ToBool(ctx.GetValue("S12_2", "S12Line250")) && !ctx.ToBool(ctx.GetValue("S12_2", "S12Line255")) &&
                      !ctx.ToBool(ctx.GetValue("S12_2", "S12Line260")) && !ctx.ToBool(ctx.GetValue("S12_2", "S12Line265"));
  ctx.AssignBool("S12_2", "S12_2_35", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S12_2", "S12Line295"), 0.0) && noPool);
}

// Both pools, signed: page 1 adds them into whether the schedule is used.
void S12_2T22025::S12_2_S12Part3Used_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_2", "S12Part3Used", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_2", "S12_2_28"), ctx.GetValue("S12_2", "S12_2_29")));
}

// --- Pools, claims and closing balances.

// Column-1 pool: lines 200 to 220 less lines 225 to 244; may be negative.
void S12_2T22025::S12_2_S12_2_28_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_2", {ctx.GetValue("S12_2", "S12Line200"), ctx.GetValue("S12_2", "S12Line205"), ctx.GetValue("S12_2", "S12Line206"),
                                              ctx.GetValue("S12_2", "S12Line210"), ctx.GetValue("S12_2", "S12line215"), ctx.GetValue("S12_2", "S12Line217"),
                                              ctx.GetValue("S12_2", "S12Line220")});
  const Decimal reductions = ctx.Sum("S12_2", {ctx.GetValue("S12_2", "S12line225"), ctx.GetValue("S12_2", "S12Line230"), ctx.GetValue("S12_2", "S12Line240"),
                                               ctx.GetValue("S12_2", "S12Line243"), ctx.GetValue("S12_2", "S12Line244")});
  ctx.Assign("S12_2", "S12_2_28", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// Column-2 pool: lines 250 to 265 less lines 280, 290 and the unnumbered
// reduction; may be negative.
void S12_2T22025::S12_2_S12_2_29_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.Sum("S12_2", {ctx.GetValue("S12_2", "S12Line250"), ctx.GetValue("S12_2", "S12_2_7"), ctx.GetValue("S12_2", "S12Line255"),
                                              ctx.GetValue("S12_2", "S12Line260"), ctx.GetValue("S12_2", "S12Line265")});
  const Decimal reductions = ctx.Sum("S12_2", {ctx.GetValue("S12_2", "S12Line280"), ctx.GetValue("S12_2", "S12line290"), ctx.GetValue("S12_2", "S12_2_27")});
  ctx.Assign("S12_2", "S12_2_29", ctx.CurrentMultiple(), ctx.subtract(additions, reductions));
}

// Line 245 (proposed): the whole positive column-1 pool (to Schedule 1 line 341).
void S12_2T22025::S12_2_S12Line245_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_2", "S12Line245", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.GetValue("S12_2", "S12_2_28")}));
}

// Line 295 (proposed): the whole positive column-2 pool (to Schedule 1 line 341).
void S12_2T22025::S12_2_S12Line295_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_2", "S12Line295", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.GetValue("S12_2", "S12_2_29")}));
}

// Line 249: column-1 closing balance, the pool less the claim, not below 0.
void S12_2T22025::S12_2_S12Line249_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_2", "S12_2_28"), ctx.GetValue("S12_2", "S12Line245"));
  ctx.Assign("S12_2", "S12Line249", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Line 299: column-2 closing balance, the pool less the claim, not below 0.
void S12_2T22025::S12_2_S12Line299_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12_2", "S12_2_29"), ctx.GetValue("S12_2", "S12Line295"));
  ctx.Assign("S12_2", "S12Line299", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// --- Summary and footer.

// Total of the two claims.
void S12_2T22025::S12_2_seeCalc470_Script(ExecutionContext& ctx) {
  ctx.Assign("S12_2", "seeCalc470", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12_2", "S12Line245"), ctx.GetValue("S12_2", "S12Line295")));
}

void S12_2T22025::S12_2_S12_2_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S12_2", "S12_2_40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
