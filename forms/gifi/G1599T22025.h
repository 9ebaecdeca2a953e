// Page class of the current assets workchart (GIFI Schedule 100, page 2 of 12):
// cash, receivables, inventories and short-term investments by GIFI code.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The current assets workchart. Its four group totals, current and prior
/// year, join total current assets (1599) on `G1599_1`; accounts receivable
/// are netted of their allowances and never fall below 0.
struct G1599T22025 {
  static morvane::Page* G1599_Func(morvane::Document& doc);

  // --- Header.
  static void G1599_seeCalc901_Script(morvane::ExecutionContext& ctx);
  static void G1599_seeScrLabel102_Script(morvane::ExecutionContext& ctx);
  static void G1599_seeCalc900_Script(morvane::ExecutionContext& ctx);

  // --- Group totals.
  static void G1599_S100S_81_Script(morvane::ExecutionContext& ctx);
  static void G1599_G1599_CashDeposits_Script(morvane::ExecutionContext& ctx);
  static void G1599_Prior_G1599_CashDeposits_Script(morvane::ExecutionContext& ctx);
  static void G1599_G1599_AccountsReceivable_Script(morvane::ExecutionContext& ctx);
  static void G1599_Prior_G1599_AccountsReceivable_Script(morvane::ExecutionContext& ctx);
  static void G1599_G1599_Inventories_Script(morvane::ExecutionContext& ctx);
  static void G1599_Prior_G1599_Inventories_Script(morvane::ExecutionContext& ctx);
  static void G1599_seeFunctionField6_Script(morvane::ExecutionContext& ctx);
  static void G1599_G1599_ShortInvestments_Script(morvane::ExecutionContext& ctx);
  static void G1599_Prior_G1599_ShortInvestments_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot.
  static void G1599_Print1599_Script(morvane::ExecutionContext& ctx);
  static void G1599_sanCalc14_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
