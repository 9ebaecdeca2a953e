// Page class of the printed Schedule 4, page 2: the end of Part 1 (losses
// applied, the carryback request, line 180) and Part 2 to amount 2F.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 2 (form "S4Print"): copies of page 2 of the
/// entry pages; only the inner total of the carryback lines adds up.
struct S4_2PT22025 {
  static morvane::Page* S4_2P_Func(morvane::Document& doc);

  static void S4_2P_sanCalc148_Script(morvane::ExecutionContext& ctx);
  static void S4_2P_S4_2Print_Script(morvane::ExecutionContext& ctx);
  static void S4_2P_sanCalc82_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
