// Reference dependents tables of the identification form:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> identificationTables() {
  return {
    {"ID", 118, 443, 611, false,
     "ClientEmail T2Line290Yes WebT183Time WebT183Date ESignatureDateAndTime FYAfter18Yes "
     "InvestCorpNo InvestCorpYes RMI WebcontrolChangeTime WebcontrolChangeDate WebonlyNill "
     "Certifier IncorporationDate71 ValidExchangeRate exchangeRate L079 T2BeforeNo "
     "T2BeforeYes ControlChangeDateAndTime seeRadio1 seeRadio2 Line958 Line959 Line957 "
     "T2_8_48 Line955 Line956 Line954 ID_MiddleName Line951 Line950 ExemptCorporation "
     "T2_4TypeCorp T2_3_49 T2_3_50 Line294 Line291 T2_3_42 Line292 T2_3_44 T2_3_45 T2_3_46 "
     "Product1 PPercent1 Product2 PPercent2 sanUser36 Product3 PPercent3 Line299 Inactive "
     "T2_3_29 Line270Yes Line270No T2_1_53 T2_1_57 CCPC T2_1_56 T2_1_58 CorpOther BookCode "
     "BookCountry Line036 Line035 Books1 Books1a Line030 T2_1_39 Line028 MailCountry Mail4 "
     "Mail3 Line020 T2_1_21 Mail1 Mail2 Line023 IDLine017 IDLine018 IDLine016 IDLine015 "
     "IDLine011 IDLine012 AddressChanged T2_1_9 DateChanged typeCheckYes Exempt1491e "
     "Exempt1491j Exempt149Other T2_1_55 CharityYes Line82 Canadian Nonresident RCountry "
     "FinalReturn T2_1_41 FinalYear T2_1_37 Line072 T2_1_33 IncorporationDate Line070 T2_1_23 "
     "Line071 T2_1_26 Line067 T2_1_19 Line066 T2_1_17 ControlChange T2_1_11 ControlChanged "
     "NoofDaysi ID_HeadofficeYes ID_Preparer_Yes",
     {
      {"Line950",
        "AT1_2 Line097A; S74_3 S74Line200; S75_2 S75Line300; S78_3 S78_200; T2183_S89_2 "
        "seeCalc919; T2183_T2054_2 seeCalc919; T2_8 sanCalc66; T1044 sanCalc74; T183_2 "
        "seeUser6; T183_UHT_1 seeCalc1050; AlbertaConsent seeUser179; BCR_3 BCR_3_7; Diags4 "
        "Diags4_16; ID Certifier; S89a_1 S89_019; T106Sum_2 seeUser200; T1135_3 "
        "T1135_LastName; T2DD T2DD_seeUser21; T661 S32Line100; T666 seeCalc32; AuthPaperData "
        "LNameDE; RC59x RC59XLNameDE; RC59_2 RC59_2_36; T2002 T2002_1; S548 S548Line450"},
      {"Line951",
        "AT1_2 Line098A; S74_3 S74Line201; S75_2 S75Line301; S78_3 S78_205; T2183_S89_2 "
        "seeCalc918; T2183_T2054_2 seeCalc918; T2_8 sanCalc67; T183_2 seeUser7; T183_UHT_1 "
        "seeCalc1049; AlbertaConsent seeUser179; BCR_3 BCR_3_7; Diags4 Diags4_16; ID "
        "Certifier; S89a_1 S89_019; T106Sum_2 T106Certifier; T1135_3 seeUser162; T2DD DDName; "
        "T661 S32Line100; T666 seeCalc32; AuthPaperData FNameDE; RC59x RC59XFNameDE; RC59_2 "
        "RC59Part5Name; T1044 sanCalc74; T2002 T2002_1; S548 S548Line451"},
      {"ID_MiddleName", "S548 S548Line454"},
      {"sanUser36", "T2DD seeUser22; RC59x RC59x_seeUser26; RC59_2 seeUser41"},
      {"Certifier",
        "AT1_1 Line025A; Cert Cert_2; T661_8 T661_8_Line970; T661_9 S32Line165; T1044_2 "
        "NPOCertifier"},
      {"Line954",
        "AT1_2 Line099A; S74_3 S74Line202; S75_2 S75Line302; S78_3 S78_210; T2183_S89_2 "
        "seeCalc915; T2183_T2054_2 seeCalc915; T2_8 sanCalc107 sanCalc68; T183_2 seeUser8; "
        "T183_UHT_1 seeCalc1048; AlbertaConsent seeUser180; BCR_3 BCR_3_22; Diags4 Diags4_16; "
        "T106Sum_2 T106_2_72; T1135_3 seeUser163; T1044 sanCalc74; T1044_2 NPOPosition"},
      {"Line955",
        "AT1_2 AT1_101; S74_3 S74Line203; S75_2 S75Line303; S78_3 S78_215; T2183_S89_2 "
        "seeCalc920; T2183_T2054_2 seeCalc920; T183_2 seeCalc278; T183_UHT_1 seeCalc1051; "
        "AlbertaConsent seeUser182; BCR_3 BCR_3_25; Diags4 Diags4_16; FS_Compliation "
        "seeCalc1195; Letter_Client seeCalc716; Letter_Eng sanCalc471; Letter_NoticeReader "
        "seeScrLabel135; T1135_3 seeUser165; T2DD DDDate; T2_8 sanCalc107; T661_8 "
        "T661_8_Line975; T661_9 S32Line170; RC59_2 RC59Part5Date"},
      {"Line956",
        "AT1_2 AT1_103; S74_3 S74Line204; S75_2 S75Line304; S78_3 S78_220; T2183_S89_2 "
        "seeCalc921; T2183_T2054_2 seeCalc921; T2_8 sanCalc70; T1044 sanCalc75; T183_2 "
        "seeCalc277; T183_UHT_1 seeCalc1052; AlbertaConsent seeUser181; AT1_1 APhone; BCR_3 "
        "BCR_3_21; Diags4 Diags4_16; T106Sum_2 seeUser202; T1135_3 seeUser164; T2DD DDNumber; "
        "T661 T661_20; T666 seeCalc33; UHT2900_1 UHT_Phone; AuthPaperData "
        "AuthPaperData_seeUser40; RC59F RC59F_5; RC59x RC59x_seeUser27; RC59_2 seeUser42; "
        "T2002 T2002_2"},
      {"Line957", "AT1_1 Line025A APhone; Diags Diags_7; T2_8 sanCheck8; T1044 sanCalc75 sanCalc74"},
      {"T2_8_48", "Diags4 Diags4_17; ID Line957; T2_8 sanCheck9"},
      {"Line958",
        "T2_8 sanCalc71; AT1_1 Line025A; BCR_3 BCR_3_23; Diags4 Diags4_17; T661 S32Line100; "
        "T666 seeCalc32; T1044 sanCalc74; T2002 T2002_1"},
      {"Line959",
        "T2_8 sanCalc69; AT1_1 APhone; BCR_3 BCR_3_24; Diags Diags_7; Diags4 Diags4_17; "
        "S89a_1 S89_022; T661 T661_20; T666 seeCalc33; RC59F RC59F_5; T1044 sanCalc75; T2002 "
        "T2002_2"},
      {"ExemptCorporation",
        "AT1_2 AT1_2_58; S307_After S307_A_After; S322 S322_1H S322_A; S366 S366_7; S383 "
        "S383_6; S411 seeCalc872 seeCalc542; S427_After S427_7_After; S5 NSTax; S500 "
        "S500LineC; S550 S550Line210; S562_2 S562Line330; S564 S564Line320; S566 S566Line105; "
        "S568 S568Line105; S5_2 S5Line200 S5Line205 S5Line210; S5_3 S5Line215 S5Line220 "
        "S5Line221 S5Line225; S5_4 S5Line270; S5_5 S5Line230 S5Line235; S5_7 S5Line245 "
        "S5Line250 S5Line260; T2_7 Line550; T666 T666Eligible T666G1_yes; SRED_Worksheet "
        "S566PGI"},
      {"ValidExchangeRate",
        "AssociateWorkchart BusLimit_3 BusLimit_2 BusLimit_1; AT29_2 AB29Line128 AB29Line104; "
        "AT29_3 AB29Line208; AT2_2 AT2Linee seeCalc297; S322 S322_1K S322_1I; S322_2 "
        "S322_Part2_Col2_3 S322_Part2_Col2_2 S322_Part2_Col2_1; S346 seeCalc1245 seeCalc424; "
        "S346_2 seeCalc1211 seeCalc1214 seeUser16; S366 seeCalc314 seeCalc138; S411 "
        "seeCalc870 seeCalc543; S411_3 seeCalc850 seeCalc854 seeUser39; S49 S49Line425 "
        "S49Line495 S49_115 S49_117 S49_119; S500 seeCalc112 S500p2l2f; S525 S525_14; S566_2 "
        "S566_2_10 S566_2_12 S566Line405 S566Line410 S566Line415; S566_3 S566_3_4 S566_3_6 "
        "S566Line425 S566Line430 S566Line435 S566Line440; S56_1 S56_G; S7_2 S7_2_83 S7_2_100 "
        "S7_2_102 S7_2_104; SCH33_3 SCH33_3_3; T2_4 T2LineE2 T2LineE1 T2_417PIReductionG "
        "T2_417PIReduction Line410 Line415"},
      {"exchangeRate", "AT1_1 AT1Line43; ID Diag_Currency ValidExchangeRate; T2_1 Line079"},
      {"L079",
        "T2_1 Line079; AT1_1 AT1_1_JPN ABValidExchangeRate AT1Line43 AT1_1_28 AT1_1_29 "
        "AT1_1_30 AT1_1_31; ID L079Report Diag_Currency ValidExchangeRate"},
      {"CCPC",
        "T2_1 sanRadio33; S31_3 ITCQualified; S3A S3A_S55PGI S3A_S53PGI; S53 S53Line140 "
        "S53Line220; S562_2 S562Line300; S65_1 S65L100_Yes S65L100_No; T2_3 S53Line150Cond; "
        "T2_8 T2_8_41"},
      {"T2_4TypeCorp",
        "T2_4 T2Line417 Line400 Line405 Line410; T2_5 T2_5_1; T2_7 Line639; Comp5_2 "
        "T2_Line639"},
      {"CorpOther", "AT1_1 AT1_1_54; ID T2_4TypeCorp; T2_1 sanCalc97"},
      {"Canadian", "T2_1 sanRadio20; Diags SCCPCNotCdn; T2_4 substantive; T2_8 T2_8_62"},
      {"Nonresident",
        "T2_1 sanRadio19 T2_1_77 T2_1_84; BCR BCRLine1; Diags3 Diags3_17; ID Canadian; S20 "
        "S20Applicable; S5 S5Line100; S524 S524_47; S97 S97Line210; SCH33 SCH33_4; SCH33_2 "
        "T2147NR; TP TP_1; S548 S548_32"},
      {"T2Line290Yes", "Diags SCCPCNotCdn SCCPCNotprivate Diags_8; ID T2Line290No; T2_4 substantive"},
      {"Inactive", "Diags4 Diags4_34; G100 G100_NoPages; ID T2_3_29; T2_3 sanRadio41"},
      {"WebonlyNill", "ID Inactive; S141 S141Print"},
      {"NoofDaysi", "ABInstallments_1 seeCalc951; FedInstallments sanCalc456 FedInst_NoofDays"},
      {"ControlChanged",
        "T2_1 sanRadio2 DateAndTimeReport; AT1_1 AT1_1_22; Diags4 Diags4_4 Diags4_5 "
        "Diags4_12; ID T2_1_11"},
      {"Line070",
        "T2_1 sanRadio10 nodateofIncorporationDiag S101Diag noTyprOfOperationDiag FirstFiling "
        "T2_1_81 S101_1Error S101Error T2_1_83 T2_1_87 T2_1_91; Diags2 Diags2_2 Diags2_25; ID "
        "Line030 T2_1_23; S24 S2499; S506_5 RefPeriodStart; S550 S550_26; TP TP_1"},
      {"Line071",
        "T2_1 sanRadio12 DateAndTimeReport nodateofIncorporationDiag FirstFiling T2_1_81 "
        "S101_1Error S101Error AmalgamationDateError T2_1_87 T2_1_91; AT1_1 seeCheck29 "
        "AT1_1_52; ID Line030 T2_1_26; S24 ValidLine200 ValidAllBN300 S24_49 S24_57 S24_65 "
        "S24_73 S24_81 S24_89 S24_169; S506_5 RefPeriodStart; S53 S53Line230; S550 S550_26; "
        "TP TP_1"},
      {"IncorporationDate",
        "S341 NSEligible; T2_1 nodateofIncorporationDiag dateofIncorporationDiag T2_1_83; "
        "S548 S548Line120"},
      {"IncorporationDate71",
        "AT1_1 AT1_1_56; T2_1 nodateofIncorporationDiag dateofIncorporationDiag "
        "AmalgamationDateError"},
      {"FinalReturn", "T2_1 sanRadio18; AT1_1 AT1_1_50 AT1_1_65; ID T2_1_41; T1044 T1044_2"},
      {"AddressChanged",
        "T2_1 sanCheck6 mandatoryFilingandAddChanged AddressChange_Diag; Diags4 Diags4_44; ID "
        "T2_1_9; TP TP_1"},
      {"Line020",
        "Diags Diags_2; Diags4 Diags4_44; ID Error_RMI T2_1_21; T2_1 sanRadio30 "
        "mandatoryFilingandAddChanged AddressChange_Diag; TP TP_1; S548_2 S548Line510 "
        "S548Line530 S548Line550 S548Line560 S548_2_10"},
      {"Mail1", "Diags Diags_2; T2_1 T2Line021; S548_2 S548Line510"},
      {"Mail2",
        "AT1_1 Line012A AT1_1_12; T2_1 T2Line022; AT1_D AT1_D_19; Diags Diags_2; S548_2 "
        "S548Line530"},
      {"Line023", "AT1_1 Line013A; T2_1 T2Line023; S548_2 S548Line550"},
      {"Mail3", "AT1_1 Line014A; T2_1 T2Line025; Diags Diags_2; S548_2 S548Line560"},
      {"Line028", "AT1_1 Line017A; T2_1 T2Line028; Diags Diags_2; S548_2 S548_2_10"},
      {"IDLine016",
        "Letter_Eng seeCalc194; S89a_1 seeCalc707; T2054_1 seeCalc698; T2_1 HOProvince "
        "T2Line026; Invoice Invoice_10; S548 S548Line260"},
      {"IDLine017", "T2_1 T2Line027 HOCountry; Invoice Invoice_12; S548 S548Line270"},
      {"ID_Preparer_Yes",
        "ID ID_HeadofficePostal ID_Preparer_No; T2_1 T2Line036 T2Line038 T2Line037 T2Line035 "
        "T2Line032 T2Line031"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
