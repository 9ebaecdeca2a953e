// Page class of Schedule 12 page 1, "S12 Resources 1": the earned depletion
// claims, their total for Schedule 1 and whether Schedule 12 is in the return.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 1. Two columns of a first depletion block (lines 101 to
/// 120 and 126 to 145) and a second block (lines 150 to 175) whose claim is
/// limited to a quarter of the income left after the first block's claims.
/// The three claims go to Schedule 1 line 344. The page decides whether the
/// schedule belongs in the return from its own sub-totals and the used
/// amounts of the pool pages, and sets the print flag every other page of
/// the schedule copies.
struct S12T22025 {
  static morvane::Page* S12_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeCalc467";

  // --- Presence flags and inclusion.
  static void S12_S12_1_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_12_Script(morvane::ExecutionContext& ctx);
  static void S12_CEDB_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_27_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_28_Script(morvane::ExecutionContext& ctx);
  static void S12_CMEDB_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_40_Script(morvane::ExecutionContext& ctx);
  static void S12_IncludeT2S12_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_44_Script(morvane::ExecutionContext& ctx);
  static void S12_PrintResources_Script(morvane::ExecutionContext& ctx);

  // --- Identification and version stamp.
  static void S12_S12_2_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_3_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_5_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_37_Script(morvane::ExecutionContext& ctx);

  // --- First block (lines 101 to 145).
  static void S12_S12_21_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_22_Script(morvane::ExecutionContext& ctx);
  static void S12_S12Line120_Script(morvane::ExecutionContext& ctx);
  static void S12_S12Line145_Script(morvane::ExecutionContext& ctx);

  // --- Second block (lines 150 to 175).
  static void S12_seeCalc467_Script(morvane::ExecutionContext& ctx);
  static void S12_seeCalc469_Script(morvane::ExecutionContext& ctx);
  static void S12_S12_34_Script(morvane::ExecutionContext& ctx);
  static void S12_S12Line170_Script(morvane::ExecutionContext& ctx);
  static void S12_S12Line175_Script(morvane::ExecutionContext& ctx);

  // --- Summary (the three claims are declared copies).
  static void S12_seeCalc429_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
