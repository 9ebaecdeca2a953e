// Scripts of Schedule 12 page 7: the country rows of the second Part 7
// table, its deduction, page 8's total balance and the row-in-use flags of
// the filing image.
#include "federal/SCH12_7T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A row's claim counts up to its subtotal, and a negative subtotal adds nothing.
Decimal rowClaim(ExecutionContext& ctx, const Decimal& subtotal, const Decimal& claim) {
  return ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({subtotal, claim})});
}

}  // namespace

// --- Rows of the table.

// Row 1 subtotal: lines 650 + 655 + 660 less line 665; may be negative.
void SCH12_7T22025::SCH12_7_SCH12_6_100_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_7", "S12Line6501"), ctx.GetValue("SCH12_7", "S12Line6551")),
                                    ctx.GetValue("SCH12_7", "S12Line6601"));
  ctx.Assign("SCH12_7", "SCH12_6_100", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_7", "S12Line6651")));
}

// Row 1 line 675: the subtotal left after the row's claim, not below 0.
void SCH12_7T22025::SCH12_7_SCH12_6_103_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_7", "SCH12_6_100"), ctx.GetValue("SCH12_7", "S12Line6701"));
  ctx.Assign("SCH12_7", "SCH12_6_103", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 2 subtotal: lines 650 + 655 + 660 less line 665; may be negative.
void SCH12_7T22025::SCH12_7_SCH12_6_106_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_7", "S12Line6502"), ctx.GetValue("SCH12_7", "S12Line6552")),
                                    ctx.GetValue("SCH12_7", "S12Line6602"));
  ctx.Assign("SCH12_7", "SCH12_6_106", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_7", "S12Line6652")));
}

// Row 2 line 675: the subtotal left after the row's claim, not below 0.
void SCH12_7T22025::SCH12_7_SCH12_6_109_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_7", "SCH12_6_106"), ctx.GetValue("SCH12_7", "S12Line6702"));
  ctx.Assign("SCH12_7", "SCH12_6_109", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 3 subtotal: lines 650 + 655 + 660 less line 665; may be negative.
void SCH12_7T22025::SCH12_7_SCH12_6_112_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_7", "S12Line6503"), ctx.GetValue("SCH12_7", "S12Line6553")),
                                    ctx.GetValue("SCH12_7", "S12Line6603"));
  ctx.Assign("SCH12_7", "SCH12_6_112", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_7", "S12Line6653")));
}

// Row 3 line 675: the subtotal left after the row's claim, not below 0.
void SCH12_7T22025::SCH12_7_SCH12_6_115_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_7", "SCH12_6_112"), ctx.GetValue("SCH12_7", "S12Line6703"));
  ctx.Assign("SCH12_7", "SCH12_6_115", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 4 subtotal: lines 650 + 655 + 660 less line 665; may be negative.
void SCH12_7T22025::SCH12_7_SCH12_6_118_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_7", "S12Line6504"), ctx.GetValue("SCH12_7", "S12Line6554")),
                                    ctx.GetValue("SCH12_7", "S12Line6604"));
  ctx.Assign("SCH12_7", "SCH12_6_118", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_7", "S12Line6654")));
}

// Row 4 line 675: the subtotal left after the row's claim, not below 0.
void SCH12_7T22025::SCH12_7_SCH12_6_121_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_7", "SCH12_6_118"), ctx.GetValue("SCH12_7", "S12Line6704"));
  ctx.Assign("SCH12_7", "SCH12_6_121", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Row 5 subtotal: lines 650 + 655 + 660 less line 665; may be negative.
void SCH12_7T22025::SCH12_7_SCH12_6_124_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("SCH12_7", "S12Line6505"), ctx.GetValue("SCH12_7", "S12Line6555")),
                                    ctx.GetValue("SCH12_7", "S12Line6605"));
  ctx.Assign("SCH12_7", "SCH12_6_124", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("SCH12_7", "S12Line6655")));
}

// Row 5 line 675: the subtotal left after the row's claim, not below 0.
void SCH12_7T22025::SCH12_7_SCH12_6_127_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH12_7", "SCH12_6_124"), ctx.GetValue("SCH12_7", "S12Line6705"));
  ctx.Assign("SCH12_7", "SCH12_6_127", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// --- The deduction and page 8's total balance.

// The table's deduction: the rows' claims, limited by the total of the
// subtotals (page 6) and by the sum of the lines 680.
void SCH12_7T22025::SCH12_7_SCH12_6_131_Script(ExecutionContext& ctx) {
  const Decimal claims = ctx.Sum("SCH12_7", {rowClaim(ctx, ctx.GetValue("SCH12_7", "SCH12_6_100"), ctx.GetValue("SCH12_7", "S12Line6701")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_7", "SCH12_6_106"), ctx.GetValue("SCH12_7", "S12Line6702")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_7", "SCH12_6_112"), ctx.GetValue("SCH12_7", "S12Line6703")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_7", "SCH12_6_118"), ctx.GetValue("SCH12_7", "S12Line6704")),
                                             rowClaim(ctx, ctx.GetValue("SCH12_7", "SCH12_6_124"), ctx.GetValue("SCH12_7", "S12Line6705"))});
  const Decimal subtotals = ctx.GetValue("SCH12_6", "SCH12_6_130");
  const Decimal lines680 = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_7", "S12Line6801"), ctx.GetValue("SCH12_7", "S12Line6802"), ctx.GetValue("SCH12_7", "S12Line6803"),
                                               ctx.GetValue("SCH12_7", "S12Line6804"), ctx.GetValue("SCH12_7", "S12Line6805")});
  ctx.Assign("SCH12_7", "SCH12_6_131", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), ctx.Minimum({claims, subtotals, lines680})}));
}

