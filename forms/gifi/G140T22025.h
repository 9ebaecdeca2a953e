// Page class of the summary income statement (GIFI Schedule 140): extraordinary
// items and income taxes over all operations, and net income.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The summary of the income statement over all operations: net income before taxes
/// and extraordinary items of every copy (9970), the extraordinary items and income
/// taxes (9975 to 9995), other comprehensive income (9998) and net income after
/// taxes and extraordinary items (9999), from which Schedule 1 starts.
struct G140T22025 {
  static morvane::Page* G140_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "G125_SequenceNo";

  // --- Header
  static void G140_seeScrLabel25_Script(morvane::ExecutionContext& ctx);
  static void G140_seeScrLabel24_Script(morvane::ExecutionContext& ctx);

  // --- Lines over all operations and net income
  static void G140_G140_G9970_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9970_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9975_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9975_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9976_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9976_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9980_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9980_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9985_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9985_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9990_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9990_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9995_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9995_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9998_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9998_Script(morvane::ExecutionContext& ctx);
  static void G140_G140_G9999_Script(morvane::ExecutionContext& ctx);
  static void G140_Prior_G140_G9999_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G140_PrintG140_Script(morvane::ExecutionContext& ctx);
  static void G140_sanCalc59_Script(morvane::ExecutionContext& ctx);
  static void G140_seeScrLabel23_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
