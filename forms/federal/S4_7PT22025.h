// Page class of the printed Schedule 4, page 7: Part 8 (restricted interest
// and financing expenses) and the election box of Part 9.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 7 (form "S4Print"): copies of the RIFE lines
/// and of the election under paragraph 88(1.1)(f) on page 7 of the entry pages.
struct S4_7PT22025 {
  static morvane::Page* S4_7P_Func(morvane::Document& doc);

  static void S4_7P_S4_7Print_Script(morvane::ExecutionContext& ctx);
  static void S4_7P_sanCalc452_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
