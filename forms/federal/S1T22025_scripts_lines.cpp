// Scripts of Schedule 1 page 1: the header, the addition and deduction
// lines, amounts A to C, the Miscellaneous band, the print flag and footer.
#include "federal/S1T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The net gain (positive) or loss (negative) on disposal of assets over all
// operations: the GIFI realized gains plus the farm gains and losses.
Decimal netGainOnDisposal(ExecutionContext& ctx) {
  const Decimal realized = ctx.SumAllCondionally("G8299_1", "G8299_Realizedgain", "", "=", 0);
  const Decimal farm = ctx.SumAllCondionally("G9659_1", "G9659_9609", "", "=", 0);
  return ctx.add(realized, farm);
}

}  // namespace

// --- Header and working amounts.

// Net income before the patronage dividend deduction: amount B less the
// deductions other than lines 407, 416 and 418 (Schedule 16 reads it).
void S1T22025::S1_NIPrePatronage_Script(ExecutionContext& ctx) {
  const Decimal netEarnings = ctx.GetValue("S1", "NetEarnings");
  const Decimal line500 = ctx.GetValue("S1", "S1_38");
  const Decimal disposalsAndCapital =
      ctx.Sum("S1", {ctx.GetValue("S1", "S1Line401"), ctx.GetValue("S1", "S1Line402"), ctx.GetValue("S1", "S1CCA"),
                     ctx.GetValue("S1", "S1Line404"), ctx.GetValue("S1", "S1Line406")});
  const Decimal otherDeductions =
      ctx.Sum("S1", {ctx.GetValue("S1", "S1Line499"), ctx.GetValue("S1", "S1Line408"), ctx.GetValue("S1", "S1Line409"),
                     ctx.GetValue("S1", "S1Line410"), ctx.GetValue("S1", "S1Line411"), ctx.GetValue("S1", "S1Line413"),
                     ctx.GetValue("S1", "S1LessReserves")});
  const Decimal line417 = ctx.GetValue("S1", "S1Line417");
  const Decimal amountB = ctx.add(netEarnings, line500);
  const Decimal result = ctx.subtract(ctx.subtract(amountB, ctx.add(disposalsAndCapital, otherDeductions)), line417);
  ctx.Assign("S1", "NIPrePatronage", ctx.CurrentMultiple(), result);
}

// Net income before the patronage deduction less line 416 (page 3 reads it
// for the resource deductions).
void S1T22025::S1_NIPreLine499_Script(ExecutionContext& ctx) {
  const Decimal prePatronage = ctx.GetValue("S1", "NIPrePatronage");
  const Decimal line416 = ctx.GetValue("S1", "S1Line416");
  ctx.Assign("S1", "NIPreLine499", ctx.CurrentMultiple(), ctx.subtract(prePatronage, line416));
}

// Corporation's name.
void S1T22025::S1_seeCalc1148_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S1", "seeCalc1148", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

// Business Number: the number and its RC program account.
void S1T22025::S1_seeCalc1149_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S1", "seeCalc1149", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

// Tax year end.
void S1T22025::S1_seeCalc1150_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "seeCalc1150", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// Amount A (default): net income (loss) after taxes and extraordinary items
// per the GIFI income statement (code 9999).
void S1T22025::S1_NetEarnings_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "NetEarnings", ctx.CurrentMultiple(), ctx.GetValue("G140", "G140_G9999"));
}

// --- Additions.

// Line 104: amortization of tangible assets, over every operation's
// expenses, farm expenses and cost of sales.
void S1T22025::S1_S1Line104_Script(ExecutionContext& ctx) {
  const Decimal expenses = ctx.SumAllCondionally("G9367", "G9367_8670", "", "=", 0);
  const Decimal farm = ctx.SumAllCondionally("G9898_1", "G9898_G9791", "", "=", 0);
  const Decimal costOfSales = ctx.SumAllCondionally("G8518", "G8518_8459", "", "=", 0);
  ctx.Assign("S1", "S1Line104", ctx.CurrentMultiple(), ctx.add(ctx.add(expenses, farm), costOfSales));
}

