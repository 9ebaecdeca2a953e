// Scripts of Schedule 16's first page: the totals of Part 1, the member share
// of the business and of net income (amount c), the answers of lines 150 and
// 200, amount I of Part 2, and the filing, inclusion and print flags.
#include "federal/S16T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The share of the business transacted that `part` is, as a fraction of 1.
Decimal shareOf(ExecutionContext& ctx, const Decimal& part, const Decimal& total) {
  return ctx.ToBool(total) ? ctx.divide(part, total) : ctx.ToDecimal(0.0);
}

}  // namespace

// --- Part 1.

// Amount A: payments to member customers.
void S16T22025::S16_S16LineA_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16LineA", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S16", "S16Line101"), ctx.GetValue("S16", "S16Line102")));
}

// Amount B: payments to non-member customers.
void S16T22025::S16_S16LineB_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16LineB", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S16", "S16Line104"), ctx.GetValue("S16", "S16Line105")));
}

// Line 109, amount C: patronage dividends paid to all customers.
void S16T22025::S16_S16Line109_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16Line109", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S16", "S16LineA"), ctx.GetValue("S16", "S16LineB")));
}

// Total business transacted.
void S16T22025::S16_S16_18_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_18", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S16", "S16Line110"), ctx.GetValue("S16", "S16Line111")));
}

// Percentage a: the member customers' share of the business.
void S16T22025::S16_PatronageC_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "PatronageC", ctx.CurrentMultiple(), shareOf(ctx, ctx.GetValue("S16", "S16Line110"), ctx.GetValue("S16", "S16_18")));
}

// Percentage b: the non-member customers' share of the business.
void S16T22025::S16_S16_17_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_17", ctx.CurrentMultiple(), shareOf(ctx, ctx.GetValue("S16", "S16Line111"), ctx.GetValue("S16", "S16_18")));
}

// Line 112, amount D: net income before this deduction, from Schedule 1.
void S16T22025::S16_S16Line112_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16Line112", ctx.CurrentMultiple(), ctx.GetValue("S1", "NIPrePatronage"));
}

void S16T22025::S16_S16_20_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_20", ctx.CurrentMultiple(), ctx.GetValue("S16", "PatronageC"));
}

void S16T22025::S16_S16_21_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_21", ctx.CurrentMultiple(), ctx.GetValue("S16", "S16Line112"));
}

// Amount c: income attributable to member customer business, percentage a of line 112.
void S16T22025::S16_PatronageE_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.multiply(ctx.GetValue("S16", "S16_20"), ctx.GetValue("S16", "S16_21"));
  ctx.Assign("S16", "PatronageE", ctx.CurrentMultiple(), ctx.Round(income, 2.0));
}

// --- Line 150 (an agricultural co-operative paying in tax-deferred shares)
// and line 200 (the same rate to every customer): one button of each pair is
// the user's, the other its negation.

void S16T22025::S16_S16Line150_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16Line150", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.GetValueBool("S16", "S16Line150Yes") ? 1.0 : 2.0));
}

void S16T22025::S16_S16_11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S16", "S16_11", ctx.CurrentMultiple(), !ctx.GetValueBool("S16", "S16Line150Yes"));
}

void S16T22025::S16_S16_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S16", "S16_23", ctx.CurrentMultiple(), !ctx.GetValueBool("S16", "S16_24"));
}

void S16T22025::S16_S16Line200_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16Line200", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.GetValueBool("S16", "S16_23") ? 1.0 : 2.0));
}

// --- Part 2, answered only by an agricultural co-operative (line 150 Yes).

void S16T22025::S16_S16_27_Script(ExecutionContext& ctx) {
  const Decimal applies = ctx.ToDecimalBool(ctx.GetValueBool("S16", "S16Line150Yes"));
  ctx.Assign("S16", "S16_27", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S16", "PatronageE"), applies));
}

// Amount F: 85 % of amount c, in whole dollars.
void S16T22025::S16_S16_28_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_28", ctx.CurrentMultiple(), ctx.Round(ctx.multiply(ctx.GetValue("S16", "S16_27"), 0.85), 0.0));  // share of c that tax-deferred shares may take
}

// Amount G: line 209 or F, whichever is less.
void S16T22025::S16_S16_29_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_29", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S16", "S16Line209"), ctx.GetValue("S16", "S16_28")}));
}

// Amount H: dividends paid in other property, C minus line 209.
void S16T22025::S16_S16_30_Script(ExecutionContext& ctx) {
  const Decimal other = ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S16", "S16Line109"), ctx.GetValue("S16", "S16Line209"))});
  const Decimal applies = ctx.ToDecimalBool(ctx.GetValueBool("S16", "S16Line150Yes"));
  ctx.Assign("S16", "S16_30", ctx.CurrentMultiple(), ctx.multiply(other, applies));
}

// Amount I: G plus H, used by page 2 in place of C.
void S16T22025::S16_PatronageJ_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "PatronageJ", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S16", "S16_29"), ctx.GetValue("S16", "S16_30")));
}

// --- Filing, inclusion and printing follow the deduction of page 2.

void S16T22025::S16_S16_2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S16", "S16_2", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S16_2", "Patronage"), 0.0));
}

// Schedule 16 belongs in the return when it gives a deduction (T2 line 216).
void S16T22025::S16_IncludeT2S16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S16", "IncludeT2S16", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S16_2", "Patronage"), 0.0));
}

void S16T22025::S16_S16_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S16", "S16_1", ctx.CurrentMultiple(), ctx.GetValue("S16", "S16_2"));
}

// Part 1 holds a payment.
void S16T22025::S16_S16_3_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.GetValue("S16", "S16Line101"), 0.0) || ctx.ToBool(ctx.GetValue("S16", "S16Line104")) ||
                    ctx.ToBool(ctx.GetValue("S16", "S16Line105")) || ctx.ToBool(ctx.GetValue("S16", "S16LineA"));
  ctx.Assign("S16", "S16_3", ctx.CurrentMultiple(), ctx.ToDecimal(paid ? 1.0 : 0.0));
}

void S16T22025::S16_PrintS16_Script(ExecutionContext& ctx) {
  const bool prints = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")) && ctx.ToBool(ctx.GetValue("S16", "IncludeT2S16"));
  ctx.AssignBool("S16", "PrintS16", ctx.CurrentMultiple(), prints);
}

// Schedule 7 comes into the return while patronage dividends are paid.
void S16T22025::S16_S16_37_Script(ExecutionContext& ctx) {
  const bool paid = ctx.gt(ctx.add(ctx.GetValue("S16", "S16LineA"), ctx.GetValue("S16", "S16LineB")), 0.0);
  ctx.AssignBool("S16", "S16_37", ctx.CurrentMultiple(), ctx.IncludePage(paid, Decimal(37)));
}

void S16T22025::S16_S16_34_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S16", "S16_34", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S16T22025::S16_S16_38_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 70.0)}); }

void S16T22025::S16_S16_39_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}

void S16T22025::S16_S16_40_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

}  // namespace sabrenix
