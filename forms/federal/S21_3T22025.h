// Page class of the Schedule 21 worksheet: adjusted net income and the Part I
// tax otherwise payable on which the foreign tax credits are limited.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The worksheet, one copy per return. Part 6 gives the adjusted net income
/// (line 600), Part 7 the Part I tax otherwise payable for the non-business
/// credit (line 610) and Part 8 the same for the business credit (line 620),
/// from the T2 pages. The preparer enters only line 6G (which T2 line 355
/// copies) and, for an authorized foreign bank, lines 6I to 6K.
struct S21_3T22025 {
  static morvane::Page* S21_3_Func(morvane::Document& doc);
  /// Line 8G: the first source field of the page's dependents table, where
  /// the schedule's page function that adds this worksheet stands.
  static constexpr std::string_view designatedSourceField = "seeCalc1111";

  // --- Indicators, heading, print flag, page function and version stamp.
  static void S21_3_S21_3_15_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_27_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_38_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_44_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_45_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_46_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_43_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_40_Script(morvane::ExecutionContext& ctx);

  // --- Part 6: adjusted net income.
  static void S21_3_S21_3_2_Script(morvane::ExecutionContext& ctx);
  static void S21_3_seeCalc1146_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_6_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_7_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_9_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_13_Script(morvane::ExecutionContext& ctx);
  static void S21_3_seeCalc1147_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_14_Script(morvane::ExecutionContext& ctx);
  static void S21_3_FFTCNI_Script(morvane::ExecutionContext& ctx);

  // --- Part 7: Part I tax otherwise payable, non-business credit.
  static void S21_3_seeCalc1144_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_22_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_23_Script(morvane::ExecutionContext& ctx);
  static void S21_3_seeCalc1110_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_120_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_122_Script(morvane::ExecutionContext& ctx);
  static void S21_3_Part1TaxFNBITC_Script(morvane::ExecutionContext& ctx);

  // --- Part 8: Part I tax otherwise payable, business credit.
  static void S21_3_seeCalc1145_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_34_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_35_Script(morvane::ExecutionContext& ctx);
  static void S21_3_seeCalc1111_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_90_Script(morvane::ExecutionContext& ctx);
  static void S21_3_S21_3_95_Script(morvane::ExecutionContext& ctx);
  static void S21_3_Part1TaxFBITC_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
