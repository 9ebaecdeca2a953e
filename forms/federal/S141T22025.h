// Page class of Schedule 141, the notes checklist that goes with the GIFI
// statements, page 1: the person involved, the type of involvement,
// reservations and the first notes questions.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 141, page 1. The user ticks the Yes boxes; each No box ticks
/// itself while its Yes box is clear (and its line applies), and hidden
/// fields turn each pair into the code the e-file reports: 1 yes, 2 no,
/// 0 no answer or a line that does not apply.
struct S141T22025 {
  static morvane::Page* S141_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "Cond_95Or97";

  // --- No boxes.
  static void S141_S141_111No_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_5_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_8_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_15_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_21_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_27_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_29_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_31_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_33_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_35_Script(morvane::ExecutionContext& ctx);
  static void S141_Cond_95Or97_Script(morvane::ExecutionContext& ctx);

  // --- Line codes.
  static void S141_S141Line111_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0095_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0097_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0099_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0101_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0104_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0105_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0106_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0107_Script(morvane::ExecutionContext& ctx);
  static void S141_S241Line0108_Script(morvane::ExecutionContext& ctx);
  static void S141_S141Line200_Script(morvane::ExecutionContext& ctx);

  // --- Filing constants, heading, footer and printing.
  static void S141_S141_1_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_2_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_3_Script(morvane::ExecutionContext& ctx);
  static void S141_seeCalc156_Script(morvane::ExecutionContext& ctx);
  static void S141_seeScrLabel30_Script(morvane::ExecutionContext& ctx);
  static void S141_seeCalc155_Script(morvane::ExecutionContext& ctx);
  static void S141_S141_38_Script(morvane::ExecutionContext& ctx);
  static void S141_S141Print_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
