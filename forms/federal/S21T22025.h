// Page class of Schedule 21 page 1: the federal foreign non-business (Part 1)
// and business (Part 2) income tax credits, five countries a copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 21 page 1. Copy k shows country copies 5k to 5k + 4 of each
/// workchart ("FTC_NB" in Part 1, "FTC_Bus" in Part 2) and carries the
/// previous copy's grand totals, so the last copy's `FFNBITC` and `FFBITC`
/// are the return's credits (T2 lines 632 and 636). Hidden per-row flags
/// mark incomplete rows for the diagnostics.
struct S21T22025 {
  static morvane::Page* S21_Func(morvane::Document& doc);
  /// The first source field of the page's dependents table, where the page
  /// functions that add this schedule stand; no element has the name.
  static constexpr std::string_view designatedSourceField = "seeFlexDoNotPrintLine52";

  // --- Copy bookkeeping, heading, page function and version stamp.
  static void S21_S21_1_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_2_Script(morvane::ExecutionContext& ctx);
  static void S21_T2S21Page_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_5_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_135_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_136_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_137_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_130_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_128_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 row 1.
  static void S21_Country1_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_9_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_10_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_11_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_12_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_13_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_14_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_7_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_15_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_Foregin1_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_SmallBusAdj1_Script(morvane::ExecutionContext& ctx);
  // --- Part 1 row 2.
  static void S21_Country2_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_19_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_20_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_21_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_22_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_23_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_24_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_17_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_25_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_Foregin2_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_SmallBusAdj2_Script(morvane::ExecutionContext& ctx);
  // --- Part 1 row 3.
  static void S21_Country3_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_29_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_30_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_31_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_32_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_33_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_34_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_27_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_35_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_Foregin3_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_SmallBusAdj3_Script(morvane::ExecutionContext& ctx);
  // --- Part 1 row 4.
  static void S21_Country4_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_39_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_40_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_41_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_42_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_43_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_44_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_37_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_45_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_Foregin4_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_SmallBusAdj4_Script(morvane::ExecutionContext& ctx);
  // --- Part 1 row 5.
  static void S21_Country5_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_49_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_50_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_51_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_52_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_53_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_54_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_47_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_55_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_Foregin5_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_SmallBusAdj5_Script(morvane::ExecutionContext& ctx);
  // --- Part 2 row 1.
  static void S21_Country6_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_73_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_74_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_75_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_76_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_77_Script(morvane::ExecutionContext& ctx);
  static void S21_BFTCJ1_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_71_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_79_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_BusForegin1_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_BusAd1_Script(morvane::ExecutionContext& ctx);
  // --- Part 2 row 2.
  static void S21_Country7_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_83_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_84_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_85_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_86_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_87_Script(morvane::ExecutionContext& ctx);
  static void S21_BFTCJ2_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_81_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_89_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_BusForegin2_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_BusAd2_Script(morvane::ExecutionContext& ctx);
  // --- Part 2 row 3.
  static void S21_Country8_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_93_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_94_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_95_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_96_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_97_Script(morvane::ExecutionContext& ctx);
  static void S21_BFTCJ3_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_91_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_99_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_BusForegin3_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_BusAd3_Script(morvane::ExecutionContext& ctx);
  // --- Part 2 row 4.
  static void S21_Country9_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_103_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_104_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_105_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_106_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_107_Script(morvane::ExecutionContext& ctx);
  static void S21_BFTCJ4_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_101_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_109_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_BusForegin4_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_BusAd4_Script(morvane::ExecutionContext& ctx);
  // --- Part 2 row 5.
  static void S21_Country10_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_113_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_114_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_115_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_116_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_117_Script(morvane::ExecutionContext& ctx);
  static void S21_BFTCJ5_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_111_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_119_Script(morvane::ExecutionContext& ctx);
  static void S21_Sch21_BusForegin5_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_BusAd5_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 totals and adjusted credit.
  static void S21_FNBTCInvalid_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_60_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_61_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_62_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_63_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_64_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_65_Script(morvane::ExecutionContext& ctx);
  static void S21_FFNBI_Script(morvane::ExecutionContext& ctx);
  static void S21_FFNBIT_Script(morvane::ExecutionContext& ctx);
  static void S21_FFNBITC_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_69_Script(morvane::ExecutionContext& ctx);
  static void S21_SmallBusinessAdj_Total_Script(morvane::ExecutionContext& ctx);
  static void S21_AdjFFNBITC_Script(morvane::ExecutionContext& ctx);

  // --- Part 2 totals and adjusted amounts.
  static void S21_FBTCInvalid_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_124_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_125_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_126_Script(morvane::ExecutionContext& ctx);
  static void S21_FFBITC_Script(morvane::ExecutionContext& ctx);
  static void S21_AdjFFBITC_Script(morvane::ExecutionContext& ctx);
  static void S21_S21_AdjFBITC_Script(morvane::ExecutionContext& ctx);

  // --- Inclusion and print flags.
  static void S21_IncludeT2S21_Script(morvane::ExecutionContext& ctx);
  static void S21_PrintForeign_Script(morvane::ExecutionContext& ctx);
  static void S21_PrintRSI21_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
