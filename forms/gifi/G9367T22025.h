// Page class of the operating expenses workchart, part 1 (GIFI Schedule 125,
// page 5 of 12): codes 8520 to 8790 with their group totals.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The first operating expenses workchart of one operation: advertising to business
/// taxes. Its group totals and single lines join total operating expenses (9367) on
/// `G9367_2`; T3 donations land on the first valid copy only, and the donations
/// total brings Schedule 2 and the donations workchart into the return.
struct G9367T22025 {
  static morvane::Page* G9367_Func(morvane::Document& doc);

  // --- Group totals, T3 donations and Schedule 2
  static void G9367_G9367_8522_A_Script(morvane::ExecutionContext& ctx);
  static void G9367_S2PGI_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_8522total_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_Advertising_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_Advertising_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_Loanlosses_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_Loanlosses_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_EmployeeBenefits_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_EmployeeBenefits_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_Insurance_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_Insurance_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_Interest_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_Interest_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_InterestPaid_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_InterestPaid_Script(morvane::ExecutionContext& ctx);
  static void G9367_seeFunctionField17_Script(morvane::ExecutionContext& ctx);
  static void G9367_G9367_Businesstaxes_Script(morvane::ExecutionContext& ctx);
  static void G9367_Prior_G9367_Businesstaxes_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9367_PrintG9367_Script(morvane::ExecutionContext& ctx);
  static void G9367_sanCalc29_Script(morvane::ExecutionContext& ctx);
  static void G9367_seeScrLabel15_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
