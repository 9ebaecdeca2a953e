// Page class of Schedule 27 page 8: the zero-emission technology
// manufacturing deduction (line 310 to line 350).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line 310 (page 7's line 14C) limited by active business income after
/// the small business deduction basis (17C) and by taxable income less the
/// basis, investment income and the foreign credit (17I): 7.5 % of the
/// least (17L), plus for a CCPC all year 4.5 % of the part of line 310 the
/// basis covers (17M); line 350 goes to page 4.
struct S27_8T22025 {
  static morvane::Page* S27_8_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27_350";

  static void S27_8_S27_17Cx_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17Hx_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17I_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17J_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17L_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17K_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_17M_Script(morvane::ExecutionContext& ctx);
  static void S27_8_S27_350_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
