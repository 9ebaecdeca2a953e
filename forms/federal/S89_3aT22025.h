// Page class of Schedule 89, page 4: the year-end rows of Parts 3 and 3b,
// keyed, with their row, report and date flags and the total of line 280.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, page 4, drawn over the government form in English. Part 3
/// takes year ends up to the end of 2000, Part 3b those from 2001 to 2017;
/// a date outside its table's period only raises that table's date flag.
/// `S89ReportPart3` joins the schedule's print flag; a line 280 total above
/// zero prints the page on its own.
struct S89_3aT22025 {
  static morvane::Page* S89_3a_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89Part3bRow10";

  static void S89_3a_S89ReportPart3_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part2Error_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row1_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row2_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row3_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row4_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row5_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row6_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row7_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row8_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row9_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3Row10_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part2BError_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89ReportPart3b_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow1_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow2_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow3_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow4_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow5_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow6_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow7_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow8_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow9_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part3bRow10_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_S89Part2BLine280Tot_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_Print89_2_Script(morvane::ExecutionContext& ctx);
  static void S89_3a_seeCalc563_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
