// Page class of the printed Schedule 4, page 4: Part 4, restricted farm
// losses, from line 485 to line 480.
#pragma once

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 4 (form "S4Print"): copies of the restricted farm
/// loss page, but line 485, amounts 4A and 4B and their subtotal are worked
/// out again by the entry page's rules, each from the entry page's field.
struct S4_4PT22025 {
  static morvane::Page* S4_4P_Func(morvane::Document& doc);

  static void S4_4P_sanCalc274_Script(morvane::ExecutionContext& ctx);
  static void S4_4P_sanCalc275_Script(morvane::ExecutionContext& ctx);
  static void S4_4P_sanCalc277_Script(morvane::ExecutionContext& ctx);
  static void S4_4P_sanCalc284_Script(morvane::ExecutionContext& ctx);
  static void S4_4P_S4_4Print_Script(morvane::ExecutionContext& ctx);
  static void S4_4P_sanCalc448_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
