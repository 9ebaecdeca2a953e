// Rows where the library's scripts knowingly read otherwise than the reference
// tables say; the generated tables follow the scripts, and so does the check.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<ScriptDeviation> scriptDeviations() {
  return {
    {"S6_4", "S6_2_177", "S6_4 NetCapitalGains", "",
     "the taxable capital gains halve amount O, so they recalculate when it changes, not only through amount P"},
    {"S6_4", "S6Line902", "S6_4 NetCapitalGains", "",
     "the taxable capital gains add line 902, so they recalculate when it changes, not only through amount P"},
    {"T2_3", "Line336", "T2_3 T2_3_72", "",
     "subtotal B also deducts line 336, the restricted interest and financing expenses of Schedule 4"},
    {"T2_5", "GTRCLineL", "", "T2_7 Line639",
     "line 639 copies amount P of page 5 alone, and gives nil for a cooperative"},
    {"T2_7", "Line641", "T2_7 Part1E ITCPart1Tax", "",
     "the eligible Canadian bank deduction reduces subtotal M and the Part I tax room of the investment tax credits"},
    {"ID", "Line954", "", "T2_8 sanCalc107",
     "the date of signing on T2 page 8 jumps to and reads the date line 955, not the position line 954"},
    {"S1_2", "S1Line233", "S1_2 S1Additions", "",
     "amount D adds the restricted farm losses of line 233 like every other amount line, so it recalculates when line 233 changes"},
    {"T2_3", "Line300", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit compares amount 2H with net income among the limits"},
    {"S2", "S2_11", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit compares amount 2H with the donations available"},
    {"S2_2", "S2_25", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit reads the amount claimed"},
    {"S2_4", "seeCalc425", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc426", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc427", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc428", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc400", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc404", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc405", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S8Workchart", "ValidClaimS8", "S8Workchart PageIncludeS8; S8_0 seePageFunctionField38; S8_14_1 S8_14_1_seePageFunctionField14", "",
     "each copy asks for Schedule 8 with the list of valid classes through itself, so that a blank last copy does not "
     "take the schedule out, and the class 14.1 page asks the same; both setters of Schedule 8's copy count pass the "
     "count its classes and its allocation list need"},
    {"S8Workchart", "S75String", "S8Workchart seePageFunctionField58 seePageFunctionField60 seePageFunctionField67", "",
     "every credit's page function asks for the labour worksheet and Schedule 31 with what all the credits need, so that "
     "one credit's answer never takes out what another needs"},
    {"S8Workchart", "S76String", "S8Workchart seePageFunctionField49 seePageFunctionField60 seePageFunctionField67", "",
     "every credit's page function asks for Schedule 31 with what all the credits need"},
    {"S8Workchart", "S78String", "S8Workchart seePageFunctionField49 seePageFunctionField58 seePageFunctionField67", "",
     "every credit's page function asks for the labour worksheet and Schedule 31 with what all the credits need"},
    {"S8Workchart", "S74String", "S8Workchart seePageFunctionField49 seePageFunctionField58 seePageFunctionField60", "",
     "every credit's page function asks for the labour worksheet and Schedule 31 with what all the credits need"},
    {"S8Workchart", "S8W_CCUS_FirstYes", "S8Workchart S8W_CCUS_FirstNo", "",
     "the No answer of the commercial-operations question follows its own Yes answer"},
    {"S8Workchart", "S8W_CCUS_LabourYes", "", "S8Workchart S8W_CCUS_FirstNo",
     "the No answer of the commercial-operations question does not follow the labour election"},
    {"S8Sup", "S8SupValidTable", "", "S8Sup S8SupValidPerc",
     "the check of the shares' total stands on its own: an incomplete row and a total other than 100 % are both reported"},
    {"S8_14_1", "ValidInst14_1", "S8Workchart PageIncludeS8; S8_0 seePageFunctionField38", "S8_14_1 S8_14_1_CCARate5Per",
     "the workchart asks for Schedule 8 while a pool is in use; the copy count counts the pools' rows; the 5 % pool's "
     "rate caption follows its own pool"},
    {"S8_14_1", "ValidInst14_1_5Per",
     "S8_14_1 S8_14_1_CCARate5Per S8_14_1_seePageFunctionField14; S8 S8MultiplePageInclude; S8Workchart PageIncludeS8; "
     "S8_0 seePageFunctionField38", "",
     "the 5 % pool's rate caption follows its own pool; the copy count and the inclusion of Schedule 8 count its row"},
    {"S8_14_1", "S8_14_1_FedCCABalance", "", "S8_14_1 S8_14_1_CCARate5Per",
     "the 5 % pool's rate caption follows its own balance available, not the 7 % pool's balance"},
    {"S8_14_1", "S8_14_1_FedCol8", "S8_14_1 S8_14_1_CCARate5Per", "",
     "the 5 % pool's rate caption follows its own balance available"},
    {"S8Workchart", "S8W_FedMaxCCA", "S8Workchart S8W_FedUCCEnd Diag_ClaimAboveMax", "",
     "a claim typed above the maximum takes only the maximum off the closing UCC, and raises its condition"},
    {"S8Workchart", "S8W_ABMaxCCA", "S8Workchart S8W_ABUCCEnd Diag_ClaimAboveMax", "",
     "a claim typed above the Alberta maximum takes only the maximum off the closing UCC, and raises its condition"},
    {"S8Workchart", "S8W_FedCCAClaimed", "S8Workchart Diag_ClaimAboveMax", "",
     "the condition of a claim typed above the maximum"},
    {"S8Workchart", "S8W_ABCCAClaimed", "S8Workchart Diag_ClaimAboveMax", "",
     "the condition of a claim typed above the maximum"},
    {"S8Workchart", "S8W_FedAcqCost", "S8Workchart Diag_NegativeAddition", "",
     "the condition of a negative cost of additions, which counts as none"},
    {"G125", "G125_OperatingName", "",
     "G125 ValidG125InstWeb G125ValidInstStr PrintG125; G8299 G125ValidIndexCond; G8299_1 G8299_8237_A G8299_8211_A; "
     "G9367 G9367_8522_A",
     "the engine's validity test of an income statement copy reads nothing of the copy, so a new operating name "
     "changes no copy's validity and nothing that follows from it"},
    {"G8299_1", "G8299_8235", "", "S1_2 S1Line204 S1Line251 S1Line252 S1Line253 S1Line254",
     "of the Schedule 1 additions only lines 248 and 249 read the partnership income; lines 204, 251, 253 and 254 "
     "are entries and line 252 copies Schedule 130"},
  };
}
// clang-format on

}  // namespace dependents_testing
