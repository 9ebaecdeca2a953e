// Page class of Schedule 33 page 3, "S33 Taxable Capital 3": the
// schedule's flags and Part 5 for the small business deduction.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// IncludeT2S33 follows T2 line 233 (taxable capital employed in Canada
/// over $10,000,000) and PrintT2147, the print flag of all three pages,
/// needs it and a printed return. Part 5, for a corporation not associated
/// now but associated last year (its box ticked): line 690 less $10,000,000
/// (in the reporting currency), times 0.00225, the amount for T2 line 415.
struct SCH33_3T22025 {
  static morvane::Page* SCH33_3_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "SCH33_3_1";

  static void SCH33_3_IncludeT2S33_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_PrintT2147_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_SCH33_3_2_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_SCH33_3_3_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_SCH33_3_4_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_S33Part10_Script(morvane::ExecutionContext& ctx);
  static void SCH33_3_SCH33_3_6_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
