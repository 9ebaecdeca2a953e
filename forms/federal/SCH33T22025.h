// Page class of Schedule 33 page 1, "S33 Taxable Capital": the heading,
// the instructions and Part 1, the capital for the year (line 190).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Lines 101 to 112 added (amount A) less lines 121 to 124 (amount B), not
/// below 0, is the capital for the year. Nine lines propose the GIFI
/// balance sheet's amounts for a resident corporation (0 for a
/// non-resident); the preparer types the others or over the proposals.
/// Hidden filing copies are 0 unless the schedule is required and the
/// corporation is resident; a page function asks for the Nova Scotia page.
struct SCH33T22025 {
  static morvane::Page* SCH33_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeLabel867";

  // --- Flags, filing copies and the page function.
  static void SCH33_SCH33_1_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_2_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_3_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_4_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_6_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_8_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_10_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_12_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_14_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_16_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_18_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_20_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_22_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_24_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_26_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_29_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_31_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_33_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_35_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_38_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_41_Script(morvane::ExecutionContext& ctx);

  // --- Heading.
  static void SCH33_SCH33_42_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_43_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_44_Script(morvane::ExecutionContext& ctx);

  // --- Part 1.
  static void SCH33_S33Line101_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line103_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line104_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line105_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line106_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line108_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line109_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line110_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line124_Script(morvane::ExecutionContext& ctx);
  static void SCH33_seeCalc148_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33LineA_Script(morvane::ExecutionContext& ctx);
  static void SCH33_seeCalc149_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33LineB_Script(morvane::ExecutionContext& ctx);
  static void SCH33_S33Line190_Script(morvane::ExecutionContext& ctx);
  static void SCH33_SCH33_40_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
