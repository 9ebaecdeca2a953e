// Scripts of Schedule 5 Part 2, the territories: their lines, the three political contribution
// credits, line 255 and the page's flags.
#include <string>

#include "federal/S5_7T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

bool isExempt(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation")); }

}  // namespace

// The Yukon foreign tax credit limit: tax before credits less the political contribution credit.
void S5_7T22025::S5_7_YKFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "YKFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line245"), ctx.GetValue("S5_7", "S5Line675"))));
}

// First tier of the political contribution credit: the contributions up to 100.
void S5_7T22025::S5_7_S5_7_16_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5_7_16", ctx.CurrentMultiple(),
             ctx.Minimum({ctx.GetValue("S5_7", "S5Line898"), ctx.ToDecimal(100)}));
}

// Second tier of the political contribution credit: half of the contributions above 100, at most 400.
void S5_7T22025::S5_7_S5_7_17_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_7", "S5_7_17", ctx.CurrentMultiple(),
      floored(ctx, ctx.Round(ctx.Minimum({ctx.multiply(ctx.subtract(ctx.GetValue("S5_7", "S5Line898"), 100.0), 0.5),
                                          ctx.ToDecimal(400)}),
                             0)));
}

void S5_7T22025::S5_7_NTFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "NTFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line250"), ctx.GetValue("S5_7", "S5Line700"))));
}

// Yukon political credit, second tier: 300 and half of the contributions above 400, for contributions
// above 400 up to 750.
void S5_7T22025::S5_7_S5_7_4_Script(ExecutionContext& ctx) {
  const Decimal contributions = ctx.GetValue("S5_7", "S5Line897");
  const bool inTier = ctx.gt(contributions, 400.0) && ctx.ltEquals(contributions, 750.0);
  const Decimal above = floored(ctx, ctx.subtract(inTier ? contributions : Decimal(0), 400.0));
  ctx.Assign("S5_7", "S5_7_4", ctx.CurrentMultiple(),
             ctx.gt(above, 0.0) ? ctx.add(ctx.multiply(above, 0.5), 300.0) : Decimal(0));
}

// Yukon political credit, third tier: 475 and a third (0.3333) of the contributions above 750.
void S5_7T22025::S5_7_S5_7_5_Script(ExecutionContext& ctx) {
  const Decimal contributions = ctx.GetValue("S5_7", "S5Line897");
  const Decimal above = floored(ctx, ctx.subtract(ctx.gt(contributions, 750.0) ? contributions : Decimal(0), 750.0));
  ctx.Assign("S5_7", "S5_7_5", ctx.CurrentMultiple(),
             ctx.gt(above, 0.0) ? ctx.add(ctx.multiply(above, 0.3333), 475.0) : Decimal(0));
}

// Line 245: Yukon tax before credits; none for a corporation exempt under section 149.
void S5_7T22025::S5_7_S5Line245_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line245", ctx.CurrentMultiple(),
             isExempt(ctx) ? Decimal(0) : ctx.GetValue("S443", "S443LineCC"));
}

// First tier of the political contribution credit: the contributions up to 100.
void S5_7T22025::S5_7_S5_7_26_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5_7_26", ctx.CurrentMultiple(),
             ctx.Minimum({ctx.GetValue("S5_7", "S5Line899"), ctx.ToDecimal(100)}));
}

// Line 675: 75 % of contributions up to 400, or the second or third tier, at most 650.
void S5_7T22025::S5_7_S5Line675_Script(ExecutionContext& ctx) {
  const Decimal contributions = ctx.GetValue("S5_7", "S5Line897");
  const Decimal firstTier =
      ctx.ltEquals(contributions, 400.0) ? floored(ctx, ctx.multiply(contributions, 0.75)) : Decimal(0);
  const Decimal tiers = ctx.add(ctx.add(firstTier, ctx.GetValue("S5_7", "S5_7_4")), ctx.GetValue("S5_7", "S5_7_5"));
  ctx.Assign("S5_7", "S5Line675", ctx.CurrentMultiple(), ctx.Minimum({tiers, ctx.ToDecimal(650)}));
}

// Second tier of the political contribution credit: half of the contributions above 100, at most 400.
void S5_7T22025::S5_7_S5_7_27_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_7", "S5_7_27", ctx.CurrentMultiple(),
      floored(ctx, ctx.Round(ctx.Minimum({ctx.multiply(ctx.subtract(ctx.GetValue("S5_7", "S5Line899"), 100.0), 0.5),
                                          ctx.ToDecimal(400)}),
                             0)));
}

void S5_7T22025::S5_7_NVFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "NVFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line260"), ctx.GetValue("S5_7", "S5Line725"))));
}

// A positive net tax asks for Part 1 of Schedule 5 (page 23 of the package).
void S5_7T22025::S5_7_S5_7_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_7", "S5_7_41", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_7", "ProvTaxf"), 0.0), Decimal(23)));
}

void S5_7T22025::S5_7_S5_7_11_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5_7_11", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_7", "S5Line675"), ctx.GetValue("S5_7", "S5Line676")),
                     ctx.GetValue("S5_7", "S5Line677")));
}

void S5_7T22025::S5_7_S5LineC11_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5LineC11", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line245"), ctx.GetValue("S5_7", "S5_7_11"))));
}

// Capital cost allowance claimed on class 41 or 41.2 switches the Yukon carbon price rebate schedule
// on; the workchart lists its copies of those classes three characters each.
void S5_7T22025::S5_7_PageFunctionS444_Script(ExecutionContext& ctx) {
  const std::string copies = ctx.GetValueStr("S8Workchart", "S444IntString");
  const bool anyCopy = ctx.gt(ctx.divide(ctx.ToDecimal(ctx.Length(copies)), 3.0), 0.0);
  ctx.AssignBool("S5_7", "PageFunctionS444", ctx.CurrentMultiple(), ctx.IncludePage(anyCopy, "S444"));
}

