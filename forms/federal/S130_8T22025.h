// Page class of Schedule 130 page 8: amounts A and B of Part 2 section E.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Amount A is line 1 less lines 2 to 4 (it may be negative); amount B adds
/// thirteen lines, three of them brought from pages 2, 4 and 7.
struct S130_8T22025 {
  static morvane::Page* S130_8_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S130Part2F_VarC";

  static void S130_8_S130Part2E_VarA_LineASub1_Script(morvane::ExecutionContext& ctx);
  static void S130_8_S130Part2E_VarA_LineA_Script(morvane::ExecutionContext& ctx);
  static void S130_8_S130Part2F_VarC_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
