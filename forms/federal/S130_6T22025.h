// Page class of Schedule 130 page 6: Part 2 section D, variables A and B
// and line 469.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Variable A (eight lines, line 4 from page 3's line H) less variable B
/// (six lines, line 1 from page 3's line I) is line 469, which may be
/// negative; cents are kept.
struct S130_6T22025 {
  static morvane::Page* S130_6_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2D_VarB_LineB";

  static void S130_6_S130Part2D_VarA_LineA_Script(morvane::ExecutionContext& ctx);
  static void S130_6_S130Part2D_VarB_LineB_Script(morvane::ExecutionContext& ctx);
  static void S130_6_S130Part2D_VarB_Line469_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
