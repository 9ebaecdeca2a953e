// Page class of T2 page 5, "T2 Tax reduction": the business limit assigned
// to other corporations and the two general tax reduction calculations.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 5. Line 515, the business limit assigned under subsection
/// 125(3.2), goes back to T2 page 4 as amount J. The general tax reduction
/// is 13 % of the taxable income left after the income taxed at other rates:
/// for a CCPC throughout the year, a cooperative or a substantive CCPC in
/// amounts A to I (`GTRCLineL`), for the other corporations except
/// investment and mutual fund corporations in amounts J to P (`GTRLineV`).
struct T2_5T22025 {
  static morvane::Page* T2_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "T2Line515";

  // --- Specified corporate income and assignment under subsection 125(3.2).
  static void T2_5_T2Line495rep_1_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line495rep_2_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line495rep_3_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line495rep_4_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line495rep_5_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line510_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line515_Script(morvane::ExecutionContext& ctx);

  // --- Which section applies.
  static void T2_5_T2_5_1_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_35_Script(morvane::ExecutionContext& ctx);

  // --- General tax reduction for CCPCs, amounts A to I.
  static void T2_5_T2_5_2_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_3_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line432_Script(morvane::ExecutionContext& ctx);
  static void T2_5_vT2Line432_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_6_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_7_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_8_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_9_Script(morvane::ExecutionContext& ctx);
  static void T2_5_GTRCLineL_Script(morvane::ExecutionContext& ctx);

  // --- General tax reduction for other corporations, amounts J to P.
  static void T2_5_T2_5_36_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_37_Script(morvane::ExecutionContext& ctx);
  static void T2_5_vT2Line434_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2Line434_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_40_Script(morvane::ExecutionContext& ctx);
  static void T2_5_T2_5_41_Script(morvane::ExecutionContext& ctx);
  static void T2_5_GTRLineV_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void T2_5_T2_5_68_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
