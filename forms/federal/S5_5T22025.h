// Page class of Schedule 5 Part 2, Manitoba and Saskatchewan: net tax after their credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, Manitoba and Saskatchewan. Each province's tax before
/// credits comes from its tax schedule (Schedule 383, Schedule 411); the page
/// subtracts the non-refundable credits with a floor at nil, works out the
/// Saskatchewan political contribution credit, subtracts the refundable
/// credits and hands the two net amounts (lines 234 and 239, negative for a
/// refundable credit) to line 255 through `ProvTaxd`.
struct S5_5T22025 {
  static morvane::Page* S5_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S5Line329";

  static void S5_5_SKFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_5_ProvTaxd_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_49_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line230_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_10_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5LineC7_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line328_Script(morvane::ExecutionContext& ctx);
  static void S5_5_IncludeS5MBSK_Script(morvane::ExecutionContext& ctx);
  static void S5_5_MB_RentalHousingCertificate_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5LineD7_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line234_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line235_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line624_Script(morvane::ExecutionContext& ctx);
  static void S5_5_SkTaxOtherwise_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_36_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5LineC8_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_44_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5Line239_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_46_Script(morvane::ExecutionContext& ctx);
  static void S5_5_S5_5_50_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
