// Page class of the retained earnings workchart (GIFI Schedule 100, page 12 of
// 12): retained earnings from the opening to the closing balance (3849).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Retained earnings or deficit through the year: the opening balance (3660),
/// net income (3680, from the income statement summary `G140`), dividends
/// (3700 to 3702, always lowering the balance), prior period adjustments
/// (3720) and other items (3740 to 3745) reconcile to the closing balance
/// (3849), which equity takes as code 3600. Declared dividends bring Schedule
/// 3 into the return.
struct G3849T22025 {
  static morvane::Page* G3849_Func(morvane::Document& doc);

  // --- Net income or loss.
  static void G3849_G3849_G3680_Script(morvane::ExecutionContext& ctx);
  static void G3849_Prior_G3849_G3680_Script(morvane::ExecutionContext& ctx);
  static void G3849_seePageFunctionField4_Script(morvane::ExecutionContext& ctx);

  // --- Subtotals.
  static void G3849_G3849_Dividend_Script(morvane::ExecutionContext& ctx);
  static void G3849_Prior_G3849_Dividend_Script(morvane::ExecutionContext& ctx);
  static void G3849_G3849_Otheritems_Script(morvane::ExecutionContext& ctx);
  static void G3849_Prior_G3849_Otheritems_Script(morvane::ExecutionContext& ctx);

  // --- Closing balance (3849).
  static void G3849_G3849_G3849_Script(morvane::ExecutionContext& ctx);
  static void G3849_Prior_G3849_G3849_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G3849_seeFunctionField14_Script(morvane::ExecutionContext& ctx);
  static void G3849_PrintG3849_Script(morvane::ExecutionContext& ctx);
  static void G3849_sanCalc30_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
