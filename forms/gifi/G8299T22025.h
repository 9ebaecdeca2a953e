// Page class of the revenue workchart (GIFI Schedule 125, page 2 of 12): sales,
// investment, interest, commission and rental revenue by GIFI code.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The revenue workchart of one operation: sales, investment, interest, commission
/// and rental revenue and vehicle leasing, each group totalled in both years. The
/// slip income of the return lands on the first valid copy only; the page function
/// brings Schedule 7 in for a private corporation with investment-type revenue.
struct G8299T22025 {
  static morvane::Page* G8299_Func(morvane::Document& doc);

  // --- Header
  static void G8299_seeCalc905_Script(morvane::ExecutionContext& ctx);
  static void G8299_seeScrLabel103_Script(morvane::ExecutionContext& ctx);
  static void G8299_seeCalc904_Script(morvane::ExecutionContext& ctx);

  // --- Group totals and slip lines
  static void G8299_G8299_8090_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8091_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8094_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8096_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_G125ValidIndexCond_Script(morvane::ExecutionContext& ctx);
  static void G8299_S7PGI_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8090total_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8091total_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8096total_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_Resource_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G8299_Resource_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8089_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G8299_8089_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_8094total_Script(morvane::ExecutionContext& ctx);
  static void G8299_G125_Investment_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G125_Investment_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_InterestIncome_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G8299_InterestIncome_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_Commission_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G8299_Commission_Script(morvane::ExecutionContext& ctx);
  static void G8299_G8299_Rental_Script(morvane::ExecutionContext& ctx);
  static void G8299_Prior_G8299_Rental_Script(morvane::ExecutionContext& ctx);

  // --- Print flag, Schedule 7 and foot
  static void G8299_seeFunctionField15_Script(morvane::ExecutionContext& ctx);
  static void G8299_PrintG8299_Script(morvane::ExecutionContext& ctx);
  static void G8299_sanCalc34_Script(morvane::ExecutionContext& ctx);
  static void G8299_seeScrLabel12_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
