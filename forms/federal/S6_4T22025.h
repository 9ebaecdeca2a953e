// Page class of Schedule 6 page 4: Part 9, the taxable capital gains that
// Schedule 1 takes on line 113 and the capital losses Schedule 4 takes.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 6 page 4. Line 890 less the zero-rated donation gains, plus the
/// deemed flow-through gain and the section 34.2 partnership amounts, gives
/// amount O; with the fully included line 902 it gives P. A negative P is
/// the capital loss Q; a positive P makes the taxable capital gain R, half
/// of O plus line 902.
struct S6_4T22025 {
  static morvane::Page* S6_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S6Line902";

  static void S6_4_S6_2_164_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6_2_175_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6LineT_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6LineQ_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6Line899_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6_4LineN_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6Line901_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6_2_177_Script(morvane::ExecutionContext& ctx);
  static void S6_4_S6_4LineP_Script(morvane::ExecutionContext& ctx);
  static void S6_4_CapitalLosses_Script(morvane::ExecutionContext& ctx);
  static void S6_4_NetCapitalGains_Script(morvane::ExecutionContext& ctx);
  static void S6_4_sanCalc13_Script(morvane::ExecutionContext& ctx);
  static void S6_4_PrintS6_4_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