// Line 105: amortization of natural resource assets.
void S1T22025::S1_S1Line105_Script(ExecutionContext& ctx) {
  const Decimal expenses = ctx.SumAllCondionally("G9367", "G9367_8650", "", "=", 0);
  const Decimal costOfSales = ctx.SumAllCondionally("G8518", "G8518_8460", "", "=", 0);
  ctx.Assign("S1", "S1Line105", ctx.CurrentMultiple(), ctx.add(expenses, costOfSales));
}

// Line 106: amortization of intangible assets.
void S1T22025::S1_S1Line106_Script(ExecutionContext& ctx) {
  const Decimal expenses = ctx.SumAllCondionally("G9367", "G9367_8570", "", "=", 0);
  const Decimal farm = ctx.SumAllCondionally("G9898_1", "G9898_G9832", "", "=", 0);
  ctx.Assign("S1", "S1Line106", ctx.CurrentMultiple(), ctx.add(expenses, farm));
}

// Line 110: the net loss in equity of subsidiaries and affiliates over all
// operations, as a positive amount (net income goes to line 306).
void S1T22025::S1_S1Line110_Script(ExecutionContext& ctx) {
  const Decimal equity = ctx.SumAllCondionally("G8299_1", "G8299_8232", "", "=", 0);
  ctx.Assign("S1", "S1Line110", ctx.CurrentMultiple(), ctx.Absolute(ctx.Minimum(0.0, {equity})));
}

// Line 111: a net loss on disposal of assets, as a positive amount.
void S1T22025::S1_S1Line111_Script(ExecutionContext& ctx) {
  const Decimal net = netGainOnDisposal(ctx);
  ctx.Assign("S1", "S1Line111", ctx.CurrentMultiple(), ctx.Absolute(ctx.Minimum(0.0, {net})));
}

// Line 112: the gifts of Schedule 2 deducted in the books are added back:
// charitable donations (line 210), cultural property (410), ecological land (520).
void S1T22025::S1_S1Line112_Script(ExecutionContext& ctx) {
  const Decimal charities = ctx.GetValue("S2", "S2Line210");
  const Decimal cultural = ctx.GetValue("S2_3", "S2Line410");
  const Decimal ecological = ctx.GetValue("S2_3", "S2Line520");
  ctx.Assign("S1", "S1Line112", ctx.CurrentMultiple(), ctx.add(ecological, ctx.add(charities, cultural)));
}

// Line 114 (default): the political contributions entered for the
// provincial and territorial political contribution credits.
void S1T22025::S1_S1Line114_Script(ExecutionContext& ctx) {
  Decimal total = ctx.GetValue("S5_5", "S5Line890");
  total = ctx.add(total, ctx.GetValue("S5_2", "S5Line891"));
  total = ctx.add(total, ctx.GetValue("S5_3", "S5Line893"));
  total = ctx.add(total, ctx.GetValue("S525", "S525Line120"));
  total = ctx.add(total, ctx.GetValue("S5_7", "S5Line897"));
  total = ctx.add(total, ctx.GetValue("S5_7", "S5Line898"));
  total = ctx.add(total, ctx.GetValue("S5_7", "S5Line899"));
  ctx.Assign("S1", "S1Line114", ctx.CurrentMultiple(), total);
}

// Line 118: research expenditures deducted in the books: the GIFI research
// and development expense when positive, else Form T661's total.
void S1T22025::S1_S1Line118_Script(ExecutionContext& ctx) {
  const Decimal research = ctx.SumAllCondionally("G9367_2", "G9367_9282", "", "=", 0);
  const Decimal t661Total = ctx.GetValue("T661_4", "S32Line380");
  ctx.Assign("S1", "S1Line118", ctx.CurrentMultiple(), ctx.gt(research, 0.0) ? research : t661Total);
}

