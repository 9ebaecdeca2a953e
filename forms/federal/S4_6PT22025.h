// Page class of the printed Schedule 4, page 6: Part 7, limited partnership
// losses (the current-year, earlier-years and continuity tables).
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 6 (form "S4Print"): copies of the three
/// partnership tables of the entry pages; each account number prints in two
/// cells, its characters 1 to 9 and 12 to 15.
struct S4_6PT22025 {
  static morvane::Page* S4_6P_Func(morvane::Document& doc);

  // --- The two parts of each row's account number.
  static void S4_6P_sanCalc365_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc366_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc368_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc370_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc367_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc369_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc371_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc372_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc373_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc374_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc991_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc992_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc994_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc996_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc993_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc995_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc997_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc998_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc999_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_seeCalc1000_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc434_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc405_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc432_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc415_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc431_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc433_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc420_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc430_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc410_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc425_Script(morvane::ExecutionContext& ctx);

  static void S4_6P_S4_6Print_Script(morvane::ExecutionContext& ctx);
  static void S4_6P_sanCalc451_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
