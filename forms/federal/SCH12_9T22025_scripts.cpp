// Scripts of Schedule 12 page 9: each country's balance and what is left
// after its claim, and the page's limited claim.
#include "federal/SCH12_9T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A row's claim counts up to its balance, and a negative balance adds nothing.
Decimal rowClaim(ExecutionContext& ctx, const Decimal& balance, const Decimal& claim) {
  return ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({balance, claim})});
}

}  // namespace

// --- Row balances and what is left after each row's claim.

// Row 1 balance: lines 750 + 755 + 760 less line 765; may be negative.
void SCH12_9T22025::SCH12_9_SCH12_7_98_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_9", "S12Line7501"), ctx.GetValue("SCH12_9", "S12Line7551")),
                                    ctx.GetValue("SCH12_9", "S12Line7601"));
  ctx.Assign("SCH12_9", "SCH12_7_98", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_9", "S12Line7651")));
}

// Row 1 line 775: the balance left after the row's claim, not below 0.
void SCH12_9T22025::SCH12_9_SCH12_7_101_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_9", "SCH12_7_98"), ctx.GetValue("SCH12_9", "S12Line7701"));
  ctx.Assign("SCH12_9", "SCH12_7_101", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 2 balance: lines 750 + 755 + 760 less line 765; may be negative.
void SCH12_9T22025::SCH12_9_SCH12_7_103_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_9", "S12Line7502"), ctx.GetValue("SCH12_9", "S12Line7552")),
                                    ctx.GetValue("SCH12_9", "S12Line7602"));
  ctx.Assign("SCH12_9", "SCH12_7_103", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_9", "S12Line7652")));
}

// Row 2 line 775: the balance left after the row's claim, not below 0.
void SCH12_9T22025::SCH12_9_SCH12_7_106_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_9", "SCH12_7_103"), ctx.GetValue("SCH12_9", "S12Line7702"));
  ctx.Assign("SCH12_9", "SCH12_7_106", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 3 balance: lines 750 + 755 + 760 less line 765; may be negative.
void SCH12_9T22025::SCH12_9_SCH12_7_108_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_9", "S12Line7503"), ctx.GetValue("SCH12_9", "S12Line7553")),
                                    ctx.GetValue("SCH12_9", "S12Line7603"));
  ctx.Assign("SCH12_9", "SCH12_7_108", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_9", "S12Line7653")));
}

// Row 3 line 775: the balance left after the row's claim, not below 0.
void SCH12_9T22025::SCH12_9_SCH12_7_111_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_9", "SCH12_7_108"), ctx.GetValue("SCH12_9", "S12Line7703"));
  ctx.Assign("SCH12_9", "SCH12_7_111", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 4 balance: lines 750 + 755 + 760 less line 765; may be negative.
void SCH12_9T22025::SCH12_9_SCH12_7_113_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_9", "S12Line7504"), ctx.GetValue("SCH12_9", "S12Line7554")),
                                    ctx.GetValue("SCH12_9", "S12Line7604"));
  ctx.Assign("SCH12_9", "SCH12_7_113", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_9", "S12Line7654")));
}

// Row 4 line 775: the balance left after the row's claim, not below 0.
void SCH12_9T22025::SCH12_9_SCH12_7_116_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_9", "SCH12_7_113"), ctx.GetValue("SCH12_9", "S12Line7704"));
  ctx.Assign("SCH12_9", "SCH12_7_116", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 5 balance: lines 750 + 755 + 760 less line 765; may be negative.
void SCH12_9T22025::SCH12_9_SCH12_7_118_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_9", "S12Line7505"), ctx.GetValue("SCH12_9", "S12Line7555")),
                                    ctx.GetValue("SCH12_9", "S12Line7605"));
  ctx.Assign("SCH12_9", "SCH12_7_118", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_9", "S12Line7655")));
}

// Row 5 line 775: the balance left after the row's claim, not below 0.
void SCH12_9T22025::SCH12_9_SCH12_7_121_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_9", "SCH12_7_118"), ctx.GetValue("SCH12_9", "S12Line7705"));
  ctx.Assign("SCH12_9", "SCH12_7_121", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// --- The page's claim and footer.

// The page's claim: the rows' claims, limited by the sum of the balances and
// by the sum of the lines 780.
void SCH12_9T22025::SCH12_9_SCH12_7_124_Script(ExecutionContext& ctx) {
  const Decimal claims = ctx.Sum("SCH12_9", {rowClaim(ctx, ctx.GetValue("SCH12_9", "SCH12_7_98"), ctx.GetValue("SCH12_9", "S12Line7701")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_9", "SCH12_7_103"), ctx.GetValue("SCH12_9", "S12Line7702")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_9", "SCH12_7_108"), ctx.GetValue("SCH12_9", "S12Line7703")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_9", "SCH12_7_113"), ctx.GetValue("SCH12_9", "S12Line7704")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_9", "SCH12_7_118"), ctx.GetValue("SCH12_9", "S12Line7705"))});
  const Decimal balances = ctx.Sum("SCH12_9", {ctx.GetValue("SCH12_9", "SCH12_7_98"), ctx.GetValue("SCH12_9", "SCH12_7_103"), ctx.GetValue("SCH12_9", "SCH12_7_108"),
                                               ctx.GetValue("SCH12_9", "SCH12_7_113"), ctx.GetValue("SCH12_9", "SCH12_7_118")});
  const Decimal signedSum = ctx.Sum("SCH12_9", {ctx.GetValue("SCH12_9", "S12Line7801"), ctx.GetValue("SCH12_9", "S12Line7802"), ctx.GetValue("SCH12_9", "S12Line7803"),
                                                ctx.GetValue("SCH12_9", "S12Line7804"), ctx.GetValue("SCH12_9", "S12Line7805")});
  ctx.Assign("SCH12_9", "SCH12_7_124", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({claims, balances, signedSum})}));
}

void SCH12_9T22025::SCH12_9_seeCalc465_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH12_9", "seeCalc465", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
