// Page class of Schedule 130 page 7: the non-capital loss table of Part 2
// section E and line F.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Five rows of non-capital losses by tax year of origin: column 4 is the
/// lesser of columns 2 and 3, column 6 is column 5 prorated by column 4
/// over column 2 (to cents; 0 for a row without a loss). Line F totals
/// column 6. Each row has a valid and a claim flag.
struct S130_7T22025 {
  static morvane::Page* S130_7_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2E_LineF";

  static void S130_7_S130Part2ERowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col4_1_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col6_1_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col4_2_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col6_2_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col4_3_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col6_3_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col4_4_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col6_4_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2ERowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col4_5_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_Col6_5_Script(morvane::ExecutionContext& ctx);
  static void S130_7_S130Part2E_LineF_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
