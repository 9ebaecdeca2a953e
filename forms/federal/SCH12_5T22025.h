// Page class of Schedule 12 page 5, "S12 Resources 5": the continuity of the
// foreign exploration and development expenses (FEDE) and line kk.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 5 (lines 500 to 580 and kk). The column-1 claim is the
/// greater of line 530 and a tenth of the pool, never above the pool; the
/// column-2 claim is line 580, never above its pool. Line kk adds both claims
/// and the claim totals of the country tables of pages 6 to 9; Schedule 1
/// takes it as line 345 and negative pools into its line 290.
struct SCH12_5T22025 {
  static morvane::Page* SCH12_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: the total Schedule 1 takes.
  static constexpr std::string_view designatedSourceField = "S12Linekk";

  // --- Flags and the used amount page 1 reads.
  static void SCH12_5_FEDE_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_SCH12_5_16_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_SCH12_5_17_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_S12Part6Used_Script(morvane::ExecutionContext& ctx);

  // --- Pools, claims and closing balances.
  static void SCH12_5_SCH12_5_10_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_SCH12_5_11_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_S12Line520_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_S12Line570_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_S12Line525_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_S12Line575_Script(morvane::ExecutionContext& ctx);

  // --- Line kk (the summary lines are declared copies) and footer.
  static void SCH12_5_S12Linekk_Script(morvane::ExecutionContext& ctx);
  static void SCH12_5_SCH12_5_27_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
