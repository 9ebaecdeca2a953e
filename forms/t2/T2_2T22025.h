// Page class of T2 page 2, "T2 Attachments": the yes/no questions of lines 150
// to 272, the schedules each answer adds to the return, and the e-file answers.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// T2 page 2. Most answers copy the inclusion flag of the schedule they
/// name (a schedule the return lacks reads NO); a page function beside the
/// answer then asks the engine to add the schedule or take it out. Thirteen
/// answers are the preparer's; lines 233, 234 and 272 are proposed and open
/// to entry. Hidden fields repeat each answer for the e-file.
struct T2_2T22025 {
  static morvane::Page* T2_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "T2_2_1";

  // --- Answers, in page order (check box, e-file field, page function).
  static void T2_2_Line150_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_2_Script(morvane::ExecutionContext& ctx);
  static void T2_2_IncludeT2S23_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line160_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line161_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_10_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line151_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_13_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line162_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_17_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line163_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_20_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line164_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_23_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line165_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_26_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_29_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_31_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_33_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line169_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_35_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line170_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_38_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_41_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line171_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_42_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line173_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_45_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_48_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line201_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_50_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line202_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_53_Script(morvane::ExecutionContext& ctx);
  static void T2_2_PGIDonations_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line203_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_56_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_58_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line204_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_59_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_61_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line205_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_62_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line206_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_65_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line207_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_68_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line212_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_77_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_80_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_82_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line216_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_83_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_86_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line218_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_90_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_91_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line221_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_92_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line227_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_95_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_97_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line231_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_98_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line232_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_101_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_103_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line233_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_104_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_106_Script(morvane::ExecutionContext& ctx);
  static void T2_2_Line234_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_107_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_113_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_116_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_118_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_120_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_124_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_126_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_128_Script(morvane::ExecutionContext& ctx);
  static void T2_2_T2_2_130_Script(morvane::ExecutionContext& ctx);

  // --- Inclusions tied to no question.
  static void T2_2_RC59PGI_Script(morvane::ExecutionContext& ctx);

  // --- Page-level values.
  static void T2_2_T2_2_132_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
