// Reference dependents tables of T2 pages 1 to 8:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> t2PagesTables() {
  return {
    {"T2_1", 25, 179, 219, true,
     "S8LimitPercent S511Line550 S511Line450 T2_1_EmailCond RCTSub mandatoryCIF T2_1_6 "
     "T2Line036 T2Line026 T2Line038 T2Line028 T2Line027 T2Line035 T2Line025 T2Line023 "
     "T2Line031 T2Line022 FirstFiling Line079 Line085 TaxExempt PrintT2 PrintT200 Federal "
     "ONHarmonized",
     {
      {"S8LimitPercent", "S8_0 S8Line125 S8Line120_1; T2_1 EPOPReport"},
      {"S511Line550", "S510 S510Line146"},
      {"S511Line450", "S510 S510Line116"},
      {"T2_1_EmailCond", "T2_1 T2_1_Email"},
      {"RCTSub",
        "AT1_1 Fbn; BCR BCR_3; BCR_2 BCR_2_3; BCR_3 BCR_3_4; S28 S28_11; T661 T661_3; T666 "
        "seeCalc29"},
      {"mandatoryCIF",
        "DoNotSubmit seeScrLabel29 PrintDoNotSubmit; T2_1 mandatoryFilingandNameChanged "
        "mandatoryFilingandAddChanged AddressChange_Diag PIDonotsubmit"},
      {"T2_1_6", "ID sanCalc44"},
      {"T2Line036", "Diags Diags_3; T2_1 T2_1_80"},
      {"T2Line026", "AT1_1 Line015A; UHT2900_1 UHT_Box18; T1044 seeCalc785"},
      {"T2Line038", "Diags Diags_3"},
      {"T2Line028", "AT1_1 Line017A; UHT2900_1 UHT_Box20; T1044 T1044_4"},
      {"T2Line027", "AT1_1 Line016A; UHT2900_1 UHT_Box19"},
      {"T2Line035", "Diags Diags_3"},
      {"T2Line025", "AT1_1 Line014A; UHT2900_1 UHT_Box16; T1044 seeCalc792"},
      {"T2Line023", "AT1_1 Line013A; T1044 seeCalc757"},
      {"T2Line031", "Diags Diags_3"},
      {"T2Line022", "AT1_1 Line012A; UHT2900_1 UHT_Box17; T1044 seeCalc750"},
      {"FirstFiling", "Diags4 Diags4_8 Diags4_32; ID Line030; S24 S24_169 S24_170; S548 S548_36"},
      {"Line079", "BCR BCRLine1; TP TP_1"},
      {"Line085", "Diags4 Diags4_10; S510 S510_24; T2_1 TaxExempt; TP TP_1"},
      {"TaxExempt", "AT1_1 AT1TaxExempt; AT_RSI seeCalc559"},
      {"PrintT2",
        "FTC_Bus FTC_Bus_80; FTC_NB FTC_NB_154; S10 S10_51; S101S PrintS101; S10_2 "
        "PrintS10_2; S10_3 PrintS10_3; S10_4 PrintS10_4; S11 S11_230; S12 PrintResources; S13 "
        "S13_136; S14 S14_135; S15 S15_153; S16 PrintS16; S18 S18_39; S18_2 PrintS18_2 "
        "S18_2_28; S18_3 PrintS18_3 S18_3_26; S18_4 PrintS18_4 S18_4_84; S19 S19_113; S2 "
        "PrintT2S2; S20 PrintS20; S21 PrintForeign; S23 S23_124; S24 S24_169; S25 S25_205; "
        "S27 PrintMPPD; S27A S27A_244; S28 S28_217; S29 S29_124; S31_6 PrintITC; S340 "
        "S340_19; S340_2 S340_2_54; S340_3 S340_3_24; S341 S341_9; S342 S342_34; S342_2 "
        "S342_2_94; S342_3 S342_3_94; S343 S343_134; S361 S361_52; S362 S362_126; S400 "
        "S400_50; S49 S49_107; S5 S5_387; S501 PrintS501; S502 PrintS502; S506_4 PrintT2S506; "
        "S508 PrintT2S508; S510 PrintT2S510; S511 PrintT2S511; S524 PrintT2S524; S54 "
        "PrintS54; S55 S55_16; S550 PrintS550; S562 PrintS562; S564 PrintS564; S566 "
        "PrintS566; S568 PrintS568; S569 PrintS569; S5Front S5Print; S5_2 S5_2_41; S5_3 "
        "S5_3_47; S5_4 S5_4_48; S5_5 S5_5_50; S5_6 S5_6_34; S5_7 S5_7_42; S6 S6_256; S61 "
        "S61_35; S62 S62_35; S63_4 Print63_4; S63_7 Print63_7; S63_8 Print63_8; S6W1 "
        "S6W1_245; S6W3 S6W3_192; S6W4 S6W4_216; S6_2 S6_2_186; S7 PrintS7; S7_1a PrintS7_1; "
        "S7_1b PrintS7_1b; S7_5 PrintS7_5; S7_6 PrintS7_8; S9 PrintS9; S91 PrintS91; S97 "
        "PrintS97; SCH33_3 PrintT2147; SCH37 PrintT962; T106 PrintT106; T106Sum_2 "
        "seeFunctionField25; T661_4 PrintSRED; T7B T7B_48; S44 S44_205; S548 PrintT2S548"},
      {"PrintT200",
        "T2_2 T2_2_131; T2_3 T2_3_82; T2_4 T2_4_27; T2_5 T2_5_67; T2_6 T2_6_38; T2_6_2 "
        "T2_7Print; T2_7 T2_7_46; T2_8 T2_8_53"},
      {"Federal", "AlbertaConsent seeCalc316; AT1_D AT1_D_10"},
      {"ONHarmonized",
        "BCR BCRLine2; Diags Diags_64; Diags3 Diags3_12 Diags3_13 Diags3_16; S12 S12_44; "
        "S18_2 S18LineNN; S27 S27_47; S5 S5_399; S500 S500LineA; S500_9 S500_9_6; S501 S501_1 "
        "S501Used; S502 S502_1 PrintS502; S506 S506_1; S506_2 S506_2_2; S506_4 IncludeT2S506; "
        "S508 S508_1; S508_2 S508_2_37; S510 seeFunctionField44 S510_1; S511 S511_1; S524 "
        "S524_7 S524_55 S524_56; S525 S525_1; S550 S550_1 S550Line200 PrintS550 S550_25; S562 "
        "S562_1 IncludeT2S562 S562_49; S564 S564_1 IncludeT2S564 S564_54; S566 S566_1 "
        "IncludeT2S566 S566_30; S568 S568_1 S568_29; S569 S569_1 S569_42; S5_4 S5Line276 "
        "S5Line406 S5Line408 S5Line416 S5Line418 S5Line278 S5Line452 S5Line466 S5Line468 "
        "S5Line470; T2_1 T2_1_91; T661 T661_105 T661_107; S548 PrintT2S548 S548_32; S548_2 "
        "S548_2_63 S548_2_64"},
     }},
    {"T2_2", 46, 61, 77, false,
     "T2_2_1 IncludeT2S23 T2_2_9 T2_2_12 T2_2_16 T2_2_19 T2_2_22 T2_2_25 Line166 Line167 "
     "Line168 T2_2_34 T2_2_37 T2_2_41 T2_2_44 Line172 T2_2_49 T2_2_52 T2_2_55 T2_2_58 T2_2_61 "
     "Line205 T2_2_64 T2_2_67 T2_2_76 T2_2_79 T2_2_82 Line217 MutualFund Line220 T2_2_91 "
     "T2_2_94 T2_2_97 Line231 T2_2_100 T2_2_103 T2_2_106 Line238 Line242 Line243 Line244 "
     "Line250 Line253 Line254 Line255 LastS381Page",
     {
      {"IncludeT2S23", "S23 S23_124; S27 S27_44; T2_2 Line160; T2_4 T2Line417 Line410"},
      {"Line168", "Diags4 Line168_Inclusion Diags4_39; T2_2 T2_2_33"},
      {"T2_2_41", "T2_2 T2_2_42 Line171"},
      {"T2_2_100", "T2_2 T2_2_101; T661_7 T661_7_32"},
      {"T2_2_103", "SCH33_3 IncludeT2S33; T2_2 T2_2_104 Line233"},
      {"T2_2_106", "T2_2 T2_2_107 Line234"},
      {"LastS381Page", "S381 S381Line109 S381_63 S381Line108"},
      {"Line217", "Diags4 Line217_Inclusion Diags4_39; T2_2 T2_2_86"},
      {"Line238", "Diags4 Line238_Inclusion Diags4_39; T2_2 T2_2_113"},
      {"Line242", "Diags4 Line242_Inclusion Diags4_39; T2_2 T2_2_116"},
      {"Line243", "Diags4 Line243_Inclusion Diags4_39; T2_2 T2_2_118"},
      {"Line244", "Diags4 Line244_Inclusion Diags4_39; T2_2 T2_2_120"},
      {"Line250", "Diags4 Line250_Inclusion Diags4_39; T2_2 T2_2_124"},
      {"Line253", "Diags4 Line253_Inclusion Diags4_39; T2_2 T2_2_126"},
      {"Line254", "Diags4 Line254_Inclusion Diags4_39; T2_2 T2_2_128"},
      {"Line255", "Diags4 Line255_Inclusion Diags4_39; T2_2 T2_2_130"},
     }},
    {"T2_3", 26, 145, 287, true,
     "Line352 AB_NIPreLosses Line259 T2_3_22 Line300 Line311 Line313 Line314 Line320 Line325 "
     "NIPreLosses Line331 Line332 Line333 Line334 Line335 Line340 Line350 T2_3_72 T2_3_74 "
     "Line355 Line360 TaxableIncome Partners TotalAllocation numAssociates",
     {
      {"Line352", "T2_3 T2_3_72"},
      {"AB_NIPreLosses",
        "AT173_3 AB173Line167Yr9 AB173Line167Yr17 AB173Line167Yr7 AB173Line167Yr13 "
        "AB173Line167Yr3 AB173Line167Yr15 AB173Line167Yr5 AB173Line167Yr11 AB173Line167Yr20 "
        "AB173Line167Yr1 AB173Line167Yr19 AB173Line167Yr18 AB173Line167Yr8 AB173Line167Yr16 "
        "AB173Line167Yr6 AB173Line167Yr12 AB173Line167Yr2 AB173Line167Yr14 AB173Line167Yr4 "
        "AB173Line167Yr10"},
      {"Line259", "T2_3 T2_3_4"},
      {"T2_3_22", "T2_3 T2_3_23"},
      {"Line300",
        "AT112_1 AT112_1_2; AT112_2 seeCalc327 AT12Line104; S7_4 S7Linej; BCR_3 BCR_3_8; "
        "Diags4 Diags4_10; S21_3 S21_3_2; S27_WS S27ABIncome; S2_2 S2_14 S2_25; S2_3 "
        "S2Cultural S2Ecological; S2_4 S2Medicines; S4 S4_3; S7 IncludeT2S7; T2_3 T2_3_54 "
        "NIPreLosses T2_3_74; T2_4 Line400; System System_4; T183 T183_8"},
      {"Line311",
        "AT112_2 S112Line57 AT112_Line056Differ AT12Line056; AT112_1 ABCCADiffers; S2_3 "
        "S2Cultural S2Ecological; S2_4 S2Medicines; T2_3 NIPreLosses T2_3_72"},
      {"Line313",
        "AT112_2 S112Line59 AT112_Line058Differ; AT112_1 ABCCADiffers; AT20 AT20_37; AT20_2 "
        "AT20_2_12; S2_3 S2Ecological; S2_4 S2Medicines; T2_3 NIPreLosses T2_3_72"},
      {"Line314",
        "AT112_2 S112Line59 AT112_Line058Differ; AT112_1 ABCCADiffers; AT20 AT20_37; AT20_2 "
        "AT20_2_12; S2_4 S2Medicines; T2_3 NIPreLosses T2_3_72"},
      {"Line320",
        "AT112_2 S112Line61 AT112_2_8; AT173 AT173_8; S21_3 S21_3_4; S4 S4_5; S7_WorkChart "
        "S7Line032DE; T2_3 NIPreLosses T2_3_72 T2_3_87"},
      {"Line325", "AT112_2 S112Line63 AT112_2_10; AT173 AT173_9; S4 S4_6; T2_3 NIPreLosses T2_3_72"},
      {"NIPreLosses",
        "AT173_RestrictedFarmLosses sanUser119; S4N AFR_TaxableIncome NC_TaxableIncome21 "
        "NC_TaxableIncome20 NC_TaxableIncome19 NC_TaxableIncome16 NC_TaxableIncome15 "
        "NC_TaxableIncome12 NC_TaxableIncome11 NC_TaxableIncome18 NC_TaxableIncome8 "
        "NC_TaxableIncome14 NC_TaxableIncome7 NC_TaxableIncome10 NC_TaxableIncome17 "
        "NC_TaxableIncome4 NC_TaxableIncome13 NC_TaxableIncome6 NC_TaxableIncome9 "
        "NC_TaxableIncome3 NC_TaxableIncome5 NC_TaxableIncome2; S4_3P sanCalc221; SCH4_3 "
        "sanCalc116 S4Line225; Sch4_7 S4_4_115; T2_3 AB_NIPreLosses"},
      {"Line331",
        "AT112_2 S112Line65 AT112_Line064Differ AT112_2_12; AT112_1 ABCCADiffers; T2_3 "
        "T2_3_72"},
      {"Line332",
        "AT112_2 S112Line67 AT112_Line066Differ AT112_2_15; S4 S4_RIFE S4NCLDeducted; S7 "
        "S7Line022; AT112_1 ABCCADiffers; S21_3 S21_3_3; Sch4_7 S4_4_115; T2_3 T2_3_72"},
      {"Line333",
        "AT112_2 S112Line69 AT112_Line068Differ AT112_2_18; AT112_1 ABCCADiffers; T2_3 "
        "T2_3_72"},
      {"Line334",
        "AT112_2 S112Line71 AT112_Line070Differ AT112_2_21; AT112_1 ABCCADiffers; T2_3 "
        "T2_3_72"},
      {"Line335",
        "AT112_2 S112Line73 AT112_Line072Differ AT112_2_24; AT112_1 ABCCADiffers; T2_3 "
        "T2_3_72"},
      {"Line340", "AT112_2 S112Line75 AT112_2_27; T2_3 NIPreLosses T2_3_72"},
      {"Line350",
        "AT112_2 S112Line79 AT112_2_30; AT173 AT173_10; S21_3 S21_3_5; S4 S4_8; T2_3 "
        "NIPreLosses T2_3_72"},
      {"T2_3_72", "T2_3 T2_3_74"},
      {"T2_3_74", "T2_3 Line360"},
      {"Line355",
        "AT112_2 S112Line83 AT112_Line082Differ AT112_2_33; AT112_1 ABCCADiffers; AT173 "
        "AT21Line017; S1 Diag_0210001; S4 S4_11; T2_3 Line360"},
      {"Line360",
        "T2_5 T2_5_2 T2_5_36; T2_6 T2_6_9; T2_7 T2_7_21 Line608 Line620 Line550; S18_2 "
        "S18_2_6; S27_6 S27_6_9; S27_8 S27_17D; S307_After S307_A_After; S322 S322_1H S322_A; "
        "S346 S346LineA; S366 S366_7; S383 S383_6; S404 S404_LineD; S411 seeCalc872 "
        "seeCalc542; S427_After S427_7_After; S440 seeCalc642; S443 S443LineA1; S461 S461_A; "
        "S481 S481_A; S500 S500LineA; S502_2 S502_2_9; T2_3 TaxableIncome; T2_4 Line405; "
        "Comp5_2 T2_Line360"},
      {"TaxableIncome",
        "AssociateWorkchart Associate_TaxableIncome; AT112_1 AT112_1_1; AT112_2 AT112_2_49; "
        "AT1_2 AT1_2_5 Line62A; FedInstallments FedInst_TaxableIncome; FTC_NB FTC_NB_14 "
        "FTC_NB_15; S18 S18_7; S18_2 S18_2_3; S18_3 S18_3_4 S18_3_7; S18_4 S18_4_7; S20 "
        "S20LineA; S21_2 S21_2_134; S27_4 S27Line2732; S346 S346_22; S400 S400_12 S400_36; "
        "S440 seeCalc655 seeCalc652; S443 S443_23; S5 S5_18 S5_23 S5_35 S5_48 S5_53 S5_62 "
        "S5_75 S5_80 S5_89 S5_101 S5_106 S5_115 S5_126 S5_131 S5_140 S5_151 S5_156 S5_165 "
        "S5_173 S5_178 S5_182 S5_187 S5_195 S5_203 S5_208 S5_217 S5_228 S5_233 S5_242 S5_250 "
        "AlbTaxableIncome S5_265 S5_270 S5_279 S5_290 S5_295 S5_304 S5_316 S5_321 S5_330 "
        "S5_342 S5_347 S5_356 S5_365 CdnTaxableIncome; S502_2 S502_2_13; S506_5 S506_5_15 "
        "S506_5_17; S510_3 S510_3_14; S53 S53Line110 S53Line140; SCH33_2 S33Line610 "
        "SCH33_2_24; T2_3 S53Line150Cond; T2_4 seePageFunctionField8; T2_5 T2_5_2 T2_5_36; "
        "T2_6 T2_6_9; T2_7 Line608 Line620; Comp5_2 T2_Line608 T2_Line620; Sum Sum_8; System "
        "System_6"},
      {"Partners", "Sch4_7 S4_4_115"},
      {"TotalAllocation", "SBD SBD_30 SBD_52 SBD_74 SBD_96 SBD_118 SBD_140 SBD_162"},
      {"numAssociates", "SBD SBD_167"},
     }},
    {"T2_4", 54, 146, 243, false,
     "substantive T2LineE2 T2LineE1 T2Line428 Line426 Line422 T2_417PIReductionG "
     "T2_417PIReduction T2Line417 SBDBasisAfter18 T2_4_lineG Line400 Line405 Line410 T2_4_8 "
     "T2LineE Line430 SBDBasis S7EligibleAllYear CCPCAllYear T2_4_24 T2_4_25 T2_4_26 "
     "Line400Alberta T2_4_32 T2_4_33 T2_4_34 T2_4_35 T2_4_36 T2_4_37 T2_4_38 T2_4_39 T2_4_40 "
     "T2_4_41 T2_4_43 T2_4_45 T2_4_46 T2_4_47 T2_4_48 T2_4_49 T2_4_50 T2_4_51 T2_4_52 T2_4_53 "
     "T2_4_54 T2_4_55 T2_4_56 T2_4_57 T2_4_59 T2_4_61 T2_4_62 T2_4_64 T2_4_65 Line415",
     {
      {"substantive",
        "S7 IncludeT2S7; T2_5 T2_5_1; T2_6 NextYearLine140_S54 T2_6_seeCalc512 seeCalc645 "
        "Line440 Line445 T2_6_9 T2_6_13 T2_6_21; T2_7 T2_7_20 T2_7_21 T2_7_22"},
      {"T2Line428",
        "S307_After S307_D_After; S322 seeCalc532 S322_1K S322_D; S341 S341_1C S341_2; S346 "
        "seeCalc448 seeCalc122; S383 seeCalc107; S411 seeCalc545; S427_After S427_11_After; "
        "S443 S443LineD1; S461 S461_D; S481 S481_D; T2_4 SBDBasisAfter18 SBDBasis; T2_5 "
        "T2_5_6"},
      {"T2_417PIReduction", "AT2_2 AT2Linee seeCalc299; T2_4 T2_417PIReductionG seeCalc181"},
      {"T2Line417", "AT2_2 seeCalc297 seeCalc296; T2_4 T2_417PIReduction"},
      {"Line400",
        "AT112_2 AT112_2_39; T2_6 T2_6_10; Diags4 Diags4_42; S27_WS S27ABIncome; S307_After "
        "S307_E_After S307_B_After; S322 S322_E S322_1I S322_B; S341 S341_1A S341_2; S346 "
        "seeCalc424 seeCalc119; S366 S366_8; S383 seeCalc104; S411 seeCalc543; S427_After "
        "S427_8_After; S443 S443LineB1; S461 S461_B S461_E; S481 S481_B S481_E; S500 "
        "S500p2l2a; T2_4 SBDBasisAfter18 T2_4_1 SBDBasis Line400Alberta NBSBDBasis MBSBDBasis "
        "SKSBDBasis BCSBDBasis; T2_5 T2_5_6; Sum Sum_10"},
      {"Line405",
        "T2_6 T2_6_10; Diags4 Diags4_42; S307_After S307_E_After S307_C_After; S322 S322_1L "
        "S322_E S322_1J S322_C; S341 S341_1B S341_2; S346 seeCalc435 seeCalc120; S366 S366_9; "
        "S383 seeCalc105; S411 seeCalc544; S427_After S427_9_After; S443 S443LineC1; S461 "
        "S461_C S461_E; S481 S481_C S481_E; S500 S500p2l2b; T2_4 SBDBasisAfter18 T2_4_1 "
        "SBDBasis NBSBDBasis MBSBDBasis SKSBDBasis BCSBDBasis; T2_5 T2_5_6"},
      {"Line410",
        "T2_6 T2_6_10; S366 seeCalc347 seeCalc139 seeCalc293; S500 S500p2l2c; T2_4 Line426 "
        "T2_417PIReductionG T2_4_Line410_Copy SBDBasisAfter18 T2_4_1 T2_4_8 SBDBasis; T2_5 "
        "T2_5_6; T2_8 Line896"},
      {"T2LineE", "Diags4 Diags4_6; T2_4 Line422 NBSBDBasis MBSBDBasis SKSBDBasis BCSBDBasis"},
      {"Line430",
        "FedInstallments FedInst_SBD; T2_7 T2_7_26; Diags4 Diags4_42; S7 Diag200207; T2_4 "
        "T2_4_1; Comp5_2 T2_Line430; Sum seeCalc1067"},
      {"SBDBasis",
        "AT1_2 AT1_2_58; S27_4 S27Line2731 S27Line2733; S27_6 S27_6_3 S27_6_11; S27_8 S27_17E "
        "S27_17B; S53 S53Line130; T2_3 S53Line150Cond; T2_4 seePageFunctionField8 "
        "seePageFunctionField21; T2_6 T2_6_10; T2_7 T2_7_22"},
      {"S7EligibleAllYear", "S1 S1_175"},
      {"CCPCAllYear",
        "Diags Diags_13 Diags_14; Diags4 Diags4_10 Diags4_42; S27_8 S27_17K; S27_WS "
        "S27ABIncome; S31_4 S31_4_7; S31_4b S31l385; S383 S383Before19; S404 S404_LineG "
        "S404_LineF S404_LineB; S440 seeCalc644 seeCalc643; S53 sanFunctionField6 IncludeS53; "
        "S55 S55Line100 S55Line150 S55Line200; S572_WS S572_CCPC; S7 seeFunctionField1 "
        "IncludeT2S7; S8Workchart Diag_CorpNoteligibleforDIEP S8W_FedDIEPCost; T2_2 T2_2_68; "
        "T2_4 T2Line417 Line400 Line405 Line410 Line400Alberta; T2_5 T2_5_1; T2_6 "
        "NextYearLine140_S54 T2_6_seeCalc512 seeCalc645 Line440 Line445 T2_6_9 T2_6_13 "
        "T2_6_21; T2_7 T2_7_20 T2_7_21; T666_2 BCSRED_Part4LineF BCSRED_Part4LineE "
        "BCSRED_Part4LineC BCSRED_Part4LineB BCSRED_Part4LineA"},
      {"Line400Alberta", "AT112_2 AT112_2_39; AT2 AT2_5"},
      {"Line415",
        "AT2_2 seeCalc98 AT2_2_52; S366 seeCalc385 seeCalc141 seeCalc294; S500 seeCalc522 "
        "S500p2l2d S500p2l2e; T2_4 T2LineE2 T2LineE1 T2_4_1 T2_4_8"},
     }},
    {"T2_5", 36, 45, 57, false,
     "T2Line515 T2Line5051 T2Line5052 T2Line5053 T2Line5054 T2Line5055 T2Line5001 T2Line5002 "
     "T2Line5003 T2Line5004 T2Line5005 T2Line4951 T2Line4952 T2Line4953 T2Line4954 T2Line4955 "
     "vT2Line434 vT2Line432 T2_5_1 T2_5_2 T2_5_3 T2_5_4 T2Line432 T2_5_6 T2_5_7 T2_5_8 T2_5_9 "
     "GTRCLineL T2_5_35 T2_5_36 T2_5_37 T2_5_38 T2Line434 T2_5_40 T2_5_41 GTRLineV",
     {
      {"T2Line515", "AT2_2 AT2Linei; S366 seeCalc137; S500 S500p2l2g; T2_4 T2_4_lineG"},
      {"T2_5_1", "T2_5 T2_5_2 T2_5_3 T2Line432 T2_5_7 T2_5_8 T2_5_35"},
      {"GTRCLineL",
        "FedInstallments FedInst_GeneralRate; T2_7 Line638 Line639; FTC_Bus Line405_Line636; "
        "Comp5_2 T2_Line638 T2_Line639 T2_GTaxC; Sum seeCalc1058"},
      {"T2_5_35", "T2_5 T2_5_36 T2_5_37 T2Line434 T2_5_40"},
      {"GTRLineV", "T2_7 Line639; Comp5_2 T2_Line639 T2_GTax; Sum seeCalc1057"},
     }},
    {"T2_6", 18, 32, 40, false,
     "T2_6_seeCalc512 seeCalc653 seeCalc641 seeCalc645 Line440 T2_6_3 Line445 T2_6_6 T2_6_8 "
     "T2_6_9 T2_6_10 T2_6_13 T2_6_14 T2_6_15 T2_6_16 T2_6_17 T2_6_21 Line450",
     {
      {"seeCalc645", "T2_6 T2_6_6; Comp5_2 T2_FNonBus"},
      {"Line440",
        "T2_7 T2_7_20; S27_4 S27Line2734; S27_6 S27_6_12; S27_8 S27_17F; S440 seeCalc644; "
        "S502_2 S502_2_14; S53 S53Line140; T2_3 S53Line150Cond; T2_5 T2_5_7; T2_6 T2_6_1 "
        "T2_6_3; Comp5_2 T2_Line440"},
      {"Line445", "T2_6 T2_6_seeCalc450 T2_6_6 seeCalc641 T2_6_1; Comp5_2 T2_Line445"},
      {"Line450", "T2_6 T2_6_1; T2_6_2 RDTOHLineQ; Comp5_2 T2_Line450"},
     }},
    {"T2_6_2", 29, 31, 38, false,
     "Line575After Line540After RDTOHLineT Line570After Line525After Line535After "
     "Line520After RDTOHLineJJ RDTOHLineII RDTOHLineHH RDTOHLineGG RDTOHLineFF RDTOHLineEE "
     "RDTOHLineDD RDTOHLineCC RDTOHLineBB RDTOHLineAA Line530After RDTOHLineZ Line545After "
     "RDTOHLineY RDTOHLineX RDTOHLineU RDTOHLineS RDTOHLineR RDTOHLineQ RDTOHLineN RDTOHLineM "
     "RDTOHLineL",
     {
      {"RDTOHLineJJ", "T2_8 Line784; T2_1 DividendrefundDiag"},
      {"Line530After", "T2_6_2 RDTOHLineBB; Comp5_2 T2_RefundDivTax"},
     }},
    {"T2_7", 29, 76, 108, true,
     "Line580 T2Line560 T2Line555 Line641 Line550 Line602 T2_7_20 T2_7_21 T2_7_22 T2_7_23 "
     "Line604 Part1D T2_7_26 Line608 Line616 Line620 Line624 Line632 Line636 Line638 Line639 "
     "Line640 Line648 Line652 NBFTCRoom BFTCRoom Part1E ITCPart1Tax Pt1TaxPayable",
     {
      {"Line580", "FedInstallments FedInstLabour; T2_7 Part1D"},
      {"T2Line560", "FedInstallments FedInst_PSB; S21_3 Part8PSB psb; T2_7 Part1D"},
      {"T2Line555", "T2_7 T2Line560; Comp5_2 T2_Line560"},
      {"Line641", "Comp5_2 T2_Line641"},
      {"Line550",
        "FedInstallments FedInst_Part1; S21_3 S21_3_17; T2_7 Part1D T2_7_48; Comp5_2 "
        "T2_Line550; Sum seeCalc1068"},
      {"Line602", "FedInstallments FedInst_PSB FedInst_Recapture; S21_3 S21_3_25; T2_7 Part1D"},
      {"T2_7_20", "T2_7 Line604"},
      {"T2_7_21", "T2_7 T2_7_23"},
      {"T2_7_22", "T2_7 T2_7_23"},
      {"T2_7_23", "T2_7 Line604"},
      {"Line604",
        "FedInstallments FedInst_Refundable; FTC_NB Line405_Line632; S21_3 S21_3_26; T2_7 "
        "Part1D"},
      {"Part1D", "T2_7 NBFTCRoom ITCPart1Tax Pt1TaxPayable"},
      {"T2_7_26", "T2_7 NBFTCRoom Part1E ITCPart1Tax"},
      {"Line608",
        "FedInstallments FedInst_Abatement; S21_3 S21_3_18; T2_7 NBFTCRoom Part1E ITCPart1Tax"},
      {"Line616",
        "FedInstallments FedInst_Manufacturing; S27 S27_42; T2_7 NBFTCRoom Part1E ITCPart1Tax"},
      {"Line620",
        "FedInstallments FedInst_Investment; S21_3 S21_3_19; T2_7 NBFTCRoom Part1E "
        "ITCPart1Tax"},
      {"Line624", "T2_7 Line620; Comp5_2 T2_Line624 T2_Line620"},
      {"Line632",
        "FedInstallments FedInst_BusForeign; S1 Diag_0210001; T2_6 T2_6_seeCalc512 "
        "seeCalc645; T2_7 BFTCRoom Part1E ITCPart1Tax"},
      {"Line636",
        "FedInstallments FedInst_BusForeign; S1 Diag_0210001; S27_4 S27Line2735; S27_6 "
        "S27_6_14; S27_8 S27_17G seeCalc555; S404 S404_Line_H; S440 seeCalc646; T2_6 T2_6_13; "
        "T2_7 Part1E ITCPart1Tax"},
      {"Line638", "S21_3 S21_3_32; T2_7 Part1E ITCPart1Tax"},
      {"Line639", "S21_3 S21_3_21 S21_3_33; T2_7 Part1E ITCPart1Tax"},
      {"Line640", "FedInstallments FedInst_Logging; S1 Diag_0210001; T2_7 Part1E ITCPart1Tax"},
      {"Line648", "T2_7 Part1E ITCPart1Tax; Comp5_2 T2_Line648"},
      {"Line652", "FedInstallments FedInst_InvestmentTax; T2_7 Part1E"},
      {"NBFTCRoom",
        "FTC_NB S21_ColEyeCalc; S21 S21_SmallBusAdj5 S21_SmallBusAdj4 S21_SmallBusAdj3 "
        "S21_SmallBusAdj2 S21_SmallBusAdj1; T2_7 BFTCRoom"},
      {"BFTCRoom", "S21 S21_BusAd5 S21_BusAd4 S21_BusAd3 S21_BusAd2 S21_BusAd1"},
      {"Part1E", "T2_7 Pt1TaxPayable"},
      {"ITCPart1Tax",
        "S31_11 S31Line660; S31_13 S31Line785; S31_4 S31Line260; S31_5 S31Line560; S31_8 "
        "S31Line885"},
      {"Pt1TaxPayable",
        "T2_8 Line700; S18 S18_11; T2_6 T2_6_21; Comp5_2 T2_Part1Tax; Sum seeCalc1066"},
     }},
    {"T2_8", 36, 112, 157, true,
     "Line726 Line705 seeUser1 Line799 Line795 Line798 S3ColumnITotal Line700 Line710 Line712 "
     "Line716 Line720 Line724 Line727 Line728 FederalTax Line760 Line770 Line780 Line784 "
     "Line788 Line792 Line796 Line797 Line800 Line801 Line808 Line812 Line840 TotalCredits "
     "Line894 T2Refund T2_8_31 T2Balance Line896 Tongue",
     {
      {"Line726", "BCR_3 seeCalc1121; T2_8 FederalTax"},
      {"Line705", "T2_8 FederalTax; Comp5_2 T2_Line705; T183 seeCalc202"},
      {"seeUser1", "Comp5_2 T2_Line725"},
      {"Line799", "T2_8 TotalCredits; Comp5_2 T2_Line799"},
      {"Line795", "T2_8 TotalCredits; Comp5_2 T2_Line795"},
      {"Line798", "T2_8 TotalCredits; Comp5_2 T2_Line798"},
      {"S3ColumnITotal", "S3_2 S3B_6; T2_6_2 RDTOHLineR"},
      {"Line700",
        "BCR_3 seeCalc815; S20_2 S20_2_1; T2_8 FederalTax; Comp5_2 T2_Line700; T183 T183_9"},
      {"Line710",
        "BCR_3 BCR_3_11; T2_1 Diag_0550070; T2_8 FederalTax; Comp5_2 T2_Line710; Sum "
        "seeCalc1062; T183 T183_12"},
      {"Line712", "BCR_3 BCR_3_12; T2_8 FederalTax; Comp5_2 T2_Line712; T183 T183_13"},
      {"Line716", "BCR_3 BCR_3_13; T2_8 FederalTax; Comp5_2 T2_Line716; T183 T183_14"},
      {"Line720", "BCR_3 BCR_3_14; S20_2 S20_2_1; T2_8 FederalTax; Comp5_2 T2_Line720; T183 T183_15"},
      {"Line724",
        "S510_2 S510Line334; T2_3 Line325; BCR_3 BCR_3_15; T2_8 FederalTax; Comp5_2 "
        "T2_Line325 T2_Line724; T183 T183_16"},
      {"Line727", "BCR_3 BCR_3_16; T2_8 FederalTax; Comp5_2 T2_Line727"},
      {"Line728", "BCR_3 BCR_3_17; T2_8 FederalTax; Comp5_2 T2_Line728; T183 T183_17"},
      {"FederalTax", "T2_8 Line770; Comp5_2 T2_TotalFederalTax"},
      {"Line760",
        "FedInstallments FedInst_ProvincialTax; BCR_3 BCR_3_18; T2_8 Line770; Comp5_2 "
        "T2_Line760; Sum seeCalc1061; T183 T183_18"},
      {"Line770", "T2_8 T2_8_31; System System_8; T183 seeCalc308"},
      {"Line780",
        "Diags4 Diags4_10; T2_6 T2_6_21; T2_8 TotalCredits; Comp5_2 T2_Line780; Sum "
        "seeCalc1065"},
      {"Line784",
        "FarmLosses Farm_PartIVtax8 Farm_PartIVtax4 Farm_PartIVtax6 Farm_PartIVtax2 "
        "Farm_PartIVtax9 Farm_PartIVtax7 Farm_PartIVtax3 Farm_PartIVtax5; S4N NC_PartIVtax8 "
        "NC_PartIVtax4 NC_PartIVtax6 NC_PartIVtax2 NC_PartIVtax9 NC_PartIVtax7 NC_PartIVtax3 "
        "NC_PartIVtax5; T2_8 TotalCredits; Comp5_2 T2_Line784; Sum seeCalc1064"},
      {"Line788", "T2_8 TotalCredits; Comp5_2 T2_Line788"},
      {"Line792", "Diags4 Diags4_10; T2_8 TotalCredits; Comp5_2 T2_Line792"},
      {"Line796", "Diags4 Diags4_10; T2_8 TotalCredits; Comp5_2 T2_Line796"},
      {"Line797", "Diags4 Diags4_10; T2_8 TotalCredits; Comp5_2 T2_Line797"},
      {"Line800",
        "Diags Diags_5 Diags_6; Diags4 Diags4_14; T2_8 TotalCredits; Comp5_2 T2_Line800; TP "
        "TP_1"},
      {"Line801", "Diags Diags_5; Diags4 Diags4_14; Comp5_2 T2_Line801"},
      {"Line808", "T2_8 TotalCredits; Comp5_2 T2_Line808"},
      {"Line812", "Diags4 Diags4_10; T2_8 TotalCredits; Comp5_2 T2_Line812"},
      {"Line840", "T2_8 TotalCredits; Comp5_2 T2_Line840"},
      {"TotalCredits", "T2_8 T2_8_31"},
      {"Line894",
        "FedInstallments FedInst_RefundTrans12 FedInst_RefundTrans11 FedInst_RefundTrans10 "
        "FedInst_RefundTrans9 FedInst_RefundTrans8 FedInst_RefundTrans7 FedInst_RefundTrans6 "
        "FedInst_RefundTrans5 FedInst_RefundTrans4 FedInst_RefundTrans3 FedInst_RefundTrans2 "
        "FedInst_RefundTrans1; T7B RefundInstallments"},
      {"T2Refund",
        "FedInstallments FedInst_RefundTrans12 FedInst_RefundTrans11 FedInst_RefundTrans10 "
        "FedInst_RefundTrans9 FedInst_RefundTrans8 FedInst_RefundTrans7 FedInst_RefundTrans6 "
        "FedInst_RefundTrans5 FedInst_RefundTrans4 FedInst_RefundTrans3 FedInst_RefundTrans2 "
        "FedInst_RefundTrans1; Letter_Client T2_LetterNil T2_LetterRefund seeScrLabel116; "
        "T2_8 Line894; T7B RefundInstallments; System System_12"},
      {"T2_8_31", "T2_8 T2Refund T2Balance; Comp5_2 T2_Balance"},
      {"T2Balance",
        "Letter_Client T2_LetterNil T2Letter_Balance seeFlexDoNotPrintLine45 seeScrLabel118; "
        "System System_10"},
      {"Line896", "T2_8 T2_8_40 T2_8_41"},
      {"Tongue", "T1044_2 T1044_2_33"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
