// Scripts of Schedule 5 Part 2, British Columbia: its lines from Schedule 427, Form T666 and
// Schedule 2, the farmers' food donation limit and the page's flags.
#include "federal/S5_6T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

}  // namespace

// A positive net tax asks for the page of the total of Part 2 (page 29 of the package).
void S5_6T22025::S5_6_S5_6_33_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_6", "S5_6_33", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_6", "ProvTaxe"), 0.0), Decimal(29)));
}

// The block has something to show when a credit or the recapture changes British Columbia tax.
void S5_6T22025::S5_6_IncludeBCS5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_6", "IncludeBCS5", ctx.CurrentMultiple(),
                 ctx.notEquals(ctx.GetValue("S5_6", "S5Line240"), ctx.GetValue("S5_6", "S5Line244")));
}

void S5_6T22025::S5_6_S5_6_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5_6_4", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_6", "S5Line240"), ctx.GetValue("S5_6", "S5Line241")));
}

// Line 683: the farmers' food donation credit, up to the tax left after the other non-refundable
// credits.
void S5_6T22025::S5_6_BCFarmerFood_Script(ExecutionContext& ctx) {
  const Decimal otherCredits = ctx.Sum("S5_6", {ctx.GetValue("S5_6", "S5Line650"), ctx.GetValue("S5_6", "S5Line651"),
                                                ctx.GetValue("S5_6", "S5Line656"), ctx.GetValue("S5_6", "S5Line659")});
  const Decimal taxLeft = floored(ctx, ctx.subtract(ctx.GetValue("S5_6", "S5_6_4"), otherCredits));
  ctx.Assign("S5_6", "BCFarmerFood", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S2_2", "S2BCCredit"), taxLeft}));
}

// Line 656 proposes the credit carried from the previous year plus the year's credit; the preparer may
// type another.
void S5_6T22025::S5_6_S5Line656_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5Line656", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_6", "S5Line880"), ctx.GetValue("S5_6", "S5Line881")));
}

void S5_6T22025::S5_6_S5_6_19_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S5_6", {ctx.GetValue("S5_6", "S5Line650"), ctx.GetValue("S5_6", "S5Line651"), ctx.GetValue("S5_6", "S5Line656"),
               ctx.GetValue("S5_6", "S5Line659"), ctx.GetValue("S5_6", "BCFarmerFood")});
  ctx.Assign("S5_6", "S5_6_19", ctx.CurrentMultiple(), total);
}

void S5_6T22025::S5_6_S5LineC10_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5LineC10", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_6", "S5_6_4"), ctx.GetValue("S5_6", "S5_6_19"))));
}

// Line 665: 90 % of the base amount of publishing support contributions.
void S5_6T22025::S5_6_S5Line665_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5Line665", ctx.CurrentMultiple(),
             ctx.Round(ctx.multiply(ctx.GetValue("S5_6", "S5Line886"), 0.9), 0));
}

void S5_6T22025::S5_6_S5_6_29_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5_6_29", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_6", "S5Line670"),
                                                                                     ctx.GetValue("S5_6", "S5Line671")),
                                                                             ctx.GetValue("S5_6", "S5Line672")),
                                                                     ctx.GetValue("S5_6", "S5Line673")),
                                                             ctx.GetValue("S5_6", "S5Line674")),
                                                     ctx.GetValue("S5_6", "S5Line665")),
                                             ctx.GetValue("S5_6", "S5Line679")),
                                     ctx.GetValue("S5_6", "S5Line680")),
                             ctx.GetValue("S5_6", "S5Line681")),
                     ctx.GetValue("S5_6", "S5Line685")));
}

void S5_6T22025::S5_6_S5Line244_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_6", "S5Line244", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_6", "S5LineC10"), ctx.GetValue("S5_6", "S5_6_29")));
}

// Print flag: with the T2, whenever Part 1 prints or the page holds an amount or a certificate number.
void S5_6T22025::S5_6_S5_6_34_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_6",
      {ctx.GetValue("S5", "S5_387"),      ctx.GetValue("S5_6", "S5Line240"),    ctx.GetValue("S5_6", "S5Line241"),
       ctx.GetValue("S5_6", "S5_6_4"),    ctx.GetValue("S5_6", "S5Line650"),    ctx.GetValue("S5_6", "BCFTCLimit"),
       ctx.GetValue("S5_6", "S5Line651"), ctx.GetValue("S5_6", "S5Line656"),    ctx.GetValue("S5_6", "S5Line880"),
       ctx.GetValue("S5_6", "S5Line881"), ctx.GetValueStr("S5_6", "S5Line882"), ctx.GetValue("S5_6", "S5Line659"),
       ctx.GetValue("S5_6", "S5_6_19"),   ctx.GetValue("S5_6", "S5LineC10"),    ctx.GetValue("S5_6", "S5Line670"),
       ctx.GetValue("S5_6", "S5Line671"), ctx.GetValue("S5_6", "S5Line672"),    ctx.GetValue("S5_6", "S5Line673"),
       ctx.GetValue("S5_6", "S5Line674"), ctx.GetValue("S5_6", "S5Line665"),    ctx.GetValue("S5_6", "S5Line886"),
       ctx.GetValue("S5_6", "S5Line679"), ctx.GetValue("S5_6", "S5_6_29"),      ctx.GetValue("S5_6", "S5Line244")});
  ctx.AssignBool("S5_6", "S5_6_34", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

void S5_6T22025::S5_6_S5_6_35_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_6", "S5_6_35", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
