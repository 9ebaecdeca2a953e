// Page class of the demonstration slip "DemoCopy", a page of a form with
// several copies: its builder and one script per calculated element.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace demo {

struct DemoCopyT22025 {
  static morvane::Page* DemoCopy_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Amount";

  static void DemoCopy_RunningTotal_Script(morvane::ExecutionContext& ctx);
  static void DemoCopy_CountPositive_Script(morvane::ExecutionContext& ctx);
  static void DemoCopy_Instances_Script(morvane::ExecutionContext& ctx);
};

}  // namespace demo
