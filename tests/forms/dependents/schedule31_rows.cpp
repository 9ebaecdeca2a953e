// Reference dependents tables of Schedule 31's front page and last page:
// their sizes, their source fields in order and every row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule31Tables() {
  return {
    {"S31", 1, 1, 1, true,
     "S31_1",
     {
      {"S31_1", "T661_5 T661_5_35"},
     }},
    {"S31_14", 16, 24, 24, true,
     "S31Line25E S31Line25D S31Line25C S31Line170 S31Line140 S31Line200 S31Line155 S31_14_13 S31_14_14 S31_14_15 "
     "S31_14_16 S31_14_17 S31_14_18 S31_14_19 S31_14_20 S31LineB6",
     {
      {"S31Line25E", "S31_14 S31_14_15"},
      {"S31Line25D", "S31_14 S31_14_15"},
      {"S31Line25C", "S31_14 S31_14_15"},
      {"S31Line170", "S31_14 seeCalc1076; S31_6 ITCRefund"},
      {"S31Line140", "S31_14 seeCalc1076; S31_6 ITCRefund"},
      {"S31Line200", "S31_14 seeCalc1076; S31_6 ITCRefund"},
      {"S31Line155", "S31_14 seeCalc1076; S31_6 ITCRefund"},
      {"S31_14_13",  "S31_14 S31_14_15"},
      {"S31_14_14",  "S31_14 S31_14_15"},
      {"S31_14_15",  "T2_7 Line602; Comp5_2 T2_Line602"},
      {"S31_14_16",  "S31_14 S31LineB6"},
      {"S31_14_17",  "S31_14 S31LineB6"},
      {"S31_14_18",  "S31_14 S31LineB6"},
      {"S31_14_19",  "S31_14 S31LineB6"},
      {"S31_14_20",  "S31_14 S31LineB6"},
      {"S31LineB6",  "T2_7 Line652; S31_6 IncludeT2S31; Comp5_2 T2_Line652; Sum seeCalc1059"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