// Total meals and entertainment (default): the GIFI code 8523 over all operations.
void S1T22025::S1_S1_26_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "S1_26", ctx.CurrentMultiple(), ctx.SumAllCondionally("G9367", "G9367_8523", "", "=", 0));
}

// Line 121: the non-deductible half of meals and entertainment, in whole dollars.
void S1T22025::S1_S1Meals_Script(ExecutionContext& ctx) {
  const Decimal meals = ctx.GetValue("S1", "S1_26");
  ctx.Assign("S1", "S1Meals", ctx.CurrentMultiple(), ctx.Round(ctx.Divide(meals, 2.0), 0));  // 50 % deductible
}

// Line 500: total of the additions.
void S1T22025::S1_S1Line500_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1", {ctx.GetValue("S1", "S1_129"),         ctx.GetValue("S1", "S1_130"),        ctx.GetValue("S1", "S1_131"),
             ctx.GetValue("S1", "S1_132"),         ctx.GetValue("S1", "S1Line101"),     ctx.GetValue("S1", "S1Line102"),
             ctx.GetValue("S1", "S1Line103"),      ctx.GetValue("S1", "S1Line104"),     ctx.GetValue("S1", "S1Line105"),
             ctx.GetValue("S1", "S1Line106"),      ctx.GetValue("S1", "S1Line107"),     ctx.GetValue("S1", "S1Line110"),
             ctx.GetValue("S1", "S1Line111"),      ctx.GetValue("S1", "S1Line112"),     ctx.GetValue("S1", "S1CapitalGains"),
             ctx.GetValue("S1", "S1Line114"),      ctx.GetValue("S1", "S1Line115"),     ctx.GetValue("S1", "S1Line116"),
             ctx.GetValue("S1", "S1Line117"),      ctx.GetValue("S1", "S1Line118"),     ctx.GetValue("S1", "S1Line119"),
             ctx.GetValue("S1", "S1Line120"),      ctx.GetValue("S1", "S1Meals"),       ctx.GetValue("S1", "S1Line122"),
             ctx.GetValue("S1", "S1Line123"),      ctx.GetValue("S1", "S1Line124"),     ctx.GetValue("S1", "S1Line125"),
             ctx.GetValue("S1", "S1AddReserves"),  ctx.GetValue("S1", "S1Line127"),     ctx.GetValue("S1", "S1Line128"),
             ctx.GetValue("S1", "S1Line199")});
  ctx.Assign("S1", "S1Line500", ctx.CurrentMultiple(), total);
}

// Amount B: amount A plus line 500.
void S1T22025::S1_seeCalc567_Script(ExecutionContext& ctx) {
  const Decimal netEarnings = ctx.GetValue("S1", "NetEarnings");
  const Decimal line500 = ctx.GetValue("S1", "S1Line500");
  ctx.Assign("S1", "seeCalc567", ctx.CurrentMultiple(), ctx.add(netEarnings, line500));
}

// --- Deductions and amount C.

// Line 401: a net gain on disposal of assets per the financial statements.
void S1T22025::S1_S1Line401_Script(ExecutionContext& ctx) {
  const Decimal net = netGainOnDisposal(ctx);
  ctx.Assign("S1", "S1Line401", ctx.CurrentMultiple(), ctx.Maximum(0.0, {net}));
}

// Line 406: the allowable business investment loss of Schedule 6, which
// holds it as a negative amount.
void S1T22025::S1_S1Line406_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "S1Line406", ctx.CurrentMultiple(), ctx.negate(ctx.GetValue("S6_3", "ABIL")));
}

// Line 411: SR&ED expenditures claimed in the year (Form T661 line 460), not below 0.
void S1T22025::S1_S1Line411_Script(ExecutionContext& ctx) {
  const Decimal line455 = ctx.GetValue("T661_4", "S32Line455");
  const Decimal line460 = ctx.GetValue("T661_4", "S32Line460");
  ctx.Assign("S1", "S1Line411", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.Minimum({line455, line460})}));
}

