// Page class of Schedule 54, page 4, "S54 LRIP 4": part 5, an adjustment of the low
// rate income pool, totalled over the copies.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 54, page 4, drawn over the government form; a multi-copy form.
/// Each copy's result `S54_4_35` (two keyed amounts plus a group net of a second
/// group, less a third group, not below 0, plus a last keyed amount) adds
/// into the running total `S54LineTPart5`, which the preparer carries to column 220
/// of page 1.
struct S54_4T22025 {
  static morvane::Page* S54_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S54_4_1";

  static void S54_4_S54LineTPart5_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_39_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_8_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_15_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_17_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_19_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_27_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_29_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_31_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_33_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_35_Script(morvane::ExecutionContext& ctx);
  static void S54_4_S54_4_37_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
