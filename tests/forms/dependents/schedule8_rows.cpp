// Reference dependents tables of Schedule 8, its workchart, supplement and
// class 14.1 page: each table's size, its source fields in order and every
// row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule8Tables() {
  return {
    {"S8_0", 30, 34, 57, true,
     "S8Line120Tot S8Line125 S8Line120_8 S8Line115_8 S8Line110_8 S8Line120_7 S8Line115_7 "
     "S8Line110_7 S8Line120_6 S8Line115_6 S8Line110_6 S8Line120_5 S8Line115_5 S8Line110_5 "
     "S8Line120_4 S8Line115_4 S8Line110_4 S8Line120_3 S8Line115_3 S8Line110_3 S8Line120_2 "
     "S8Line115_2 S8Line110_2 S8Line120_1 S8ArgumentValue S8Line115_1 S8ArgumentStr S8Line110_1 "
     "S8Line105Yes S8Line101",
     {
      {"S8Line120Tot",
        "T2_1 S8LimitPartners"},
      {"S8Line125",
        "AT13 seeCalc388; S8Workchart ABImmeExp ImmeExp; AT_RSI_Map seeCalc388_Process"},
      {"S8Line120_8",
        "S8_0 S8Line120Tot"},
      {"S8Line115_8",
        "S8_0 EPOPRowValid8"},
      {"S8Line110_8",
        "S8_0 EPOPRowValid8"},
      {"S8Line120_7",
        "S8_0 S8Line120Tot"},
      {"S8Line115_7",
        "S8_0 EPOPRowValid7"},
      {"S8Line110_7",
        "S8_0 EPOPRowValid7"},
      {"S8Line120_6",
        "S8_0 S8Line120Tot"},
      {"S8Line115_6",
        "S8_0 EPOPRowValid6"},
      {"S8Line110_6",
        "S8_0 EPOPRowValid6"},
      {"S8Line120_5",
        "S8_0 S8Line120Tot"},
      {"S8Line115_5",
        "S8_0 EPOPRowValid5"},
      {"S8Line110_5",
        "S8_0 EPOPRowValid5"},
      {"S8Line120_4",
        "S8_0 S8Line120Tot"},
      {"S8Line115_4",
        "S8_0 EPOPRowValid4"},
      {"S8Line110_4",
        "S8_0 EPOPRowValid4"},
      {"S8Line120_3",
        "S8_0 S8Line120Tot"},
      {"S8Line115_3",
        "S8_0 EPOPRowValid3"},
      {"S8Line110_3",
        "S8_0 EPOPRowValid3"},
      {"S8Line120_2",
        "S8_0 S8Line120Tot"},
      {"S8Line115_2",
        "S8_0 EPOPRowValid2"},
      {"S8Line110_2",
        "S8_0 EPOPRowValid2"},
      {"S8Line120_1",
        "S8_0 S8Line120Tot"},
      {"S8ArgumentValue",
        "S8_0 S8Line120_8 S8Line120_7 S8Line120_6 S8Line120_5 S8Line120_4 S8Line120_3 S8Line120_2 "
        "S8Line120_1"},
      {"S8Line115_1",
        "S8_0 EPOPRowValid1"},
      {"S8ArgumentStr",
        "S8_0 S8Line115_8 S8Line110_8 S8Line115_7 S8Line110_7 S8Line115_6 S8Line110_6 S8Line115_5 "
        "S8Line110_5 S8Line115_4 S8Line110_4 S8Line115_3 S8Line110_3 S8Line115_2 S8Line110_2 "
        "S8Line115_1 S8Line110_1"},
      {"S8Line110_1",
        "S8_0 EPOPRowValid1"},
      {"S8Line105Yes",
        "S8 S8Line105; S8_0 S8Line105No"},
      {"S8Line101",
        "S8 S8_5; S8_0 S8_4"},
     }},
    {"S8", 71, 121, 581, true,
     "CCA_L2381 CCA_L2382 CCA_L2383 CCA_L2384 CCA_L2385 CCA_L2386 CCA_L2387 CCA_L2388 CCA_L2361 "
     "CCA_L2362 CCA_L2363 CCA_L2364 CCA_L2365 CCA_L2366 CCA_L2367 CCA_L2368 Rep211or224 "
     "GetS8Instance BothPer S8_ArgumentSTR sanFlexArgumentedFunction1 CCAClass1 CCAUCC1 "
     "CCAAddition1 CCAAdjustment1 CCAProceeds1 S8_18 CCAClass2 CCAUCC2 CCAAddition2 "
     "CCAAdjustment2 CCAProceeds2 S8_36 CCAClass3 CCAUCC3 CCAAddition3 CCAAdjustment3 "
     "CCAProceeds3 S8_54 CCAClass4 CCAUCC4 CCAAddition4 CCAAdjustment4 CCAProceeds4 S8_72 "
     "CCAClass5 CCAUCC5 CCAAddition5 CCAAdjustment5 CCAProceeds5 S8_90 CCAClass6 CCAUCC6 "
     "CCAAddition6 CCAAdjustment6 CCAProceeds6 S8_108 CCAClass7 CCAUCC7 CCAAddition7 "
     "CCAAdjustment7 CCAProceeds7 S8_126 CCAClass8 CCAUCC8 CCAAddition8 CCAAdjustment8 "
     "CCAProceeds8 S8_144 IncludeT2S8 T2S8PageNo",
     {
      {"CCA_L2381",
        "S8 S8_l238Tot"},
      {"CCA_L2382",
        "S8 S8_l238Tot"},
      {"CCA_L2383",
        "S8 S8_l238Tot"},
      {"CCA_L2384",
        "S8 S8_l238Tot"},
      {"CCA_L2385",
        "S8 S8_l238Tot"},
      {"CCA_L2386",
        "S8 S8_l238Tot"},
      {"CCA_L2387",
        "S8 S8_l238Tot"},
      {"CCA_L2388",
        "S8 S8_l238Tot"},
      {"CCA_L2361",
        "S8 S8_l236Tot"},
      {"CCA_L2362",
        "S8 S8_l236Tot"},
      {"CCA_L2363",
        "S8 S8_l236Tot"},
      {"CCA_L2364",
        "S8 S8_l236Tot"},
      {"CCA_L2365",
        "S8 S8_l236Tot"},
      {"CCA_L2366",
        "S8 S8_l236Tot"},
      {"CCA_L2367",
        "S8 S8_l236Tot"},
      {"CCA_L2368",
        "S8 S8_l236Tot"},
      {"Rep211or224",
        "S8_2 CCAHalfYear1 S8_20 CCAHalfYear2 S8_38 CCAHalfYear3 S8_56 CCAHalfYear4 S8_74 "
        "CCAHalfYear5 S8_92 CCAHalfYear6 S8_110 CCAHalfYear7 S8_128 CCAHalfYear8 S8_146"},
      {"GetS8Instance",
        "S8 CCA_Col131 CCA_Col132 CCA_Col133 CCA_Col134 CCA_Col135 CCA_Col136 CCA_Col137 "
        "CCA_Col138 CCA_L2381 CCA_L2382 CCA_L2383 CCA_L2384 CCA_L2385 CCA_L2386 CCA_L2387 "
        "CCA_L2388 CCA_L2361 CCA_L2362 CCA_L2363 CCA_L2364 CCA_L2365 CCA_L2366 CCA_L2367 CCA_L2368 "
        "CCA_UCC1 CCA_UCC2 CCA_UCC3 CCA_UCC4 CCA_UCC5 CCA_UCC6 CCA_UCC7 CCA_UCC8 CCA_DIEP_POD1 "
        "CCA_DIEP_POD2 CCA_DIEP_POD3 CCA_DIEP_POD4 CCA_DIEP_POD5 CCA_DIEP_POD6 CCA_DIEP_POD7 "
        "CCA_DIEP_POD8 CCA_DIEP1 CCA_DIEP2 CCA_DIEP3 CCA_DIEP4 CCA_DIEP5 CCA_DIEP6 CCA_DIEP7 "
        "CCA_DIEP8 CCA_Col10_1 CCA_Col10_2 CCA_Col10_3 CCA_Col10_4 CCA_Col10_5 CCA_Col10_6 "
        "CCA_Col10_7 CCA_Col10_8 CCA_222_1 CCA_222_2 CCA_222_3 CCA_222_4 CCA_222_5 CCA_222_6 "
        "CCA_222_7 CCA_222_8 CCA_221_1 CCA_221_2 CCA_221_3 CCA_221_4 CCA_221_5 CCA_221_6 CCA_221_7 "
        "CCA_221_8 CCA_AII1 CCA_AII2 CCA_AII3 CCA_AII4 CCA_AII5 CCA_AII6 CCA_AII7 CCA_AII8 "
        "CCAClass1 CCAUCC1 CCAAddition1 CCAAdjustment1 CCAProceeds1 S8_18 CCAClass2 CCAUCC2 "
        "CCAAddition2 CCAAdjustment2 CCAProceeds2 S8_36 CCAClass3 CCAUCC3 CCAAddition3 "
        "CCAAdjustment3 CCAProceeds3 S8_54 CCAClass4 CCAUCC4 CCAAddition4 CCAAdjustment4 "
        "CCAProceeds4 S8_72 CCAClass5 CCAUCC5 CCAAddition5 CCAAdjustment5 CCAProceeds5 S8_90 "
        "CCAClass6 CCAUCC6 CCAAddition6 CCAAdjustment6 CCAProceeds6 S8_108 CCAClass7 CCAUCC7 "
        "CCAAddition7 CCAAdjustment7 CCAProceeds7 S8_126 CCAClass8 CCAUCC8 CCAAddition8 "
        "CCAAdjustment8 CCAProceeds8 S8_144; S8_2 CCA_Col12_1 CCA_Col12_2 CCA_Col12_3 CCA_Col12_4 "
        "CCA_Col12_5 CCA_Col12_6 CCA_Col12_7 CCA_Col12_8 CCA_Col11_1 CCA_Col11_2 CCA_Col11_3 "
        "CCA_Col11_4 CCA_Col11_5 CCA_Col11_6 CCA_Col11_7 CCA_Col11_8 CCAHalfYear1 S8_20 CCARate1 "
        "S8_23 S8_24 S8_25 UCC1 CCAHalfYear2 S8_38 CCARate2 S8_41 S8_42 S8_43 UCC2 CCAHalfYear3 "
        "S8_56 CCARate3 S8_59 S8_60 S8_61 UCC3 CCAHalfYear4 S8_74 CCARate4 S8_77 S8_78 S8_79 UCC4 "
        "CCAHalfYear5 S8_92 CCARate5 S8_95 S8_96 S8_97 UCC5 CCAHalfYear6 S8_110 CCARate6 S8_113 "
        "S8_114 S8_115 UCC6 CCAHalfYear7 S8_128 CCARate7 S8_131 S8_132 S8_133 UCC7 CCAHalfYear8 "
        "S8_146 CCARate8 S8_149 S8_150 S8_151 UCC8"},
      {"BothPer",
        "AT13 CCA_ABCol18_2 CCA_ABCol17_2 CCA_ABCol16_2 CCA_ABCol15_2 CCA_ABCol14_2 CCA_ABCol13_2 "
        "CCA_ABCol12_2 CCA_ABCol11_2 CCA_ABCol10_2 CCA_AB222_2 CCA_AB221_2 CCA_AB_AII2 AT13_43 "
        "AT13_44 AT13_45 AT13_46 AT13_47 AT13_48 AT13_49 AT13_50 GetAT13Instance; AT13_1 "
        "CCA_ABCol19_2 AT13_51 AT13_52 AT13_53 AT13_54 AUCCEnd2; S8 CCA_Col132 CCA_L2382 CCA_L2362 "
        "CCA_UCC2 CCA_DIEP_POD2 CCA_DIEP2 CCA_Col10_2 CCA_222_2 CCA_221_2 CCA_AII2 CCAClass2 "
        "CCAUCC2 CCAAddition2 CCAAdjustment2 CCAProceeds2 S8_36 GetS8Instance; S8_2 CCA_Col12_2 "
        "CCA_Col11_2 CCAHalfYear2 S8_38 CCARate2 S8_41 S8_42 S8_43 UCC2"},
      {"S8_ArgumentSTR",
        "S8_2 CCARate3 CCARate4 CCARate5 CCARate6 CCARate7 CCARate8"},
      {"sanFlexArgumentedFunction1",
        "S8 CCA_Col131 CCA_Col132 CCA_Col133 CCA_Col134 CCA_Col135 CCA_Col136 CCA_Col137 "
        "CCA_Col138 CCA_L2381 CCA_L2382 CCA_L2383 CCA_L2384 CCA_L2385 CCA_L2386 CCA_L2387 "
        "CCA_L2388 CCA_L2361 CCA_L2362 CCA_L2363 CCA_L2364 CCA_L2365 CCA_L2366 CCA_L2367 CCA_L2368 "
        "CCA_UCC1 CCA_UCC2 CCA_UCC3 CCA_UCC4 CCA_UCC5 CCA_UCC6 CCA_UCC7 CCA_UCC8 CCA_DIEP_POD1 "
        "CCA_DIEP_POD2 CCA_DIEP_POD3 CCA_DIEP_POD4 CCA_DIEP_POD5 CCA_DIEP_POD6 CCA_DIEP_POD7 "
        "CCA_DIEP_POD8 CCA_DIEP1 CCA_DIEP2 CCA_DIEP3 CCA_DIEP4 CCA_DIEP5 CCA_DIEP6 CCA_DIEP7 "
        "CCA_DIEP8 CCA_Col10_1 CCA_Col10_2 CCA_Col10_3 CCA_Col10_4 CCA_Col10_5 CCA_Col10_6 "
        "CCA_Col10_7 CCA_Col10_8 CCA_222_1 CCA_222_2 CCA_222_3 CCA_222_4 CCA_222_5 CCA_222_6 "
        "CCA_222_7 CCA_222_8 CCA_221_1 CCA_221_2 CCA_221_3 CCA_221_4 CCA_221_5 CCA_221_6 CCA_221_7 "
        "CCA_221_8 CCA_AII1 CCA_AII2 CCA_AII3 CCA_AII4 CCA_AII5 CCA_AII6 CCA_AII7 CCA_AII8 "
        "CCAClass1 CCAUCC1 CCAAddition1 CCAAdjustment1 CCAProceeds1 S8_18 CCAClass2 CCAUCC2 "
        "CCAAddition2 CCAAdjustment2 CCAProceeds2 S8_36 CCAClass3 CCAUCC3 CCAAddition3 "
        "CCAAdjustment3 CCAProceeds3 S8_54 CCAClass4 CCAUCC4 CCAAddition4 CCAAdjustment4 "
        "CCAProceeds4 S8_72 CCAClass5 CCAUCC5 CCAAddition5 CCAAdjustment5 CCAProceeds5 S8_90 "
        "CCAClass6 CCAUCC6 CCAAddition6 CCAAdjustment6 CCAProceeds6 S8_108 CCAClass7 CCAUCC7 "
        "CCAAddition7 CCAAdjustment7 CCAProceeds7 S8_126 CCAClass8 CCAUCC8 CCAAddition8 "
        "CCAAdjustment8 CCAProceeds8 S8_144; S8_2 CCA_Col12_1 CCA_Col12_2 CCA_Col12_3 CCA_Col12_4 "
        "CCA_Col12_5 CCA_Col12_6 CCA_Col12_7 CCA_Col12_8 CCA_Col11_1 CCA_Col11_2 CCA_Col11_3 "
        "CCA_Col11_4 CCA_Col11_5 CCA_Col11_6 CCA_Col11_7 CCA_Col11_8 CCAHalfYear1 S8_20 S8_23 "
        "S8_24 S8_25 UCC1 CCAHalfYear2 S8_38 S8_41 S8_42 S8_43 UCC2 CCAHalfYear3 S8_56 S8_59 S8_60 "
        "S8_61 UCC3 CCAHalfYear4 S8_74 S8_77 S8_78 S8_79 UCC4 CCAHalfYear5 S8_92 S8_95 S8_96 S8_97 "
        "UCC5 CCAHalfYear6 S8_110 S8_113 S8_114 S8_115 UCC6 CCAHalfYear7 S8_128 S8_131 S8_132 "
        "S8_133 UCC7 CCAHalfYear8 S8_146 S8_149 S8_150 S8_151 UCC8"},
      {"CCAClass1",
        "S8 S8_10"},
      {"CCAUCC1",
        "S8 S8_10; S8_2 S8_310"},
      {"CCAAddition1",
        "S8 S8_10; S8_2 S8_311"},
      {"CCAAdjustment1",
        "S8 S8_10; S8_2 S8_312"},
      {"CCAProceeds1",
        "S8 S8_10; S8_2 S8_313"},
      {"S8_18",
        "S8 S8_10; S8_2 S8_314"},
      {"CCAClass2",
        "S8 S8_28"},
      {"CCAUCC2",
        "S8 S8_28; S8_2 S8_310"},
      {"CCAAddition2",
        "S8 S8_28; S8_2 S8_311"},
      {"CCAAdjustment2",
        "S8 S8_28; S8_2 S8_312"},
      {"CCAProceeds2",
        "S8 S8_28; S8_2 S8_313"},
      {"S8_36",
        "S8 S8_28; S8_2 S8_314"},
      {"CCAClass3",
        "S8 S8_46"},
      {"CCAUCC3",
        "S8 S8_46; S8_2 S8_310"},
      {"CCAAddition3",
        "S8 S8_46; S8_2 S8_311"},
      {"CCAAdjustment3",
        "S8 S8_46; S8_2 S8_312"},
      {"CCAProceeds3",
        "S8 S8_46; S8_2 S8_313"},
      {"S8_54",
        "S8 S8_46; S8_2 S8_314"},
      {"CCAClass4",
        "S8 S8_64"},
      {"CCAUCC4",
        "S8 S8_64; S8_2 S8_310"},
      {"CCAAddition4",
        "S8 S8_64; S8_2 S8_311"},
      {"CCAAdjustment4",
        "S8 S8_64; S8_2 S8_312"},
      {"CCAProceeds4",
        "S8 S8_64; S8_2 S8_313"},
      {"S8_72",
        "S8 S8_64; S8_2 S8_314"},
      {"CCAClass5",
        "S8 S8_82"},
      {"CCAUCC5",
        "S8 S8_82; S8_2 S8_310"},
      {"CCAAddition5",
        "S8 S8_82; S8_2 S8_311"},
      {"CCAAdjustment5",
        "S8 S8_82; S8_2 S8_312"},
      {"CCAProceeds5",
        "S8 S8_82; S8_2 S8_313"},
      {"S8_90",
        "S8 S8_82; S8_2 S8_314"},
      {"CCAClass6",
        "S8 S8_100"},
      {"CCAUCC6",
        "S8 S8_100; S8_2 S8_310"},
      {"CCAAddition6",
        "S8 S8_100; S8_2 S8_311"},
      {"CCAAdjustment6",
        "S8 S8_100; S8_2 S8_312"},
      {"CCAProceeds6",
        "S8 S8_100; S8_2 S8_313"},
      {"S8_108",
        "S8 S8_100; S8_2 S8_314"},
      {"CCAClass7",
        "S8 S8_118"},
      {"CCAUCC7",
        "S8 S8_118; S8_2 S8_310"},
      {"CCAAddition7",
        "S8 S8_118; S8_2 S8_311"},
      {"CCAAdjustment7",
        "S8 S8_118; S8_2 S8_312"},
      {"CCAProceeds7",
        "S8 S8_118; S8_2 S8_313"},
      {"S8_126",
        "S8 S8_118; S8_2 S8_314"},
      {"CCAClass8",
        "S8 S8_136"},
      {"CCAUCC8",
        "S8 S8_136; S8_2 S8_310"},
      {"CCAAddition8",
        "S8 S8_136; S8_2 S8_311"},
      {"CCAAdjustment8",
        "S8 S8_136; S8_2 S8_312"},
      {"CCAProceeds8",
        "S8 S8_136; S8_2 S8_313"},
      {"S8_144",
        "S8 S8_136; S8_2 S8_314"},
      {"IncludeT2S8",
        "S8_0 S8_0_Print; S8_2 S8Print; S8_3 S8Print3; S8_4 S8Print4; T2_2 T2_2_70"},
      {"T2S8PageNo",
        "S1 LastT2S8PageNo; S8 S8Line105 S8_1 S8_2 S8_5"},
     }},
    {"S8_2", 67, 123, 128, true,
     "CCAHalfYear1 S8_20 CCARate1 S8_23 S8_24 S8_25 UCC1 CCAHalfYear2 S8_38 CCARate2 S8_41 "
     "S8_42 S8_43 UCC2 CCAHalfYear3 S8_56 CCARate3 S8_59 S8_60 S8_61 UCC3 CCAHalfYear4 S8_74 "
     "CCARate4 S8_77 S8_78 S8_79 UCC4 CCAHalfYear5 S8_92 CCARate5 S8_95 S8_96 S8_97 UCC5 "
     "CCAHalfYear6 S8_110 CCARate6 S8_113 S8_114 S8_115 UCC6 CCAHalfYear7 S8_128 CCARate7 "
     "S8_131 S8_132 S8_133 UCC7 CCAHalfYear8 S8_146 CCARate8 S8_149 S8_150 S8_151 UCC8 S8_310 "
     "S8_311 S8_312 S8_313 S8_314 S8_315 S8_316 CCARecapture CCALosses CCA UCCForward",
     {
      {"CCAHalfYear1",
        "S8 S8_10; S8_2 S8_315"},
      {"S8_20",
        "S8 S8_10; S8_2 S8_316"},
      {"CCARate1",
        "S8 S8_10"},
      {"S8_23",
        "S8 S8_10; S8_2 CCARecapture"},
      {"S8_24",
        "S8 S8_10; S8_2 CCALosses"},
      {"S8_25",
        "S8 S8_10; S8_2 CCA"},
      {"UCC1",
        "S8 S8_10; S8_2 UCCForward"},
      {"CCAHalfYear2",
        "S8 S8_28; S8_2 S8_315"},
      {"S8_38",
        "S8 S8_28; S8_2 S8_316"},
      {"CCARate2",
        "S8 S8_28"},
      {"S8_41",
        "S8 S8_28; S8_2 CCARecapture"},
      {"S8_42",
        "S8 S8_28; S8_2 CCALosses"},
      {"S8_43",
        "S8 S8_28; S8_2 CCA"},
      {"UCC2",
        "S8 S8_28; S8_2 UCCForward"},
      {"CCAHalfYear3",
        "S8 S8_46; S8_2 S8_315"},
      {"S8_56",
        "S8 S8_46; S8_2 S8_316"},
      {"CCARate3",
        "S8 S8_46"},
      {"S8_59",
        "S8 S8_46; S8_2 CCARecapture"},
      {"S8_60",
        "S8 S8_46; S8_2 CCALosses"},
      {"S8_61",
        "S8 S8_46; S8_2 CCA"},
      {"UCC3",
        "S8 S8_46; S8_2 UCCForward"},
      {"CCAHalfYear4",
        "S8 S8_64; S8_2 S8_315"},
      {"S8_74",
        "S8 S8_64; S8_2 S8_316"},
      {"CCARate4",
        "S8 S8_64"},
      {"S8_77",
        "S8 S8_64; S8_2 CCARecapture"},
      {"S8_78",
        "S8 S8_64; S8_2 CCALosses"},
      {"S8_79",
        "S8 S8_64; S8_2 CCA"},
      {"UCC4",
        "S8 S8_64; S8_2 UCCForward"},
      {"CCAHalfYear5",
        "S8 S8_82; S8_2 S8_315"},
      {"S8_92",
        "S8 S8_82; S8_2 S8_316"},
      {"CCARate5",
        "S8 S8_82"},
      {"S8_95",
        "S8 S8_82; S8_2 CCARecapture"},
      {"S8_96",
        "S8 S8_82; S8_2 CCALosses"},
      {"S8_97",
        "S8 S8_82; S8_2 CCA"},
      {"UCC5",
        "S8 S8_82; S8_2 UCCForward"},
      {"CCAHalfYear6",
        "S8 S8_100; S8_2 S8_315"},
      {"S8_110",
        "S8 S8_100; S8_2 S8_316"},
      {"CCARate6",
        "S8 S8_100"},
      {"S8_113",
        "S8 S8_100; S8_2 CCARecapture"},
      {"S8_114",
        "S8 S8_100; S8_2 CCALosses"},
      {"S8_115",
        "S8 S8_100; S8_2 CCA"},
      {"UCC6",
        "S8 S8_100; S8_2 UCCForward"},
      {"CCAHalfYear7",
        "S8 S8_118; S8_2 S8_315"},
      {"S8_128",
        "S8 S8_118; S8_2 S8_316"},
      {"CCARate7",
        "S8 S8_118"},
      {"S8_131",
        "S8 S8_118; S8_2 CCARecapture"},
      {"S8_132",
        "S8 S8_118; S8_2 CCALosses"},
      {"S8_133",
        "S8 S8_118; S8_2 CCA"},
      {"UCC7",
        "S8 S8_118; S8_2 UCCForward"},
      {"CCAHalfYear8",
        "S8 S8_136; S8_2 S8_315"},
      {"S8_146",
        "S8 S8_136; S8_2 S8_316"},
      {"CCARate8",
        "S8 S8_136"},
      {"S8_149",
        "S8 S8_136; S8_2 CCARecapture"},
      {"S8_150",
        "S8 S8_136; S8_2 CCALosses"},
      {"S8_151",
        "S8 S8_136; S8_2 CCA"},
      {"UCC8",
        "S8 S8_136; S8_2 UCCForward"},
      {"S8_310",
        "S8 IncludeT2S8"},
      {"S8_311",
        "S8 PGIAT13 IncludeT2S8"},
      {"S8_312",
        "S8 PGIAT13"},
      {"S8_313",
        "S8 PGIAT13 IncludeT2S8"},
      {"S8_314",
        "S8 PGIAT13 IncludeT2S8"},
      {"S8_315",
        "S8 IncludeT2S8"},
      {"S8_316",
        "S8 IncludeT2S8"},
      {"CCARecapture",
        "S1 S1Line107; S8 IncludeT2S8; Comp5_1 T2_Line107"},
      {"CCALosses",
        "S1 S1Line404; S8 IncludeT2S8; Comp5_1 T2_Line404"},
      {"CCA",
        "S1 S1CCA Diag_Line403; S8 IncludeT2S8; Comp5_1 T2_Line403"},
      {"UCCForward",
        "AT112_1 ABCCADiffers; S506_2 S506Line110; S8 PGIAT13 IncludeT2S8"},
     }},
    {"S8Workchart", 142, 265, 1103, true,
     "S8W_CH_CleanAmmoniaS S8W_CH_CleanHydrogenS S8W_CH_CleanAmmonia S8W_CH_CleanHydrogen "
     "S8W_CH_QualifiedHydrogen S8W_CH_ElectionYes S8W_CH_PAsset S8W_CH_Province S8W_CH_WorkSite "
     "S8W_CH_Yes CITCcost S8W_S75Line106 CCUS_dtc S8_CCUS_ITC S8W_CCUS_FirstYes "
     "CCUS_SpecPercent CCUS_Formula FourthPeriodPro ThirdPeriodPro SecondPeriodPro "
     "FirstPeriodPro S8W_CCUS_LabourYes CCUS_Expenditure CCUS_Proportion S74String S74PreCond "
     "S78String S78PreCond CCUS_Desc CCUS_Prov CCUS_Site S8W_CCUS_DualYes S8W_CCUS_ClsYes "
     "S8W_CCUS_ClsNo S8W_CCUS_Yes S76String S76PreCond S8W_CTITCYes S8W_CTMITCYes "
     "S8W_S76Line108 S76_107DE S8W_S75Line110 S8W_S75Line155Yes S8W_S75Line155No S8W_S75Line120 "
     "S75String S75PreCond S8W_FedHalfYrCls S8W_FedDIEPNo S8W_FedAcqDate S8W_FedAcqCost "
     "S572String S572PreCond S8_CostofDIEPAdditions S8W_ABAIIHid S8_ABCostofAdditions "
     "S8W_FedHSTRebate S8W_FedHST S8_CostofAdditions S8W_ABCol15New S8W_ABCol13New ABImmeExp "
     "S8W_ABCol11New S444MiningIntString PrevIETotal Cls54Limit Cls10_1Limit S8W_ABPODHid "
     "Diag_ClassNoteligibleforDIEP Diag_CorpNoteligibleforDIEPFYend Diag_CorpNoteligibleforDIEP "
     "S8W_FedPODHid S8W_FedCol15New S8W_FedCol13New ImmeExp S8W_FedCol11New S8W_ABCol10New "
     "S8W_FedCol10New S8W_ABPOD_Diep S8W_FedPOD_Diep S8W_ABDIEPCost S8W_FedDIEPCost YTFraction "
     "S444IntString S8W_FedAIIHid ABMaxSLCCA S8W_ABCol19 S8W_ABCol18 S8W_ABCol17 S8W_ABCol16 "
     "S8W_AB222 S8W_AB221 S8W_ABAII MaxSLCCA S8W_FedCol19 S8W_FedCol18 S8W_FedCol17 "
     "S8W_FedCol16 S8W_Fed222 S8W_Fed221 S8W_FedAII SW8_TerminalLossYes S8Workchartcnt "
     "ValidClaimS8 S8W_ABCCA S8W_ABTerminal S8W_CCAAmount S8W_ABRecapture S8W_Terminal "
     "S8W_Recapture S8W_CCARate validInstForSup S8W_ValidCCA S8W_FedMaxCCA S8W_ABMaxCCA "
     "S8W_FedCCAAmount S8W_ABCCAAmount S8W_Fednetadditions S8W_ABnetadditions S8W_AmortTerm "
     "S8W_FedCCABalance S8W_ABCCABalance S8W_ABPOD S8W_ABfullyear S8W_ABhalfyear S8W_ABAdjust "
     "S8W_ABUCCOpen S8W_FedPOD S8W_Fedfullyear S8W_Fedhalfyear S8W_FedAdjust S8W_OriginalCost "
     "S8W_AmortPeriod S8W_FedUCCOpen S8W_ABCCARate S8W_FedCCARate sanUser39 SW8_CCAClass "
     "S8W_FedUCCEnd S8W_ABUCCEnd S8W_FedCCAClaimed S8W_ABCCAClaimed",
     {
      {"S8W_CH_CleanAmmoniaS",
        "S74_2 S74Line175_5 S74Line175_4 S74Line175_3 S74Line175_2 S74Line175_1"},
      {"S8W_CH_CleanHydrogenS",
        "S74_2 S74Line170_5 S74Line170_4 S74Line170_3 S74Line170_2 S74Line170_1"},
      {"S8W_CH_CleanAmmonia",
        "S74_2 S74Line165_5 S74Line165_4 S74Line165_3 S74Line165_2 S74Line165_1"},
      {"S8W_CH_CleanHydrogen",
        "S74_2 S74Line160_5 S74Line160_4 S74Line160_3 S74Line160_2 S74Line160_1"},
      {"S8W_CH_QualifiedHydrogen",
        "S74_2 S74Line150_5 S74Line150_4 S74Line150_3 S74Line150_2 S74Line150_1"},
      {"S8W_CH_ElectionYes",
        "S74_2 S74Line185Report_5 S74Line185Report_4 S74Line185Report_3 S74Line185Report_2 "
        "S74Line185Report_1 S74Line185_5 S74Line185_4 S74Line185_3 S74Line185_2 S74Line185_1"},
      {"S8W_CH_PAsset",
        "S74_2 S74Line110_5 S74Line110_4 S74Line110_3 S74Line110_2 S74Line110_1"},
      {"S8W_CH_Province",
        "S74_2 S74Line115_5 S74Line115_4 S74Line115_3 S74Line115_2 S74Line115_1"},
      {"S8W_CH_WorkSite",
        "S74_2 S74Line125_5 S74Line125_4 S74Line125_3 S74Line125_2 S74Line125_1"},
      {"S8W_CH_Yes",
        "S8Workchart S8W_CH_No S74PreCond S8_InvalidCHITC"},
      {"CITCcost",
        "S75_1 S75Line125_5 S75Line125_4 S75Line125_3 S75Line125_2 S75Line125_1; S76_1 "
        "S76Line115_3 S76Line115_2 S76Line115_1"},
      {"S8W_S75Line106",
        "S75_1 S75Line106_5 S75Line106_4 S75Line106_3 S75Line106_2 S75Line106_1; S8Workchart "
        "S75MissingDE"},
      {"CCUS_dtc",
        "S78_2 S78_180 S78_185"},
      {"S8_CCUS_ITC",
        "S78_2 S78_185; S8Workchart CCUS_dtc"},
      {"S8W_CCUS_FirstYes",
        "S8Workchart CCUS_dtc"},
      {"CCUS_SpecPercent",
        "S78_2 S78_155_5 S78_155_4 S78_155_3 S78_155_2 S78_155_1; S8Workchart S8_CCUS_ITC"},
      {"CCUS_Formula",
        "S78_2 S78_145_5 S78_145_4 S78_145_3 S78_145_2 S78_145_1; S8Workchart S8_CCUS_ITC"},
      {"FourthPeriodPro",
        "S8Workchart CCUS_Formula"},
      {"ThirdPeriodPro",
        "S8Workchart CCUS_Formula"},
      {"SecondPeriodPro",
        "S8Workchart CCUS_Formula"},
      {"FirstPeriodPro",
        "S8Workchart CCUS_Formula"},
      {"S8W_CCUS_LabourYes",
        "S78_2 seeCalc1177 seeCalc1176 seeCalc1175 seeCalc1174 seeCalc1173 S78Line165Report_5 "
        "S78Line165Report_4 S78Line165Report_3 S78Line165Report_2 S78Line165Report_1; S8Workchart "
        "S8W_CCUS_FirstNo CCUS_SpecPercent"},
      {"CCUS_Expenditure",
        "S78_2 S78_125_5 S78_125_4 S78_125_3 S78_125_2 S78_125_1; S8Workchart S8_CCUS_ITC"},
      {"CCUS_Proportion",
        "S8Workchart CCUS_Expenditure"},
      {"S74String",
        "S74_1 seePageFunctionField68; S74_2 S74Line185Report_5 S74Line185Report_4 "
        "S74Line185Report_3 S74Line185Report_2 S74Line185Report_1 S74Line185_5 S74Line185_4 "
        "S74Line185_3 S74Line185_2 S74Line185_1 S74Line110_5 S74Line125_5 S74Line110_4 "
        "S74Line125_4 S74Line110_3 S74Line125_3 S74Line110_2 S74Line125_2 S74Line110_1 "
        "S74Line125_1 S74Line120_5 S74Line120_4 S74Line120_3 S74Line120_2 S74Line120_1 "
        "S74Line175_5 S74Line170_5 S74Line165_5 S74Line160_5 S74Line150_5 S74Line175_4 "
        "S74Line170_4 S74Line165_4 S74Line160_4 S74Line150_4 S74Line175_3 S74Line170_3 "
        "S74Line165_3 S74Line160_3 S74Line150_3 S74Line175_2 S74Line170_2 S74Line165_2 "
        "S74Line160_2 S74Line150_2 S74Line175_1 S74Line170_1 S74Line165_1 S74Line160_1 "
        "S74Line150_1 S74Line140_5 S74Line135_5 S74Line130_5 S74Line140_4 S74Line135_4 "
        "S74Line130_4 S74Line140_3 S74Line135_3 S74Line130_3 S74Line140_2 S74Line135_2 "
        "S74Line130_2 S74Line140_1 S74Line135_1 S74Line130_1 S74Line115_5 S74Line115_4 "
        "S74Line115_3 S74Line115_2 S74Line115_1 S74Line106_5 S74Line106_4 S74Line106_3 "
        "S74Line106_2 S74Line106_1; S8Workchart seePageFunctionField67"},
      {"S74PreCond",
        "S8Workchart S74String"},
      {"S78String",
        "S78_1 seePageFunctionField61; S78_2 S78_110Report_5 S78_110Report_4 S78_110Report_3 "
        "S78_110Report_2 S78_110Report_1 seeCalc1178 seeCalc1179 seeCalc1180 seeCalc1181 "
        "seeCalc1182 S78Line115Report_5 S78Line115Report_4 S78Line115Report_3 S78Line115Report_2 "
        "S78Line115Report_1 S78_105_5 S78_105_4 S78_105_3 S78_105_2 S78_105_1 S78_120_5 S78_120_4 "
        "S78_120_3 S78_135_5 S78_135_4 S78_120_2 S78_135_3 S78_130_5 S78_130_4 S78_135_2 S78_130_3 "
        "S78_125_5 S78_120_1 S78_125_4 S78_130_2 S78_125_3 S78_122_5 S78_135_1 S78_122_4 S78_125_2 "
        "S78_122_3 S78_110_5 S78_130_1 S78_110_4 S78_122_2 S78_110_3 S78_125_1 S78_110_2 S78_122_1 "
        "S78_110_1 seeCalc1177 seeCalc1176 seeCalc1175 seeCalc1174 seeCalc1173 S78Line165Report_5 "
        "S78Line165Report_4 S78Line165Report_3 S78Line165Report_2 S78Line165Report_1 S78_155_5 "
        "S78_155_4 S78_155_3 S78_145_5 S78_145_4 S78_155_2 S78_145_3 S78_145_2 S78_155_1 "
        "S78_145_1; S8Workchart seePageFunctionField60"},
      {"S78PreCond",
        "S8Workchart S78String"},
      {"CCUS_Desc",
        "S78_2 S78_110Report_5 S78_110Report_4 S78_110Report_3 S78_110Report_2 S78_110Report_1 "
        "S78_110_5 S78_110_4 S78_110_3 S78_110_2 S78_110_1; S8Workchart CCUS_SpecPercent "
        "CCUS_Formula"},
      {"CCUS_Prov",
        "S78_2 S78_120_5 S78_120_4 S78_120_3 S78_120_2 S78_120_1"},
      {"CCUS_Site",
        "S78_2 S78_122_5 S78_122_4 S78_122_3 S78_122_2 S78_122_1"},
      {"S8W_CCUS_DualYes",
        "S78_2 seeCalc1178 seeCalc1179 seeCalc1180 seeCalc1181 seeCalc1182 S78Line115Report_5 "
        "S78Line115Report_4 S78Line115Report_3 S78Line115Report_2 S78Line115Report_1; S8Workchart "
        "CCUS_Expenditure S78String S8W_CCUS_DualNo"},
      {"S8W_CCUS_ClsYes",
        "S8Workchart S78String S8W_CCUS_DualNo S8W_CCUS_ClsNo"},
      {"S8W_CCUS_ClsNo",
        "S8Workchart CCUS_Expenditure"},
      {"S8W_CCUS_Yes",
        "S8Workchart CCUS_Expenditure S78PreCond Only1ITCClaim S8W_CCUS_No"},
      {"S76String",
        "S76_1 S76Line125_3 S76Line120_3 S76Line115_3 S76Line110_3 S76Line108_3 S76Line107_3 "
        "S76Line105_3 S76Line100_3 S76Line125_2 S76Line120_2 S76Line115_2 S76Line110_2 "
        "S76Line108_2 S76Line107_2 S76Line105_2 S76Line100_2 S76Line125_1 S76Line120_1 "
        "S76Line115_1 S76Line110_1 S76Line108_1 S76Line107_1 S76Line105_1 S76Line100_1 "
        "seePageFunctionField59; S8Workchart seePageFunctionField58"},
      {"S76PreCond",
        "S8Workchart S76String"},
      {"S8W_CTITCYes",
        "S8Workchart Only1ITCClaim S8W_CTITCNo S75PreCond"},
      {"S8W_CTMITCYes",
        "S8Workchart Only1ITCClaim S76PreCond S8W_CTMITCNo"},
      {"S8W_S76Line108",
        "S76_1 S76Line108_3 S76Line108_2 S76Line108_1"},
      {"S76_107DE",
        "S76_1 S76Line107_3 S76Line107_2 S76Line107_1"},
      {"S8W_S75Line110",
        "S75_1 S75Line110_5 S75Line110_4 S75Line110_3 S75Line110_2 S75Line110_1; S8Workchart "
        "S75MissingDE"},
      {"S8W_S75Line155Yes",
        "S75_1 S75Line155Yes_5 S75Line155Yes_4 S75Line155Yes_3 S75Line155Yes_2 S75Line155Yes"},
      {"S8W_S75Line155No",
        "S75_1 S75Line155No_5 S75Line155No_4 S75Line155No_3 S75Line155No_2 S75Line155No"},
      {"S8W_S75Line120",
        "S75_1 S75Line120_5 S75Line120_4 S75Line120_3 S75Line120_2 S75Line120_1; S8Workchart "
        "S75MissingDE"},
      {"S75String",
        "S74_5 S74Line615_2; S75_1 S75Line106_5 S75Line106_4 S75Line106_3 S75Line106_2 "
        "S75Line106_1 S75Line155No_5 S75Line155Yes_5 S75Line155No_4 S75Line155Yes_4 S75Line155No_3 "
        "S75Line155Yes_3 S75Line155No_2 S75Line155Yes_2 S75Line155No S75Line155Yes S75Line135_5 "
        "S75Line130_5 S75Line125_5 S75Line120_5 S75Line115_5 S75Line110_5 S75Line135_4 "
        "S75Line130_4 S75Line125_4 S75Line120_4 S75Line115_4 S75Line110_4 S75Line135_3 "
        "S75Line130_3 S75Line125_3 S75Line120_3 S75Line115_3 S75Line110_3 S75Line135_2 "
        "S75Line130_2 S75Line125_2 S75Line120_2 S75Line115_2 S75Line110_2 S75Line105_5 "
        "S75Line100_5 S75Line105_4 S75Line100_4 S75Line105_3 S75Line100_3 S75Line105_2 "
        "S75Line100_2 S75Line135_1 S75Line130_1 S75Line125_1 S75Line120_1 S75Line115_1 "
        "S75Line110_1 S75Line105_1 S75Line100_1 seePageFunctionField51; S8Workchart "
        "seePageFunctionField49"},
      {"S75PreCond",
        "S8Workchart S75MissingDE S75String"},
      {"S572String",
        "S572_2 seePageFunctionField44 S572Line104_7 S572Line103_7 seeCalc967 S572Line101_7 "
        "S572Line104_6 S572Line103_6 seeCalc963 S572Line101_6 S572Line104_5 S572Line103_5 "
        "seeCalc959 S572Line101_5 S572Line104_4 S572Line103_4 seeCalc955 S572Line101_4 "
        "S572Line104_3 S572Line103_3 seeCalc928 S572Line101_3 S572Line104_2 S572Line103_2 "
        "seeCalc924 S572Line101_2 S572Line104_1 S572Line103_1 seeCalc813 S572Line101_1; "
        "S8Workchart seePageFunctionField43"},
      {"S572PreCond",
        "S8Workchart S572String"},
      {"S8W_FedHalfYrCls",
        "S8Workchart S8W_Fedfullyear S8W_Fedhalfyear"},
      {"S8W_FedDIEPNo",
        "S8Workchart S8W_FedDIEPCost"},
      {"S8W_FedAcqDate",
        "S572_2 S572Line103_7 S572Line103_6 S572Line103_5 S572Line103_4 S572Line103_3 "
        "S572Line103_2 S572Line103_1; S74_2 S74Line120_5 S74Line120_4 S74Line120_3 S74Line120_2 "
        "S74Line120_1; S75_1 S75Line115_5 S75Line115_4 S75Line115_3 S75Line115_2 S75Line115_1; "
        "S76_1 S76Line110_3 S76Line110_2 S76Line110_1; S8Workchart CCUS_SpecPercent S76String "
        "S75MissingDE S75String Diag_AcqDate S572String Cls54Limit Cls10_1Limit S8W_FedDIEPCost "
        "S8W_ABCol18 S8W_FedCol18"},
      {"S8W_FedAcqCost",
        "S8Workchart Diag_AcqDate S8W_FedDIEPCost S8W_Fedfullyear S8W_Fedhalfyear"},
      {"S8_CostofDIEPAdditions",
        "S8Workchart S8W_ABCol13New S8W_ABCol11New S8W_FedCol13New S8W_FedCol11New"},
      {"S8W_ABAIIHid",
        "AT13 AT13_CCAFunction; S8Workchart ABMaxSLCCA S8W_ABCol19 S8W_ABCol16"},
      {"S8_ABCostofAdditions",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol13New S8W_ABCol10New S8W_ABCol19 S8W_ABCol16 "
        "S8W_ABRecapture"},
      {"S8W_FedHSTRebate",
        "S8Workchart S8_CostofDIEPAdditions S8W_ABAIIHid S8_ABCostofAdditions S8_CostofAdditions "
        "Diag_HSTWithoutAdditions S8W_FedAIIHid"},
      {"S8W_FedHST",
        "S8Workchart S8_CostofDIEPAdditions S8W_ABAIIHid S8_ABCostofAdditions S8_CostofAdditions "
        "Diag_HSTWithoutAdditions S8W_FedAIIHid"},
      {"S8_CostofAdditions",
        "S572_2 S572Line104_7 S572Line104_6 S572Line104_5 S572Line104_4 S572Line104_3 "
        "S572Line104_2 S572Line104_1; S74_2 S74Line130_5 S74Line130_4 S74Line130_3 S74Line130_2 "
        "S74Line130_1; S74_5 S74Line615_2; S8 sanFlexArgumentedFunction1; S8Sup ValidS8Sup; "
        "S8Workchart CITCcost CCUS_Expenditure PageFunctionS8Sup S8W_FedCol13New S8W_FedCol10New "
        "S8Workchartcnt S8W_Recapture validInstForSup S8_9_Error1"},
      {"S8W_ABCol15New",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCCABalance"},
      {"S8W_ABCol13New",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol17 S8W_ABAII"},
      {"ABImmeExp",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol15New S8W_ABCol13New S8W_ABCol19 S8W_ABMaxCCA"},
      {"S8W_ABCol11New",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol13New ABImmeExp"},
      {"S444MiningIntString",
        "S444_0 S444MiningMultiplePageInclude GetS444MiningInstance; S444 GetS444Instance"},
      {"PrevIETotal",
        "S8Workchart ABImmeExp ImmeExp"},
      {"Cls54Limit",
        "S8Workchart S8_CostofDIEPAdditions S8W_ABAIIHid S8_ABCostofAdditions S8_CostofAdditions "
        "S8W_FedAIIHid S8W_Fednetadditions"},
      {"Cls10_1Limit",
        "S8Workchart S8_CostofDIEPAdditions S8W_ABAIIHid S8_ABCostofAdditions S8_CostofAdditions "
        "S8W_FedAIIHid S8W_Fednetadditions"},
      {"S8W_ABPODHid",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol10New S8W_ABCol19 S8W_ABCol16 S8W_ABTerminal "
        "S8W_ABRecapture"},
      {"Diag_ClassNoteligibleforDIEP",
        "S8Workchart ABImmeExp ImmeExp"},
      {"Diag_CorpNoteligibleforDIEPFYend",
        "S8Workchart ABImmeExp ImmeExp"},
      {"Diag_CorpNoteligibleforDIEP",
        "S8Workchart ABImmeExp ImmeExp"},
      {"S8W_FedPODHid",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCol10New MaxSLCCA S8W_CCAAmount "
        "S8W_Terminal S8W_Recapture S8W_ValidCCAError S8W_ValidCCA S8W_FedMaxCCA "
        "S8W_Fednetadditions S8W_FedUCCEnd"},
      {"S8W_FedCol15New",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCCABalance"},
      {"S8W_FedCol13New",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCol19 S8W_FedCol17 S8W_FedCol16 "
        "S8W_FedAII"},
      {"ImmeExp",
        "S8 sanFlexArgumentedFunction1; S8Workchart seeCalc1071 PrevIETotal S8W_FedCol15New "
        "S8W_FedCol13New S8W_FedMaxCCA"},
      {"S8W_FedCol11New",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCol13New ImmeExp"},
      {"S8W_ABCol10New",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol15New S8W_ABUCCEnd"},
      {"S8W_FedCol10New",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCol15New S8W_FedUCCEnd"},
      {"S8W_ABPOD_Diep",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol11New S8W_ABRecapture"},
      {"S8W_FedPOD_Diep",
        "S8 CCA_DIEP_POD1 sanFlexArgumentedFunction1; S8Workchart S8W_ABPODHid S8W_FedPODHid "
        "S8W_FedCol11New S8W_ABPOD_Diep S8W_Recapture"},
      {"S8W_ABDIEPCost",
        "AT13 AT13_CCAFunction; S8Workchart S8_ABCostofAdditions"},
      {"S8W_FedDIEPCost",
        "S8 CCA_DIEP1 sanFlexArgumentedFunction1; S8Workchart S8_CostofDIEPAdditions "
        "S8_CostofAdditions S8W_ABPODHid Diag_ClassNoteligibleforDIEP "
        "Diag_CorpNoteligibleforDIEPFYend Diag_CorpNoteligibleforDIEP S8W_FedPODHid S8W_ABDIEPCost "
        "S8W_ValidCCAError S8W_ValidCCA S8W_Fedfullyear S8W_Fedhalfyear"},
      {"YTFraction",
        "S444 S444_208_8 S444_208_7 S444_208_6 S444_208_5 S444_208_4 S444_208_3 S444_208_2 "
        "S444_208_1; S444_0 S444_Mine_3_8 S444_Mine_3_7 S444_Mine_3_6 S444_Mine_3_5 S444_Mine_3_4 "
        "S444_Mine_3_3 S444_Mine_3_2 S444_Mine_3_1"},
      {"S444IntString",
        "S444 S444MultiplePageInclude GetS444Instance; S5_7 PageFunctionS444"},
      {"S8W_FedAIIHid",
        "S8 sanFlexArgumentedFunction1; S8Workchart MaxSLCCA S8W_FedCol19 S8W_FedCol16 "
        "S8W_ValidCCAError S8W_ValidCCA"},
      {"ABMaxSLCCA",
        "S8Workchart S8W_ABMaxCCA"},
      {"S8W_ABCol19",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCCAAmount S8W_ABCCABalance"},
      {"S8W_ABCol18",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCCAAmount S8W_ABCCABalance"},
      {"S8W_ABCol17",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol18"},
      {"S8W_ABCol16",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol17"},
      {"S8W_AB222",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol19 S8W_ABCol16"},
      {"S8W_AB221",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol19 S8W_ABCol16"},
      {"S8W_ABAII",
        "S8Workchart S8W_ABAIIHid S8_ABAdditions"},
      {"MaxSLCCA",
        "S8Workchart seeCalc1072 S8W_FedMaxCCA"},
      {"S8W_FedCol19",
        "S8Workchart S8W_FedCCAAmount S8W_FedCCABalance; S8 sanFlexArgumentedFunction1"},
      {"S8W_FedCol18",
        "S8Workchart S8W_FedCCAAmount S8W_FedCCABalance; S8 sanFlexArgumentedFunction1"},
      {"S8W_FedCol17",
        "S8Workchart S8W_FedCol18; S8 sanFlexArgumentedFunction1"},
      {"S8W_FedCol16",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_FedCol17"},
      {"S8W_Fed222",
        "S74_2 S74Line140_5 S74Line140_4 S74Line140_3 S74Line140_2 S74Line140_1; S75_1 "
        "S75Line135_5 S75Line135_4 S75Line135_3 S75Line135_2 S75Line135_1; S76_1 S76Line125_3 "
        "S76Line125_2 S76Line125_1; S8 sanFlexArgumentedFunction1; S8Workchart S8W_AB222 "
        "S8W_FedCol19 S8W_FedCol16"},
      {"S8W_Fed221",
        "S8 sanFlexArgumentedFunction1; S8Workchart S8W_AB221 S8W_FedCol19 S8W_FedCol16"},
      {"S8W_FedAII",
        "S8Workchart Diag_AIIPBefore18 seePageFunctionField36 Diag_HSTWithoutAdditions "
        "S8W_FedAIIHid"},
      {"SW8_TerminalLossYes",
        "S8Workchart S8W_ABCCA S8W_ABTerminal S8W_CCAAmount S8W_Terminal S8W_FedMaxCCA "
        "S8W_ABMaxCCA; S8_14_1 S8_14_1_seeFunctionField29"},
      {"S8Workchartcnt",
        "S8Sup S8Line30015 S8Line30014 S8Line30013 S8Line30012 S8Line30011 S8Line30010 S8Line3009 "
        "S8Line3008 S8Line3007 S8Line3006 S8Line3005 S8Line3004 S8Line3003 S8Line3002 S8Line3001"},
      {"ValidClaimS8",
        "AT13 AT13MultiplePageInclude AT13ArguSTR AT13_CCAFunction; AT13_1 AT13_23 AT13_51; S8 "
        "S8MultiplePageInclude S8_ArgumentSTR sanFlexArgumentedFunction1; S8Workchart "
        "S8Workchartcnt; S8_2 CCARate1 CCARate2"},
      {"S8W_ABCCA",
        "AT13 AT13_CCAFunction"},
      {"S8W_ABTerminal",
        "AT13 AT13_CCAFunction"},
      {"S8W_CCAAmount",
        "S444 S444_215_8 S444_215_7 S444_215_6 S444_215_5 S444_215_4 S444_215_3 S444_215_2 "
        "S444_215_1; S444_0 S444_Mine_5_8 S444_Mine_5_7 S444_Mine_5_6 S444_Mine_5_5 S444_Mine_5_4 "
        "S444_Mine_5_3 S444_Mine_5_2 S444_Mine_5_1; S8 sanFlexArgumentedFunction1"},
      {"S8W_ABRecapture",
        "AT13 AT13_CCAFunction"},
      {"S8W_Terminal",
        "S8 sanFlexArgumentedFunction1"},
      {"S8W_Recapture",
        "S8Workchart S8W_FedMaxCCA S8W_ABMaxCCA; S8 sanFlexArgumentedFunction1"},
      {"S8W_CCARate",
        "AT13 AT13ArguSTR; AT13_1 AT13_23; S8_2 CCARate1 CCARate2; S8 S8_ArgumentSTR"},
      {"validInstForSup",
        "S8Sup ValidS8Sup seeCalc384 seeCalc383 S8Line30015 S8Line30014 S8Line30013 S8Line30012 "
        "S8Line30011 S8Line30010 S8Line3009 S8Line3008 S8Line3007 S8Line3006 S8Line3005 S8Line3004 "
        "S8Line3003 S8Line3002 S8Line3001; S8Workchart PageFunctionS8Sup"},
      {"S8W_ValidCCA",
        "S8Workchart S8Workchartcnt ValidClaimS8 PageIncludeS8 S8W_ABRecapture S8W_Recapture "
        "S8W_CCARate"},
      {"S8W_FedMaxCCA",
        "S8Workchart S8W_CCAAmount S8W_FedCCAClaimed"},
      {"S8W_ABMaxCCA",
        "S8Workchart S8W_ABCCA S8W_ABCCAClaimed"},
      {"S8W_FedCCAAmount",
        "AT13 CCA_ABCol18_1 CCA_ABCol17_1 CCA_ABCol16_1 CCA_ABCol15_1 CCA_ABCol14_1 CCA_ABCol13_1 "
        "AT13_22; AT13_1 CCA_ABCol19_1"},
      {"S8W_ABCCAAmount",
        "AT13 AT13_CCAFunction"},
      {"S8W_Fednetadditions",
        "AT13 CCA_ABCol12_1 CCA_ABCol11_1 CCA_ABCol10_1 AT13_21; S8Workchart S8_9_Error1 "
        "S8W_ABnetadditions; S8 sanFlexArgumentedFunction1"},
      {"S8W_ABnetadditions",
        "AT13 AT13_CCAFunction"},
      {"S8W_AmortTerm",
        "S8Workchart ABMaxSLCCA MaxSLCCA S8W_ValidCCAError S8W_ValidCCA"},
      {"S8W_FedCCABalance",
        "AT13 AT13_20; S8Workchart seeCalc1072 S8W_DiagClassNumber sanFunctionField1 S8W_FedMaxCCA "
        "S8W_FedCCAAmount"},
      {"S8W_ABCCABalance",
        "S8Workchart S8W_ABMaxCCA S8W_ABCCAAmount"},
      {"S8W_ABPOD",
        "AT13 AT13_CCAFunction; S8Workchart ABMaxSLCCA S8W_ABCCA S8W_ABMaxCCA S8W_ABUCCEnd; "
        "S8_14_1 S8_14_1_seeFunctionField29"},
      {"S8W_ABfullyear",
        "S8Workchart S8_ABCostofAdditions ABMaxSLCCA S8_ABAdditions"},
      {"S8W_ABhalfyear",
        "S8Workchart S8_ABCostofAdditions ABMaxSLCCA S8_ABAdditions"},
      {"S8W_ABAdjust",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol11New S8W_ABCol10New S8W_ABRecapture"},
      {"S8W_ABUCCOpen",
        "AT13 AT13_CCAFunction; S8Workchart S8W_ABCol10New ABMaxSLCCA S8W_ABRecapture"},
      {"S8W_FedPOD",
        "AT13 AT13_19; S8 CCAProceeds1; S8Workchart S8W_ABPODHid S8W_FedPODHid S8W_FedCol19 "
        "S8W_FedCol16 S8W_ABPOD"},
      {"S8W_Fedfullyear",
        "AT13 AT13_17; S8Workchart S8_CostofAdditions seePageFunctionField36 "
        "Diag_HSTWithoutAdditions MaxSLCCA S8W_ValidCCAError S8W_ValidCCA S8W_ABfullyear; S8_14_1 "
        "seeFunctionField41"},
      {"S8W_Fedhalfyear",
        "AT13 CCA_AB222_1 CCA_AB221_1 CCA_AB_AII1 AT13_17; S8 CCAAddition1; S8Workchart "
        "S8_CostofAdditions seePageFunctionField36 Diag_HSTWithoutAdditions MaxSLCCA "
        "S8W_ValidCCAError S8W_ValidCCA S8W_Fednetadditions S8W_ABhalfyear; S8_14_1 "
        "seeFunctionField41"},
      {"S8W_FedAdjust",
        "AT13 AT13_18; S8 CCAAdjustment1 sanFlexArgumentedFunction1; S74_2 S74Line135_5 "
        "S74Line135_4 S74Line135_3 S74Line135_2 S74Line135_1; S75_1 S75Line130_5 S75Line130_4 "
        "S75Line130_3 S75Line130_2 S75Line130_1; S76_1 S76Line120_3 S76Line120_2 S76Line120_1; "
        "S78_2 S78_135_5 S78_135_4 S78_135_3 S78_130_5 S78_130_4 S78_135_2 S78_130_3 S78_130_2 "
        "S78_135_1 S78_130_1; S8Workchart S8W_FedCol11New S8W_FedCol10New S8W_Recapture "
        "S8W_ValidCCAError S8W_ValidCCA S8_9_Error1 S8W_ABAdjust"},
      {"S8W_OriginalCost",
        "S8Workchart ABMaxSLCCA MaxSLCCA S8W_ValidCCAError S8W_ValidCCA"},
      {"S8W_AmortPeriod",
        "S8Workchart S8W_AmortTerm"},
      {"S8W_FedUCCOpen",
        "AT13 AT13_16; S8 CCAUCC1 sanFlexArgumentedFunction1; S8Workchart CITCcost S8W_FedCol10New "
        "MaxSLCCA S8W_Recapture S8W_ValidCCAError S8W_ValidCCA S8W_ABUCCOpen"},
      {"S8W_ABCCARate",
        "S8Workchart S8W_ABMaxCCA"},
      {"S8W_FedCCARate",
        "AT13_1 AT13_23; S8_2 CCARate1; S8Workchart seeCalc1072 S8W_DiagClassNumber S8W_CCARate "
        "sanFunctionField1 S8W_ValidCCAError S8W_ValidCCA S8W_FedMaxCCA"},
      {"sanUser39",
        "S572_2 seeCalc967 seeCalc963 seeCalc959 seeCalc955 seeCalc928 seeCalc924 seeCalc813; "
        "S75_1 S75Line105_5 S75Line105_4 S75Line105_3 S75Line105_2 S75Line105_1; S76_1 "
        "S76Line105_3 S76Line105_2 S76Line105_1; S8Sup seeCalc384"},
      {"SW8_CCAClass",
        "AT13 AT13_15 AT13_CCAFunction; S8 CCAClass1 sanFlexArgumentedFunction1; S444 S444_205_8 "
        "S444_200_8 S444_205_7 S444_200_7 S444_205_6 S444_200_6 S444_205_5 S444_200_5 S444_205_4 "
        "S444_200_4 S444_205_3 S444_200_3 S444_205_2 S444_200_2 S444_205_1 S444_200_1; S444_0 "
        "S444_Mine_2_8 S444_Mine_1_8 S444_Mine_2_7 S444_Mine_1_7 S444_Mine_2_6 S444_Mine_1_6 "
        "S444_Mine_2_5 S444_Mine_1_5 S444_Mine_2_4 S444_Mine_1_4 S444_Mine_2_3 S444_Mine_1_3 "
        "S444_Mine_2_2 S444_Mine_1_2 S444_Mine_2_1 S444_Mine_1_1; S572_2 S572Line101_7 "
        "S572Line101_6 S572Line101_5 S572Line101_4 S572Line101_3 S572Line101_2 S572Line101_1; "
        "S74_2 S74Line106_5 S74Line106_4 S74Line106_3 S74Line106_2 S74Line106_1; S75_1 "
        "S75Line100_5 S75Line100_4 S75Line100_3 S75Line100_2 S75Line100_1; S76_1 S76Line100_3 "
        "S76Line100_2 S76Line100_1; S78_2 S78_105_5 S78_105_4 S78_105_3 S78_105_2 S78_105_1; S8Sup "
        "ValidS8Sup seeCalc383; S8Workchart S8_InvalidCHITC S8W_CCUS_ClsYes S76String S75MissingDE "
        "S75String S8W_FedHalfYrCls S572String S8_CostofDIEPAdditions S8W_ABAIIHid "
        "S8_ABCostofAdditions PageFunctionS8Sup S8_CostofAdditions S444MiningIntString Cls54Limit "
        "Cls10_1Limit Diag_ClassNoteligibleforDIEP S8W_FedDIEPCost seePageFunctionField36 "
        "seePageFunctionField31 S444IntString S8W_FedAIIHid S8W_ABCol18 Diag_AIIPBefore19 "
        "S8W_FedCol18 Diag_14_1Before17 S8Workchartcnt S8W_ABCCA S8W_ABTerminal S8W_CCAAmount "
        "S8W_ABRecapture S8W_Terminal S8W_Recapture validInstForSup S8W_FedMaxCCA S8W_ABMaxCCA "
        "S8W_Fednetadditions S8W_AmortTerm S8W_ABCCARate S8W_FedCCARate S8W_FedUCCEnd "
        "S8W_ABUCCEnd; S8_14_1 S8_14_1_seeFunctionField29"},
      {"S8W_FedUCCEnd",
        "AT13_1 AUCCEnd1; S8_2 UCC1; S444 S444_210_8 S444_210_7 S444_210_6 S444_210_5 S444_210_4 "
        "S444_210_3 S444_210_2 S444_210_1; S444_0 S444_Mine_4_8 S444_Mine_4_7 S444_Mine_4_6 "
        "S444_Mine_4_5 S444_Mine_4_4 S444_Mine_4_3 S444_Mine_4_2 S444_Mine_4_1; S8 "
        "sanFlexArgumentedFunction1"},
      {"S8W_ABUCCEnd",
        "AT13 AT13_CCAFunction"},
      {"S8W_FedCCAClaimed",
        "AT13_1 AT13_24 AT13_25 AT13_26; S8_2 S8_25; S8Workchart S8W_CCAAmount S8W_Terminal "
        "S8W_FedUCCEnd"},
      {"S8W_ABCCAClaimed",
        "S8Workchart S8W_ABCCA S8W_ABTerminal S8W_ABUCCEnd; S8_14_1 S8_14_1_seeFunctionField29"},
     }},
    {"S8Sup", 61, 61, 91, true,
     "S8SupValidTable S8ValidSupRow15 S8ValidSupRow14 S8ValidSupRow13 S8ValidSupRow12 "
     "S8ValidSupRow11 S8ValidSupRow10 S8ValidSupRow9 S8ValidSupRow8 S8ValidSupRow7 "
     "S8ValidSupRow6 S8ValidSupRow5 S8ValidSupRow4 S8ValidSupRow3 S8ValidSupRow2 S8ValidSupRow1 "
     "S8Line30315 S8Line30314 S8Line30313 S8Line30312 S8Line30311 S8Line30310 S8Line3039 "
     "S8Line3038 S8Line3037 S8Line3036 S8Line3035 S8Line3034 S8Line3033 S8Line3032 S8Line3031 "
     "S8Line30215 S8Line30214 S8Line30213 S8Line30212 S8Line30211 S8Line30210 S8Line3029 "
     "S8Line3028 S8Line3027 S8Line3026 S8Line3025 S8Line3024 S8Line3023 S8Line3022 S8Line3021 "
     "S8Line30115 S8Line30114 S8Line30113 S8Line30112 S8Line30111 S8Line30110 S8Line3019 "
     "S8Line3018 S8Line3017 S8Line3016 S8Line3015 S8Line3014 S8Line3013 S8Line3012 S8Line3011",
     {
      {"S8SupValidTable",
        "S8Sup S8SupValidPerc"},
      {"S8ValidSupRow15",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow14",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow13",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow12",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow11",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow10",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow9",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow8",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow7",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow6",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow5",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow4",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow3",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow2",
        "S8Sup S8SupValidTable"},
      {"S8ValidSupRow1",
        "S8Sup S8SupValidTable"},
      {"S8Line30315",
        "S8Sup S8SupValidPerc S8ValidSupRow15 S8Line30015"},
      {"S8Line30314",
        "S8Sup S8SupValidPerc S8ValidSupRow14 S8Line30014"},
      {"S8Line30313",
        "S8Sup S8SupValidPerc S8ValidSupRow13 S8Line30013"},
      {"S8Line30312",
        "S8Sup S8SupValidPerc S8ValidSupRow12 S8Line30012"},
      {"S8Line30311",
        "S8Sup S8SupValidPerc S8ValidSupRow11 S8Line30011"},
      {"S8Line30310",
        "S8Sup S8SupValidPerc S8ValidSupRow10 S8Line30010"},
      {"S8Line3039",
        "S8Sup S8SupValidPerc S8ValidSupRow9 S8Line3009"},
      {"S8Line3038",
        "S8Sup S8SupValidPerc S8ValidSupRow8 S8Line3008"},
      {"S8Line3037",
        "S8Sup S8SupValidPerc S8ValidSupRow7 S8Line3007"},
      {"S8Line3036",
        "S8Sup S8SupValidPerc S8ValidSupRow6 S8Line3006"},
      {"S8Line3035",
        "S8Sup S8SupValidPerc S8ValidSupRow5 S8Line3005"},
      {"S8Line3034",
        "S8Sup S8SupValidPerc S8ValidSupRow4 S8Line3004"},
      {"S8Line3033",
        "S8Sup S8SupValidPerc S8ValidSupRow3 S8Line3003"},
      {"S8Line3032",
        "S8Sup S8SupValidPerc S8ValidSupRow2 S8Line3002"},
      {"S8Line3031",
        "S8Sup S8SupValidPerc S8ValidSupRow1 S8Line3001"},
      {"S8Line30215",
        "S8Sup S8ValidSupRow15"},
      {"S8Line30214",
        "S8Sup S8ValidSupRow14"},
      {"S8Line30213",
        "S8Sup S8ValidSupRow13"},
      {"S8Line30212",
        "S8Sup S8ValidSupRow12"},
      {"S8Line30211",
        "S8Sup S8ValidSupRow11"},
      {"S8Line30210",
        "S8Sup S8ValidSupRow10"},
      {"S8Line3029",
        "S8Sup S8ValidSupRow9"},
      {"S8Line3028",
        "S8Sup S8ValidSupRow8"},
      {"S8Line3027",
        "S8Sup S8ValidSupRow7"},
      {"S8Line3026",
        "S8Sup S8ValidSupRow6"},
      {"S8Line3025",
        "S8Sup S8ValidSupRow5"},
      {"S8Line3024",
        "S8Sup S8ValidSupRow4"},
      {"S8Line3023",
        "S8Sup S8ValidSupRow3"},
      {"S8Line3022",
        "S8Sup S8ValidSupRow2"},
      {"S8Line3021",
        "S8Sup S8ValidSupRow1"},
      {"S8Line30115",
        "S8Sup S8ValidSupRow15"},
      {"S8Line30114",
        "S8Sup S8ValidSupRow14"},
      {"S8Line30113",
        "S8Sup S8ValidSupRow13"},
      {"S8Line30112",
        "S8Sup S8ValidSupRow12"},
      {"S8Line30111",
        "S8Sup S8ValidSupRow11"},
      {"S8Line30110",
        "S8Sup S8ValidSupRow10"},
      {"S8Line3019",
        "S8Sup S8ValidSupRow9"},
      {"S8Line3018",
        "S8Sup S8ValidSupRow8"},
      {"S8Line3017",
        "S8Sup S8ValidSupRow7"},
      {"S8Line3016",
        "S8Sup S8ValidSupRow6"},
      {"S8Line3015",
        "S8Sup S8ValidSupRow5"},
      {"S8Line3014",
        "S8Sup S8ValidSupRow4"},
      {"S8Line3013",
        "S8Sup S8ValidSupRow3"},
      {"S8Line3012",
        "S8Sup S8ValidSupRow2"},
      {"S8Line3011",
        "S8Sup S8ValidSupRow1"},
     }},
    {"S8_14_1", 43, 78, 269, true,
     "S8_14_1_seeFunctionField34 S8_14_1_CCARate5Per ABPOD5Per FedPOD5Per ABUCCOpening5Per "
     "FedUCCOpening5Per S8_14_1_FedCol8 S8_14_1_ABCol8 S8_14_1_Fednetadditions5Per "
     "S8_14_1_ABnetadditions5Per seeCalc825 seeCalc826 S8_14_1_ABUCCEnd5Per "
     "S8_14_1_ABCCAClaimed5pER S8_14_1_ABMaxCCA5Per S8_14_1_ABCCABalance5Per "
     "S8_14_1_FedUCCEnd5Per S8_14_1_FedCCAClaimed5pER S8_14_1_FedMaxCCA5Per "
     "S8_14_1_FedCCABalance5Per ValidInst14_1_5Per S8_14_1_ABfullyear S8_14_1_Fedfullyear "
     "S8_14_1_ABCCAAmount S8_14_1_CCAAmount S8_14_1_ABRecapture S8_14_1_Recapture ValidInst14_1 "
     "S8_14_1_FedMaxCCA S8_14_1_ABMaxCCA S8_14_1_FedCCABalance S8_14_1_ABCCABalance "
     "S8_14_1_ABPOD S8_14_1_seeCalc621 S8_14_1_ABUCCOpen S8_14_1_FedPOD S8_14_1_seeUser30 "
     "S8_14_1_FedUCCOpen S8_14_1_seeCalc692 S8_14_1_FedUCCEnd S8_14_1_ABUCCEnd "
     "S8_14_1_FedCCAClaimed S8_14_1_ABCCAClaimed",
     {
      {"S8_14_1_seeFunctionField34",
        "AT13_1 AT13_23; S8_2 CCARate1"},
      {"S8_14_1_CCARate5Per",
        "AT13_1 AT13_23 AT13_51; S8_2 CCARate1 CCARate2"},
      {"ABPOD5Per",
        "S8_14_1 S8_14_1_ABCCABalance5Per"},
      {"FedPOD5Per",
        "S8_14_1 S8_14_1_FedCCABalance5Per"},
      {"ABUCCOpening5Per",
        "S8_14_1 S8_14_1_ABCCABalance5Per"},
      {"FedUCCOpening5Per",
        "S8_14_1 ABUCCOpening5Per S8_14_1_FedCCABalance5Per"},
      {"S8_14_1_FedCol8",
        "AT13 CCA_ABCol18_1 CCA_ABCol18_2 CCA_ABCol17_1 CCA_ABCol17_2 CCA_ABCol16_1 CCA_ABCol16_2 "
        "CCA_ABCol15_1 CCA_ABCol15_2 CCA_ABCol14_1 CCA_ABCol14_2 CCA_ABCol13_1 CCA_ABCol13_2; "
        "AT13_1 CCA_ABCol19_1 CCA_ABCol19_2; S8_14_1 S8_14_1_FedMaxCCA5Per; S8_2 S8_20 S8_38"},
      {"S8_14_1_ABCol8",
        "AT13 AT13_50; S8_14_1 S8_14_1_ABMaxCCA5Per"},
      {"S8_14_1_Fednetadditions5Per",
        "S8 CCA_Col10_1 CCA_Col10_2; S8_14_1 S8_14_1_FedCol8; S8_2 CCA_Col12_1 CCA_Col12_2 "
        "CCA_Col11_1 CCA_Col11_2 CCAHalfYear1 CCAHalfYear2"},
      {"S8_14_1_ABnetadditions5Per",
        "AT13 CCA_ABCol12_1 CCA_ABCol12_2 CCA_ABCol11_1 CCA_ABCol11_2 CCA_ABCol10_1 CCA_ABCol10_2 "
        "AT13_49; S8_14_1 S8_14_1_ABCol8"},
      {"seeCalc825",
        "AT13 AT13_18 AT13_46; S8_14_1 S8_14_1_ABCCABalance5Per"},
      {"seeCalc826",
        "S8 CCAAdjustment1 CCAAdjustment2; S8_14_1 seeCalc825 S8_14_1_FedCCABalance5Per"},
      {"S8_14_1_ABUCCEnd5Per",
        "AT13_1 AUCCEnd1 AUCCEnd2"},
      {"S8_14_1_ABCCAClaimed5pER",
        "AT13_1 AT13_26 AT13_54; S8_14_1 S8_14_1_ABUCCEnd5Per"},
      {"S8_14_1_ABMaxCCA5Per",
        "S8_14_1 S8_14_1_ABCCAClaimed5pER"},
      {"S8_14_1_ABCCABalance5Per",
        "AT13 AT13_20 AT13_21 AT13_22 AT13_48; S8_14_1 S8_14_1_ABCol8 S8_14_1_ABUCCEnd5Per"},
      {"S8_14_1_FedUCCEnd5Per",
        "S8_2 UCC1 UCC2"},
      {"S8_14_1_FedCCAClaimed5pER",
        "S8_14_1 S8_14_1_FedUCCEnd5Per; S8_2 S8_25 S8_43"},
      {"S8_14_1_FedMaxCCA5Per",
        "S8_14_1 S8_14_1_FedCCAClaimed5pER"},
      {"S8_14_1_FedCCABalance5Per",
        "S8 S8_18 S8_36; S8_14_1 S8_14_1_FedCol8 S8_14_1_FedUCCEnd5Per"},
      {"ValidInst14_1_5Per",
        "AT13 CCA_ABCol18_1 CCA_ABCol17_1 CCA_ABCol16_1 CCA_ABCol15_1 CCA_ABCol14_1 CCA_ABCol13_1 "
        "CCA_ABCol12_1 CCA_ABCol11_1 CCA_ABCol10_1 CCA_AB222_1 CCA_AB221_1 CCA_AB_AII1 AT13_15 "
        "AT13_16 AT13_17 AT13_18 AT13_19 AT13_20 AT13_21 AT13_22 GetAT13Instance; AT13_1 "
        "CCA_ABCol19_1 AT13_23 AT13_24 AT13_25 AT13_26 AUCCEnd1; S8 CCA_Col131 CCA_L2381 CCA_L2361 "
        "CCA_UCC1 CCA_DIEP_POD1 CCA_DIEP1 CCA_Col10_1 CCA_222_1 CCA_221_1 CCA_AII1 BothPer "
        "CCAClass1 CCAUCC1 CCAAddition1 CCAAdjustment1 CCAProceeds1 S8_18 GetS8Instance; S8_2 "
        "CCA_Col12_1 CCA_Col11_1 CCAHalfYear1 S8_20 CCARate1 S8_23 S8_24 S8_25 UCC1"},
      {"S8_14_1_ABfullyear",
        "AT13 CCA_AB222_1 CCA_AB222_2 CCA_AB221_1 CCA_AB221_2 CCA_AB_AII1 CCA_AB_AII2 AT13_17 "
        "AT13_45; S8_14_1 S8_14_1_ABnetadditions5Per S8_14_1_ABCCABalance5Per"},
      {"S8_14_1_Fedfullyear",
        "S8 CCA_Col131 CCA_Col132 CCA_AII1 CCA_AII2 CCAAddition1 CCAAddition2; S8_14_1 "
        "S8_14_1_Fednetadditions5Per seeCalc826 S8_14_1_FedCCABalance5Per ValidInst14_1_5Per "
        "S8_14_1_ABfullyear S8_14_1_seeUser30"},
      {"S8_14_1_ABCCAAmount",
        "AT13_1 AT13_26"},
      {"S8_14_1_CCAAmount",
        "S8_2 S8_25"},
      {"S8_14_1_ABRecapture",
        "AT13_1 AT13_24"},
      {"S8_14_1_Recapture",
        "S8_2 S8_23"},
      {"ValidInst14_1",
        "AT13 CCA_ABCol18_1 CCA_ABCol17_1 CCA_ABCol16_1 CCA_ABCol15_1 CCA_ABCol14_1 CCA_ABCol13_1 "
        "CCA_ABCol12_1 CCA_ABCol11_1 CCA_ABCol10_1 CCA_AB222_1 CCA_AB221_1 CCA_AB_AII1 "
        "AT13MultiplePageInclude AT13_15 AT13_16 AT13_17 AT13_18 AT13_19 AT13_20 AT13_21 AT13_22 "
        "GetAT13Instance; AT13_1 CCA_ABCol19_1 AT13_23 AT13_24 AT13_25 AT13_26 AUCCEnd1; S8 "
        "CCA_Col131 CCA_L2381 CCA_L2361 CCA_UCC1 CCA_DIEP_POD1 CCA_DIEP1 CCA_Col10_1 CCA_222_1 "
        "CCA_221_1 CCA_AII1 BothPer S8MultiplePageInclude CCAClass1 CCAUCC1 CCAAddition1 "
        "CCAAdjustment1 CCAProceeds1 S8_18 GetS8Instance; S8_14_1 S8_14_1_seeFunctionField34 "
        "S8_14_1_CCARate5Per S8_14_1_seePageFunctionField14 S8_14_1_CCARate7Per; S8_2 CCA_Col12_1 "
        "CCA_Col11_1 CCAHalfYear1 S8_20 CCARate1 S8_23 S8_24 S8_25 UCC1"},
      {"S8_14_1_FedMaxCCA",
        "S8_14_1 S8_14_1_CCAAmount S8_14_1_FedCCAClaimed"},
      {"S8_14_1_ABMaxCCA",
        "S8_14_1 S8_14_1_ABCCAAmount S8_14_1_ABCCAClaimed"},
      {"S8_14_1_FedCCABalance",
        "AT13 CCA_ABCol18_1 CCA_ABCol17_1 CCA_ABCol16_1 CCA_ABCol15_1 CCA_ABCol14_1 CCA_ABCol13_1; "
        "AT13_1 CCA_ABCol19_1; S8 CCA_UCC1 CCA_UCC2 S8_18; S8_14_1 S8_14_1_seeFunctionField34 "
        "S8_14_1_CCARate5Per S8_14_1_Recapture S8_14_1_CCARate7Per S8_14_1_FedMaxCCA "
        "S8_14_1_FedUCCEnd; S8_2 S8_20"},
      {"S8_14_1_ABCCABalance",
        "AT13 AT13_20 AT13_22; S8_14_1 S8_14_1_ABRecapture S8_14_1_ABMaxCCA S8_14_1_ABUCCEnd"},
      {"S8_14_1_ABPOD",
        "AT13 AT13_19; S8_14_1 S8_14_1_ABCCABalance"},
      {"S8_14_1_seeCalc621",
        "AT13 AT13_18; S8_14_1 S8_14_1_ABCCABalance"},
      {"S8_14_1_ABUCCOpen",
        "AT13 AT13_16; S8_14_1 S8_14_1_ABCCABalance"},
      {"S8_14_1_FedPOD",
        "S8 CCAProceeds1; S8_14_1 S8_14_1_terminal ValidInst14_1 S8_14_1_FedCCABalance "
        "S8_14_1_ABPOD"},
      {"S8_14_1_seeUser30",
        "S8 CCAAdjustment1; S8_14_1 ValidInst14_1 S8_14_1_FedCCABalance S8_14_1_seeCalc621"},
      {"S8_14_1_FedUCCOpen",
        "S8 CCAUCC1; S8_14_1 ValidInst14_1 S8_14_1_FedCCABalance S8_14_1_ABUCCOpen"},
      {"S8_14_1_seeCalc692",
        "S8_14_1 S8_14_1_seeCalc691"},
      {"S8_14_1_FedUCCEnd",
        "S8_2 UCC1"},
      {"S8_14_1_ABUCCEnd",
        "AT13_1 AUCCEnd1"},
      {"S8_14_1_FedCCAClaimed",
        "S8_14_1 S8_14_1_CCAAmount S8_14_1_terminal S8_14_1_FedUCCEnd"},
      {"S8_14_1_ABCCAClaimed",
        "S8_14_1 S8_14_1_ABCCAAmount S8_14_1_ABUCCEnd"},
     }},  };
}
// clang-format on

}  // namespace dependents_testing
