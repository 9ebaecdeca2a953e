// Page class of Schedule 130 page 5: Part 2 section B (capitalized IFE in
// the cost of depreciable assets) and section C (IFE in resource deductions).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Five section B rows by capital cost allowance class (column 7 is column
/// 4 less column 6) with lines A and B (columns 5 and 6); ten section C
/// rows (column 5 is column 3 less column 4) with line A (column 4). Each
/// row has a valid and a claim flag; the totals count every row.
struct S130_5T22025 {
  static morvane::Page* S130_5_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2B_Col1_5";

  static void S130_5_S130Part2BRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_Col7_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_Col7_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_Col7_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_Col7_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2BRowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_Col7_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_LineA_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2B_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_1_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_2_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_3_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_4_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_5_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_6_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_6_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_6_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_7_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_7_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_7_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_8_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_8_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_8_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_9_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_9_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_9_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValid_10_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2CRowValidClaim_10_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_Col5_10_Script(morvane::ExecutionContext& ctx);
  static void S130_5_S130Part2C_LineA_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
