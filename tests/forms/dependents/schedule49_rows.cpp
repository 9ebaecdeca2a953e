// Reference dependents table of Schedule 49: its size, its source fields in
// order and every row written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule49Tables() {
  return {
    {"S49", 38, 43, 72, true,
     "seeLabel634 S49_2 T2S49Page S49Line050 S49Line075 S49_16 S49_18 S49_19 S49_27 S49_29 S49_30 S49_38 S49_40 "
     "S49_41 S49_49 S49_51 S49_52 S49_60 S49_62 S49_63 S49_71 S49_73 S49_85 S49_74 S49_82 S49_84 S49_88 "
     "S49Line410 S49_90 S49_92 S49Line425 S49Line495 AssociateLimit2 TotalExpLimit IncludeT2S49 S49_115 S49_119 "
     "TotExpLimit",
     {
      {"seeLabel634",     "AssociateWorkchart Diag_ValidS49"},
      {"S49_2",           "S49 S49_1 S49_4 S49Line050 S49_9"},
      {"T2S49Page",       "S49 S49_2"},
      {"S49Line050",      "S49 S49_6"},
      {"S49Line075",      "S49 S49_8 S49_9"},
      {"S49_16",          "S49 S49_19"},
      {"S49_18",          "S49 S49_19 S49_88"},
      {"S49_19",          "S49 S49_90"},
      {"S49_27",          "S49 S49_30"},
      {"S49_29",          "S49 S49_30 S49_88"},
      {"S49_30",          "S49 S49_90"},
      {"S49_38",          "S49 S49_41"},
      {"S49_40",          "S49 S49_41 S49_88"},
      {"S49_41",          "S49 S49_90"},
      {"S49_49",          "S49 S49_52"},
      {"S49_51",          "S49 S49_52 S49_88"},
      {"S49_52",          "S49 S49_90"},
      {"S49_60",          "S49 S49_63"},
      {"S49_62",          "S49 S49_63 S49_88"},
      {"S49_63",          "S49 S49_90"},
      {"S49_71",          "S49 S49_74"},
      {"S49_73",          "S49 S49_74 S49_88"},
      {"S49_85",          "S49 S49_90"},
      {"S49_74",          "S49 S49_90"},
      {"S49_82",          "S49 S49_85"},
      {"S49_84",          "S49 S49_85 S49_88"},
      {"S49_88",          "Diags Diags_60; S49 S49Line410 TotalExpLimit IncludeT2S49"},
      {"S49Line410",      "S49 S49_93"},
      {"S49_90",          "S49 AssociateLimit2"},
      {"S49_92",          "S49 S49_93 S49_98 S49_101"},
      {"S49Line425",      "S566_3 S566Line420; S49 S49_92 S49_98 S49_115 S49_117"},
      {"S49Line495",      "S49 S49_101 S49_115 S49_117 S49_119"},
      {"AssociateLimit2", "S31_4b S31Line400"},
      {"TotalExpLimit",   "Diags Diags_59"},
      {"IncludeT2S49",    "S49 S49_107; T2_2 T2_2_9 Line161"},
      {"S49_115",         "S49 TotExpLimit"},
      {"S49_119",         "S49 TotExpLimit"},
      {"TotExpLimit",     "Diags Diags_60; S49 S49_88 S49Line410; SBD SBD_23 SBD_45 SBD_67 SBD_89 SBD_111 SBD_133 SBD_155"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
