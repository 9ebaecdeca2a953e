// Page class of the workchart of dividends received from connected
// corporations, payer by payer, for Schedule 3.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Ten payer rows a copy (name, dividends received, business number, tax
/// year end, marks A to C and the payer's total taxable dividends) and ten
/// refund rows (the payer's eligible dividends of line 465 and its dividend
/// refunds). A complete payer row is valid; `CDValidRowSeq` lists the valid
/// rows of this copy and every copy before it ("cc:rr," six characters an
/// entry) for Schedule 3. Each row also flags a business number or a year end
/// Schedule 3 does not accept. The page never prints.
struct ConnectedDividends_1T22025 {
  static morvane::Page* ConnectedDividends_1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "ConnectedName1";

  static void ConnectedDividends_1_seePageFunctionField50_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_CDValidRowSeq_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_1_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_2_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_3_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_4_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_5_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_6_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_7_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_8_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_9_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateBN_10_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_1_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_2_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_3_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_4_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_5_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_6_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_7_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_8_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_9_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ValidateYear_10_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow1_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow2_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow3_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow4_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow5_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow6_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow7_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow8_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow9_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_ConnectedValidRow10_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_PrintConnectedDividends_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1123_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1124_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1125_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1126_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1127_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1128_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1129_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1130_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1131_Script(morvane::ExecutionContext& ctx);
  static void ConnectedDividends_1_seeCalc1139_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
