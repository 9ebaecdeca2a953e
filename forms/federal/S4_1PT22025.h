// Page class of the printed Schedule 4, page 1: the identification block and
// Part 1 (non-capital losses, amounts 1A to 1P) over the agency's page.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Printed Schedule 4, page 1 (form "S4Print"). Every amount is a copy of
/// the entry pages; only the identification, the print flag and the version
/// stamp compute. Pages 2 to 7 print exactly when this page's flag is set.
struct S4_1PT22025 {
  static morvane::Page* S4_1P_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S4_1Print";

  static void S4_1P_sanCalc443_Script(morvane::ExecutionContext& ctx);
  static void S4_1P_sanCalc442_Script(morvane::ExecutionContext& ctx);
  static void S4_1P_sanCalc441_Script(morvane::ExecutionContext& ctx);
  static void S4_1P_seeUser246_Script(morvane::ExecutionContext& ctx);
  static void S4_1P_S4_1Print_Script(morvane::ExecutionContext& ctx);
  static void S4_1P_sanCalc81_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
