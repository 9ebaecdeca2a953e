// Page class of the workchart of dividends received from non-connected
// corporations, payer by payer, for Schedule 3.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Ten payer rows a copy: a name, the dividends received and three marks
/// (A foreign source, B non taxable, C eligible). A row with a name and an
/// amount above zero is valid; `NCDValidRowSeq` lists the valid rows of this
/// copy and every copy before it ("cc:rr," six characters an entry), which
/// Schedule 3 reads row by row. The page never prints.
struct NonConnectedDividends_1T22025 {
  static morvane::Page* NonConnectedDividends_1_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "NonConnectedName1";

  static void NonConnectedDividends_1_seePageFunctionField46_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_seeScrLabel123_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NCDValidRowSeq_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NCActual_T3_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_seeCheck13_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NCOtherActual_T3_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NCActual_T5_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_seeCheck44_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NCOtherActual_T5_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow1_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow2_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow3_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow4_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow5_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow6_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow7_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow8_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow9_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_NonConnectedValidRow10_Script(morvane::ExecutionContext& ctx);
  static void NonConnectedDividends_1_PrintNonConnectedDividends_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
