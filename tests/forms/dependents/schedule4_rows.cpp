// Reference dependents tables of Schedule 4 and its workcharts:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule4Tables() {
  return {
    {"S4", 24, 64, 95, true,
     "S4_RIFE S4Line1F S4Line110 seeCalc69x S4_21 S4_3 S4NCLDeducted S4_5 S4_6 S4_8 S4_9 "
     "S4_10 S4_11 S4_12 S4_13 NCLoss S4_15 S4_16 S4Line100 S4Line102 S4Line105 IncludeT2S4 "
     "PrintS4 T2CYLosses",
     {
      {"S4_RIFE", "S4 S4_9; S4_1P seeCalc1121"},
      {"S4Line1F", "S4 S4_9; S4_1P seeUser246"},
      {"S4Line110",
        "AT173_3 ABNC_CurrentLoss; S4N NC_CurrentLoss; S4 seeCalc69x S4_21 S4_15 IncludeT2S4; "
        "S4_1P sanCalc90"},
      {"seeCalc69x", "S4_1P sanCalc119 sanCalc91"},
      {"S4_21",
        "Diags Diags_15; S4 S4_15 NCLApplied IncludeT2S4; S4_1P sanCalc92; SCH4_2 S4_27 "
        "S4Losses_Diag"},
      {"S4_3", "S4 S4_10; S4_1P sanCalc9"},
      {"S4NCLDeducted", "S4 S4_9 IncludeT2S4; S4_1P seeCalc20"},
      {"S4_5", "S4 S4_9; S4_1P sanCalc45"},
      {"S4_6", "S4 S4_9 IncludeT2S4; S4_1P sanCalc52"},
      {"S4_8", "S4 S4_9 IncludeT2S4; S4_1P sanCalc56"},
      {"S4_9", "S4 S4_10; S4_1P sanCalc57"},
      {"S4_10", "S4 S4_12 IncludeT2S4; S4_1P sanCalc84"},
      {"S4_11", "S4 S4_12 IncludeT2S4; S4_1P sanCalc85"},
      {"S4_12", "S4 NCLoss IncludeT2S4; S4_1P sanCalc86"},
      {"S4_13", "S4 NCLoss IncludeT2S4; S4_1P sanCalc87"},
      {"NCLoss",
        "AT1_2 Line62A; S4 S4Line110 IncludeT2S4 T2CYLosses; S4_1P sanCalc88; SCH4_2 "
        "NC_Loosvavail3 S4_Loss901"},
      {"S4_15", "S4 IncludeT2S4"},
      {"S4_16", "S4 S4_15 S4Line102 IncludeT2S4; S4_1P sanCalc93; S53_4 S53_4_4"},
      {"S4Line100", "AT173 AT173_23; Diags Diags_22; S4 S4_15 S4Line102 IncludeT2S4"},
      {"S4Line102",
        "S4 S4_21 S4_15 seeCalc68 IncludeT2S4; S4_1P sanCalc95 sanCalc96; S506_2 S506Line134"},
      {"S4Line105", "AT173 AT173_26; S4 seeCalc69x S4_21 S4_15 IncludeT2S4; S4_1P sanCalc117"},
      {"IncludeT2S4", "S4 S4_2; T2_2 T2_2_58 Line204"},
      {"PrintS4",
        "AT173_FarmLosses sanFunctionField2; FarmLosses S4NFarmLosses_Print; "
        "RestrictedFarmLosses S4NRestrictedLosses_Print; S4N S4NPrint; S4_1P S4_1Print; S4_4 "
        "PrintS4_4; SCH4_2 SCH4_2_56; SCH4_3 PrintS4_3; Sch4_5 PrintS4_5 SCH4_3_334; Sch4_6 "
        "S4_4_188 PrintS4_6; Sch4_7 PrintS4_7"},
      {"T2CYLosses", "AT100 AT100_27"},
     }},
    {"SCH4_2", 45, 131, 219, false,
     "S4Line911_Data NCIV_LossAvailable1 S4Line912_Data NCIV_LossAvailable2 S4Line913_Data "
     "NCIV_LossAvailable3 S4Line901_Data S4Line902_Data S4Line903_Data NC_Loosvavail1 "
     "NC_Loosvavail2 NC_Loosvavail3 S4Line135 S4Line130 S4Line140 S4Line150 S4_26 S4_27 S4_34 "
     "S4Line180 S4Line913 S4Line912 S4Line911 S4Line903 S4Line902 S4Line901 S4Line200 "
     "S4Line205 seeCalc204 SCH4_2_4 S4Line250 S4Line240 seeCalc205 SCH4_2_7 SCH4_2_8 "
     "S4Line210 SCH4_2_10 SCH4_2_11 S4Line215 S4Line220 SCH4_2_15 CLError CLApplied SCH4_2_25 "
     "PrintS4F",
     {
      {"S4Line901_Data",
        "AT293 AT293_16; S53_2 S53_2_9; SCH4_2 NCIV_LossAvailable1 S4Line901; SCH4_3 "
        "sanFunctionField4"},
      {"S4Line902_Data",
        "AT293 AT293_26; SCH4_2 NCIV_LossAvailable2 S4Line902; SCH4_3 sanFunctionField5"},
      {"S4Line903_Data",
        "AT293 AT293_36; S4N NC_LossCarriedback; SCH4_2 NCIV_LossAvailable3 S4Line903"},
      {"S4Line130",
        "T2_3 Line331; S4 S4_15 IncludeT2S4; S4_2P sanCalc145; S4_3P sanCalc221; SCH4_2 "
        "S4_26; SCH4_3 sanCalc116 S4Line225; Sch4_7 S4_4_115; Comp5_2 T2_Line331"},
      {"S4Line135",
        "Diags Diags_21; S4 S4_15 IncludeT2S4; S4_2P sanCalc124; SCH4_2 S4_26; SCH4_3 "
        "S4Line335"},
      {"S4Line140", "AT173 AT173_37; S4 S4_15 IncludeT2S4; S4_2P sanCalc181; SCH4_2 S4_26"},
      {"S4Line150", "AT173 AT173_39 AT173_41; S4 S4_15 IncludeT2S4; S4_2P sanCalc180; SCH4_2 S4_26"},
      {"S4_34",
        "Diags Diags_15; S4 S4_15 NCLApplied IncludeT2S4; S4N NC_LossCarriedback; S4_2P "
        "sanCalc213; SCH4_2 S4Line180"},
      {"S4Line901",
        "AT293 AT293_16 AT293_77; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 sanCalc183; S53_2 "
        "S53_2_9; SCH4_2 S4_34 S4_Loss901"},
      {"S4Line902",
        "AT293 AT293_26 AT293_86; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 sanCalc184; S53_2 "
        "S53_2_27; SCH4_2 NC_Loosvavail1 S4_34 S4_Loss901"},
      {"S4Line903",
        "AT293 AT293_36 AT293_95; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 sanCalc185; S53_3 "
        "S53_3_10; SCH4_2 NC_Loosvavail2 S4_34 S4_Loss901"},
      {"S4Line911",
        "AT293 AT293_16 AT293_77; Diags Diags_20; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 "
        "sanCalc208; SCH4_2 S4_34 S4_Loss901"},
      {"S4Line912",
        "AT293 AT293_26 AT293_86; Diags Diags_20; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 "
        "sanCalc211; SCH4_2 NC_Loosvavail1 S4_34 S4_Loss901"},
      {"S4Line913",
        "AT293 AT293_36 AT293_95; Diags Diags_20; S4 S4_15 IncludeT2S4; S4_2P sanCalc148 "
        "sanCalc212; SCH4_2 NC_Loosvavail2 S4_34 S4_Loss901"},
      {"S4Line200",
        "AT112_1 LossOpeningBalDiffer; AT173 AT173_20 AT173_17; S4 S4PrintPGI AT173PGI; S4_2P "
        "sanCalc214; S506_2 S506Line136; S53_4 S53_4_5; SCH4_2 SCH4_2_1 seeCalc204 SCH4_2_4 "
        "PrintS4F"},
      {"S4Line210",
        "S4 T2CYLosses; S4_2P sanCalc155; SCH4_2 SCH4_2_1 SCH4_2_15 PrintS4F; SCH4_3 "
        "CLoosvavail3 WebCapLoss"},
      {"S4Line220",
        "AT173 AT173_29New AT173_30 AT173_31; S4_2P sanCalc159; SCH4_2 SCH4_2_1 SCH4_2_15 "
        "PrintS4F"},
      {"SCH4_2_15",
        "S4_2P sanCalc179; S4_3P sanCalc221 sanCalc222; SCH4_2 SCH4_2_1 CLApplied PrintS4F; "
        "SCH4_3 S4Line225 SCH4_2_17"},
      {"CLError", "Diags Diags_16; SCH4_2 PrintS4F"},
      {"PrintS4F", "S4 IncludeT2S4"},
     }},
    {"SCH4_3", 47, 148, 227, false,
     "CLoosvavail1 CLoosvavail2 CLoosvavail3 S4Line933 S4Line932 S4Line931 S4Line951 "
     "S4Line952 S4Line953 S4Line923 S4Line922 S4Line921 FLoosvavail1a FLoosvavail2a "
     "FLoosvavail3a FLoosvavail1 FLoosvavail2 FLoosvavail3 S4Line330 S4Line335 S4Line340 "
     "S4Line350 SCH4_2_36 SCH4_2_37 S4Line921DE S4Line922DE S4Line923DE S4Line931DE "
     "S4Line932DE S4Line933DE SCH4_2_44 S4Line380 S4Line225 SCH4_2_26 S4Line300 "
     "S4_Part3_FarmLosses S4Line302 S4Line305 S4Line310 sanCalc61 SCH4_2_31 SCH4_2_17 "
     "S4Line951DE S4Line952DE S4Line953DE SCH4_2_21 S4Line280",
     {
      {"S4Line225",
        "T2_3 Line332; S4_3P sanCalc222; SCH4_2 SCH4_2_1 CLApplied PrintS4F; SCH4_3 "
        "SCH4_2_17; Comp5_2 T2_Line332"},
      {"S4Line330",
        "T2_3 Line334; S4_3P sanCalc230 sanCalc221; SCH4_2 SCH4_2_25 PrintS4F; SCH4_3 "
        "S4Line335 SCH4_2_36 S4Line225; Sch4_7 S4_4_115; Comp5_2 T2_Line350 T2_Line334"},
      {"S4Line335",
        "Diags Diags_21; S3_2 S3Line340 S3Line345; S4_3P sanCalc255; SCH4_2 SCH4_2_25 "
        "PrintS4F; SCH4_3 SCH4_2_36"},
      {"S4Line310",
        "AT173_2 AT173_2_21; AT173_FarmLosses AT173Farm_CurrentLoss; FarmLosses "
        "Farm_CurrentLoss; AT173 AT173_14; AT1_2 Line62A; S3_2 S3Line340 S3Line345; S4 "
        "T2CYLosses; S4_3P sanCalc243; SCH4_2 SCH4_2_25 PrintS4F; SCH4_3 FLoosvavail3 "
        "WebFarmLoss SCH4_2_31"},
      {"SCH4_2_26",
        "AT112_1 LossOpeningBalDiffer; S4_3P sanCalc239; S53_4 S53_4_6; SCH4_2 SCH4_2_25 "
        "PrintS4F; SCH4_3 S4_Part3_FarmLosses S4Line302"},
      {"SCH4_2_44",
        "AT173_FarmLosses AT173Farm_LossCarriedback; FarmLosses Farm_LossCarriedback; Diags "
        "Diags_17; S4_3P sanCalc254 sanCalc237; SCH4_2 SCH4_2_25 FLApplied PrintS4F; SCH4_3 "
        "S4Line380"},
      {"SCH4_2_17",
        "S4 AT293PGI S4PrintPGI AT173PGI; SCH4_2 SCH4_2_1 CLError PrintS4F; SCH4_3 "
        "CLoosvavail3 WebCapLoss S4Line280"},
      {"S4Line951",
        "AT293 AT293_20 AT293_80; S4_3P sanCalc225; S53_2 S53_2_9; SCH4_2 SCH4_2_1 PrintS4F; "
        "SCH4_3 SCH4_2_21"},
      {"S4Line952",
        "AT293 AT293_30 AT293_89; S4_3P sanCalc226; S53_2 S53_2_27; SCH4_2 SCH4_2_1 PrintS4F; "
        "SCH4_3 CLoosvavail1 SCH4_2_21"},
      {"S4Line953",
        "AT293 AT293_40 AT293_98; S4_3P sanCalc227; S53_3 S53_3_10; SCH4_2 SCH4_2_1 PrintS4F; "
        "SCH4_3 CLoosvavail2 SCH4_2_21"},
      {"S4Line921",
        "AT293 AT293_17 AT293_78; S4_3P sanCalc248; S53_2 S53_2_9; SCH4_2 SCH4_2_25 PrintS4F; "
        "SCH4_3 SCH4_2_44"},
      {"S4Line922",
        "AT293 AT293_27 AT293_87; S4_3P sanCalc249; S53_2 S53_2_27; SCH4_2 SCH4_2_25 "
        "PrintS4F; SCH4_3 SCH4_2_44"},
      {"S4Line923",
        "AT293 AT293_37 AT293_96; S4_3P sanCalc250; S53_3 S53_3_10; SCH4_2 SCH4_2_25 "
        "PrintS4F; SCH4_3 FLoosvavail3a SCH4_2_44"},
      {"S4Line931",
        "AT293 AT293_17 AT293_78; S4_3P sanCalc251; SCH4_2 SCH4_2_25 PrintS4F; SCH4_3 "
        "SCH4_2_44"},
      {"S4Line932",
        "AT293 AT293_27 AT293_87; S4_3P sanCalc252; SCH4_2 SCH4_2_25 PrintS4F; SCH4_3 "
        "FLoosvavail1 SCH4_2_44"},
      {"S4Line933",
        "AT293 AT293_37 AT293_96; S4_3P sanCalc253; SCH4_2 SCH4_2_25 PrintS4F; SCH4_3 "
        "FLoosvavail2 SCH4_2_44"},
      {"S4Line921DE", "AT293 AT293_17; S53_2 S53_2_9; SCH4_3 S4Line921 FLoosvavail1a"},
      {"S4Line922DE", "AT293 AT293_27; SCH4_3 S4Line922 FLoosvavail2a"},
      {"S4Line923DE", "AT293 AT293_37; SCH4_3 S4Line923"},
      {"S4Line951DE", "AT293 AT293_20; S53_2 S53_2_9; SCH4_3 S4Line951"},
      {"S4Line952DE", "AT293 AT293_30; SCH4_3 S4Line952"},
      {"S4Line953DE", "AT293 AT293_40; SCH4_3 S4Line953"},
      {"S4Line931DE", "SCH4_3 S4Line931"},
     }},
    {"S4N", 96, 168, 512, false,
     "AFR_PartIVtax AFR_LossesExp AFR_TaxableIncome AFR_Losses S4N_TotalNCLoss NC_Opening22 "
     "NC_Ending21 NC_TaxableIncome21 NC_PartIVtax21 NC_Opening21 NC_Ending20 NC_Ending10 "
     "NC_Ending18 NC_Ending8 NC_Ending14 NC_Ending4 NC_Ending16 NC_Ending6 NC_Ending12 "
     "NC_Ending2 NC_Ending19 NC_Ending9 NC_Ending17 NC_Ending7 NC_Ending13 NC_Ending3 "
     "NC_Ending15 NC_Ending5 NC_Ending11 NC_EndingTotal NC_Ending1 NC_PartIVtaxTotal "
     "NC_TaxableIncomeTotal NC_ExpiredTotal NC_OpeningTotal NC_TaxableIncome20 "
     "NC_TaxableIncome19 NC_TaxableIncome16 NC_TaxableIncome15 NC_TaxableIncome12 "
     "NC_TaxableIncome11 NC_TaxableIncome18 NC_TaxableIncome8 NC_TaxableIncome14 "
     "NC_TaxableIncome7 NC_TaxableIncome10 NC_TaxableIncome17 NC_TaxableIncome4 "
     "NC_TaxableIncome13 NC_TaxableIncome6 NC_TaxableIncome9 NC_TaxableIncome3 "
     "NC_TaxableIncome5 NC_TaxableIncome2 NC_PartIVtax10 NC_PartIVtax18 NC_PartIVtax8 "
     "NC_PartIVtax14 NC_PartIVtax4 NC_PartIVtax16 NC_PartIVtax6 NC_PartIVtax12 NC_PartIVtax2 "
     "NC_PartIVtax20 NC_PartIVtax19 NC_PartIVtax9 NC_PartIVtax17 NC_PartIVtax7 NC_PartIVtax13 "
     "NC_PartIVtax3 NC_PartIVtax15 NC_PartIVtax5 NC_PartIVtax11 NC_PartIVtax1 "
     "NC_LossCarriedback NC_CurrentLoss NC_Opening20 NC_Opening18 NC_Opening10 NC_Opening8 "
     "NC_Opening14 NC_Opening16 NC_Opening4 NC_Opening19 NC_Opening6 NC_Opening9 NC_Opening17 "
     "NC_Opening12 NC_Opening7 NC_Opening13 NC_Expired20 NC_Opening2 NC_Opening15 NC_Opening3 "
     "NC_Opening5 NC_Opening11",
     {
      {"AFR_PartIVtax", "S4N AFR_TaxableIncome; SCH4_2 S4Line135"},
      {"AFR_LossesExp", "S4 S4Line100; S4N AFR_TaxableIncome"},
      {"AFR_TaxableIncome", "SCH4_2 S4Line130"},
      {"AFR_Losses", "S4N AFR_TaxableIncome"},
      {"S4N_TotalNCLoss", "AFR_Balances NCL_RF; S4 S4_16; S4N NC_OpeningTotal"},
      {"NC_OpeningTotal",
        "AFR_Balances NCL_RF; S4_1P sanCalc93; AT112_1 LossOpeningBalDiffer; S4 S4PrintPGI "
        "AT173PGI"},
      {"NC_ExpiredTotal", "AT173 AT173_17 AT173_22; S4_1P sanCalc94; S4 S4Line100"},
      {"NC_TaxableIncomeTotal", "SCH4_2 S4Line130"},
      {"NC_PartIVtaxTotal", "S3_2 S3Line335; SCH4_2 S4Line135"},
      {"NC_EndingTotal", "AT173 AT173_18; S4 AT293PGI S4PrintPGI AT173PGI; S4_5P seeCalc1039"},
      {"NC_PartIVtax1", "S3_2 S3Line330 S3Line335; S4N NC_Ending1 NC_PartIVtaxTotal"},
      {"NC_LossCarriedback", "S4N NC_Ending1 NC_LossCarriedBackTotal"},
      {"NC_CurrentLoss", "S4N NC_Ending1 NC_CurrentLossTotal"},
      {"NC_Expired20", "S4 S4Line100; S4N NC_ExpiredTotal"},
      {"NC_Opening22", "S4N S4N_TotalNCLoss NC_Expired20"},
      {"NC_Opening2",
        "AT173_3 ABNC_Opening1; S4 S4_16; SCH4_2 S4Line135 S4Line130; S4N S4N_TotalNCLoss "
        "NC_Ending2 NC_TaxableIncome2 NC_PartIVtax2"},
     }},
    {"S4_1P", 2, 7, 7, true,
     "S4_1Print sanCalc57",
     {
      {"S4_1Print",
        "S4_2P S4_2Print; S4_3P S4_3Print; S4_4P S4_4Print; S4_5P S4_5Print; S4_6P S4_6Print; "
        "S4_7P S4_7Print"},
      {"sanCalc57", "S4_1P sanCalc89"},
     }},
    {"S4_4", 29, 111, 140, false,
     "RFLoosvavail1 RFLoosvavail2 RFLoosvavail3 S4Line941 S4Line942 S4Line943 S4Line430 "
     "S4Line440 S4Line450 sanCalc108 SCH4_3_10 SCH4_3_11 S4Line941DE S4Line942DE S4Line943DE "
     "SCH4_3_15 S4Line480 SCH4_3_1 S4Line400 S4Line402 S4Line405 S4_4Part4LineE S4Line410 "
     "SCH4_3_6 S4Line485 SCH4_2_50 SCH4_2_51 SCH4_2_52 RFLoss",
     {
      {"S4Line410",
        "AT173_2 AT173_2_22; AT173_RestrictedFarmLosses AT173RestrictedFarm_CurrentLoss; "
        "RestrictedFarmLosses RestrictedFarm_CurrentLoss; AT293 AT293_11; S1_2 S1Line233; "
        "S4_4 S4_4Part4LineE; S4_4P sanCalc272; SCH4_2 SCH4_2_48; Sch4_5 PrintS4A; AT_RSI_Map "
        "AT293_7_Process"},
      {"S4Line430",
        "T2_3 Line333; S4_3P sanCalc221; S4_4 SCH4_3_10; S4_4P sanCalc287; SCH4_2 SCH4_2_48; "
        "SCH4_3 sanCalc116 S4Line335 S4Line225; Sch4_5 PrintS4A; Sch4_7 S4_4_115; Comp5_2 "
        "T2_Line340 T2_Line333"},
      {"RFLoss",
        "S4_4 S4Line410 RFLoosvavail3; S4 T2CYLosses; S4_4P sanCalc285; SCH4_2 SCH4_2_48 "
        "PrintS4F"},
      {"SCH4_3_1",
        "AT112_1 LossOpeningBalDiffer; S4_4 S4Line402; S4_4P sanCalc266; S53_4 S53_4_7; "
        "Sch4_5 PrintS4A"},
      {"S4Line400",
        "AT173_2 AT173_2_16; S4_4 S4Line402; S4_4P sanCalc267; SCH4_2 SCH4_2_48; Sch4_5 "
        "PrintS4A"},
      {"S4Line405",
        "AT173_2 AT173_2_20; S4_4 S4_4Part4LineE; S4_4P sanCalc286; SCH4_2 SCH4_2_48; Sch4_5 "
        "PrintS4A"},
      {"SCH4_3_10",
        "S4_4 sanCalc108 SCH4_3_11; S4_4P sanCalc261; SCH4_2 SCH4_2_48; Sch4_5 RFLError "
        "RFLApplied PrintS4A"},
      {"SCH4_3_15",
        "RestrictedFarmLosses RestrictedFarm_LossCarriedback; S4_4 S4Line480; S4_4P "
        "sanCalc263 sanCalc264; SCH4_2 SCH4_2_48; Sch4_5 RFLError RFLApplied PrintS4A"},
      {"S4Line941",
        "AT293 AT293_18 AT293_79; S4_4 SCH4_3_15; S4_4P sanCalc290; S53_2 S53_2_9; SCH4_2 "
        "SCH4_2_48; Sch4_5 PrintS4A"},
      {"S4Line942",
        "AT293 AT293_28 AT293_88; S4_4 RFLoosvavail1 SCH4_3_15; S4_4P sanCalc291; S53_2 "
        "S53_2_27; SCH4_2 SCH4_2_48; Sch4_5 PrintS4A"},
      {"S4Line943",
        "AT293 AT293_38 AT293_97; S4_4 RFLoosvavail2 SCH4_3_15; S4_4P sanCalc292; S53_3 "
        "S53_3_10; SCH4_2 SCH4_2_48; Sch4_5 PrintS4A"},
      {"S4Line941DE", "AT293 AT293_18; S53_2 S53_2_9; S4_4 S4Line941"},
      {"S4Line942DE", "AT293 AT293_28; S4_4 S4Line942"},
      {"S4Line943DE", "AT293 AT293_38; S4_4 S4Line943"},
      {"RFLoosvavail3", "S4_4 RFLoosvavail2 S4Line943"},
      {"S4Line485", "S4_4 SCH4_2_50 RFLoss; S4_4P sanCalc275"},
     }},
    {"Sch4_5", 24, 53, 105, false,
     "LPLoosvavail1 LPLoosvavail2 LPLoosvavail3 S4Line961 S4Line962 S4Line963 RFLError "
     "RFLApplied SCH4_3_20 S4Line502 S4Line510 SCH4_3_25 S4Line500 S4Line530 SCH4_3_21 "
     "S4Line550 SCH4_3_28 SCH4_3_29 S4Line961DE S4Line962DE S4Line963DE SCH4_3_33 S4Line580 "
     "PrintS4A",
     {
      {"S4Line510",
        "AT293 AT293_8 AT293_11; S4 S4PrintPGI AT173PGI T2CYLosses; S4_5P S4_5P_sanCalc223 "
        "S4_5P_sanCalc224; Sch4_5 LPLoosvavail3 diag_0060006 SCH4_3_20 SCH4_3_25 PrintS4A; "
        "AT_RSI_Map AT293_8_Process"},
      {"S4Line530",
        "S4_5P S4_5P_sanCalc227; S6_3 S6Line655; Sch4_5 SCH4_3_20 sanCalc111 SCH4_3_28 "
        "PrintS4A"},
      {"SCH4_3_21",
        "AT173_2 AT173_2_40; AT112_1 LossOpeningBalDiffer; S4 AT293PGI S4PrintPGI AT173PGI; "
        "S4_5P S4_5P_sanCalc225; Sch4_5 SCH4_3_20 S4Line502 PrintS4A"},
      {"S4Line500",
        "AT173_2 AT173_2_43; S4_5P S4_5P_sanCalc226; Sch4_5 SCH4_3_20 S4Line502 PrintS4A"},
      {"S4Line550",
        "AT173_2 AT173_2_51; S4_5P S4_5P_sanCalc235; Sch4_5 SCH4_3_20 sanCalc111 SCH4_3_28 "
        "PrintS4A"},
      {"S4Line961",
        "AT293 AT293_18 AT293_79; S4_5P S4_5P_sanCalc239; Sch4_5 SCH4_3_20 SCH4_3_33 PrintS4A"},
      {"S4Line961DE", "Sch4_5 S4Line961"},
      {"SCH4_3_25",
        "Diags Diags_19; S4_5P S4_5P_sanCalc230; Sch4_5 SCH4_3_20 S4Line530 SCH4_3_29 "
        "PrintS4A"},
      {"RFLError", "Diags Diags_18; Sch4_5 PrintS4A"},
      {"PrintS4A", "S4 IncludeT2S4"},
     }},
    {"Sch4_6", 84, 199, 255, false,
     "S4_4_62 S4_4_63 S4_4_64 S4_4_65 S4_4_66 S4_4_67 S4_4_68 S4_4_69 S4_4_73 S4_4_74 S4_4_75 "
     "S4_4_76 S4_4_77 S4_4_78 S4_4_79 S4_4_80 S4_4_84 S4_4_85 S4_4_86 S4_4_87 S4_4_88 S4_4_89 "
     "S4_4_90 S4_4_91 S4_4_95 S4_4_96 S4_4_97 S4_4_98 S4_4_99 S4_4_100 S4_4_101 S4_4_102 "
     "S4_4_107 S4_4_108 S4_4_109 S4_4_110 S4_4_111 S4_4_112 S4_4_113 InvalidS4660 S4_4_4 "
     "LossPartner1 S4_4_6 S4_4_7 S4_4_8 S4_4_9 S4_4_10 S4_4_11 S4_4_15 LossPartner2 S4_4_17 "
     "S4_4_18 S4_4_19 S4_4_20 S4_4_21 S4_4_22 S4_4_26 LossPartner3 S4_4_28 S4_4_29 S4_4_30 "
     "S4_4_31 S4_4_32 S4_4_33 S4_4_37 LossPartner4 S4_4_39 S4_4_40 S4_4_41 S4_4_42 S4_4_43 "
     "S4_4_44 LPNo LossPartner5 S4_4_50 S4_4_51 S4_4_52 S4_4_53 S4_4_54 S4_4_55 LPLosses "
     "InvalidS4604 InvalidS4675 InvalidS4630",
     {
      {"S4_4_4", "Sch4_6 S4_4_62 S4_4_15"},
      {"LossPartner1",
        "AT173_2 AT21Line1312; S4_6P seeCalc991 sanCalc365; Sch4_6 S4_4_63; Sch4_7 S4_4_168"},
      {"S4_4_6", "S4_6P seeCalc990 sanCalc375; Sch4_6 S4_4_64; Sch4_7 S4_4_168"},
      {"S4_4_7", "S4_6P seeCalc69; Sch4_6 S4_4_11 CumLPLoss; Sch4_7 S4_4_168"},
      {"S4_4_8", "S4_6P seeCalc80; Sch4_6 S4_4_10"},
      {"S4_4_9", "S4_6P seeCalc106; Sch4_6 S4_4_10"},
      {"S4_4_10", "S4_6P seeCalc988; Sch4_6 S4_4_11"},
      {"S4_4_11", "S4_6P seeCalc987; Sch4_6 LPLosses; Sch4_7 S4_4_122"},
      {"S4_4_62", "Sch4_6 S4_4_73; Sch4_7 S4_4_118"},
      {"S4_4_63", "S4_6P seeCalc992 sanCalc366; Sch4_7 S4_4_119 S4_4_169 S4_4_170"},
      {"S4_4_64", "Sch4_7 S4_4_169"},
      {"S4_4_65", "S4_6P sanCalc390; S53_4 S53_4_8; Sch4_6 S4_4_69; Sch4_7 S4_4_120 S4_4_170"},
      {"S4_4_66", "S4_6P sanCalc395; Sch4_6 S4_4_68; Sch4_7 S4_4_169 S4_4_170"},
      {"S4_4_67", "S4_6P sanCalc400; Sch4_6 S4_4_68; Sch4_7 S4_4_169 S4_4_170"},
      {"S4_4_68", "S4_6P sanCalc380; Sch4_6 S4_4_69"},
      {"S4_4_69", "S4_6P sanCalc381; Sch4_7 S4_4_123 S4_4_170"},
      {"S4_4_37", "Sch4_6 LPNo"},
      {"LPNo", "Sch4_6 S4_4_4"},
      {"LPLosses",
        "Diags Diags_23; S1_2 S1Line222; S4 S4PrintPGI AT173PGI; S4_6P seeCalc989; Sch4_7 "
        "PrintS4P"},
      {"InvalidS4604", "Diags Diags_24"},
      {"InvalidS4630", "Diags Diags_24"},
      {"InvalidS4660", "Diags Diags_24"},
      {"InvalidS4675", "Diags Diags_24"},
     }},
    {"Sch4_7", 68, 129, 208, false,
     "S4Line780 S4Line710 S4Line8A S4Line8ASub S4Line730 S4Line730Claim S4Line750 S4Line705 "
     "S4Line700 S4Line190 S4_4_115 S4_4_118 S4_4_119 S4_4_120 S4_4_121 S4_4_122 S4_4_123 "
     "LPLCB1 S4_4_127 S4_4_128 S4_4_129 S4_4_130 S4_4_131 S4_4_132 LPLCB2 S4_4_136 S4_4_137 "
     "S4_4_138 S4_4_139 S4_4_140 S4_4_141 LPLCB3 S4_4_145 S4_4_146 S4_4_147 S4_4_148 S4_4_149 "
     "S4_4_150 LPLCB4 S4_4_155 S4_4_156 S4_4_157 S4_4_158 S4_4_159 LPLCB5 S4LPLosses S4_4_163 "
     "PrintS4P S4_4_168 S4_4_169 S4_4_170 S4_4_171 S4_4_172 S4_4_173 S4_4_174 S4_4_175 "
     "S4_4_176 S4_4_177 S4_4_178 S4_4_179 S4_4_180 S4_4_181 S4_4_182 S4_4_183 S4_4_184 "
     "S4_4_185 S4_4_186 S4_4_187",
     {
      {"S4Line730", "S4_7P seeCalc1137; Sch4_7 S4Line780; T2_3 Line336"},
      {"S4Line8A", "S130_11 S130Part2I_LineA; S4_7P seeCalc1135; Sch4_7 S4Line780"},
      {"S4Line730Claim", "Sch4_7 S4Line730"},
      {"S4Line8ASub", "S4_7P seeCalc1134; Sch4_7 S4Line8A"},
      {"S4Line700", "S4_7P seeCalc1122; Sch4_7 S4Line8ASub"},
      {"S4Line190", "S4_7P sanCheck10"},
      {"S4_4_115", "Sch4_7 S4_4_123 S4_4_132 S4_4_141 S4_4_150 S4_4_159"},
      {"S4_4_118", "Sch4_7 S4_4_127"},
      {"S4_4_119", "S4_6P sanCalc405 sanCalc434; Sch4_7 S4_4_169 S4_4_171"},
      {"S4_4_120", "AT173_2 AT173_2_59; S4_6P sanCalc406; Sch4_7 S4_4_123 LPLCB1 S4_4_171"},
      {"S4_4_121", "AT173_2 AT173_2_60; S4_6P sanCalc439; Sch4_7 S4_4_123 LPLCB1 S4_4_171"},
      {"S4_4_122", "AT173_2 AT173_2_61; S4_6P sanCalc407; Sch4_7 S4_4_123 LPLCB1 S4_4_171"},
      {"S4_4_123",
        "AT173_2 AT173_2_62; S4_6P sanCalc408; Sch4_7 LPLCB1 S4_4_132 S4_4_141 S4_4_150 "
        "S4_4_159 S4LPLosses S4_4_169 S4_4_171"},
      {"LPLCB1", "S4_6P sanCalc409; Sch4_7 S4_4_163 S4_4_171"},
      {"S4_4_159",
        "AT173_2 AT173_2_98; S4_6P sanCalc428; Sch4_7 LPLCB5 S4LPLosses S4_4_185 S4_4_187"},
      {"S4LPLosses",
        "T2_3 Line336 Line335; Diags Diags_23; S4_6P sanCalc440; Sch4_7 S4_4_115 PrintS4P; "
        "Comp5_2 T2_Line352 T2_Line335"},
      {"S4_4_163", "Sch4_7 PrintS4P"},
      {"PrintS4P", "S4 IncludeT2S4"},
      {"S4_4_168", "Sch4_6 InvalidS4604"},
      {"S4Line705", "S4_7P seeCalc1132; Sch4_7 S4Line8ASub"},
      {"S4Line750", "S4_7P seeCalc1133; Sch4_7 S4Line8ASub"},
      {"S4Line710", "S4_7P seeCalc1136; Sch4_7 S4Line780"},
      {"S4Line780", "S4_7P seeCalc1138"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
