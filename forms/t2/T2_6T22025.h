// Page class of T2 page 6, "T2 Refunds": the refundable portion of Part I
// tax of a CCPC or substantive CCPC (lines 440, 445 and 450).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 6. Line 450 is the least of amount E (30 2/3 % of investment
/// income less the foreign non-business credit in excess of 8 % of foreign
/// investment income), amount L (30 2/3 % of taxable income less the small
/// business deduction basis and the grossed-up foreign credits) and amount M
/// (Part I tax less the investment tax credit refund). Every amount taken
/// from another page is 0 for a corporation that is neither a CCPC
/// throughout the year nor a substantive CCPC, except G (`T2_6_10`).
struct T2_6T22025 {
  static morvane::Page* T2_6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "T2_6_seeCalc512";

  // --- Investment income, amounts A to E.
  static void T2_6_Line440_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_3_Script(morvane::ExecutionContext& ctx);
  static void T2_6_seeCalc645_Script(morvane::ExecutionContext& ctx);
  static void T2_6_Line445_Script(morvane::ExecutionContext& ctx);
  static void T2_6_seeCalc641_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_6_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_8_Script(morvane::ExecutionContext& ctx);

  // --- Taxable income, amounts F to L.
  static void T2_6_T2_6_9_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_seeCalc512_Script(morvane::ExecutionContext& ctx);
  static void T2_6_seeCalc653_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_13_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_14_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_15_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_seeCalc513_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_16_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_17_Script(morvane::ExecutionContext& ctx);

  // --- Part I tax, amount M, and line 450.
  static void T2_6_T2_6_21_Script(morvane::ExecutionContext& ctx);
  static void T2_6_Line450_Script(morvane::ExecutionContext& ctx);

  // --- Hidden values and footer.
  static void T2_6_T2_6_1_Script(morvane::ExecutionContext& ctx);
  static void T2_6_NextYearLine140_S54_Script(morvane::ExecutionContext& ctx);
  static void T2_6_T2_6_37_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
