// Page class of T2 page 4, "T2 SBD": the small business deduction of a
// Canadian-controlled private corporation and the status flags it decides.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 4. The deduction is 19 % of the least of active business income
/// (line 400), taxable income (line 405), the business limit (line 410) and
/// the business limit left after its taxable-capital and passive-income
/// reductions and after the part assigned to other corporations (line 428).
/// The page also decides `CCPCAllYear` and `substantive`, which the whole
/// return reads, and keeps the base of the deduction under `SBDBasis`.
/// A schedule the return lacks reads 0: without Schedule 7 line 400 is net
/// income, without Schedule 23 the limit is 500,000.
struct T2_4T22025 {
  static morvane::Page* T2_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "substantive";

  // --- Status flags.
  static void T2_4_S7EligibleAllYear_Script(morvane::ExecutionContext& ctx);
  static void T2_4_substantive_Script(morvane::ExecutionContext& ctx);
  static void T2_4_CCPCAllYear_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2_4_1_Script(morvane::ExecutionContext& ctx);

  // --- Lines 400 to 410 (amounts A to C).
  static void T2_4_Line400_Script(morvane::ExecutionContext& ctx);
  static void T2_4_Line400Alberta_Script(morvane::ExecutionContext& ctx);
  static void T2_4_Line405_Script(morvane::ExecutionContext& ctx);
  static void T2_4_Line410_Script(morvane::ExecutionContext& ctx);

  // --- Taxable-capital reduction (line 415, amount E).
  static void T2_4_Line415_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2_4_8_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2LineE2_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2LineE1_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2LineE_Script(morvane::ExecutionContext& ctx);

  // --- Passive-income reduction (line 417, amounts F and G).
  static void T2_4_T2Line417_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2_417PIReduction_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2_417PIReductionG_Script(morvane::ExecutionContext& ctx);

  // --- Reduced business limit (lines 422 to 428, amounts H to K).
  static void T2_4_Line422_Script(morvane::ExecutionContext& ctx);
  static void T2_4_Line426_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2Line428_Script(morvane::ExecutionContext& ctx);

  // --- The deduction (line 430).
  static void T2_4_SBDBasis_Script(morvane::ExecutionContext& ctx);
  static void T2_4_SBDBasisAfter18_Script(morvane::ExecutionContext& ctx);
  static void T2_4_Line430_Script(morvane::ExecutionContext& ctx);

  // --- Page functions and footer.
  static void T2_4_S33PGI_Script(morvane::ExecutionContext& ctx);
  static void T2_4_seePageFunctionField21_Script(morvane::ExecutionContext& ctx);
  static void T2_4_seePageFunctionField8_Script(morvane::ExecutionContext& ctx);
  static void T2_4_T2_4_28_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
