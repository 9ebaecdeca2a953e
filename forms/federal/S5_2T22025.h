// Page class of Schedule 5 Part 2, Newfoundland and Labrador and Prince Edward Island: net tax after their credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, Newfoundland and Labrador and Prince Edward Island. Tax
/// before credits comes from Schedules 307 and 322; the page works out the
/// Newfoundland and Labrador political contribution credit, subtracts the
/// non-refundable credits with a floor at nil, adds the capital tax on
/// financial institutions, subtracts the refundable credits and hands the two
/// net amounts (line 209, negative for a refundable credit, and line 214,
/// never below nil) to line 255 through `ProvTaxa`.
struct S5_2T22025 {
  static morvane::Page* S5_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S5Line524";

  static void S5_2_S5_2_5_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_6_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_7_Script(morvane::ExecutionContext& ctx);
  static void S5_2_NFFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line200_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line205_Script(morvane::ExecutionContext& ctx);
  static void S5_2_PEFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_4_Script(morvane::ExecutionContext& ctx);
  static void S5_2_ProvTaxa_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line500_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_39_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_17_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5LineC1_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5LineD1_Script(morvane::ExecutionContext& ctx);
  static void S5_2_IncludeS5NLPE_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_24_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line209_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line210_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_35_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5Line214_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_41_Script(morvane::ExecutionContext& ctx);
  static void S5_2_S5_2_40_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
