// Page class of Schedule 14, miscellaneous payments to residents: four
// recipients a copy, their completeness tests and their filing pieces.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 14. Each row names a recipient with its address and the five
/// kinds of payment; the page keeps no totals, only the pieces filed row by
/// row, and flags for inclusion, printing and incomplete rows.
struct S14T22025 {
  static morvane::Page* S14_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeLine19";

  // --- Page numbers, inclusion, validity, printing, heading, version.
  static void S14_S14_1_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_2_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_144_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_145_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_146_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_132_Script(morvane::ExecutionContext& ctx);
  static void S14_S14PageNo_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_22_Script(morvane::ExecutionContext& ctx);
  static void S14_InvalidS14_Script(morvane::ExecutionContext& ctx);
  static void S14_IncludeT2S14_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_135_Script(morvane::ExecutionContext& ctx);

  // --- Row 1.
  static void S14_S14_4_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_6_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_13_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_15_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_16_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_18_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_19_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_20_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_23_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_24_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_26_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_27_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_28_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_29_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_30_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_31_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_34_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_35_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_136_Script(morvane::ExecutionContext& ctx);

  // --- Row 2.
  static void S14_S14_36_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_38_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_45_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_47_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_48_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_50_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_51_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_52_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_55_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_56_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_58_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_59_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_60_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_61_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_62_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_63_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_66_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_67_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_137_Script(morvane::ExecutionContext& ctx);

  // --- Row 3.
  static void S14_S14_68_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_70_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_77_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_79_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_80_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_82_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_83_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_84_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_87_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_88_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_90_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_91_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_92_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_93_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_94_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_95_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_98_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_99_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_138_Script(morvane::ExecutionContext& ctx);

  // --- Row 4.
  static void S14_S14_100_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_102_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_109_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_111_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_112_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_114_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_115_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_116_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_119_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_120_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_122_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_123_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_124_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_125_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_126_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_127_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_130_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_131_Script(morvane::ExecutionContext& ctx);
  static void S14_S14_139_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
