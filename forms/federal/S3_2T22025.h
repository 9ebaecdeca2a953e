// Page class of Schedule 3, page 2: Part 1 continued (the connected payers'
// figures and the Part IV tax of every payer row) and Part 2, the Part IV tax
// payable.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 3, page 2. Row k of copy c continues row k of the same copy of
/// page 1. Part IV tax is 38 1/3 % of the dividends from a payer not
/// connected, and the payer's dividend refund in proportion to its taxable
/// dividends paid for a connected payer; column L keeps the part that counts
/// for the eligible refundable dividend tax on hand. Line 360 goes to T2
/// line 712; amounts 2D and 2G to the refundable accounts on T2 page 7.
struct S3_2T22025 {
  static morvane::Page* S3_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S3A_I29";

  // --- Page functions: a connected payer's line 465, amounts CC and II.
  static void S3_2_CDS3FuncH1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_CDS3FuncI1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_CDS3FuncI2_Script(morvane::ExecutionContext& ctx);

  // --- Payer rows: the connected payer's figures, columns H to L.
  static void S3_2_S3A_H1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H2_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H3_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H4_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H5_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H6_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H7_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H8_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_H9_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I2_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I3_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I4_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I5_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I6_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I7_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I8_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I9_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I21_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I22_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I23_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I24_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I25_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I26_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I27_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I28_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_I29_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_187_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_195_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_203_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_211_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_219_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_227_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_235_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_243_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_251_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_188_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_196_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_204_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_212_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_220_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_228_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_236_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_244_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_252_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_189_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_197_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_205_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_213_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_221_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_229_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_237_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_245_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_253_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter2_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter3_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter4_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter5_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter6_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter7_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter8_Script(morvane::ExecutionContext& ctx);
  static void S3_2_DivCreditAfter9_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_1_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_2_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_3_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_4_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_5_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_6_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_7_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_8_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3A_Line280_9_Script(morvane::ExecutionContext& ctx);

  // --- Part 1 totals, Part 2, the ERDTOH lines, Part IV income and footer.
  static void S3_2_S3Line1F_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3_2Line1F_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3ColumnI_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line1I_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line1J_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3ColumnK_Script(morvane::ExecutionContext& ctx);
  static void S3_2_seeCalc184_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3B_6_Script(morvane::ExecutionContext& ctx);
  static void S3_2_PtIVTaxPayable_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line330_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line335_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line340_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line345_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3B_18_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3B_19_Script(morvane::ExecutionContext& ctx);
  static void S3_2_PtIVTax_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line2E_Script(morvane::ExecutionContext& ctx);
  static void S3_2_S3Line2G_Script(morvane::ExecutionContext& ctx);
  static void S3_2_PtIVIncome_Script(morvane::ExecutionContext& ctx);
  static void S3_2_PtIVIncomeBefore16_Script(morvane::ExecutionContext& ctx);
  static void S3_2_seeCalc577_Script(morvane::ExecutionContext& ctx);
  /// YES when a connected payer row of this copy shows a dividend refund
  /// (column I) above the taxable dividends the payer paid (column H).
  static void S3_2_S3_2RefundHigher_Script(morvane::ExecutionContext& ctx);
  static void S3_2_PrintS3_2_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
