// Page class of Schedule 12 page 8: the foreign resource expense pools of
// up to five countries (sections A and B of the schedule's Part 8).
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 8. One row a country: lines 700 to 711 build the row's
/// balance, line 715 takes off it and line 720 claims from it; line 725 is
/// what is left. The page's claim is the rows' claims, each up to its
/// balance, limited by the sum of the balances and by the greater of the
/// lines 730 and a tenth of that sum (raised for a short year); page 5 adds
/// it into line kk.
struct SCH12_8T22025 {
  static morvane::Page* SCH12_8_Func(morvane::Document& doc);

  // --- Row balances and what is left after each row's claim.
  static void SCH12_8_SCH12_7_34_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_37_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_40_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_43_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_46_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_49_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_52_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_55_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_58_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_SCH12_7_61_Script(morvane::ExecutionContext& ctx);

  // --- The page's claim and footer.
  static void SCH12_8_SCH12_7_64_Script(morvane::ExecutionContext& ctx);
  static void SCH12_8_seeCalc464_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
