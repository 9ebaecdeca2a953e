// Page class of Schedule 12 page 7: the second table of foreign resource
// expenses by country (Part 7), its deduction, and the filing image of the
// country rows of pages 8 and 9.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 7. One row a country: lines 650 to 660 less line 665
/// give the row's subtotal, line 670 claims from it and line 675 is what is
/// left. The table's deduction is the rows' claims, each up to its subtotal,
/// limited by the total of the subtotals (page 6 keeps it) and by the sum of
/// the lines 680; page 5 adds it into line kk. The page also sums page 8's
/// row balances, which page 8 limits its claim by, and copies the rows of
/// pages 8 and 9 into hidden rows for the filing.
struct SCH12_7T22025 {
  static morvane::Page* SCH12_7_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: the first row's country.
  static constexpr std::string_view designatedSourceField = "S12Line6511";

  // --- Rows of the table: subtotals and what is left after each claim.
  static void SCH12_7_SCH12_6_100_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_103_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_106_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_109_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_112_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_115_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_118_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_121_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_124_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_6_127_Script(morvane::ExecutionContext& ctx);

  // --- The deduction and page 8's total balance.
  static void SCH12_7_SCH12_6_131_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_63_Script(morvane::ExecutionContext& ctx);

  // --- Filing image: the row-in-use flags (the values are declared copies).
  static void SCH12_7_SCH12_7_131_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_142_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_153_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_164_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_175_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_186_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_196_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_206_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_216_Script(morvane::ExecutionContext& ctx);
  static void SCH12_7_SCH12_7_226_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void SCH12_7_SCH12_7_130_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
