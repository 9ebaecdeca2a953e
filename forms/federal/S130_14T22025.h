// Page class of Schedule 130 page 14: the partnership add-back and the current-year restricted interest.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line C is the interest allocated from partnerships times the ratio of
/// line 499; amount A adds line K of section J, line C and the foreign
/// affiliate totals of page 13. Schedule 1 and the loss continuity pages
/// take them.
struct S130_14T22025 {
  static morvane::Page* S130_14_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2O_LineA";

  static void S130_14_S130Part2M_LineC_Script(morvane::ExecutionContext& ctx);
  static void S130_14_S130Part2O_LineA_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
