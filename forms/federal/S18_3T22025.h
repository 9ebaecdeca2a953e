// Page class of Schedule 18, page 3, "S18 CGR page 3": the Manitoba capital
// gains refund.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 18, page 3, drawn over the government form. At the Manitoba rate
/// (0.12 while Manitoba's schedule has an amount on its line I2, else 0): the
/// Manitoba addition for the year (the least of taxable income and taxable
/// capital gains at that rate and the Manitoba tax after its refundable
/// credits), the balance, and the refund `S18LineDDD`: the lesser of the
/// balance and half the rate on the Manitoba share of lines 170 and 180.
struct S18_3T22025 {
  static morvane::Page* S18_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S18_3_1";

  // --- The rate and the Manitoba allocation.
  static void S18_3_S18_3_4_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_3_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_5_Script(morvane::ExecutionContext& ctx);

  // --- The Manitoba addition and the balance.
  static void S18_3_S18_3_9_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_12_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_15_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_16_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_17_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_19_Script(morvane::ExecutionContext& ctx);

  // --- The refund.
  static void S18_3_S18_3_22_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_24_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18LineDDD_Script(morvane::ExecutionContext& ctx);

  // --- Foot and flags.
  static void S18_3_PrintS18_3_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_27_Script(morvane::ExecutionContext& ctx);
  static void S18_3_S18_3_26_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
