// Page class of Schedule 31's rates page: the filing indicators, the line
// 101 answer code and the farming diagnostic, over the government form.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 2 (the rates, which are the form's own text): three
/// filing indicators, the line 101 answer code, and the farming diagnostic.
struct S31_2T22025 {
  static morvane::Page* S31_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_2_11";

  static void S31_2_S31_2_7_Script(morvane::ExecutionContext& ctx);
  static void S31_2_S31_2_8_Script(morvane::ExecutionContext& ctx);
  static void S31_2_S31_2_11_Script(morvane::ExecutionContext& ctx);
  static void S31_2_S31_2_12_Script(morvane::ExecutionContext& ctx);
  static void S31_2_S31_2_15_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
