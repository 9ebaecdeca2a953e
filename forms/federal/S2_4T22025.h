// Page class of Schedule 2 page 4: Part 5, the additional deduction for
// gifts of medicine, and Part 6, the amounts carried forward by year of origin.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 2 page 4. Part 5 carries the additional deduction for gifts of
/// medicine forward, earns the year's deduction (the lesser of the cost and
/// half the gain, times the eligible amount over the proceeds) and applies
/// the whole balance available up to net income left after lines 311, 313
/// and 314 (line 660). Part 6 shows the balances left for future years by
/// year of origin, as the continuity workcharts hold them.
struct S2_4T22025 {
  static morvane::Page* S2_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S2_3_1";

  // --- Part 5: additional deduction for gifts of medicine.
  static void S2_4_S2_3_1_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Line640_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_7_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_8_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc25_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc26_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Line610_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc436_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2LineR_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_11_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Medicines_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc438_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2LineT_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Line680_Script(morvane::ExecutionContext& ctx);

  // --- Part 6: year cells, cells no gift fills, and totals.
  static void S2_4_S2_3_58_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_49_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_42_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_35_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_28_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_21_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_16_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc434_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc433_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc432_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc431_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc425_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_82_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_89_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_96_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_103_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_110_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_119_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Part1CF_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_65_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Part4CF_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_122_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Part5CF_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_126_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc409_Script(morvane::ExecutionContext& ctx);
  static void S2_4_seeCalc411_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2Part6CF_Script(morvane::ExecutionContext& ctx);
  static void S2_4_S2_3_158_Script(morvane::ExecutionContext& ctx);

  // --- Footer and print flag.
  static void S2_4_seeCalc398_Script(morvane::ExecutionContext& ctx);
  static void S2_4_PrintS2_4_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
