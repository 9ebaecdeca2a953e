// Page class of Schedule 54, page 5, "S54 LRIP 5": part 6, an adjustment of the low
// rate income pool, totalled over the copies.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 54, page 5, drawn over the government form; a multi-copy form.
/// Each copy's result `S54_5_35` (two keyed amounts plus a group net of a second
/// group, less a third group, not below 0, plus a last keyed amount) adds
/// into the running total `S54LineTPart6`, which the preparer carries to column 220
/// of page 1.
struct S54_5T22025 {
  static morvane::Page* S54_5_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S54_5_1";

  static void S54_5_S54LineTPart6_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_39_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_8_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_15_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_17_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_19_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_27_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_29_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_31_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_33_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_35_Script(morvane::ExecutionContext& ctx);
  static void S54_5_S54_5_37_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
