// Page class of the donations workchart, "Donations Workchart": the
// current year's gifts, one to a row, and the farmers' food donations.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The donations workchart. Its total, `CYCharities`, is line 210 of
/// Schedule 2; the first row proposes the GIFI donations of every
/// operation. The page function brings Schedule 2 into the return while
/// any gift of the year or any unused gift exists (and the Alberta
/// donations schedule on an Alberta return). The page never prints.
struct S2_ST22025 {
  static morvane::Page* S2_S_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "BCFoodProg";

  static void S2_S_S2_S_141_Script(morvane::ExecutionContext& ctx);
  static void S2_S_S2Gift1_Script(morvane::ExecutionContext& ctx);
  static void S2_S_CYCharities_Script(morvane::ExecutionContext& ctx);
  static void S2_S_seeCalc16_Script(morvane::ExecutionContext& ctx);
  static void S2_S_S2_S_142_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
