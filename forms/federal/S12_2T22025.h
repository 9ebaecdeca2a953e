// Page class of Schedule 12 page 2, "S12 Resources 2": the continuity of the
// cumulative Canadian exploration expense (CCEE) in two pools.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 2 (lines 200 to 299). Each column adds its opening
/// balance and additions and subtracts its reductions to give a pool, which
/// may be negative; the claim proposes the whole positive pool and the user
/// may type another; the closing balance is what is left, never below 0, and
/// opens next year's column. The claims go to Schedule 1 line 341, negative
/// pools to its line 290.
struct S12_2T22025 {
  static morvane::Page* S12_2_Func(morvane::Document& doc);

  // --- Flags and the used amount page 1 reads.
  static void S12_2_CCEE_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12_2_34_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12_2_35_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12Part3Used_Script(morvane::ExecutionContext& ctx);

  // --- Pools, claims and closing balances.
  static void S12_2_S12_2_28_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12_2_29_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12Line245_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12Line295_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12Line249_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12Line299_Script(morvane::ExecutionContext& ctx);

  // --- Summary and footer.
  static void S12_2_seeCalc470_Script(morvane::ExecutionContext& ctx);
  static void S12_2_S12_2_40_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
