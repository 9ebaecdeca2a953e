// Page class of the farm revenue workchart, part 2 (GIFI Schedule 125, page 9 of 12):
// program payments, rebates, other farm revenue and total farm revenue.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The second farm revenue workchart of one operation: program payments, rebates
/// and other farm revenue, non-farming income, and total farm revenue (9659) with the
/// group totals of `G9659` of the same copy.
struct G9659_1T22025 {
  static morvane::Page* G9659_1_Func(morvane::Document& doc);

  // --- Group totals and total farm revenue
  static void G9659_1_G9571Total_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_G9659_ProgramPayment_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_Prior_G9659_ProgramPayment_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_G9659_Rebates_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_Prior_G9659_Rebates_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_G9659_OtherFarm_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_Prior_G9659_OtherFarm_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_seeFunctionField21_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_G9659_9659_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_Prior_G9659_9659_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9659_1_Print9659_1_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_sanCalc40_Script(morvane::ExecutionContext& ctx);
  static void G9659_1_seeScrLabel19_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
