// Page class of Schedule 7, page 1: aggregate investment income, and the
// schedule's inclusion and print flags.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 7, page 1, drawn over the government form. Every visible field
/// is calculated: the amounts are keyed on the active income workchart and
/// on Schedule 6. Line 092 (`AggInvestmentIncome`) is the aggregate
/// investment income T2 pages 4, 6 and 7 read; `IncludeT2S7` says whether
/// the schedule counts (T2 line 207, and the source of T2 line 400).
struct S7T22025 {
  static morvane::Page* S7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S7Line032SInv";

  // --- Flags and copies of other pages.
  static void S7_S7_1_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_2_Script(morvane::ExecutionContext& ctx);
  static void S7_seePageFunctionField17_Script(morvane::ExecutionContext& ctx);
  static void S7_seePageFunctionField16_Script(morvane::ExecutionContext& ctx);
  static void S7_seePageFunctionField15_Script(morvane::ExecutionContext& ctx);
  static void S7_IABC_Script(morvane::ExecutionContext& ctx);
  static void S7_AlbertaABI_Script(morvane::ExecutionContext& ctx);
  static void S7_seeFunctionField1_Script(morvane::ExecutionContext& ctx);
  static void S7_IncludeT2S7_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_49_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_53_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_62_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_63_Script(morvane::ExecutionContext& ctx);
  static void S7_Diag200207_Script(morvane::ExecutionContext& ctx);
  static void S7_PrintS7_Script(morvane::ExecutionContext& ctx);

  // --- Heading and footer.
  static void S7_seeCalc17_Script(morvane::ExecutionContext& ctx);
  static void S7_seeCalc18_Script(morvane::ExecutionContext& ctx);
  static void S7_seeCalc19_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_51_Script(morvane::ExecutionContext& ctx);

  // --- Capital gains and losses (lines 002 to 022).
  static void S7_S7Line002_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line012_Script(morvane::ExecutionContext& ctx);
  static void S7_seeCalc225x_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_10_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_12_Script(morvane::ExecutionContext& ctx);

  // --- Property income (lines 032 to 092).
  static void S7_S7Line032_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_PropertyIncomeError_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_FPropertyIncomeError_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line042_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line032SInv_Script(morvane::ExecutionContext& ctx);
  static void S7_WebS7RealPropertyincome_Script(morvane::ExecutionContext& ctx);
  static void S7_WebS7OtherPropertyIncome_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line062_Script(morvane::ExecutionContext& ctx);
  static void S7_WebS7RealPropertyLosses_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line072_Script(morvane::ExecutionContext& ctx);
  static void S7_WebS7OtherPropertyLosses_Script(morvane::ExecutionContext& ctx);
  static void S7_seeCalc227x_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_24_Script(morvane::ExecutionContext& ctx);
  static void S7_seeCalc230x_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_26_Script(morvane::ExecutionContext& ctx);
  static void S7_S7_28_Script(morvane::ExecutionContext& ctx);
  static void S7_S7Line082_Script(morvane::ExecutionContext& ctx);
  static void S7_AggInvestmentIncome_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
