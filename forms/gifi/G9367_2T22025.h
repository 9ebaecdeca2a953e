// Page class of the operating expenses workchart, part 3 (GIFI Schedule 125,
// page 7 of 12): salaries to other expenses, and total operating expenses.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The third operating expenses workchart of one operation: salaries to other
/// expenses, and total operating expenses (9367), which adds the group totals and
/// single lines of the three workchart pages of the same copy.
struct G9367_2T22025 {
  static morvane::Page* G9367_2_Func(morvane::Document& doc);

  // --- Group totals and total operating expenses
  static void G9367_2_G9367_Salaries_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_Salaries_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_Supplies_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_Supplies_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_Computer_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_Computer_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_Travel_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_Travel_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_Utilities_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_Utilities_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_seeFunctionField19_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_OtherExpenses_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_OtherExpenses_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_G9367_9367_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_Prior_G9367_9367_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9367_2_PrintG9367_2_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_sanCalc38_Script(morvane::ExecutionContext& ctx);
  static void G9367_2_seeScrLabel17_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
