// Page class of Schedule 130 page 12: section J of Part 2.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line A (line 458) less the sum D of lines B, 135, C and 138 is line E;
/// line E over line F (variable A, or an entered amount when that is not
/// above 0), to two decimals and not below 0, is the ratio of line 499;
/// the ratio times line J (variable A less lines U and V) is line K.
struct S130_12T22025 {
  static morvane::Page* S130_12_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2J_LineK";

  static void S130_12_S130Part2J_LineB_2Sub_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineB_2_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineC_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineD_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineE_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineF_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_Line499_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineJ_Script(morvane::ExecutionContext& ctx);
  static void S130_12_S130Part2J_LineK_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
