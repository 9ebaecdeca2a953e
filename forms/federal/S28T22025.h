// Page class of Schedule 28, the third corporation's election that
// corporations associated only through it are not associated with each other:
// twenty corporations a copy, their filing texts and checks.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 28. The third corporation is the filing corporation, shown from
/// the return's identification; the user names the other corporations, one
/// a row, twenty rows a copy, the rows numbered on from copy to copy. Each
/// row's values have one script each, reading that row's entries by name.
struct S28T22025 {
  static morvane::Page* S28_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "ValidBNFunc28";

  // --- Copies, the third corporation, line 020 and the footer.
  static void S28_S28Page_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_3_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_1_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_5_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_6_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_7_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_12_Script(morvane::ExecutionContext& ctx);
  static void S28_seeCalc842_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_253_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_254_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_8_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_9_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_10_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_11_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_216_Script(morvane::ExecutionContext& ctx);

  // --- Checks over the rows and the print flag.
  static void S28_ValidBNFunc28_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_ValidBN_Script(morvane::ExecutionContext& ctx);
  static void S28_S28Error_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_217_Script(morvane::ExecutionContext& ctx);

  // --- Rows 1 to 20: number, not-registered box, in-use, name-entered and
  // error flags, filing text, name continuation, filing number, own number.
  static void S28_S28_15_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR1_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_14_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_17_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_19_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_20_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_21_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_22_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_23_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_25_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR2_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_24_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_27_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_29_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_30_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_31_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_32_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_33_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_35_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR3_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_34_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_37_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_39_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_40_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_41_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_42_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_43_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_45_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR4_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_44_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_47_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_49_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_50_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_51_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_52_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_53_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_55_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR5_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_54_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_57_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_59_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_60_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_61_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_62_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_63_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_65_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR6_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_64_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_67_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_69_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_70_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_71_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_72_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_73_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_75_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR7_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_74_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_77_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_79_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_80_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_81_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_82_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_83_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_85_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR8_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_84_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_87_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_89_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_90_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_91_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_92_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_93_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_95_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR9_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_94_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_97_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_99_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_100_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_101_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_102_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_103_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_105_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR10_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_104_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_107_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_109_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_110_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_111_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_112_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_113_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_115_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR11_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_114_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_117_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_119_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_120_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_121_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_122_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_123_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_125_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR12_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_124_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_127_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_129_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_130_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_131_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_132_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_133_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_135_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR13_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_134_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_137_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_139_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_140_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_141_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_142_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_143_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_145_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR14_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_144_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_147_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_149_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_150_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_151_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_152_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_153_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_155_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR15_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_154_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_157_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_159_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_160_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_161_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_162_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_163_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_165_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR16_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_164_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_167_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_169_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_170_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_171_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_172_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_173_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_175_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR17_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_174_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_177_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_179_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_180_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_181_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_182_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_183_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_185_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR18_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_184_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_187_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_189_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_190_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_191_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_192_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_193_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_195_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR19_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_194_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_197_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_199_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_200_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_201_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_202_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_203_Script(morvane::ExecutionContext& ctx);
  static void S28_nT2S28Entries_Script(morvane::ExecutionContext& ctx);
  static void S28_S28NR20_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_204_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_207_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_209_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_210_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_211_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_212_Script(morvane::ExecutionContext& ctx);
  static void S28_S28_213_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
