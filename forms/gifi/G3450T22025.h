// Page class of the long-term liabilities workchart (GIFI Schedule 100, page 10
// of 12): 35 codes from 3140 to 3328 and their total (3450).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Long-term liabilities. Four subtotals and the codes 3200, 3210, 3220 and
/// 3240 make total long-term liabilities (3450). The prior-year field of code
/// 3210 is named `Prior_G3450_G3201`, as stored returns hold it.
struct G3450T22025 {
  static morvane::Page* G3450_Func(morvane::Document& doc);

  // --- Subtotals.
  static void G3450_G3450_Longterm_Script(morvane::ExecutionContext& ctx);
  static void G3450_Prior_G3450_Longterm_Script(morvane::ExecutionContext& ctx);
  static void G3450_G3450_DuetoShareholder_Script(morvane::ExecutionContext& ctx);
  static void G3450_Prior_G3450_DuetoShareholder_Script(morvane::ExecutionContext& ctx);
  static void G3450_G3450_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G3450_Prior_G3450_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G3450_G3450_OtherLong_Script(morvane::ExecutionContext& ctx);
  static void G3450_Prior_G3450_OtherLong_Script(morvane::ExecutionContext& ctx);

  // --- Total long-term liabilities (3450).
  static void G3450_G3450_G3450_Script(morvane::ExecutionContext& ctx);
  static void G3450_Prior_G3450_G3450_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G3450_seeFunctionField12_Script(morvane::ExecutionContext& ctx);
  static void G3450_PrintG3450_Script(morvane::ExecutionContext& ctx);
  static void G3450_sanCalc27_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
