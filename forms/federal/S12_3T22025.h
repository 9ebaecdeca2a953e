// Page class of Schedule 12 page 3, "S12 Resources 3": the continuity of the
// cumulative Canadian development expense (CCDE) in two pools.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 3 (lines 300 to 399). A negative CCOGPE pool reduces
/// both columns (lines 330 and 380) and a negative column-2 pool reduces
/// column 1 (line 335). The column-1 claim proposes 30 % of the pool plus the
/// adjustment of lines 346 to EE, less 30 % of a negative column-2 pool; the
/// column-2 claim proposes 30 % of its positive pool. Either may be typed
/// over. The claims go to Schedule 1 line 340, a negative column-1 pool to
/// its line 290; closing balances open next year's columns.
struct S12_3T22025 {
  static morvane::Page* S12_3_Func(morvane::Document& doc);

  // --- Flags and the used amount page 1 reads.
  static void S12_3_CCDE_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12_3_36_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12_3_37_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Part4Used_Script(morvane::ExecutionContext& ctx);

  // --- Reductions carried from other pools, and the pools.
  static void S12_3_S12Line330_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line380_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line335_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12_3_30_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12_3_31_Script(morvane::ExecutionContext& ctx);

  // --- Adjustment block (lines 346 to EE).
  static void S12_3_S12Line347_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineG_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line370_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineH_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineI_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineCC_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineDD_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12LineEE_Script(morvane::ExecutionContext& ctx);

  // --- Claims, closing balances, summary and footer.
  static void S12_3_S12Line345_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line395_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line349_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12Line399_Script(morvane::ExecutionContext& ctx);
  static void S12_3_seeCalc473_Script(morvane::ExecutionContext& ctx);
  static void S12_3_S12_3_42_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
