// Page class of Schedule 31's front page, drawn over the government form
// with a version stamp and the schedule's print flag.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 1: nothing computed; it prints with the schedule.
struct S31T22025 {
  static morvane::Page* S31_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31_1";

  static void S31_S31_2_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
