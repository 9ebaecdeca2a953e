// Page class of Schedule 7, page 3: the specified partnership business limit
// that designated members assigned to the corporation, and that it assigned.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 7, page 3, a landscape page drawn over the government form;
/// nothing is keyed on it. Row n of copy c shows the designated member at
/// position 5c + n - 1 of the assignee list (lines 405 to 420) and of the
/// assigner list (lines 425 to 440) that the specified partnership income
/// pages build; each entry names that page's copy and the member's slot.
/// Page 2 takes the rows' tax years as its partnerships' fiscal periods.
/// The flag `NegativeAssignedLimit` holds a condition for the diagnostics: a
/// member's assigned business limit below 0.
struct S7_3T22025 {
  static morvane::Page* S7_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "AssignerTable_ArgumentNUM";

  // --- Page functions: the copies the two lists need, and the look-ups of a listed member.
  static void S7_3_AssigneeTable_ArgumentSTR_Script(morvane::ExecutionContext& ctx);
  static void S7_3_AssigneeTable_ArgumentNUM_Script(morvane::ExecutionContext& ctx);
  static void S7_3_AssignerTable_ArgumentSTR_Script(morvane::ExecutionContext& ctx);
  static void S7_3_AssignerTable_ArgumentNUM_Script(morvane::ExecutionContext& ctx);
  static void S7_3_seePageFunctionField18_Script(morvane::ExecutionContext& ctx);
  static void S7_3_seePageFunctionField19_Script(morvane::ExecutionContext& ctx);

  // --- Assignee table (lines 405 to 420), row 1.
  static void S7_3_S7_Line405_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line405_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line406_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line406_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410rep_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line411_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line412_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line415_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line416_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line420_1_Script(morvane::ExecutionContext& ctx);

  // --- Assignee table (lines 405 to 420), row 2.
  static void S7_3_S7_Line405_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line405_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line406_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line406_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410rep_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line411_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line412_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line415_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line416_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line420_2_Script(morvane::ExecutionContext& ctx);

  // --- Assignee table (lines 405 to 420), row 3.
  static void S7_3_S7_Line405_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line405_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line406_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line406_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410rep_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line411_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line412_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line415_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line416_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line420_3_Script(morvane::ExecutionContext& ctx);

  // --- Assignee table (lines 405 to 420), row 4.
  static void S7_3_S7_Line405_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line405_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line406_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line406_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410rep_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line411_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line412_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line415_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line416_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line420_4_Script(morvane::ExecutionContext& ctx);

  // --- Assignee table (lines 405 to 420), row 5.
  static void S7_3_S7_Line405_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line405_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line406_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line406_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line410rep_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line411_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line412_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line415_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line416_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line420_5_Script(morvane::ExecutionContext& ctx);

  // --- Assigner table (lines 425 to 440), row 1.
  static void S7_3_S7_Line425_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line425_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line426_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line426_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430rep_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line435_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line436_1_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line440_1_Script(morvane::ExecutionContext& ctx);

  // --- Assigner table (lines 425 to 440), row 2.
  static void S7_3_S7_Line425_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line425_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line426_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line426_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430rep_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line435_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line436_2_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line440_2_Script(morvane::ExecutionContext& ctx);

  // --- Assigner table (lines 425 to 440), row 3.
  static void S7_3_S7_Line425_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line425_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line426_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line426_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430rep_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line435_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line436_3_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line440_3_Script(morvane::ExecutionContext& ctx);

  // --- Assigner table (lines 425 to 440), row 4.
  static void S7_3_S7_Line425_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line425_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line426_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line426_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430rep_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line435_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line436_4_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line440_4_Script(morvane::ExecutionContext& ctx);

  // --- Assigner table (lines 425 to 440), row 5.
  static void S7_3_S7_Line425_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line425_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line426_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_RepS7_Line426_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line430rep_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line435_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7_Line436_5_Script(morvane::ExecutionContext& ctx);
  static void S7_3_S7Line440_5_Script(morvane::ExecutionContext& ctx);

  // --- Footer, and a condition the diagnostics show.
  static void S7_3_seeCalc178_Script(morvane::ExecutionContext& ctx);
  static void S7_3_NegativeAssignedLimit_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
