// Page class of the farm expenses workchart, part 2 (GIFI Schedule 125, page 11 of 12):
// general farm expenses and total farm expenses.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The general farm expenses workchart of one operation, and total farm expenses
/// (9898) with the crop, livestock and machinery totals of `G9898` of the same copy.
/// A positive total brings Schedule 63 into the return.
struct G9898_1T22025 {
  static morvane::Page* G9898_1_Func(morvane::Document& doc);

  // --- General farm expenses and total farm expenses
  static void G9898_1_G9898_GeneralFarm_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_Prior_G9898_GeneralFarm_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_seeFunctionField23_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_G9898_G9898_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_Prior_G9898_G9898_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_S63PGI_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9898_1_PrintG9898_1_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_sanCalc42_Script(morvane::ExecutionContext& ctx);
  static void G9898_1_seeScrLabel21_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
