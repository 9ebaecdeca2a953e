// Page class of Schedule 7's sixth form page: the page image, its version
// stamp and its print flag.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Page 6 of the government form, printed with Schedule 7.
struct S7_5T22025 {
  static morvane::Page* S7_5_Func(morvane::Document& doc);
  static void S7_5_PrintS7_5_Script(morvane::ExecutionContext& ctx);
  static void S7_5_seeCalc54_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
