// Page class of Schedule 27 page 4, "S27 MPPD page 4": the manufacturing
// and processing profits deduction that T2 line 616 claims.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line 200 (the profits of page 1) less the small business deduction
/// basis (amount V), and taxable income less that basis, investment income
/// of a CCPC and four times the foreign business income tax credit (amount
/// Y); 13 % of the lesser, plus the electrical energy and steam deduction
/// of page 6 and the zero-emission deduction of page 8, is MPPDDedn.
struct S27_4T22025 {
  static morvane::Page* S27_4_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27ZEV";

  // --- The entered pairs at the top.
  static void S27_4_MPPD77_Script(morvane::ExecutionContext& ctx);
  static void S27_4_seeCalc37_Script(morvane::ExecutionContext& ctx);
  static void S27_4_MPPD80_Script(morvane::ExecutionContext& ctx);
  static void S27_4_RIncome_Script(morvane::ExecutionContext& ctx);

  // --- The deduction.
  static void S27_4_seeCalc38_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27LineV_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27Line2734_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27Line2736_Script(morvane::ExecutionContext& ctx);
  static void S27_4_seeCalc39_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27_4_16_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27LineY_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27_4_38_Script(morvane::ExecutionContext& ctx);
  static void S27_4_MPPDZ_Script(morvane::ExecutionContext& ctx);
  static void S27_4_MPPDDedn_Script(morvane::ExecutionContext& ctx);
  static void S27_4_S27_4_45_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
