// Page class of Schedule 130 page 13: foreign affiliate amounts under
// subclause 95(2), lines F and J.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Two tables of controlled foreign affiliates: amounts not deductible
/// (column 2 times the ratio of line 499 times the participating
/// percentage, totalled in line F) and amounts deductible (column 2 times
/// the percentage, totalled in line J). Each row has a valid and a claim
/// flag; the totals count every row.
struct S130_13T22025 {
  static morvane::Page* S130_13_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2LB_LineJ";

  static void S130_13_S130Part2MRowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col3_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col4_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col6_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col3_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col4_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col6_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col3_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col4_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col6_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col3_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col4_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col6_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2MRowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col3_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col4_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_Col6_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2L_LineF_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValid_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValidClaim_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_Col4_1_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValid_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValidClaim_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_Col4_2_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValid_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValidClaim_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_Col4_3_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValid_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValidClaim_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_Col4_4_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValid_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2M_2RowValidClaim_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_Col4_5_Script(morvane::ExecutionContext& ctx);
  static void S130_13_S130Part2LB_LineJ_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
