// Page class of Schedule 8's page 4: a page of the schedule's background
// alone, printed with the schedule.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 8, page 4: one page image of the schedule's background with
/// nothing drawn over it; its only element is its print flag, which follows
/// the main page's.
struct S8_3T22025 {
  static morvane::Page* S8_3_Func(morvane::Document& doc);

  static void S8_3_S8Print3_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
