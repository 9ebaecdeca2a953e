// Page class of Schedule 7's seventh form page: the page image, its version
// stamp and its print flag.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Page 7 of the government form, printed with Schedule 7.
struct S7_6T22025 {
  static morvane::Page* S7_6_Func(morvane::Document& doc);
  static void S7_6_seeCalc102_Script(morvane::ExecutionContext& ctx);
  static void S7_6_PrintS7_8_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
