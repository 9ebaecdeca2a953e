// Page class of Schedule 130 page 10: sections F and G of Part 2.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Section F: line 470 at a rate, plus line 469 less a rated lesser amount,
/// less line 458 (not below 0) and less line 496 gives line G. Section G:
/// line 458 less line 469, an entry and line 470 at a rate (not below 0),
/// no more than page 11's line F, gives line C.
struct S130_10T22025 {
  static morvane::Page* S130_10_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2G_LineC";

  static void S130_10_S130Part2F_LineASub_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineCSub_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineDSub_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineE_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineF_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2F_LineG_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2G_LineG_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2G_LineE_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2G_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_10_S130Part2G_LineC_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
