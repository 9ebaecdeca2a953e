// Page class of Schedule 54, page 3, "S54 LRIP 3": part 4, an adjustment of the low
// rate income pool, copy by copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 54, page 3, drawn over the government form; a multi-copy form.
/// Two keyed amounts plus a group of amounts net of a second group (not
/// below 0), less a third group, not below 0, is the copy's result
/// `S54LineTPart4`, which the preparer carries to column 220 of page 1.
struct S54_3T22025 {
  static morvane::Page* S54_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S54_3_1";

  static void S54_3_S54_3_36_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_8_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_15_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_17_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_19_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_27_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_29_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_31_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54LineTPart4_Script(morvane::ExecutionContext& ctx);
  static void S54_3_S54_3_35_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
