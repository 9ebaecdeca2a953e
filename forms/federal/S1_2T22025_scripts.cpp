// Scripts of Schedule 1 page 2: the print flag, the calculated addition
// lines, the other additions with the subsidy rows, and amount D.
#include "federal/S1_2T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The size of a negative amount; 0 for a zero or positive one.
Decimal negativePart(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.negate(ctx.Minimum(0.0, {amount}));
}

// A subsidy received, named in thousands of dollars ("CEWS $45.50K"); empty
// when the total is not above 0.
std::string subsidyDescription(ExecutionContext& ctx, std::string_view prefix, const Decimal& total) {
  if (!ctx.gt(total, 0.0)) return {};
  return ctx.Concatenate({prefix, ctx.String(ctx.divide(total, 1000.0), 2), "K"});
}

}  // namespace

// --- Print flag and calculated lines.

// The page prints exactly when page 1 prints.
void S1_2T22025::S1_2_S1_2_52_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1_2", "S1_2_52", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("S1", "PrintS1_1"), 0.0));
}

// Line 231: a negative research and development total of the income
// statement is taken as it is (page 1 takes a positive one on line 118);
// otherwise the amount by which Form T661's figure lies below 0.
void S1_2T22025::S1_2_S1Line231_Script(ExecutionContext& ctx) {
  const Decimal research = ctx.SumAllCondionally("G9367_2", "G9367_9282", "", "=", 0);
  const Decimal negativeResearch = ctx.Minimum(0.0, {research});
  if (ctx.lt(negativeResearch, 0.0)) {
    ctx.Assign("S1_2", "S1Line231", ctx.CurrentMultiple(), negativeResearch);
    return;
  }
  const Decimal t661 = ctx.GetValue("T661_4", "T661_4_35");
  ctx.Assign("S1_2", "S1Line231", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.negate(t661)}));
}

// Line 248: a book loss on joint ventures, as a positive amount.
void S1_2T22025::S1_2_S1Line248_Script(ExecutionContext& ctx) {
  const Decimal jointVentures = ctx.GetValue("G8299_1", "G8299_8234");
  ctx.Assign("S1_2", "S1Line248", ctx.CurrentMultiple(), ctx.lt(jointVentures, 0.0) ? ctx.negate(jointVentures) : ctx.ToDecimal(0));
}

// Line 249: a book loss on partnerships, as a positive amount.
void S1_2T22025::S1_2_S1Line249_Script(ExecutionContext& ctx) {
  const Decimal partnerships = ctx.GetValue("G8299_1", "G8299_8235");
  ctx.Assign("S1_2", "S1Line249", ctx.CurrentMultiple(), ctx.lt(partnerships, 0.0) ? ctx.negate(partnerships) : ctx.ToDecimal(0));
}

// --- Other additions.

// Line 296 is filed when it is above 0 or a subsidy was received.
void S1_2T22025::S1_2_L605Cond_Script(ExecutionContext& ctx) {
  const bool cews = ctx.gt(ctx.SumAllCondionally("G8299_1", "G8299_8242_CEWS", "", "=", 0), 0.0);
  const bool line296 = ctx.gt(ctx.GetValue("S1_2", "S1Line296"), 0.0);
  const bool crhp = ctx.gt(ctx.SumAllCondionally("G8299_1", "G8299_8242_CRHP", "", "=", 0), 0.0);
  const bool cers = ctx.gt(ctx.SumAllCondionally("G8299_1", "G8299_8242_CERS", "", "=", 0), 0.0);
  const bool ceba = ctx.gt(ctx.SumAllCondionally("G8299_1", "G8299_8242_CEBA", "", "=", 0), 0.0);
  const bool provincial = ctx.gt(ctx.SumAllCondionally("G8299_1", "G8299_8242_Prov", "", "=", 0), 0.0);
  ctx.AssignBool("S1_2", "L605Cond", ctx.CurrentMultiple(), cews || line296 || crhp || cers || ceba || provincial);
}

