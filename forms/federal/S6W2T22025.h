// Page class of the real estate worksheet of Schedule 6: five properties a
// copy, their gains or losses, and totals carried from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The real estate worksheet, a page of as many copies as the properties
/// need. Schedule 6 reads the five properties of the first copy through the
/// page functions `FuncREDep` and `FuncREDepStr`, which leave out a loss on
/// depreciable property, and every other property through the running
/// totals; the last copy's totals reach Schedules 1 and 7, the summary of
/// dispositions and the Schedule 7 workchart.
struct S6W2T22025 {
  static morvane::Page* S6W2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6W2LossOnly";

  // --- Properties: gain or loss, depreciable-property loss, active-asset parts and filing texts.
  static void S6W2_S6W2_9_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DepLossRERow1_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREG1_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREL1_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealEstate1_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line200Cond1_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line2001_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_16_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DepLossRERow2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREG2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREL2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealEstate2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line200Cond2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line2002_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_23_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DepLossRERow3_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREG3_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREL3_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealEstate3_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line200Cond3_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line2003_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_30_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DepLossRERow4_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREG4_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREL4_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealEstate4_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line200Cond4_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line2004_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_37_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DepLossRERow5_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREG5_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREL5_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealEstate5_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line200Cond5_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6Line2005_Script(morvane::ExecutionContext& ctx);
  static void S6W2_SCH6A_16_Script(morvane::ExecutionContext& ctx);

  // --- Page functions, heading, counter, totals, print flag and checks of entries.
  static void S6W2_FuncREDep_Script(morvane::ExecutionContext& ctx);
  static void S6W2_FuncREDepStr_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_163_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_164_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_165_Script(morvane::ExecutionContext& ctx);
  static void S6W2_CGPage_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetREGTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_ActiveAssetRELTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_REDepreciable_Script(morvane::ExecutionContext& ctx);
  static void S6W2_TotalPropertyGains_Script(morvane::ExecutionContext& ctx);
  static void S6W2_TotalPropertyLosses_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6RealPageInclude_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealProceedsTotal_sub_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealProceedsTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealBaseTotal_sub_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealBaseTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealExpensesTotal_sub_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealExpensesTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealGainorLossTotal_sub_Script(morvane::ExecutionContext& ctx);
  static void S6W2_RealGainorLossTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2GainsOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2LossOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W2_PrintS6W2_Script(morvane::ExecutionContext& ctx);
  static void S6W2_S6W2_154_Script(morvane::ExecutionContext& ctx);
  static void S6W2_DateAfterYearEnd_Script(morvane::ExecutionContext& ctx);
  static void S6W2_NegativeProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W2_MissingCostBase_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
