// Page class of the farm expenses workchart, part 1 (GIFI Schedule 125, page 10 of 12):
// crop, livestock and machinery expenses.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The first farm expenses workchart of one operation: crop, livestock and machinery
/// expenses, each group totalled for total farm expenses (9898) on `G9898_1`.
struct G9898T22025 {
  static morvane::Page* G9898_Func(morvane::Document& doc);

  // --- Group totals
  static void G9898_G9898_Crop_Script(morvane::ExecutionContext& ctx);
  static void G9898_Prior_G9898_Crop_Script(morvane::ExecutionContext& ctx);
  static void G9898_G9898_Livestock_Script(morvane::ExecutionContext& ctx);
  static void G9898_Prior_G9898_Livestock_Script(morvane::ExecutionContext& ctx);
  static void G9898_seeFunctionField22_Script(morvane::ExecutionContext& ctx);
  static void G9898_G9898_Machinery_Script(morvane::ExecutionContext& ctx);
  static void G9898_Prior_G9898_Machinery_Script(morvane::ExecutionContext& ctx);
  static void G9898_PrintG9898_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9898_sanCalc41_Script(morvane::ExecutionContext& ctx);
  static void G9898_seeScrLabel20_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
