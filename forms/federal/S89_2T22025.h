// Page class of Schedule 89, page 2: Part 2A, amounts of the capital
// dividend account by year, twelve rows with their column totals.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, page 2, drawn over the government form in English
/// (landscape). Twelve keyed rows of line 080, a year end and six amounts;
/// the totals of the non-taxable capital gains, the capital dividends
/// received and the capital dividends payable reach Part 6's lines A, B and
/// J; `S89ReportPart2A` says that Part 2A holds amounts.
struct S89_2T22025 {
  static morvane::Page* S89_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89ReportPart2A";

  static void S89_2_S89Part2Error_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow1_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow2_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow3_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow4_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow5_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow6_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow7_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow8_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow9_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow10_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow11_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2ARow12_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2NTCGTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2CDRTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2PLIDTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2CGTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2CDTrustTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89Part2CDPayableTot_Script(morvane::ExecutionContext& ctx);
  static void S89_2_S89ReportPart2A_Script(morvane::ExecutionContext& ctx);
  static void S89_2_seeCalc563_Script(morvane::ExecutionContext& ctx);
  static void S89_2_Print89_2_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
