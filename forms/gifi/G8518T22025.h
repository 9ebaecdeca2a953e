// Page class of the cost of sales workchart (GIFI Schedule 125, page 4 of 12):
// inventories, purchases and direct costs by GIFI code, totalled to cost of sales.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The cost of sales workchart of one operation. Its five group totals and the
/// purchases, wages and production lines make cost of sales (8518), less the
/// closing inventory, in each year; the income statement of the same copy takes it.
struct G8518T22025 {
  static morvane::Page* G8518_Func(morvane::Document& doc);

  // --- Group totals and cost of sales
  static void G8518_G8518_OpeningInventory_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8518_OpeningInventory_Script(morvane::ExecutionContext& ctx);
  static void G8518_G8299_ResorceProduction_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8299_ResorceProduction_Script(morvane::ExecutionContext& ctx);
  static void G8518_G8518_Crown_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8518_Crown_Script(morvane::ExecutionContext& ctx);
  static void G8518_G8518_DirectCost_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8518_DirectCost_Script(morvane::ExecutionContext& ctx);
  static void G8518_seeFunctionField16_Script(morvane::ExecutionContext& ctx);
  static void G8518_G8518_ClosingInventory_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8518_ClosingInventory_Script(morvane::ExecutionContext& ctx);
  static void G8518_G8518_8518_Script(morvane::ExecutionContext& ctx);
  static void G8518_Prior_G8518_8518_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G8518_PrintG8518_Script(morvane::ExecutionContext& ctx);
  static void G8518_sanCalc36_Script(morvane::ExecutionContext& ctx);
  static void G8518_seeScrLabel14_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
