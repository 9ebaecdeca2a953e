// Page class of Schedule 54, page 2, "S54 LRIP 2": the low rate income pool
// at the end of the year (line 590).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 54, page 2, drawn over the government form: page 1's line 190
/// plus lines 510 and 520, less line 540 and the year's designations
/// (amount A), never below zero. Zero amounts show.
struct S54_2T22025 {
  static morvane::Page* S54_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S54_2_1";

  static void S54_2_S54_2_13_Script(morvane::ExecutionContext& ctx);
  static void S54_2_S54_2_4_Script(morvane::ExecutionContext& ctx);
  static void S54_2_S54_2_6_Script(morvane::ExecutionContext& ctx);
  static void S54_2_S54_2_9_Script(morvane::ExecutionContext& ctx);
  static void S54_2_S54Line590_Script(morvane::ExecutionContext& ctx);
  static void S54_2_S54_2_12_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
