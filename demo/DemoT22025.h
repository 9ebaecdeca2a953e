// Page class of the demonstration page "Demo": its builder and one script
// per calculated element.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace demo {

struct DemoT22025 {
  static morvane::Page* Demo_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Line100";

  static void Demo_Line120_Script(morvane::ExecutionContext& ctx);
  static void Demo_Line130_Script(morvane::ExecutionContext& ctx);
  static void Demo_Summary_Script(morvane::ExecutionContext& ctx);
  static void Demo_seeFlexDoNotPrintLine1_Script(morvane::ExecutionContext& ctx);
  static void Demo_Line140_Script(morvane::ExecutionContext& ctx);
  static void Demo_Line160_Script(morvane::ExecutionContext& ctx);
  static void Demo_FuncDouble_Script(morvane::ExecutionContext& ctx);
  static void Demo_PrintDemo_Script(morvane::ExecutionContext& ctx);
};

}  // namespace demo
