// Page class of Schedule 53, page 4, "S53 GRIP 4": part 4, the pool addition
// of a corporation that became a CCPC, copy by copy (amount PP).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 53, page 4, drawn over the government form; the second page of
/// the multi-copy form "S53_3". Two keyed amounts plus the loss balances of
/// the previous year net of five deductions (not below 0), less five further
/// deductions, not below 0, is the copy's result; `S53LinePP` adds them up.
struct S53_4T22025 {
  static morvane::Page* S53_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S53Page4No";

  static void S53_4_S53Page4No_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53LinePP_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_31_Script(morvane::ExecutionContext& ctx);

  // --- Loss balances proposed from Schedule 4.
  static void S53_4_S53_4_4_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_5_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_6_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_7_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_8_Script(morvane::ExecutionContext& ctx);

  // --- Totals and the copy's result.
  static void S53_4_S53_4_9_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_16_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_18_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_20_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_26_Script(morvane::ExecutionContext& ctx);
  static void S53_4_S53_4_28_Script(morvane::ExecutionContext& ctx);

  static void S53_4_S53_4_30_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
