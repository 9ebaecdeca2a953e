// Page class of Schedule 4 Part 6, "S4N Loss Continuity": non-capital losses
// by year of origin over the current year and the 21 previous years.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 Part 6. Row r holds the tax year that ended r - 1 years before
/// this one. Older losses are applied first: each of rows 21 down to 2 takes
/// what net income the older rows left, up to its own balance; rows 9 down to
/// 2 also offset the loss equivalent of Part IV tax while there is no dividend
/// refund. Row 22, the 21st previous year, expires whole. The roll-forward
/// moves each closing balance one row down next year.
struct S4NT22025 {
  static morvane::Page* S4N_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "AFR_PartIVtax";

  // --- Years of origin, row 1 to row 22.
  static void S4N_NC_Year1_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc114_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc120_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc121_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc132_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc133_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc134_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc135_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc156_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc157_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc115_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc122_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc123_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc137_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc118_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc128_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc129_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc138_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc136_Script(morvane::ExecutionContext& ctx);
  static void S4N_sanCalc140_Script(morvane::ExecutionContext& ctx);
  static void S4N_seeCalc447_Script(morvane::ExecutionContext& ctx);
  static void S4N_seeCalc492_Script(morvane::ExecutionContext& ctx);

  // --- Current-year row.
  static void S4N_NC_Ending1_Script(morvane::ExecutionContext& ctx);

  // --- Losses applied against taxable income, oldest row first.
  static void S4N_NC_TaxableIncome21_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome20_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome19_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome18_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome17_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome16_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome15_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome14_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome13_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome12_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome11_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome10_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome9_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome8_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome7_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome6_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome5_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome4_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome3_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncome2_Script(morvane::ExecutionContext& ctx);

  // --- Losses applied against Part IV tax, rows 9 down to 2.
  static void S4N_NC_PartIVtax9_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax8_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax7_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax6_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax5_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax4_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax3_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtax2_Script(morvane::ExecutionContext& ctx);

  // --- Balances at the end of the year.
  static void S4N_NC_Ending2_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending3_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending4_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending5_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending6_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending7_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending8_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending9_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending10_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending11_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending12_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending13_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending14_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending15_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending16_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending17_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending18_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending19_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending20_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_Ending21_Script(morvane::ExecutionContext& ctx);

  // --- Expiry and totals.
  static void S4N_NC_Expired20_Script(morvane::ExecutionContext& ctx);
  static void S4N_S4N_TotalNCLoss_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_TaxableIncomeTotal_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_PartIVtaxTotal_Script(morvane::ExecutionContext& ctx);
  static void S4N_NC_EndingTotal_Script(morvane::ExecutionContext& ctx);
  static void S4N_S4NPrint_Script(morvane::ExecutionContext& ctx);

  // --- Balance received from the auto-fill service.
  static void S4N_AFR_Losses_Script(morvane::ExecutionContext& ctx);
  static void S4N_AFR_TaxableIncome_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
