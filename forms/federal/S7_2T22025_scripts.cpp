// Scripts of Schedule 7, page 2: the page's counters and flags, and the
// totals of lines 350 to 400 that run on from copy to copy, so that the last
// copy holds them for every partnership.
#include <string>

#include "federal/S7_2T22025.h"
#include "federal/S7_2T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

namespace {

// A row is in use when it names a partnership, or else holds a fiscal period
// date or an amount on line 300 or 310.
bool rowInUse(ExecutionContext& ctx, const std::string& name, const Decimal& start, const Decimal& end, const Decimal& total,
              const Decimal& share) {
  return !ctx.IfBlank(name) || ctx.ToBool(start) || ctx.ToBool(end) || ctx.ToBool(total) || ctx.ToBool(share);
}

// The corporation's share is larger than the whole: above 100 % of the
// partnership's income, or any share of an income of 0.
bool shareAboveTotal(ExecutionContext& ctx, const Decimal& total, const Decimal& share) {
  return ctx.gt(ctx.Absolute(share), ctx.Absolute(total));
}

}  // namespace

// --- Page counters, flags and fixed amounts.

// This copy's page number.
void S7_2T22025::S7_2_PartnersPage_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "PartnersPage"), 1.0));
}

// Rows in use on this copy and the copies before it.
void S7_2T22025::S7_2_nS7Partners_Script(ExecutionContext& ctx) {
  Decimal inUse = ctx.GetPrevious("S7_2", "nS7Partners");
  inUse = ctx.add(inUse, ctx.ToDecimalBool(rowInUse(ctx, ctx.GetValueStr("S7_2", "Partnership1"), ctx.GetValue("S7_2", "PFYStart1"), ctx.GetValue("S7_2", "PFYEnd1"),
                                                    ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"))));
  inUse = ctx.add(inUse, ctx.ToDecimalBool(rowInUse(ctx, ctx.GetValueStr("S7_2", "Partnership2"), ctx.GetValue("S7_2", "PFYStart2"), ctx.GetValue("S7_2", "PFYEnd2"),
                                                    ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"))));
  inUse = ctx.add(inUse, ctx.ToDecimalBool(rowInUse(ctx, ctx.GetValueStr("S7_2", "Partnership3"), ctx.GetValue("S7_2", "PFYStart3"), ctx.GetValue("S7_2", "PFYEnd3"),
                                                    ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"))));
  inUse = ctx.add(inUse, ctx.ToDecimalBool(rowInUse(ctx, ctx.GetValueStr("S7_2", "Partnership4"), ctx.GetValue("S7_2", "PFYStart4"), ctx.GetValue("S7_2", "PFYEnd4"),
                                                    ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"))));
  inUse = ctx.add(inUse, ctx.ToDecimalBool(rowInUse(ctx, ctx.GetValueStr("S7_2", "Partnership5"), ctx.GetValue("S7_2", "PFYStart5"), ctx.GetValue("S7_2", "PFYEnd5"),
                                                    ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"))));
  assignAmount(ctx, inUse);
}

// The page reports partnership income: lines 350 to 400 add up above 0.
void S7_2T22025::S7_2_S7_2_71_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S7_2", {
      ctx.GetValue("S7_2", "S7Line350"),
      ctx.GetValue("S7_2", "S7Line370"),
      ctx.GetValue("S7_2", "S7Line380"),
      ctx.GetValue("S7_2", "S7Line385"),
      ctx.GetValue("S7_2", "S7Line390"),
      ctx.GetValue("S7_2", "S7Line400"),
      ctx.GetValue("S7_2", "S7Line360")});
  assignFlag(ctx, ctx.gt(total, 0.0));
}

// Property income and losses through partnerships: none is reported here.
void S7_2T22025::S7_2_WebS7RealPropertyincomeF_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_WebS7OtherPropertyIncomeF_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_WebS7RealPropertyLossesF_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.ToDecimal(0.0));
}

void S7_2T22025::S7_2_WebS7OtherPropertyLossesF_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.ToDecimal(0.0));
}

// The business limit of 500,000 dollars, in the return's currency.
void S7_2T22025::S7_2_S7_2_83_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.multiply(500000.0, ctx.GetValue("ID", "ValidExchangeRate")));  // small business limit
}

// Page 4 reports specified partnership income (line 450).
void S7_2T22025::S7_2_S7_2_89_Script(ExecutionContext& ctx) {
  assignFlag(ctx, ctx.notEquals(ctx.GetValue("S7_4", "S7Line450"), 0.0));
}

// This copy's partnership losses: the negative amounts of line 320.
void S7_2T22025::S7_2_S7_2_91_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {
      ctx.Minimum(0.0, {ctx.GetValue("S7_2", "S7_2_39")}),
      ctx.Minimum(0.0, {ctx.GetValue("S7_2", "S7_2_45")}),
      ctx.Minimum(0.0, {ctx.GetValue("S7_2", "S7_2_51")}),
      ctx.Minimum(0.0, {ctx.GetValue("S7_2", "S7_2_57")}),
      ctx.Minimum(0.0, {ctx.GetValue("S7_2", "S7_2_63")})}));
}

// --- Totals of lines 350 to 400, and the Alberta totals.

// Losses of this copy and the copies before it.
void S7_2T22025::S7_2_PartnerLosses_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.GetValue("S7_2", "S7_2_91");
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "PartnerLosses"), thisCopy));
}

