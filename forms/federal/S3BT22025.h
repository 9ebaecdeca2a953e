// Page class of Schedule 3, page 3, "S3B Div-Paid": the Part IV tax on
// eligible dividends, the taxable dividends paid that qualify for a
// dividend refund, and the total dividends paid.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 3, page 3. Nine payee rows a copy (connected recipients, keyed
/// in), running totals of columns P and Q, lines 450 to 470 and the refund
/// bases 3A and 3B (38 1/3 % of the eligible and the other dividends paid)
/// that T2 page 7 takes, with 2J; Part 4 the total dividends paid. Its
/// inclusion flag is the print flag of all three pages of the schedule.
struct S3BT22025 {
  static morvane::Page* S3B_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S3Line2J";

  // --- Page functions: a payee's business number and year-end.
  static void S3B_ValidBNFuncS3B_Script(morvane::ExecutionContext& ctx);
  static void S3B_Func_Validyearend2_Script(morvane::ExecutionContext& ctx);

  // --- Payee rows: row numbers and checks.
  static void S3B_S3B_30_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_39_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_48_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_57_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_66_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_75_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_84_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_93_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_102_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee1_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee2_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee3_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee4_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee5_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee6_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee7_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee8_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_payee9_Valid_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN1_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN2_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN3_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN4_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN5_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN6_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN7_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN8_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN9_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError1_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError2_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError3_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError4_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError5_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError6_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError7_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError8_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError9_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_145_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_146_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_147_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_148_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_149_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_150_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_151_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_152_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_153_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid1_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid2_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid3_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid4_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid5_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid6_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid7_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid8_Script(morvane::ExecutionContext& ctx);
  static void S3B_AllPayee_Valid9_Script(morvane::ExecutionContext& ctx);

  // --- Page level: bookkeeping, Part 2, Parts 3 and 4, inclusion and footer.
  static void S3B_S3B_1_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_4_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_5_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BPageNo_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_3_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line2H_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line2J_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BYendError_Script(morvane::ExecutionContext& ctx);
  static void S3B_Invalid_BN_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3ColumnD_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3ColumnD1_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3ColumnP_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line450_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line450a_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line460_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line465_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line470_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BLine3A_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BLine3B_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_124_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BLine455_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BLine465_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BLine470_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BEligibleDividend_Script(morvane::ExecutionContext& ctx);
  static void S3B_Error30010_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3BEligibleDividends_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line510_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line520_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line530_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line540_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_138_Script(morvane::ExecutionContext& ctx);
  static void S3B_sanCalc113_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3Line500_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_139_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_127_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3DividendsPaidB_Script(morvane::ExecutionContext& ctx);
  static void S3B_BlankS3B_Script(morvane::ExecutionContext& ctx);
  static void S3B_IncludeT2S3B_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_143_Script(morvane::ExecutionContext& ctx);
  static void S3B_S3B_144_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
