// Page class of the land and depletable assets workchart (GIFI Schedule 100,
// page 4 of 12) and of the amortization-above-cost flags of the tangible assets.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Land (1600 to 1602) and depletable assets (1620 to 1633). The current year
/// shows gross cost and accumulated amortization side by side; the prior year
/// shows each group net, never below 0. Six flags tell whether an accumulated
/// amortization exceeds its cost here or on `G2008_1` and `G2008_2`.
struct G2008T22025 {
  static morvane::Page* G2008_Func(morvane::Document& doc);

  // --- Land.
  static void G2008_G2008_Land_Script(morvane::ExecutionContext& ctx);
  static void G2008_G2008_LandDepreciation_Script(morvane::ExecutionContext& ctx);
  static void G2008_Prior_G2008_Land_Script(morvane::ExecutionContext& ctx);

  // --- Amortization above cost.
  static void G2008_S100S_Field1620_Script(morvane::ExecutionContext& ctx);
  static void G2008_S100S_Field1680_Script(morvane::ExecutionContext& ctx);
  static void G2008_S100S_Field1740_Script(morvane::ExecutionContext& ctx);
  static void G2008_S100S_Field1788_Script(morvane::ExecutionContext& ctx);
  static void G2008_S100S_Field1901_Script(morvane::ExecutionContext& ctx);
  static void G2008_S100S_Field2008_Script(morvane::ExecutionContext& ctx);

  // --- Depletable assets.
  static void G2008_G2008_Depletable_Script(morvane::ExecutionContext& ctx);
  static void G2008_G2008_DepletableDepreciation_Script(morvane::ExecutionContext& ctx);
  static void G2008_Prior_G2008_Depletable_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G2008_PrintG2008_Script(morvane::ExecutionContext& ctx);
  static void G2008_seeFunctionField8_Script(morvane::ExecutionContext& ctx);
  static void G2008_sanCalc21_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
