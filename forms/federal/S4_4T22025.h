// Page class of Schedule 4 page 4, Part 4: the current-year restricted farm
// loss, the continuity of restricted farm losses and their carryback request.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 4. A farm loss marked restricted on Schedule 1 is
/// deductible up to 2,500 plus half of the excess, the half capped at 15,000
/// (6,250 for years ending before 21 March 2013); the rest is the year's
/// restricted farm loss (line 410), carried with the losses of earlier years
/// from the workchart by year of origin and offered back to the three
/// previous years, the third first.
struct S4_4T22025 {
  static morvane::Page* S4_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "RFLoosvavail1";

  // --- Current-year restricted farm loss (line 485, amounts 4A to 4E).
  static void S4_4_S4Line485_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_2_50_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_2_51_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_2_52_Script(morvane::ExecutionContext& ctx);
  static void S4_4_RFLoss_Script(morvane::ExecutionContext& ctx);

  // --- Continuity (amount 4F to amount 4J).
  static void S4_4_S4Line402_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4_4Part4LineE_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_3_6_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4Line430_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_3_10_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_3_11_Script(morvane::ExecutionContext& ctx);

  // --- Carryback request and closing balance.
  static void S4_4_RFLoosvavail3_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4Line943_Script(morvane::ExecutionContext& ctx);
  static void S4_4_RFLoosvavail2_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4Line942_Script(morvane::ExecutionContext& ctx);
  static void S4_4_RFLoosvavail1_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4Line941_Script(morvane::ExecutionContext& ctx);
  static void S4_4_SCH4_3_15_Script(morvane::ExecutionContext& ctx);
  static void S4_4_S4Line480_Script(morvane::ExecutionContext& ctx);
  static void S4_4_PrintS4_4_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
