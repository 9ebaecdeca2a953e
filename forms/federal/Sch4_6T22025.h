// Page class of Schedule 4 page 6, Part 7: the current-year limited
// partnership losses and the losses of earlier years that may be applied.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 4 page 6. One row per limited partnership in both grids: the
/// share of the year's loss above the at-risk amount (net of credits and
/// other shares) is the year's limited partnership loss (line 620, totalled
/// for Schedule 1 line 222); losses of earlier years may be applied up to the
/// same net at-risk amount (line 650). Four flags gather the row checks that
/// page 7 works out.
struct Sch4_6T22025 {
  static morvane::Page* Sch4_6_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S4_4_62";

  static void Sch4_6_S4_4_4_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_15_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_26_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_37_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_LPNo_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_73_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_84_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_95_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_106_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_10_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_21_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_32_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_43_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_54_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_68_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_79_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_90_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_101_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_112_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_11_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_22_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_33_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_44_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_55_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_69_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_80_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_91_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_102_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_S4_4_113_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_LPLosses_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_CumLPLoss_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_InvalidS4604_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_InvalidS4675_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_InvalidS4630_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_InvalidS4660_Script(morvane::ExecutionContext& ctx);
  static void Sch4_6_PrintS4_6_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
