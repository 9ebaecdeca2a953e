// Page class of Schedule 27 page 7: the zero-emission technology
// manufacturing profits (lines 14A to 14C).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Gated by the workchart's zero-emission choice: line 14A is the adjusted
/// business income, line 14B the share (lines 305 + 306) / (capital +
/// labour) to five decimals, and line 14C line 14A times the share, or the
/// whole of line 14A when the share is 90 % or more.
struct S27_7T22025 {
  static morvane::Page* S27_7_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27_Line306";

  static void S27_7_S27_Line14A_Script(morvane::ExecutionContext& ctx);
  static void S27_7_seeCalc121_Script(morvane::ExecutionContext& ctx);
  static void S27_7_seeCalc307_Script(morvane::ExecutionContext& ctx);
  static void S27_7_S27_Line14B_Script(morvane::ExecutionContext& ctx);
  static void S27_7_seeCalc326_Script(morvane::ExecutionContext& ctx);
  static void S27_7_seeCalc345_Script(morvane::ExecutionContext& ctx);
  static void S27_7_S27_Line14C_Script(morvane::ExecutionContext& ctx);
  static void S27_7_S27_Line306_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
