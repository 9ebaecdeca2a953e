// Scripts of Schedule 5 Part 2, Ontario: each line of the form from the Ontario schedules, the floors of the
// subtotals, line 290 and the page's flags.
#include "federal/S5_4T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

// An Ontario schedule's amount counts only while Ontario's harmonized
// corporate tax applies to the return (an Ontario, multiple-jurisdiction or
// non-resident return).
Decimal gated(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.multiply(amount, ctx.ToDecimalBool(ctx.GetValueBool("T2_1", "ONHarmonized")));
}

}  // namespace

// The Ontario foreign tax credit limit: gross Ontario tax less the manufacturing and processing
// credit.
void S5_4T22025::S5_4_ONFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "ONFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5LineC6"), ctx.GetValue("S5_4", "S5Line406"))));
}

// Ontario tax left for the political contributions credit, which Schedule 525 caps with it.
void S5_4T22025::S5_4_S5ONTaxPrePTC_Script(ExecutionContext& ctx) {
  const Decimal credits = ctx.add(ctx.add(ctx.GetValue("S5_4", "S5Line406"), ctx.GetValue("S5_4", "S5Line408")),
                                  ctx.GetValue("S5_4", "S5Line410"));
  ctx.Assign("S5_4", "S5ONTaxPrePTC", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5LineC6"), credits)));
}

// Net Ontario tax asks for the page of the total of Part 2 (page 29 of the package).
void S5_4T22025::S5_4_S5_4_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_4", "S5_4_45", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_4", "ProvTaxc"), 0.0), Decimal(29)));
}

// ... and for Part 1 of Schedule 5 (page 23).
void S5_4T22025::S5_4_S5_4_46_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_4", "S5_4_46", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_4", "ProvTaxc"), 0.0), Decimal(23)));
}

// Line 270: Ontario basic income tax; none for a corporation exempt under section 149.
void S5_4T22025::S5_4_S5Line270_Script(ExecutionContext& ctx) {
  const bool exempt = ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation"));
  ctx.Assign("S5_4", "S5Line270", ctx.CurrentMultiple(), exempt ? Decimal(0) : ctx.GetValue("S500", "S500LineC"));
}

// The Ontario block has something to show when its net tax differs from the basic tax.
void S5_4T22025::S5_4_IncludeS5ON_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_4", "IncludeS5ON", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S5_4", "S5Line290"), ctx.GetValue("S5_4", "S5Line270")));
}

void S5_4T22025::S5_4_S5_4_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5_4_5", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5Line270"), ctx.GetValue("S5_4", "S5Line402"))));
}

void S5_4T22025::S5_4_S5Line276_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line276", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S506_6", "S506LineM")));
}

// Amount 5B is not floored: a net transitional credit reduces gross Ontario tax.
void S5_4T22025::S5_4_S5_4_10_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5_4_10", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_4", "S5Line276"), ctx.GetValue("S5_4", "S5Line277")),
                     ctx.GetValue("S5_4", "S5Line281")));
}

void S5_4T22025::S5_4_S5LineC6_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5LineC6", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_4", "S5_4_5"), ctx.GetValue("S5_4", "S5_4_10")));
}

void S5_4T22025::S5_4_S5Line406_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line406", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S502_2", "S502LineH")));
}

void S5_4T22025::S5_4_S5Line408_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line408", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("FTC_NB", "ONTClaim")));
}

void S5_4T22025::S5_4_S5_4_20_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S5_4", "S5Line406"), ctx.GetValue("S5_4", "S5Line408")),
                                ctx.add(ctx.GetValue("S5_4", "S5Line410"), ctx.GetValue("S5_4", "S5Line415")));
  ctx.Assign("S5_4", "S5_4_20", ctx.CurrentMultiple(), total);
}

void S5_4T22025::S5_4_S5LineE6_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5LineE6", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5LineC6"), ctx.GetValue("S5_4", "S5_4_20"))));
}

void S5_4T22025::S5_4_S5Line416_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line416", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S508_3", "S508LineU")));
}

void S5_4T22025::S5_4_S5LineF6_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5LineF6", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5LineE6"), ctx.GetValue("S5_4", "S5Line416"))));
}

void S5_4T22025::S5_4_S5Line418_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line418", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S510_4", "S510LineP")));
}

// Line 420: the farmers' food donation credit, up to the tax left after the minimum tax credit.
void S5_4T22025::S5_4_S5Line420_Script(ExecutionContext& ctx) {
  const Decimal taxLeft =
      floored(ctx, ctx.subtract(ctx.GetValue("S5_4", "S5LineF6"), ctx.GetValue("S5_4", "S5Line418")));
  ctx.Assign("S5_4", "S5Line420", ctx.CurrentMultiple(), ctx.Minimum({taxLeft, ctx.GetValue("S2_2", "S2ONCredit")}));
}