void S5_7T22025::S5_7_seeCalc301_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "seeCalc301", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_7", "S5Line698"), ctx.GetValue("S5_7", "S5Line699")),
                     ctx.GetValue("S5_7", "S5Line696")));
}

void S5_7T22025::S5_7_S5Line249_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line249", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_7", "S5LineC11"), ctx.GetValue("S5_7", "seeCalc301")));
}

// Net territorial tax (to line 255).
void S5_7T22025::S5_7_ProvTaxf_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "ProvTaxf", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_7", "S5Line249"), ctx.GetValue("S5_7", "S5Line254")),
                     ctx.GetValue("S5_7", "S5Line264")));
}

void S5_7T22025::S5_7_S5Line250_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line250", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S461", "S461_J"));
}

void S5_7T22025::S5_7_S5Line700_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line700", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_7", "S5_7_16"), ctx.GetValue("S5_7", "S5_7_17")));
}

void S5_7T22025::S5_7_S5_7_23_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5_7_23", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_7", "S5Line700"), ctx.GetValue("S5_7", "S5Line701")));
}

void S5_7T22025::S5_7_S5Line254_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line254", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line250"), ctx.GetValue("S5_7", "S5_7_23"))));
}

void S5_7T22025::S5_7_S5Line260_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line260", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S481", "S481_J"));
}

// The block has something to show when a territory's net tax differs from its tax before credits.
void S5_7T22025::S5_7_IncludeS5YTNT_Script(ExecutionContext& ctx) {
  const bool yukon = ctx.notEquals(ctx.GetValue("S5_7", "S5Line245"), ctx.GetValue("S5_7", "S5Line249"));
  const bool northwest = ctx.notEquals(ctx.GetValue("S5_7", "S5Line250"), ctx.GetValue("S5_7", "S5Line254"));
  const bool nunavut = ctx.notEquals(ctx.GetValue("S5_7", "S5Line260"), ctx.GetValue("S5_7", "S5Line264"));
  ctx.AssignBool("S5_7", "IncludeS5YTNT", ctx.CurrentMultiple(), yukon || northwest || nunavut);
}

void S5_7T22025::S5_7_S5Line725_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line725", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_7", "S5_7_26"), ctx.GetValue("S5_7", "S5_7_27")));
}

void S5_7T22025::S5_7_S5_7_34_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5_7_34", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_7", "S5Line725"), ctx.GetValue("S5_7", "S5Line730")));
}

void S5_7T22025::S5_7_S5Line264_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_7", "S5Line264", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_7", "S5Line260"),
                                       ctx.add(ctx.GetValue("S5_7", "S5Line725"), ctx.GetValue("S5_7", "S5Line730")))));
}

// Line 255: the net tax of every province and territory, as Part 1 adds it.
void S5_7T22025::S5_7_S5_7_38_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S5_2", "ProvTaxa"), ctx.GetValue("S5_3", "ProvTaxb"));
  total = ctx.add(total, ctx.GetValue("S5_4", "ProvTaxc"));
  total = ctx.add(total, ctx.GetValue("S5_5", "ProvTaxd"));
  total = ctx.add(total, ctx.GetValue("S5_6", "ProvTaxe"));
  total = ctx.add(total, ctx.GetValue("S5_7", "ProvTaxf"));
  ctx.Assign("S5_7", "S5_7_38", ctx.CurrentMultiple(), total);
}

// Print flag: with the T2, whenever Part 1 prints or the page holds an amount.
void S5_7T22025::S5_7_S5_7_42_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_7", {ctx.GetValue("S5", "S5_387"),      ctx.GetValue("S5_7", "S5Line245"),  ctx.GetValue("S5_7", "S5_7_4"),
               ctx.GetValue("S5_7", "S5_7_5"),    ctx.GetValue("S5_7", "S5Line675"),  ctx.GetValue("S5_7", "S5Line897"),
               ctx.GetValue("S5_7", "S5Line676"), ctx.GetValue("S5_7", "YKFTCLimit"), ctx.GetValue("S5_7", "S5Line677"),
               ctx.GetValue("S5_7", "S5_7_11"),   ctx.GetValue("S5_7", "S5LineC11"),  ctx.GetValue("S5_7", "S5Line698"),
               ctx.GetValue("S5_7", "S5Line249"), ctx.GetValue("S5_7", "S5Line250"),  ctx.GetValue("S5_7", "S5_7_16"),
               ctx.GetValue("S5_7", "S5_7_17"),   ctx.GetValue("S5_7", "S5Line700"),  ctx.GetValue("S5_7", "S5Line898"),
               ctx.GetValue("S5_7", "S5Line701"), ctx.GetValue("S5_7", "NTFTCLimit"), ctx.GetValue("S5_7", "S5_7_23"),
               ctx.GetValue("S5_7", "S5Line254"), ctx.GetValue("S5_7", "S5Line260"),  ctx.GetValue("S5_7", "S5_7_26"),
               ctx.GetValue("S5_7", "S5_7_27"),   ctx.GetValue("S5_7", "S5Line725"),  ctx.GetValue("S5_7", "S5Line899"),
               ctx.GetValue("S5_7", "S5Line730"), ctx.GetValue("S5_7", "NVFTCLimit"), ctx.GetValue("S5_7", "S5_7_34"),
               ctx.GetValue("S5_7", "S5Line264"), ctx.GetValue("S5_7", "S5_7_38")});
  ctx.AssignBool("S5_7", "S5_7_42", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

void S5_7T22025::S5_7_S5_7_43_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_7", "S5_7_43", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
