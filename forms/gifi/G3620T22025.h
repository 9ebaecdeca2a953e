// Page class of the shareholder equity workchart (GIFI Schedule 100, page 11
// of 12): shares, surplus and retained earnings totalled as code 3620.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Shareholder equity. Code 3600 copies the closing retained earnings of
/// `G3849` in each year; total shareholder equity (3620) holds them, so the
/// balance sheet counts the retained earnings once.
struct G3620T22025 {
  static morvane::Page* G3620_Func(morvane::Document& doc);

  // --- Totals.
  static void G3620_G3620_Contributed_Script(morvane::ExecutionContext& ctx);
  static void G3620_Prior_G3620_Contributed_Script(morvane::ExecutionContext& ctx);
  static void G3620_G3620_G3620_Script(morvane::ExecutionContext& ctx);
  static void G3620_Prior_G3620_G3620_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G3620_seeFunctionField13_Script(morvane::ExecutionContext& ctx);
  static void G3620_PrintG3620_Script(morvane::ExecutionContext& ctx);
  static void G3620_sanCalc28_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
