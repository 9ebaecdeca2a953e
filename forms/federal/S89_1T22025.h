// Page class of Schedule 89, page 3: the history of the capital dividend
// account, the filled rows of its workchart packed fifteen to a copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, page 3, drawn over the government form. Row N of copy c
/// shows the workchart row of entry 15 c + N - 1 of the workchart's row
/// list; the column totals of lines 110 to 160 run from copy to copy, so the
/// last copy holds the account's history in full (Part 6 reads them).
/// `Print89` is the print flag of the schedule's pages.
struct S89_1T22025 {
  static morvane::Page* S89_1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89ReportPart2B";

  static void S89_1_seePageFunctionField23_Script(morvane::ExecutionContext& ctx);
  static void S89_1_CDAPart1_ArgumentNUM_Script(morvane::ExecutionContext& ctx);
  static void S89_1_seePageFunctionField22_Script(morvane::ExecutionContext& ctx);
  static void S89_1_IsCurrentYearRow_Script(morvane::ExecutionContext& ctx);
  static void S89_1_seeFunctionField5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89ReportPart2B_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol1P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_1_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol2P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_2_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol3P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_3_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol4P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_4_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol5P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_5_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol6P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_6_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol7P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_7_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol8P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_8_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol9P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_9_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol10P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_10_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol11P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_11_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol12P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_12_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol13P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_13_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol14P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_14_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BRow15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part2BCol15P_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L110_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L120_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L130_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L140_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L150_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89L160_15_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col2_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col3_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col4_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col5_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col6_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_S89Part1Col7_Total_Script(morvane::ExecutionContext& ctx);
  static void S89_1_seeCalc466_Script(morvane::ExecutionContext& ctx);
  static void S89_1_Print89_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
