// Reference dependents table of Schedule 23: its size, its source fields in
// order and every row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule23Tables() {
  return {
    {"S23", 26, 32, 48, true,
     "S23Report S23_1 S23Page S23Line075 S23_15 S23_20 BusLimit1 S23_30 S23_35 S23_40 BusLimit2 S23_50 "
     "S23_55 S23_60 BusLimit3 S23_70 S23_75 S23_80 BusLimit4 S23_90 S23_95 S23_100 BusLimit5 S23_110 "
     "S23_116 AssociateLimit1",
     {
      {"S23Report",       "AssociateWorkchart Diag_ValidS23; Diags4 Diags4_9; S341 NSEligible; S572_1 S572Line050Yes; "
                          "S572_2 S572LineB; T2_1 EPOPReport; T2_2 IncludeT2S23"},
      {"S23_1",           "S23 S23_2 S23Line050 S23_9 S23_12"},
      {"S23Page",         "S23 S23_1"},
      {"S23Line075",      "S23 S23_11 S23_12"},
      {"S23_15",          "S23 S23Used"},
      {"S23_20",          "S23 S23_30"},
      {"BusLimit1",       "S23 S23_30 S23_115 SBDothers"},
      {"S23_30",          "S23 S23_116"},
      {"S23_35",          "S23 S23Used"},
      {"S23_40",          "S23 S23_50"},
      {"BusLimit2",       "S23 S23_50 S23_115 SBDothers"},
      {"S23_50",          "S23 S23_116"},
      {"S23_55",          "S23 S23Used"},
      {"S23_60",          "S23 S23_70"},
      {"BusLimit3",       "S23 S23_70 S23_115 SBDothers"},
      {"S23_70",          "S23 S23_116"},
      {"S23_75",          "S23 S23Used"},
      {"S23_80",          "S23 S23_90"},
      {"BusLimit4",       "S23 S23_90 S23_115 SBDothers"},
      {"S23_90",          "S23 S23_116"},
      {"S23_95",          "S23 S23Used"},
      {"S23_100",         "S23 S23_110"},
      {"BusLimit5",       "S23 S23_110 S23_115 SBDothers"},
      {"S23_110",         "S23 S23_116"},
      {"S23_116",         "S23 SBDothers AssociateLimit1 ProRatedBusLimit"},
      {"AssociateLimit1", "T2_4 Line410"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
