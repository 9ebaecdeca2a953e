// Page class of Schedule 27 page 3, "S27 MPPD page 3": the cost of labour.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Salaries and wages and other payments, each a first amount less the
/// amounts taken off it (not below 0) plus an amount added; their total is
/// the cost of labour (line 160 through page 1). The M&P labour amount
/// divided by 0.75, to cents and no more than the cost of labour, is the
/// cost of manufacturing and processing labour (line 170).
struct S27_3T22025 {
  static morvane::Page* S27_3_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "MPPD45";

  static void S27_3_seeCalc144_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD51_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD52_Script(morvane::ExecutionContext& ctx);
  static void S27_3_SalariesWages_Script(morvane::ExecutionContext& ctx);
  static void S27_3_seeCalc145_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD58_Script(morvane::ExecutionContext& ctx);
  static void S27_3_seeCalc146_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD64_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD65_Script(morvane::ExecutionContext& ctx);
  static void S27_3_OtherPayments_Script(morvane::ExecutionContext& ctx);
  static void S27_3_Labour_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPPD73_Script(morvane::ExecutionContext& ctx);
  static void S27_3_MPLabour_Script(morvane::ExecutionContext& ctx);
  static void S27_3_S27_3_30_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
