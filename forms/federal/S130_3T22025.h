// Page class of Schedule 130 page 3: Part 1 section D (loans and other
// financings) and section E (IFE allocated from partnerships).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Four section D rows with lines H and I (columns 4 and 5); five section E
/// rows whose column 6 is column 3 less columns 4 and 5, not below 0, with
/// line I1. Each row has a valid and a claim flag; the totals count every
/// row.
struct S130_3T22025 {
  static morvane::Page* S130_3_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part6_Col2_5";

  static void S130_3_S130Part1DRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1DRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1_LineH_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1_LineI_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part6_Col6_1_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part6_Col6_2_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part6_Col6_3_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part6_Col6_4_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1ERowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part6_Col6_5_Script(morvane::ExecutionContext& ctx);
  static void S130_3_S130Part1_LineI1_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
