// Page class of the T2 page printed as page 8, "T2 Part I Tax": base tax,
// additional taxes, refundable tax on investment income, deductions, credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The federal Part I tax of the return: subtotal K (base amount at 38 % of
/// taxable income and the additional taxes), less M (the small business
/// deduction, abatement, deductions and credits), gives Part I tax payable
/// N (`Pt1TaxPayable`, to line 700). Three hidden limits give the foreign
/// tax credit and investment tax credit schedules the Part I tax they may
/// claim against.
struct T2_7T22025 {
  static morvane::Page* T2_7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Line580";

  // --- Taxes, amounts A to E.
  static void T2_7_Line550_Script(morvane::ExecutionContext& ctx);
  static void T2_7_T2Line560_Script(morvane::ExecutionContext& ctx);
  static void T2_7_seeCalc449_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Line580_Script(morvane::ExecutionContext& ctx);

  // --- Refundable tax on a CCPC's investment income, amounts F to J.
  static void T2_7_T2_7_20_Script(morvane::ExecutionContext& ctx);
  static void T2_7_T2_7_21_Script(morvane::ExecutionContext& ctx);
  static void T2_7_T2_7_22_Script(morvane::ExecutionContext& ctx);
  static void T2_7_T2_7_23_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Line604_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Part1D_Script(morvane::ExecutionContext& ctx);

  // --- Deductions and credits, amount L to line 652.
  static void T2_7_Line608_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Line620_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Line624_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Line639_Script(morvane::ExecutionContext& ctx);

  // --- Subtotal M, Part I tax payable N and the credit limits.
  static void T2_7_Part1E_Script(morvane::ExecutionContext& ctx);
  static void T2_7_Pt1TaxPayable_Script(morvane::ExecutionContext& ctx);
  static void T2_7_NBFTCRoom_Script(morvane::ExecutionContext& ctx);
  static void T2_7_BFTCRoom_Script(morvane::ExecutionContext& ctx);
  static void T2_7_ITCPart1Tax_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void T2_7_T2_7_47_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
