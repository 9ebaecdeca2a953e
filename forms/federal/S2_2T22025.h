// Page class of Schedule 2 page 2, "S2 Gifts continued": the farmers' food
// donation credits and Part 2, the maximum allowable deduction (amount 2H).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 2 page 2. Each provincial food donation credit is 25 % of the
/// qualifying donations entered on the donations workchart. Amount 2H, the
/// charitable donations deduction that line 260 and T2 line 311 carry, is
/// the least of the donations available (amount 1D), 75 % of net income
/// plus 25 % of the gains and recapture arising from gifts (amount 2G) and
/// net income, never below 0; the user may type another amount, and
/// `Diag_2HAboveLimit` tells when a typed amount passes that limit.
struct S2_2T22025 {
  static morvane::Page* S2_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S2ONCredit";

  static void S2_2_IncludeT2S2p2_Script(morvane::ExecutionContext& ctx);

  // --- Farmers' food donation credits.
  static void S2_2_S2ONCredit_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2NSCredit_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2BCCredit_Script(morvane::ExecutionContext& ctx);

  // --- Part 2: maximum allowable deduction.
  static void S2_2_S2_14_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2Line235_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_21_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_22_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_23_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_24_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_25_Script(morvane::ExecutionContext& ctx);
  static void S2_2_Diag_2HAboveLimit_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and footer.
  static void S2_2_S2_2_33_Script(morvane::ExecutionContext& ctx);
  static void S2_2_S2_2_32_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
