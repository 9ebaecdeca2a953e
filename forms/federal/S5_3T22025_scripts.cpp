// Scripts of Schedule 5 Part 2, Nova Scotia and New Brunswick: their lines, the limits of the
// small business reduction and of the food bank credit, and the page's flags.
#include "federal/S5_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

bool isExempt(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation")); }

}  // namespace

// Line 215: Nova Scotia tax without its offshore share, as Part 1 splits it, so that a corporation
// whose income lies wholly offshore is not taxed twice on it; none for a corporation exempt under
// section 149.
void S5_3T22025::S5_3_S5Line215_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line215", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S5", "NSTax"));
}

// The Nova Scotia foreign tax credit limit: gross tax less the political contribution credit.
void S5_3T22025::S5_3_NSFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "NSFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_3", "S5_3_5"), ctx.GetValue("S5_3", "S5Line550"))));
}

void S5_3T22025::S5_3_S5Line220_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line220", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S5", "NSOSTax"));
}

void S5_3T22025::S5_3_S5Line221_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line221", ctx.CurrentMultiple(),
             isExempt(ctx) ? Decimal(0) : ctx.GetValue("S340_3", "NSRDRefund"));
}

void S5_3T22025::S5_3_S5_3_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5_3_5", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_3", "S5Line215"), ctx.GetValue("S5_3", "S5Line220")),
                     ctx.GetValue("S5_3", "S5Line221")));
}

void S5_3T22025::S5_3_NBFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "NBFTCLimit", ctx.CurrentMultiple(), floored(ctx, ctx.GetValue("S5_3", "S5_3_27")));
}

// Line 550: 75 % of the contributions, at most 750.
void S5_3T22025::S5_3_S5Line550_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line550", ctx.CurrentMultiple(),
             ctx.Round(ctx.Minimum({ctx.multiply(ctx.GetValue("S5_3", "S5Line893"), 0.75), ctx.ToDecimal(750)}), 2));
}

// Net Nova Scotia and New Brunswick tax (to line 255).
void S5_3T22025::S5_3_ProvTaxb_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "ProvTaxb", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_3", "S5Line224"), ctx.GetValue("S5_3", "S5Line229")));
}

// A positive net tax asks for the page of the total of Part 2 (page 29 of the package).
void S5_3T22025::S5_3_S5_3_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_3", "S5_3_45", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_3", "ProvTaxb"), 0.0), Decimal(29)));
}

// The block has something to show when a credit, the offshore tax, a recapture or the capital tax
// changes either province's tax.
void S5_3T22025::S5_3_IncludeS5NSNB_Script(ExecutionContext& ctx) {
  const bool novaScotia = ctx.notEquals(ctx.GetValue("S5_3", "S5Line215"), ctx.GetValue("S5_3", "S5Line224"));
  const bool newBrunswick = ctx.notEquals(ctx.GetValue("S5_3", "S5Line225"), ctx.GetValue("S5_3", "S5Line229"));
  ctx.AssignBool("S5_3", "IncludeS5NSNB", ctx.CurrentMultiple(), novaScotia || newBrunswick);
}

// Line 570: the farmers' food bank credit, up to the tax left after the political and foreign tax
// credits and the small business reduction.
void S5_3T22025::S5_3_NSFoodBank_Script(ExecutionContext& ctx) {
  const Decimal credits = ctx.add(ctx.add(ctx.GetValue("S5_3", "S5Line550"), ctx.GetValue("S5_3", "S5Line554")),
                                  ctx.GetValue("S5_3", "S5Line556"));
  const Decimal taxLeft = floored(ctx, ctx.subtract(ctx.GetValue("S5_3", "S5_3_5"), credits));
  ctx.Assign("S5_3", "NSFoodBank", ctx.CurrentMultiple(), ctx.Minimum({ctx.GetValue("S2_2", "S2NSCredit"), taxLeft}));
}

// Line 556: the reduction for new small businesses, up to the tax left after the political and foreign
// tax credits.
void S5_3T22025::S5_3_S5Line556_Script(ExecutionContext& ctx) {
  const Decimal taxLeft =
      floored(ctx, ctx.subtract(ctx.subtract(ctx.GetValue("S5_3", "S5_3_5"), ctx.GetValue("S5_3", "S5Line550")),
                                ctx.GetValue("S5_3", "S5Line554")));
  ctx.Assign("S5_3", "S5Line556", ctx.CurrentMultiple(), ctx.Minimum({taxLeft, ctx.GetValue("S341", "NSNSBD")}));
}

