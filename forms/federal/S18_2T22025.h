// Page class of Schedule 18, page 2, "S18 CGR page 2": the Ontario capital
// gains refund.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 18, page 2, drawn over the government form. The Ontario addition
/// for the year (the least of the Ontario share of taxable income and of the
/// keyed amount at the Ontario basic rate, and the Ontario tax after its
/// refundable credits), the balance of line 198, and the refund
/// `S18LineNN`: the lesser of line 198 and half the basic rate on the
/// Ontario share of lines 170 and 180, for a harmonized Ontario return only.
struct S18_2T22025 {
  static morvane::Page* S18_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S18_2_1";

  // --- The Ontario allocation.
  static void S18_2_S18_2_2_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_4_Script(morvane::ExecutionContext& ctx);

  // --- The Ontario addition and line 198.
  static void S18_2_S18_2_8_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_10_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_11_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_14_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_15_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_17_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18Line198_Script(morvane::ExecutionContext& ctx);

  // --- The refund.
  static void S18_2_S18_2_22_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_25_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18LineNN_Script(morvane::ExecutionContext& ctx);

  // --- Foot and flags.
  static void S18_2_S18_2_27_Script(morvane::ExecutionContext& ctx);
  static void S18_2_PrintS18_2_Script(morvane::ExecutionContext& ctx);
  static void S18_2_S18_2_28_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
