// Scripts of Schedule 16's second page: the deduction for the year's
// payments (line 113) and for amounts carried forward (line 115), the
// deduction (line 116) and the balance carried forward (line 117).
#include "federal/S16_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "frame/bound_element_scripts.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal notBelowZero(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

using bound_element::assignAmount;

}  // namespace

// --- Section 1.

// Amount J: amount I of an agricultural co-operative (line 150 Yes), else amount C.
void S16_2T22025::S16_2_PatronageK_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValueBool("S16", "S16Line150Yes") ? ctx.GetValue("S16", "PatronageJ") : ctx.GetValue("S16", "S16Line109"));
}

// Amount d: income attributable to member customer business (amount c).
void S16_2T22025::S16_2_S16_2_2_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "PatronageE")); }

// Amount e: the year's payments to non-member customers (line 104).
void S16_2T22025::S16_2_S16_2_3_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "S16Line104")); }

// Amount f: d plus e.
void S16_2T22025::S16_2_S16_2_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_2", "S16_2_2"), ctx.GetValue("S16_2", "S16_2_3")));
}

// Amount g: J or f, whichever is less.
void S16_2T22025::S16_2_PatronageO_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S16_2", "PatronageK"), ctx.GetValue("S16_2", "S16_2_4")}));
}

// Line 113, amount K: J when every customer got the same rate (line 200 Yes), else g.
void S16_2T22025::S16_2_S16Line113_Script(ExecutionContext& ctx) {
  const bool sameRate = ctx.equals(ctx.GetValue("S16", "S16Line200"), 1.0);
  assignAmount(ctx, sameRate ? ctx.GetValue("S16_2", "PatronageK") : ctx.GetValue("S16_2", "PatronageO"));
}

// --- Section 2.

// Amount N: line 114 plus line 130.
void S16_2T22025::S16_2_S16_2_9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_2", "S16Line114"), ctx.GetValue("S16_2", "S16_2_8")));
}

// Amount h: amount c again.
void S16_2T22025::S16_2_S16_2_10_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "PatronageE")); }

// Amount i: K less the year's payments to non-members, not below 0.
void S16_2T22025::S16_2_S16_2_11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_2", "S16Line113"), ctx.GetValue("S16", "S16Line104"))));
}

// h minus i, not below 0: the member income the year's deduction left.
void S16_2T22025::S16_2_S16_2_12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_2", "S16_2_10"), ctx.GetValue("S16_2", "S16_2_11"))));
}

// Amount O.
void S16_2T22025::S16_2_S16_2_13_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16_2", "S16_2_12")); }

// Line 115, amount P: N or O, whichever is less.
void S16_2T22025::S16_2_S16Line115_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S16_2", "S16_2_9"), ctx.GetValue("S16_2", "S16_2_13")}));
}

// --- Section 3 and Part 4.

// Line 116, amount Q: K plus P.
void S16_2T22025::S16_2_S16Line116_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_2", "S16Line113"), ctx.GetValue("S16_2", "S16Line115")));
}

// Amount R: amount N.
void S16_2T22025::S16_2_S16_2_18_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16_2", "S16_2_9")); }

// Amount S: line 115.
void S16_2T22025::S16_2_S16_2_19_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16_2", "S16Line115")); }

// Amount T: R minus S, not below 0.
void S16_2T22025::S16_2_S16_2_20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_2", "S16_2_18"), ctx.GetValue("S16_2", "S16_2_19"))));
}

// Amount U: the year's payments not deducted, J minus K, not below 0.
void S16_2T22025::S16_2_S16_2_21_Script(ExecutionContext& ctx) {
  assignAmount(ctx, notBelowZero(ctx, ctx.subtract(ctx.GetValue("S16_2", "PatronageK"), ctx.GetValue("S16_2", "S16Line113"))));
}

// Line 117, amount V: T plus U, next year's line 114.
void S16_2T22025::S16_2_CFPatronage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S16_2", "S16_2_20"), ctx.GetValue("S16_2", "S16_2_21")));
}

// --- What other pages read.

// The deduction as Schedule 1 line 416 takes it: line 116, or line 113 when 116 is zero.
void S16_2T22025::S16_2_Patronage_Script(ExecutionContext& ctx) {
  const Decimal line116 = ctx.GetValue("S16_2", "S16Line116");
  assignAmount(ctx, ctx.ToBool(line116) ? line116 : ctx.GetValue("S16_2", "S16Line113"));
}

// Schedule 1 comes into the return while there is a deduction.
void S16_2T22025::S16_2_S16_2_16_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S16_2", "S16_2_16", ctx.CurrentMultiple(), ctx.IncludePage(ctx.GetValue("S16_2", "Patronage"), Decimal(10)));
}

void S16_2T22025::S16_2_S16_2_24_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.GetValue("S16", "PrintS16")); }

void S16_2T22025::S16_2_S16_2_23_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S16_2", "S16_2_23", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

void S16_2T22025::S16_2_S16_2_25_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 70.0)}); }

void S16_2T22025::S16_2_S16_2_26_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }

void S16_2T22025::S16_2_S16_2_27_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

}  // namespace sabrenix
