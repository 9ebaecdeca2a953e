// Page class of the T2 page printed as page 7: the refundable dividend tax
// on hand accounts (lines 520 to 575) and the dividend refund (amounts AA to JJ).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The eligible (ERDTOH) and non-eligible (NERDTOH) refundable dividend tax
/// on hand, carried from the end of the previous tax year (the corporate
/// balances page, previous-year or auto-filled column as its "Autofill" box
/// says) to the end of this one, and the dividend refund drawn from them:
/// CC from ERDTOH, FF from NERDTOH, II from the ERDTOH left. Nothing is
/// rounded here; Schedule 3 applies the 38 1/3 % rates.
struct T2_6_2T22025 {
  static morvane::Page* T2_6_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "Line575After";

  // --- Balances and refunds of the previous year.
  static void T2_6_2_Line520After_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_Line535After_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_Line570After_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_Line575After_Script(morvane::ExecutionContext& ctx);

  // --- Part IV tax and the refundable portion of Part I tax.
  static void T2_6_2_RDTOHLineN_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineU_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineY_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineZ_Script(morvane::ExecutionContext& ctx);

  // --- Balances at the end of the tax year.
  static void T2_6_2_Line545After_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_Line530After_Script(morvane::ExecutionContext& ctx);

  // --- Dividend refund.
  static void T2_6_2_RDTOHLineCC_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineFF_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineGG_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineHH_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineII_Script(morvane::ExecutionContext& ctx);
  static void T2_6_2_RDTOHLineJJ_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void T2_6_2_seeCalc103_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
