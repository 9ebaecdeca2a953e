// Scripts of the business foreign tax credit workchart: the country's income
// and tax, the carry-over lines C to O, its Schedule 21 Part 2 columns, the
// pages it feeds and its flags.
#include "federal/FTC_BusT22025.h"

#include "federal/foreign_tax_credit_pages.h"
#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Heading, copy number and version stamp.
void FTC_BusT22025::FTC_Bus_FTC_Bus_81_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_82_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_83_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_79_Script(ExecutionContext& ctx) { bound_element::assignText(ctx, versionStampWithBuild(ctx)); }

// The copy's running number, under which page 2 of Schedule 21 reads it.
void FTC_BusT22025::FTC_Bus_BFTCPage_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("FTC_Bus", "BFTCPage"), 1.0));
}

// --- Pages fed: Schedule 21 and Alberta's foreign investment income tax
// credit once the copy reports foreign tax. A copy without tax asks nothing,
// so it never takes a form from another copy or the non-business workchart.
void FTC_BusT22025::FTC_Bus_FTC_Bus_76_Script(ExecutionContext& ctx) {
  const bool hasTax = ctx.gt(ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid"), 0.0);
  bound_element::assignFlag(ctx, hasTax && ctx.IncludePage(true, "AT201"));
}
void FTC_BusT22025::FTC_Bus_seePageFunctionField54_Script(ExecutionContext& ctx) {
  const bool hasTax = ctx.gt(ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid"), 0.0);
  bound_element::assignFlag(ctx, hasTax && ctx.IncludePage(true, "S21"));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_77_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludeMultiples("AT201", foreign_tax_credit::scheduleCopiesNeeded(ctx)));
}
void FTC_BusT22025::FTC_Bus_seePageFunctionField55_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludeMultiples("S21", foreign_tax_credit::scheduleCopiesNeeded(ctx)));
}

// --- Income and tax paid: the T3 summary's amounts enter the first copy only.
void FTC_BusT22025::FTC_Bus_FTCBus_Income_Script(ExecutionContext& ctx) {
  const Decimal firstCopy = ctx.ToDecimalBool(ctx.CurrentMultiple() == 0);
  bound_element::assignAmount(ctx, ctx.multiply(ctx.GetValue("T3Summary_1", "T3Sum_B24"), firstCopy));
}
void FTC_BusT22025::FTC_Bus_FTCBus_TotalIncome_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_Bus", "FTCBus_Income"), ctx.GetValue("FTC_Bus", "BFTCIncome")));
}
void FTC_BusT22025::FTC_Bus_FTCBus_TSlips_Script(ExecutionContext& ctx) {
  const Decimal firstCopy = ctx.ToDecimalBool(ctx.CurrentMultiple() == 0);
  bound_element::assignAmount(ctx, ctx.multiply(ctx.GetValue("T3Summary_1", "T3Sum_B33"), firstCopy));
}
void FTC_BusT22025::FTC_Bus_FTCBus_TaxPaid_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_Bus", "FTCBus_TSlips"), ctx.GetValue("FTC_Bus", "BFTaxPaid")));
}

// --- Carry-over lines.

// F: C - D + E, the opening balance with the carry-back from later years.
void FTC_BusT22025::FTC_Bus_BFTOBalance_Script(ExecutionContext& ctx) {
  const Decimal lineC = ctx.GetValue("FTC_Bus", "BFTBalance");
  const Decimal lineD = ctx.GetValue("FTC_Bus", "BFTExpired");
  const Decimal lineE = ctx.GetValue("FTC_Bus", "FTC_Bus_8");
  bound_element::assignAmount(ctx, ctx.add(ctx.subtract(lineC, lineD), lineE));
}

// H: tax paid + C - D + G, the credit available (E is not part of it).
void FTC_BusT22025::FTC_Bus_FTC_Bus_11_Script(ExecutionContext& ctx) {
  const Decimal taxPaid = ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid");
  const Decimal lineC = ctx.GetValue("FTC_Bus", "BFTBalance");
  const Decimal lineD = ctx.GetValue("FTC_Bus", "BFTExpired");
  const Decimal lineG = ctx.GetValue("FTC_Bus", "BFTTransfer");
  bound_element::assignAmount(ctx, ctx.add(ctx.subtract(ctx.add(taxPaid, lineC), lineD), lineG));
}

// J: H - I, available for carry-back.
void FTC_BusT22025::FTC_Bus_FTC_Bus_13_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_11"), ctx.GetValue("FTC_Bus", "FTC_Bus_12")));
}

