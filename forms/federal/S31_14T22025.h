// Page class of Schedule 31's last page: the clean economy credits it
// carries, the total recapture (T2 line 602) and the total credit deducted (T2 line 652).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, last page, drawn over the government form. It only gathers:
/// the four clean economy credits (shown, and refunded through the refund
/// page), the five recaptures into `S31_14_15`, and the five credits deducted
/// from Part I tax, each already limited by what the ones before it leave,
/// into `S31LineB6`.
struct S31_14T22025 {
  static morvane::Page* S31_14_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31Line25E";

  // --- Clean economy credits.
  static void S31_14_S31Line155_Script(morvane::ExecutionContext& ctx);
  static void S31_14_S31Line170_Script(morvane::ExecutionContext& ctx);
  static void S31_14_S31Line200_Script(morvane::ExecutionContext& ctx);
  static void S31_14_S31Line200Pre_Script(morvane::ExecutionContext& ctx);
  static void S31_14_seeCalc1076_Script(morvane::ExecutionContext& ctx);

  // --- Recapture.
  static void S31_14_S31Line25C_Script(morvane::ExecutionContext& ctx);
  static void S31_14_S31_14_15_Script(morvane::ExecutionContext& ctx);

  // --- Credit deducted from Part I tax.
  static void S31_14_S31LineB6_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and footer.
  static void S31_14_S31_14_23_Script(morvane::ExecutionContext& ctx);
  static void S31_14_S31_14_22_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
