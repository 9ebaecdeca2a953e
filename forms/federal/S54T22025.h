// Page class of Schedule 54, page 1, "S54 LRIP": the low rate income pool of a
// corporation other than a CCPC, and its excessive eligible dividend
// designations date by date.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 54, page 1, drawn over the government form. Part 1 gives the
/// pool before the year's designations (line 190); the table of part 2 takes
/// up to five dividend dates, each row's pool (column 260) less the
/// designations of the rows above, and its excessive designation (column
/// 280). `S54LineA`, their total, is what Schedule 55 taxes.
struct S54T22025 {
  static morvane::Page* S54_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S54Line100";

  // --- Filing markers, inclusion and print flags.
  static void S54_S54_1_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_2_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_6_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_138_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_85_Script(morvane::ExecutionContext& ctx);
  static void S54_IncludeS54_Script(morvane::ExecutionContext& ctx);
  static void S54_PrintS54_Script(morvane::ExecutionContext& ctx);

  // --- Schedule header.
  static void S54_S54_141_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_142_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_4_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_84_Script(morvane::ExecutionContext& ctx);

  // --- Part 1: lines 150 to 190.
  static void S54_S54Line150_Script(morvane::ExecutionContext& ctx);
  static void S54_S54Line160_Script(morvane::ExecutionContext& ctx);
  static void S54_S54Line190_Script(morvane::ExecutionContext& ctx);

  // --- Part 2, rows 1 to 5: column 230.
  static void S54_S54_19_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_27_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_36_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_45_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_54_Script(morvane::ExecutionContext& ctx);
  // Column 250 of rows 2 to 5, and the running totals of column 280.
  static void S54_S54_29_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_38_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_47_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_56_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_30_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_39_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_48_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_57_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_70_Script(morvane::ExecutionContext& ctx);
  // Column 260.
  static void S54_S54_63_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_67_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_71_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_75_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_79_Script(morvane::ExecutionContext& ctx);
  // Column 280 and amount A.
  static void S54_S54_65_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_69_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_73_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_77_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_81_Script(morvane::ExecutionContext& ctx);
  static void S54_S54LineA_Script(morvane::ExecutionContext& ctx);
  // Rows half filled in, and the rows filed.
  static void S54_S54_23_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_32_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_41_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_50_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_59_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_88_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_98_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_108_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_118_Script(morvane::ExecutionContext& ctx);
  static void S54_S54_128_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