void S5_3T22025::S5_3_S5_3_16_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_3", "S5_3_16", ctx.CurrentMultiple(),
      ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_3", "NSFoodBank"), ctx.GetValue("S5_3", "S5Line550")),
                                      ctx.GetValue("S5_3", "S5Line554")),
                              ctx.GetValue("S5_3", "S5Line556")),
                      ctx.GetValue("S5_3", "S5Line562")),
              ctx.GetValue("S5_3", "S5Line563")));
}

void S5_3T22025::S5_3_S5LineC3_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5LineC3", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_3", "S5_3_5"), ctx.GetValue("S5_3", "S5_3_16"))));
}

void S5_3T22025::S5_3_seeCalc47_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "seeCalc47", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_3", "S5LineC3"), ctx.GetValue("S5_3", "S5Line222")));
}

void S5_3T22025::S5_3_S5_3_23_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5_3_23", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_3", "S5Line566"), ctx.GetValue("S5_3", "S5Line567")),
                             ctx.GetValue("S5_3", "S5Line568")),
                     ctx.GetValue("S5_3", "S5Line569")));
}

void S5_3T22025::S5_3_S5Line224_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line224", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_3", "seeCalc47"), ctx.GetValue("S5_3", "S5_3_23")));
}

void S5_3T22025::S5_3_S5Line225_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line225", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S366", "NBTax366"));
}

void S5_3T22025::S5_3_S5_3_27_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5_3_27", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_3", "S5Line225"), ctx.GetValue("S5_3", "S5Line573")));
}

void S5_3T22025::S5_3_S5_3_36_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5_3_36", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_3", "S5Line576"), ctx.GetValue("S5_3", "S5Line578")));
}

void S5_3T22025::S5_3_S5LineC4_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5LineC4", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_3", "S5_3_27"), ctx.GetValue("S5_3", "S5_3_36"))));
}

void S5_3T22025::S5_3_S5Line229_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_3", "S5Line229", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_3", "S5LineC4"), ctx.GetValue("S5_3", "S5_3_41")));
}

// Print flag: with the T2, whenever Part 1 prints or the page holds an amount or a certificate number.
void S5_3T22025::S5_3_S5_3_47_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_3",
      {ctx.GetValue("S5", "S5_387"),         ctx.GetValue("S5_3", "S5Line215"),    ctx.GetValue("S5_3", "S5Line220"),
       ctx.GetValue("S5_3", "S5Line221"),    ctx.GetValue("S5_3", "S5_3_5"),       ctx.GetValue("S5_3", "S5Line550"),
       ctx.GetValue("S5_3", "S5Line893"),    ctx.GetValue("S5_3", "S5Line554"),    ctx.GetValue("S5_3", "NSFTCLimit"),
       ctx.GetValue("S5_3", "S5Line556"),    ctx.GetValueStr("S5_3", "S5Line834"), ctx.GetValue("S5_3", "S5_3_16"),
       ctx.GetValue("S5_3", "S5LineC3"),     ctx.GetValue("S5_3", "S5Line566"),    ctx.GetValue("S5_3", "S5Line567"),
       ctx.GetValueStr("S5_3", "S5Line838"), ctx.GetValue("S5_3", "S5Line569"),    ctx.GetValueStr("S5_3", "S5Line839"),
       ctx.GetValue("S5_3", "S5_3_23"),      ctx.GetValue("S5_3", "S5Line224"),    ctx.GetValue("S5_3", "S5Line225"),
       ctx.GetValue("S5_3", "S5Line573"),    ctx.GetValue("S5_3", "S5_3_27"),      ctx.GetValue("S5_3", "S5Line576"),
       ctx.GetValue("S5_3", "S5Line578"),    ctx.GetValue("S5_3", "NBFTCLimit"),   ctx.GetValue("S5_3", "S5_3_36"),
       ctx.GetValue("S5_3", "S5LineC4"),     ctx.GetValue("S5_3", "S5Line597"),    ctx.GetValue("S5_3", "S5_3_41"),
       ctx.GetValue("S5_3", "S5Line229")});
  ctx.AssignBool("S5_3", "S5_3_47", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

void S5_3T22025::S5_3_S5_3_46_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_3", "S5_3_46", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
