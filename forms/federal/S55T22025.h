// Page class of Schedule 55, "S55 Part III.1 Tax": the tax on excessive
// eligible dividend designations, which T2 line 710 carries.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 55, drawn over the government form. A CCPC throughout the year
/// takes lines 100 to 190: the eligible dividends paid above its general rate
/// income pool (Schedule 53 line 590), less line 180, taxed at 20 %. Any other
/// corporation takes lines 200 to 290: its excessive designations of Schedule
/// 54 (amount A), less line 280, taxed at 20 %. `IncludeS55` is T2 line 265.
struct S55T22025 {
  static morvane::Page* S55_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S55Line280";

  // --- Schedule header.
  static void S55_S55_2_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_18_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_19_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_4_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_17_Script(morvane::ExecutionContext& ctx);

  // --- A CCPC throughout the year: lines 100 to 190.
  static void S55_S55Line100_Script(morvane::ExecutionContext& ctx);
  static void S55_S55Line150_Script(morvane::ExecutionContext& ctx);
  static void S55_S55Line160_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_10_Script(morvane::ExecutionContext& ctx);
  static void S55_S55LineE_Script(morvane::ExecutionContext& ctx);
  static void S55_S55Line190_Script(morvane::ExecutionContext& ctx);

  // --- Other corporations: lines 200 to 290.
  static void S55_S55Line200_Script(morvane::ExecutionContext& ctx);
  static void S55_S55LineI_Script(morvane::ExecutionContext& ctx);
  static void S55_S55Line290_Script(morvane::ExecutionContext& ctx);

  // --- Schedule 54, inclusion and print flags.
  static void S55_Include54_Script(morvane::ExecutionContext& ctx);
  static void S55_IncludeS55_Script(morvane::ExecutionContext& ctx);
  static void S55_S55_16_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
