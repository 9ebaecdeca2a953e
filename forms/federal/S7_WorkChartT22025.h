// Page class of the active income workchart of Schedule 7: the amounts the
// preparer keys for the schedule, and up to five corporations that assigned
// business limit to this one.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The active income workchart ("S7_WorkChart"). Thirteen entry fields
/// propose a default the preparer may replace; each of the five blocks of
/// an assigning corporation counts for Schedule 7 page 4 only when it is
/// wholly filled, for a tax year starting after 21 March 2016; a partly
/// filled block raises the page's diagnostic. The page never prints.
struct S7_WorkChartT22025 {
  static morvane::Page* S7_WorkChart_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S7_741DE";

  // --- Defaults of the amounts.
  static void S7_WorkChart_S7Line032DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line062DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line082DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_705DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_710DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_715DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_720DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_725DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7_730DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line019DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line069DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line530DE_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7Line540DE_Script(morvane::ExecutionContext& ctx);

  // --- Blocks of the corporations that assigned business limit.
  static void S7_WorkChart_S7CCPCChk1Yes_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk1No_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ValidS7CCPC1_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ErrS7CCPC1_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel52_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel53_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel51_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk2Yes_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk2No_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ValidS7CCPC2_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ErrS7CCPC2_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel58_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel54_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel57_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk3Yes_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk3No_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ValidS7CCPC3_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ErrS7CCPC3_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel61_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel59_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel60_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk4Yes_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk4No_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ValidS7CCPC4_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ErrS7CCPC4_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel98_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel62_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel63_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_S7CCPCChk5No_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ValidS7CCPC5_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_ErrS7CCPC5_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel101_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel99_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeScrLabel100_Script(morvane::ExecutionContext& ctx);

  // --- Last box.
  static void S7_WorkChart_PrintS7Workchart_Script(morvane::ExecutionContext& ctx);
  static void S7_WorkChart_seeCalc229_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
