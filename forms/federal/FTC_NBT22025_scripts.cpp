// Scripts of the non-business foreign tax credit workchart: the country's
// income and tax, the section 20(12) deduction, its Schedule 21 Part 1 row,
// the tax left for the provinces, running totals and the pages it feeds.
#include "federal/FTC_NBT22025.h"

#include "federal/foreign_tax_credit_pages.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Copy counter and the pages this workchart feeds.

// The copy's page number: 1 on the first copy, one more on each further copy.
void FTC_NBT22025::FTC_NB_NBFTCPage_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_NB", "NBFTCPage"), 1.0));
}

// One provincial foreign tax credit page per country copy.
void FTC_NBT22025::FTC_NB_seePageFunctionField62_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludeMultiples("S21_4", ctx.GetValue("FTC_NB", "NBFTCPage")));
}

// The provincial page once the copy has a country, income and tax. A copy
// without them asks nothing: the engine keeps the last request about a form,
// so asking to leave the page out would take it from the earlier countries.
void FTC_NBT22025::FTC_NB_seePageFunctionField63_Script(ExecutionContext& ctx) {
  const bool hasCountry = !ctx.IfBlank(ctx.GetValueStr("FTC_NB", "NBFTCCode"));
  const bool hasIncome = ctx.gt(ctx.GetValue("FTC_NB", "FTCNB_Income"), 0.0);
  const bool hasTax = ctx.gt(ctx.GetValue("FTC_NB", "FTCNB_TaxPaid"), 0.0);
  bound_element::assignFlag(ctx, hasCountry && hasIncome && hasTax && ctx.IncludePage(true, "S21_4"));
}

// Schedule 21 once the copy reports foreign tax. A copy without tax asks
// nothing, so it never takes the schedule from another copy, the business
// workchart or the logging tax credit (the last request about a form stands).
void FTC_NBT22025::FTC_NB_seePageFunctionField56_Script(ExecutionContext& ctx) {
  const bool hasTax = ctx.gt(ctx.GetValue("FTC_NB", "FTCNB_TaxPaid"), 0.0);
  bound_element::assignFlag(ctx, hasTax && ctx.IncludePage(true, "S21"));
}

// As many copies of Schedule 21 as the countries of both workcharts need.
void FTC_NBT22025::FTC_NB_seePageFunctionField57_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludeMultiples("S21", foreign_tax_credit::scheduleCopiesNeeded(ctx)));
}

// Alberta's foreign investment income tax credit once the copy reports
// foreign tax; as for Schedule 21, a copy without tax asks nothing.
void FTC_NBT22025::FTC_NB_FTC_NB_150_Script(ExecutionContext& ctx) {
  const bool hasTax = ctx.gt(ctx.GetValue("FTC_NB", "FTCNB_TaxPaid"), 0.0);
  bound_element::assignFlag(ctx, hasTax && ctx.IncludePage(true, "AT201"));
}

void FTC_NBT22025::FTC_NB_FTC_NB_151_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludeMultiples("AT201", foreign_tax_credit::scheduleCopiesNeeded(ctx)));
}

// --- Heading and version stamp.
void FTC_NBT22025::FTC_NB_FTC_NB_155_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void FTC_NBT22025::FTC_NB_FTC_NB_156_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }
void FTC_NBT22025::FTC_NB_FTC_NB_157_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
void FTC_NBT22025::FTC_NB_FTC_NB_152_Script(ExecutionContext& ctx) { bound_element::assignText(ctx, versionStampWithBuild(ctx)); }

// --- Lines A and B: the slips' amounts enter the first country copy only.

void FTC_NBT22025::FTC_NB_FTCNB_IncomeTSlips_Script(ExecutionContext& ctx) {
  const Decimal t3 = ctx.GetValue("T3Summary_1", "T3Sum_B25");
  const Decimal t5 = ctx.GetValue("T5Summary_1", "T5Sum_B15");
  const Decimal firstCopy = ctx.ToDecimalBool(ctx.CurrentMultiple() == 0);
  bound_element::assignAmount(ctx, ctx.multiply(ctx.add(t3, t5), firstCopy));
}

// "Total foreign income": slips plus the income entered.
void FTC_NBT22025::FTC_NB_FTCNB_Income_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTCNB_IncomeTSlips"), ctx.GetValue("FTC_NB", "NBFTIncome")));
}

void FTC_NBT22025::FTC_NB_FTCNB_TSlips_Script(ExecutionContext& ctx) {
  const Decimal t3 = ctx.GetValue("T3Summary_1", "T3Sum_B34");
  const Decimal t5 = ctx.GetValue("T5Summary_1", "T5Sum_B16");
  const Decimal firstCopy = ctx.ToDecimalBool(ctx.CurrentMultiple() == 0);
  bound_element::assignAmount(ctx, ctx.multiply(ctx.add(t3, t5), firstCopy));
}

