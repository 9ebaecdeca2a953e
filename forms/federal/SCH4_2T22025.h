// Page class of Schedule 4 page 2, "S4 Farm and Capital losses": the end of
// Part 1 (losses applied, the carryback request, line 180) and the start of
// Part 2, capital losses, to amount 2F.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 2. Line 130 (to T2 line 331) and line 135 are the
/// non-capital losses of earlier years applied, by year of origin or from the
/// agency's balances. The carryback grid serves the requests from the third
/// previous year to the first, taxable income before Part IV dividends, each
/// granted line capped by what the current-year loss has left; line 180 is
/// what carries forward. Part 2 gathers the capital losses available (2F).
struct SCH4_2T22025 {
  static morvane::Page* SCH4_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S4Line911_Data";

  // --- Flags of the other parts.
  static void SCH4_2_SCH4_2_1_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_25_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_FLApplied_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_CLError_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_CLApplied_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_48_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_PrintS4F_Script(morvane::ExecutionContext& ctx);

  // --- Part 1: losses applied (lines 130 to 150, amounts 1Q and 1R).
  static void SCH4_2_S4Line130_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line135_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4_26_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4_Loss901_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4_27_Script(morvane::ExecutionContext& ctx);

  // --- Part 1: the carryback request, third to first previous year.
  static void SCH4_2_NC_Loosvavail3_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line903_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_NCIV_LossAvailable3_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line913_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_NC_Loosvavail2_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line902_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_NCIV_LossAvailable2_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line912_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_NC_Loosvavail1_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line901_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_NCIV_LossAvailable1_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line911_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4_34_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line180_Script(morvane::ExecutionContext& ctx);

  // --- Part 2: capital losses to amount 2F.
  static void SCH4_2_S4Line200_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_seeCalc204_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_4_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_seeCalc205_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_7_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_8_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line215_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Losses_Diag_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_S4Line220_Script(morvane::ExecutionContext& ctx);
  static void SCH4_2_SCH4_2_15_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
