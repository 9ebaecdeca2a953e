// Page class of Schedule 21 Part 9, the provincial or territorial foreign tax
// credit: one copy per non-business country copy of the workchart.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Part 9 of Schedule 21. Copy n reads country copy n of the non-business
/// workchart (tax, deduction, federal credit, income) and the workchart's
/// allocation table, and limits the provincial credit 9J to the lesser of the
/// tax left (9F) and the provincial tax on the income (9I).
struct S21_4_1T22025 {
  static morvane::Page* S21_4_1_Func(morvane::Document& doc);
  /// Line 9J: the first source field of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S21_4_9J";

  static void S21_4_1_S21_4_Prov_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_Country_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9A_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9B_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9C_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9D_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9E_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9FSub1_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9FSub2_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9F_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9G_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9HSub1_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9HSub2_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9H_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9ISub1_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9ISub2_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9I_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4_9J_Script(morvane::ExecutionContext& ctx);
  static void S21_4_1_S21_4Print_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
