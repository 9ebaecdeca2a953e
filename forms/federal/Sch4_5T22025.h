// Page class of Schedule 4 page 5, Part 5: the continuity of listed personal
// property losses and their carryback request, with the checks of Parts 4 and 5.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 5. Listed personal property losses of earlier years are
/// applied only against the year's net listed personal property gain of
/// Schedule 6 (line 530); the year's net loss (line 510) may go back to the
/// three previous years. The page also holds the checks of the restricted
/// farm losses claimed and whether Parts 4 and 5 hold anything (`PrintS4A`).
struct Sch4_5T22025 {
  static morvane::Page* Sch4_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "LPLoosvavail1";

  // --- Checks of Parts 4 and 5.
  static void Sch4_5_RFLError_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_RFLApplied_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_SCH4_3_20_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_diag_0060006_Script(morvane::ExecutionContext& ctx);

  // --- Continuity (amount 5A to amount 5D).
  static void Sch4_5_S4Line502_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line510_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_SCH4_3_25_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line530_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_SCH4_3_28_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_sanCalc111_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_SCH4_3_29_Script(morvane::ExecutionContext& ctx);

  // --- Carryback request and closing balance.
  static void Sch4_5_LPLoosvavail3_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line963_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_LPLoosvavail2_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line962_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_LPLoosvavail1_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line961_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_SCH4_3_33_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_S4Line580_Script(morvane::ExecutionContext& ctx);

  // --- Print flags.
  static void Sch4_5_PrintS4_5_Script(morvane::ExecutionContext& ctx);
  static void Sch4_5_PrintS4A_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
