// Page class of Schedule 12 page 6: the first table of foreign resource
// expenses by country (Part 7), its deduction, and the filing image of both
// Part 7 tables.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 12, page 6. One row a country: lines 600 to 611 less line 615
/// give the row's balance, line 620 claims from it and line 625 is what is
/// left. The table's deduction is the rows' claims, each up to its balance,
/// limited by the total balance and by the greater of the lines 630 and a
/// tenth of the total balance (raised for a short year); page 5 adds it into
/// line kk. The page also totals and flags page 7's table for page 1, page 7,
/// Schedule 1 and the diagnostics, and copies both tables into hidden rows
/// for the filing.
struct SCH12_6T22025 {
  static morvane::Page* SCH12_6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: the first row's country.
  static constexpr std::string_view designatedSourceField = "S12Line6011";

  // --- Rows of both tables: balances, balances left and claim-above-balance flags.
  static void SCH12_6_SCH12_6_34_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_37_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_39_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_40_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_43_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_45_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_46_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_49_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_51_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_52_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_55_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_57_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_58_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_61_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_63_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_105_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_111_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_117_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_123_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_129_Script(morvane::ExecutionContext& ctx);

  // --- Totals, counts, the used amount and the deduction.
  static void SCH12_6_SCH12_6_64_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_67_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_130_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_133_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_S12Part7Used_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_65_Script(morvane::ExecutionContext& ctx);

  // --- Filing image: the row-in-use flags (the values are declared copies).
  static void SCH12_6_SCH12_6_140_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_150_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_160_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_170_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_180_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_190_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_200_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_210_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_220_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_SCH12_6_230_Script(morvane::ExecutionContext& ctx);

  // --- French note and footer.
  static void SCH12_6_SCH12_6_1_Script(morvane::ExecutionContext& ctx);
  static void SCH12_6_seeCalc462_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
