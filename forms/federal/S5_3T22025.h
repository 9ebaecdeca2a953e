// Page class of Schedule 5 Part 2, Nova Scotia and New Brunswick: net tax after their credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, Nova Scotia and New Brunswick. Tax before credits comes
/// from Schedules 346 and 366, Nova Scotia's split with its offshore area as
/// Part 1 makes it; the page works out the Nova Scotia political contribution
/// credit, limits the reduction for new small businesses and the farmers'
/// food bank credit to the tax left, adds the capital tax, subtracts the
/// refundable credits and hands the two net amounts (lines 224 and 229,
/// negative for a refundable credit) to line 255 through `ProvTaxb`.
struct S5_3T22025 {
  static morvane::Page* S5_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S5Line222";

  static void S5_3_S5Line215_Script(morvane::ExecutionContext& ctx);
  static void S5_3_NSFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line220_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line221_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_5_Script(morvane::ExecutionContext& ctx);
  static void S5_3_NBFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line550_Script(morvane::ExecutionContext& ctx);
  static void S5_3_ProvTaxb_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_45_Script(morvane::ExecutionContext& ctx);
  static void S5_3_IncludeS5NSNB_Script(morvane::ExecutionContext& ctx);
  static void S5_3_NSFoodBank_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line556_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_16_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5LineC3_Script(morvane::ExecutionContext& ctx);
  static void S5_3_seeCalc47_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_23_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line224_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line225_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_27_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_36_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5LineC4_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5Line229_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_47_Script(morvane::ExecutionContext& ctx);
  static void S5_3_S5_3_46_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
