// Reference dependents tables of Schedule 6:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule6Tables() {
  return {
    {"S6", 61, 72, 129, false,
     "S6Line050 ShProceeds1 ShBase1 ShExpenses1 S6_12 ShProceeds2 ShBase2 ShExpenses2 S6_20 "
     "ShProceeds3 ShBase3 ShExpenses3 S6_28 ShProceeds4 ShBase4 ShExpenses4 S6_36 ShProceeds5 "
     "ShBase5 ShExpenses5 S6_44 ShProceeds6 ShBase6 ShExpenses6 ShareGains6 Shares120 "
     "Shares130 Shares140 S6_57 S6Line160 S6LineA RealProceeds1 RealBase1 RealExpenses1 "
     "REGains1 RealProceeds2 RealBase2 RealExpenses2 REGains2 RealProceeds3 RealBase3 "
     "RealExpenses3 REGains3 RealProceeds4 RealBase4 RealExpenses4 REGains4 RealProceeds5 "
     "RealBase5 RealExpenses5 REGains5 RealProceeds6 RealBase6 RealExpenses6 REGains6 RE220 "
     "RE230 RE240 S6LineB IncludeT2S6 S6_256",
     {
      {"S6Line050", "S6 S6_4"},
      {"ShProceeds1", "S6 S6_12 Shares120"},
      {"ShProceeds6", "S6 ShName6 ShareGains6 Shares120"},
      {"Shares120", "AT18 AT18_9; S6 AT18PGI IncludeT2S6"},
      {"Shares130", "AT18 AT18_10; S6 AT18PGI"},
      {"Shares140", "AT18 AT18_11"},
      {"S6Line160", "AT18 S18Line053; S6 S6_58 S6LineA"},
      {"S6LineA", "S6 S6_89PGI; S6_3 S6_2_156"},
      {"RealProceeds1", "S6 REGains1 RealProceeds6 RE220"},
      {"RealProceeds6", "S6 RealEstate6 REGains6 RE220"},
      {"RE220", "AT18 AT18_13; S6 AT18PGI IncludeT2S6"},
      {"RE230", "AT18 AT18_14; S6 AT18PGI"},
      {"RE240", "AT18 AT18_15"},
      {"S6LineB", "S6 S6_89PGI; S6_3 S6_2_156"},
      {"IncludeT2S6", "Diags EmptyS6; S6 S6_256; S6_2 S6_2_186; T2_2 T2_2_64 Line206"},
      {"S6_256", "S6_3 PrintS6_3; S6_4 PrintS6_4"},
     }},
    {"S6Summary", 2, 2, 2, true,
     "condSixtySix condFifty",
     {
      {"condSixtySix", "S6Summary S6Summaryrate"},
      {"condFifty", "S6Summary S6Summaryrate"},
     }},
    {"S6_2", 89, 107, 203, false,
     "PersonalChk4 PersonalChk3 PersonalChk2 PersonalChk1 S6PUPLosses S6PUPGains "
     "S6OthersLosses S6BondsLosses BondProceeds1 BondBase1 BondExpenses1 S6_121 BondProceeds2 "
     "BondBase2 BondExpenses2 S6_133 BondProceeds3 BondBase3 BondExpenses3 S6_145 "
     "BondProceeds4 BondBase4 BondExpenses4 S6_157 BondProceeds5 BondBase5 BondExpenses5 "
     "S6_169 BondProceeds6 BondBase6 BondExpenses6 BondGains6 Bonds320 Bonds330 Bonds340 "
     "S6LineC OtherProceeds1 OtherBase1 OtherExpenses1 S6_203 OtherProceeds2 OtherBase2 "
     "OtherExpenses2 S6_212 OtherProceeds3 OtherBase3 OtherExpenses3 S6_221 OtherProceeds4 "
     "OtherBase4 OtherExpenses4 S6_230 OtherProceeds5 OtherBase5 OtherExpenses5 S6_239 "
     "OtherProceeds6 OtherBase6 OtherExpenses6 OtherGains6 Other420 Other430 Other440 S6LineD "
     "Personal1 PersonalProceeds1 PersonalBase1 PersonalExpenses1 S6_2_16 Personal2 "
     "PersonalProceeds2 PersonalBase2 PersonalExpenses2 S6_2_25 Personal3 PersonalProceeds3 "
     "PersonalBase3 PersonalExpenses3 S6_2_34 Personal4 PersonalProceeds4 PersonalBase4 "
     "PersonalExpenses4 PersonalGains4 PUP520 PUP530 PUP540 S6LineE IncludeCG2",
     {
      {"PersonalChk1", "S6_2 PersonalProceeds10001 PersonalBase10001"},
      {"S6PUPLosses", "S1 S1_S7Line012; S7 S7Line012"},
      {"S6PUPGains", "S1 S1_S7Line002; S7 S7Line002"},
      {"S6OthersLosses", "S1 S1_S7Line012"},
      {"S6BondsLosses", "S1 S1_S7Line012"},
      {"BondProceeds1", "S6_2 S6_121 Bonds320"},
      {"S6_121", "S6_2 S6BondsLosses S6BondsGains S6LineC"},
      {"BondProceeds6", "S6_2 BondName6 BondGains6 Bonds320"},
      {"BondGains6", "S6_2 S6LineC"},
      {"Bonds320", "AT18 AT18_17; S6 AT18PGI IncludeT2S6"},
      {"Bonds330", "AT18 AT18_18; S6 AT18PGI"},
      {"Bonds340", "AT18 AT18_19"},
      {"S6LineC", "S6 S6_89PGI; S6_3 S6_2_156"},
      {"Other420", "AT18 AT18_21; S6 AT18PGI IncludeT2S6"},
      {"Other430", "AT18 AT18_22; S6 AT18PGI"},
      {"Other440", "AT18 AT18_23"},
      {"S6LineD", "S6 S6_89PGI; S6_3 S6_2_156"},
      {"Personal1", "S6_2 sanCalc473"},
      {"PersonalProceeds1", "S6_2 PersonalProceeds10001 S6_2_16 PUP520"},
      {"S6_2_16", "S6Summary PUPL PUPG; S6_2 S6PUPLosses S6PUPGains S6LineE"},
      {"PUP520", "AT18 AT18_25; S6 AT18PGI"},
      {"PUP530", "AT18 AT18_26; S6 AT18PGI"},
      {"PUP540", "AT18 AT18_27"},
      {"S6LineE", "AT173_2 AT21Line119; AT18 AT18_28; S6 S6_89PGI; S6_2 IncludeCG2; S6_3 S6_2_156"},
      {"IncludeCG2", "S6 IncludeT2S6"},
     }},
    {"S6_3", 71, 126, 178, false,
     "Preciouschk4 Preciouschk3 Preciouschk2 Preciouschk1 S6LPPLosses S6LPPGains Precious1 "
     "PreciousProceeds1 PreciousBase1 PreciousExpenses1 S6_2_64 Precious2 PreciousProceeds2 "
     "PreciousBase2 PreciousExpenses2 S6_2_73 Precious3 PreciousProceeds3 PreciousBase3 "
     "PreciousExpenses3 S6_2_82 Precious4 PreciousProceeds4 PreciousBase4 PreciousExpenses4 "
     "LPPGains4 LPP620 LPP630 LPP640 LPPLoss S6Line655 S6LineF ABILName1 ABILShares1 "
     "ABILDate1 ABILProceeds1 ABILCost1 ABILExpense1 S6_2_112 ABILName2 ABILShares2 ABILDate2 "
     "ABILProceeds2 ABILCost2 ABILExpense2 S6_2_122 ABILName3 ABILShares3 ABILDate3 "
     "ABILProceeds3 ABILCost3 ABILExpense3 S6_2_132 ABILName4 ABILShares4 ABILDate4 "
     "ABILProceeds4 ABILCost4 ABILExpense4 S6_2_142 S6_2_143 S6_2_144 S6LineG S6_2_147 ABIL "
     "S6_2_156 CGDividends S6Line880 S6_2_160 S6Line885 S6Line890",
     {
      {"S6LPPLosses", "S1 S1_S7Line012; S7 S7Line012"},
      {"S6LPPGains", "S1 S1_S7Line002; S7 S7Line002"},
      {"PreciousProceeds1", "Diags Diags_31; S6_3 PreciousProceeds10001 S6_2_64 LPP620"},
      {"S6_2_64", "Diags Diags_31; S6Summary LLPL LLPG; S6_3 S6LPPLosses S6LPPGains LPPLoss"},
      {"LPP620", "AT18 AT18_29; S6 AT18PGI"},
      {"LPP630", "AT18 AT18_30; S6 AT18PGI; Sch4_5 diag_0060006"},
      {"LPP640", "AT18 AT18_31; Sch4_5 diag_0060006"},
      {"LPPLoss", "Sch4_5 S4Line510 S4Line530; AT18 AT18Line059; S6_3 S6LineF"},
      {"S6Line655", "AT18 AT18_33; S6_3 S6LineF"},
      {"S6LineF", "S6 S6_89PGI; S6_2 S6_2_180 IncludeCG2; S6_3 S6_2_156"},
      {"S6_2_143", "S6 AT18PGI"},
      {"S6_2_144", "S6 AT18PGI"},
      {"S6LineG", "S6_2 IncludeCG2; S6_3 S6_2_147"},
      {"ABIL",
        "S1 S1Line406 S1_S7Line012; S7_4 S7Linek; S6Summary S6ABIL; S6_2 IncludeCG2; S7 "
        "S7Line012; Comp5_1 T2_Line406"},
      {"S6_2_156", "S6_2 IncludeCG2; S6_3 S6_2_160"},
      {"CGDividends",
        "AT18 AT18_35; S1 S1_S7Line002; S6 AT18PGI; S6_2 IncludeCG2; S6_3 S6_2_160; S7 "
        "S7Line002"},
      {"S6Line880",
        "S1 S1_S7Line002; S6 AT18PGI; S6Summary S6SummaryCGD; S6_2 IncludeCG2; S6_3 S6_2_160; "
        "S7 S7Line002"},
      {"S6_2_160", "S6_2 IncludeCG2; S6_3 S6Line890"},
      {"S6Line885",
        "S7 S7Line002 S7Line012; S1 S1_S7Line002; S6 AT18PGI; S6_2 IncludeCG2; S6_3 S6Line890"},
      {"S6Line890",
        "S89Part1Workchart S89Part1Col2_0; S4_3P sanCalc221; S6_2 IncludeCG2; S6_4 S6_2_164; "
        "SCH4_3 S4Line225"},
     }},
    {"S6_4", 18, 30, 32, true,
     "S6Line902 S6_4LineP CapitalLosses S6Line901 S6Line901Sub S6_4LineN S6Line899 "
     "S6Line899Sub S6LineQ S6Line897 S6Line898 S6_2_164 S6Line895 S6Line896 S6_2_175 S6LineT "
     "S6_2_177 NetCapitalGains",
     {
      {"S6Line902", "S6Summary seeCalc310; S6_4 S6_4LineP"},
      {"S6_4LineP", "S6_4 CapitalLosses NetCapitalGains"},
      {"CapitalLosses", "S6_2 S6_2_180; SCH4_2 S4Line210"},
      {"S6Line901", "S6_4 S6_2_177"},
      {"S6Line901Sub", "S6_4 S6Line901"},
      {"S6_4LineN", "S6_4 S6_2_177"},
      {"S6Line899", "S6_4 S6_4LineN"},
      {"S6Line899Sub", "S6_4 S6Line899"},
      {"S6LineQ", "S6_4 S6_4LineN"},
      {"S6Line897", "AT18 AT18Line77; S6_4 S6LineQ"},
      {"S6Line898", "AT18 AT18Line78; S6_4 S6LineQ"},
      {"S6_2_164", "S6_4 S6LineT"},
      {"S6Line895", "S510_2 S510Line340; AT18 AT18Line71; S6_4 S6_2_175"},
      {"S6Line896", "S510_2 S510Line340; AT18 AT18Line73; S6_4 S6_2_175"},
      {"S6_2_175", "S6Summary seeCalc1087; S6_4 S6LineT"},
      {"S6LineT", "S6_4 S6_4LineN"},
      {"S6_2_177", "AT18 AT18_ABLine070Differ; S6_4 S6_4LineP"},
      {"NetCapitalGains", "S1 S1CapitalGains Diag_Line113; S7_4 S7_37; Comp5_1 T2_Line113"},
     }},
    {"S6W1", 229, 256, 502, false,
     "S6W1LossOnly S6W1GainsOnly ActiveAssetSharesL20 ActiveAssetSharesG20 "
     "ActiveAssetShares20 ActiveAssetSharesL19 ActiveAssetSharesG19 ActiveAssetShares19 "
     "ActiveAssetSharesL18 ActiveAssetSharesG18 ActiveAssetShares18 ActiveAssetSharesL17 "
     "ActiveAssetSharesG17 ActiveAssetShares17 ActiveAssetSharesL16 ActiveAssetSharesG16 "
     "ActiveAssetShares16 ActiveAssetSharesL15 ActiveAssetSharesG15 ActiveAssetShares15 "
     "ActiveAssetSharesL14 ActiveAssetSharesG14 ActiveAssetShares14 ActiveAssetSharesL13 "
     "ActiveAssetSharesG13 ActiveAssetShares13 ActiveAssetSharesL12 ActiveAssetSharesG12 "
     "ActiveAssetShares12 ActiveAssetSharesL11 ActiveAssetSharesG11 ActiveAssetShares11 "
     "ActiveAssetSharesL10 ActiveAssetSharesG10 ActiveAssetShares10 ActiveAssetSharesL9 "
     "ActiveAssetSharesG9 ActiveAssetShares9 ActiveAssetSharesL8 ActiveAssetSharesG8 "
     "ActiveAssetShares8 ActiveAssetSharesL7 ActiveAssetSharesG7 ActiveAssetShares7 "
     "ActiveAssetSharesL6 ActiveAssetSharesG6 ActiveAssetShares6 ActiveAssetSharesL5 "
     "ActiveAssetSharesG5 ActiveAssetShares5 ActiveAssetSharesL4 ActiveAssetSharesG4 "
     "ActiveAssetShares4 ActiveAssetSharesL3 ActiveAssetSharesG3 ActiveAssetShares3 "
     "ActiveAssetSharesL2 ActiveAssetSharesG2 ActiveAssetShares2 ActiveAssetSharesLTotal "
     "ActiveAssetSharesGTotal ActiveAssetSharesL1 ActiveAssetSharesG1 ActiveAssetShares1 "
     "TotalShareLosses CurrentShareLosses TotalShareGains CurrentShareGains SharesPage "
     "S6W1_13 Shares1a ShName1a ShClass1a ShDate1a ShProceeds1a ShBase1a ShExpenses1a S6W1_23 "
     "S6W1_24 Shares2a ShName2a ShClass2a ShDate2a ShProceeds2a ShBase2a ShExpenses2a S6W1_34 "
     "S6W1_35 Shares3a ShName3a ShClass3a ShDate3a ShProceeds3a ShBase3a ShExpenses3a S6W1_45 "
     "S6W1_46 Shares4a ShName4a ShClass4a ShDate4a ShProceeds4a ShBase4a ShExpenses4a S6W1_56 "
     "S6W1_57 Shares5a ShName5a ShClass5a ShDate5a ShProceeds5a ShBase5a ShExpenses5a S6W1_67 "
     "S6W1_68 S6W1_72 S6W1_74 S6W1_75 S6W1_76 S6W1_77 S6W1_78 S6W1_79 S6W1_83 S6W1_85 S6W1_86 "
     "S6W1_87 S6W1_88 S6W1_89 S6W1_90 S6W1_94 S6W1_96 S6W1_97 S6W1_98 S6W1_99 S6W1_100 "
     "S6W1_101 S6W1_105 S6W1_107 S6W1_108 S6W1_109 S6W1_110 S6W1_111 S6W1_112 S6W1_116 "
     "S6W1_118 S6W1_119 S6W1_120 S6W1_121 S6W1_122 S6W1_123 S6W1_127 S6W1_129 S6W1_130 "
     "S6W1_131 S6W1_132 S6W1_133 S6W1_134 S6W1_138 S6W1_140 S6W1_141 S6W1_142 S6W1_143 "
     "S6W1_144 S6W1_145 S6W1_149 S6W1_151 S6W1_152 S6W1_153 S6W1_154 S6W1_155 S6W1_156 "
     "S6W1_160 S6W1_162 S6W1_163 S6W1_164 S6W1_165 S6W1_166 S6W1_167 S6W1_171 S6W1_173 "
     "S6W1_174 S6W1_175 S6W1_176 S6W1_177 S6W1_178 S6W1_182 S6W1_184 S6W1_185 S6W1_186 "
     "S6W1_187 S6W1_188 S6W1_189 S6W1_193 S6W1_195 S6W1_196 S6W1_197 S6W1_198 S6W1_199 "
     "S6W1_200 S6W1_204 S6W1_206 S6W1_207 S6W1_208 S6W1_209 S6W1_210 S6W1_211 S6W1_215 "
     "S6W1_217 S6W1_218 S6W1_219 S6W1_220 S6W1_221 S6W1_222 S6W1_226 S6W1_228 S6W1_229 "
     "S6W1_230 S6W1_231 S6W1_232 S6W1_233 S6W1_234 S6W1_235 S6W1_236 S6W1_237 ShareGains "
     "S6W1_243 ShareProceeds ShareBase ShareExpense",
     {
      {"S6W1LossOnly", "S6Summary SharesL"},
      {"S6W1GainsOnly", "S6Summary SharesG"},
      {"ActiveAssetSharesLTotal", "S7_WorkChart S7_710DE"},
      {"ActiveAssetSharesGTotal", "S7_WorkChart S7_705DE"},
      {"TotalShareLosses", "S1 S1_S7Line012; S7 S7Line012"},
      {"CurrentShareLosses", "S6W1 TotalShareLosses"},
      {"TotalShareGains", "S1 S1_S7Line002; S7 S7Line002"},
      {"SharesPage", "S6W1 S6W1_3 ShareProceeds ShareBase ShareExpense"},
      {"ShProceeds1a", "S6 ShProceeds1; S6W1 S6W1_13 S6W1_23 S6W1_233 ShareProceeds"},
      {"S6W1_233", "S6W1 S6W1_236 ShProceeds ShareProceeds"},
      {"S6W1_236", "S6W1 ShareGains"},
      {"S6W1_237", "S6W1 S6Part1Count S6W1_245 S6W1_246"},
      {"ShareGains", "S6W1 S6SharesPageInclude"},
      {"S6W1_243", "S6W1 S6W1_245"},
      {"ShareProceeds", "S6 ShProceeds6"},
      {"ShareBase", "S6 ShBase6"},
      {"ShareExpense", "S6 ShExpenses6"},
     }},
    {"S6W2", 105, 133, 261, false,
     "S6W2LossOnly S6W2GainsOnly FuncREDepStr FuncREDep DepLossRERow5 DepreciableRE5 "
     "DepLossRERow4 DepreciableRE4 DepLossRERow3 DepreciableRE3 DepLossRERow2 DepreciableRE2 "
     "DepLossRERow1 DepreciableRE1 ActiveAssetREL5 ActiveAssetREG5 ActiveAssetRE5 "
     "ActiveAssetREL4 ActiveAssetREG4 ActiveAssetRE4 ActiveAssetREL3 ActiveAssetREG3 "
     "ActiveAssetRE3 ActiveAssetREL2 ActiveAssetREG2 ActiveAssetRE2 ActiveAssetRELTotal "
     "ActiveAssetREGTotal ActiveAssetREL1 ActiveAssetREG1 ActiveAssetRE1 TotalPropertyLosses "
     "TotalPropertyGains S6Line200Cond5 S6Line200Cond4 S6Line200Cond3 S6Line200Cond2 "
     "S6Line200Cond1 S6RealEstate5 S6RealEstate4 S6RealEstate3 S6RealEstate2 S6RealEstate1 "
     "S6A5Line1 S6A5Line2 S6A5City S6A5Province S6A5PCode S6A5Country S6A4Line1 S6A4Line2 "
     "S6A4City S6A4Province S6A4PCode S6A4Country S6A3Line1 S6A3Line2 S6A3City S6A3Province "
     "S6A3PCode S6A3Country S6A2Line1 S6A2Line2 S6A2City S6A2Province S6A2PCode S6A2Country "
     "S6A1Line1 S6A1Line2 S6A1City S6A1Province S6A1PCode S6A1Country CGPage RealDate1a "
     "RealProceeds1a RealBase1a RealExpenses1a S6W2_9 RealDate2a RealProceeds2a RealBase2a "
     "RealExpenses2a S6W2_16 RealDate3a RealProceeds3a RealBase3a RealExpenses3a S6W2_23 "
     "RealDate4a RealProceeds4a RealBase4a RealExpenses4a S6W2_30 RealDate5a RealProceeds5a "
     "RealBase5a RealExpenses5a RealExpensesTotal_sub RealExpensesTotal RealBaseTotal_sub "
     "RealBaseTotal RealProceedsTotal_sub RealProceedsTotal S6W2_37",
     {
      {"S6W2LossOnly", "S6Summary REL"},
      {"S6W2GainsOnly", "S6Summary REG"},
      {"FuncREDepStr", "S6 RealEstate1 RealEstate2 RealEstate3 RealEstate4 RealEstate5"},
      {"FuncREDep",
        "S6 RealDate1 RealProceeds1 RealBase1 RealExpenses1 RealDate2 RealProceeds2 RealBase2 "
        "RealExpenses2 RealDate3 RealProceeds3 RealBase3 RealExpenses3 RealDate4 "
        "RealProceeds4 RealBase4 RealExpenses4 RealDate5 RealProceeds5 RealBase5 "
        "RealExpenses5; S6W2 TotalPropertyLosses RealExpensesTotal_sub RealExpensesTotal "
        "RealBaseTotal_sub RealBaseTotal RealProceedsTotal_sub RealProceedsTotal"},
      {"DepreciableRE1", "S6W2 DepLossRERow1 ActiveAssetREL1 FuncREDepStr FuncREDep"},
      {"ActiveAssetRELTotal", "S7_WorkChart S7_710DE"},
      {"ActiveAssetREGTotal", "S7_WorkChart S7_705DE"},
      {"TotalPropertyLosses", "S1 S1_S7Line012; S6W2 S6RealPageInclude; S7 S7Line012"},
      {"TotalPropertyGains", "S1 S1_S7Line002; S6W2 S6RealPageInclude; S7 S7Line002"},
      {"S6RealEstate1", "S6W2 FuncREDepStr"},
      {"S6A1Line1", "S6 RealEstate1; S6W2 S6Line200Cond1 S6RealEstate1 S6Line2001"},
      {"S6A1PCode", "S6W2 S6Line2001 SCH6A_16"},
      {"CGPage", "S6W2 S6W2_2"},
      {"RealDate1a", "S6W2 FuncREDep"},
      {"RealProceeds1a", "S6 RealProceeds1; S6W2 FuncREDep S6Line200Cond1 S6W2_9"},
      {"S6W2_9",
        "S6W2 FuncREDepStr FuncREDep S6W2LossOnly S6W2GainsOnly DepLossRERow1 ActiveAssetREL1 "
        "ActiveAssetREG1 TotalPropertyGains"},
      {"RealExpensesTotal", "S6 RealExpenses6; S6W2 PrintS6W2 RealGainorLossTotal"},
      {"RealBaseTotal", "S6 RealBase6; S6W2 PrintS6W2 RealGainorLossTotal"},
      {"RealProceedsTotal", "S6 RealProceeds6; S6W2 PrintS6W2 RealGainorLossTotal"},
     }},
    {"S6W3", 154, 174, 384, false,
     "S6W3LossOnly S6W3GainsOnly BondExpenseH BondBaseH BondProceedsH S6BondsFace_4 "
     "S6BondsFace_3 S6BondsFace_5 S6BondsFace_2 S6BondsFace_1 S6BondsMaturity_4 "
     "S6BondsMaturity_3 S6BondsMaturity_5 S6BondsMaturity_2 S6BondsMaturity_1 BondsLosses "
     "BondsGains BondsPage S6W3_3 S6W3_4 S6W3_5 S6W3_6 S6W3_7 S6W3_8 S6W3_9 S6W3_10 S6W3_11 "
     "S6W3_12 S6W3_13 S6W3_14 S6W3_15 S6W3_16 S6W3_17 S6W3_18 S6W3_19 S6W3_20 S6W3_21 S6W3_22 "
     "S6W3_23 S6W3_24 S6W3_25 S6W3_26 S6W3_27 S6W3_28 S6W3_29 S6W3_30 S6W3_31 S6W3_32 S6W3_35 "
     "S6W3_36 S6W3_37 S6W3_38 S6W3_41 S6W3_42 S6W3_43 S6W3_44 S6W3_47 S6W3_48 S6W3_49 S6W3_50 "
     "S6W3_53 S6W3_54 S6W3_55 S6W3_56 S6W3_59 S6W3_60 S6W3_61 S6W3_62 S6W3_65 S6W3_66 S6W3_67 "
     "S6W3_68 S6W3_71 S6W3_72 S6W3_73 S6W3_74 S6W3_77 S6W3_78 S6W3_79 S6W3_80 S6W3_83 S6W3_84 "
     "S6W3_85 S6W3_86 S6W3_89 S6W3_90 S6W3_91 S6W3_92 S6W3_95 S6W3_96 S6W3_97 S6W3_98 "
     "S6W3_101 S6W3_102 S6W3_103 S6W3_104 S6W3_107 S6W3_108 S6W3_109 S6W3_110 S6W3_113 "
     "S6W3_114 S6W3_115 S6W3_116 S6W3_119 S6W3_120 S6W3_121 S6W3_122 S6W3_125 S6W3_126 "
     "S6W3_127 S6W3_128 S6W3_131 S6W3_132 S6W3_133 S6W3_134 S6W3_137 S6W3_138 S6W3_139 "
     "S6W3_140 S6W3_143 S6W3_144 S6W3_145 S6W3_146 S6W3_149 S6W3_150 S6W3_151 S6W3_152 "
     "S6W3_155 S6W3_156 S6W3_157 S6W3_158 S6W3_161 S6W3_162 S6W3_163 S6W3_164 S6W3_167 "
     "S6W3_168 S6W3_169 S6W3_170 S6W3_173 S6W3_174 S6W3_175 S6W3_176 S6W3_179 S6W3_180 "
     "S6W3_181 S6W3_182 S6W3_183 S6W3_184 S6W3_185 S6W3_186 BondProceeds S6W3_193",
     {
      {"S6W3LossOnly", "S6Summary BondsL"},
      {"S6W3GainsOnly", "S6Summary BondsG"},
      {"BondExpenseH", "S6_2 BondExpenses6"},
      {"BondBaseH", "S6_2 BondBase6"},
      {"BondProceedsH", "S6_2 BondProceeds6"},
      {"S6BondsFace_1", "S6_2 Bonds1"},
      {"S6BondsMaturity_1", "S6_2 BondMaturity1"},
      {"BondsLosses", "S1 S1_S7Line012; S7 S7Line012"},
      {"BondsGains", "S1 S1_S7Line002; S7 S7Line002"},
      {"BondsPage", "S6W3 BondExpenseH BondBaseH BondProceedsH S6W3_2"},
      {"S6W3_5", "S6_2 BondProceeds1; S6W3 BondProceedsH S6W3_8 S6W3_183"},
      {"S6W3_183", "S6W3 BondProceedsH S6W3_186 BondProceeds"},
      {"S6W3_186", "S6W3 BondGains S6W3_191"},
      {"S6W3_193", "S6W3 S6W3_192"},
     }},
    {"S6W4", 332, 363, 845, false,
     "S6W4LossOnly S6W4GainsOnly FuncOPDepStr FuncOPDep DepLossRow34 DepLossRow33 "
     "DepLossRow32 DepLossRow31 DepLossRow30 DepLossRow29 DepLossRow28 DepLossRow27 "
     "DepLossRow26 DepLossRow25 DepLossRow24 DepLossRow23 DepLossRow22 DepLossRow21 "
     "DepLossRow20 DepLossRow19 DepLossRow18 DepLossRow17 DepLossRow16 DepLossRow15 "
     "DepLossRow14 DepLossRow13 DepLossRow12 DepLossRow11 DepLossRow10 DepLossRow9 "
     "DepLossRow8 DepLossRow7 DepLossRow6 DepLossRow5 DepLossRow4 DepLossRow3 DepLossRow2 "
     "DepLossRow1 DepreciableOP34 DepreciableOP33 DepreciableOP32 DepreciableOP31 "
     "DepreciableOP30 DepreciableOP29 DepreciableOP28 DepreciableOP27 DepreciableOP26 "
     "DepreciableOP25 DepreciableOP24 DepreciableOP23 DepreciableOP22 DepreciableOP21 "
     "DepreciableOP20 DepreciableOP19 DepreciableOP18 DepreciableOP17 DepreciableOP16 "
     "DepreciableOP15 DepreciableOP14 DepreciableOP13 DepreciableOP12 DepreciableOP11 "
     "DepreciableOP10 DepreciableOP9 DepreciableOP8 DepreciableOP7 DepreciableOP6 "
     "DepreciableOP5 DepreciableOP4 DepreciableOP3 DepreciableOP2 DepreciableOP1 "
     "ActiveAssetL34 ActiveAssetG34 ActiveAssetOP34 ActiveAssetL33 ActiveAssetG33 "
     "ActiveAssetOP33 ActiveAssetL32 ActiveAssetG32 ActiveAssetOP32 ActiveAssetL31 "
     "ActiveAssetG31 ActiveAssetOP31 ActiveAssetOP30 ActiveAssetL29 ActiveAssetG29 "
     "ActiveAssetOP29 ActiveAssetL28 ActiveAssetG28 ActiveAssetOP28 ActiveAssetL27 "
     "ActiveAssetG27 ActiveAssetOP27 ActiveAssetL26 ActiveAssetG26 ActiveAssetOP26 "
     "ActiveAssetL25 ActiveAssetG25 ActiveAssetOP25 ActiveAssetL24 ActiveAssetG24 "
     "ActiveAssetOP24 ActiveAssetL23 ActiveAssetG23 ActiveAssetOP23 ActiveAssetL22 "
     "ActiveAssetG22 ActiveAssetOP22 ActiveAssetL21 ActiveAssetG21 ActiveAssetOP21 "
     "ActiveAssetL20 ActiveAssetG20 ActiveAssetOP20 ActiveAssetL19 ActiveAssetG19 "
     "ActiveAssetOP19 ActiveAssetL18 ActiveAssetG18 ActiveAssetOP18 ActiveAssetL17 "
     "ActiveAssetG17 ActiveAssetOP17 ActiveAssetL16 ActiveAssetG16 ActiveAssetOP16 "
     "ActiveAssetL15 ActiveAssetG15 ActiveAssetOP15 ActiveAssetL14 ActiveAssetG14 "
     "ActiveAssetOP14 ActiveAssetL13 ActiveAssetG13 ActiveAssetOP13 ActiveAssetL12 "
     "ActiveAssetG12 ActiveAssetOP12 ActiveAssetL11 ActiveAssetG11 ActiveAssetOP11 "
     "ActiveAssetL10 ActiveAssetG10 ActiveAssetOP10 ActiveAssetL9 ActiveAssetG9 "
     "ActiveAssetOP9 ActiveAssetL8 ActiveAssetG8 ActiveAssetOP8 ActiveAssetL7 ActiveAssetG7 "
     "ActiveAssetOP7 ActiveAssetL6 ActiveAssetG6 ActiveAssetOP6 ActiveAssetL5 ActiveAssetG5 "
     "ActiveAssetOP5 ActiveAssetL4 ActiveAssetG4 ActiveAssetOP4 ActiveAssetL3 ActiveAssetG3 "
     "ActiveAssetOP3 ActiveAssetL2 ActiveAssetG2 ActiveAssetOP2 ActiveAssetLTotal "
     "ActiveAssetGTotal ActiveAssetL1 ActiveAssetG1 ActiveAssetOP1 S10POD OtherExpenseH "
     "OtherBaseH OtherProceedsH TotalOtherLosses TotalOtherGains CGOtherPage S6W4_3 S6W4_4 "
     "S6W4_5 S6W4_6 S6W4_7 S6W4_8 S6W4_9 S6W4_10 S6W4_11 S6W4_12 S6W4_13 S6W4_14 S6W4_15 "
     "S6W4_16 S6W4_17 S6W4_18 S6W4_19 S6W4_20 S6W4_21 S6W4_22 S6W4_23 S6W4_24 S6W4_25 S6W4_26 "
     "S6W4_27 S6W4_28 S6W4_29 S6W4_30 S6W4_31 S6W4_32 S6W4_35 S6W4_36 S6W4_37 S6W4_38 S6W4_41 "
     "S6W4_42 S6W4_43 S6W4_44 S6W4_47 S6W4_48 S6W4_49 S6W4_50 S6W4_53 S6W4_54 S6W4_55 S6W4_56 "
     "S6W4_59 S6W4_60 S6W4_61 S6W4_62 S6W4_65 S6W4_66 S6W4_67 S6W4_68 S6W4_71 S6W4_72 S6W4_73 "
     "S6W4_74 S6W4_77 S6W4_78 S6W4_79 S6W4_80 S6W4_83 S6W4_84 S6W4_85 S6W4_86 S6W4_89 S6W4_90 "
     "S6W4_91 S6W4_92 S6W4_95 S6W4_96 S6W4_97 S6W4_98 S6W4_101 S6W4_102 S6W4_103 S6W4_104 "
     "S6W4_107 S6W4_108 S6W4_109 S6W4_110 S6W4_113 S6W4_114 S6W4_115 S6W4_116 S6W4_119 "
     "S6W4_120 S6W4_121 S6W4_122 S6W4_125 S6W4_126 S6W4_127 S6W4_128 S6W4_131 S6W4_132 "
     "S6W4_133 S6W4_134 S6W4_137 S6W4_138 S6W4_139 S6W4_140 S6W4_143 S6W4_144 S6W4_145 "
     "S6W4_146 S6W4_149 S6W4_150 S6W4_151 S6W4_152 S6W4_155 S6W4_156 S6W4_157 S6W4_158 "
     "S6W4_161 S6W4_162 S6W4_163 S6W4_164 S6W4_167 S6W4_168 S6W4_169 S6W4_170 S6W4_173 "
     "S6W4_174 S6W4_175 S6W4_176 S6W4_179 S6W4_180 S6W4_181 S6W4_182 S6W4_185 S6W4_186 "
     "S6W4_187 S6W4_188 S6W4_191 S6W4_192 S6W4_193 S6W4_194 S6W4_197 S6W4_198 S6W4_199 "
     "S6W4_200 S6W4_203 S6W4_204 S6W4_205 S6W4_206 S6W4_207 S6W4_208 S6W4_209 S6W4_210 "
     "OtherProceeds",
     {
      {"S6W4LossOnly", "S6Summary OPL"},
      {"S6W4GainsOnly", "S6Summary OPG"},
      {"FuncOPDepStr", "S6_2 Other1 Other2 Other3 Other4 Other5"},
      {"FuncOPDep",
        "S6W4 OtherExpenseH OtherBaseH OtherProceedsH TotalOtherLosses S6W4_207 S6W4_208 "
        "S6W4_209; S6_2 OtherDate1 OtherProceeds1 OtherBase1 OtherExpenses1 OtherDate2 "
        "OtherProceeds2 OtherBase2 OtherExpenses2 OtherDate3 OtherProceeds3 OtherBase3 "
        "OtherExpenses3 OtherDate4 OtherProceeds4 OtherBase4 OtherExpenses4 OtherDate5 "
        "OtherProceeds5 OtherBase5 OtherExpenses5"},
      {"DepLossRow1", "S6W4 OtherPropDepreciable; S6_2 Other1"},
      {"DepreciableOP1", "S6W4 DepLossRow1 ActiveAssetL1 FuncOPDepStr FuncOPDep"},
      {"ActiveAssetLTotal", "S7_WorkChart S7_710DE"},
      {"ActiveAssetGTotal", "S7_WorkChart S7_705DE"},
      {"S10POD",
        "AT18 AT18_21; S6W4 OtherExpenseH OtherBaseH OtherProceedsH S6W4_207; S6_2 Other1 "
        "OtherDate1 OtherProceeds1 OtherBase1 OtherExpenses1 Other2 OtherDate2 OtherProceeds2 "
        "OtherBase2 OtherExpenses2 Other3 OtherDate3 OtherProceeds3 OtherBase3 OtherExpenses3 "
        "Other4 OtherDate4 OtherProceeds4 OtherBase4 OtherExpenses4 Other5 OtherDate5 "
        "OtherProceeds5 OtherBase5 OtherExpenses5"},
      {"OtherExpenseH", "S6_2 OtherExpenses6"},
      {"OtherBaseH", "S6_2 OtherBase6"},
      {"OtherProceedsH", "S6_2 OtherProceeds6"},
      {"TotalOtherLosses", "S1 S1_S7Line012; S7 S7Line012"},
      {"TotalOtherGains", "S1 S1_S7Line002; S7 S7Line002"},
      {"CGOtherPage", "S6W4 OtherExpenseH OtherBaseH OtherProceedsH S6W4_2"},
      {"S6W4_3", "S6_2 Other1; S6W4 FuncOPDepStr"},
      {"S6W4_5", "S6_2 OtherProceeds1; S6W4 FuncOPDep S6W4_8"},
      {"S6W4_8",
        "S6W4 S6W4LossOnly S6W4GainsOnly DepLossRow1 ActiveAssetL1 ActiveAssetG1 FuncOPDep "
        "TotalOtherGains FuncOPDepStr"},
      {"S6W4_207", "S6W4 OtherProceedsH S6W4_210 OtherProceeds"},
      {"S6W4_210", "S6W4 OtherGains S6W4_215"},
      {"OtherProceeds", "S6W4 S6W4_216"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
