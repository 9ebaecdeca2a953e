// Page class of T2 page 3, "T2 Taxable Income": attachments of lines 259 to
// 278, the additional information, taxable income (lines 300 to 360) and footer.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 3. Taxable income is net income (line 300) less the deductions
/// (subtotal B, in whole dollars), kept at 0 or more (amount C), plus the
/// section 110.5 additions (line 355); most pages read it as
/// `T2_3.TaxableIncome`. The questions copy the inclusion flags of the forms
/// they name and the identification form's answers; a form the return lacks
/// reads 0, so its question reads NO.
struct T2_3T22025 {
  static morvane::Page* T2_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Line352";

  // --- Attachments (continued), lines 259 to 278.
  static void T2_3_Line259_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_4_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line265_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line266_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line267_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line268_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line269_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_23_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_87_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line277_Script(morvane::ExecutionContext& ctx);

  // --- Additional information, lines 270 to 295.
  static void T2_3_sanCalc98_Script(morvane::ExecutionContext& ctx);
  static void T2_3_sanCalc99_Script(morvane::ExecutionContext& ctx);
  static void T2_3_sanCalc100_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line293_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line295_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_52_Script(morvane::ExecutionContext& ctx);

  // --- Taxable income, lines 300 to 360.
  static void T2_3_Line325_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line332_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_72_Script(morvane::ExecutionContext& ctx);
  static void T2_3_T2_3_74_Script(morvane::ExecutionContext& ctx);
  static void T2_3_Line360_Script(morvane::ExecutionContext& ctx);
  static void T2_3_NIPreLosses_Script(morvane::ExecutionContext& ctx);
  static void T2_3_AB_NIPreLosses_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void T2_3_T2_3_83_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