// "Total foreign tax paid": slips plus the tax entered.
void FTC_NBT22025::FTC_NB_FTCNB_TaxPaid_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "FTCNB_TSlips"), ctx.GetValue("FTC_NB", "NBFTaxPaid")));
}

// Line C claimed: the elected amount when its box is ticked, else the unused
// credit when that box is, never below 0 nor above the country's total tax.
void FTC_NBT22025::FTC_NB_Alloc2012_Script(ExecutionContext& ctx) {
  const bool claimElected = ctx.GetValueBool("FTC_NB", "FTC_NB_6");
  const bool claimUnused = ctx.GetValueBool("FTC_NB", "FTC_NB_8");
  const Decimal elected = ctx.GetValue("FTC_NB", "FTC_NB_7");
  const Decimal unused = ctx.GetValue("FTC_NB", "FTC_NB_145");
  const Decimal taxPaid = ctx.GetValue("FTC_NB", "FTCNB_TaxPaid");
  const Decimal chosen = claimElected ? elected : (claimUnused ? unused : Decimal());
  bound_element::assignAmount(ctx, ctx.Minimum({taxPaid, ctx.Maximum(0, {chosen})}));
}

// The section 20(12) deduction over all copies so far (to Schedule 1).
void FTC_NBT22025::FTC_NB_Used2012_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_NB", "Used2012"), ctx.GetValue("FTC_NB", "Alloc2012")));
}

// --- Schedule 21 Part 1 row of the country.

// Column 1E: tax paid less the part deducted under subsection 20(12).
void FTC_NBT22025::FTC_NB_S21_ColECalc_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_NB", "FTCNB_TaxPaid"), ctx.GetValue("FTC_NB", "Alloc2012")));
}

// Column 1H: income x 1G / 1F to the dollar, at most 1G; 0 without adjusted net income.
void FTC_NBT22025::FTC_NB_S21_ColHCalc_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("FTC_NB", "FTCNB_Income");
  const Decimal line1F = ctx.GetValue("S21", "S21_57");
  const Decimal line1G = ctx.GetValue("S21", "S21_59");
  if (!ctx.ToBool(line1F)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  const Decimal prorated = ctx.Round(ctx.Divide(ctx.multiply(income, line1G), line1F), 0);
  bound_element::assignAmount(ctx, ctx.Minimum({prorated, line1G}));
}

// Column 1I: the least of 1E, 1H and the federal room the earlier copies left.
// A credit never adds tax: a net foreign loss (negative 1H) or a deduction
// above the tax (negative 1E) gives no credit rather than a negative one.
void FTC_NBT22025::FTC_NB_S21_ColEyeCalc_Script(ExecutionContext& ctx) {
  const Decimal columnE = ctx.GetValue("FTC_NB", "S21_ColECalc");
  const Decimal columnH = ctx.GetValue("FTC_NB", "S21_ColHCalc");
  const Decimal room = ctx.GetValue("T2_7", "NBFTCRoom");
  const Decimal usedEarlier = ctx.GetPrevious("FTC_NB", "S21_ColEyeTotalCalc");
  const Decimal least = ctx.Minimum({columnE, columnH, ctx.Maximum(0, {ctx.subtract(room, usedEarlier)})});
  bound_element::assignAmount(ctx, ctx.Maximum(0, {least}));
}

void FTC_NBT22025::FTC_NB_S21_ColEyeTotalCalc_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_NB", "S21_ColEyeCalc"), ctx.GetPrevious("FTC_NB", "S21_ColEyeTotalCalc")));
}

// The credit T2 line 405 takes: income x (line 610 less T2 line 604) / line 600
// to the dollar, at most column 1E; 0 without adjusted net income.
void FTC_NBT22025::FTC_NB_Line405_Line632_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("FTC_NB", "FTCNB_Income");
  const Decimal line600 = ctx.GetValue("S21_3", "FFTCNI");
  const Decimal line610 = ctx.GetValue("S21_3", "Part1TaxFNBITC");
  const Decimal line604 = ctx.GetValue("T2_7", "Line604");
  const Decimal columnE = ctx.GetValue("FTC_NB", "S21_ColECalc");
  if (!ctx.ToBool(line600)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  const Decimal prorated = ctx.Round(ctx.Divide(ctx.multiply(income, ctx.subtract(line610, line604)), line600), 0);
  bound_element::assignAmount(ctx, ctx.Minimum({prorated, columnE}));
}

// --- Lines (C) and (K).

