// Page class of Schedule 15, deferred income plans: four plans a copy, their
// completeness tests and filing pieces, and the deductible amount (line C).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 15. Each row names a plan (type, contribution, registration
/// number, the trust of an employee profit-sharing plan and its address);
/// line A totals the contributions over every copy, line B takes those
/// deducted in the financial statements and line C, the excess, goes to
/// Schedule 1 line 417.
struct S15T22025 {
  static morvane::Page* S15_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S15_2";

  // --- Page numbers, inclusion, validity, printing, lines A to C, heading.
  static void S15_S15PageNo_Script(morvane::ExecutionContext& ctx);
  static void S15_IncludeT2S15_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_2_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_1_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_149_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_150_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_151_Script(morvane::ExecutionContext& ctx);
  static void S15_InvalidS15_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_153_Script(morvane::ExecutionContext& ctx);
  static void S15_DIP15_Script(morvane::ExecutionContext& ctx);
  static void S15_S15LineB_Script(morvane::ExecutionContext& ctx);
  static void S15_DPSP15_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_147_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_158_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_157_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_159_Script(morvane::ExecutionContext& ctx);

  // --- Plan rows.
  static void S15_S15_7_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_33_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_32_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_28_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_36_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_4_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_10_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_13_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_19_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_22_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_27_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_35_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_37_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_14_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_15_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_16_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_18_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_21_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_23_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_24_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_29_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_31_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_34_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_38_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_42_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_68_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_67_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_63_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_71_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_39_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_45_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_48_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_54_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_57_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_62_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_70_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_72_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_49_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_50_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_51_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_53_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_56_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_58_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_59_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_64_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_66_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_69_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_73_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_77_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_103_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_102_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_98_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_106_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_74_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_80_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_83_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_89_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_92_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_97_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_105_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_107_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_84_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_85_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_86_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_88_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_91_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_93_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_94_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_99_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_101_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_104_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_108_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_112_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_138_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_137_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_133_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_141_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_109_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_115_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_118_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_124_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_127_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_132_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_140_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_142_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_119_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_120_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_121_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_123_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_126_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_128_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_129_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_134_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_136_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_139_Script(morvane::ExecutionContext& ctx);
  static void S15_S15_143_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
