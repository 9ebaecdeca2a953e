// Page class of Schedule 130 page 1, "S130": the identification, Part 1
// section A (capacity received from other entities) and the schedule's
// inclusion and print flags.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Section A holds five rows of capacity received; each row has a valid
/// flag (every entry the filing needs) and a claim flag (any entry), and
/// line B totals the amounts of every row. IncludeT2S130 is YES when any of
/// the schedule's key lines is not 0 (T2 line 278 answers it); S130_print1,
/// which every page copies, is YES when Part 2's line C and amount A add up
/// above 0.
struct S130_1T22025 {
  static morvane::Page* S130_1_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "IncludeT2S130";

  static void S130_1_seeCalc1116_Script(morvane::ExecutionContext& ctx);
  static void S130_1_seeCalc1117_Script(morvane::ExecutionContext& ctx);
  static void S130_1_seeCalc1120_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1ARowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130Part1_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_1_IncludeT2S130_Script(morvane::ExecutionContext& ctx);
  static void S130_1_S130_print1_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