// Description of the first typed row (default): names the resource expense
// recovery while line 290 holds an amount.
void S1_2T22025::S1_2_S1Line600_Script(ExecutionContext& ctx) {
  const Decimal line290 = ctx.GetValue("S1_2", "S1Line290");
  const bool french = ctx.ToBool(ctx.GetSystemValue("Language"));
  const std::string text = !ctx.gt(line290, 0.0) ? std::string()
                           : french                 ? std::string("Recouvrement des dépenses de ressources")
                                                    : std::string("Resource expense recovery");
  ctx.AssignStr("S1_2", "S1Line600", ctx.CurrentMultiple(), text);
}

// Amount of the first typed row (default): the resource expenses recovered,
// the negative balances of the Schedule 12 pools taken as positive amounts.
void S1_2T22025::S1_2_S1Line290_Script(ExecutionContext& ctx) {
  const Decimal first = negativePart(ctx, ctx.GetValue("SCH12_5", "SCH12_5_10"));
  const Decimal second = negativePart(ctx, ctx.GetValue("SCH12_5", "SCH12_5_11"));
  const Decimal third = negativePart(ctx, ctx.GetValue("SCH12_6", "SCH12_6_64"));
  const Decimal fourth = negativePart(ctx, ctx.GetValue("SCH12_6", "SCH12_6_130"));
  const Decimal fifth = negativePart(ctx, ctx.GetValue("S12_2", "S12_2_28"));
  const Decimal sixth = negativePart(ctx, ctx.GetValue("S12_2", "S12_2_29"));
  const Decimal seventh = negativePart(ctx, ctx.GetValue("S12_3", "S12_3_30"));
  Decimal total = ctx.add(ctx.add(first, second), ctx.add(third, fourth));
  total = ctx.add(ctx.add(ctx.add(total, fifth), sixth), seventh);
  ctx.Assign("S1_2", "S1Line290", ctx.CurrentMultiple(), total);
}

// --- Subsidy rows. Each row prints when its program's total over all
// operations is not 0; its amount is always 0, the subsidy being already
// in income.

void S1_2T22025::S1_2_seeFlexDoNotPrintLine27_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CEWS", "", "=", 0);
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine27", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

void S1_2T22025::S1_2_S1L605_CEWS_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CEWS", "", "=", 0);
  ctx.AssignStr("S1_2", "S1L605_CEWS", ctx.CurrentMultiple(), subsidyDescription(ctx, "CEWS $", total));
}

void S1_2T22025::S1_2_S1L295_CEWS_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_2", "S1L295_CEWS", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

void S1_2T22025::S1_2_seeFlexDoNotPrintLine29_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CRHP", "", "=", 0);
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine29", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

void S1_2T22025::S1_2_S1L605_CRHP_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CRHP", "", "=", 0);
  ctx.AssignStr("S1_2", "S1L605_CRHP", ctx.CurrentMultiple(), subsidyDescription(ctx, "CRHP $", total));
}

void S1_2T22025::S1_2_S1L295_CRHP_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_2", "S1L295_CRHP", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

void S1_2T22025::S1_2_seeFlexDoNotPrintLine31_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CERS", "", "=", 0);
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine31", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

void S1_2T22025::S1_2_S1L605_CERS_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CERS", "", "=", 0);
  ctx.AssignStr("S1_2", "S1L605_CERS", ctx.CurrentMultiple(), subsidyDescription(ctx, "CERS $", total));
}

void S1_2T22025::S1_2_S1L295_CERS_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_2", "S1L295_CERS", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

void S1_2T22025::S1_2_seeFlexDoNotPrintLine33_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CEBA", "", "=", 0);
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine33", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

void S1_2T22025::S1_2_S1L605_CEBA_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_CEBA", "", "=", 0);
  ctx.AssignStr("S1_2", "S1L605_CEBA", ctx.CurrentMultiple(), subsidyDescription(ctx, "CEBA $", total));
}

void S1_2T22025::S1_2_S1L295_CEBA_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_2", "S1L295_CEBA", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

