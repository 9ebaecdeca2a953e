// Page class of the printed Schedule 4, page 3: the end of Part 2 (capital
// losses applied and carried back, line 280) and Part 3, farm losses.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 3 (form "S4Print"): copies of page 3 of the
/// entry pages, but line 225 is worked out again by the entry page's rule
/// and amount 2G from it, so that the printed figures agree.
struct S4_3PT22025 {
  static morvane::Page* S4_3P_Func(morvane::Document& doc);

  static void S4_3P_sanCalc221_Script(morvane::ExecutionContext& ctx);
  static void S4_3P_sanCalc222_Script(morvane::ExecutionContext& ctx);
  static void S4_3P_S4_3Print_Script(morvane::ExecutionContext& ctx);
  static void S4_3P_sanCalc83_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
