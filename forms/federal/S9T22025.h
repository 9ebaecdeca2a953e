// Page class of Schedule 9, related and associated corporations: fifteen rows
// a copy taken from the associated-corporations workchart, their checks and counts.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 9. Row r of copy k shows the workchart copy at position 15k + r of
/// the workchart's list `ValidClaimS9`; each row's hidden cells flag it, check
/// its columns and hold what the e-file takes; the page-level fields carry
/// counts and fault flags from copy to copy, so the last copy covers them all.
/// The grid's columns share one script per column (the row comes from the
/// element's name); every other cell has its own script.
struct S9T22025 {
  static morvane::Page* S9_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeLine293";

  // --- Page-level counts, flags, page functions and identification.
  static void S9_CurValidRowTot_Script(morvane::ExecutionContext& ctx);
  static void S9_prevValidRowTot_Script(morvane::ExecutionContext& ctx);
  static void S9_nRelateds_Script(morvane::ExecutionContext& ctx);
  static void S9_IncludeT2S9_Script(morvane::ExecutionContext& ctx);
  static void S9_AssociatedS9_Script(morvane::ExecutionContext& ctx);
  static void S9_FuncIsUniqueBN_Script(morvane::ExecutionContext& ctx);
  static void S9_DiagnosticS9DupBN_Script(morvane::ExecutionContext& ctx);
  static void S9_T2S9Page_Script(morvane::ExecutionContext& ctx);
  static void S9_InvalidS9700_Script(morvane::ExecutionContext& ctx);
  static void S9_S9MultiplePageInclude_Script(morvane::ExecutionContext& ctx);
  static void S9_seeCalc44_Script(morvane::ExecutionContext& ctx);
  static void S9_seeScrLabel10_Script(morvane::ExecutionContext& ctx);
  static void S9_seeCalc43_Script(morvane::ExecutionContext& ctx);
  static void S9_InvalidS9300_Script(morvane::ExecutionContext& ctx);
  static void S9_InvalidS9400_Script(morvane::ExecutionContext& ctx);
  static void S9_InvalidS9500_Script(morvane::ExecutionContext& ctx);
  static void S9_RowID9_Script(morvane::ExecutionContext& ctx);
  static void S9_PrintS9_Script(morvane::ExecutionContext& ctx);

  // --- The grid: one script per column, columns 100 to 700.
  static void S9_RelatedName_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedCountry_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedNumber_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedCode_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedCommonShares_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedCommonPercent_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedPreferredShares_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedPreferredPercent_Script(morvane::ExecutionContext& ctx);
  static void S9_RelatedBookValue_Script(morvane::ExecutionContext& ctx);

  // --- First-copy markers and version stamp.
  static void S9_S9_1_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_2_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_263_Script(morvane::ExecutionContext& ctx);

  // --- Row cells: flags, row numbers, e-file values and checks of each row.
  static void S9_S9_4_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_5_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_7_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_16_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_17_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_18_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_19_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_20_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_266_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_267_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_268_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_269_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_270_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_21_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_22_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_24_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_33_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_34_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_35_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_36_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_37_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_272_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_273_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_274_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_275_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_276_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_38_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_39_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_41_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_50_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_51_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_52_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_53_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_54_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_278_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_279_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_280_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_281_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_282_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_55_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_56_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_58_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_67_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_68_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_69_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_70_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_71_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_284_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_285_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_286_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_287_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_288_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_72_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_73_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_75_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_84_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_85_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_86_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_87_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_88_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_290_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_291_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_292_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_293_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_294_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_89_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_90_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_92_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_101_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_102_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_103_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_104_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_105_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_296_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_297_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_298_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_299_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_300_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_106_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_107_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_109_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_118_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_119_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_120_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_121_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_122_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_302_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_303_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_304_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_305_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_306_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_123_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_124_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_126_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_135_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_136_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_137_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_138_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_139_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_308_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_309_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_310_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_311_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_312_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_140_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_141_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_143_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_152_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_153_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_154_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_155_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_156_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_314_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_315_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_316_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_317_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_318_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_157_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_158_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_160_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_169_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_170_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_171_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_172_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_173_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_320_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_321_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_322_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_323_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_324_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_174_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_175_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_177_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_186_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_187_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_188_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_189_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_190_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_326_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_327_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_328_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_329_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_330_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_191_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_192_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_194_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_203_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_204_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_205_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_206_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_207_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_332_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_333_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_334_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_335_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_336_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_208_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_209_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_211_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_220_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_221_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_222_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_223_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_224_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_338_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_339_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_340_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_341_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_342_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_225_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_226_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_228_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_237_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_238_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_239_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_240_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_241_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_344_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_345_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_346_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_347_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_348_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_242_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_245_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_254_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_255_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_256_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_257_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_258_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_350_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_351_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_352_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_353_Script(morvane::ExecutionContext& ctx);
  static void S9_S9_354_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
