// Scripts of Schedule 33 page 2: the investment allowance, taxable capital,
// taxable capital employed in Canada and the filing copies.
#include "federal/SCH33_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kDeemedTaxableIncome = 1000.0;  // taxable income deemed when nil (and the floor of line 610)

Decimal required(ExecutionContext& ctx) { return ctx.GetValue("SCH33_3", "IncludeT2S33"); }
Decimal nonResident(ExecutionContext& ctx) { return ctx.GetValue("SCH33_2", "T2147NR"); }
Decimal resident(ExecutionContext& ctx) { return ctx.ToDecimalBool(ctx.equals(ctx.GetValue("SCH33_2", "T2147NR"), 0.0)); }

// A line's filing copy: the amount while the schedule is required.
Decimal filed(ExecutionContext& ctx, const Decimal& amount) { return ctx.multiply(amount, required(ctx)); }

// A non-resident line's filing copy: also 0 for a resident corporation.
Decimal filedNonResident(ExecutionContext& ctx, const Decimal& amount) { return ctx.multiply(filed(ctx, amount), nonResident(ctx)); }

Decimal deductionsE(ExecutionContext& ctx) {
  return ctx.add(ctx.add(ctx.GetValue("SCH33_2", "S33Line711"), ctx.GetValue("SCH33_2", "S33Line712")), ctx.GetValue("SCH33_2", "S33Line713"));
}

}  // namespace

// --- Flags, page functions and filing copies.

// Non-resident: T2 line 080 answered "No".
void SCH33_2T22025::SCH33_2_T2147NR_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SCH33_2", "T2147NR", ctx.CurrentMultiple(), ctx.GetValueBool("ID", "Nonresident"));
}

// Asks for the Nova Scotia page (161 of the package) when there are assets
// used in Canada (line 701) and a Nova Scotia connection.
void SCH33_2T22025::SCH33_2_SCH33_2_40_Script(ExecutionContext& ctx) {
  const bool assets = ctx.gt(ctx.GetValue("SCH33_2", "S33Line701"), 0.0);
  const bool novaScotia = ctx.equals(ctx.GetSystemValue("Province"), 2.0) || ctx.ToBool(ctx.GetValue("S5", "S5Line107")) ||
                          ctx.ToBool(ctx.GetValue("S5", "S5Line108")) || ctx.ToBool(ctx.GetValue("S5", "S5Line147")) ||
                          ctx.ToBool(ctx.GetValue("S5", "S5Line148"));
  ctx.AssignBool("SCH33_2", "SCH33_2_40", ctx.CurrentMultiple(), ctx.IncludePage(assets && novaScotia, ctx.ToDecimal(161)));
}

// Asks for the New Brunswick large-corporation page (167 of the package)
// for a New Brunswick return (province 3) with taxable capital over
// $5,000,000.
void SCH33_2T22025::SCH33_2_SCH33_2_42_Script(ExecutionContext& ctx) {
  const bool newBrunswick = ctx.equals(ctx.GetSystemValue("Province"), 3.0);
  const bool large = ctx.gt(ctx.GetValue("SCH33_2", "S33Line500"), 5000000.0);  // New Brunswick capital threshold
  ctx.AssignBool("SCH33_2", "SCH33_2_42", ctx.CurrentMultiple(), ctx.IncludePage(newBrunswick && large, ctx.ToDecimal(167)));
}

void SCH33_2T22025::SCH33_2_SCH33_2_2_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_2", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line401")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_4_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_4", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line402")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_6_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_6", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line403")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_8_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_8", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line404")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_10_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_10", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line405")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_12_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_12", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line406")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_14_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_14", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line407")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_16_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_16", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line490")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_20_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_20", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line500")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_23_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_23", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line610")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_26_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_26", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33_2", "S33Line690")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_29_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_29", ctx.CurrentMultiple(), filedNonResident(ctx, ctx.GetValue("SCH33_2", "S33Line701")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_31_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_31", ctx.CurrentMultiple(), filedNonResident(ctx, ctx.GetValue("SCH33_2", "S33Line711")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_33_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_33", ctx.CurrentMultiple(), filedNonResident(ctx, ctx.GetValue("SCH33_2", "S33Line712")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_35_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_35", ctx.CurrentMultiple(), filedNonResident(ctx, ctx.GetValue("SCH33_2", "S33Line713")));
}
void SCH33_2T22025::SCH33_2_SCH33_2_38_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_38", ctx.CurrentMultiple(), filedNonResident(ctx, ctx.GetValue("SCH33_2", "S33Line790")));
}

