// Page class of Schedule 18, page 4, "S18 CGR page 4": the provincial and
// territorial capital gains refunds and their total (T2 line 808).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 18, page 4, drawn over the government form in English. For each
/// of eleven jurisdictions, the federal refund of line 190 prorated by the
/// share of taxable income allocated to it and scaled by its rate against
/// 28 % (Newfoundland and Labrador and its offshore area capped by its net
/// tax); with the Ontario and Manitoba refunds of pages 2 and 3, line 290.
struct S18_4T22025 {
  static morvane::Page* S18_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S18XOn";

  static void S18_4_S18XOn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NFn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18PEn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NOn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NSn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NBn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18SKn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18BCn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NTn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18YTn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18NUn_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_42_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_2_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_9_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_16_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_23_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_30_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_37_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_45_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_52_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_59_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_66_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_73_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_4_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_11_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_18_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_25_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_32_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_39_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_47_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_54_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_61_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_68_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_75_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210XO_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NF_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210PE_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NO_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NS_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NB_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210SK_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210BC_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NT_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210YT_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line210NU_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_55_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18Line290_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_84_Script(morvane::ExecutionContext& ctx);
  static void S18_4_PrintS18_4_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_88_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_90_Script(morvane::ExecutionContext& ctx);
  static void S18_4_S18_4_82_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
