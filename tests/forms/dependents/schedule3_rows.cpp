// Reference dependents tables of Schedule 3:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule3Tables() {
  return {
    {"S3A", 173, 218, 975, false,
     "CDS3FuncForeignDivRcvd S3FuncInstRowNumberCD S3FuncInstRowNumberNCD S3FuncInstnumberCD "
     "S3FuncInstNumberNCD CDS3FuncDivRefundRcvd CDS3FuncTotTaxableDivRcvd "
     "CDS3FuncEligibleDivRcvd CDS3FuncDivRcvd CDS3FuncNTDivRcvd CDS3FuncYend CDS3FuncBN "
     "CDS3FuncCorpName S3AFuncT5Inst S3FuncRowNumberCD S3FuncSource S3AFuncT3Inst "
     "S3FuncRowNumberNCD S3FuncForeignDivRcvd S3FuncEligibleDivRcvd S3FuncNTDivRcvd "
     "S3FuncDivRcvd S3FuncRowNumber S3FuncCorpName EDivReceived1 EDivReceived2 EDivReceived3 "
     "EDivReceived4 EDivReceived5 EDivReceived6 EDivReceived7 EDivReceived8 EDivReceived9 "
     "S3Line1E S3Line1D S3Line1B S3Line1A Func_Validyearend ValidBNFuncS3A S3A_267 Dividend1 "
     "Dividend2 Dividend3 Dividend4 Dividend5 Dividend6 Dividend7 Dividend8 Dividend9 "
     "Connected1 Connected2 Connected3 Connected4 Connected5 Connected6 Connected7 Connected8 "
     "Connected9 S3A_7 PayerBN1 S3A_16 S3A_24 S3A_29 PayerBN2 S3A_33 S3A_41 S3A_46 PayerBN3 "
     "S3A_50 S3A_58 S3A_63 PayerBN4 S3A_67 S3A_75 S3A_80 PayerBN5 S3A_84 S3A_92 S3A_97 "
     "PayerBN6 S3A_101 S3A_109 PayerBN7 S3A_118 S3PageNo S3A_126 S3A_131 PayerBN8 S3A_135 "
     "S3A_143 PayerBN9 S3A_152 S3A_183 S3A_184 S3A_185 DivReceived1 S3A_191 S3A_192 S3A_193 "
     "DivReceived2 S3A_199 S3A_200 S3A_201 DivReceived3 S3A_207 S3A_208 S3A_209 DivReceived4 "
     "S3A_215 S3A_216 S3A_217 DivReceived5 S3A_223 S3A_224 S3A_225 DivReceived6 S3A_231 "
     "S3A_232 S3A_233 DivReceived7 S3A_239 S3A_240 S3A_241 DivReceived8 S3A_247 S3A_248 "
     "S3A_249 DivReceived9 Section83Dividends S3Line1C SubjectCorp IncludeT2S3 S3A_275 "
     "S3A_276 S3A_277 S3A_278 S3A_280 S3A_281 S3A_282 S3A_283 S3A_285 S3A_286 S3A_287 S3A_288 "
     "S3A_290 S3A_291 S3A_292 S3A_293 S3A_295 S3A_296 S3A_297 S3A_298 S3A_300 S3A_301 S3A_302 "
     "S3A_303 S3A_305 S3A_306 S3A_307 S3A_308 S3A_310 S3A_311 S3A_312 S3A_313 S3A_315 S3A_316 "
     "S3A_317 S3A_318 InvalidS3230 InvalidS3240Y InvalidS3240N S3Section113 S3Ineligible",
     {
      {"CDS3FuncForeignDivRcvd",
        "S3A S3A_184 S3A_192 S3A_200 S3A_208 S3A_216 S3A_224 S3A_232 S3A_240 S3A_248; S3B "
        "S3B_1"},
      {"S3FuncInstRowNumberCD",
        "S3A CDS3FuncForeignDivRcvd CDS3FuncDivRefundRcvd CDS3FuncTotTaxableDivRcvd "
        "CDS3FuncEligibleDivRcvd CDS3FuncDivRcvd CDS3FuncNTDivRcvd CDS3FuncYend CDS3FuncBN "
        "CDS3FuncIneligibleDivRcvd CDS3FuncCorpName; S3_2 CDS3FuncI2 CDS3FuncI1 CDS3FuncH1"},
      {"S3FuncInstnumberCD",
        "S3A CDS3FuncForeignDivRcvd CDS3FuncDivRefundRcvd CDS3FuncTotTaxableDivRcvd "
        "CDS3FuncEligibleDivRcvd CDS3FuncDivRcvd CDS3FuncNTDivRcvd CDS3FuncYend CDS3FuncBN "
        "CDS3FuncIneligibleDivRcvd CDS3FuncCorpName; S3_2 CDS3FuncI2 CDS3FuncI1 CDS3FuncH1"},
      {"S3FuncSource",
        "S3A EDivReceived1 EDivReceived2 EDivReceived3 EDivReceived4 EDivReceived5 "
        "EDivReceived6 EDivReceived7 EDivReceived8 EDivReceived9 Dividend1 Dividend2 "
        "Dividend3 Dividend4 Dividend5 Dividend6 Dividend7 Dividend8 Dividend9 Connected1 "
        "Connected2 Connected3 Connected4 Connected5 Connected6 Connected7 Connected8 "
        "Connected9 PayerBN1 S3A_16 PayerBN2 S3A_33 PayerBN3 S3A_50 PayerBN4 S3A_67 PayerBN5 "
        "S3A_84 PayerBN6 S3A_101 PayerBN7 S3A_118 PayerBN8 S3A_135 PayerBN9 S3A_152 S3A_183 "
        "S3A_184 DivReceived1 S3A_191 S3A_192 DivReceived2 S3A_199 S3A_200 DivReceived3 "
        "S3A_207 S3A_208 DivReceived4 S3A_215 S3A_216 DivReceived5 S3A_223 S3A_224 "
        "DivReceived6 S3A_231 S3A_232 DivReceived7 S3A_239 S3A_240 DivReceived8 S3A_247 "
        "S3A_248 DivReceived9; S3_2 S3A_I29 S3A_I28 S3A_I27 S3A_I26 S3A_I25 S3A_I24 S3A_I23 "
        "S3A_I22 S3A_I21 S3A_I9 S3A_I8 S3A_I7 S3A_I6 S3A_I5 S3A_I4 S3A_I3 S3A_I2 S3A_I1 "
        "S3A_H9 S3A_H8 S3A_H7 S3A_H6 S3A_H5 S3A_H4 S3A_H3 S3A_H2 S3A_H1 S3A_187 S3A_188 "
        "S3A_195 S3A_196 S3A_203 S3A_204 S3A_211 S3A_212 S3A_219 S3A_220 S3A_227 S3A_228 "
        "S3A_235 S3A_236 S3A_243 S3A_244 S3A_251 S3A_252"},
      {"EDivReceived1",
        "S3A S3Line1E S3Line1D S3A_185 S3ADividendHigher1; S3_2 S3A_Line280_1 S3A_189"},
      {"S3Line1E", "S53 S53Line200"},
      {"S3Line1D", "S53 S53Line200"},
      {"S3Line1A", "S3A S3Line1C; S7_WorkChart S7_730DE"},
      {"Func_Validyearend",
        "ConnectedDividends_1 ValidateYear_10 ValidateYear_9 ValidateYear_8 ValidateYear_7 "
        "ValidateYear_6 ValidateYear_5 ValidateYear_4 ValidateYear_3 ValidateYear_2 "
        "ValidateYear_1; S3A S3AYendError"},
      {"ValidBNFuncS3A",
        "ConnectedDividends_1 ValidateBN_10 ValidateBN_9 ValidateBN_8 ValidateBN_7 "
        "ValidateBN_6 ValidateBN_5 ValidateBN_4 ValidateBN_3 ValidateBN_2 ValidateBN_1; S3A "
        "ValidateAllBN"},
      {"Dividend1", "S3A S3A_10 S3A_11 S3A_12 S3A_275 S3A_276 S3A_277"},
      {"Connected1",
        "S3A S3Line1E S3Line1D S3Line1B S3Line1A S3A_276 S3A_277; S3_2 S3A_Line280_1 S3Line1J "
        "S3Line1I S3_2Line1F S3Line1F DivCreditAfter1 S3A_189"},
      {"DivReceived1",
        "S3A S3Line1B S3Line1A S3A_185 S3A_276 S3A_277 S3A_278 S3ADividendHigher1; S3_2 "
        "S3A_Line280_1 DivCreditAfter1"},
      {"Section83Dividends",
        "S1 S1Line402; S89Part1Workchart S89Part1Co3_0; S3A BlankS3A S3A_270 IncludeT2S3; "
        "Comp5_1 T2_Line402"},
      {"S3Line1C",
        "S510_2 S510Line330; S7_WorkChart S7Line520DE ForeignIncomeDE S7Line059DE S7Line072DE "
        "S7Line062DE ForDividendIncomeDE; T2_3 Line320; S3A S3A_S53PGI BlankS3A IncludeT2S3; "
        "S3B IncludeT2S3B; Comp5_2 T2_Line320"},
      {"SubjectCorp",
        "S3_2 S3A_Line280_9 S3A_Line280_8 S3A_Line280_7 S3A_Line280_6 S3A_Line280_5 "
        "S3A_Line280_4 S3A_Line280_3 S3A_Line280_2 S3A_Line280_1 DivCreditAfter1 "
        "DivCreditAfter2 DivCreditAfter3 DivCreditAfter4 DivCreditAfter5 DivCreditAfter6 "
        "DivCreditAfter7 DivCreditAfter8 DivCreditAfter9 S3A_189 S3A_197 S3A_205 S3A_213 "
        "S3A_221 S3A_229 S3A_237 S3A_245 S3A_253"},
      {"IncludeT2S3", "Diags4 Diags4_10; T2_2 Line203"},
      {"S3A_275", "S3A InvalidS3230"},
      {"InvalidS3230", "Diags Diags_12"},
      {"InvalidS3240Y", "Diags Diags_12"},
      {"InvalidS3240N", "Diags Diags_12"},
      {"S3Section113", "S3A S3A_S53PGI; S53 S53Line210"},
     }},
    {"S3B", 100, 119, 261, false,
     "S3Line2J S3Line2H S3Line2I S3BLine3B S3BLine3A S3Line470 S3Line465 S3ColumnP "
     "Func_Validyearend2 ValidBNFuncS3B payee9_Valid payee8_Valid payee7_Valid payee6_Valid "
     "payee5_Valid payee4_Valid payee3_Valid payee2_Valid payee1_Valid S3B_4 S3B_30 Payee1 "
     "PayeeBN1 S3B_34 S3B_35 S3B_36 S3B_39 Payee2 PayeeBN2 S3B_43 S3B_44 S3B_45 S3B_48 Payee3 "
     "PayeeBN3 S3B_52 S3B_53 S3B_54 S3B_57 Payee4 PayeeBN4 S3B_61 S3B_62 S3B_63 S3B_66 Payee5 "
     "PayeeBN5 S3B_70 S3B_71 S3B_72 S3B_75 Payee6 PayeeBN6 S3B_79 S3B_80 S3B_81 S3B_84 Payee7 "
     "PayeeBN7 S3B_88 S3B_89 S3B_90 S3B_93 Payee8 PayeeBN8 S3B_97 S3B_98 S3B_99 S3B_102 "
     "Payee9 PayeeBN9 S3B_106 S3B_107 S3B_108 S3ColumnD S3ColumnD1 S3Line450 S3B_124 "
     "S3Line450a S3Line460 S3Line500 S3Line510 S3Line520 S3Line530 S3Line540 S3B_138 S3B_139 "
     "IncludeT2S3B S3DividendsPaidB S3B_3 S3BPageNo S3B_145 S3B_146 S3B_147 S3B_148 S3B_149 "
     "S3B_150 S3B_151 S3B_152 S3B_153",
     {
      {"S3Line2J", "T2_6_2 RDTOHLineM"},
      {"S3BLine3B", "T2_6_2 RDTOHLineDD"},
      {"S3Line465", "S3B S3BLine465 S3BLine3A S3Line470"},
      {"Func_Validyearend2",
        "S3B S3BYendError9 S3BYendError8 S3BYendError7 S3BYendError6 S3BYendError5 "
        "S3BYendError4 S3BYendError3 S3BYendError2 S3BYendError1 S3BYendError"},
      {"ValidBNFuncS3B",
        "S3B payee9_Valid payee8_Valid payee7_Valid payee6_Valid payee5_Valid payee4_Valid "
        "payee3_Valid payee2_Valid payee1_Valid"},
      {"S3B_4",
        "S3B S3BLine470 S3BLine465 S3BLine455 S3Line465 S3B_124 S3Line460 S3Line500 "
        "sanCalc113 S3B_138; S3_2 S3B_19"},
      {"Payee1", "S3B payee1_Valid S3B_145"},
      {"PayeeBN1", "S3B payee1_Valid Invalid_BN1 Invalid_BN S3B_145"},
      {"S3B_34", "S3B S3BYendError1 S3BYendError payee1_Valid S3B_145"},
      {"S3B_35", "S3B S3ColumnD S3B_145"},
      {"S3B_36", "S55 S55Line150; S3B S3ColumnP S3ColumnD1"},
      {"S3ColumnD", "Diags Diags_13; S3B S3ColumnP S3Line460 Error30010; T2_1 DividendrefundDiag"},
      {"S3ColumnD1",
        "Diags Diags_13 Diags_14; S3A S3A_S55PGI; S3B S3BEligibleDividends; S55 S55Line150"},
      {"S3Line450", "Diags Diags_13; S3B S3BEligibleDividend S3B_124 S3Line460 Error30010"},
      {"S3B_124", "T2_1 DividendrefundDiag"},
      {"S3Line450a",
        "S55 S55Line150; Diags Diags_13 Diags_14; S3A S3A_S55PGI S3A_S53PGI; S3B S3BLine455 "
        "S3Line465 S3BEligibleDividend S3BEligibleDividends"},
      {"S3Line460",
        "S55 S55Line100 S55Line200; S3B S3Line470 S3Line500 S3DividendsPaidB Error30010; Sum "
        "seeCalc1069"},
      {"S3Line510", "S89Part1Workchart S89Part1Co7_0; ID S89PGI; S3B sanCalc113 S3B_138"},
      {"IncludeT2S3B", "S3A IncludeT2S3 PrintS3; S3B S3B_143; S3_2 PrintS3_2; T2_2 T2_2_55"},
      {"S3BPageNo", "S3B S3B_4 S3B_5 S3B_3; S3_2 S3Line330 S3Line335 S3Line340 S3Line345 PtIVTax"},
      {"S3B_145", "Diags Diags_12"},
      {"S3B_146", "Diags Diags_12"},
      {"S3B_147", "Diags Diags_12"},
      {"S3B_148", "Diags Diags_12"},
      {"S3B_149", "Diags Diags_12"},
      {"S3B_150", "Diags Diags_12"},
      {"S3B_151", "Diags Diags_12"},
      {"S3B_152", "Diags Diags_12"},
      {"S3B_153", "Diags Diags_12"},
     }},
    {"S3_2", 97, 127, 240, false,
     "S3A_I29 S3A_I28 S3A_I27 S3A_I26 S3A_I25 S3A_I24 S3A_I23 S3A_I22 S3A_I21 CDS3FuncI2 "
     "CDS3FuncI1 S3A_I9 S3A_I8 S3A_I7 S3A_I6 S3A_I5 S3A_I4 S3A_I3 S3A_I2 S3A_I1 S3A_H9 S3A_H8 "
     "S3A_H7 S3A_H6 S3A_H5 S3A_H4 S3A_H3 S3A_H2 CDS3FuncH1 S3A_H1 S3A_Line280_9 S3A_Line280_8 "
     "S3A_Line280_7 S3A_Line280_6 S3A_Line280_5 S3A_Line280_4 S3A_Line280_3 S3A_Line280_2 "
     "S3A_Line280_1 S3Line1J S3Line1I S3Line2G S3Line2E S3Line2F S3_2Line1F S3Line1F "
     "PtIVIncome PtIVIncomeAfter16 PtIVIncomeBefore16 DivCreditAfter1 DivCreditAfter2 "
     "DivCreditAfter3 DivCreditAfter4 DivCreditAfter5 DivCreditAfter6 DivCreditAfter7 "
     "DivCreditAfter8 DivCreditAfter9 S3B_6 S3Line320 PtIVTaxPayable S3Line330 S3Line335 "
     "S3Line340 S3Line345 S3B_18 S3B_19 PtIVTax S3ColumnK S3A_187 S3A_188 S3A_189 S3A_195 "
     "S3A_196 S3A_197 S3A_203 S3A_204 S3A_205 S3A_211 S3A_212 S3A_213 S3A_219 S3A_220 S3A_221 "
     "S3A_227 S3A_228 S3A_229 S3A_235 S3A_236 S3A_237 S3A_243 S3A_244 S3A_245 S3A_251 S3A_252 "
     "S3A_253 S3ColumnI",
     {
      {"CDS3FuncI2", "S3_2 S3A_I29 S3A_I28 S3A_I27 S3A_I26 S3A_I25 S3A_I24 S3A_I23 S3A_I22 S3A_I21"},
      {"S3A_H1", "S3_2 S3A_Line280_1"},
      {"S3A_I1", "S3_2 S3A_Line280_1"},
      {"S3A_I21", "S3_2 S3A_Line280_1"},
      {"S3A_Line280_1", "S3_2 S3Line2E"},
      {"S3Line1J", "S3B S3Line2H; S3_2 S3ColumnK"},
      {"S3Line2E", "S3_2 S3Line2G PtIVIncomeBefore16"},
      {"S3Line2G", "T2_6_2 RDTOHLineL"},
      {"PtIVIncome",
        "FarmLosses Farm_PartIVtax8 Farm_PartIVtax4 Farm_PartIVtax6 Farm_PartIVtax9 "
        "Farm_PartIVtax7 Farm_PartIVtax5; S4N NC_PartIVtax8 NC_PartIVtax4 NC_PartIVtax6 "
        "NC_PartIVtax2 NC_PartIVtax9 NC_PartIVtax7 NC_PartIVtax3 NC_PartIVtax5; SCH4_3 "
        "S4Line335"},
      {"DivCreditAfter1", "S3_2 S3A_Line280_1 S3_2Line1F S3Line1F"},
      {"S3Line320", "S3B S3B_5 IncludeT2S3B; S3_2 PtIVTaxPayable"},
      {"PtIVTaxPayable", "Diags Diags_20; FarmLosses Farm_PartIVtax2 Farm_PartIVtax3; S3_2 PtIVTax"},
      {"S3B_18", "S3B S3B_5 IncludeT2S3B; S3_2 S3B_19"},
      {"S3B_19", "S3_2 PtIVTax; T2_6_2 RDTOHLineX"},
      {"PtIVTax", "T2_8 Line712; S3B IncludeT2S3B; Sum seeCalc1063"},
      {"S3ColumnK", "S3_2 seeCalc184; T2_8 S3ColumnKTotal"},
      {"S3ColumnI", "S3_2 seeCalc184; T2_8 S3ColumnITotal"},
      {"S3A_187", "S3A S3ColumnG S3A_276 S3A_277; S3_2 S3A_Line280_1 DivCreditAfter1 S3A_189"},
      {"S3A_188", "S3A S3ColumnH; S3_2 DivCreditAfter1 S3A_189"},
      {"S3A_189", "S3_2 S3Line1J S3Line1I"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
