// Page class of Schedule 33 page 2, "S33 Taxable Capital 2": the
// investment allowance, taxable capital and taxable capital employed in
// Canada (lines 401 to 790).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line 500 is the capital for the year less the investment allowance, not
/// below 0. A resident corporation prorates it by taxable income earned in
/// Canada over taxable income (each at least $1,000) into line 690; a
/// non-resident with a permanent establishment takes line 701 less its
/// deductions into line 790. Filing copies follow the schedule-required
/// flag; page functions ask for the Nova Scotia and New Brunswick pages.
struct SCH33_2T22025 {
  static morvane::Page* SCH33_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S33Line401";

  // --- Flags, page functions and filing copies.
  static void SCH33_2_T2147NR_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_40_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_42_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_2_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_4_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_6_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_8_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_10_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_12_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_14_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_16_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_20_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_23_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_26_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_29_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_31_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_33_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_35_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_38_Script(morvane::ExecutionContext& ctx);

  // --- Parts 2 to 4.
  static void SCH33_2_S33Line490_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_S33Line500_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_S33Line610_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_24_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_S33Line690_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_seeCalc150_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_36_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_S33Line790_Script(morvane::ExecutionContext& ctx);
  static void SCH33_2_SCH33_2_39_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
