// Page class of Schedule 1 page 3, "S1 Deductions": the further deductions
// (lines 300 to 350, the resource deductions, the other deductions) totalled
// as amount E.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 1 page 3. The book income of subsidiaries, joint ventures and
/// partnerships comes from the GIFI, the resource deductions from Schedule
/// 12; the rest is typed. Amount E goes to line 499 of page 1, and the net
/// income before the resource deductions goes to Schedule 12's depletion.
struct S1_3T22025 {
  static morvane::Page* S1_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S1Line350";

  static void S1_3_NIPreResource_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1nPages_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1_3_39_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line306_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line348_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line349_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line340_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line341_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line342_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line344_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Line396_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1Deductions_Script(morvane::ExecutionContext& ctx);
  static void S1_3_S1_3_40_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
