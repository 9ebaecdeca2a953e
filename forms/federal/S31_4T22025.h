// Page class of Schedule 31, page 4: the investment tax credit on qualified
// property from its opening balance to the carry-back, refund and closing balance.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 4, drawn over the government form. The balance brought
/// forward less line 210 and the expired credit gives line 220; lines 230 to
/// 250 are the year's credit; line 260 takes what Part I tax allows after the
/// carry-back and line 280; a qualifying corporation gets 40 % of its
/// current-year credit refunded (`ITCLineE`, read by T2 line 780). The page
/// also holds the CCPC and association flags the expenditure-limit page reads.
struct S31_4T22025 {
  static morvane::Page* S31_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_3_56";

  // --- Corporation flags and line 398.
  static void S31_4_S31_4_6_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_4_7_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31Line398_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_4_16_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_4_17_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_4_30_Script(morvane::ExecutionContext& ctx);

  // --- Opening balance (line 220).
  static void S31_4_S31_3_56_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_59_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31Line220_Script(morvane::ExecutionContext& ctx);

  // --- Current-year credit and credit available.
  static void S31_4_S31Line240_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_66_Script(morvane::ExecutionContext& ctx);
  static void S31_4_QPITCTotal_Script(morvane::ExecutionContext& ctx);

  // --- Credit used, balance, refund and closing balance.
  static void S31_4_S31Line260_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_72_Script(morvane::ExecutionContext& ctx);
  static void S31_4_ITCLineB_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31Line320_Script(morvane::ExecutionContext& ctx);

  // --- Carry-back request and refund computation.
  static void S31_4_S31_3_78_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_80_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_82_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_84_Script(morvane::ExecutionContext& ctx);
  static void S31_4_S31_3_85_Script(morvane::ExecutionContext& ctx);
  static void S31_4_ITCLineE_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_4_S31_4_35_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
