// Page class of the intangible capital assets workchart (GIFI Schedule 100,
// page 7 of 12): intangible assets, resource rights and totals 2178 and 2179.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Intangible assets (2010 to 2027) and resource rights (2070 to 2077). The
/// current year shows gross cost and amortization; the prior-year group totals
/// are net, never below 0, so 2178 and 2179 of the prior year read the lines.
/// Three flags tell whether an amortization exceeds its cost.
struct G2178T22025 {
  static morvane::Page* G2178_Func(morvane::Document& doc);

  // --- Intangible assets.
  static void G2178_G2178_Intangible_Script(morvane::ExecutionContext& ctx);
  static void G2178_G2178_IntangibleDepreciation_Script(morvane::ExecutionContext& ctx);
  static void G2178_Prior_G2178_Intangible_Script(morvane::ExecutionContext& ctx);

  // --- Resource rights.
  static void G2178_G2178_Resource_Script(morvane::ExecutionContext& ctx);
  static void G2178_G2178_ResourceDepreciation_Script(morvane::ExecutionContext& ctx);
  static void G2178_Prior_G2178_Resource_Script(morvane::ExecutionContext& ctx);

  // --- Totals 2178 and 2179.
  static void G2178_G2178_2178_Script(morvane::ExecutionContext& ctx);
  static void G2178_Prior_G2178_2178_Script(morvane::ExecutionContext& ctx);
  static void G2178_G2178_2179_Script(morvane::ExecutionContext& ctx);
  static void G2178_Prior_G2178_2179_Script(morvane::ExecutionContext& ctx);

  // --- Amortization above cost.
  static void G2178_S100S_Field2010_Script(morvane::ExecutionContext& ctx);
  static void G2178_S100S_Field2071_Script(morvane::ExecutionContext& ctx);
  static void G2178_S100S_Field2178_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G2178_seeFunctionField9_Script(morvane::ExecutionContext& ctx);
  static void G2178_PrintG2178_Script(morvane::ExecutionContext& ctx);
  static void G2178_sanCalc24_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
