// Reference dependents tables of the Schedule 21 worksheet and its provincial
// foreign tax credit page: each table's size, its source fields in order and
// every row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule21Tables() {
  return {
    {"S21_3", 35, 42, 79, true,
     "seeCalc1111 Part8PSB psb S21_3_2 S21_3_3 S21_3_4 S21_3_5 S21_3_6 S21_3_7 Addition1105 S21_3_9 "
     "S21_3_10 S21_3_11 S21_3_12 S21_3_13 S21_3_14 FFTCNI S21_3_17 S21_3_18 S21_3_19 S21_3_21 S21_3_22 "
     "S21_3_23 S21_3_25 S21_3_26 Part1TaxFNBITC S21_3_29 S21_3_30 S21_3_32 S21_3_33 S21_3_34 S21_3_35 "
     "S21_3_37 Part1TaxFBITC AdjPart1TaxFBITC",
     {
      {"seeCalc1111",      "S21 S21_130"},
      {"Part8PSB",         "S21_3 S21_3_90 S21_3_95 Part1TaxFBITC"},
      {"psb",              "S21_3 S21_3_122 S21_3_120 Part1TaxFNBITC"},
      {"S21_3_2",          "S21_3 S21_3_7"},
      {"S21_3_3",          "S21_3 seeCalc1146 S21_3_6"},
      {"S21_3_4",          "S21_3 seeCalc1146 S21_3_6"},
      {"S21_3_5",          "S21_3 seeCalc1146 S21_3_6"},
      {"S21_3_6",          "S21_3 S21_3_7"},
      {"S21_3_7",          "S21_3 S21_3_9"},
      {"Addition1105",     "T2_3 Line355; S21_3 S21_3_9; Comp5_2 T2_Line355"},
      {"S21_3_9",          "S21_3 FFTCNI"},
      {"S21_3_10",         "S21_3 S21_3_14"},
      {"S21_3_11",         "S21_3 seeCalc1147 S21_3_13"},
      {"S21_3_12",         "S21_3 seeCalc1147 S21_3_13"},
      {"S21_3_13",         "S21_3 S21_3_14"},
      {"S21_3_14",         "S21_3 FFTCNI"},
      {"FFTCNI",           "FTC_Bus Line405_Line636 S21_BusColEyeCalc; FTC_NB Line405_Line632; S21 S21_57 S21_121"},
      {"S21_3_17",         "S21_3 S21_3_23 S21_3_29"},
      {"S21_3_18",         "S21_3 seeCalc1144 S21_3_22"},
      {"S21_3_19",         "S21_3 seeCalc1144 S21_3_22 S21_3_30"},
      {"S21_3_21",         "S21_3 seeCalc1144 S21_3_22"},
      {"S21_3_22",         "S21_3 S21_3_23"},
      {"S21_3_23",         "S21 Sch21_Foregin5 Sch21_Foregin4 Sch21_Foregin3 Sch21_Foregin2 Sch21_Foregin1; S21_3 Part1TaxFNBITC"},
      {"S21_3_25",         "S21_3 S21_3_122 S21_3_120 Part1TaxFNBITC S21_3_37"},
      {"S21_3_26",         "S21_3 S21_3_122 S21_3_120 Part1TaxFNBITC"},
      {"Part1TaxFNBITC",   "FTC_NB Line405_Line632; S21 S21_59"},
      {"S21_3_29",         "S21_3 S21_3_35"},
      {"S21_3_30",         "S21_3 seeCalc1145 S21_3_34"},
      {"S21_3_32",         "S21_3 seeCalc1145 S21_3_34"},
      {"S21_3_33",         "S21_3 seeCalc1145 S21_3_34"},
      {"S21_3_34",         "S21_3 S21_3_35"},
      {"S21_3_35",         "S21_3 Part1TaxFBITC"},
      {"S21_3_37",         "S21_3 S21_3_90 S21_3_95 Part1TaxFBITC AdjPart1TaxFBITC"},
      {"Part1TaxFBITC",    "FTC_Bus Line405_Line636 S21_BusColEyeCalc; S21 S21_123"},
      {"AdjPart1TaxFBITC", "S21 S21_AdjFBITC Sch21_BusForegin5 Sch21_BusForegin4 Sch21_BusForegin3 Sch21_BusForegin2 Sch21_BusForegin1"},
     }},
    {"S21_4_1", 13, 13, 13, true,
     "S21_4_9J S21_4_9I S21_4_9ISub1 S21_4_9H S21_4_9G S21_4_9HSub1 S21_4_9F S21_4_9FSub1 S21_4_9E "
     "S21_4_9D S21_4_9C S21_4_9B S21_4_9A",
     {
      {"S21_4_9J",     "S21_4_1 S21_4Print"},
      {"S21_4_9I",     "S21_4_1 S21_4_9J"},
      {"S21_4_9ISub1", "S21_4_1 S21_4_9I"},
      {"S21_4_9H",     "S21_4_1 S21_4_9ISub1"},
      {"S21_4_9G",     "S21_4_1 S21_4_9HSub1"},
      {"S21_4_9HSub1", "S21_4_1 S21_4_9H"},
      {"S21_4_9F",     "S21_4_1 S21_4_9J"},
      {"S21_4_9FSub1", "S21_4_1 S21_4_9F"},
      {"S21_4_9E",     "S21_4_1 S21_4_9FSub1"},
      {"S21_4_9D",     "S21_4_1 S21_4_9E"},
      {"S21_4_9C",     "S21_4_1 S21_4_9E"},
      {"S21_4_9B",     "S21_4_1 S21_4_9C"},
      {"S21_4_9A",     "S21_4_1 S21_4_9C"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