// Line 510: total of the deductions.
void S1T22025::S1_S1Line510_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1", {ctx.GetValue("S1", "S1Line418"), ctx.GetValue("S1", "S1Line401"),      ctx.GetValue("S1", "S1Line402"),
             ctx.GetValue("S1", "S1CCA"),     ctx.GetValue("S1", "S1Line404"),      ctx.GetValue("S1", "S1Line406"),
             ctx.GetValue("S1", "Section2012"), ctx.GetValue("S1", "S1Line408"),    ctx.GetValue("S1", "S1Line409"),
             ctx.GetValue("S1", "S1Line410"), ctx.GetValue("S1", "S1Line411"),      ctx.GetValue("S1", "S1Line413"),
             ctx.GetValue("S1", "S1LessReserves"), ctx.GetValue("S1", "S1Line416"), ctx.GetValue("S1", "S1Line417"),
             ctx.GetValue("S1", "S1Line499")});
  ctx.Assign("S1", "S1Line510", ctx.CurrentMultiple(), total);
}

// Amount C: net income (loss) for income tax purposes, amount B less line
// 510, with no floor (T2 line 300 copies it).
void S1T22025::S1_NetIncome_Script(ExecutionContext& ctx) {
  const Decimal netEarnings = ctx.GetValue("S1", "NetEarnings");
  const Decimal additions = ctx.GetValue("S1", "S1_38");
  const Decimal deductions = ctx.GetValue("S1", "S1_62");
  ctx.Assign("S1", "NetIncome", ctx.CurrentMultiple(), ctx.subtract(ctx.add(netEarnings, additions), deductions));
}

// --- Miscellaneous band, print flag and footer.

// The Miscellaneous band is shown on screen only, never printed.
void S1T22025::S1_seeFlexDoNotPrintLine17_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1", "seeFlexDoNotPrintLine17", ctx.CurrentMultiple(), false);
}

// Gross revenue: total revenue and total farm revenue over all operations,
// in whole dollars rounded down.
void S1T22025::S1_GrossRevenue_Script(ExecutionContext& ctx) {
  const Decimal revenue = ctx.SumAllCondionally("G8299_1", "G8299_8299", "", "=", 0);
  const Decimal farmRevenue = ctx.SumAllCondionally("G9659_1", "G9659_9659", "", "=", 0);
  ctx.Assign("S1", "GrossRevenue", ctx.CurrentMultiple(), ctx.Floor(ctx.add(revenue, farmRevenue)));
}

// A restricted farm loss: a farm loss the user marks as restricted.
void S1T22025::S1_RFL_Script(ExecutionContext& ctx) {
  const Decimal farmIncome = ctx.GetValue("S1", "FarmIncome");
  const bool marked = ctx.GetValueBool("S1", "S1_67");
  ctx.AssignBool("S1", "RFL", ctx.CurrentMultiple(), ctx.lt(farmIncome, 0.0) && marked);
}

// Farm income (or loss) included in net income, in whole dollars.
void S1T22025::S1_FarmIncome_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "FarmIncome", ctx.CurrentMultiple(), ctx.Round(ctx.GetValue("G125", "G125_9899"), 0));
}

// The schedule prints when net income, an addition or a deduction is not 0.
void S1T22025::S1_PrintS1_1_Script(ExecutionContext& ctx) {
  const bool netIncome = ctx.notEquals(ctx.GetValue("S1", "NetIncome"), 0.0);
  const bool additions = ctx.notEquals(ctx.GetValue("S1_2", "S1Additions"), 0.0);
  const bool otherDeductions = ctx.notEquals(ctx.GetValue("S1_3", "S1Line396"), 0.0);
  const bool line500 = ctx.notEquals(ctx.GetValue("S1", "S1Line500"), 0.0);
  const bool line510 = ctx.notEquals(ctx.GetValue("S1", "S1Line510"), 0.0);
  ctx.AssignBool("S1", "PrintS1_1", ctx.CurrentMultiple(), netIncome || additions || otherDeductions || line500 || line510);
}

// Version stamp of the footer.
void S1T22025::S1_S1_71_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S1", "S1_71", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
