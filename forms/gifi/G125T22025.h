// Page class of the income statement (GIFI Schedule 125, page 1 of 12): the
// operation's identification and its totals by GIFI code.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The income statement of one operation (one copy per operation): every amount comes
/// from the workcharts of the same copy and from the summary page. The page numbers
/// the printing copies, keeps the lists of valid copies that put the return's slip
/// income on the first valid copy, and decides whether the copy is filed and reports
/// farming.
struct G125T22025 {
  static morvane::Page* G125_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "G125_OperatingName";

  // --- Header and copies
  static void G125_sanCalc1_Script(morvane::ExecutionContext& ctx);
  static void G125_sanScrLabel1_Script(morvane::ExecutionContext& ctx);
  static void G125_sanCalc2_Script(morvane::ExecutionContext& ctx);
  static void G125_G125AddInstance_Script(morvane::ExecutionContext& ctx);
  static void G125_OperatingName_Script(morvane::ExecutionContext& ctx);
  static void G125_ValidG125Seq_Script(morvane::ExecutionContext& ctx);
  static void G125_reportFarming_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_Sequence_Script(morvane::ExecutionContext& ctx);

  // --- Amount lines
  static void G125_G125_8519_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_8519_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_9368_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_9368_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_Operating_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_Operating_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_9369_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_9369_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_9899_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_9899_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_9970_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_9970_Script(morvane::ExecutionContext& ctx);
  static void G125_G125_9998_Script(morvane::ExecutionContext& ctx);
  static void G125_Prior_G125_9998_Script(morvane::ExecutionContext& ctx);
  static void G125_sanCalc79_Script(morvane::ExecutionContext& ctx);
  static void G125_sanCalc78_Script(morvane::ExecutionContext& ctx);

  // --- Copies, filing and foot
  static void G125_PrintG125_Script(morvane::ExecutionContext& ctx);
  static void G125_G125ValidInstStr_Script(morvane::ExecutionContext& ctx);
  static void G125_G125Reporting_Script(morvane::ExecutionContext& ctx);
  static void G125_G125ReportingDeskTop_Script(morvane::ExecutionContext& ctx);
  static void G125_ValidG125InstWeb_Script(morvane::ExecutionContext& ctx);
  static void G125_G125ReportingWeb_Script(morvane::ExecutionContext& ctx);
  static void G125_sanCalc31_Script(morvane::ExecutionContext& ctx);
  static void G125_seeScrLabel11_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
