// Scripts of Schedule 12 page 6: the country rows of the first Part 7 table,
// the table's deduction, the totals and flags of both tables and the
// row-in-use flags of the filing image.
#include "federal/SCH12_6T22025.h"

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

// --- Rows of both tables.

// Row 1 balance: lines 600 + 610 + 611 less line 615; may be negative.
void SCH12_6T22025::SCH12_6_SCH12_6_34_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_6", "S12Line6001"), ctx.GetValue("SCH12_6", "S12Line6101"));
  additions = ctx.add(additions, ctx.GetValue("SCH12_6", "S12Line6111"));
  ctx.Assign("SCH12_6", "SCH12_6_34", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_6", "S12Line6151")));
}

// Row 1 line 625: the balance left after the row's claim, not below 0.
void SCH12_6T22025::SCH12_6_SCH12_6_37_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_6", "SCH12_6_34"), ctx.GetValue("SCH12_6", "S12Line6201"));
  ctx.Assign("SCH12_6", "SCH12_6_37", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 1 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_39_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_6", "SCH12_6_34"), ctx.GetValue("SCH12_6", "S12Line6201"));
  ctx.AssignBool("SCH12_6", "SCH12_6_39", ctx.CurrentMultiple(), above);
}

// Row 1 of page 7 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_105_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_7", "SCH12_6_100"), ctx.GetValue("SCH12_7", "S12Line6701"));
  ctx.AssignBool("SCH12_6", "SCH12_6_105", ctx.CurrentMultiple(), above);
}

// Row 2 balance: lines 600 + 610 + 611 less line 615; may be negative.
void SCH12_6T22025::SCH12_6_SCH12_6_40_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_6", "S12Line6002"), ctx.GetValue("SCH12_6", "S12Line6102"));
  additions = ctx.add(additions, ctx.GetValue("SCH12_6", "S12Line6112"));
  ctx.Assign("SCH12_6", "SCH12_6_40", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_6", "S12Line6152")));
}

// Row 2 line 625: the balance left after the row's claim, not below 0.
void SCH12_6T22025::SCH12_6_SCH12_6_43_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_6", "SCH12_6_40"), ctx.GetValue("SCH12_6", "S12Line6202"));
  ctx.Assign("SCH12_6", "SCH12_6_43", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 2 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_45_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_6", "SCH12_6_40"), ctx.GetValue("SCH12_6", "S12Line6202"));
  ctx.AssignBool("SCH12_6", "SCH12_6_45", ctx.CurrentMultiple(), above);
}

// Row 2 of page 7 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_111_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_7", "SCH12_6_106"), ctx.GetValue("SCH12_7", "S12Line6702"));
  ctx.AssignBool("SCH12_6", "SCH12_6_111", ctx.CurrentMultiple(), above);
}

// Row 3 balance: lines 600 + 610 + 611 less line 615; may be negative.
void SCH12_6T22025::SCH12_6_SCH12_6_46_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_6", "S12Line6003"), ctx.GetValue("SCH12_6", "S12Line6103"));
  additions = ctx.add(additions, ctx.GetValue("SCH12_6", "S12Line6113"));
  ctx.Assign("SCH12_6", "SCH12_6_46", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_6", "S12Line6153")));
}

// Row 3 line 625: the balance left after the row's claim, not below 0.
void SCH12_6T22025::SCH12_6_SCH12_6_49_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_6", "SCH12_6_46"), ctx.GetValue("SCH12_6", "S12Line6203"));
  ctx.Assign("SCH12_6", "SCH12_6_49", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 3 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_51_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_6", "SCH12_6_46"), ctx.GetValue("SCH12_6", "S12Line6203"));
  ctx.AssignBool("SCH12_6", "SCH12_6_51", ctx.CurrentMultiple(), above);
}

// Row 3 of page 7 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_117_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_7", "SCH12_6_112"), ctx.GetValue("SCH12_7", "S12Line6703"));
  ctx.AssignBool("SCH12_6", "SCH12_6_117", ctx.CurrentMultiple(), above);
}

