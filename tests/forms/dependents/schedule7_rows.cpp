// Reference dependents tables of Schedule 7:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule7Tables() {
  return {
    {"S7", 24, 46, 76, true,
     "S7Line032SInv WebS7OtherPropertyLosses WebS7RealPropertyLosses WebS7OtherPropertyIncome "
     "WebS7RealPropertyincome S7Line002 S7Line012 S7Line022 S7_10 S7_12 S7Line032 S7Line042 "
     "S7Line052 S7Line062 S7Line072 S7_24 S7_26 S7_28 S7Line082 AggInvestmentIncome "
     "AlbertaABI S7_49 IncludeT2S7 PrintS7",
     {
      {"S7Line032SInv", "S7_WorkChart S7Line032DE"},
      {"WebS7OtherPropertyLosses", "S7 seeCalc227x; S7_WorkChart S7Line082DE"},
      {"WebS7RealPropertyLosses", "S7 seeCalc227x; S7_WorkChart S7Line082DE"},
      {"WebS7OtherPropertyIncome", "S7_WorkChart S7Line032DE"},
      {"WebS7RealPropertyincome", "S7_WorkChart S7Line032DE"},
      {"S7Line002", "S7 Diag200207 S7_12 IncludeT2S7; S7_WorkChart S7_705DE"},
      {"S7Line012", "S7 seeCalc225x S7_10 S7_49; S7_WorkChart S7_710DE"},
      {"S7Line022", "S7 seeCalc225x S7_10 S7_49"},
      {"S7_10", "S7 S7_12"},
      {"S7_12", "S7 S7_28"},
      {"S7Line032",
        "ID S7Error; S7 S7_PropertyIncomeError Diag200207 seeCalc230x S7_26 S7_49 IncludeT2S7 "
        "S7_63; S7_4 S7AmountO"},
      {"S7Line042", "S7 seeCalc227x S7_24 S7_49; S7_4 S7AmountO"},
      {"S7Line052", "S7 seeCalc227x S7_24 S7_49; S7_4 S7AmountO"},
      {"S7Line062", "S7 seeCalc227x S7_24 S7_49"},
      {"S7Line072", "S7 seeCalc227x S7_24 S7_49"},
      {"S7_24", "S7 S7_PropertyIncomeError seeCalc230x S7_26 S7_63"},
      {"S7_26", "S7 S7_28"},
      {"S7_28", "S7 AggInvestmentIncome"},
      {"S7Line082", "S7 Diag200207 AggInvestmentIncome S7_49 IncludeT2S7; S7_4 S7AmountO"},
      {"AggInvestmentIncome",
        "T2_6 Line440 NextYearLine140_S54; S404 S404_LineG; S7 S7_49; T2_4 "
        "seePageFunctionField8; T2_7 T2_7_20"},
      {"AlbertaABI", "Diags Diags_50; T2_4 Line400Alberta"},
      {"S7_49", "S7 seeFunctionField1"},
      {"IncludeT2S7",
        "S7 Diag200207 S7_1 PrintS7; S7_1a PrintS7_1; S7_1b PrintS7_1b; S7_5 PrintS7_5; S7_6 "
        "PrintS7_8; T2_2 T2_2_67 Line207; T2_4 Line400"},
      {"PrintS7", "S7_2 S7_2_96; S7_3 s7_3Print; S7_4 s7_4Print"},
     }},
    {"S7_1a", 29, 38, 54, false,
     "s7_2w1 ForInvestmentIncome S7Line069 S7_27 S7_25 S7_23 S7Line059 ForDividendIncome "
     "S7Line029 S7_11 S7Line019 S7Line009 S7Line001 S7Line745 S7Line741 S7Line740 S7LineI "
     "S7LineH S7LineHa S7LineG S7LineGa S7Line735 S7Line730 S7Line725 S7Line720 S7Line715 "
     "S7LineF S7Line710 S7Line705",
     {
      {"s7_2w1", "S7 S7_FPropertyIncomeError"},
      {"ForInvestmentIncome", "T2_6 Line445; S7 S7_49 S7_53 S7_61"},
      {"S7Line069", "S7 S7_49 S7_53; S7_1a ForInvestmentIncome"},
      {"S7_23", "S7 S7_62; S7_1a seeCalc222x S7_25"},
      {"S7Line059", "S7 S7_49 S7_53; S7_1a s7_2w1 S7_23"},
      {"ForDividendIncome", "S7 S7_49 S7_53; S7_1a s7_2w1 S7_23"},
      {"S7Line029", "S7 S7_49 S7_53; S7_1a s7_2w1 S7_23"},
      {"S7Line019", "S7 S7_FPropertyIncomeError S7_49 S7_53 S7_62; S7_1a seeCalc222x S7_25"},
      {"S7Line001", "S7 S7_49 S7_53; S7_1a S7_11"},
      {"S7Line009", "S7 S7_49 S7_53; S7_1a S7_11"},
      {"S7Line745", "S7_1a Line417"},
     }},
    {"S7_2", 138, 172, 376, false,
     "SpecifiedPartnerIncome_ArgumentNUM SpecifiedPartnerIncome_ArgumentSTR seeCalc45 "
     "seeCalc46 seeCalc48 seeCalc49 seeCalc50 S7_Line336_1 S7_Line336_2 S7_Line336_3 "
     "S7_Line336_4 S7_Line336_5 S7_Line335_1 S7_Line335_2 S7_Line335_3 S7_Line335_4 "
     "S7_Line335_5 S7_Line311_5 S7_Line311_5DE S7_Line311_4 S7_Line311_4DE S7_Line311_3 "
     "S7_Line311_3DE S7_Line311_2 S7_Line311_2DE S7_Line311_1 S7_Line311_1DE PFYStart1 "
     "PFYEnd1 PFYStart2 PFYEnd2 PFYStart3 PFYEnd3 PFYStart4 PFYEnd4 PFYStart5 PFYEnd5 "
     "S7Line390 S7Line400 S7Line380 S7_2_77 S7Line370 S7_2_43 S7_2_49 S7_2_55 S7_2_61 S7_2_67 "
     "S7Line360 S7_2_42 S7_2_48 S7_2_54 S7_2_60 S7_2_66 S7Line385 S7_2_41 S7_2_47 S7_2_53 "
     "S7_2_59 S7_2_65 S7_2_40 S7_2_46 S7_2_52 S7_2_58 S7_2_64 S7_2_39 S7_2_45 S7_2_51 S7_2_57 "
     "S7_2_63 S7Line350 S7_2_38 S7_2_44 S7_2_50 S7_2_56 S7_2_62 S7_2_33 S7_2_34 S7_2_27 "
     "S7_2_28 S7_2_21 S7_2_22 S7_2_15 S7_2_16 S7_2_9 S7_2_10 Partnership5 Partnership4 "
     "Partnership3 Partnership2 Partnership1 WebS7OtherPropertyIncomeF "
     "WebS7RealPropertyincomeF WebS7OtherPropertyLossesF WebS7RealPropertyLossesF "
     "PartnersPage S7_2_83 S7_2_91 PartnerLosses S7_2_100 S7_2_102 S7_2_104 S7_2_105 S7_2_107 "
     "S7_2_108 S7_2_109 S7_2_110 S7_2_111 S7_2_112 S7_2_113 S7_2_117 S7_2_118 S7_2_119 "
     "S7_2_120 S7_2_121 S7_2_122 S7_2_123 S7_2_125 S7_2_126 S7_2_127 S7_2_128 S7_2_129 "
     "S7_2_130 S7_2_131 S7_2_132 S7_2_134 S7_2_135 S7_2_136 S7_2_137 S7_2_138 S7_2_139 "
     "S7_2_140 S7_2_141 S7_2_143 ABLine360 ABLine400 ABLine450 S7_2_114 S7_2_116",
     {
      {"SpecifiedPartnerIncome_ArgumentNUM",
        "S7_2 S7_Line336_1 S7_Line336_2 S7_Line336_3 S7_Line336_4 S7_Line336_5 S7_Line335_1 "
        "S7_Line335_2 S7_Line335_3 S7_Line335_4 S7_Line335_5 S7_Line311_5DE S7_Line311_4DE "
        "S7_Line311_3DE S7_Line311_2DE S7_Line311_1DE S7_2_40 S7_2_46 S7_2_52 S7_2_58 S7_2_64 "
        "S7_2_38 S7_2_44 S7_2_50 S7_2_56 S7_2_62 S7_2_33 S7_2_34 S7_2_27 S7_2_28 S7_2_21 "
        "S7_2_22 S7_2_15 S7_2_16 S7_2_9 S7_2_10"},
      {"SpecifiedPartnerIncome_ArgumentSTR",
        "S7_2 RepPartnership5 RepPartnership4 RepPartnership3 RepPartnership2 RepPartnership1 "
        "Partnership5 Partnership4 Partnership3 Partnership2 Partnership1"},
      {"seeCalc45",
        "S322_2 S322_Part2_Col2_1; S346_2 seeCalc1211; S411_3 seeCalc850; S7_2 S7_2_43 "
        "S7_2_42"},
      {"seeCalc46",
        "S322_2 S322_Part2_Col2_2; S346_2 seeCalc1214; S411_3 seeCalc854; S7_2 S7_2_49 "
        "S7_2_48"},
      {"seeCalc48",
        "S322_2 S322_Part2_Col2_3; S346_2 seeUser16; S411_3 seeUser39; S7_2 S7_2_55 S7_2_54"},
      {"seeCalc49", "S7_2 S7_2_61 S7_2_60"},
      {"S7_Line336_1", "S7_2 seeCalc45 PFYStart1 PFYEnd1"},
      {"S7_2_39",
        "S322_2 S322_Part2_Col1_1; S346_2 seeCalc1210; S411_3 seeCalc849; S7_2 S7_2_43 "
        "S7_2_42 S7Line350 S7_2_91 S7_2_107 ABLine385"},
      {"S7_2_45",
        "S322_2 S322_Part2_Col1_2; S346_2 seeCalc1228; S411_3 seeCalc853; S7_2 S7_2_49 "
        "S7_2_48 S7Line350 S7_2_91 ABLine385 S7_2_116"},
      {"S7_2_51",
        "S322_2 S322_Part2_Col1_3; S346_2 seeUser15; S411_3 seeUser38; S7_2 S7_2_55 S7_2_54 "
        "S7Line350 S7_2_91 S7_2_125 ABLine385"},
      {"S7_2_57", "S7_2 S7_2_61 S7_2_60 S7Line350 S7_2_91 S7_2_134 ABLine385"},
      {"S7Line350", "S7_2 S7_2_71; S7_4 S7_2_84; T2_3 Partners"},
      {"S7Line370", "S322_2 S322_2J; S346_2 seeCalc1219; S411_3 seeCalc859; S7_2 S7_2_77 S7_2_71"},
      {"S7Line380",
        "S322_2 S322_2K; S346_2 seeCalc1220; S411_3 seeCalc860; S7_2 S7_2_77 S7_2_71; S7_4 "
        "S7_2_85"},
      {"S7Line390", "S7_2 S7Line400 S7_2_71 ABLine400"},
      {"S7Line400", "S7 seeFunctionField1 Diag200207 IncludeT2S7; S7_2 S7_2_71; S7_4 S7_2_87"},
      {"S7_2_114", "S7_2 ABLine385 S7_2_116"},
      {"ABLine360", "S7_2 ABLine400"},
      {"ABLine400", "S7_2 ABLine450"},
      {"ABLine450", "S7 S7_45 AlbertaABI"},
      {"Partnership1", "S7_2 nS7Partners S7_2_149"},
      {"WebS7OtherPropertyIncomeF", "S7_WorkChart S7Line019DE"},
      {"WebS7RealPropertyincomeF", "S7_WorkChart S7Line019DE"},
      {"WebS7OtherPropertyLossesF",
        "S7_1a S7_23; S7_WorkChart S7Line540DE S7Line530DE S7Line069DE; S7_1b S7_23"},
      {"WebS7RealPropertyLossesF",
        "S7_1a S7_23; S7_WorkChart S7Line540DE S7Line530DE S7Line069DE; S7_1b S7_23"},
      {"PartnersPage", "S7 LastPartnersPage"},
      {"S7_2_83",
        "S7_2 S7_2_41 S7_2_47 S7_2_53 S7_2_59 S7_2_65; SpecifiedPartnerIncome_workchart "
        "Partnership_Limit"},
     }},
    {"S7_3", 34, 34, 100, false,
     "AssignerTable_ArgumentNUM AssignerTable_ArgumentSTR AssigneeTable_ArgumentNUM "
     "AssigneeTable_ArgumentSTR S7_Line436_1 S7_Line436_2 S7_Line435_3 S7_Line436_3 "
     "S7_Line435_2 S7_Line435_1 S7_Line436_5 S7_Line435_5 S7_Line436_4 S7_Line435_4 "
     "S7_Line416_1 S7_Line416_2 S7_Line416_5 S7_Line416_4 S7_Line416_3 S7_Line415_1 "
     "S7_Line415_5 S7_Line415_4 S7_Line415_3 S7_Line415_2 S7_Line430_5 S7_Line430_4 "
     "S7_Line430_3 S7_Line430_2 S7_Line430_1 S7_Line410_5 S7_Line410_4 S7_Line410_3 "
     "S7_Line410_2 S7_Line410_1",
     {
      {"AssignerTable_ArgumentNUM",
        "S7_3 S7_Line436_1 S7_Line436_2 S7_Line435_3 S7_Line436_3 S7_Line435_2 S7_Line435_1 "
        "S7_Line436_5 S7_Line435_5 S7_Line436_4 S7_Line435_4 S7Line440_5 S7Line440_4 "
        "S7Line440_3 S7Line440_2 S7Line440_1"},
      {"AssignerTable_ArgumentSTR",
        "S7_3 RepS7_Line426_5 RepS7_Line426_4 RepS7_Line426_3 RepS7_Line426_2 RepS7_Line426_1 "
        "S7_Line430_5 S7_Line430_4 S7_Line430_3 S7_Line430_2 S7_Line430_1 S7_Line426_5 "
        "S7_Line426_4 S7_Line426_3 S7_Line426_2 S7_Line426_1"},
      {"AssigneeTable_ArgumentNUM",
        "S7_3 S7_Line416_1 S7_Line416_2 S7_Line416_5 S7_Line416_4 S7_Line416_3 S7_Line415_1 "
        "S7_Line415_5 S7_Line415_4 S7_Line415_3 S7_Line415_2 S7Line420_5 S7Line420_4 "
        "S7Line420_3 S7Line420_2 S7Line420_1"},
      {"AssigneeTable_ArgumentSTR",
        "S7_3 RepS7_Line406_5 RepS7_Line406_4 RepS7_Line406_3 RepS7_Line406_2 RepS7_Line406_1 "
        "S7_Line412_5 S7_Line412_4 S7_Line412_3 S7_Line412_2 S7_Line412_1 S7_Line411_5 "
        "S7_Line411_4 S7_Line411_3 S7_Line411_2 S7_Line411_1 S7_Line410_5 S7_Line410_4 "
        "S7_Line410_3 S7_Line410_2 S7_Line410_1 S7_Line406_5 S7_Line406_4 S7_Line406_3 "
        "S7_Line406_2 S7_Line406_1"},
      {"S7_Line415_1", "S7_2 PFYStart1"},
      {"S7_Line416_1", "S7_2 PFYEnd1"},
      {"S7_Line435_1", "S7_2 PFYStart1"},
      {"S7_Line436_1", "S7_2 PFYEnd1"},
      {"S7_Line410_1", "S7_3 S7_Line410rep_1"},
     }},
    {"S7_4", 40, 78, 104, false,
     "seeCalc52 S7Line625 S7Line615 S7Line620_5 S7Line610_5 S7Line600_5 S7Line620_4 "
     "S7Line610_4 S7Line600_4 S7Line620_3 S7Line610_3 S7Line600_3 S7Line620_2 S7Line610_2 "
     "S7Line600_2 S7Line620_1 S7Line610_1 S7Line600_1 seeCalc51 S7Line540 S7Line450 S7_2_87 "
     "S7LineM S7_2_85 S7_2_84 seeCalc42 S7Line530 S7Linevb S7Linej S7Linek CanadianABI "
     "S7Linep S7_44 S7LineR S7_40 S7Line520 ForeignIncome S7AmountO S7_37 S7_35",
     {
      {"seeCalc52", "S322_2 S322_2E; S346 seeCalc1204; S411_3 seeCalc514"},
      {"S7Line625",
        "S322 S322_1I; S346 seeCalc424; S411 seeCalc543; S7 seeFunctionField1 Diag200207 "
        "IncludeT2S7; S7_4 seeCalc52 CanadianABI"},
      {"S7Line615", "S7 seeFunctionField1 Diag200207 IncludeT2S7; S7_4 seeCalc51 seeCalc42"},
      {"S7Line620_1", "S7_4 S7Line625"},
      {"S7Line620_2", "S7_4 S7Line625"},
      {"S7Line620_3", "S7_4 S7Line625"},
      {"S7Line620_4", "S7_4 S7Line625"},
      {"S7Line620_5", "S7_4 S7Line625"},
      {"S7Line610_1", "S7_4 S7Line615"},
      {"S7Line610_2", "S7_4 S7Line615"},
      {"S7Line610_3", "S7_4 S7Line615"},
      {"S7Line610_4", "S7_4 S7Line615"},
      {"S7Line610_5", "S7_4 S7Line615"},
      {"S7Line600_1", "S7_4 S7Line600rep_1"},
      {"seeCalc51", "S322_2 S322_2D; S346 seeCalc1205; S411_3 seeCalc844"},
      {"S7Line540",
        "S322_2 S322_2C; S346 seeCalc1206; S411_3 seeCalc845; S7 seeFunctionField1 Diag200207 "
        "IncludeT2S7; S7_4 seeCalc42"},
      {"S7Line530",
        "S322_2 S322_2B; S346 seeCalc1207; S411_3 seeCalc846; S7 seeFunctionField1 Diag200207 "
        "IncludeT2S7; S7_4 seeCalc42"},
      {"S7Line450", "S7 seeFunctionField1 Diag200207 IncludeT2S7; S7_2 S7_2_89; S7_4 S7Linep"},
      {"S7LineM",
        "S322_2 S322_2G; S346 seeCalc1209; S411_3 seeCalc848; S7_2 ABLine450; S7_4 S7Line450"},
      {"S7_2_84", "S7_4 S7Line450 S7LineM"},
      {"CanadianABI", "T2_4 Line400; Diags Diags_50; S16_3 UseABIPostPatronage"},
      {"S7_44", "S16_3 S16Line118; S7_4 CanadianABI"},
      {"S7LineR",
        "S322_2 S322_2A; S346 seeCalc1208; S411_3 seeCalc847; S7 AlbertaABI; S7_4 CanadianABI"},
      {"S7_40", "S16_3 S16Line118; S7_4 S7LineR"},
      {"S7Line520",
        "T2_3 sanCalc453; T2_7 T2Line555; Letter_Eng seeFlexDoNotPrintLine25; S7 "
        "seeFunctionField1 Diag200207 IABC S7_49 IncludeT2S7; S7_4 S7_40 s7_3q1; T2_5 "
        "T2Line432 T2Line434; Comp5_2 T2_PSBus"},
      {"ForeignIncome", "S7 seeFunctionField1 Diag200207 IABC S7_49 IncludeT2S7; S7_4 S7_40 s7_3q1"},
      {"S7AmountO", "S7_4 S7_40 s7_3q1"},
      {"S7_37", "S7_4 S7_40 s7_3q1"},
     }},
    {"S7_WorkChart", 57, 88, 142, false,
     "S7_741DE S7_735DE S7_730DE S7_740DE S7_725DE S7_720DE S7_715DE S7_710DE S7_705DE "
     "S7Line370DE ValidS7CCPC5 ValidS7CCPC4 ValidS7CCPC3 ValidS7CCPC2 ValidS7CCPC1 "
     "S7CCPCChk5Yes S7CCPCLimit5 S7CCPCInkm5 S7CCPCBN5 S7CCPCName5 S7CCPCChk4Yes S7CCPCLimit4 "
     "S7CCPCInkm4 S7CCPCBN4 S7CCPCName4 S7CCPCChk3Yes S7CCPCLimit3 S7CCPCInkm3 S7CCPCBN3 "
     "S7CCPCName3 S7CCPCChk2Yes S7CCPCLimit2 S7CCPCInkm2 S7CCPCBN2 S7CCPCName2 S7CCPCChk1Yes "
     "S7CCPCLimit1 S7CCPCInkm1 S7CCPCBN1 S7CCPCName1 S7Line540DE S7Line530DE S7Line520DE "
     "ForeignIncomeDE S7Line059DE S7Line072DE S7Line062DE S7Line019DE S7Line069DE "
     "ForDividendIncomeDE S7Line029DE S7Line009DE S7Line001DE S7Line082DE S7Line052DE "
     "S7Line042DE S7Line032DE",
     {
      {"S7_705DE", "S7_1a S7Line705"},
      {"S7Line370DE", "S7_2 S7Line370"},
      {"ValidS7CCPC1", "S7_4 S7Line620_1 S7Line610_1 S7Line600_1"},
      {"S7CCPCChk1Yes", "S7_WorkChart ValidS7CCPC1 S7CCPCChk1No"},
      {"S7CCPCLimit1", "S7_4 S7Line620_1; S7_WorkChart ErrS7CCPC1 ValidS7CCPC1"},
      {"S7CCPCName1",
        "S7_WorkChart ErrS7CCPC1 ValidS7CCPC1 seeScrLabel53 seeScrLabel51 seeScrLabel52"},
      {"S7Line520DE", "S7_4 S7Line520"},
      {"S7Line059DE", "S7_1a S7Line059 S7Line735; S7 S7Line072; S7_1b S7Line059"},
      {"S7Line019DE", "S7_1a S7Line019 S7Line715; S7 S7Line032; S7_1b S7Line019"},
      {"S7Line069DE", "S7_1a S7Line069; S7 S7Line082; S7_1b S7Line069"},
      {"ForDividendIncomeDE",
        "S7_1a ForDividendIncome S7Line730; S7 S7Line062; S7_1b ForDividendIncome"},
      {"S7Line029DE", "S7_1a S7Line029 S7Line720; S7 S7Line042; S7_1b S7Line029"},
      {"S7Line009DE", "S7_1a S7Line009; S7_1b S7Line009"},
      {"S7Line001DE", "S7_1a S7Line001; S7_1b S7Line001"},
      {"S7Line082DE", "S7 S7Line082"},
      {"S7Line052DE", "S7 S7Line052; S7_WorkChart S7_725DE"},
      {"S7Line032DE", "S7 S7Line032; T2_4 T2Line417; S7_WorkChart S7_715DE"},
     }},
    {"S7_1b", 11, 11, 16, true,
     "S7Line069 S7_27 S7_25 S7_23 S7Line059 ForDividendIncome S7Line029 S7_11 S7Line019 "
     "S7Line009 S7Line001",
     {
      {"S7Line069", "S7_1b ForInvestmentIncome"},
      {"S7_27", "S7_1b ForInvestmentIncome"},
      {"S7_25", "S7_1b S7_27"},
      {"S7_23", "S7_1b seeCalc222x S7_25"},
      {"S7Line059", "S7_1b s7_2w1 S7_23"},
      {"ForDividendIncome", "S7_1b s7_2w1 S7_23"},
      {"S7Line029", "S7_1b s7_2w1 S7_23"},
      {"S7_11", "S7_1b S7_27"},
      {"S7Line019", "S7_1b seeCalc222x S7_25"},
      {"S7Line009", "S7_1b S7_11"},
      {"S7Line001", "S7_1b S7_11"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
