// Page class of Schedule 27 page 2, "S27 MPPD page 2": adjusted business
// income (lines 120 to 130) and the cost of capital.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line 120 (income less losses, not below 0), line 125 and the adjusted
/// business income ADJUBI (0 for a small manufacturer); the cost of capital
/// (10 % of the capital cost total plus two amounts) and the cost of
/// manufacturing and processing capital (the M&P amount grossed up by 0.85,
/// capped at the cost of capital). Page 1 takes them into the formula.
struct S27_2T22025 {
  static morvane::Page* S27_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeCalc34";

  static void S27_2_S27_2_3_Script(morvane::ExecutionContext& ctx);
  static void S27_2_S27_2_8_Script(morvane::ExecutionContext& ctx);
  static void S27_2_S27Line120_Script(morvane::ExecutionContext& ctx);
  static void S27_2_S27Line2761_Script(morvane::ExecutionContext& ctx);
  static void S27_2_seeCalc34_Script(morvane::ExecutionContext& ctx);
  static void S27_2_seeCalc35_Script(morvane::ExecutionContext& ctx);
  static void S27_2_seeCalc36_Script(morvane::ExecutionContext& ctx);
  static void S27_2_S27Line125_Script(morvane::ExecutionContext& ctx);
  static void S27_2_ADJUBI_Script(morvane::ExecutionContext& ctx);
  static void S27_2_MPPD4_Script(morvane::ExecutionContext& ctx);
  static void S27_2_MPPD38_Script(morvane::ExecutionContext& ctx);
  static void S27_2_Capital_Script(morvane::ExecutionContext& ctx);
  static void S27_2_MPCapital_Script(morvane::ExecutionContext& ctx);
  static void S27_2_S27_2_24_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
