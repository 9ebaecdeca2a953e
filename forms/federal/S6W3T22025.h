// Page class of the bonds worksheet of Schedule 6: thirty bond dispositions a
// copy, their gains or losses, and totals carried from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The bonds worksheet, a page of as many copies as the dispositions need.
/// Schedule 6 page 2 lists rows 1 to 5 of the first copy one by one and takes
/// every other row through `BondProceedsH`, `BondBaseH` and `BondExpenseH`;
/// the last copy's running totals reach Schedules 1 and 7 and the summary of
/// dispositions.
struct S6W3T22025 {
  static morvane::Page* S6W3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6W3LossOnly";

  // --- Rows: the gain or loss of each.
  static void S6W3_S6W3_8_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_14_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_20_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_26_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_32_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_38_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_44_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_50_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_56_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_62_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_68_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_74_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_80_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_86_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_92_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_98_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_104_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_110_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_116_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_122_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_128_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_134_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_140_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_146_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_152_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_158_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_164_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_170_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_176_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_182_Script(morvane::ExecutionContext& ctx);

  // --- Heading, counter, totals, running totals, print flag, page function and checks of entries.
  static void S6W3_S6W3_195_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_196_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_197_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondsPage_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_2_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_183_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_184_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_185_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_186_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondBase_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondExpense_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondGains_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondProceedsH_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondBaseH_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondExpenseH_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondsGains_Script(morvane::ExecutionContext& ctx);
  static void S6W3_BondsLosses_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3GainsOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3LossOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_192_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_191_Script(morvane::ExecutionContext& ctx);
  static void S6W3_S6W3_194_Script(morvane::ExecutionContext& ctx);
  static void S6W3_DateAfterYearEnd_Script(morvane::ExecutionContext& ctx);
  static void S6W3_NegativeProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W3_MissingCostBase_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
