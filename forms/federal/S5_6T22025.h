// Page class of Schedule 5 Part 2, British Columbia: net British Columbia tax after its credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, British Columbia. Tax before credits comes from
/// Schedule 427 and the SR&ED recapture from Form T666; the page subtracts
/// the non-refundable credits (the farmers' food donation credit up to the
/// tax they leave) with a floor at nil, subtracts the refundable credits,
/// among them 90 % of the publishing support contributions, and hands the net
/// tax (line 244, negative for a refundable credit) to line 255 through
/// `ProvTaxe`.
struct S5_6T22025 {
  static morvane::Page* S5_6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S5Line685";

  static void S5_6_S5_6_33_Script(morvane::ExecutionContext& ctx);
  static void S5_6_IncludeBCS5_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5_6_4_Script(morvane::ExecutionContext& ctx);
  static void S5_6_BCFarmerFood_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5Line656_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5_6_19_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5LineC10_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5Line665_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5_6_29_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5Line244_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5_6_34_Script(morvane::ExecutionContext& ctx);
  static void S5_6_S5_6_35_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