void S1_2T22025::S1_2_seeFlexDoNotPrintLine35_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.SumAllCondionally("G8299_1", "G8299_8242_Prov", "", "=", 0);
  ctx.AssignBool("S1_2", "seeFlexDoNotPrintLine35", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// The provincial and territorial support is described from the value the
// workchart answers, not from the sum over its copies.
void S1_2T22025::S1_2_S1L605_Prov_Script(ExecutionContext& ctx) {
  const Decimal value = ctx.GetValue("G8299_1", "G8299_8242_Prov");
  ctx.AssignStr("S1_2", "S1L605_Prov", ctx.CurrentMultiple(), subsidyDescription(ctx, "Prov/Terr $", value));
}

void S1_2T22025::S1_2_S1L295_Prov_Script(ExecutionContext& ctx) {
  ctx.Assign("S1_2", "S1L295_Prov", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// --- Totals and footer.

// Line 296: total of the other additions (the descriptions do not enter).
void S1_2T22025::S1_2_S1Line296_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1_2", {ctx.GetValue("S1_2", "S1Line290"), ctx.GetValue("S1_2", "S1Line291"), ctx.GetValue("S1_2", "S1Line292"),
               ctx.GetValue("S1_2", "S1Line293"), ctx.GetValue("S1_2", "S1Line294"), ctx.GetValue("S1_2", "S1Line295NCExp"),
               ctx.GetValue("S1_2", "S1L295_CEWS"), ctx.GetValue("S1_2", "S1L295_CRHP"), ctx.GetValue("S1_2", "S1L295_CERS"),
               ctx.GetValue("S1_2", "S1L295_CEBA"), ctx.GetValue("S1_2", "S1L295_Prov")});
  ctx.Assign("S1_2", "S1Line296", ctx.CurrentMultiple(), total);
}

// Amount D: every amount line of the page and line 296 (to line 199 on page 1).
void S1_2T22025::S1_2_S1Additions_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1_2", {ctx.GetValue("S1_2", "S1Line201"), ctx.GetValue("S1_2", "S1Line202"), ctx.GetValue("S1_2", "S1Line203"),
               ctx.GetValue("S1_2", "S1Line204"), ctx.GetValue("S1_2", "S1Line206"), ctx.GetValue("S1_2", "S1Line208"),
               ctx.GetValue("S1_2", "S1Line209"), ctx.GetValue("S1_2", "S1Line210"), ctx.GetValue("S1_2", "S1Line211"),
               ctx.GetValue("S1_2", "S1Line212"), ctx.GetValue("S1_2", "S1Line213"), ctx.GetValue("S1_2", "S1Line214"),
               ctx.GetValue("S1_2", "S1Line215"), ctx.GetValue("S1_2", "S1Line216"), ctx.GetValue("S1_2", "S1Line217"),
               ctx.GetValue("S1_2", "S1Line218"), ctx.GetValue("S1_2", "S1Line219"), ctx.GetValue("S1_2", "S1Line220"),
               ctx.GetValue("S1_2", "S1Line221"), ctx.GetValue("S1_2", "S1Line222"), ctx.GetValue("S1_2", "S1Line224"),
               ctx.GetValue("S1_2", "S1Line226"), ctx.GetValue("S1_2", "S1Line227"), ctx.GetValue("S1_2", "S1Line228"),
               ctx.GetValue("S1_2", "S1Line229"), ctx.GetValue("S1_2", "S1Line230"), ctx.GetValue("S1_2", "S1Line231"),
               ctx.GetValue("S1_2", "S1Line232"), ctx.GetValue("S1_2", "S1Line233"), ctx.GetValue("S1_2", "S1Line234"),
               ctx.GetValue("S1_2", "S1Line235"), ctx.GetValue("S1_2", "S1Line236"), ctx.GetValue("S1_2", "S1Line237"),
               ctx.GetValue("S1_2", "S1Line238"), ctx.GetValue("S1_2", "S1Line239"), ctx.GetValue("S1_2", "S1Line248"),
               ctx.GetValue("S1_2", "S1Line249"), ctx.GetValue("S1_2", "S1Line250"), ctx.GetValue("S1_2", "S1Line251"),
               ctx.GetValue("S1_2", "S1Line252"), ctx.GetValue("S1_2", "S1Line253"), ctx.GetValue("S1_2", "S1Line254"),
               ctx.GetValue("S1_2", "S1Line296")});
  ctx.Assign("S1_2", "S1Additions", ctx.CurrentMultiple(), total);
}

void S1_2T22025::S1_2_S1_2_53_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S1_2", "S1_2_53", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