// --- Parts 2 to 4.

// Line 490: investment allowance, lines 401 to 407.
void SCH33_2T22025::SCH33_2_S33Line490_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("SCH33_2", {ctx.GetValue("SCH33_2", "S33Line401"), ctx.GetValue("SCH33_2", "S33Line402"), ctx.GetValue("SCH33_2", "S33Line403"),
                          ctx.GetValue("SCH33_2", "S33Line404"), ctx.GetValue("SCH33_2", "S33Line405"), ctx.GetValue("SCH33_2", "S33Line406"),
                          ctx.GetValue("SCH33_2", "S33Line407")});
  ctx.Assign("SCH33_2", "S33Line490", ctx.CurrentMultiple(), total);
}

// Line 500: amount C less amount D, not below 0.
void SCH33_2T22025::SCH33_2_S33Line500_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("SCH33_2", "T2147Line902"), ctx.GetValue("SCH33_2", "T2147Line903"));
  ctx.Assign("SCH33_2", "S33Line500", ctx.CurrentMultiple(), ctx.Maximum(0, {left}));
}

// Line 610: taxable income earned in Canada (taxable income less positive
// foreign taxable income), at least $1,000; 0 for a non-resident.
void SCH33_2T22025::SCH33_2_S33Line610_Script(ExecutionContext& ctx) {
  const Decimal foreign = ctx.Maximum(0, {ctx.GetValue("S5", "ForeignTaxableIncome")});
  const Decimal earnedInCanada = ctx.Maximum(kDeemedTaxableIncome, {ctx.subtract(ctx.GetValue("T2_3", "TaxableIncome"), foreign)});
  ctx.Assign("SCH33_2", "S33Line610", ctx.CurrentMultiple(), ctx.multiply(earnedInCanada, resident(ctx)));
}

// The formula's denominator: taxable income, or $1,000 when line 610 is at
// its floor; 0 for a non-resident.
void SCH33_2T22025::SCH33_2_SCH33_2_24_Script(ExecutionContext& ctx) {
  const bool atFloor = ctx.equals(ctx.GetValue("SCH33_2", "S33Line610"), kDeemedTaxableIncome);
  const Decimal income = atFloor ? ctx.ToDecimal(kDeemedTaxableIncome) : ctx.GetValue("T2_3", "TaxableIncome");
  ctx.Assign("SCH33_2", "SCH33_2_24", ctx.CurrentMultiple(), ctx.multiply(income, resident(ctx)));
}

// Line 690: line 500 x line 610 / taxable income, in whole dollars (a nil
// term counts as $1,000, so nothing divides by 0); 0 for a non-resident.
void SCH33_2T22025::SCH33_2_S33Line690_Script(ExecutionContext& ctx) {
  Decimal earned = ctx.GetValue("SCH33_2", "S33Line610");
  if (ctx.equals(earned, 0.0)) earned = ctx.ToDecimal(kDeemedTaxableIncome);
  Decimal income = ctx.GetValue("SCH33_2", "SCH33_2_24");
  if (ctx.equals(income, 0.0)) income = ctx.ToDecimal(kDeemedTaxableIncome);
  const Decimal employed = ctx.multiply(ctx.GetValue("SCH33_2", "SCH33_2_21"), ctx.Divide(earned, income));
  ctx.Assign("SCH33_2", "S33Line690", ctx.CurrentMultiple(), ctx.multiply(ctx.Round(employed, 0), resident(ctx)));
}

void SCH33_2T22025::SCH33_2_seeCalc150_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "seeCalc150", ctx.CurrentMultiple(), deductionsE(ctx));
}

// Amount E: lines 711 to 713.
void SCH33_2T22025::SCH33_2_SCH33_2_36_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33_2", "SCH33_2_36", ctx.CurrentMultiple(), deductionsE(ctx));
}

// Line 790: line 701 less amount E, not below 0; 0 for a resident.
void SCH33_2T22025::SCH33_2_S33Line790_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.Maximum(0, {ctx.subtract(ctx.GetValue("SCH33_2", "S33Line701"), ctx.GetValue("SCH33_2", "SCH33_2_36"))});
  ctx.Assign("SCH33_2", "S33Line790", ctx.CurrentMultiple(), ctx.multiply(left, nonResident(ctx)));
}

void SCH33_2T22025::SCH33_2_SCH33_2_39_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH33_2", "SCH33_2_39", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
