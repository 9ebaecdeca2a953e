// Page class of Schedule 21 page 2: continuity of unused federal foreign
// business income tax credits, the carry-back request and the logging credit.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 21 page 2. Rows 1 to 5 of Parts 3 and 4 on schedule copy c show
/// the business workchart copies 5c + 1 to 5c + 5 (by their page numbers):
/// balances, expiry, transfers, tax paid, the credit of page 1 and the
/// carry-back requested. Part 5 works out the federal logging tax credit
/// (T2 line 640) from four entries and the taxable income.
struct S21_2T22025 {
  static morvane::Page* S21_2_Func(morvane::Document& doc);

  // --- Heading, version stamp and Part 5.
  static void S21_2_S21_2_140_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_141_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_142_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_137_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_122_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_124_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_125_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_127_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_129_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_130_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_131_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_134_Script(morvane::ExecutionContext& ctx);
  static void S21_2_LoggingTC_Script(morvane::ExecutionContext& ctx);

  // --- Copy counters, flags and the rows of Parts 3 and 4.
  static void S21_2_S21_2_1_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_2_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_5_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_13_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_21_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_29_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_37_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_50_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_55_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_60_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_65_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_70_Script(morvane::ExecutionContext& ctx);
  static void S21_2_InvalidS21P3_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_73_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_79_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_80_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_82_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_88_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_89_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_91_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_97_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_98_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_100_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_106_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_107_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_109_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_115_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_116_Script(morvane::ExecutionContext& ctx);
  static void S21_2_InvalidS21P4a_Script(morvane::ExecutionContext& ctx);
  static void S21_2_InvalidS21P4b_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_120_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_136_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_6_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_7_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Amount6_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCN1_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCO1_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_14_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_15_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Amount7_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCN2_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCO2_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_22_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_23_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Amount8_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCN3_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCO3_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_30_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_31_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Amount9_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCN4_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCO4_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_38_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_39_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Amount10_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCN5_Script(morvane::ExecutionContext& ctx);
  static void S21_2_FTCO5_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_46_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_47_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_48_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Closing6_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_51_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_52_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_53_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Closing7_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_56_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_57_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_58_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Closing8_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_61_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_62_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_63_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Closing9_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_66_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_67_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_68_Script(morvane::ExecutionContext& ctx);
  static void S21_2_Closing10_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_74_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_75_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_76_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_77_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_78_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_83_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_84_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_85_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_86_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_87_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_92_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_93_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_94_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_95_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_96_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_101_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_102_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_103_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_104_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_105_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_110_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_111_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_112_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_113_Script(morvane::ExecutionContext& ctx);
  static void S21_2_S21_2_114_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
