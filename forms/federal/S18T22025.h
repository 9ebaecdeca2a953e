// Page class of Schedule 18, page 1, "S18 Capital Gains Refund": the federal
// capital gains refund of a mutual fund corporation (T2 line 788).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 18, page 1, drawn over the government form. The year's addition
/// to the refundable capital gains tax on hand is the least of 28 % of
/// taxable income, 28 % of taxable capital gains and Part I tax; line 160 is
/// the balance; line 170 the capital gains redemptions as the form prorates
/// them; line 190, the refund, the lesser of line 160 and 14 % of lines 170
/// and 180. `IncludeT2S18` says whether the schedule is filled in.
struct S18T22025 {
  static morvane::Page* S18_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeCalc704";

  // --- Flags, filing markers and page functions.
  static void S18_S18_1_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_5_Script(morvane::ExecutionContext& ctx);
  static void S18_IncludeT2S18_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_40_Script(morvane::ExecutionContext& ctx);
  static void S18_seePageFunctionField1_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_39_Script(morvane::ExecutionContext& ctx);

  // --- Header and foot.
  static void S18_seeCalc706_Script(morvane::ExecutionContext& ctx);
  static void S18_seeCalc708_Script(morvane::ExecutionContext& ctx);
  static void S18_NoUCalc1_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_37_Script(morvane::ExecutionContext& ctx);

  // --- The refundable capital gains tax on hand and the refund.
  static void S18_S18_8_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_10_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_11_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_12_Script(morvane::ExecutionContext& ctx);
  static void S18_S18LineG_Script(morvane::ExecutionContext& ctx);
  static void S18_S18Line160_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_18_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_21_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_22_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_25_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_26_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_27_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_28_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_29_Script(morvane::ExecutionContext& ctx);
  static void S18_seeCalc703_Script(morvane::ExecutionContext& ctx);
  static void S18_seeCalc704_Script(morvane::ExecutionContext& ctx);
  static void S18_S18Line170_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_34_Script(morvane::ExecutionContext& ctx);
  static void S18_S18_35_Script(morvane::ExecutionContext& ctx);
  static void S18_S18Line190_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
