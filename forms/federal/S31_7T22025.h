// Page class of Schedule 31's recapture page: the three calculations of the
// SR&ED investment tax credit recaptured in the year.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, recapture page, drawn over the government form. Calculation
/// 1 takes the lesser of lines 700 and 710 per property; calculation 2 the
/// lesser of rate x line 730 less line 740 (not below 0) and line 750;
/// calculation 3 is line 760 as entered. The recapture page that follows adds them.
struct S31_7T22025 {
  static morvane::Page* S31_7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31line760";

  // --- Calculation 1: row flags and recaptures, rows 1 to 4, and the total.
  static void S31_7_S31_7_2_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_5_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_6_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_9_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_10_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_13_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_14_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_17_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31LineII_Script(morvane::ExecutionContext& ctx);

  // --- Calculation 2: row flags, line 750 copies, computed amounts and recaptures, and the total.
  static void S31_7_S31_7_24_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_29_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_3_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_5_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_30_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_35_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_7_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_9_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_36_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_41_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_11_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_13_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_42_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_7_47_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_15_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_17_Script(morvane::ExecutionContext& ctx);
  static void S31_7_S31_8_22_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_7_S31_7_54_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
