// Page class of the operating expenses workchart, part 2 (GIFI Schedule 125,
// page 6 of 12): office, professional fees, rental and repairs.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The second operating expenses workchart of one operation: office, professional
/// fee, rental and repair expenses, each group totalled for total operating
/// expenses (9367) on `G9367_2`.
struct G9367_1T22025 {
  static morvane::Page* G9367_1_Func(morvane::Document& doc);

  // --- Group totals
  static void G9367_1_G9367_Office_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_Prior_G9367_Office_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_G9367_Professional_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_Prior_G9367_Professional_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_G9367_Rental_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_Prior_G9367_Rental_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_G9367_Repair_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_Prior_G9367_Repair_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_G9367_OtherRepair_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_Prior_G9367_OtherRepair_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_seeFunctionField18_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9367_1_PrintG9367_1_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_sanCalc37_Script(morvane::ExecutionContext& ctx);
  static void G9367_1_seeScrLabel16_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
