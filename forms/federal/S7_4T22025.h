// Page class of Schedule 7, page 4: income from an active business carried
// on in Canada, and the business limit other corporations assigned.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 7, page 4, drawn over the government form; nothing is keyed on
/// it. Net income less the allowable business investment losses, foreign
/// business income, net taxable capital gains, net property income (amount
/// O) and personal services business income gives amount R; less
/// specified partnership income (line 450), lines 530, 540 and 615, plus the
/// business limit assigned to the corporation (line 625), it gives
/// `CanadianABI`, the income T2 line 400 reads.
struct S7_4T22025 {
  static morvane::Page* S7_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeCalc52";

  // --- Partnership block (amount M, line 450).
  static void S7_4_S7_2_84_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7LineM_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line450_Script(morvane::ExecutionContext& ctx);

  // --- Net income block (amount R).
  static void S7_4_S7Linek_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Linevb_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7AmountO_Script(morvane::ExecutionContext& ctx);
  static void S7_4_s7_3q1_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7_40_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7LineR_Script(morvane::ExecutionContext& ctx);

  // --- Amounts taken off R and the eligible income.
  static void S7_4_seeCalc42_Script(morvane::ExecutionContext& ctx);
  static void S7_4_CanadianABI_Script(morvane::ExecutionContext& ctx);

  // --- Corporations that assigned business limit, rows 1 to 5.
  static void S7_4_S7Line600_1_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600rep_1_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line610_1_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line620_1_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600_2_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600rep_2_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line610_2_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line620_2_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600_3_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600rep_3_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line610_3_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line620_3_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600_4_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600rep_4_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line610_4_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line620_4_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600_5_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line600rep_5_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line610_5_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line620_5_Script(morvane::ExecutionContext& ctx);

  // --- Totals, print flag and footer.
  static void S7_4_S7Line615_Script(morvane::ExecutionContext& ctx);
  static void S7_4_S7Line625_Script(morvane::ExecutionContext& ctx);
  static void S7_4_seeCalc422_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
