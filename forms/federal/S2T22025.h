// Page class of Schedule 2 page 1, "S2 Charities": the notes of the form
// and Part 1, the continuity of charitable donations.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 2 page 1. The balances by year of origin, the expiry, the
/// transfers and the acquisition-of-control adjustment come from the
/// donation continuity workchart, the year's gifts from the donations
/// workchart; the amount applied (line 260, which T2 line 311 copies) is
/// amount 2H of page 2. The page decides whether Schedule 2 is attached and
/// prints.
struct S2T22025 {
  static morvane::Page* S2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S2_4";

  // --- Filing description and identification.
  static void S2_S2_1_Script(morvane::ExecutionContext& ctx);
  static void S2_S2_2_Script(morvane::ExecutionContext& ctx);
  static void S2_S2_3_Script(morvane::ExecutionContext& ctx);
  static void S2_S2_27_Script(morvane::ExecutionContext& ctx);
  static void S2_seeScrLabel6_Script(morvane::ExecutionContext& ctx);
  static void S2_seeScrLabel7_Script(morvane::ExecutionContext& ctx);
  static void S2_seeScrLabel9_Script(morvane::ExecutionContext& ctx);
  static void S2_IncludeT2S2_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 continuity.
  static void S2_S2_4_Script(morvane::ExecutionContext& ctx);
  static void S2_S2Line239_Script(morvane::ExecutionContext& ctx);
  static void S2_S2Line240_Script(morvane::ExecutionContext& ctx);
  static void S2_S2LineC_Script(morvane::ExecutionContext& ctx);
  static void S2_S2LineD_Script(morvane::ExecutionContext& ctx);
  static void S2_S2_11_Script(morvane::ExecutionContext& ctx);
  static void S2_S2Line280_Script(morvane::ExecutionContext& ctx);

  // --- Footer and print flag.
  static void S2_S2_26_Script(morvane::ExecutionContext& ctx);
  static void S2_PrintT2S2_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
