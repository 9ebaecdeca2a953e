// Page class of the capital dividend account workchart: the account's history
// year by year, fifteen rows a copy, and the list of the rows filled in.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The history of the capital dividend account, drawn over page 3 of
/// Schedule 89's form: a year-end date and six amounts a row. Row 0 of the
/// first copy is the current year, filled from the return (half the capital
/// gains of Schedule 6, the capital dividends received and paid on Schedule
/// 3); the other rows are keyed. `CDAValidRows` lists the filled rows of this
/// copy and every copy before it ("ccrr" four characters an entry), for
/// Schedule 89 page 3.
struct S89Part1WorkchartT22025 {
  static morvane::Page* S89Part1Workchart_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "IsCDARow14";

  static void S89Part1Workchart_seePageFunctionField24_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_CurYrDataCDA_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_CDAValidRows_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_S89Part1Col1_0_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_S89Part1Col2_0_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_S89Part1Co3_0_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_S89Part1Co7_0_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARowCur_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow1_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow2_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow3_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow4_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow5_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow6_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow7_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow8_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow9_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow10_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow11_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow12_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow13_Script(morvane::ExecutionContext& ctx);
  static void S89Part1Workchart_IsCDARow14_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
