// Page class of Schedule 50, shareholder information: ten shareholder rows a
// copy, numbered on from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 50. Each row names one shareholder with one number (business,
/// social insurance or trust number) and the fractions of the common and
/// preferred shares held; the row scripts check the row and prepare what is
/// filed. The error flags, the share totals, the row numbers and the
/// inclusion flag run over copies, so that the last copy answers for the
/// schedule.
struct S50T22025 {
  static morvane::Page* S50_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "ValidBNAndSIN10";

  // --- Filing items, schedule-wide flags and totals, printing and footer.
  static void S50_S50_1_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_2_Script(morvane::ExecutionContext& ctx);
  static void S50_InvalidS50_Script(morvane::ExecutionContext& ctx);
  static void S50_BadS50Trust_Script(morvane::ExecutionContext& ctx);
  static void S50_PerComShares_Script(morvane::ExecutionContext& ctx);
  static void S50_PerPrefShares_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidateAllBNAndSINs_Script(morvane::ExecutionContext& ctx);
  static void S50_IncludeT2S50_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_220_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_219_Script(morvane::ExecutionContext& ctx);

  // --- Row 1.
  static void S50_S50_4_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_5_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_13_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_14_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_15_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_16_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_17_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_18_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_19_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_20_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_21_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_22_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_23_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_24_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN1_Script(morvane::ExecutionContext& ctx);

  // --- Row 2.
  static void S50_S50_25_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_26_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_34_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_35_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_36_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_37_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_38_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_39_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_40_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_41_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_42_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_43_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_44_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_45_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN2_Script(morvane::ExecutionContext& ctx);

  // --- Row 3.
  static void S50_S50_46_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_47_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_55_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_56_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_57_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_58_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_59_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_60_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_61_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_62_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_63_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_64_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_65_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_66_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN3_Script(morvane::ExecutionContext& ctx);

  // --- Row 4.
  static void S50_S50_67_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_68_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_76_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_77_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_78_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_79_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_80_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_81_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_82_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_83_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_84_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_85_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_86_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_87_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN4_Script(morvane::ExecutionContext& ctx);

  // --- Row 5.
  static void S50_S50_88_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_89_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_97_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_98_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_99_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_100_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_101_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_102_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_103_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_104_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_105_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_106_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_107_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_108_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN5_Script(morvane::ExecutionContext& ctx);

  // --- Row 6.
  static void S50_S50_109_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_110_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_118_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_119_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_120_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_121_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_122_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_123_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_124_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_125_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_126_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_127_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_128_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_129_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN6_Script(morvane::ExecutionContext& ctx);

  // --- Row 7.
  static void S50_S50_130_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_131_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_139_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_140_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_141_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_142_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_143_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_144_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_145_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_146_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_147_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_148_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_149_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_150_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN7_Script(morvane::ExecutionContext& ctx);

  // --- Row 8.
  static void S50_S50_151_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_152_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_160_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_161_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_162_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_163_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_164_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_165_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_166_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_167_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_168_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_169_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_170_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_171_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN8_Script(morvane::ExecutionContext& ctx);

  // --- Row 9.
  static void S50_S50_172_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_173_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_181_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_182_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_183_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_184_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_185_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_186_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_187_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_188_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_189_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_190_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_191_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_192_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN9_Script(morvane::ExecutionContext& ctx);

  // --- Row 10.
  static void S50_S50_193_Script(morvane::ExecutionContext& ctx);
  static void S50_RowID50_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_202_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_203_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_204_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_205_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_206_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_207_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_208_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_209_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_210_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_211_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_212_Script(morvane::ExecutionContext& ctx);
  static void S50_S50_213_Script(morvane::ExecutionContext& ctx);
  static void S50_ValidBNAndSIN10_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
