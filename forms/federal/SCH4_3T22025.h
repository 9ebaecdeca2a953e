// Page class of Schedule 4 page 3, "S4 Analysis of losses": the end of Part 2
// (capital losses applied, their carryback, line 280) and Part 3, farm losses.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 3. Line 225 applies capital losses of earlier years at
/// their full amount against the year's gains, up to twice the income left
/// after the other losses (the T2 halves it at line 332, the 50 % inclusion
/// rate); the current-year capital loss may go back to the three previous
/// years. Part 3 carries farm losses from the workchart by year of origin,
/// proposes the part offsetting Part IV tax and serves the farm carryback
/// request year by year, taxable income before Part IV dividends.
struct SCH4_3T22025 {
  static morvane::Page* SCH4_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "CLoosvavail1";

  // --- Part 2: capital losses applied and carried back.
  static void SCH4_3_S4Line225_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_17_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_CLoosvavail3_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line953_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_CLoosvavail2_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line952_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_sanFunctionField5_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_CLoosvavail1_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line951_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_sanFunctionField4_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_21_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line280_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_WebCapLoss_Script(morvane::ExecutionContext& ctx);

  // --- Part 3: farm loss continuity.
  static void SCH4_3_S4Line302_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4_Part3_FarmLosses_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line310_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_WebFarmLoss_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_31_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_sanCalc61_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_sanCalc116_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line335_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_36_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_37_Script(morvane::ExecutionContext& ctx);

  // --- Part 3: the farm loss carryback request.
  static void SCH4_3_FLoosvavail3_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line923_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_FLoosvavail3a_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line933_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_FLoosvavail2_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line922_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_FLoosvavail2a_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line932_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_FLoosvavail1_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line921_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_FLoosvavail1a_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line931_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_SCH4_2_44_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_S4Line380_Script(morvane::ExecutionContext& ctx);
  static void SCH4_3_PrintS4_3_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
