// Page class of Schedule 31's second recapture page: the total SR&ED
// recapture and the pre-production mining credit (lines 841 to 890).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, second recapture page, drawn over the government form. The
/// three recapture calculations add to `S31LineOO` (toward T2 line 602); the
/// mining credit runs from its balance brought forward to line 890, deducted
/// (line 885) from the Part I tax the qualified property credit leaves.
struct S31_8T22025 {
  static morvane::Page* S31_8_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_10_6";

  // --- Flags and heading.
  static void S31_8_S31_8_23_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31_10_7_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31_10_1_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31_10_2_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31_10_4_Script(morvane::ExecutionContext& ctx);

  // --- Total SR&ED recapture.
  static void S31_8_S31LineOO_Script(morvane::ExecutionContext& ctx);

  // --- Pre-production mining credit.
  static void S31_8_S31_10_6_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31_10_10_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31Line850_Script(morvane::ExecutionContext& ctx);
  static void S31_8_MITCNew_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31Line885_Script(morvane::ExecutionContext& ctx);
  static void S31_8_S31Line890_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_8_S31_8_29_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
