// Page class of the print page of Schedule 7's adjusted aggregate investment
// income (lines 705 to 745) and foreign investment income (lines 001 to 069).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Drawn over page 2 of the government form; nothing is keyed on it. Line
/// 745 is the adjusted aggregate investment income; `ForInvestmentIncome`
/// the foreign investment income T2 line 445 reads.
struct S7_1aT22025 {
  static morvane::Page* S7_1a_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "s7_2w1";

  static void S7_1a_S7LineF_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7Line715_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7Line720_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7Line730_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7Line735_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7LineGa_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7LineHa_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7LineI_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7Line745_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7_11_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7_23_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_s7_2w1_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_seeCalc222x_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7_25_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_S7_27_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_ForInvestmentIncome_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_seeCalc100_Script(morvane::ExecutionContext& ctx);
  static void S7_1a_PrintS7_1_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