// Row 4 balance: lines 600 + 610 + 611 less line 615; may be negative.
void SCH12_6T22025::SCH12_6_SCH12_6_52_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_6", "S12Line6004"), ctx.GetValue("SCH12_6", "S12Line6104"));
  additions = ctx.add(additions, ctx.GetValue("SCH12_6", "S12Line6114"));
  ctx.Assign("SCH12_6", "SCH12_6_52", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_6", "S12Line6154")));
}

// Row 4 line 625: the balance left after the row's claim, not below 0.
void SCH12_6T22025::SCH12_6_SCH12_6_55_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_6", "SCH12_6_52"), ctx.GetValue("SCH12_6", "S12Line6204"));
  ctx.Assign("SCH12_6", "SCH12_6_55", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 4 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_57_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_6", "SCH12_6_52"), ctx.GetValue("SCH12_6", "S12Line6204"));
  ctx.AssignBool("SCH12_6", "SCH12_6_57", ctx.CurrentMultiple(), above);
}

// Row 4 of page 7 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_123_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_7", "SCH12_6_118"), ctx.GetValue("SCH12_7", "S12Line6704"));
  ctx.AssignBool("SCH12_6", "SCH12_6_123", ctx.CurrentMultiple(), above);
}

// Row 5 balance: lines 600 + 610 + 611 less line 615; may be negative.
void SCH12_6T22025::SCH12_6_SCH12_6_58_Script(ExecutionContext& ctx) {
  Decimal additions = ctx.add(ctx.GetValue("SCH12_6", "S12Line6005"), ctx.GetValue("SCH12_6", "S12Line6105"));
  additions = ctx.add(additions, ctx.GetValue("SCH12_6", "S12Line6115"));
  ctx.Assign("SCH12_6", "SCH12_6_58", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_6", "S12Line6155")));
}

// Row 5 line 625: the balance left after the row's claim, not below 0.
void SCH12_6T22025::SCH12_6_SCH12_6_61_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_6", "SCH12_6_58"), ctx.GetValue("SCH12_6", "S12Line6205"));
  ctx.Assign("SCH12_6", "SCH12_6_61", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 5 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_63_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_6", "SCH12_6_58"), ctx.GetValue("SCH12_6", "S12Line6205"));
  ctx.AssignBool("SCH12_6", "SCH12_6_63", ctx.CurrentMultiple(), above);
}

// Row 5 of page 7 claims more than its balance (for the diagnostics).
void SCH12_6T22025::SCH12_6_SCH12_6_129_Script(ExecutionContext& ctx) {
  const bool above = ctx.lt(ctx.GetValue("SCH12_7", "SCH12_6_124"), ctx.GetValue("SCH12_7", "S12Line6705"));
  ctx.AssignBool("SCH12_6", "SCH12_6_129", ctx.CurrentMultiple(), above);
}
// --- Totals, counts, the used amount and the deduction.

// Total of the first table's balances (negative ones included).
void SCH12_6T22025::SCH12_6_SCH12_6_64_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "SCH12_6_34"), ctx.GetValue("SCH12_6", "SCH12_6_40"), ctx.GetValue("SCH12_6", "SCH12_6_46"),
                                            ctx.GetValue("SCH12_6", "SCH12_6_52"), ctx.GetValue("SCH12_6", "SCH12_6_58")});
  ctx.Assign("SCH12_6", "SCH12_6_64", ctx.CurrentMultiple(), total);
}

// How many first-table rows claim more than their balance.
void SCH12_6T22025::SCH12_6_SCH12_6_67_Script(ExecutionContext& ctx) {
  const Decimal count = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "SCH12_6_39"), ctx.GetValue("SCH12_6", "SCH12_6_45"), ctx.GetValue("SCH12_6", "SCH12_6_51"),
                                            ctx.GetValue("SCH12_6", "SCH12_6_57"), ctx.GetValue("SCH12_6", "SCH12_6_63")});
  ctx.Assign("SCH12_6", "SCH12_6_67", ctx.CurrentMultiple(), count);
}

