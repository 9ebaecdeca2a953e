// Page class of Schedule 8's first page, "S8 CCA": the immediate expensing
// limit shared among the corporation, its associated corporations and EPOPs.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 8, page 1. Row 1 of the first copy is the corporation with the
/// share of the limit left to it; every other row shows one entry of the
/// allocation list (the associated corporations, then the EPOPs), eight rows
/// a copy. Line 125 of the first copy, 1,500,000 times the corporation's
/// share prorated to a short year, is the limit the workchart draws down.
struct S8_0T22025 {
  static morvane::Page* S8_0_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S8Line120Tot";

  // --- Heading, copy count and the answers of lines 101 and 105.
  static void S8_0_seeCalc869_Script(morvane::ExecutionContext& ctx);
  static void S8_0_seeCalc840_Script(morvane::ExecutionContext& ctx);
  static void S8_0_seeCalc837_Script(morvane::ExecutionContext& ctx);
  static void S8_0_seePageFunctionField38_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8_4_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line105Yes_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line105No_Script(morvane::ExecutionContext& ctx);

  // --- The allocation list, answered position by position.
  static void S8_0_S8ArgumentStr_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8ArgumentValue_Script(morvane::ExecutionContext& ctx);

  // --- Lines 110, 115 and 120: row 1 holds the corporation on the first copy;
  // rows 2 to 8 share one script per line.
  static void S8_0_S8Line110_1_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line115_1_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line120_1_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line110_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line115_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line120_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid1_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid2_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid3_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid4_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid5_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid6_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid7_Script(morvane::ExecutionContext& ctx);
  static void S8_0_EPOPRowValid8_Script(morvane::ExecutionContext& ctx);

  // --- Totals, the limit, footer and print flag.
  static void S8_0_S8Line120Tot_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8Line125_Script(morvane::ExecutionContext& ctx);
  static void S8_0_seeCalc877_Script(morvane::ExecutionContext& ctx);
  static void S8_0_S8_0_Print_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
