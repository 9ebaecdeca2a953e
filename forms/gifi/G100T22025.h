// Page class of the GIFI balance sheet information page (Schedule 100, page 1
// of 12): the totals of assets, liabilities and equity for both years.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The balance sheet page, display only. It copies the workcharts' totals
/// (current assets, tangible and intangible capital assets less their
/// accumulated amortization, liabilities, equity and retained earnings), forms
/// long-term assets (2589) from `G2589`, takes 2590, 3460 and 3470 from the
/// user, and totals assets (2599), liabilities (3499) and liabilities and
/// equity (3640). `Diag_10002` holds while the current year does not balance.
struct G100T22025 {
  static morvane::Page* G100_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "G100ReportingWeb";

  // --- Schedule marks and the balance condition.
  static void G100_S100_1_Script(morvane::ExecutionContext& ctx);
  static void G100_S100_2_Script(morvane::ExecutionContext& ctx);
  static void G100_S100_3_Script(morvane::ExecutionContext& ctx);
  static void G100_Diag_10002_Script(morvane::ExecutionContext& ctx);

  // --- Identification.
  static void G100_sanCalc33_Script(morvane::ExecutionContext& ctx);
  static void G100_sanScrLabel2_Script(morvane::ExecutionContext& ctx);
  static void G100_sanCalc32_Script(morvane::ExecutionContext& ctx);

  // --- Assets.
  static void G100_G100_2589_Script(morvane::ExecutionContext& ctx);
  static void G100_Prior_G100_2589_Script(morvane::ExecutionContext& ctx);
  static void G100_G100_2599_Script(morvane::ExecutionContext& ctx);
  static void G100_Prior_G100_2599_Script(morvane::ExecutionContext& ctx);

  // --- Liabilities and equity.
  static void G100_G100_3499_Script(morvane::ExecutionContext& ctx);
  static void G100_Prior_G100_3499_Script(morvane::ExecutionContext& ctx);
  static void G100_G100_3640_Script(morvane::ExecutionContext& ctx);
  static void G100_Prior_G100_3640_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G100_PrintG100_Script(morvane::ExecutionContext& ctx);
  static void G100_G100_NoPages_Script(morvane::ExecutionContext& ctx);
  static void G100_G100Reporting_Script(morvane::ExecutionContext& ctx);
  static void G100_G100ReportingDesktop_Script(morvane::ExecutionContext& ctx);
  static void G100_G100ReportingWeb_Script(morvane::ExecutionContext& ctx);
  static void G100_sanCalc5_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