// Total of the second table's balances (page 7), negative ones included.
void SCH12_6T22025::SCH12_6_SCH12_6_130_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "SCH12_6_100"), ctx.GetValue("SCH12_7", "SCH12_6_106"), ctx.GetValue("SCH12_7", "SCH12_6_112"),
                                            ctx.GetValue("SCH12_7", "SCH12_6_118"), ctx.GetValue("SCH12_7", "SCH12_6_124")});
  ctx.Assign("SCH12_6", "SCH12_6_130", ctx.CurrentMultiple(), total);
}

// How many second-table rows claim more than their balance.
void SCH12_6T22025::SCH12_6_SCH12_6_133_Script(ExecutionContext& ctx) {
  const Decimal count = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "SCH12_6_105"), ctx.GetValue("SCH12_6", "SCH12_6_111"), ctx.GetValue("SCH12_6", "SCH12_6_117"),
                                            ctx.GetValue("SCH12_6", "SCH12_6_123"), ctx.GetValue("SCH12_6", "SCH12_6_129")});
  ctx.Assign("SCH12_6", "SCH12_6_133", ctx.CurrentMultiple(), count);
}

// Both tables' totals, signed: page 1 adds them into whether the schedule is used.
void SCH12_6T22025::SCH12_6_S12Part7Used_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH12_6", "S12Part7Used", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("SCH12_6", "SCH12_6_64"), ctx.GetValue("SCH12_6", "SCH12_6_130")));
}

// The first table's deduction: the rows' claims, limited by the total balance
// and by the greater of the lines 630 and a tenth of the total balance; a
// year of fewer than 357 days divides the tenth by its share of 365 days.
void SCH12_6T22025::SCH12_6_SCH12_6_65_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("SCH12_6", "SCH12_6_64");
  const Decimal claims = ctx.Sum("SCH12_6", {rowClaim(ctx, ctx.GetValue("SCH12_6", "SCH12_6_34"), ctx.GetValue("SCH12_6", "S12Line6201")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_6", "SCH12_6_40"), ctx.GetValue("SCH12_6", "S12Line6202")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_6", "SCH12_6_46"), ctx.GetValue("SCH12_6", "S12Line6203")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_6", "SCH12_6_52"), ctx.GetValue("SCH12_6", "S12Line6204")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_6", "SCH12_6_58"), ctx.GetValue("SCH12_6", "S12Line6205"))});
  const Decimal lines630 = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6301"), ctx.GetValue("SCH12_6", "S12Line6302"), ctx.GetValue("SCH12_6", "S12Line6303"),
                                               ctx.GetValue("SCH12_6", "S12Line6304"), ctx.GetValue("SCH12_6", "S12Line6305")});
  const Decimal days = ctx.GetSystemValue("DaysinFY");
  const Decimal yearShare = ctx.lt(days, 357.0) && ctx.gt(days, 0.0) ? ctx.divide(days, 365.0) : ctx.ToDecimal(1);  // short-year adjustment
  const Decimal tenth = ctx.Round(ctx.divide(total, ctx.multiply(10.0, yearShare)), 0);
  const Decimal limit = ctx.Maximum({lines630, tenth});
  ctx.Assign("SCH12_6", "SCH12_6_65", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({claims, total, limit})}));
}

// --- Filing image: the row-in-use flags.

// Filing image: first-table row 1 is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_140_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6001"), ctx.GetValue("SCH12_6", "S12Line6101"), ctx.GetValue("SCH12_6", "S12Line6111"),
                                              ctx.GetValue("SCH12_6", "S12Line6151")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_6", "S12Line6011").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_140", ctx.CurrentMultiple(), used);
}

