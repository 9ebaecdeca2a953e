// Page class of Schedule 1 page 1, "S1 Net Income": the reconciliation of
// the financial statements' net income with net income for tax purposes.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 1 page 1. Amount A, the net income after taxes per the GIFI
/// income statement (typed where the return has none), plus the additions (line 500, with amount D of page 2
/// on line 199) gives B; less the deductions (line 510, with amount E of
/// page 3 on line 499) gives C, the net income (loss) for tax purposes that
/// T2 line 300 copies. The page also decides whether the schedule is
/// attached, includes Form T661 and Schedule 7, mirrors the other additions
/// and deductions for the electronic filing and keeps four diagnostic
/// conditions.
struct S1T22025 {
  static morvane::Page* S1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeFlexMesh103";

  // --- Header and working amounts.
  static void S1_NIPrePatronage_Script(morvane::ExecutionContext& ctx);
  static void S1_NIPreLine499_Script(morvane::ExecutionContext& ctx);
  static void S1_seeCalc1148_Script(morvane::ExecutionContext& ctx);
  static void S1_seeCalc1149_Script(morvane::ExecutionContext& ctx);
  static void S1_seeCalc1150_Script(morvane::ExecutionContext& ctx);
  static void S1_NetEarnings_Script(morvane::ExecutionContext& ctx);

  // --- Additions (lines 101 to 199, 500 and amount B).
  static void S1_S1Line104_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line105_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line106_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line110_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line111_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line112_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line114_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line118_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_26_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Meals_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line500_Script(morvane::ExecutionContext& ctx);
  static void S1_seeCalc567_Script(morvane::ExecutionContext& ctx);

  // --- Deductions (lines 401 to 499, 510) and amount C.
  static void S1_S1Line401_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line406_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line411_Script(morvane::ExecutionContext& ctx);
  static void S1_S1Line510_Script(morvane::ExecutionContext& ctx);
  static void S1_NetIncome_Script(morvane::ExecutionContext& ctx);

  // --- Miscellaneous band, print flag and footer.
  static void S1_seeFlexDoNotPrintLine17_Script(morvane::ExecutionContext& ctx);
  static void S1_GrossRevenue_Script(morvane::ExecutionContext& ctx);
  static void S1_RFL_Script(morvane::ExecutionContext& ctx);
  static void S1_FarmIncome_Script(morvane::ExecutionContext& ctx);
  static void S1_PrintS1_1_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_71_Script(morvane::ExecutionContext& ctx);

  // --- Attachment and inclusion of other forms.
  static void S1_IncludeT2S1_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_23_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_S7Line002_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_S7Line012_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_175_Script(morvane::ExecutionContext& ctx);

  // --- Electronic-filing mirrors of the other additions and deductions.
  static void S1_S1_113_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_115_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_117_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_119_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_121_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_112_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_165_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_167_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_169_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_171_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_164_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_4_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_123_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_2_Script(morvane::ExecutionContext& ctx);
  static void S1_S1_1_Script(morvane::ExecutionContext& ctx);

  // --- Diagnostic conditions.
  static void S1_Diag_Line113_Script(morvane::ExecutionContext& ctx);
  static void S1_Diag_Line403_Script(morvane::ExecutionContext& ctx);
  static void S1_Diag_Line407_Script(morvane::ExecutionContext& ctx);
  static void S1_Diag_0210001_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
