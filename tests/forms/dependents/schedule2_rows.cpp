// Reference dependents tables of Schedule 2:
// each table's size, its source fields in order and the rows written out.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> schedule2Tables() {
  return {
    {"S2", 13, 29, 39, true,
     "S2_4 S2Line239 S2Line240 S2Line250 S2Line210 S2LineC S2LineD S2Line255 S2_11 Charities "
     "S2Line280 IncludeT2S2 PrintT2S2",
     {
      {"S2_4", "AT20 AT20_ABLine002Differ; S2 S2Line240 IncludeT2S2"},
      {"S2Line239", "S2 S2Line240 IncludeT2S2"},
      {"S2Line240", "AT112_1 DonOpeningBalDiffer; S2 S2LineD IncludeT2S2"},
      {"S2Line250", "AT20 AT20_9; S2 S2LineC"},
      {"S2Line210",
        "S1 S1Line112; AT20 AT20_10; ID S562Error S2Error; S2 S2LineC; Comp5_1 T2_Line112"},
      {"S2LineC", "S2 S2LineD"},
      {"S2LineD", "S2 S2_11 IncludeT2S2"},
      {"S2Line255", "AT20 AT20_12; S2 S2_11 IncludeT2S2"},
      {"S2_11", "S2 S2Line280 IncludeT2S2; S2_2 S2_25"},
      {"Charities",
        "T2_3 Line311; AT20 AT20_34; DonationsWorkchart CDUsed; S2 S2Line280 S2_27 "
        "IncludeT2S2; Comp5_2 T2_Line311"},
      {"S2Line280", "S2 IncludeT2S2"},
      {"IncludeT2S2", "S2 PrintT2S2; T2_2 T2_2_52 Line202"},
      {"PrintT2S2", "S2_2 S2_2_33; S2_3 S2_3_164; S2_4 PrintS2_4"},
     }},
    {"S2_2", 19, 24, 24, false,
     "S2ONCredit S2Line262 S2BCCredit S2Line265 S2NSCredit S2Line263 S2_14 S2CGains S2Line227 "
     "S2Line230 S2LineL S2LineM S2Line235 S2_21 S2_22 S2_23 S2_24 S2_25 IncludeT2S2p2",
     {
      {"S2ONCredit", "S5_4 S5Line420"},
      {"S2BCCredit", "S5_6 BCFarmerFood"},
      {"S2NSCredit", "S5_3 NSFoodBank"},
      {"S2CGains", "AT20 AT20_19; S2_2 S2_22"},
      {"S2Line227", "AT20 AT20_20; S2_2 S2_22"},
      {"S2Line230", "AT20 AT20_21; S2_2 S2_21"},
      {"S2LineL", "AT20 AT20_22; S2_2 S2Line235"},
      {"S2LineM", "AT20 AT20_23; S2_2 S2Line235"},
      {"S2_25", "S2 Charities"},
      {"IncludeT2S2p2", "S2 IncludeT2S2"},
     }},
    {"S2_3", 23, 56, 66, false,
     "S2LineJ S2LineI CulturalCF S2Line439 S2Line440 S2Line450 S2Line410 S2_2_16 S2Line455 "
     "S2Cultural S2Line480 IncludeT2S2p3 S2LinePart5LineO S2LineMPart5 EcoCF S2Line539 "
     "S2Line540 S2Line550 S2Line520 S2_2_26 S2Line555 S2Ecological S2Line580",
     {
      {"CulturalCF", "AT20 AT20_36; S2_2 IncludeT2S2p2; S2_3 S2Line440"},
      {"S2Line440", "AT112_1 DonOpeningBalDiffer; S2_2 IncludeT2S2p2; S2_3 S2LineI"},
      {"S2Line450", "AT20_2 AT20_2_8; S2_2 IncludeT2S2p2; S2_3 S2_2_16"},
      {"S2Line410",
        "S1 S1Line112; AT20_2 AT20_2_9; S2_2 IncludeT2S2p2; S2_3 S2_2_16; Comp5_1 T2_Line112"},
      {"S2Line455", "AT20_2 S20Line73; S2_2 IncludeT2S2p2; S2_3 seeCalc451 S2LineJ S2Cultural"},
      {"S2Cultural",
        "T2_3 Line313; DonationsWorkchart CCPUsed; S2_2 IncludeT2S2p2; S2_3 seeCalc451 "
        "S2LineJ; Comp5_2 T2_Line313"},
      {"IncludeT2S2p3", "S2 IncludeT2S2"},
      {"EcoCF", "AT20 AT20_36; S2_2 IncludeT2S2p2; S2_3 S2Line540"},
      {"S2Line540", "AT112_1 DonOpeningBalDiffer; S2_2 IncludeT2S2p2; S2_3 S2_2_26"},
      {"S2Line550", "AT20_2 AT20_2_8; S2_2 IncludeT2S2p2; S2_3 S2LineMPart5"},
      {"S2Line520", "S1 S1Line112; S2_3 S2LineMPart5; Comp5_1 T2_Line112"},
      {"S2Ecological",
        "T2_3 Line314; DonationsWorkchart_2 CECLaterUsed; S2_2 IncludeT2S2p2; S2_3 "
        "S2LinePart5LineO S2Line580; Comp5_2 T2_Line314"},
     }},
    {"S2_4", 57, 76, 95, false,
     "S2_3_1 S2Line639 S2Line640 S2Line650 S2Line602 S2Line601 S2_3_7 S2_3_8 S2Line600 "
     "S2Line610 S2_3_11 S2Line655 S2Medicines S2Line680 seeCalc432 seeCalc433 seeCalc434 "
     "seeCalc406 seeCalc407 seeCalc408 seeCalc409 seeCalc410 S2_3_134 S2_3_138 S2_3_142 "
     "S2_3_146 S2_3_150 S2Part6CF S2_3_155 S2_3_82 S2_3_89 S2_3_96 S2_3_103 S2_3_110 "
     "S2Part5CF S2_3_119 S2_3_79 S2_3_86 S2_3_93 S2_3_100 S2_3_107 S2Part4CF S2_3_116 S2_3_22 "
     "S2_3_29 S2_3_36 S2_3_43 S2_3_50 S2Part1CF S2_3_59 S2_3_16 S2_3_21 S2_3_28 S2_3_35 "
     "S2_3_42 S2_3_49 S2_3_58",
     {
      {"S2Line640", "AT112_1 DonOpeningBalDiffer; S2_3 IncludeT2S2p3; S2_4 S2_3_11"},
      {"S2Line610",
        "DonationsWorkchart_2 GMUnusedCurrent; S2_3 IncludeT2S2p3; S2_4 S2LineR seeCalc436 "
        "S2_3_11"},
      {"S2Medicines",
        "ABDonationWorkchart GMUsedA; AT112_1 AT112_1_142 AT112_1_144; DonationsWorkchart_2 "
        "GMUsed; S2_3 IncludeT2S2p3; S2_4 S2LineT seeCalc438 S2Line680; Comp5_2 T2_Line315"},
      {"S2Part6CF", "S2_4 S2_3_158; S506_2 S506Line120"},
      {"S2Part5CF", "S2_4 S2_3_126; S506_2 S506Line118"},
      {"S2Part4CF", "S2_4 S2_3_122; S506_2 S506Line116"},
      {"S2Part1CF", "AT20 AT20_33; S2_4 S2_3_65; S506_2 S506Line112"},
      {"S2_3_22", "S2_4 S2Part1CF"},
      {"S2_3_58", "S2_4 S2_3_49"},
     }},
    {"S2_S", 51, 58, 58, false,
     "BCFoodProg NSFoodProg S2Gift1 S2Gift2 S2Gift3 S2Gift4 S2Gift5 S2Gift6 S2Gift7 S2Gift8 "
     "S2Gift9 S2Gift10 S2_S_34 S2_S_37 S2_S_40 S2_S_43 S2_S_46 S2_S_49 S2_S_52 S2_S_55 "
     "S2_S_58 S2_S_61 S2_S_64 S2_S_67 S2_S_70 S2_S_73 S2_S_76 S2_S_79 S2_S_82 S2_S_85 S2_S_88 "
     "S2_S_91 S2_S_94 S2_S_97 S2_S_100 S2_S_103 S2_S_106 S2_S_109 S2_S_112 S2_S_115 S2_S_118 "
     "S2_S_121 S2_S_124 S2_S_127 S2_S_130 S2_S_133 S2_S_136 ONFoodProg S2GiftL100 CYCharities "
     "S2_S_142",
     {
      {"BCFoodProg", "S2_2 S2Line265; S2_S CYCharities"},
      {"NSFoodProg", "S2_2 S2Line263; S2_S CYCharities"},
      {"ONFoodProg", "S2_2 S2Line262; S2_S CYCharities"},
      {"S2Gift1", "S2_S CYCharities"},
      {"CYCharities",
        "AT20 AT20_10; S2 S2Line210; DonationsWorkchart CDUnusedCurrent; S2_S S2_S_141; T2_2 "
        "PGIDonations"},
      {"S2_S_142", "DonationsWorkchart_2 PrintDonWC3"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
