// Page class of Schedule 31, page 7: the SR&ED carry-back request, the
// refundable SR&ED credit and the switches of the whole schedule.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 7, drawn over the government form. A qualifying
/// corporation gets its current-year SR&ED credit refunded, 100 % of the part
/// earned at the enhanced rate and 40 % of the rest (amount Z); one that is
/// not qualifying and answers No at line 650 gets the enhanced-rate credit
/// up to its balance (amount HH). The page also decides whether Schedule 31
/// belongs to the return and prints (`PrintITC`, copied by every other page
/// of the schedule) and hands the total refund to T2 line 780 (`ITCRefund`).
struct S31_6T22025 {
  static morvane::Page* S31_6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "ITCLineHH";

  // --- Switches of the schedule.
  static void S31_6_S31_6_1_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_5_Script(morvane::ExecutionContext& ctx);
  static void S31_6_ITCRefund_Script(morvane::ExecutionContext& ctx);
  static void S31_6_ITCClaim_Script(morvane::ExecutionContext& ctx);
  static void S31_6_IncludeT2S31_Script(morvane::ExecutionContext& ctx);
  static void S31_6_PrintITC_Script(morvane::ExecutionContext& ctx);

  // --- Heading.
  static void S31_6_S31_5b_seeCalc599_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_BN_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_5b_seeCalc601_Script(morvane::ExecutionContext& ctx);

  // --- Carry-back request.
  static void S31_6_S31_5_40_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_5_42_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_5_44_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_5_46_Script(morvane::ExecutionContext& ctx);

  // --- Refund of a qualifying corporation (amount Z).
  static void S31_6_S31_6_7_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_8_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_10_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_11_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_13_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_14_Script(morvane::ExecutionContext& ctx);
  static void S31_6_ITCLineZ_Script(morvane::ExecutionContext& ctx);

  // --- Refund of other corporations (amount HH).
  static void S31_6_S31Part15Cond_Script(morvane::ExecutionContext& ctx);
  static void S31_6_S31_6_16_Script(morvane::ExecutionContext& ctx);
  static void S31_6_ITCLineHH_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_6_S31_6_30_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
