// Reference dependents tables of Schedule 141's two pages: their sizes, their
// source fields in order and every row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule141Tables() {
  return {
    {"S141", 18, 18, 42, true,
     "Cond_95Or97 S141_111Yes S141_111No S141Print S141_4 S141_5 S141_7 S141_8 S141_300 S141_301 S141_14 "
     "S141_15 S141_20 S141_26 S141_28 S141_30 S141_32 S141_34",
     {
      {"Cond_95Or97", "S141 S241Line0095 S241Line0097"},
      {"S141_111Yes", "S141 Cond_95Or97 S141Line111 S141_111No"},
      {"S141_111No", "S141 S141Line111"},
      {"S141Print", "S141_2 Print_S141_2"},
      {"S141_4", "S141 S141_5 S241Line0095 S241Line0099"},
      {"S141_5", "S141 S241Line0095"},
      {"S141_7", "S141 S141_8 S241Line0097"},
      {"S141_8", "S141 S241Line0097 S241Line0099"},
      {"S141_300", "S141 S141_15 S241Line0099"},
      {"S141_301", "S141 S141_15 S241Line0099"},
      {"S141_14", "S141 S141_15 S241Line0099"},
      {"S141_15", "S141 S241Line0099"},
      {"S141_20", "S141 S141_21 S141_27 S141_29 S141_31 S141_33 S241Line0101 S241Line0104 S241Line0105 S241Line0106 S241Line0107"},
      {"S141_26", "S141 S141_27 S241Line0104"},
      {"S141_28", "S141 S141_29 S241Line0105"},
      {"S141_30", "S141 S141_31 S241Line0106"},
      {"S141_32", "S141 S141_33 S241Line0107"},
      {"S141_34", "S141 S141_35 S241Line0108"},
     }},
    {"S141_2", 6, 7, 7, true,
     "S141265Y S141260Y S141255Y S141250Y S141200Y S141200N",
     {
      {"S141265Y", "S141_2 S141265N"},
      {"S141260Y", "S141_2 S141260N"},
      {"S141255Y", "S141_2 S141255N"},
      {"S141250Y", "S141_2 S141250N"},
      {"S141200Y", "S141 S141Line200; S141_2 S141200N"},
      {"S141200N", "S141 S141Line200"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
