// Page class of the other comprehensive income workchart (GIFI Schedule 125,
// page 12 of 12): lines 7000 to 7020, their total and the summary contributions.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The other comprehensive income workchart of one operation (lines 7000 to 7020 and
/// their total 9998). The total reaches the summary only from the operations whose
/// sequence number is 0 or 1; the contributions to the summary's extraordinary
/// items and income tax lines are 0 on every copy.
struct G9998T22025 {
  static morvane::Page* G9998_Func(morvane::Document& doc);

  // --- Total other comprehensive income
  static void G9998_G9998_G9998_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_G9998_G9998_Script(morvane::ExecutionContext& ctx);

  // --- Hidden values of the operation
  static void G9998_G140_Field9998_Script(morvane::ExecutionContext& ctx);
  static void G9998_PrintG9998_Script(morvane::ExecutionContext& ctx);
  static void G9998_G140_Prior_Field9998_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9975_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9975_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9976_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9976_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9980_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9980_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9990_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9990_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9995_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9995_Script(morvane::ExecutionContext& ctx);
  static void G9998_WebG140_G9985_Script(morvane::ExecutionContext& ctx);
  static void G9998_Prior_WebG140_G9985_Script(morvane::ExecutionContext& ctx);

  // --- Foot
  static void G9998_sanCalc46_Script(morvane::ExecutionContext& ctx);
  static void G9998_seeScrLabel22_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
