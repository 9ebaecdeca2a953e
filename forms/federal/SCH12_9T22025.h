// Page class of Schedule 12 page 9: the second set of foreign resource
// expense pools of up to five countries (sections C and D of Part 8).
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 9. One row a country: lines 750 to 760 build the row's
/// balance, line 765 takes off it and line 770 claims from it; line 775 is
/// what is left. The page's claim is the rows' claims, each up to its
/// balance, limited by the sum of the balances and by the sum of the lines
/// 780; page 5 adds it into line kk.
struct SCH12_9T22025 {
  static morvane::Page* SCH12_9_Func(morvane::Document& doc);

  // --- Row balances and what is left after each row's claim.
  static void SCH12_9_SCH12_7_98_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_101_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_103_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_106_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_108_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_111_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_113_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_116_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_118_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_SCH12_7_121_Script(morvane::ExecutionContext& ctx);

  // --- The page's claim and footer.
  static void SCH12_9_SCH12_7_124_Script(morvane::ExecutionContext& ctx);
  static void SCH12_9_seeCalc465_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
