// Page class of Schedule 89, page 5: Parts 4 and 5, keyed rows and whether
// each Part holds a complete one.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, page 5, drawn over the government form in English: fifteen
/// Part 4 rows (lines 300 to 320) and five Part 5 rows (lines 330 to 340),
/// all keyed. A row with its texts and a date is complete;
/// `S89ReportPart4` joins the schedule's print flag.
struct S89_3T22025 {
  static morvane::Page* S89_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89Part5Row5";

  static void S89_3_S89ReportPart4_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row1_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row2_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row3_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row4_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row5_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row6_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row7_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row8_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row9_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row10_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row11_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row12_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row13_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row14_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part4Row15_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89ReportPart5_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part5Row1_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part5Row2_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part5Row3_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part5Row4_Script(morvane::ExecutionContext& ctx);
  static void S89_3_S89Part5Row5_Script(morvane::ExecutionContext& ctx);
  static void S89_3_Print89_3_Script(morvane::ExecutionContext& ctx);
  static void S89_3_seeCalc564_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
