// Page class of Schedule 12 page 4, "S12 Resources 4": the continuity of the
// cumulative Canadian oil and gas property expense (CCOGPE) in two pools.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 4 (lines 400 to 499). A negative column-2 pool reduces
/// column 1 (line 440); a negative column-1 pool (a disposition whose
/// proceeds exceed the pool) gives no claim, leaves a closing balance of 0,
/// reduces both CCDE pools on page 3 and reaches Schedule 1 through them.
/// The column-1 claim proposes 30 % of the pool plus the adjustment of lines
/// 446 to JJ, less 30 % of a negative column-2 pool; the column-2 claim
/// proposes 10 % of its positive pool, prorated for a short year. The claims
/// go to Schedule 1 line 342; closing balances open next year's columns.
struct S12_4T22025 {
  static morvane::Page* S12_4_Func(morvane::Document& doc);

  // --- Flags and the used amount page 1 reads.
  static void S12_4_CCOGPE_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12_4_29_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12_4_30_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Part5Used_Script(morvane::ExecutionContext& ctx);

  // --- The pools.
  static void S12_4_S12_4_21_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Line440_Script(morvane::ExecutionContext& ctx);
  static void S12_4_COGPool_Script(morvane::ExecutionContext& ctx);

  // --- Adjustment block (lines 446 to JJ).
  static void S12_4_S12Line447_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineL_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Line451_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineM_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineN_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineHH_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineII_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12LineJJ_Script(morvane::ExecutionContext& ctx);

  // --- Claims, closing balances, summary, notes and footer.
  static void S12_4_S12Line445_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Line495_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Line449_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12Line499_Script(morvane::ExecutionContext& ctx);
  static void S12_4_seeCalc476_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12_4_26_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12_4_28_Script(morvane::ExecutionContext& ctx);
  static void S12_4_S12_4_34_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
