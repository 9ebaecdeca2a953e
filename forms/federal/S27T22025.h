// Page class of Schedule 27 page 1, "S27 MPPD page 1": the Canadian
// manufacturing and processing profits, the base of the deduction.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Part 1 of a small manufacturer (lines 100 to 110) and the profits formula
/// of any other: adjusted business income x (M&P capital + M&P labour) /
/// (capital + labour). MPPD, the deduction's base, takes the live road; the
/// hidden filing copies follow the small or large flag of the workchart.
/// Page functions add the Ontario and Yukon manufacturing schedules.
struct S27T22025 {
  static morvane::Page* S27_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27_11";

  // --- Switches, Part 1 copies and filing copies.
  static void S27_MPPDEligible_Script(morvane::ExecutionContext& ctx);
  static void S27_S27Line100_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_2_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_3_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_12_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_14_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_16_Script(morvane::ExecutionContext& ctx);
  static void S27_S27Line110_Script(morvane::ExecutionContext& ctx);
  static void S27_S27Line105_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_26_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_28_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_30_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_32_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_34_Script(morvane::ExecutionContext& ctx);

  // --- Header.
  static void S27_seeCalc143_Script(morvane::ExecutionContext& ctx);
  static void S27_seeCalc142_Script(morvane::ExecutionContext& ctx);
  static void S27_seeCalc140_Script(morvane::ExecutionContext& ctx);

  // --- The deduction's base and the flags the diagnostics combine.
  static void S27_MPPD_Script(morvane::ExecutionContext& ctx);
  static void S27_IncludeT2S27_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_42_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_43_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_44_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_45_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_47_Script(morvane::ExecutionContext& ctx);
  static void S27_seePageFunctionField27_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 and the profits formula.
  static void S27_S27_11_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_15_Script(morvane::ExecutionContext& ctx);
  static void S27_S27Line2745_Script(morvane::ExecutionContext& ctx);
  static void S27_S27_37_Script(morvane::ExecutionContext& ctx);
  static void S27_PrintMPPD_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
