// Page class of Schedule 130 page 9: amount C of Part 2 section E and line 470.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Amount C adds ten lines, two brought from pages 2 and 6; line 470 is
/// amounts A and B less amount C, not below 0.
struct S130_9T22025 {
  static morvane::Page* S130_9_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2E_VarC_Line470";

  static void S130_9_S130Part2E_VarC_LineC_Script(morvane::ExecutionContext& ctx);
  static void S130_9_S130Part2E_VarC_Line470_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
