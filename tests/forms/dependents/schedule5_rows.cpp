// Reference dependents tables of Schedule 5:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule5Tables() {
  return {
    {"S5", 170, 329, 682, false,
     "seeFlexMesh493 S5Line100 S5Line003 S5_13 NfdTaxableIncome S5_18 S5Line103 S5_20 "
     "S5Line143 S5_22 S5_23 S5_35 S5Line004 S5_42 XOTaxableIncome S5_48 S5Line104 S5_50 "
     "S5Line144 S5_52 S5_53 S5_62 S5Line005 S5_70 PEITaxableIncome S5_75 S5Line105 S5_77 "
     "S5Line145 S5_79 S5_80 S5_89 S5Line007 S5_96 NSTaxableIncome S5_101 S5Line107 S5_103 "
     "S5Line147 S5_105 S5_106 S5_115 S5Line008 S5_121 NSOffshore S5_126 S5Line108 S5_128 "
     "S5Line148 S5_130 S5_131 S5_140 NSOSTax S5Line009 S5_146 NBTaxableIncome S5_151 "
     "S5Line109 S5_153 S5Line149 S5_155 S5_156 S5_165 S5Line011 S5_171 QUETaxableIncome "
     "S5_173 S5Line111 S5_175 S5Line151 S5_177 S5_178 S5Line013 S5_180 ONTaxableIncome S5_182 "
     "S5Line113 S5_184 S5Line153 S5_186 S5_187 S5_195 S5Line015 S5_198 ManTaxableIncome "
     "S5_203 S5Line115 S5_205 S5Line155 S5_207 S5_208 S5_217 S5Line017 S5_223 "
     "SSKTaxableIncome S5_228 S5Line117 S5_230 S5Line157 S5_232 S5_233 S5_242 S5Line019 "
     "S5_248 S5_250 S5Line119 S5_252 S5Line159 S5_254 AlbTaxableIncome S5Line021 S5_258 "
     "BCTaxableIncome S5_265 S5Line121 S5_267 S5Line161 S5_269 S5_270 S5_279 S5Line023 S5_285 "
     "YUKTaxableIncome S5_290 S5Line123 S5_292 S5Line163 S5_294 S5_295 S5_304 S5Line025 "
     "S5_311 NWTTaxableIncome S5_316 S5Line125 S5_318 S5Line165 S5_320 S5_321 S5_330 "
     "S5Line026 S5_337 NUTaxableIncome S5_342 S5Line126 S5_344 S5Line166 S5_346 S5_347 S5_356 "
     "S5Line027 S5_363 S5_365 S5Line127 S5_367 S5Line167 S5_369 ForeignTaxableIncome "
     "S5Line129 S5Line169 AllocIncome CdnTaxableIncome IncludeT2S5 S5_387 S5Line255 S5_393 "
     "S5Line100N S5_400 TIAllocation MultipleAlloc",
     {
      {"S5Line003", "S5 S5_18 S5_35 S5_416"},
      {"S5_13", "S5 S5Line003 MultipleAlloc"},
      {"NfdTaxableIncome",
        "S18_4 S18_4_10; S307_After seeCalc238_After S307_A_After; S5 AllocIncome"},
      {"S5_18", "S5 S5_20 S5_22"},
      {"S5Line103", "S5 seePageFunctionField2 S5_13 S5_20 S5Line129 S5_433; S63_5 S63Line2E"},
      {"S5_20", "S5 S5_23 S5_374"},
      {"S5Line143", "S5 seePageFunctionField2 S5_13 S5_22 S5Line169 S5_451; S63_5 S63Line2B"},
      {"S5_22", "S5 S5_23 S5_376"},
      {"S5_23", "S5 S5_35"},
      {"S5_35", "S5 NfdTaxableIncome"},
      {"seeFlexMesh493",
        "Diags4 Diags4_25; FTC_NB FTC_NB_15; S5_4 S5_4_46; S5_7 S5_7_41; T2_7 Line608; "
        "Comp5_2 T2_Line608"},
      {"S5Line100",
        "AT271 AT271_48; AT271_2 AT271_2_57; Diags BadAllocReg; S342_3 S342_3_9 S342_3_19 "
        "S342_3_29; S5 S5Line100report S5_393"},
      {"S5Line004", "S5 S5_48 S5_416; T2_8 Line750"},
      {"S5Line107",
        "S342 S342_15 S342_17; S5 S5_96 S5_103 S5Line129 S5_392 S5_433; S63_6 S63Line4E; "
        "SCH33 SCH33_41; SCH33_2 SCH33_2_40"},
      {"S5Line147",
        "S342 S342_20 S342_22; S5 S5_96 S5_105 S5Line169 S5_392 S5_451 S5_455; S63_6 "
        "S63Line4B; SCH33 SCH33_41; SCH33_2 SCH33_2_40"},
      {"S5Line108",
        "S342 S342_15 S342_17; S5 S5_121 S5_128 S5Line129 S5_392 S5_433; SCH33 SCH33_41; "
        "SCH33_2 SCH33_2_40"},
      {"S5Line148",
        "S342 S342_20 S342_22; S5 S5_121 S5_130 S5Line169 S5_392 S5_451; SCH33 SCH33_41; "
        "SCH33_2 SCH33_2_40"},
      {"NSOSTax", "S5_3 S5Line220"},
      {"S5Line013",
        "S5 S5_182 S5_195 S5_416; S506_5 S506_5_15; S510 S510_23; S566 S566_31 S566_33; T2_1 "
        "T2_1_91 T2_1_92; T661 T661_105 T661_107"},
      {"ONTaxableIncome",
        "FTC_NB FTC_NB_70; S18_2 S18_2_1; S5 AllocIncome; S500 S500LineA; S506_5 S506_5_15; "
        "S510_3 S510_3_12"},
      {"SSKTaxableIncome",
        "FTC_NB FTC_NB_88; S18_4 S18_4_46; S400 S400_34 S400_39; S411 seeCalc872 seeCalc542; "
        "S5 AllocIncome"},
      {"S5_242", "S404 S404_LineM_a S404_LineL_b; S5 SSKTaxableIncome"},
      {"S5Line119",
        "AT271 AT271_8 AT271_17 AT271_27 AT271_37; AT271_2 AT271_2_8 AT271_2_36; S5 "
        "seePageFunctionField11 S5_248 S5_252 S5Line129 S5_433; S63_3 seeCalc788 seeCalc793"},
      {"S5Line159",
        "AT271 AT271_10 AT271_19 AT271_29 AT271_39; AT271_2 AT271_2_2 AT271_2_10 AT271_2_17; "
        "S5 seePageFunctionField11 S5_248 S5_254 S5Line169 S5_451; S63_3 seeCalc794 "
        "seeCalc797"},
      {"S5Line021", "S5 S5_265 S5_279 S5_416; T661 seePageFunctionField10"},
      {"BCTaxableIncome",
        "Diags4 Diags4_22; FTC_NB FTC_NB_106; S18_4 S18_4_53; S427_After S427_7_After; S5 "
        "S5_376 AllocIncome"},
      {"YUKTaxableIncome",
        "FTC_NB FTC_NB_115; S18_4 S18_4_67; S27 seePageFunctionField27; S443 S443LineA1; S5 "
        "AllocIncome"},
      {"S5Line127",
        "AT2 AT2_12; AT271 AT271_6; AT271_2 AT271_2_53; S342 S342_17 S342_19; S5 S5_363 "
        "S5_367 S5Line129 S5_433"},
      {"S5Line167",
        "AT2 AT2_13; AT271 AT271_7; AT271_2 AT271_2_54; S342 S342_22 S342_24; S5 S5_363 "
        "S5_369 S5Line169 S5_451"},
      {"ForeignTaxableIncome",
        "S346 S346_22; S443 S443_23; S5 AllocIncome CdnTaxableIncome; SCH33_2 S33Line610"},
      {"S5Line129",
        "AT271 AT271_4; AT271_2 AT271_2_9 AT271_2_37 AT271_2_50; Diags Diags_27; S342 S342_17 "
        "S342_19; S361 S361_22; S5 S5_20 S5_50 S5_77 S5_103 S5_128 S5_153 S5_175 S5_184 "
        "S5_205 S5_230 S5_252 S5_267 S5_292 S5_318 S5_344 S5_367 IncludeT2S5 TIAllocation; "
        "S506_5 S506_5_15; S63_2 seeCalc744 seeCalc742 seeCalc752 seeCalc753; S63_3 "
        "seeCalc768 seeCalc769 seeCalc788 seeCalc789; S63_5 S63Line3F S63Line2F; S63_6 "
        "S63Line5F S63Line4F"},
      {"S5Line169",
        "AT271 AT271_5 AT271_20 AT271_30 AT271_40; AT271_2 AT271_2_3 AT271_2_11 AT271_2_18 "
        "AT271_2_51; Diags Diags_27; S342 S342_22 S342_24; S361 S361_25; S5 S5_22 S5_52 S5_79 "
        "S5_105 S5_130 S5_155 S5_177 S5_186 S5_207 S5_232 S5_254 S5_269 S5_294 S5_320 S5_346 "
        "S5_369 IncludeT2S5 TIAllocation; S63_2 seeCalc740 seeCalc738 seeCalc755 seeCalc756 "
        "seeCalc758; S63_3 seeCalc779 seeCalc781 seeCalc794 seeCalc796; S63_5 S63Line3C "
        "S63Line2C; S63_6 S63Line5C S63Line4C"},
      {"AllocIncome", "T2_8 Line760"},
      {"CdnTaxableIncome",
        "FTC_NB FTC_NB_15; S21_2 S21_2_134; S307_After S307_F_After seeCalc218_After; S322 "
        "seeCalc1254 seeCalc209 S322_1M S322_H; S341 S341_6; S366 S366_16; S383 seeCalc116; "
        "S404 S404_LineM_b S404_LineL_c; S411 seeCalc873 seeCalc875; S427_After "
        "BCLineJ1_After seeCalc525_After; S461 seeCalc219 S461_F; S481 seeCalc216x S481_F; "
        "S500 S500p2l2j S500_CdnTaxableIncome; S502_2 S502_2_11 S502_2_20; T2_7 Line608; "
        "Comp5_2 T2_Line608"},
      {"IncludeT2S5", "S5 S5_387; S5Front S5Print; T2_2 Line205"},
      {"S5_387",
        "S5_2 S5_2_41; S5_3 S5_3_47; S5_4 S5_4_48; S5_5 S5_5_50; S5_6 S5_6_34; S5_7 S5_7_42"},
      {"S5Line255", "S5 S5_469 S5_470; T2_8 Line760 Line812"},
      {"S5_393", "S5 S5Line100N"},
      {"S5Line100N", "Diags4 Diags4_24 Diags4_25; S5 S5_400 TIAllocation"},
      {"S5_400", "S5 TIAllocation"},
      {"TIAllocation",
        "S5 S5_23 S5_53 S5_80 S5_106 S5_131 S5_156 S5_178 S5_187 S5_208 S5_233 "
        "AlbTaxableIncome S5_270 S5_295 S5_321 S5_347 ForeignTaxableIncome; S506_5 S506_5_15"},
      {"MultipleAlloc", "AT100 AT100_56; Diags4 Diags4_26"},
     }},
    {"S5_2", 35, 70, 105, false,
     "S5Line524 S5Line506 S5Line508 S5Line522 IncludeS5NLPE S5Line504 S5Line200 S5Line205 "
     "S5_2_4 S5_2_5 S5_2_6 S5_2_7 S5Line500 S5Line891 S5Line501 NFFTCLimit S5Line505 "
     "S5Line507 S5_2_17 S5LineC1 S5_2_19 S5LineD1 S5Line520 S5Line521 S5Line821 S5_2_24 "
     "S5Line209 S5Line210 S5Line528 PEFTCLimit S5Line530 S5_2_35 S5Line214 ProvTaxa S5_2_41",
     {
      {"S5Line200", "S304_1 S304_Line2C; S5_2 IncludeS5NLPE S5_2_4 S5_2_41"},
      {"S5Line500", "S303_1 S303_Line160; S304_1 S304_Line2C; S5_2 NFFTCLimit S5_2_17 S5_2_41"},
      {"S5Line891", "Diags Diags_9; S1 S1Line114; S5_2 S5_2_5 S5_2_6 S5_2_7 S5_2_41"},
      {"S5LineD1", "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_2 S5_2_41"},
      {"S5_2_24", "FedInstallments FedInst_OtherCredits; S5_2 S5Line209 S5_2_41"},
      {"S5Line209", "S18_4 S18Line210XO S18Line210NF; S5_2 IncludeS5NLPE ProvTaxa S5_2_41"},
      {"S5Line214",
        "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_2 IncludeS5NLPE ProvTaxa "
        "S5_2_41"},
      {"ProvTaxa", "S5 S5Line255; S5_2 S5_2_39; S5_7 S5_7_38"},
     }},
    {"S5_3", 39, 61, 100, false,
     "S5Line222 seeCalc47 S5Line563 S5Line562 S5Line569 S5Line839 S5Line568 S5Line578 "
     "IncludeS5NSNB S5Line215 S5Line220 S5Line221 S5_3_5 S5Line550 NSFoodBank S5Line893 "
     "S5Line554 NSFTCLimit S5Line556 S5Line834 S5_3_16 S5LineC3 S5Line566 S5Line567 S5Line838 "
     "S5_3_23 S5Line224 S5Line225 S5Line573 S5_3_27 S5Line576 NBFTCLimit S5_3_36 S5LineC4 "
     "S5Line597 S5_3_41 S5Line229 ProvTaxb S5_3_47",
     {
      {"S5Line569", "Diags Diags_284; Diags4 AttachADoc; S5_3 S5_3_23 S5_3_47"},
      {"S5Line215", "S5_3 IncludeS5NSNB S5_3_5 S5_3_47"},
      {"S5_3_5", "S5_3 NSFoodBank NSFTCLimit S5Line556 S5LineC3 S5_3_47"},
      {"S5LineC3", "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_3 seeCalc47 S5_3_47"},
      {"S5_3_27", "S367_1 S367Line150; S5_3 NBFTCLimit S5LineC4 S5_3_47"},
      {"S5Line576", "S367_1 S367Line150; S5_3 S5_3_36 S5_3_47"},
      {"ProvTaxb", "S5 S5Line255; S5_3 S5_3_45; S5_7 S5_7_38"},
     }},
    {"S5_4", 41, 68, 113, false,
     "S5Line474 S5Line472 S5Line270 S5Line402 S5_4_5 S5Line276 S5Line277 S5_4_10 S5LineC6 "
     "S5Line406 S5Line408 ONFTCLimit S5Line281 S5Line410 S5Line415 S5ONTaxPrePTC S5_4_20 "
     "S5LineE6 S5Line416 S5LineF6 S5Line420 S5Line418 S5LineG6 S5Line278 S5Line280 S5_4_29 "
     "S5LineI6 S5Line450 S5Line452 S5Line456 S5Line458 S5Line460 S5Line462 S5Line466 "
     "S5Line468 S5Line470 S5LineJ6 IncludeS5ON ProvTaxc S5_4_48 S5Line290",
     {
      {"S5LineC6", "S506_6 S506_6_14; S5_4 ONFTCLimit S5ONTaxPrePTC S5LineE6 S5_4_48"},
      {"S5Line408", "S1 Diag_0210001; S506_6 S506_6_18; S5_4 S5ONTaxPrePTC S5_4_20 S5_4_48"},
      {"S5ONTaxPrePTC", "S525 S525_17; S5_4 S5_4_48"},
      {"S5LineE6", "S508_3 S508LineU; S5_4 S5LineF6 S5_4_48"},
      {"S5LineF6", "S510_3 S510_3_10; S510_4 S510_4_15 S510_4_21; S5_4 S5Line420 S5LineG6 S5_4_48"},
      {"S5LineG6", "S18_2 S18_2_12; S5_4 S5LineI6 S5_4_48"},
      {"S5Line280", "Diags Diags_30; S20_2 S20_2_2; S5_4 S5_4_29 S5_4_48"},
      {"S5LineI6", "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_4 S5_4_48 S5Line290"},
      {"S5LineJ6",
        "FedInstallments FedInst_OtherCredits; S18_2 S18_2_13; S510_4 S510_4_22; S5_4 S5_4_48 "
        "S5Line290"},
      {"S5Line290", "S5_4 IncludeS5ON ProvTaxc S5_4_48"},
      {"ProvTaxc", "S5 S5Line255; S5_4 S5_4_45 S5_4_46; S5_7 S5_7_38"},
     }},
    {"S5_5", 43, 82, 126, false,
     "S5Line329 S5Line324 SkTaxOtherwise S5Line887 S5Line327 S5Line602 IncludeS5MBSK "
     "s5_5_Line609 S5Line611 S5Line230 S5Line601 MBFTCLimit S5Line607 S5Line605 S5Line606 "
     "S5Line608 S5_5_10 S5LineC7 S5_5_13 S5_5_14 S5Line619 S5Line622 S5Line620 S5_5_12 "
     "S5Line621 S5LineD7 S5Line234 S5Line235 S5Line624 S5Line890 S5Line626 S5Line625 "
     "SKFTCLimit S5Line631 S5_5_36 S5LineC8 S5Line641 S5Line644 S5Line645 S5_5_44 S5Line239 "
     "ProvTaxd S5_5_50",
     {
      {"SkTaxOtherwise", "S403_2 S403Line160; S403_4 S403Line170"},
      {"s5_5_Line609", "S381_2 S381Line160; S391 S391Line140; S5_5 S5_5_10"},
      {"S5Line230",
        "S381_2 seeCalc73 S381Line160; S390 S390Line220; S391 S391Line140; S5_5 IncludeS5MBSK "
        "MBFTCLimit S5LineC7 S5_5_50"},
      {"S5LineC7",
        "FedInstallments FedInst_ProvincialTax; S18_3 S18_3_13; S20_2 S20_2_2; S5_5 S5Line234 "
        "S5_5_50"},
      {"S5LineD7", "FedInstallments FedInst_OtherCredits; S18_3 S18_3_14; S5_5 S5Line234 S5_5_50"},
      {"S5Line235", "S400 S400_43; S5_5 SkTaxOtherwise IncludeS5MBSK SKFTCLimit S5LineC8 S5_5_50"},
      {"S5Line624", "S400 S400_44; S5_5 SkTaxOtherwise SKFTCLimit S5_5_36 S5_5_50"},
      {"S5Line890", "Diags Diags_9; S1 S1Line114; S5_5 S5Line624"},
      {"S5Line626", "S400 S400_44; S5_5 SkTaxOtherwise S5_5_36 S5_5_50"},
      {"S5Line625", "S400 S400_44; S5_5 SkTaxOtherwise S5_5_36 S5_5_50"},
      {"S5Line631", "S400 S400_44; S5_5 S5_5_36 S5_5_50"},
      {"ProvTaxd", "S5 S5Line255; S5_5 S5_5_49; S5_7 S5_7_38"},
     }},
    {"S5_6", 30, 39, 68, false,
     "S5Line685 S5Line681 S5Line680 S5Line240 S5Line241 S5_6_4 S5Line650 BCFTCLimit S5Line651 "
     "BCFarmerFood S5Line656 S5Line880 S5Line881 S5Line882 S5_6_19 S5LineC10 S5Line670 "
     "S5Line671 S5Line672 S5Line673 S5Line659 S5Line674 S5Line665 S5Line886 S5Line679 S5_6_29 "
     "S5Line244 IncludeBCS5 ProvTaxe S5_6_34",
     {
      {"S5Line240", "T666_2 BCSRED_Part5LineO; S5_6 S5_6_4 IncludeBCS5 S5_6_34"},
      {"S5Line656", "Diags Diags_285; S5_6 BCFarmerFood S5_6_19 S5_6_34"},
      {"S5LineC10", "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_6 S5Line244 S5_6_34"},
      {"S5_6_29", "FedInstallments FedInst_OtherCredits; S5_6 S5Line244 S5_6_34"},
      {"ProvTaxe", "S5 S5Line255; S5_6 S5_6_33; S5_7 S5_7_38"},
     }},
    {"S5_7", 38, 57, 102, false,
     "seeLabel295 S5Line696 seeCalc301 S5Line699 IncludeS5YTNT S5Line245 S5_7_4 S5_7_5 "
     "S5Line675 S5Line897 S5Line676 YKFTCLimit S5Line677 S5_7_11 S5LineC11 S5Line698 "
     "S5Line249 S5Line250 S5_7_16 S5_7_17 S5Line700 S5Line898 S5Line701 NTFTCLimit S5_7_23 "
     "S5Line254 S5Line260 S5_7_26 S5_7_27 S5Line725 S5Line899 S5Line730 NVFTCLimit S5_7_34 "
     "S5Line264 S5_7_38 ProvTaxf S5_7_42",
     {
      {"seeLabel295", "S5_2 S5_2_39; S5_3 S5_3_45; S5_4 S5_4_45; S5_5 S5_5_49; S5_6 S5_6_33"},
      {"seeCalc301", "FedInstallments FedInst_OtherCredits; S5_7 S5Line249"},
      {"S5Line245", "S5_7 IncludeS5YTNT YKFTCLimit S5LineC11 S5_7_42"},
      {"S5Line897", "Diags Diags_9; S1 S1Line114; S5_7 S5_7_4 S5_7_5 S5Line675 S5_7_42"},
      {"S5Line254",
        "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_7 IncludeS5YTNT ProvTaxf "
        "S5_7_42"},
      {"S5Line264",
        "FedInstallments FedInst_ProvincialTax; S20_2 S20_2_2; S5_7 IncludeS5YTNT ProvTaxf "
        "S5_7_42"},
      {"S5_7_38", "S5_7 S5_7_42"},
      {"ProvTaxf", "S5 S5Line255; S5_7 S5_7_38 S5_7_41"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
