// Page class of Schedule 130 page 11: sections H and I of Part 2.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Section H: three years of excess capacity (column 1 less columns 2 and
/// 3) plus page 10's line G give line F; less page 10's line C, not below 0,
/// line 492. Section I: the restricted interest available (amount 8A of the
/// loss continuity page), no more than line D, is line 496.
struct S130_11T22025 {
  static morvane::Page* S130_11_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2I_Line496";

  static void S130_11_S130Part2H_LineA_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2H_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2H_LineC_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2H_LineE_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2H_LineF_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2H_Line492_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2I_LineDSub_Script(morvane::ExecutionContext& ctx);
  static void S130_11_S130Part2I_Line496_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
