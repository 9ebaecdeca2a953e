// Page class of Schedule 6 page 3: Part 6 (listed personal property), Part 7
// (allowable business investment losses) and Part 8 (line 890).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 6 page 3. Listed personal property losses reduce only listed
/// personal property gains: this year's net loss goes to Schedule 4 Part 5
/// and amount F keeps only a net gain less the losses of other years that
/// Schedule 4 applies. Part 7's losses give amount G, one half allowable
/// (Schedule 1 line 406). Part 8 adds amounts A to F, the capital gains
/// dividends and the reserves into line 890, which page 4 takes.
struct S6_3T22025 {
  static morvane::Page* S6_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "Preciouschk4";

  // --- Parts 6, 7 and 8, the $1,000-rule band.
  static void S6_3_S6_2_64_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_73_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_82_Script(morvane::ExecutionContext& ctx);
  static void S6_3_LPPGains4_Script(morvane::ExecutionContext& ctx);
  static void S6_3_LPP620_Script(morvane::ExecutionContext& ctx);
  static void S6_3_LPP630_Script(morvane::ExecutionContext& ctx);
  static void S6_3_LPP640_Script(morvane::ExecutionContext& ctx);
  static void S6_3_LPPLoss_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6Line655_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6LineF_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6LPPGains_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6LPPLosses_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_112_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_122_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_132_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_142_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_143_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_144_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_145_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6LineG_Script(morvane::ExecutionContext& ctx);
  static void S6_3_ABIL_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_156_Script(morvane::ExecutionContext& ctx);
  static void S6_3_CGDividends_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6Line880_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6_2_160_Script(morvane::ExecutionContext& ctx);
  static void S6_3_S6Line890_Script(morvane::ExecutionContext& ctx);
  static void S6_3_sanCalc477_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousProceeds10001_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousBase10001_Script(morvane::ExecutionContext& ctx);
  static void S6_3_sanCalc476_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousProceeds10002_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousBase10002_Script(morvane::ExecutionContext& ctx);
  static void S6_3_sanCalc475_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousProceeds10003_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousBase10003_Script(morvane::ExecutionContext& ctx);
  static void S6_3_sanCalc474_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousProceeds10004_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PreciousBase10004_Script(morvane::ExecutionContext& ctx);

  // --- Footer and print flag.
  static void S6_3_sanCalc12_Script(morvane::ExecutionContext& ctx);
  static void S6_3_PrintS6_3_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
