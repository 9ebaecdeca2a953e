// Page class of Schedule 11, transactions with shareholders, officers or
// employees: 22 transaction rows a copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 11. Each row holds a relationship code, four amounts and the
/// section 85 answer; the row scripts derive the No box, the filed line 550
/// and incompleteness; page numbers, inclusion and the incomplete flag run
/// over copies so that the last copy answers for the schedule.
struct S11T22025 {
  static morvane::Page* S11_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S11_2";

  // --- Page numbers, inclusion, validity, printing, heading and footer.
  static void S11_T2S11PageNo_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_4_Script(morvane::ExecutionContext& ctx);
  static void S11_IncludeT2S11_Script(morvane::ExecutionContext& ctx);
  static void S11_InvalidS11_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_2_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_1_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_230_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_229_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_231_Script(morvane::ExecutionContext& ctx);

  // --- Transaction rows.
  static void S11_S11_6_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_13_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_14_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_15_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_16_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_23_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_24_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_25_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_26_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_33_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_34_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_35_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_36_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_43_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_44_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_45_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_46_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_53_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_54_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_55_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_56_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_63_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_64_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_65_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_66_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_73_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_74_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_75_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_76_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_83_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_84_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_85_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_86_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_93_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_94_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_95_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_96_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_103_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_104_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_105_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_106_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_113_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_114_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_115_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_116_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_123_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_124_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_125_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_127_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_134_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_135_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_136_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_137_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_144_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_145_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_146_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_147_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_154_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_155_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_156_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_157_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_164_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_165_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_166_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_167_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_174_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_175_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_176_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_177_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_184_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_185_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_186_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_187_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_194_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_195_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_196_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_197_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_204_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_205_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_206_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_207_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_214_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_215_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_216_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_217_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_224_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_225_Script(morvane::ExecutionContext& ctx);
  static void S11_S11_226_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
