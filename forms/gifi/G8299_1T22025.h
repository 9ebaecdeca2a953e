// Page class of the revenue workchart, part 2 (GIFI Schedule 125, page 3 of 12):
// fishing, realized gains, non-profit and other revenue, and total revenue.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The second revenue workchart of one operation: fishing revenue, realized gains,
/// non-profit amounts and other revenue, and total revenue (8299) with the totals of
/// `G8299` of the same copy. Slip gains and T5 royalties land on the first valid copy.
struct G8299_1T22025 {
  static morvane::Page* G8299_1_Func(morvane::Document& doc);

  // --- Section totals, slip lines and total revenue
  static void G8299_1_G8299_8211_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_8237_A_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_8211total_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_8237total_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_Fishing_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_Fishing_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_Realizedgain_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_Realizedgain_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_NPO_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_NPO_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_8242_Total_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_8242_Total_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_Otherrevenue_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_Otherrevenue_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_G8299_8299_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_Prior_G8299_8299_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G8299_1_PrintG8299_1_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_sanCalc35_Script(morvane::ExecutionContext& ctx);
  static void G8299_1_seeScrLabel13_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
