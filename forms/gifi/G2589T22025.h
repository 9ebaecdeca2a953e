// Page class of the long-term assets workchart (GIFI Schedule 100, page 8 of 12):
// 44 codes from 2180 to 2427 in five groups and four single lines.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Long-term assets. The page totals five groups in both years and has no
/// total of its own: the balance sheet forms 2589 from these group totals and
/// the lines 2190, 2200, 2220 and 2280.
struct G2589T22025 {
  static morvane::Page* G2589_Func(morvane::Document& doc);

  // --- Group totals (the balance sheet adds them into 2589).
  static void G2589_G2589_DueShareholders_Script(morvane::ExecutionContext& ctx);
  static void G2589_Prior_G2589_DueShareholders_Script(morvane::ExecutionContext& ctx);
  static void G2589_G2589_DueInvestments_Script(morvane::ExecutionContext& ctx);
  static void G2589_Prior_G2589_DueInvestments_Script(morvane::ExecutionContext& ctx);
  static void G2589_G2589_LongInvestments_Script(morvane::ExecutionContext& ctx);
  static void G2589_Prior_G2589_LongInvestments_Script(morvane::ExecutionContext& ctx);
  static void G2589_G2589_LongtermLoans_Script(morvane::ExecutionContext& ctx);
  static void G2589_Prior_G2589_LongtermLoans_Script(morvane::ExecutionContext& ctx);
  static void G2589_G2589_LongtermAssets_Script(morvane::ExecutionContext& ctx);
  static void G2589_Prior_G2589_LongtermAssets_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G2589_seeFunctionField10_Script(morvane::ExecutionContext& ctx);
  static void G2589_PrintG2589_Script(morvane::ExecutionContext& ctx);
  static void G2589_sanCalc25_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