// Line 350: line 320 of every partnership so far.
void S7_2T22025::S7_2_S7Line350_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.Sum("S7_2", {
      ctx.GetValue("S7_2", "S7_2_39"),
      ctx.GetValue("S7_2", "S7_2_45"),
      ctx.GetValue("S7_2", "S7_2_51"),
      ctx.GetValue("S7_2", "S7_2_57"),
      ctx.GetValue("S7_2", "S7_2_63")});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "S7Line350"), thisCopy));
}

// Line 385: the excess amounts of every partnership so far.
void S7_2T22025::S7_2_S7Line385_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.Sum("S7_2", {
      ctx.GetValue("S7_2", "S7_2_42"),
      ctx.GetValue("S7_2", "S7_2_48"),
      ctx.GetValue("S7_2", "S7_2_54"),
      ctx.GetValue("S7_2", "S7_2_60"),
      ctx.GetValue("S7_2", "S7_2_66")});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "S7Line385"), thisCopy));
}

// Line 360: line 340 of every partnership so far.
void S7_2T22025::S7_2_S7Line360_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.Sum("S7_2", {
      ctx.GetValue("S7_2", "S7_2_43"),
      ctx.GetValue("S7_2", "S7_2_49"),
      ctx.GetValue("S7_2", "S7_2_55"),
      ctx.GetValue("S7_2", "S7_2_61"),
      ctx.GetValue("S7_2", "S7_2_67")});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "S7Line360"), thisCopy));
}

// Line 380: the partnership losses as a positive amount.
void S7_2T22025::S7_2_S7Line380_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.negate(ctx.GetValue("S7_2", "PartnerLosses")));
}

// Lines 370 and 380.
void S7_2T22025::S7_2_S7_2_77_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S7_2", "S7Line370"), ctx.GetValue("S7_2", "S7Line380")));
}

// Line 390: the lesser of lines 370 plus 380 and line 385.
void S7_2T22025::S7_2_S7Line390_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_77"), ctx.GetValue("S7_2", "S7Line385")}));
}

// Line 400: lines 360 and 390 (to page 4 and page 1).
void S7_2T22025::S7_2_S7Line400_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S7_2", "S7Line360"), ctx.GetValue("S7_2", "S7Line390")));
}

// Line 320 above the Alberta limit, of every partnership so far.
void S7_2T22025::S7_2_ABLine385_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.Sum("S7_2", {
      ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_39"), ctx.GetValue("S7_2", "S7_2_105"))}),
      ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_45"), ctx.GetValue("S7_2", "S7_2_114"))}),
      ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_51"), ctx.GetValue("S7_2", "S7_2_123"))}),
      ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_57"), ctx.GetValue("S7_2", "S7_2_132"))}),
      ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_2", "S7_2_63"), ctx.GetValue("S7_2", "S7_2_141"))})});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "ABLine385"), thisCopy));
}

// The Alberta lesser amounts of every partnership so far.
void S7_2T22025::S7_2_ABLine360_Script(ExecutionContext& ctx) {
  const Decimal thisCopy = ctx.Sum("S7_2", {
      ctx.GetValue("S7_2", "S7_2_107"),
      ctx.GetValue("S7_2", "S7_2_116"),
      ctx.GetValue("S7_2", "S7_2_125"),
      ctx.GetValue("S7_2", "S7_2_134"),
      ctx.GetValue("S7_2", "S7_2_143")});
  assignAmount(ctx, ctx.add(ctx.GetPrevious("S7_2", "ABLine360"), thisCopy));
}

// The Alberta line 400 takes the federal line 390.
void S7_2T22025::S7_2_ABLine400_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.add(ctx.GetValue("S7_2", "ABLine360"), ctx.GetValue("S7_2", "S7Line390")));
}

// The Alberta line 450: amount M of page 4 less the Alberta line 400, not below 0.
void S7_2T22025::S7_2_ABLine450_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S7_4", "S7LineM"), ctx.GetValue("S7_2", "ABLine400"))}));
}

// Footer: forms version, build and approval number.
void S7_2T22025::S7_2_S7_2_97_Script(ExecutionContext& ctx) {
  assignText(ctx, versionStampWithBuild(ctx));
}

// --- Conditions the diagnostics show.

// A share above 100 %: a row whose share (line 310) is larger than the partnership's
// total income (line 300), on this copy or one before it.
void S7_2T22025::S7_2_ShareAboveTotal_Script(ExecutionContext& ctx) {
  bool above = ctx.GetPreviousBool("S7_2", "ShareAboveTotal");
  above = above || shareAboveTotal(ctx, ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"));
  above = above || shareAboveTotal(ctx, ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"));
  above = above || shareAboveTotal(ctx, ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"));
  above = above || shareAboveTotal(ctx, ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"));
  above = above || shareAboveTotal(ctx, ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"));
  assignFlag(ctx, above);
}

// More limit assigned than there is: a row whose limit (line 330 plus 335 less 336) is
// below 0, on this copy or one before it.
void S7_2T22025::S7_2_AssignedAboveLimit_Script(ExecutionContext& ctx) {
  bool above = ctx.GetPreviousBool("S7_2", "AssignedAboveLimit");
  above = above || ctx.lt(ctx.GetValue("S7_2", "seeCalc45"), 0.0);
  above = above || ctx.lt(ctx.GetValue("S7_2", "seeCalc46"), 0.0);
  above = above || ctx.lt(ctx.GetValue("S7_2", "seeCalc48"), 0.0);
  above = above || ctx.lt(ctx.GetValue("S7_2", "seeCalc49"), 0.0);
  above = above || ctx.lt(ctx.GetValue("S7_2", "seeCalc50"), 0.0);
  assignFlag(ctx, above);
}

}  // namespace sabrenix
