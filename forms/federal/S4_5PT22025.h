// Page class of the printed Schedule 4, page 5: Part 5 (listed personal
// property losses) and Part 6 (the balances of losses by year of origin).
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 5 (form "S4Print"): copies of the listed
/// personal property loss page, and twenty years of closing balances of
/// non-capital, farm and restricted farm losses, each dated from the year end.
struct S4_5PT22025 {
  static morvane::Page* S4_5P_Func(morvane::Document& doc);

  // --- Part 5: amounts worked out again from the entry page.
  static void S4_5P_S4_5P_sanCalc224_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc230_Script(morvane::ExecutionContext& ctx);

  // --- Part 6: years of origin, row 0 (this year) to row 19.
  static void S4_5P_seeCalc1037_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc256_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc253_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc250_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc246_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc249_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc244_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc259_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc254_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc252_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc245_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_S4_5P_sanCalc255_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1010_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1005_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1007_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1008_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1009_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1006_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1029_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_seeCalc1036_Script(morvane::ExecutionContext& ctx);

  static void S4_5P_S4_5Print_Script(morvane::ExecutionContext& ctx);
  static void S4_5P_sanCalc450_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
