// Scripts of Schedule 5 Part 1, the jurisdiction rows: presence of each
// jurisdiction, its share of taxable income by salaries and by revenue, and
// the allocation published for the provincial schedules.
#include "federal/S5T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Taxable income (T2 line 360), the amount allocated.
Decimal taxableIncome(ExecutionContext& ctx) { return ctx.GetValue("T2_3", "TaxableIncome"); }

// Column C: the row's salaries over total G, times the row's base, rounded
// to the row's decimals; nil while no salaries are entered anywhere.
Decimal salariesShare(ExecutionContext& ctx, const Decimal& salaries, const Decimal& base, int decimals) {
  const Decimal totalG = ctx.GetValue("S5", "S5Line129");
  if (!ctx.ToBool(totalG)) return Decimal(0);
  return ctx.Round(ctx.multiply(ctx.Divide(salaries, totalG), base), decimals);
}

// Column E: the row's gross revenue over total H, times the row's base, in
// whole dollars; nil while no revenue is entered anywhere.
Decimal revenueShare(ExecutionContext& ctx, const Decimal& revenue, const Decimal& base) {
  const Decimal totalH = ctx.GetValue("S5", "S5Line169");
  if (!ctx.ToBool(totalH)) return Decimal(0);
  return ctx.Round(ctx.multiply(ctx.Divide(revenue, totalH), base), 0);
}

// The row's allocation under the regulation, from its columns C and E.
Decimal allocated(ExecutionContext& ctx, const Decimal& salaries, const Decimal& revenue) {
  return ctx.GetFunctionValueDouble("S5", "TIAllocation", {salaries, revenue});
}

// The allocation as a part of taxable income; nil unless taxable income is positive.
Decimal allocationRatio(ExecutionContext& ctx, const Decimal& salaries, const Decimal& revenue) {
  const Decimal income = taxableIncome(ctx);
  if (!ctx.gt(income, 0.0)) return Decimal(0);
  return ctx.Divide(allocated(ctx, salaries, revenue), income);
}

// Column F of a row with a permanent establishment: its share, never negative.
Decimal shareOfIncome(ExecutionContext& ctx, const Decimal& ratio) {
  return ctx.Maximum(0.0, {ctx.multiply(taxableIncome(ctx), ratio)});
}

