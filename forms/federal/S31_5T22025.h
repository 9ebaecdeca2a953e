// Page class of Schedule 31, page 6: the SR&ED investment tax credit of the
// year and the SR&ED credit account from opening to closing balance.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 6, drawn over the government form. Expenditures up to
/// the limit of line 410 earn 35 % for a CCPC, the rest 15 %; repayments
/// earn 35 %, 20 % or 15 % as split. The account runs from the balance
/// brought forward through line 560, deducted from the Part I tax the
/// qualified property, mining and apprenticeship credits leave, to line 620.
struct S31_5T22025 {
  static morvane::Page* S31_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31Part12";

  // --- Flags.
  static void S31_5_S31_5_11_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_18_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_39_Script(morvane::ExecutionContext& ctx);

  // --- Current-year credit.
  static void S31_5_S31Line420_Script(morvane::ExecutionContext& ctx);
  static void S31_5_ITCLineJ_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line430_Script(morvane::ExecutionContext& ctx);
  static void S31_5_seeCalc305_Script(morvane::ExecutionContext& ctx);
  static void S31_5_seeCalc157_Script(morvane::ExecutionContext& ctx);
  static void S31_5_seeCalc158_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line490_Script(morvane::ExecutionContext& ctx);
  static void S31_5_seeCalc625_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_15_Script(morvane::ExecutionContext& ctx);
  static void S31_5_ITCLine473_Script(morvane::ExecutionContext& ctx);

  // --- Credit account.
  static void S31_5_S31Part12_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_22_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line520_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_28_Script(morvane::ExecutionContext& ctx);
  static void S31_5_SITCTotal_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line560_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31_5_34_Script(morvane::ExecutionContext& ctx);
  static void S31_5_ITCLineQ_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line610_Script(morvane::ExecutionContext& ctx);
  static void S31_5_S31Line620_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_5_S31_5_48_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
