// Page class of Schedule 89's filing status: whether the schedule may be
// sent, and which of page 1's answers are missing.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The filing status of Schedule 89: three conditions on page 1's answers
/// (no balance date on a verification request, the verification question
/// unanswered, the subsection 89(1) question unanswered on a verification
/// request); any of them makes the schedule invalid to send.
struct S89ValidityT22025 {
  static morvane::Page* S89Validity_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S89Field005Empty";

  static void S89Validity_S89FileValid_Script(morvane::ExecutionContext& ctx);
  static void S89Validity_S89FileInvalid_Script(morvane::ExecutionContext& ctx);
  static void S89Validity_S89Field003Empty_Script(morvane::ExecutionContext& ctx);
  static void S89Validity_S89Field004Empty_Script(morvane::ExecutionContext& ctx);
  static void S89Validity_S89Field005Empty_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
