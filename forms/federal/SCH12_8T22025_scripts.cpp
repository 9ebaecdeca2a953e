// Scripts of Schedule 12 page 8: each country's balance and what is left
// after its claim, and the page's limited claim.
#include "federal/SCH12_8T22025.h"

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

// Row 1 balance: lines 700 + 705 + 710 + 711 less line 715; may be negative.
void SCH12_8T22025::SCH12_8_SCH12_7_34_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_8", "S12Line7001"), ctx.GetValue("SCH12_8", "S12Line7051"));
  additions = ctx.add(ctx.add(additions, ctx.GetValue("SCH12_8", "S12Line7101")), ctx.GetValue("SCH12_8", "S12Line7111"));
  ctx.Assign("SCH12_8", "SCH12_7_34", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_8", "S12Line7151")));
}

// Row 1 line 725: the balance left after the row's claim, not below 0.
void SCH12_8T22025::SCH12_8_SCH12_7_37_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_8", "SCH12_7_34"), ctx.GetValue("SCH12_8", "S12Line7201"));
  ctx.Assign("SCH12_8", "SCH12_7_37", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 2 balance: lines 700 + 705 + 710 + 711 less line 715; may be negative.
void SCH12_8T22025::SCH12_8_SCH12_7_40_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_8", "S12Line7002"), ctx.GetValue("SCH12_8", "S12Line7052"));
  additions = ctx.add(ctx.add(additions, ctx.GetValue("SCH12_8", "S12Line7102")), ctx.GetValue("SCH12_8", "S12Line7112"));
  ctx.Assign("SCH12_8", "SCH12_7_40", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_8", "S12Line7152")));
}

// Row 2 line 725: the balance left after the row's claim, not below 0.
void SCH12_8T22025::SCH12_8_SCH12_7_43_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_8", "SCH12_7_40"), ctx.GetValue("SCH12_8", "S12Line7202"));
  ctx.Assign("SCH12_8", "SCH12_7_43", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 3 balance: lines 700 + 705 + 710 + 711 less line 715; may be negative.
void SCH12_8T22025::SCH12_8_SCH12_7_46_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_8", "S12Line7003"), ctx.GetValue("SCH12_8", "S12Line7053"));
  additions = ctx.add(ctx.add(additions, ctx.GetValue("SCH12_8", "S12Line7103")), ctx.GetValue("SCH12_8", "S12Line7113"));
  ctx.Assign("SCH12_8", "SCH12_7_46", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_8", "S12Line7153")));
}

// Row 3 line 725: the balance left after the row's claim, not below 0.
void SCH12_8T22025::SCH12_8_SCH12_7_49_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_8", "SCH12_7_46"), ctx.GetValue("SCH12_8", "S12Line7203"));
  ctx.Assign("SCH12_8", "SCH12_7_49", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 4 balance: lines 700 + 705 + 710 + 711 less line 715; may be negative.
void SCH12_8T22025::SCH12_8_SCH12_7_52_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_8", "S12Line7004"), ctx.GetValue("SCH12_8", "S12Line7054"));
  additions = ctx.add(ctx.add(additions, ctx.GetValue("SCH12_8", "S12Line7104")), ctx.GetValue("SCH12_8", "S12Line7114"));
  ctx.Assign("SCH12_8", "SCH12_7_52", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_8", "S12Line7154")));
}

// Row 4 line 725: the balance left after the row's claim, not below 0.
void SCH12_8T22025::SCH12_8_SCH12_7_55_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_8", "SCH12_7_52"), ctx.GetValue("SCH12_8", "S12Line7204"));
  ctx.Assign("SCH12_8", "SCH12_7_55", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 5 balance: lines 700 + 705 + 710 + 711 less line 715; may be negative.
void SCH12_8T22025::SCH12_8_SCH12_7_58_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_8", "S12Line7005"), ctx.GetValue("SCH12_8", "S12Line7055"));
  additions = ctx.add(ctx.add(additions, ctx.GetValue("SCH12_8", "S12Line7105")), ctx.GetValue("SCH12_8", "S12Line7115"));
  ctx.Assign("SCH12_8", "SCH12_7_58", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_8", "S12Line7155")));
}

// Row 5 line 725: the balance left after the row's claim, not below 0.
void SCH12_8T22025::SCH12_8_SCH12_7_61_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_8", "SCH12_7_58"), ctx.GetValue("SCH12_8", "S12Line7205"));
  ctx.Assign("SCH12_8", "SCH12_7_61", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}
// --- The page's claim and footer.

// The page's claim: the rows' claims, limited by the sum of the balances and
// by the greater of the lines 730 and a tenth of that sum; a year of fewer
// than 357 days divides the tenth by its share of 365 days. Page 7 sums the
// balances.
void SCH12_8T22025::SCH12_8_SCH12_7_64_Script(ExecutionContext& ctx) {
  const Decimal claims = ctx.Sum("SCH12_8", {rowClaim(ctx, ctx.GetValue("SCH12_8", "SCH12_7_34"), ctx.GetValue("SCH12_8", "S12Line7201")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_8", "SCH12_7_40"), ctx.GetValue("SCH12_8", "S12Line7202")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_8", "SCH12_7_46"), ctx.GetValue("SCH12_8", "S12Line7203")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_8", "SCH12_7_52"), ctx.GetValue("SCH12_8", "S12Line7204")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_8", "SCH12_7_58"), ctx.GetValue("SCH12_8", "S12Line7205"))});
  const Decimal pool = ctx.GetValue("SCH12_7", "SCH12_7_63");
  const Decimal signedSum = ctx.Sum("SCH12_8", {ctx.GetValue("SCH12_8", "S12Line7301"), ctx.GetValue("SCH12_8", "S12Line7302"), ctx.GetValue("SCH12_8", "S12Line7303"),
                                                ctx.GetValue("SCH12_8", "S12Line7304"), ctx.GetValue("SCH12_8", "S12Line7305")});
  const Decimal days = ctx.GetSystemValue("DaysinFY");
  const Decimal yearShare = ctx.lt(days, 357.0) && ctx.gt(days, 0.0) ? ctx.divide(days, 365.0) : ctx.ToDecimal(1);  // short-year adjustment
  const Decimal tenth = ctx.Round(ctx.divide(pool, ctx.multiply(10.0, yearShare)), 0);
  const Decimal cap = ctx.Maximum({signedSum, tenth});
  ctx.Assign("SCH12_8", "SCH12_7_64", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({claims, pool, cap})}));
}

void SCH12_8T22025::SCH12_8_seeCalc464_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH12_8", "seeCalc464", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
