// Page class of Schedule 89, page 1: the corporation, the person to contact,
// the balance date and the request's two questions.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 89, page 1, drawn over the government form in English. The
/// identification follows the return; the contact is proposed from it and
/// may be typed over; the date and the two Yes/No questions are keyed. Its
/// page function brings the rest of the schedule into the return.
struct S89a_1T22025 {
  static morvane::Page* S89a_1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89_005No";

  // --- Identification and contact.
  static void S89a_1_S89_002_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_S89_001a_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_S89_001b_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_seeCalc547_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_seeCalc759_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_seeCalc707_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_seeCalc705_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_S89_019_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_S89_024_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_S89_022_Script(morvane::ExecutionContext& ctx);

  // --- The schedule's pages and the print flag.
  static void S89a_1_seePageFunctionField39_Script(morvane::ExecutionContext& ctx);
  static void S89a_1_Print89a_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
