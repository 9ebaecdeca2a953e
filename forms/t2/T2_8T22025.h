// Page class of T2 page 8, "T2 Summary": the tax of every Part, the credits,
// the refund or balance owing, and the certification copied from the ID form.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 8 (printed as page 9). Amount A (`Line770`) is the federal tax
/// plus the net provincial tax, amount B (`TotalCredits`) the credits and
/// payments; their signed difference (`T2_8_31`) becomes either `T2Refund`
/// or `T2Balance`, never both. A schedule the return lacks reads 0, so its
/// line shows 0 and the totals go on. The certification box only shows the
/// identification form's answers and is closed to entry.
struct T2_8T22025 {
  static morvane::Page* T2_8_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Line726";

  // --- Federal tax, lines 700 to 728, and the Schedule 3 amounts kept here.
  static void T2_8_T2_8_62_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line710_Script(morvane::ExecutionContext& ctx);
  static void T2_8_FederalTax_Script(morvane::ExecutionContext& ctx);

  // --- Provincial and territorial tax, lines 750 to 770 (amount A).
  static void T2_8_Line750_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line760_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line770_Script(morvane::ExecutionContext& ctx);

  // --- Other credits, lines 780 to 890 (amount B).
  static void T2_8_Line780_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line812_Script(morvane::ExecutionContext& ctx);
  static void T2_8_TotalCredits_Script(morvane::ExecutionContext& ctx);

  // --- Balance, refund or balance owing, refund code, line 896, preparer.
  static void T2_8_T2_8_31_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line894_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2Refund_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2Balance_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2_8_41_Script(morvane::ExecutionContext& ctx);
  static void T2_8_Line896_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2_8_40_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2_920_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2_925_Script(morvane::ExecutionContext& ctx);
  static void T2_8_T2_8_seeCalc309_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void T2_8_T2_8_54_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
