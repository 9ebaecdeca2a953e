// Page class of the other tangible capital assets workchart (GIFI Schedule 100,
// page 6 of 12), which closes totals 2008 and 2009 of the tangible assets.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Other tangible capital assets (1900 to 1922) and the tangible asset totals:
/// 2008 adds the gross cost of `G2008`, `G2008_1` and this page, 2009 their
/// accumulated amortization, as a positive amount. The prior-year totals read
/// every prior-year line, since those pages' prior-year totals are net.
struct G2008_2T22025 {
  static morvane::Page* G2008_2_Func(morvane::Document& doc);

  // --- Page totals.
  static void G2008_2_G2008_Tangible_Script(morvane::ExecutionContext& ctx);
  static void G2008_2_G2008_TangibleDepreciation_Script(morvane::ExecutionContext& ctx);

  // --- Totals 2008 and 2009.
  static void G2008_2_G2008_2008_Script(morvane::ExecutionContext& ctx);
  static void G2008_2_Prior_G2008_2008_Script(morvane::ExecutionContext& ctx);
  static void G2008_2_G2008_2009_Script(morvane::ExecutionContext& ctx);
  static void G2008_2_Prior_G2008_2009_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot.
  static void G2008_2_Print2008_2_Script(morvane::ExecutionContext& ctx);
  static void G2008_2_sanCalc23_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