// N: I + K + L + M, the credit used in the year.
void FTC_BusT22025::FTC_Bus_FTC_Bus_17_Script(ExecutionContext& ctx) {
  const Decimal lineI = ctx.GetValue("FTC_Bus", "FTC_Bus_12");
  const Decimal lineK = ctx.GetValue("FTC_Bus", "BFTCBFirst");
  const Decimal lineL = ctx.GetValue("FTC_Bus", "BFTCBSecond");
  const Decimal lineM = ctx.GetValue("FTC_Bus", "BFTCBThird");
  bound_element::assignAmount(ctx, ctx.add(ctx.add(ctx.add(lineI, lineK), lineL), lineM));
}

// O: J less the carry-backs, not below 0.
void FTC_BusT22025::FTC_Bus_FTC_Bus_18_Script(ExecutionContext& ctx) {
  const Decimal lineJ = ctx.GetValue("FTC_Bus", "FTC_Bus_13");
  const Decimal carriedBack = ctx.add(ctx.add(ctx.GetValue("FTC_Bus", "BFTCBFirst"), ctx.GetValue("FTC_Bus", "BFTCBSecond")),
                                      ctx.GetValue("FTC_Bus", "BFTCBThird"));
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(lineJ, carriedBack)}));
}

// --- Schedule 21 Part 2 row of the country.

// Column 2E: tax paid, the opening balance and transfers.
void FTC_BusT22025::FTC_Bus_S21_BusColECalc_Script(ExecutionContext& ctx) {
  const Decimal taxPaid = ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid");
  const Decimal lineF = ctx.GetValue("FTC_Bus", "BFTOBalance");
  const Decimal lineG = ctx.GetValue("FTC_Bus", "BFTTransfer");
  bound_element::assignAmount(ctx, ctx.add(ctx.add(taxPaid, lineF), lineG));
}

// Column 2I: 2B x 2G / 2F to the dollar; 0 without adjusted net income.
void FTC_BusT22025::FTC_Bus_S21_BusColEyeCalc_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("FTC_Bus", "FTCBus_TotalIncome");
  const Decimal line620 = ctx.GetValue("S21_3", "Part1TaxFBITC");
  const Decimal line600 = ctx.GetValue("S21_3", "FFTCNI");
  if (!ctx.ToBool(line600)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  bound_element::assignAmount(ctx, ctx.Round(ctx.Divide(ctx.multiply(income, line620), line600), 0));
}

// Column 2J: the least of 2E, 2H and 2I; a credit never adds tax, so a
// negative least (a net foreign business loss) gives no credit.
void FTC_BusT22025::FTC_Bus_S21_BusColJCalc_Script(ExecutionContext& ctx) {
  const Decimal columnE = ctx.GetValue("FTC_Bus", "S21_BusColECalc");
  const Decimal amountH = ctx.GetValue("S21", "S21_124");
  const Decimal columnI = ctx.GetValue("FTC_Bus", "S21_BusColEyeCalc");
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.Minimum({columnE, amountH, columnI})}));
}

// The credit T2 line 405 takes: income x (line 620 + the CCPC general tax
// reduction) / line 600, to the dollar; 0 without adjusted net income.
void FTC_BusT22025::FTC_Bus_Line405_Line636_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("FTC_Bus", "FTCBus_TotalIncome");
  const Decimal line620 = ctx.GetValue("S21_3", "Part1TaxFBITC");
  const Decimal reduction = ctx.GetValue("T2_5", "GTRCLineL");
  const Decimal line600 = ctx.GetValue("S21_3", "FFTCNI");
  if (!ctx.ToBool(line600)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  bound_element::assignAmount(ctx, ctx.Round(ctx.Divide(ctx.multiply(income, ctx.add(line620, reduction)), line600), 0));
}

// --- Flags.

// A copy with income but no country code; carried through later copies that
// have no code either.
void FTC_BusT22025::FTC_Bus_BadBFTC_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("FTC_Bus", "BadBFTC"));
  const bool hasIncome = ctx.gt(ctx.GetValue("FTC_Bus", "FTCBus_TotalIncome"), 0.0);
  const bool noCode = ctx.IfBlank(ctx.GetValueStr("FTC_Bus", "BFTCCode"));
  bound_element::assignFlag(ctx, noCode && (flaggedEarlier || hasIncome));
}

// The copy prints with the return when it has tax or credit available.
void FTC_BusT22025::FTC_Bus_FTC_Bus_80_Script(ExecutionContext& ctx) {
  const Decimal taxAndCredit = ctx.add(ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid"), ctx.GetValue("FTC_Bus", "FTC_Bus_11"));
  bound_element::assignFlag(ctx, ctx.notEquals(taxAndCredit, 0.0) && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")));
}

}  // namespace sabrenix
