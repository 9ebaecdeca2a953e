// Page class of the shares worksheet of Schedule 6: twenty share dispositions
// a copy, their gains or losses, and totals carried from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The shares worksheet, a page of as many copies as the dispositions need.
/// Schedule 6 lists rows 1a to 5a of the first copy one by one and takes
/// every other row through `ShareProceeds`, `ShareBase` and `ShareExpense`;
/// the last copy's running totals reach Schedules 1 and 7, the summary of
/// dispositions and the Schedule 7 workchart. Row 1a takes the T5008 slips'
/// totals on the first copy.
struct S6W1T22025 {
  static morvane::Page* S6W1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6W1LossOnly";

  // --- Rows: record fields, row 1a from the T5008 summary, gain or loss and its active-asset parts.
  static void S6W1_S6W1_13_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_14_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_15_Script(morvane::ExecutionContext& ctx);
  static void S6W1_Shares1a_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShProceeds1a_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShBase1a_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShExpenses1a_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_23_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG1_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL1_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_24_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_25_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_26_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_34_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG2_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL2_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_35_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_36_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_37_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_45_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG3_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL3_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_46_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_47_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_48_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_56_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG4_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL4_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_57_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_58_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_59_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_67_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG5_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL5_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_68_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_69_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_70_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_78_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG6_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL6_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_79_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_80_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_81_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_89_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG7_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL7_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_90_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_91_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_92_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_100_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG8_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL8_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_101_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_102_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_103_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_111_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG9_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL9_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_112_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_113_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_114_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_122_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG10_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL10_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_123_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_124_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_125_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_133_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG11_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL11_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_134_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_135_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_136_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_144_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG12_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL12_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_145_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_146_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_147_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_155_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG13_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL13_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_156_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_157_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_158_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_166_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG14_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL14_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_167_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_168_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_169_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_177_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG15_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL15_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_178_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_179_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_180_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_188_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG16_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL16_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_189_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_190_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_191_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_199_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG17_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL17_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_200_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_201_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_202_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_210_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG18_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL18_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_211_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_212_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_213_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_221_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG19_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL19_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_222_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_223_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_224_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_232_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesG20_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesL20_Script(morvane::ExecutionContext& ctx);

  // --- Heading, counter, totals, running totals, print flag and page functions.
  static void S6W1_S6W1_253_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_254_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_255_Script(morvane::ExecutionContext& ctx);
  static void S6W1_SharesPage_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_3_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShareProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShareBase_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShareExpense_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesGTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ActiveAssetSharesLTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_233_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_234_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_235_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_236_Script(morvane::ExecutionContext& ctx);
  static void S6W1_CurrentShareLosses_Script(morvane::ExecutionContext& ctx);
  static void S6W1_CurrentShareGains_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShBase_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShExpense_Script(morvane::ExecutionContext& ctx);
  static void S6W1_ShareGains_Script(morvane::ExecutionContext& ctx);
  static void S6W1_TotalShareLosses_Script(morvane::ExecutionContext& ctx);
  static void S6W1_TotalShareGains_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1GainsOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1LossOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_237_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6Part1Count_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_245_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_246_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6SharesPageInclude_Script(morvane::ExecutionContext& ctx);
  static void S6W1_S6W1_244_Script(morvane::ExecutionContext& ctx);
  static void S6W1_DateAfterYearEnd_Script(morvane::ExecutionContext& ctx);
  static void S6W1_NegativeProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W1_MissingCostBase_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
