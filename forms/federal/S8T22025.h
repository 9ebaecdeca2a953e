// Page class of Schedule 8's main page, "S8 CCA": eight classes a copy, each
// row taken from a copy of the CCA workchart, the class 14.1 pools first.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 8, page 2. Row k of copy m shows row position 8m + k of the
/// schedule's class list: the class 14.1 pools of the transitional page open
/// the first copy, then the valid workchart copies follow in copy order.
/// Each column reads its workchart field at the row's class through the
/// page functions `GetS8Instance` and `sanFlexArgumentedFunction1`, which
/// Schedule 8's continuation page uses too. The page also carries the
/// schedule's print flag, filing codes and running totals of lines 236 and
/// 238. Rows 1 and 2 have scripts of their own (they may show a class 14.1
/// pool); rows 3 to 8 share one script per column.
struct S8T22025 {
  static morvane::Page* S8_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "CCA_L2381";

  // --- Page functions, flags and filing codes.
  static void S8_S8MultiplePageInclude_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_ArgumentSTR_Script(morvane::ExecutionContext& ctx);
  static void S8_BothPer_Script(morvane::ExecutionContext& ctx);
  static void S8_GetS8Instance_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_1_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_2_Script(morvane::ExecutionContext& ctx);
  static void S8_IncludeT2S8_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_5_Script(morvane::ExecutionContext& ctx);
  static void S8_S8Line105_Script(morvane::ExecutionContext& ctx);
  static void S8_sanFlexArgumentedFunction1_Script(morvane::ExecutionContext& ctx);
  static void S8_Rep211or224_Script(morvane::ExecutionContext& ctx);
  static void S8_PGIAT13_Script(morvane::ExecutionContext& ctx);

  // --- Class rows: row numbers, the columns, the row flags.
  static void S8_RowNumber_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAClass1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAClass2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAClass_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAUCC1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAUCC2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAUCC_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAddition1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAddition2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAddition_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAdjustment1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAdjustment2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAAdjustment_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_221_1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_221_2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_221__Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_222_1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_222_2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_222__Script(morvane::ExecutionContext& ctx);
  static void S8_CCAProceeds1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAProceeds2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCAProceeds_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP_POD1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP_POD2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_DIEP_POD_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_UCC1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_UCC2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_UCC_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L2361_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L2362_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L236_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L2381_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L2382_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_L238_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col131_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col132_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col13_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_AII1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_AII2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_AII_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_18_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_36_Script(morvane::ExecutionContext& ctx);
  static void S8_RemainingUCC_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col10_1_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col10_2_Script(morvane::ExecutionContext& ctx);
  static void S8_CCA_Col10__Script(morvane::ExecutionContext& ctx);
  static void S8_S8_10_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_28_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_46_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_64_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_82_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_100_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_118_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_136_Script(morvane::ExecutionContext& ctx);

  // --- Running totals, footer and page numbers.
  static void S8_S8_l236Tot_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_l238Tot_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_356_Script(morvane::ExecutionContext& ctx);
  static void S8_T2S8PageNo_Script(morvane::ExecutionContext& ctx);
  static void S8_S8_358_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
