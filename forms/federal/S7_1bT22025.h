// Page class of the second print page of Schedule 7's foreign investment
// income, laid out for page 3 of the government form.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The foreign investment income block once more (lines 001 to 069), worked
/// from the same workchart entries; no form of the catalogue lists it.
struct S7_1bT22025 {
  static morvane::Page* S7_1b_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S7Line069";

  static void S7_1b_S7_11_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_S7_23_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_s7_2w1_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_seeCalc222x_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_S7_25_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_S7_27_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_ForInvestmentIncome_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_seeCalc101_Script(morvane::ExecutionContext& ctx);
  static void S7_1b_PrintS7_1b_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
