// Page class of Schedule 89, page 6, Part 6: the names of the persons behind
// the request and the capital dividend account's closing computation.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, Part 6, drawn over the government form in English. Lines A
/// to G gather the history's column totals (page 3) and the Part 2 totals;
/// line I adds them with the keyed lines 400 to 420; line 430, the balance
/// of the capital dividend account, is line I less line J, the capital
/// dividends paid and payable. A non-zero line 430 prints the schedule.
struct S89_4T22025 {
  static morvane::Page* S89_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89Pg3Line430";

  static void S89_4_S89Pg3LineA_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineB_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineD_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineF_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineG_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineI_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3LineJ_Script(morvane::ExecutionContext& ctx);
  static void S89_4_S89Pg3Line430_Script(morvane::ExecutionContext& ctx);
  static void S89_4_Print89_4_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
