// Page class of Schedule 130 page 2: Part 1 section B (exempt interest and
// financing expenses) and section C (borrowing and financing amounts).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Five section B rows (the public sector authority's name, principal,
/// IFE incurred and the corporation's income or loss) with the column 3
/// total and lines C and D; four section C rows with lines E, F and G. Each
/// row has a valid and a claim flag; the totals count every row.
struct S130_2T22025 {
  static morvane::Page* S130_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part1_LineG";

  static void S130_2_S130Part1BRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1BRowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part3_Col3Total_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1_LineC_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1_LineD_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1CRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1_LineE_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1_LineF_Script(morvane::ExecutionContext& ctx);
  static void S130_2_S130Part1_LineG_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
