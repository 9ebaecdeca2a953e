// Page class of Schedule 5 Part 2, Yukon, Northwest Territories and Nunavut, and the summary.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, the territories and the summary. Each territory's tax
/// before credits comes from its tax schedule (Schedules 443, 461 and 481);
/// the page works out the three political contribution credits, subtracts the
/// non-refundable credits with a floor at nil and the Yukon refundable
/// credits and rebates, hands the net territorial tax to line 255 through
/// `ProvTaxf`, and shows line 255, the net tax of every province and
/// territory.
struct S5_7T22025 {
  static morvane::Page* S5_7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeLabel295";

  static void S5_7_YKFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_16_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_17_Script(morvane::ExecutionContext& ctx);
  static void S5_7_NTFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_4_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_5_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line245_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_26_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line675_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_27_Script(morvane::ExecutionContext& ctx);
  static void S5_7_NVFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_41_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_11_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5LineC11_Script(morvane::ExecutionContext& ctx);
  static void S5_7_PageFunctionS444_Script(morvane::ExecutionContext& ctx);
  static void S5_7_seeCalc301_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line249_Script(morvane::ExecutionContext& ctx);
  static void S5_7_ProvTaxf_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line250_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line700_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_23_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line254_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line260_Script(morvane::ExecutionContext& ctx);
  static void S5_7_IncludeS5YTNT_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line725_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_34_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5Line264_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_38_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_42_Script(morvane::ExecutionContext& ctx);
  static void S5_7_S5_7_43_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
