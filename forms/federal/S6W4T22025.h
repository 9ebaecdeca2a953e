// Page class of the other-property worksheet of Schedule 6: a Schedule 10 line
// and thirty-four dispositions a copy, with totals carried from copy to copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The other-property worksheet, a page of as many copies as the
/// dispositions need. Schedule 6 page 2 reads the first rows of the first
/// copy through the page functions `FuncOPDep` and `FuncOPDepStr`, which
/// leave out a loss on depreciable property, and every other row through
/// `OtherProceedsH`, `OtherBaseH` and `OtherExpenseH`; the last copy's
/// running totals reach Schedules 1 and 7, the summary of dispositions and
/// the Schedule 7 workchart.
struct S6W4T22025 {
  static morvane::Page* S6W4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6W4LossOnly";

  // --- Rows: gain or loss, depreciable-property loss and active-asset parts.
  static void S6W4_S6W4_8_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow1_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG1_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL1_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_14_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow2_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG2_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL2_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_20_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow3_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG3_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL3_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_26_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow4_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG4_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL4_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_32_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow5_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG5_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL5_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_38_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow6_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG6_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL6_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_44_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow7_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG7_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL7_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_50_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow8_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG8_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL8_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_56_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow9_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG9_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL9_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_62_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow10_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG10_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL10_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_68_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow11_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG11_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL11_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_74_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow12_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG12_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL12_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_80_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow13_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG13_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL13_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_86_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow14_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG14_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL14_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_92_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow15_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG15_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL15_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_98_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow16_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG16_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL16_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_104_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow17_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG17_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL17_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_110_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow18_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG18_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL18_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_116_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow19_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG19_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL19_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_122_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow20_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG20_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL20_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_128_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow21_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG21_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL21_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_134_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow22_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG22_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL22_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_140_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow23_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG23_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL23_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_146_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow24_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG24_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL24_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_152_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow25_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG25_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL25_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_158_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow26_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG26_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL26_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_164_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow27_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG27_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL27_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_170_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow28_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG28_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL28_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_176_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow29_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG29_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL29_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_182_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow30_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG30_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL30_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_188_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow31_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG31_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL31_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_194_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow32_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG32_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL32_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_200_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow33_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG33_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL33_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_206_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DepLossRow34_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetG34_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetL34_Script(morvane::ExecutionContext& ctx);

  // --- Page functions, heading, counter, Schedule 10 line, totals, running
  // totals, print flag, inclusion of Schedule 6 and checks of entries.
  static void S6W4_FuncOPDep_Script(morvane::ExecutionContext& ctx);
  static void S6W4_FuncOPDepStr_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_219_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_220_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_221_Script(morvane::ExecutionContext& ctx);
  static void S6W4_CGOtherPage_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_2_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S10POD_Script(morvane::ExecutionContext& ctx);
  static void S6W4_seeCalc201_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_207_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_208_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_209_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_210_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherBase_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherExpense_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherGains_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherProceedsH_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherBaseH_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherExpenseH_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4GainsOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4LossOnly_Script(morvane::ExecutionContext& ctx);
  static void S6W4_TotalOtherGains_Script(morvane::ExecutionContext& ctx);
  static void S6W4_TotalOtherLosses_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetGTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W4_ActiveAssetLTotal_Script(morvane::ExecutionContext& ctx);
  static void S6W4_OtherPropDepreciable_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_218_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_216_Script(morvane::ExecutionContext& ctx);
  static void S6W4_S6W4_215_Script(morvane::ExecutionContext& ctx);
  static void S6W4_DateAfterYearEnd_Script(morvane::ExecutionContext& ctx);
  static void S6W4_NegativeProceeds_Script(morvane::ExecutionContext& ctx);
  static void S6W4_MissingCostBase_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