// Filing image: first-table row 2 is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_150_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6002"), ctx.GetValue("SCH12_6", "S12Line6102"), ctx.GetValue("SCH12_6", "S12Line6112"),
                                              ctx.GetValue("SCH12_6", "S12Line6152")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_6", "S12Line6012").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_150", ctx.CurrentMultiple(), used);
}

// Filing image: first-table row 3 is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_160_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6003"), ctx.GetValue("SCH12_6", "S12Line6103"), ctx.GetValue("SCH12_6", "S12Line6113"),
                                              ctx.GetValue("SCH12_6", "S12Line6153")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_6", "S12Line6013").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_160", ctx.CurrentMultiple(), used);
}

// Filing image: first-table row 4 is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_170_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6004"), ctx.GetValue("SCH12_6", "S12Line6104"), ctx.GetValue("SCH12_6", "S12Line6114"),
                                              ctx.GetValue("SCH12_6", "S12Line6154")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_6", "S12Line6014").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_170", ctx.CurrentMultiple(), used);
}

// Filing image: first-table row 5 is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_180_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_6", "S12Line6005"), ctx.GetValue("SCH12_6", "S12Line6105"), ctx.GetValue("SCH12_6", "S12Line6115"),
                                              ctx.GetValue("SCH12_6", "S12Line6155")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_6", "S12Line6015").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_180", ctx.CurrentMultiple(), used);
}

// Filing image: second-table row 1 (page 7) is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_190_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "S12Line6501"), ctx.GetValue("SCH12_7", "S12Line6551"), ctx.GetValue("SCH12_7", "S12Line6601"),
                                              ctx.GetValue("SCH12_7", "S12Line6651")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_7", "S12Line6511").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_190", ctx.CurrentMultiple(), used);
}

// Filing image: second-table row 2 (page 7) is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_200_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "S12Line6502"), ctx.GetValue("SCH12_7", "S12Line6552"), ctx.GetValue("SCH12_7", "S12Line6602"),
                                              ctx.GetValue("SCH12_7", "S12Line6652")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_7", "S12Line6512").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_200", ctx.CurrentMultiple(), used);
}

// Filing image: second-table row 3 (page 7) is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_210_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "S12Line6503"), ctx.GetValue("SCH12_7", "S12Line6553"), ctx.GetValue("SCH12_7", "S12Line6603"),
                                              ctx.GetValue("SCH12_7", "S12Line6653")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_7", "S12Line6513").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_210", ctx.CurrentMultiple(), used);
}

// Filing image: second-table row 4 (page 7) is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_220_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "S12Line6504"), ctx.GetValue("SCH12_7", "S12Line6554"), ctx.GetValue("SCH12_7", "S12Line6604"),
                                              ctx.GetValue("SCH12_7", "S12Line6654")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_7", "S12Line6514").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_220", ctx.CurrentMultiple(), used);
}

// Filing image: second-table row 5 (page 7) is in use when it holds an amount or a country.
void SCH12_6T22025::SCH12_6_SCH12_6_230_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_6", {ctx.GetValue("SCH12_7", "S12Line6505"), ctx.GetValue("SCH12_7", "S12Line6555"), ctx.GetValue("SCH12_7", "S12Line6605"),
                                              ctx.GetValue("SCH12_7", "S12Line6655")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_7", "S12Line6515").empty();
  ctx.AssignBool("SCH12_6", "SCH12_6_230", ctx.CurrentMultiple(), used);
}
// --- French note and footer.

// "See above" on a French return only.
void SCH12_6T22025::SCH12_6_SCH12_6_1_Script(ExecutionContext& ctx) {
  const bool french = ctx.ToBool(ctx.GetSystemValue("Language"));
  ctx.AssignStr("SCH12_6", "SCH12_6_1", ctx.CurrentMultiple(), french ? "Voir ci - dessus" : "");
}

void SCH12_6T22025::SCH12_6_seeCalc462_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH12_6", "seeCalc462", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
