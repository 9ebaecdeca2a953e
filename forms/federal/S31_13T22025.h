// Page class of Schedule 31's child care page: the child care spaces credit,
// deducted last against Part I tax, and its recapture.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, child care page, drawn over the government form. The credit
/// runs from its balance brought forward to line 790 and takes only the Part
/// I tax the four other credits leave (line 785); lines 792 to 799 give its recapture.
struct S31_13T22025 {
  static morvane::Page* S31_13_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_13_8";

  // --- Flag and heading.
  static void S31_13_S31_13_7_Script(morvane::ExecutionContext& ctx);
  static void S31_13_seeCalc317_Script(morvane::ExecutionContext& ctx);
  static void S31_13_seeCalc730_Script(morvane::ExecutionContext& ctx);
  static void S31_13_seeCalc819_Script(morvane::ExecutionContext& ctx);

  // --- Credit continuity.
  static void S31_13_S31_13_8_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31_13_11_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31Line775_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31_13_17_Script(morvane::ExecutionContext& ctx);
  static void S31_13_CCSITC_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31Line785_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31Line790_Script(morvane::ExecutionContext& ctx);

  // --- Recapture.
  static void S31_13_S31_14_10_Script(morvane::ExecutionContext& ctx);
  static void S31_13_S31_14_12_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_13_S31_13_39_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
