// Page class of Schedule 4 page 1, "S4 Loss Continuity": the current-year
// non-capital loss and the continuity of non-capital losses up to amount 1P.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 1. Works the current-year non-capital loss out of net
/// income (amounts 1A to 1M, never above 0; line 110 carries it as a
/// positive amount), carries the opening balance of the losses by year of
/// origin (or the agency's balance when auto-fill stands) less what expired,
/// and gives the amount available (1P). It also decides for the whole
/// schedule: whether it is in the return, whether the return has a loss of
/// any kind this year, and whether the print form and the Alberta loss forms
/// are included.
struct S4T22025 {
  static morvane::Page* S4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S4_RIFE";

  // --- Filing identification, flags and page functions.
  static void S4_S4_2_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_15_Script(morvane::ExecutionContext& ctx);
  static void S4_NCLApplied_Script(morvane::ExecutionContext& ctx);
  static void S4_T2CYLosses_Script(morvane::ExecutionContext& ctx);
  static void S4_AT173PGI_Script(morvane::ExecutionContext& ctx);
  static void S4_AT293PGI_Script(morvane::ExecutionContext& ctx);
  static void S4_S4PrintPGI_Script(morvane::ExecutionContext& ctx);

  // --- Current-year non-capital loss (amounts 1A to 1M).
  static void S4_S4_3_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_9_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_10_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_12_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_13_Script(morvane::ExecutionContext& ctx);
  static void S4_NCLoss_Script(morvane::ExecutionContext& ctx);

  // --- Continuity (amount 1N to amount 1P).
  static void S4_S4_16_Script(morvane::ExecutionContext& ctx);
  static void S4_S4Line100_Script(morvane::ExecutionContext& ctx);
  static void S4_S4Line102_Script(morvane::ExecutionContext& ctx);
  static void S4_S4Line110_Script(morvane::ExecutionContext& ctx);
  static void S4_seeCalc69x_Script(morvane::ExecutionContext& ctx);
  static void S4_S4_21_Script(morvane::ExecutionContext& ctx);

  // --- Inclusion and print flag.
  static void S4_IncludeT2S4_Script(morvane::ExecutionContext& ctx);
  static void S4_PrintS4_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
