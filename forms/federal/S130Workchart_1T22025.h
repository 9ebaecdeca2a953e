// Page class of the Schedule 130 exemption workchart, "S130 Workchart":
// whether the corporation falls outside the interest limitation.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Six exemption questions (the capital test of a CCPC calculated: Schedule
/// 33 lines 690 and 790 and the associated group's capital each under
/// $50,000,000) and the no-election box; S130ValidReporting is YES when an
/// exemption is met and the no-election box is ticked. The workchart never
/// prints.
struct S130Workchart_1T22025 {
  static morvane::Page* S130Workchart_1_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130_ElectionExempt";

  static void S130Workchart_1_S130_CCPCExempt_Script(morvane::ExecutionContext& ctx);
  static void S130Workchart_1_S130ValidReporting_Script(morvane::ExecutionContext& ctx);
  static void S130Workchart_1_S130W_Print1_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
