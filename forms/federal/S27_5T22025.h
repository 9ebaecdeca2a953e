// Page class of Schedule 27 page 5, "S27 MPPD page 5": the profits of a
// corporation generating electrical energy or producing steam for sale.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Every amount is gated by the workchart's steam choice. Line 205 (the
/// lesser of the cost of capital and the amount entered against it, divided
/// by 0.85) and line 206 (the labour counted, divided by 0.75) count only
/// when an entry differs from the costs of pages 2 and 3 (MPElectrical);
/// the profits are adjusted business income x (205 + 206) / (capital +
/// labour).
struct S27_5T22025 {
  static morvane::Page* S27_5_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27_5_1";

  static void S27_5_S27_5_11_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_14_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_16_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_18_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27Line206_Script(morvane::ExecutionContext& ctx);
  static void S27_5_MPElectrical_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_1_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_2_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_4_Script(morvane::ExecutionContext& ctx);
  static void S27_5_MPAProfits_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_6_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_8_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_9_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27Line205_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_13_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_15_Script(morvane::ExecutionContext& ctx);
  static void S27_5_S27_5_23_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