// (C): taxable income allocated to the provinces (Schedule 5 leaves out the part
// earned outside Canada); without Schedule 5, the whole taxable income.
void FTC_NBT22025::FTC_NB_FTC_NB_15_Script(ExecutionContext& ctx) {
  const bool hasSchedule5 = ctx.IfForm("S5");
  bound_element::assignAmount(ctx, hasSchedule5 ? ctx.GetValue("S5", "CdnTaxableIncome") : ctx.GetValue("T2_3", "TaxableIncome"));
}

// (K): foreign tax less the federal credit and the line 130 amount, not below 0.
void FTC_NBT22025::FTC_NB_FTC_NB_21_Script(ExecutionContext& ctx) {
  const Decimal lineH = ctx.GetValue("FTC_NB", "FTC_NB_17");
  const Decimal lineI = ctx.GetValue("FTC_NB", "FTC_NB_18");
  const Decimal line130 = ctx.GetValue("FTC_NB", "FTC_NB_19");
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.subtract(lineH, lineI), line130)}));
}

void FTC_NBT22025::FTC_NB_NetPFTCAvailable_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_NB", "NetPFTCAvailable"), ctx.GetValue("FTC_NB", "FTC_NB_21")));
}

// --- Country totals and running totals.

// Total provincial credit for the country: column (N) over the thirteen rows.
void FTC_NBT22025::FTC_NB_FTC_NB_144_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(
      ctx, ctx.Sum("FTC_NB", {ctx.GetValue("FTC_NB", "FTC_NB_31"), ctx.GetValue("FTC_NB", "FTC_NB_40"), ctx.GetValue("FTC_NB", "FTC_NB_49"),
                              ctx.GetValue("FTC_NB", "FTC_NB_58"), ctx.GetValue("FTC_NB", "FTC_NB_67"), ctx.GetValue("FTC_NB", "FTC_NB_76"),
                              ctx.GetValue("FTC_NB", "FTC_NB_85"), ctx.GetValue("FTC_NB", "FTC_NB_94"), ctx.GetValue("FTC_NB", "FTC_NB_103"),
                              ctx.GetValue("FTC_NB", "FTC_NB_112"), ctx.GetValue("FTC_NB", "FTC_NB_121"), ctx.GetValue("FTC_NB", "FTC_NB_130"),
                              ctx.GetValue("FTC_NB", "FTC_NB_139")}));
}

// Unused credit of the country: the tax entered (not from slips) less the
// federal and provincial credits, not below 0.
void FTC_NBT22025::FTC_NB_FTC_NB_145_Script(ExecutionContext& ctx) {
  const Decimal taxEntered = ctx.GetValue("FTC_NB", "NBFTaxPaid");
  const Decimal federal = ctx.GetValue("FTC_NB", "NBFTCAllowed");
  const Decimal provincial = ctx.GetValue("FTC_NB", "FTC_NB_144");
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(taxEntered, ctx.add(federal, provincial))}));
}

void FTC_NBT22025::FTC_NB_TotalSection2012_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_NB", "TotalSection2012"), ctx.GetValue("FTC_NB", "FTC_NB_145")));
}

// Provincial credit carried forward from the earlier copies.
void FTC_NBT22025::FTC_NB_FTC_NB_147_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetPrevious("FTC_NB", "ProvNBFTC"));
}

// Running provincial credit without Quebec, Ontario and Alberta, which take
// their credits on their own returns and schedules.
void FTC_NBT22025::FTC_NB_ProvNBFTC_Script(ExecutionContext& ctx) {
  const Decimal carried = ctx.GetValue("FTC_NB", "FTC_NB_147");
  const Decimal country = ctx.GetValue("FTC_NB", "FTC_NB_144");
  const Decimal quebec = ctx.GetValue("FTC_NB", "FTC_NB_67");
  const Decimal ontario = ctx.GetValue("FTC_NB", "FTC_NB_76");
  const Decimal alberta = ctx.GetValue("FTC_NB", "FTC_NB_103");
  bound_element::assignAmount(ctx, ctx.subtract(ctx.add(carried, country), ctx.add(ctx.add(quebec, ontario), alberta)));
}

// A copy with income but no country; the flag carries on through later copies
// that have no country either.
void FTC_NBT22025::FTC_NB_BadNBFTC_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("FTC_NB", "BadNBFTC"));
  const bool hasIncome = ctx.gt(ctx.GetValue("FTC_NB", "FTCNB_Income"), 0.0);
  const bool noCountry = ctx.IfBlank(ctx.GetValueStr("FTC_NB", "NBFTCCode"));
  bound_element::assignFlag(ctx, (flaggedEarlier || hasIncome) && noCountry);
}

// The copy prints with the return when it carries a provincial credit.
void FTC_NBT22025::FTC_NB_FTC_NB_154_Script(ExecutionContext& ctx) {
  const bool printReturn = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  bound_element::assignFlag(ctx, printReturn && ctx.ToBool(ctx.GetValue("FTC_NB", "ProvNBFTC")));
}

}  // namespace sabrenix
