// Reference dependents tables of Schedule 130 page 1 and its exemption
// workchart: each table's size, its source fields in order and every row
// written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule130Tables() {
  return {
    {"S130Workchart_1", 7, 7, 7, true,
     "S130_ElectionExempt S130_GeneralPartnerExempt S130_Subsection18_2Exempt S130_CorporationExempt "
     "S130_IFEExempt S130_CCPCExempt S130_Section149Exempt",
     {
      {"S130_ElectionExempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_GeneralPartnerExempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_Subsection18_2Exempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_CorporationExempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_IFEExempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_CCPCExempt",
        "S130Workchart_1 S130ValidReporting"},
      {"S130_Section149Exempt",
        "S130Workchart_1 S130ValidReporting"},
     }},
    {"S130_1", 23, 37, 63, true,
     "IncludeT2S130 S130_print1 S130Part1_LineB S130Part1_Col1_5 S130Part1_Col1_3 S130Part1_Col1_4 "
     "S130Part1_Col4_5 S130Part1_Col1_2 S130Part1_Col3_5 S130Part1_Col4_3 S130Part1_Col2_5 "
     "S130Part1_Col3_3 S130Part1_Col4_4 S130Part1_Col2_3 S130Part1_Col3_4 S130Part1_Col4_2 "
     "S130Part1_Col2_4 S130Part1_Col3_2 S130Part1_Col2_2 S130Part1_Col4_1 S130Part1_Col3_1 "
     "S130Part1_Col2_1 S130Part1_Col1_1",
     {
      {"IncludeT2S130",
        "T2_3 Line278"},
      {"S130_print1",
        "S130_10 S130_print10; S130_11 S130_print11; S130_12 S130_print12; S130_13 S130_print13; S130_14 S130_print14; S130_2 S130_print2; S130_3 S130_print3; S130_4 S130_print4; S130_5 S130_print5; S130_6 S130_print6; S130_7 S130_print7; S130_8 S130_print8; S130_9 S130_print9"},
      {"S130Part1_LineB",
        "S130_1 IncludeT2S130; S130_11 S130Part2I_LineDSub2 S130Part2I_LineDSub; S130_12 S130Part2J_Line497"},
      {"S130Part1_Col1_5",
        "S130_1 S130Part1ARowValidClaim_5 S130Part1ARowValid_5"},
      {"S130Part1_Col1_3",
        "S130_1 S130Part1ARowValidClaim_3 S130Part1ARowValid_3"},
      {"S130Part1_Col1_4",
        "S130_1 S130Part1ARowValidClaim_4 S130Part1ARowValid_4"},
      {"S130Part1_Col4_5",
        "S130_1 S130Part1ARowValidClaim_5 S130Part1ARowValid_5 S130Part1_LineB"},
      {"S130Part1_Col1_2",
        "S130_1 S130Part1ARowValidClaim_2 S130Part1ARowValid_2"},
      {"S130Part1_Col3_5",
        "S130_1 S130Part1ARowValidClaim_5 S130Part1ARowValid_5"},
      {"S130Part1_Col4_3",
        "S130_1 S130Part1ARowValidClaim_3 S130Part1ARowValid_3 S130Part1_LineB"},
      {"S130Part1_Col2_5",
        "S130_1 S130Part1ARowValidClaim_5 S130Part1ARowValid_5"},
      {"S130Part1_Col3_3",
        "S130_1 S130Part1ARowValidClaim_3 S130Part1ARowValid_3"},
      {"S130Part1_Col4_4",
        "S130_1 S130Part1ARowValidClaim_4 S130Part1ARowValid_4 S130Part1_LineB"},
      {"S130Part1_Col2_3",
        "S130_1 S130Part1ARowValidClaim_3 S130Part1ARowValid_3"},
      {"S130Part1_Col3_4",
        "S130_1 S130Part1ARowValidClaim_4 S130Part1ARowValid_4"},
      {"S130Part1_Col4_2",
        "S130_1 S130Part1ARowValidClaim_2 S130Part1ARowValid_2 S130Part1_LineB"},
      {"S130Part1_Col2_4",
        "S130_1 S130Part1ARowValidClaim_4 S130Part1ARowValid_4"},
      {"S130Part1_Col3_2",
        "S130_1 S130Part1ARowValidClaim_2 S130Part1ARowValid_2"},
      {"S130Part1_Col2_2",
        "S130_1 S130Part1ARowValidClaim_2 S130Part1ARowValid_2"},
      {"S130Part1_Col4_1",
        "S130_1 S130Part1ARowValidClaim_1 S130Part1ARowValid_1 S130Part1_LineB"},
      {"S130Part1_Col3_1",
        "S130_1 S130Part1ARowValidClaim_1 S130Part1ARowValid_1"},
      {"S130Part1_Col2_1",
        "S130_1 S130Part1ARowValidClaim_1 S130Part1ARowValid_1"},
      {"S130Part1_Col1_1",
        "S130_1 S130Part1ARowValidClaim_1 S130Part1ARowValid_1"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
