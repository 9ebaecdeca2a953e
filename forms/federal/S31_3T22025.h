// Page class of Schedule 31, page 3: the corporation's questions (lines 101,
// 390, 650, 102 and 103) and the current year's investments in qualified property.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 3, drawn over the government form. It answers the
/// qualifying-corporation question itself (a CCPC whose prior-year taxable
/// income is within its expenditure limit), keeps line 390 only for a
/// stand-alone CCPC, and lists up to four eligible investments whose rows the
/// electronic filing files when they hold anything.
struct S31_3T22025 {
  static morvane::Page* S31_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_4_11";

  // --- Heading.
  static void S31_3_seeCalc11_Script(morvane::ExecutionContext& ctx);
  static void S31_3_seeCalc12_Script(morvane::ExecutionContext& ctx);
  static void S31_3_seeCalc13_Script(morvane::ExecutionContext& ctx);

  // --- Questions.
  static void S31_3_ITCQualified_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_2_10_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31Line390_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_6_4_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31Line102_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_2_14_Script(morvane::ExecutionContext& ctx);

  // --- Filing indicators.
  static void S31_3_S31_3_55_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_77_Script(morvane::ExecutionContext& ctx);

  // --- Investments table: row filled and row incomplete, rows 1 to 4, and the total.
  static void S31_3_S31_3_7_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_14_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_16_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_23_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_25_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_32_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_34_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_41_Script(morvane::ExecutionContext& ctx);
  // Date and class copies the filing reads, rows 1 to 4.
  static void S31_3_S31_3_9_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_15_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_18_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_24_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_27_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_33_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_36_Script(morvane::ExecutionContext& ctx);
  static void S31_3_S31_3_42_Script(morvane::ExecutionContext& ctx);
  static void S31_3_ITCCode14_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_3_S31_3_88_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
