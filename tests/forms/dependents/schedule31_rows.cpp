// Reference dependents tables of Schedule 31's front, expenditure-limit,
// SR&ED credit, refund and last pages: sizes, source fields in order and every row.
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
    {"S31_4b", 12, 18, 25, true,
     "seeCalc304 S31Line350 S31Line370 S31_4_8 S31_4_14 S31_4_32 seeCalc160 S31_4_20 S31_4_26 S31Line400 S31_4_33 S31Line410",
     {
      {"seeCalc304", "S31_4b seeCalc160 S31Line410"},
      {"S31Line350", "S31_4b S31Line380; S31_5 S31Line420 S31Line430"},
      {"S31Line370", "S31_4b S31Line380; S31_5 S31_5_12"},
      {"S31_4_8",    "S31_4b S31l385 S31_4_9"},
      {"S31_4_14",   "S31_4 S31Line398"},
      {"S31_4_32",   "S31_4b S31_4_33"},
      {"seeCalc160", "S31_4b S31_4_33"},
      {"S31_4_20",   "S31_4b S31_4_26"},
      {"S31_4_26",   "S31_4b seeCalc304"},
      {"S31Line400", "S31_4 S31_4_16; S31_4b seeCalc160 S31Line410"},
      {"S31_4_33",   "S31_4b S31Line410"},
      {"S31Line410", "T666_2 BCSRED_Part4LineA; S31_4 S31_4_16; S31_5 S31Line420 S31Line430; S403_3 S403Line217 seeCalc607 seeCalc606"},
     }},
    {"S31_5", 32, 57, 86, true,
     "S31Part12 S31Line510 S31Line515 S31_5_22 S31_5_23 S31Line520 S31Line530 S31Line540 S31Line550 S31_5_28 SITCNew "
     "SITCTotal S31Line560 S31_5_32 S31Line580 S31_5_34 SITCUsed ITCLineQ S31Line610 S31Line620 seeCalc305 S31Line490 "
     "S31Line420 ITCLineJ S31Line430 S31_5_11 S31_5_12 S31Line460 S31Line480 S31_5_15 ITCLineO ITCLine473",
     {
      {"S31Part12",  "S31_5 S31Line520 S31_5_18"},
      {"S31Line510", "S31_5 S31_5_22 S31_5_18; S31_ITC S31_ITC_2"},
      {"S31Line515", "S31_5 S31_5_22 S31_5_18"},
      {"S31_5_22",   "S31_5 S31_5_23 S31_5_18"},
      {"S31_5_23",   "S31_5 S31Line520 S31_5_18"},
      {"S31Line520", "S31_5 SITCTotal S31_5_18"},
      {"S31Line530", "S31_5 S31_5_28 S31_5_18"},
      {"S31Line540", "Diags2 Diags2_16; S31_5 S31_5_28 S31_5_18; S31_6 S31_6_7"},
      {"S31Line550", "BCR BCRLine1; Diags2 Diags2_16; S31_5 S31_5_28 S31_5_18; S31_6 S31_6_7"},
      {"S31_5_28",   "S31_5 SITCNew S31_5_18"},
      {"SITCNew",    "S31_5 SITCTotal S31_5_18; S31_6 ITCClaim; S31_ITC S31_ITC_8"},
      {"SITCTotal",  "S31_5 S31Line560 ITCLineQ S31_5_18; S31_6 IncludeT2S31"},
      {"S31Line560", "S31_13 S31Line785; S31_14 S31_14_17; S31_5 S31_5_34 S31_5_18"},
      {"S31_5_32",   "S31_5 S31Line560 S31_5_34 S31_5_18"},
      {"S31Line580", "S31_5 S31Line560 S31_5_34 S31_5_18"},
      {"S31_5_34",   "S31_5 SITCUsed S31_5_18"},
      {"SITCUsed",   "S31_5 ITCLineQ S31_5_18; S31_ITC S31_ITC_2"},
      {"ITCLineQ",   "S31_5 S31Line620 S31_5_18; S31_6 S31_6_16 S31_6_8"},
      {"S31Line610", "T2_8 Line780; BCR BCRLine1; S31_5 S31Line620 S31_5_18; S31_6 ITCRefund; S31_ITC S31_ITC_2"},
      {"S31Line620", "S31_5 S31_5_18"},
      {"seeCalc305", "S31_5 ITCLine473"},
      {"S31Line490", "S31_5 seeCalc625 S31_5_15"},
      {"S31Line420", "BCR BCRLine1; S31_5 ITCLineJ"},
      {"ITCLineJ",   "S31_5 ITCLine473; S31_6 ITCLineHH S31_6_10"},
      {"S31Line430", "BCR BCRLine1; S31_5 seeCalc305"},
      {"S31_5_11",   "S31_5 ITCLineJ"},
      {"S31_5_12",   "S31_5 S31Line490"},
      {"S31Line460", "BCR BCRLine1; S31_5 S31Line490 seeCalc157 S31_5_15"},
      {"S31Line480", "BCR BCRLine1; S31_5 S31Line490 seeCalc158 S31_5_15"},
      {"S31_5_15",   "S31_5 ITCLineO"},
      {"ITCLineO",   "S31_5 ITCLine473; S31_6 S31_6_7"},
      {"ITCLine473", "S31_5 S31Line540; S566 S566Line115; SRED_Worksheet S566PGI"},
     }},
    {"S31_6", 21, 42, 53, true,
     "ITCLineHH S31Part15Cond S31_6_16 S31_6_7 S31_6_8 S31_6_10 S31_6_11 S31_6_13 S31_6_14 ITCLineZ S31_5_40 S31Line911 "
     "S31_5_42 S31Line912 S31Line913 S31_5_46 S31_6_1 ITCRefund ITCClaim IncludeT2S31 PrintITC",
     {
      {"ITCLineHH",     "S31_4b S31l385 S31_4_14 S31Line400; S31_5 S31Line610; S31_6 S31_6_5"},
      {"S31Part15Cond", "S31_6 ITCLineHH S31_6_16"},
      {"S31_6_16",      "S31_6 ITCLineHH"},
      {"S31_6_7",       "S31_6 S31_6_8"},
      {"S31_6_8",       "S31_6 S31_6_10 S31_6_11 ITCLineZ"},
      {"S31_6_10",      "S31_6 S31_6_11 S31_6_14"},
      {"S31_6_11",      "S31_6 S31_6_13"},
      {"S31_6_13",      "S31_6 ITCLineZ"},
      {"S31_6_14",      "S31_6 ITCLineZ"},
      {"ITCLineZ",      "S31_4b S31l385 S31_4_14 S31Line400; S31_5 S31Line610; S31_6 S31_6_5"},
      {"S31_5_40",      "S31_6 S31_5_42"},
      {"S31Line911",    "S31_6 S31_5_46"},
      {"S31_5_42",      "S31_6 S31_5_44"},
      {"S31Line912",    "S31_6 S31_5_46"},
      {"S31Line913",    "S31_6 S31_5_46"},
      {"S31_5_46",      "Diags2 Diags2_16; S31_5 S31_5_32 S31_5_39"},
      {"S31_6_1",       "S31_6 S31_6_16 S31_6_7 ITCLineZ"},
      {"ITCRefund",     "S31_6 IncludeT2S31; T2_8 Line780"},
      {"ITCClaim",      "Diags2 Diags2_13; S31_6 IncludeT2S31"},
      {"IncludeT2S31",  "S31_6 PrintITC; T2_2 Line231"},
      {"PrintITC",      "S31 S31_1; S31_11 S31_11_70; S31_12 PrintCCSITC; S31_13 S31_13_40; S31_14 S31_14_23; S31_2 S31_2_16; "
                        "S31_3 S31_3_90; S31_4 S31_4_36; S31_4b PrintS31_5; S31_5 S31_5_47; S31_5b S31_5bPrint; S31_7 S31_7_55; "
                        "S31_8 S31_8_30; S31_9 S31_9_64"},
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