// Page 8's row balances summed, negative ones included: the base of its limit.
void SCH12_7T22025::SCH12_7_SCH12_7_63_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "SCH12_7_34"), ctx.GetValue("SCH12_8", "SCH12_7_40"), ctx.GetValue("SCH12_8", "SCH12_7_46"),
                                            ctx.GetValue("SCH12_8", "SCH12_7_52"), ctx.GetValue("SCH12_8", "SCH12_7_58")});
  ctx.Assign("SCH12_7", "SCH12_7_63", ctx.CurrentMultiple(), total);
}

// --- Filing image: the row-in-use flags.

// Filing image: section A row 1 (page 8) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_131_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "S12Line7001"), ctx.GetValue("SCH12_8", "S12Line7051"), ctx.GetValue("SCH12_8", "S12Line7101"),
                                              ctx.GetValue("SCH12_8", "S12Line7111")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_8", "S12Line7011").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_131", ctx.CurrentMultiple(), used);
}

// Filing image: section A row 2 (page 8) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_142_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "S12Line7002"), ctx.GetValue("SCH12_8", "S12Line7052"), ctx.GetValue("SCH12_8", "S12Line7102"),
                                              ctx.GetValue("SCH12_8", "S12Line7112")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_8", "S12Line7012").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_142", ctx.CurrentMultiple(), used);
}

// Filing image: section A row 3 (page 8) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_153_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "S12Line7003"), ctx.GetValue("SCH12_8", "S12Line7053"), ctx.GetValue("SCH12_8", "S12Line7103"),
                                              ctx.GetValue("SCH12_8", "S12Line7113")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_8", "S12Line7013").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_153", ctx.CurrentMultiple(), used);
}

// Filing image: section A row 4 (page 8) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_164_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "S12Line7004"), ctx.GetValue("SCH12_8", "S12Line7054"), ctx.GetValue("SCH12_8", "S12Line7104"),
                                              ctx.GetValue("SCH12_8", "S12Line7114")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_8", "S12Line7014").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_164", ctx.CurrentMultiple(), used);
}

// Filing image: section A row 5 (page 8) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_175_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_8", "S12Line7005"), ctx.GetValue("SCH12_8", "S12Line7055"), ctx.GetValue("SCH12_8", "S12Line7105"),
                                              ctx.GetValue("SCH12_8", "S12Line7115")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_8", "S12Line7015").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_175", ctx.CurrentMultiple(), used);
}

// Filing image: section C row 1 (page 9) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_186_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_9", "S12Line7501"), ctx.GetValue("SCH12_9", "S12Line7551"), ctx.GetValue("SCH12_9", "S12Line7601"),
                                              ctx.GetValue("SCH12_9", "S12Line7651")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_9", "S12Line7511").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_186", ctx.CurrentMultiple(), used);
}

// Filing image: section C row 2 (page 9) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_196_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_9", "S12Line7502"), ctx.GetValue("SCH12_9", "S12Line7552"), ctx.GetValue("SCH12_9", "S12Line7602"),
                                              ctx.GetValue("SCH12_9", "S12Line7652")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_9", "S12Line7512").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_196", ctx.CurrentMultiple(), used);
}

// Filing image: section C row 3 (page 9) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_206_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_9", "S12Line7503"), ctx.GetValue("SCH12_9", "S12Line7553"), ctx.GetValue("SCH12_9", "S12Line7603"),
                                              ctx.GetValue("SCH12_9", "S12Line7653")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_9", "S12Line7513").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_206", ctx.CurrentMultiple(), used);
}

// Filing image: section C row 4 (page 9) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_216_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_9", "S12Line7504"), ctx.GetValue("SCH12_9", "S12Line7554"), ctx.GetValue("SCH12_9", "S12Line7604"),
                                              ctx.GetValue("SCH12_9", "S12Line7654")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_9", "S12Line7514").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_216", ctx.CurrentMultiple(), used);
}

// Filing image: section C row 5 (page 9) is in use when it holds an amount or a country.
void SCH12_7T22025::SCH12_7_SCH12_7_226_Script(ExecutionContext& ctx) {
  const Decimal amounts = ctx.Sum("SCH12_7", {ctx.GetValue("SCH12_9", "S12Line7505"), ctx.GetValue("SCH12_9", "S12Line7555"), ctx.GetValue("SCH12_9", "S12Line7605"),
                                              ctx.GetValue("SCH12_9", "S12Line7655")});
  const bool used = ctx.notEquals(amounts, 0.0) || !ctx.GetValueStr("SCH12_9", "S12Line7515").empty();
  ctx.AssignBool("SCH12_7", "SCH12_7_226", ctx.CurrentMultiple(), used);
}

// --- Footer.

void SCH12_7T22025::SCH12_7_SCH12_7_130_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH12_7", "SCH12_7_130", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
