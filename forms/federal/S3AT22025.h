// Page class of Schedule 3, page 1, "S3A Dividends": the dividends received
// in the year, one payer row per slip or workchart row, and their totals.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 3, page 1. Nine payer rows a copy, none keyed in: row k of copy
/// c shows dividend source c x 9 + k, the qualifying T3 slips first, then
/// the T5 slips, then the valid rows of the non-connected and the connected
/// dividends workcharts. The copies follow the number of sources. Amount 1C
/// goes to T2 line 320 and the total of column E to Schedule 1 line 402;
/// the totals run from copy to copy, so the last copy holds the schedule's.
struct S3AT22025 {
  static morvane::Page* S3A_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "CDS3FuncForeignDivRcvd";

  // --- Page functions: row sources, workchart rows, checks, inclusions.
  static void S3A_S3A_270_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_S53PGI_Script(morvane::ExecutionContext& ctx);
  static void S3A_ValidBNFuncS3A_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_S55PGI_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncInstRowNumberNCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncBN_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncYend_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncCorpName_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncNTDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncEligibleDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncForeignDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncIneligibleDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncRowNumberNCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncInstNumberNCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncDivRefundRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncTotTaxableDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncCorpName_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncNTDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncEligibleDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncForeignDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_CDS3FuncIneligibleDivRcvd_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncRowNumberCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncInstRowNumberCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3AFuncT5Inst_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncInstnumberCD_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3AFuncT3Inst_Script(morvane::ExecutionContext& ctx);
  static void S3A_seePageFunctionField45_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncRowNumber_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3FuncSource_Script(morvane::ExecutionContext& ctx);
  static void S3A_Func_Validyearend_Script(morvane::ExecutionContext& ctx);

  // --- Payer rows: columns A to C and the section 113 box.
  static void S3A_Dividend1_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend2_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend3_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend4_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend5_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend6_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend7_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend8_Script(morvane::ExecutionContext& ctx);
  static void S3A_Dividend9_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected1_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected2_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected3_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected4_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected5_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected6_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected7_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected8_Script(morvane::ExecutionContext& ctx);
  static void S3A_Connected9_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_184_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_192_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_200_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_208_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_216_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_224_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_232_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_240_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_248_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN1_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN2_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN3_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN4_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN5_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN6_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN7_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN8_Script(morvane::ExecutionContext& ctx);
  static void S3A_PayerBN9_Script(morvane::ExecutionContext& ctx);

  // --- Payer rows: columns D to G.
  static void S3A_S3A_16_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_33_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_50_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_67_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_84_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_101_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_118_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_135_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_152_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_183_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_191_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_199_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_207_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_215_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_223_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_231_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_239_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_247_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived1_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived2_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived3_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived4_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived5_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived6_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived7_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived8_Script(morvane::ExecutionContext& ctx);
  static void S3A_DivReceived9_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived1_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived2_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived3_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived4_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived5_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived6_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived7_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived8_Script(morvane::ExecutionContext& ctx);
  static void S3A_EDivReceived9_Script(morvane::ExecutionContext& ctx);

  // --- Payer rows: derived amounts and conditions.
  static void S3A_S3ADividendHigher1_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher2_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher3_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher4_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher5_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher6_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher7_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher8_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ADividendHigher9_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_185_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_193_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_201_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_209_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_217_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_225_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_233_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_241_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_249_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_278_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_283_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_288_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_293_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_298_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_303_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_308_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_313_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_318_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_275_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_280_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_285_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_290_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_295_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_300_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_305_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_310_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_315_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_276_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_281_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_286_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_291_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_296_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_301_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_306_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_311_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_316_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_277_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_282_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_287_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_292_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_297_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_302_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_307_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_312_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_317_Script(morvane::ExecutionContext& ctx);

  // --- Payer rows: row numbers and filing texts.
  static void S3A_S3A_12_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_29_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_46_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_63_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_80_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_97_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_114_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_131_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_148_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_7_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_24_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_41_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_58_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_75_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_92_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_109_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_126_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_143_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_23_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_40_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_31_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_48_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_65_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_82_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_99_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_133_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_10_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_27_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_44_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_61_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_78_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_95_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_112_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_129_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_146_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_11_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_28_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_45_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_62_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_79_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_96_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_113_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_130_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_147_Script(morvane::ExecutionContext& ctx);

  // --- Page level: heading, subject corporation, totals, checks, footer.
  static void S3A_IncludeT2S3_Script(morvane::ExecutionContext& ctx);
  static void S3A_SubjectCorp_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ColumnH_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3ColumnG_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3PageNo_Script(morvane::ExecutionContext& ctx);
  static void S3A_seeCalc87_Script(morvane::ExecutionContext& ctx);
  static void S3A_seeCalc86_Script(morvane::ExecutionContext& ctx);
  static void S3A_seeCalc85_Script(morvane::ExecutionContext& ctx);
  static void S3A_InvalidS3230_Script(morvane::ExecutionContext& ctx);
  static void S3A_InvalidS3240Y_Script(morvane::ExecutionContext& ctx);
  static void S3A_InvalidS3240N_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Section113_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Ineligible_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_267_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_1_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_2_Script(morvane::ExecutionContext& ctx);
  static void S3A_ValidateAllBN_Script(morvane::ExecutionContext& ctx);
  static void S3A_BlankS3A_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3AYendError_Script(morvane::ExecutionContext& ctx);
  static void S3A_Section83Dividends_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Line1A_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Line1B_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Line1C_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Line1D_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3Line1E_Script(morvane::ExecutionContext& ctx);
  static void S3A_S3A_269_Script(morvane::ExecutionContext& ctx);
  static void S3A_PrintS3_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
