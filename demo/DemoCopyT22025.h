// Page class of the demonstration slip "DemoCopy", a page of a form with
// several copies: its builder and one script per calculated element.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace demo {

struct DemoCopyT22025 {
  static morvane::Page* DemoCopy_Func(morvane::Document& doc);

  static void DemoCopy_RunningTotal_Script(morvane::ExecutionContext& ctx);
  static void DemoCopy_CountPositive_Script(morvane::ExecutionContext& ctx);
  static void DemoCopy_Instances_Script(morvane::ExecutionContext& ctx);
};

}  // namespace demo
