// Page class of the loans, notes and other current assets workchart (GIFI
// Schedule 100, page 3 of 12), which closes total current assets (1599).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Loans, notes, amounts due and other current assets. Total current assets
/// (1599) adds the four group totals of `G1599`, this page's four group totals
/// and its single lines 1460, 1360 and 1380.
struct G1599_1T22025 {
  static morvane::Page* G1599_1_Func(morvane::Document& doc);

  // --- Group totals.
  static void G1599_1_G1599_LoanReceivable_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_Prior_G1599_LoanReceivable_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_G1599_DueShareholder_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_Prior_G1599_DueShareholder_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_G1599_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_Prior_G1599_DueRelated_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_G1599_OtherCurrent_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_Prior_G1599_OtherCurrent_Script(morvane::ExecutionContext& ctx);

  // --- Total current assets (1599).
  static void G1599_1_G1599_1599_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_Prior_G1599_1599_Script(morvane::ExecutionContext& ctx);

  // --- Flags and foot.
  static void G1599_1_Print1599_1_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_seeFunctionField7_Script(morvane::ExecutionContext& ctx);
  static void G1599_1_sanCalc20_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
