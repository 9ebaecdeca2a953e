// Page class of Schedule 53, page 2, "S53 GRIP 2": the pool adjustment that
// this year's loss carrybacks cause for the first and second previous years.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 53, page 2, drawn over the government form. For each of the two
/// previous years: the year's income taxed at the general rate before the
/// carrybacks requested on Schedule 4 and after them; 72 % of the decrease
/// is line 500 (first year) or line 520 (second year).
struct S53_2T22025 {
  static morvane::Page* S53_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S53_2_1";

  static void S53_2_S53_2_38_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_37_Script(morvane::ExecutionContext& ctx);

  // --- First previous year.
  static void S53_2_S53_2_3_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_5_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_7_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_9_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_11_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_13_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_15_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_17_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53Line500_Script(morvane::ExecutionContext& ctx);

  // --- Second previous year.
  static void S53_2_S53_2_21_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_23_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_25_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_27_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_29_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_31_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_33_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53_2_35_Script(morvane::ExecutionContext& ctx);
  static void S53_2_S53Line520_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
