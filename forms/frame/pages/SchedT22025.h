// Page class of the free-form schedule page "Sched": a schedule the library
// does not provide, entered as a number and up to 53 lines.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The free-form schedule page: 160 keyed-in fields, nothing calculated but
/// its heading. It prints only when the schedule number Sched_1 is not zero.
struct SchedT22025 {
  static morvane::Page* Sched_Func(morvane::Document& doc);

  static void Sched_Sched_161_Script(morvane::ExecutionContext& ctx);
  static void Sched_Sched_162_Script(morvane::ExecutionContext& ctx);
  static void Sched_Sched_163_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
