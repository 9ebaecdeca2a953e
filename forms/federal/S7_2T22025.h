// Page class of Schedule 7, page 2: specified partnership income, five
// partnerships a copy, with the totals of lines 350 to 400.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 7, page 2, drawn over the government form; nothing is keyed on
/// it. Row k of copy c shows the partnership at position 5c + k of the
/// specified partnership income workchart's list: its income (lines 300 to
/// 320), its share of the business limit prorated by days (line 330), the
/// limit assigned to and by the corporation (lines 335 and 336) and the
/// lesser of its income and that limit (line 340). The totals of lines 350,
/// 360 and 385 and the losses of line 380 run on from copy to copy, so the
/// last copy holds them for every partnership; line 400 goes to pages 1 and 4.
/// The flags `ShareAboveTotal` (a share above 100 % of a partnership's
/// income) and `AssignedAboveLimit` (more limit assigned away than a row
/// has) hold conditions for the diagnostics; the amounts are worked as the
/// form says all the same.
struct S7_2T22025 {
  static morvane::Page* S7_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "SpecifiedPartnerIncome_ArgumentNUM";

  // --- Page functions: the copies the list needs, and the look-ups of a listed partnership.
  static void S7_2_seePageFunctionField13_Script(morvane::ExecutionContext& ctx);
  static void S7_2_SpecifiedPartnerIncome_ArgumentSTR_Script(morvane::ExecutionContext& ctx);
  static void S7_2_SpecifiedPartnerIncome_ArgumentNUM_Script(morvane::ExecutionContext& ctx);

  // --- Row 1.
  static void S7_2_RepPartnership1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_Partnership1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_9_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_10_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_1DE_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_38_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_39_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_40_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_41_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line335_1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line336_1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_seeCalc45_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_42_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_43_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYStart1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYEnd1_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_149_Script(morvane::ExecutionContext& ctx);

  // --- Row 2.
  static void S7_2_RepPartnership2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_Partnership2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_15_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_16_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_2DE_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_44_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_45_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_46_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_47_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line335_2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line336_2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_seeCalc46_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_48_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_49_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYStart2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYEnd2_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_159_Script(morvane::ExecutionContext& ctx);

  // --- Row 3.
  static void S7_2_RepPartnership3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_Partnership3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_21_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_22_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_3DE_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_50_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_51_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_52_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_53_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line335_3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line336_3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_seeCalc48_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_54_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_55_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYStart3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYEnd3_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_169_Script(morvane::ExecutionContext& ctx);

  // --- Row 4.
  static void S7_2_RepPartnership4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_Partnership4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_27_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_28_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_4DE_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_56_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_57_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_58_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_59_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line335_4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line336_4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_seeCalc49_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_60_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_61_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYStart4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYEnd4_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_179_Script(morvane::ExecutionContext& ctx);

  // --- Row 5.
  static void S7_2_RepPartnership5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_Partnership5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_33_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_34_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_5DE_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line311_5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_62_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_63_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_64_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_65_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line335_5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_Line336_5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_seeCalc50_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_66_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_67_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYStart5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_PFYEnd5_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_189_Script(morvane::ExecutionContext& ctx);

  // --- Alberta business limit, row 1.
  static void S7_2_S7_2_100_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_102_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_104_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_105_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_107_Script(morvane::ExecutionContext& ctx);

  // --- Alberta business limit, row 2.
  static void S7_2_S7_2_108_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_109_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_110_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_111_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_112_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_113_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_114_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_116_Script(morvane::ExecutionContext& ctx);

  // --- Alberta business limit, row 3.
  static void S7_2_S7_2_117_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_118_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_119_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_120_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_121_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_122_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_123_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_125_Script(morvane::ExecutionContext& ctx);

  // --- Alberta business limit, row 4.
  static void S7_2_S7_2_126_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_127_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_128_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_129_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_130_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_131_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_132_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_134_Script(morvane::ExecutionContext& ctx);

  // --- Alberta business limit, row 5.
  static void S7_2_S7_2_135_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_136_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_137_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_138_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_139_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_140_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_141_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_143_Script(morvane::ExecutionContext& ctx);

  // --- Page counters, flags and fixed amounts.
  static void S7_2_PartnersPage_Script(morvane::ExecutionContext& ctx);
  static void S7_2_nS7Partners_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_71_Script(morvane::ExecutionContext& ctx);
  static void S7_2_WebS7RealPropertyincomeF_Script(morvane::ExecutionContext& ctx);
  static void S7_2_WebS7OtherPropertyIncomeF_Script(morvane::ExecutionContext& ctx);
  static void S7_2_WebS7RealPropertyLossesF_Script(morvane::ExecutionContext& ctx);
  static void S7_2_WebS7OtherPropertyLossesF_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_83_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_89_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_91_Script(morvane::ExecutionContext& ctx);

  // --- Totals of lines 350 to 400, and the Alberta totals.
  static void S7_2_PartnerLosses_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line350_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line385_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line360_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line380_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_77_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line390_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7Line400_Script(morvane::ExecutionContext& ctx);
  static void S7_2_ABLine385_Script(morvane::ExecutionContext& ctx);
  static void S7_2_ABLine360_Script(morvane::ExecutionContext& ctx);
  static void S7_2_ABLine400_Script(morvane::ExecutionContext& ctx);
  static void S7_2_ABLine450_Script(morvane::ExecutionContext& ctx);
  static void S7_2_S7_2_97_Script(morvane::ExecutionContext& ctx);

  // --- Conditions the diagnostics show.
  static void S7_2_ShareAboveTotal_Script(morvane::ExecutionContext& ctx);
  static void S7_2_AssignedAboveLimit_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
