// Page class of Schedule 130 page 4: Part 2 section A, variables A and B
// and line 458.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Lines 1 to 16 (seven brought from pages 2, 3 and 5, the others entered)
/// add up to variable A, lines 18 to 20 to variable B; line 458 is A less
/// B, not below 0, with cents kept.
struct S130_4T22025 {
  static morvane::Page* S130_4_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2A_Line13";

  static void S130_4_S130Part2A_VariableA_Script(morvane::ExecutionContext& ctx);
  static void S130_4_S130Part2A_VariableB_Script(morvane::ExecutionContext& ctx);
  static void S130_4_S130Part2A_Line458_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
