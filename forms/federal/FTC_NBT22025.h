// Page class of the non-business foreign tax credit workchart: one copy per
// foreign country, its federal credit and the provinces' share of the rest.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The workchart "FTC_NB", one country copy per foreign country. A copy
/// gathers the country's non-business income and tax (the T3 and T5
/// summaries' amounts on the first copy only), settles the section 20(12)
/// deduction, computes the country's row of Schedule 21 Part 1 within the
/// federal room the earlier copies left, and shares the tax left among the
/// provinces and territories by their allocation of taxable income. Running
/// totals carry from copy to copy, so the last copy holds the return's.
struct FTC_NBT22025 {
  static morvane::Page* FTC_NB_Func(morvane::Document& doc);

  // --- Copy counter, pages fed, heading and version stamp.
  static void FTC_NB_NBFTCPage_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_seePageFunctionField62_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_seePageFunctionField63_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_seePageFunctionField56_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_seePageFunctionField57_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_150_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_151_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_155_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_156_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_157_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_152_Script(morvane::ExecutionContext& ctx);

  // --- Lines A to C: income, tax paid and the section 20(12) deduction.
  static void FTC_NB_FTCNB_IncomeTSlips_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTCNB_Income_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTCNB_TSlips_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTCNB_TaxPaid_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_Alloc2012_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_Used2012_Script(morvane::ExecutionContext& ctx);

  // --- Columns 1E, 1H and 1I of Schedule 21 and the T2 line 405 variant.
  static void FTC_NB_S21_ColECalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_S21_ColHCalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_S21_ColEyeCalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_S21_ColEyeTotalCalc_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_Line405_Line632_Script(morvane::ExecutionContext& ctx);

  // --- Lines (C) and (K): the tax left for the provinces.
  static void FTC_NB_FTC_NB_15_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_21_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NetPFTCAvailable_Script(morvane::ExecutionContext& ctx);

  // --- Allocation table, row by row.
  // Newfoundland
  static void FTC_NB_FTC_NB_27_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_28_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_29_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_30_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_31_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_32_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NFLDClaim_Script(morvane::ExecutionContext& ctx);
  // Nova Scotia
  static void FTC_NB_FTC_NB_36_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_37_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_38_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_39_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_40_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_41_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NSClaim_Script(morvane::ExecutionContext& ctx);
  // New Brunswick
  static void FTC_NB_FTC_NB_45_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_46_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_47_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_48_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_49_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_50_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NBClaim_Script(morvane::ExecutionContext& ctx);
  // PEI
  static void FTC_NB_FTC_NB_54_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_55_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_56_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_57_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_58_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_59_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_PEIClaim_Script(morvane::ExecutionContext& ctx);
  // Quebec
  static void FTC_NB_FTC_NB_62_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_63_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_64_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_65_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_66_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_67_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_68_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_QCClaim_Script(morvane::ExecutionContext& ctx);
  // Ontario
  static void FTC_NB_FTC_NB_71_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_72_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_73_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_74_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_75_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_76_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_77_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_ONTClaim_Script(morvane::ExecutionContext& ctx);
  // Manitoba
  static void FTC_NB_FTC_NB_81_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_82_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_83_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_84_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_85_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_86_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_ManClaim_Script(morvane::ExecutionContext& ctx);
  // Saskatchewan
  static void FTC_NB_FTC_NB_90_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_91_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_92_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_93_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_94_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_95_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_SaskClaim_Script(morvane::ExecutionContext& ctx);
  // Alberta
  static void FTC_NB_FTC_NB_98_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_99_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_100_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_101_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_102_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_103_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_104_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_ABClaim_Script(morvane::ExecutionContext& ctx);
  // BC
  static void FTC_NB_FTC_NB_107_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_108_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_109_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_110_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_111_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_112_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_113_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_BCClaim_Script(morvane::ExecutionContext& ctx);
  // Yukon
  static void FTC_NB_FTC_NB_117_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_118_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_119_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_120_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_121_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_122_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_YUKClaim_Script(morvane::ExecutionContext& ctx);
  // Nunavut
  static void FTC_NB_FTC_NB_126_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_127_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_128_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_129_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_130_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_131_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NvtClaim_Script(morvane::ExecutionContext& ctx);
  // NWT
  static void FTC_NB_FTC_NB_135_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_136_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_137_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_138_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_139_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_140_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_NWTClaim_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_SaskPFTC_Script(morvane::ExecutionContext& ctx);

  // --- Country totals, running totals, check and print flags.
  static void FTC_NB_FTC_NB_144_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_145_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_TotalSection2012_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_147_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_ProvNBFTC_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_BadNBFTC_Script(morvane::ExecutionContext& ctx);
  static void FTC_NB_FTC_NB_154_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
