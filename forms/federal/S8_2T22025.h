// Page class of Schedule 8's continuation page: the further columns of the
// eight class rows of a copy, and the schedule's totals over the copies.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 8, page 3. Row r of copy m continues row r of copy m of the main
/// page: the same class, found by the main page's functions. Every total is
/// cumulative over the copies, so the last copy holds the schedule's totals:
/// `CCA` (line 403 of Schedule 1), `CCARecapture` (line 107) and
/// `CCALosses` (line 404).
struct S8_2T22025 {
  static morvane::Page* S8_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "CCAHalfYear1";

  // --- Class rows: rows 1 and 2 have scripts of their own, rows 3 to 8 share one per column.
  static void S8_2_CCA_Col11_1_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Col11_2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Col11__Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Col12_1_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Col12_2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Col12__Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_20_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_38_Script(morvane::ExecutionContext& ctx);
  static void S8_2_Column19_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCAHalfYear1_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCAHalfYear2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCAHalfYear_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCARate1_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCARate2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCARate_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_23_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_41_Script(morvane::ExecutionContext& ctx);
  static void S8_2_Recapture_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_24_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_42_Script(morvane::ExecutionContext& ctx);
  static void S8_2_TerminalLoss_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_25_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_43_Script(morvane::ExecutionContext& ctx);
  static void S8_2_ClassCCA_Script(morvane::ExecutionContext& ctx);
  static void S8_2_UCC1_Script(morvane::ExecutionContext& ctx);
  static void S8_2_UCC2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_UCC_Script(morvane::ExecutionContext& ctx);

  // --- Totals of the copy and the earlier copies, footer and print flag.
  static void S8_2_S8_310_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_311_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_312_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_313_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_314_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_315_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8_316_Script(morvane::ExecutionContext& ctx);
  static void S8_2_UCCForward_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCARecapture_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCALosses_Script(morvane::ExecutionContext& ctx);
  static void S8_2_CCA_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8Print2_Script(morvane::ExecutionContext& ctx);
  static void S8_2_S8Print_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
