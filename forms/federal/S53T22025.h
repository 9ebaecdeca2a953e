// Page class of Schedule 53, page 1, "S53 GRIP": the general rate income pool
// of a corporation that is a CCPC throughout the year, at the end of the year.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 53, page 1, drawn over the government form. Every visible field
/// is calculated: the opening amounts come from the corporate balances page,
/// the rest from the T2 return, Schedule 3 and pages 2 to 4. Line 590
/// (`S53Line590`, the pool at the end of the year, possibly negative) is
/// what Schedule 55 sets the eligible dividends paid against; `IncludeS53`
/// says whether the schedule applies (T2 line 268) and prints.
struct S53T22025 {
  static morvane::Page* S53_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S53Line100";

  // --- Filing markers, inclusion and print flags.
  static void S53_S53_1_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_2_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_6_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_34_Script(morvane::ExecutionContext& ctx);
  static void S53_IncludeS53_Script(morvane::ExecutionContext& ctx);
  static void S53_seePageFunctionField25_Script(morvane::ExecutionContext& ctx);
  static void S53_PrintS53_Script(morvane::ExecutionContext& ctx);

  // --- Schedule header.
  static void S53_S53_40_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_41_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_4_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_33_Script(morvane::ExecutionContext& ctx);

  // --- The pool, lines 100 to 590.
  static void S53_S53Line100_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line110_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line140_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_12_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line150_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line190_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line200_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_18_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line220_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line230_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line240_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_23_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_25_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line300_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line310_Script(morvane::ExecutionContext& ctx);
  static void S53_S53_28_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line490_Script(morvane::ExecutionContext& ctx);
  static void S53_S53Line590_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