void S5_4T22025::S5_4_S5LineG6_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_4", "S5LineG6", ctx.CurrentMultiple(),
      floored(ctx, ctx.subtract(ctx.subtract(ctx.GetValue("S5_4", "S5LineF6"), ctx.GetValue("S5_4", "S5Line418")),
                                ctx.GetValue("S5_4", "S5Line420"))));
}

void S5_4T22025::S5_4_S5Line278_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line278", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S510_3", "S510LineE")));
}

void S5_4T22025::S5_4_S5_4_29_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5_4_29", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_4", "S5Line278"), ctx.GetValue("S5_4", "S5Line280")));
}

void S5_4T22025::S5_4_S5LineI6_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5LineI6", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_4", "S5LineG6"), ctx.GetValue("S5_4", "S5_4_29")));
}

void S5_4T22025::S5_4_S5Line452_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line452", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S550_3", "S550LineM")));
}

void S5_4T22025::S5_4_S5Line466_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line466", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S564_2", "S564LineJK")));
}

void S5_4T22025::S5_4_S5Line468_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line468", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S566_5", "OntSRED")));
}

void S5_4T22025::S5_4_S5Line470_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line470", ctx.CurrentMultiple(), gated(ctx, ctx.GetValue("S568_2", "S568LineG")));
}

void S5_4T22025::S5_4_S5LineJ6_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S5_4", {ctx.GetValue("S5_4", "S5Line474"), ctx.GetValue("S5_4", "S5Line472"), ctx.GetValue("S5_4", "S5Line450"),
               ctx.GetValue("S5_4", "S5Line452"), ctx.GetValue("S5_4", "S5Line456"), ctx.GetValue("S5_4", "S5Line458"),
               ctx.GetValue("S5_4", "S5Line460"), ctx.GetValue("S5_4", "S5Line462"), ctx.GetValue("S5_4", "S5Line466"),
               ctx.GetValue("S5_4", "S5Line468"), ctx.GetValue("S5_4", "S5Line470")});
  ctx.Assign("S5_4", "S5LineJ6", ctx.CurrentMultiple(), total);
}

// Line 290: net Ontario tax, negative when refundable credits exceed the tax (to line 255).
void S5_4T22025::S5_4_S5Line290_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_4", "S5Line290", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_4", "S5LineI6"), ctx.GetValue("S5_4", "S5LineJ6")));
}

// Print flag: with the T2, whenever Part 1 prints or the block holds an amount.
void S5_4T22025::S5_4_S5_4_48_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_4",
      {ctx.GetValue("S5", "S5_387"),      ctx.GetValue("S5_4", "S5Line472"), ctx.GetValue("S5_4", "S5Line270"),
       ctx.GetValue("S5_4", "S5Line402"), ctx.GetValue("S5_4", "S5_4_5"),    ctx.GetValue("S5_4", "S5Line276"),
       ctx.GetValue("S5_4", "S5Line277"), ctx.GetValue("S5_4", "S5_4_10"),   ctx.GetValue("S5_4", "S5LineC6"),
       ctx.GetValue("S5_4", "S5Line406"), ctx.GetValue("S5_4", "S5Line408"), ctx.GetValue("S5_4", "ONFTCLimit"),
       ctx.GetValue("S5_4", "S5Line410"), ctx.GetValue("S5_4", "S5Line415"), ctx.GetValue("S5_4", "S5ONTaxPrePTC"),
       ctx.GetValue("S5_4", "S5_4_20"),   ctx.GetValue("S5_4", "S5LineE6"),  ctx.GetValue("S5_4", "S5Line416"),
       ctx.GetValue("S5_4", "S5LineF6"),  ctx.GetValue("S5_4", "S5Line418"), ctx.GetValue("S5_4", "S5LineG6"),
       ctx.GetValue("S5_4", "S5Line278"), ctx.GetValue("S5_4", "S5Line280"), ctx.GetValue("S5_4", "S5_4_29"),
       ctx.GetValue("S5_4", "S5LineI6"),  ctx.GetValue("S5_4", "S5Line450"), ctx.GetValue("S5_4", "S5Line452"),
       ctx.GetValue("S5_4", "S5Line456"), ctx.GetValue("S5_4", "S5Line458"), ctx.GetValue("S5_4", "S5Line460"),
       ctx.GetValue("S5_4", "S5Line462"), ctx.GetValue("S5_4", "S5Line466"), ctx.GetValue("S5_4", "S5Line468"),
       ctx.GetValue("S5_4", "S5Line470"), ctx.GetValue("S5_4", "S5LineJ6"),  ctx.GetValue("S5_4", "S5Line290")});
  ctx.AssignBool("S5_4", "S5_4_48", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

void S5_4T22025::S5_4_S5_4_47_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_4", "S5_4_47", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
