// Page class of the Schedule 27 workchart, "S27 MPPD page 1": whether the
// corporation is a small manufacturer, and its two special cases.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The small manufacturing corporation test: the declarations, active
/// business income less losses plus the associated corporations' income at
/// most $200,000, and the choices of electrical energy or steam for sale and
/// of the zero-emission technology manufacturing deduction. Exactly one of
/// MPPDSmallEligible and MPPDLarge is set unless the preparer overrides the
/// large flag; every amount of the schedule is gated by them.
struct S27_WST22025 {
  static morvane::Page* S27_WS_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27_ZETM";

  static void S27_WS_S27ABIncome_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_seeCalc348_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_S27Line105DE_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_S27Tot_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_S27_7_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_MPPDSmallEligible_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_S27_5_Script(morvane::ExecutionContext& ctx);
  static void S27_WS_MPPDLarge_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