// A return filed for one jurisdiction puts the whole of taxable income in
// that jurisdiction's row while no salaries or revenue are entered for it.
Decimal wholeIncomeIfJurisdiction(ExecutionContext& ctx, double code) {
  const bool isJurisdiction = ctx.equals(ctx.GetSystemValue("Province"), code);
  return isJurisdiction ? taxableIncome(ctx) : Decimal(0);
}

}  // namespace
// --- NL (lines 003, 103 and 143).
void S5T22025::S5_S5_13_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line103"), ctx.GetValue("S5", "S5Line143"));
  ctx.AssignBool("S5", "S5_13", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_18_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line003"));
  ctx.Assign("S5", "S5_18", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_20_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line103"), ctx.GetValue("S5", "S5_18"), 2);
  ctx.Assign("S5", "S5_20", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_22_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line143"), ctx.GetValue("S5", "S5_18"));
  ctx.Assign("S5", "S5_22", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_23_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_20"), ctx.GetValue("S5", "S5_22"));
  ctx.Assign("S5", "S5_23", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for NL (jurisdiction code 1).
void S5T22025::S5_S5_35_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line003");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_23")) : wholeIncomeIfJurisdiction(ctx, 1);
  ctx.Assign("S5", "S5_35", ctx.CurrentMultiple(), share);
}

// --- NL Offshore (lines 004, 104 and 144).
void S5T22025::S5_S5_42_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line104"), ctx.GetValue("S5", "S5Line144"));
  ctx.AssignBool("S5", "S5_42", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_48_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line004"));
  ctx.Assign("S5", "S5_48", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_50_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line104"), ctx.GetValue("S5", "S5_48"), 0);
  ctx.Assign("S5", "S5_50", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_52_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line144"), ctx.GetValue("S5", "S5_48"));
  ctx.Assign("S5", "S5_52", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_53_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_50"), ctx.GetValue("S5", "S5_52"));
  ctx.Assign("S5", "S5_53", ctx.CurrentMultiple(), ratio);
}

// An offshore area is never the jurisdiction of a return: its share alone.
void S5T22025::S5_S5_62_Script(ExecutionContext& ctx) {
  ctx.Assign("S5", "S5_62", ctx.CurrentMultiple(), shareOfIncome(ctx, ctx.GetValue("S5", "S5_53")));
}

// --- PEI (lines 005, 105 and 145).
void S5T22025::S5_S5_70_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line105"), ctx.GetValue("S5", "S5Line145"));
  ctx.AssignBool("S5", "S5_70", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_75_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line005"));
  ctx.Assign("S5", "S5_75", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_77_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line105"), ctx.GetValue("S5", "S5_75"), 2);
  ctx.Assign("S5", "S5_77", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_79_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line145"), ctx.GetValue("S5", "S5_75"));
  ctx.Assign("S5", "S5_79", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_80_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_77"), ctx.GetValue("S5", "S5_79"));
  ctx.Assign("S5", "S5_80", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for PEI (jurisdiction code 4).
void S5T22025::S5_S5_89_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line005");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_80")) : wholeIncomeIfJurisdiction(ctx, 4);
  ctx.Assign("S5", "S5_89", ctx.CurrentMultiple(), share);
}

// --- NS (lines 007, 107 and 147).
void S5T22025::S5_S5_96_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line107"), ctx.GetValue("S5", "S5Line147"));
  ctx.AssignBool("S5", "S5_96", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_101_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line007"));
  ctx.Assign("S5", "S5_101", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_103_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line107"), ctx.GetValue("S5", "S5_101"), 2);
  ctx.Assign("S5", "S5_103", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_105_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line147"), ctx.GetValue("S5", "S5_101"));
  ctx.Assign("S5", "S5_105", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_106_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_103"), ctx.GetValue("S5", "S5_105"));
  ctx.Assign("S5", "S5_106", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for NS (jurisdiction code 2).
void S5T22025::S5_S5_115_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line007");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_106")) : wholeIncomeIfJurisdiction(ctx, 2);
  ctx.Assign("S5", "S5_115", ctx.CurrentMultiple(), share);
}

// --- NS Offshore (lines 008, 108 and 148).
void S5T22025::S5_S5_121_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line108"), ctx.GetValue("S5", "S5Line148"));
  ctx.AssignBool("S5", "S5_121", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_126_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line008"));
  ctx.Assign("S5", "S5_126", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_128_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line108"), ctx.GetValue("S5", "S5_126"), 0);
  ctx.Assign("S5", "S5_128", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_130_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line148"), ctx.GetValue("S5", "S5_126"));
  ctx.Assign("S5", "S5_130", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_131_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_128"), ctx.GetValue("S5", "S5_130"));
  ctx.Assign("S5", "S5_131", ctx.CurrentMultiple(), ratio);
}

// An offshore area is never the jurisdiction of a return: its share alone.
void S5T22025::S5_S5_140_Script(ExecutionContext& ctx) {
  ctx.Assign("S5", "S5_140", ctx.CurrentMultiple(), shareOfIncome(ctx, ctx.GetValue("S5", "S5_131")));
}

// --- NB (lines 009, 109 and 149).
void S5T22025::S5_S5_146_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line109"), ctx.GetValue("S5", "S5Line149"));
  ctx.AssignBool("S5", "S5_146", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_151_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line009"));
  ctx.Assign("S5", "S5_151", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_153_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line109"), ctx.GetValue("S5", "S5_151"), 2);
  ctx.Assign("S5", "S5_153", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_155_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line149"), ctx.GetValue("S5", "S5_151"));
  ctx.Assign("S5", "S5_155", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_156_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_153"), ctx.GetValue("S5", "S5_155"));
  ctx.Assign("S5", "S5_156", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for NB (jurisdiction code 3).
void S5T22025::S5_S5_165_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line009");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_156")) : wholeIncomeIfJurisdiction(ctx, 3);
  ctx.Assign("S5", "S5_165", ctx.CurrentMultiple(), share);
}

// --- Que (lines 011, 111 and 151).
void S5T22025::S5_S5_171_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line111"), ctx.GetValue("S5", "S5Line151"));
  ctx.AssignBool("S5", "S5_171", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_173_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line011"));
  ctx.Assign("S5", "S5_173", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_175_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line111"), ctx.GetValue("S5", "S5_173"), 0);
  ctx.Assign("S5", "S5_175", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_177_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line151"), ctx.GetValue("S5", "S5_173"));
  ctx.Assign("S5", "S5_177", ctx.CurrentMultiple(), share);
}

// Quebec's share is not floored: Quebec taxes it on its own return. A return
// filed for Quebec (jurisdiction code 13) without entries keeps it all.
void S5T22025::S5_S5_178_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line011");
  const Decimal share = established ? allocated(ctx, ctx.GetValue("S5", "S5_175"), ctx.GetValue("S5", "S5_177"))
                                    : wholeIncomeIfJurisdiction(ctx, 13);
  ctx.Assign("S5", "S5_178", ctx.CurrentMultiple(), share);
}

// --- Ont (lines 013, 113 and 153).
void S5T22025::S5_S5_180_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5Line153"));
  ctx.AssignBool("S5", "S5_180", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_182_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line013"));
  ctx.Assign("S5", "S5_182", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_184_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5_182"), 0);
  ctx.Assign("S5", "S5_184", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_186_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line153"), ctx.GetValue("S5", "S5_182"));
  ctx.Assign("S5", "S5_186", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_187_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_184"), ctx.GetValue("S5", "S5_186"));
  ctx.Assign("S5", "S5_187", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for Ont (jurisdiction code 5).
void S5T22025::S5_S5_195_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line013");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_187")) : wholeIncomeIfJurisdiction(ctx, 5);
  ctx.Assign("S5", "S5_195", ctx.CurrentMultiple(), share);
}

// --- Man. (lines 015, 115 and 155).
void S5T22025::S5_S5_198_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line115"), ctx.GetValue("S5", "S5Line155"));
  ctx.AssignBool("S5", "S5_198", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_203_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line015"));
  ctx.Assign("S5", "S5_203", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_205_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line115"), ctx.GetValue("S5", "S5_203"), 2);
  ctx.Assign("S5", "S5_205", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_207_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line155"), ctx.GetValue("S5", "S5_203"));
  ctx.Assign("S5", "S5_207", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_208_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_205"), ctx.GetValue("S5", "S5_207"));
  ctx.Assign("S5", "S5_208", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for Man. (jurisdiction code 6).
void S5T22025::S5_S5_217_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line015");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_208")) : wholeIncomeIfJurisdiction(ctx, 6);
  ctx.Assign("S5", "S5_217", ctx.CurrentMultiple(), share);
}

// --- Sask. (lines 017, 117 and 157).
void S5T22025::S5_S5_223_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line117"), ctx.GetValue("S5", "S5Line157"));
  ctx.AssignBool("S5", "S5_223", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_228_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line017"));
  ctx.Assign("S5", "S5_228", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_230_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line117"), ctx.GetValue("S5", "S5_228"), 2);
  ctx.Assign("S5", "S5_230", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_232_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line157"), ctx.GetValue("S5", "S5_228"));
  ctx.Assign("S5", "S5_232", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_233_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_230"), ctx.GetValue("S5", "S5_232"));
  ctx.Assign("S5", "S5_233", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for Sask. (jurisdiction code 7).
void S5T22025::S5_S5_242_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line017");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_233")) : wholeIncomeIfJurisdiction(ctx, 7);
  ctx.Assign("S5", "S5_242", ctx.CurrentMultiple(), share);
}

// --- Alta. (lines 019, 119 and 159).
void S5T22025::S5_S5_248_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line119"), ctx.GetValue("S5", "S5Line159"));
  ctx.AssignBool("S5", "S5_248", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_250_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line019"));
  ctx.Assign("S5", "S5_250", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_252_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line119"), ctx.GetValue("S5", "S5_250"), 0);
  ctx.Assign("S5", "S5_252", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_254_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line159"), ctx.GetValue("S5", "S5_250"));
  ctx.Assign("S5", "S5_254", ctx.CurrentMultiple(), share);
}

// Alberta's share is taxed on the Alberta return; a return filed for Alberta
// (jurisdiction code 8) without salaries or revenue keeps it all.
void S5T22025::S5_AlbTaxableIncome_Script(ExecutionContext& ctx) {
  const Decimal salaries = ctx.GetValue("S5", "S5_252");
  const Decimal revenue = ctx.GetValue("S5", "S5_254");
  const bool shared = ctx.ToBool(salaries) || ctx.ToBool(revenue);
  const Decimal share = shared ? allocated(ctx, salaries, revenue) : wholeIncomeIfJurisdiction(ctx, 8);
  ctx.Assign("S5", "AlbTaxableIncome", ctx.CurrentMultiple(), share);
}

// --- BC (lines 021, 121 and 161).
void S5T22025::S5_S5_258_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line121"), ctx.GetValue("S5", "S5Line161"));
  ctx.AssignBool("S5", "S5_258", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_265_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line021"));
  ctx.Assign("S5", "S5_265", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_267_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line121"), ctx.GetValue("S5", "S5_265"), 2);
  ctx.Assign("S5", "S5_267", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_269_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line161"), ctx.GetValue("S5", "S5_265"));
  ctx.Assign("S5", "S5_269", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_270_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_267"), ctx.GetValue("S5", "S5_269"));
  ctx.Assign("S5", "S5_270", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for BC (jurisdiction code 9).
void S5T22025::S5_S5_279_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line021");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_270")) : wholeIncomeIfJurisdiction(ctx, 9);
  ctx.Assign("S5", "S5_279", ctx.CurrentMultiple(), share);
}

// --- Yukon (lines 023, 123 and 163).
void S5T22025::S5_S5_285_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line123"), ctx.GetValue("S5", "S5Line163"));
  ctx.AssignBool("S5", "S5_285", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_290_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line023"));
  ctx.Assign("S5", "S5_290", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_292_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line123"), ctx.GetValue("S5", "S5_290"), 2);
  ctx.Assign("S5", "S5_292", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_294_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line163"), ctx.GetValue("S5", "S5_290"));
  ctx.Assign("S5", "S5_294", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_295_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_292"), ctx.GetValue("S5", "S5_294"));
  ctx.Assign("S5", "S5_295", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for Yukon (jurisdiction code 10).
void S5T22025::S5_S5_304_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line023");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_295")) : wholeIncomeIfJurisdiction(ctx, 10);
  ctx.Assign("S5", "S5_304", ctx.CurrentMultiple(), share);
}

// --- NWT (lines 025, 125 and 165).
void S5T22025::S5_S5_311_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line125"), ctx.GetValue("S5", "S5Line165"));
  ctx.AssignBool("S5", "S5_311", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_316_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line025"));
  ctx.Assign("S5", "S5_316", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_318_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line125"), ctx.GetValue("S5", "S5_316"), 0);
  ctx.Assign("S5", "S5_318", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_320_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line165"), ctx.GetValue("S5", "S5_316"));
  ctx.Assign("S5", "S5_320", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_321_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_318"), ctx.GetValue("S5", "S5_320"));
  ctx.Assign("S5", "S5_321", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for NWT (jurisdiction code 11).
void S5T22025::S5_S5_330_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line025");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_321")) : wholeIncomeIfJurisdiction(ctx, 11);
  ctx.Assign("S5", "S5_330", ctx.CurrentMultiple(), share);
}

// --- Nvt. (lines 026, 126 and 166).
void S5T22025::S5_S5_337_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line126"), ctx.GetValue("S5", "S5Line166"));
  ctx.AssignBool("S5", "S5_337", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_342_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line026"));
  ctx.Assign("S5", "S5_342", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_344_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line126"), ctx.GetValue("S5", "S5_342"), 0);
  ctx.Assign("S5", "S5_344", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_346_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line166"), ctx.GetValue("S5", "S5_342"));
  ctx.Assign("S5", "S5_346", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_347_Script(ExecutionContext& ctx) {
  const Decimal ratio = allocationRatio(ctx, ctx.GetValue("S5", "S5_344"), ctx.GetValue("S5", "S5_346"));
  ctx.Assign("S5", "S5_347", ctx.CurrentMultiple(), ratio);
}

// Column F: the share of a jurisdiction with a permanent establishment, or
// all of taxable income on a return filed for Nvt. (jurisdiction code 19).
void S5T22025::S5_S5_356_Script(ExecutionContext& ctx) {
  const bool established = ctx.GetValueBool("S5", "S5Line026");
  const Decimal share =
      established ? shareOfIncome(ctx, ctx.GetValue("S5", "S5_347")) : wholeIncomeIfJurisdiction(ctx, 19);
  ctx.Assign("S5", "S5_356", ctx.CurrentMultiple(), share);
}

// --- Outside (lines 027, 127 and 167).
void S5T22025::S5_S5_363_Script(ExecutionContext& ctx) {
  const Decimal salariesAndRevenue = ctx.add(ctx.GetValue("S5", "S5Line127"), ctx.GetValue("S5", "S5Line167"));
  ctx.AssignBool("S5", "S5_363", ctx.CurrentMultiple(), ctx.gt(salariesAndRevenue, 0.0));
}

void S5T22025::S5_S5_365_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.ToDecimalBool(ctx.GetValueBool("S5", "S5Line027"));
  ctx.Assign("S5", "S5_365", ctx.CurrentMultiple(), ctx.multiply(taxableIncome(ctx), ticked));
}

void S5T22025::S5_S5_367_Script(ExecutionContext& ctx) {
  const Decimal share = salariesShare(ctx, ctx.GetValue("S5", "S5Line127"), ctx.GetValue("S5", "S5_365"), 0);
  ctx.Assign("S5", "S5_367", ctx.CurrentMultiple(), share);
}

void S5T22025::S5_S5_369_Script(ExecutionContext& ctx) {
  const Decimal share = revenueShare(ctx, ctx.GetValue("S5", "S5Line167"), ctx.GetValue("S5", "S5_365"));
  ctx.Assign("S5", "S5_369", ctx.CurrentMultiple(), share);
}

// Taxable income earned outside Canada.
void S5T22025::S5_ForeignTaxableIncome_Script(ExecutionContext& ctx) {
  const Decimal share = allocated(ctx, ctx.GetValue("S5", "S5_367"), ctx.GetValue("S5", "S5_369"));
  ctx.Assign("S5", "ForeignTaxableIncome", ctx.CurrentMultiple(), share);
}

}  // namespace sabrenix
