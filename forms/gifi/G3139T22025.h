// Page class of the current liabilities workchart (GIFI Schedule 100, page 9
// of 12): 40 codes from 2600 to 2966 and their total (3139).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Current liabilities. Five subtotals and the codes 2600, 2680, 2770, 2920
/// and 2940 make total current liabilities (3139). Taxes payable (2680) is
/// keyed in; its script proposes the sum of its five hidden parts.
struct G3139T22025 {
  static morvane::Page* G3139_Func(morvane::Document& doc);

  // --- Parts of taxes payable (2680).
  static void G3139_WebG3139_G2680other_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_WebG3139_G2680other_Script(morvane::ExecutionContext& ctx);
  static void G3139_WebG3139_G2680hst_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_WebG3139_G2680hst_Script(morvane::ExecutionContext& ctx);
  static void G3139_WebG3139_G2680tax_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_WebG3139_G2680tax_Script(morvane::ExecutionContext& ctx);
  static void G3139_WebG3139_G2680pay_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_WebG3139_G2680pay_Script(morvane::ExecutionContext& ctx);
  static void G3139_WebG3139_G2680wsib_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_WebG3139_G2680wsib_Script(morvane::ExecutionContext& ctx);
  static void G3139_G3139_G2680_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_G2680_Script(morvane::ExecutionContext& ctx);

  // --- Subtotals.
  static void G3139_G3139_AccountsPayable_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_AccountsPayable_Script(morvane::ExecutionContext& ctx);
  static void G3139_G3139_Shortterm_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_Shortterm_Script(morvane::ExecutionContext& ctx);
  static void G3139_G3139_DuetoShareholder_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_DuetoShareholder_Script(morvane::ExecutionContext& ctx);
  static void G3139_G3139_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G3139_G3139_CurrentLong_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_CurrentLong_Script(morvane::ExecutionContext& ctx);

  // --- Total current liabilities (3139).
  static void G3139_G3139_G3139_Script(morvane::ExecutionContext& ctx);
  static void G3139_Prior_G3139_G3139_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G3139_seeFunctionField11_Script(morvane::ExecutionContext& ctx);
  static void G3139_PrintG3139_Script(morvane::ExecutionContext& ctx);
  static void G3139_sanCalc26_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
