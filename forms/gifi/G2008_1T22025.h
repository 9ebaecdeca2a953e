// Page class of the buildings, machinery and equipment workchart (GIFI
// Schedule 100, page 5 of 12): 28 cost lines and their 26 amortization lines.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Buildings, machinery and equipment (1680 to 1788). The current year shows
/// total cost and total amortization side by side (read by `G2008_2` for 2008
/// and 2009); the prior year closes on the net book value, never below 0.
struct G2008_1T22025 {
  static morvane::Page* G2008_1_Func(morvane::Document& doc);

  // --- Totals.
  static void G2008_1_G2008_Machinery_Script(morvane::ExecutionContext& ctx);
  static void G2008_1_G2008_MachineryDepreciation_Script(morvane::ExecutionContext& ctx);
  static void G2008_1_Prior_G2008_Machinery_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot.
  static void G2008_1_Print2008_1_Script(morvane::ExecutionContext& ctx);
  static void G2008_1_sanCalc22_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
