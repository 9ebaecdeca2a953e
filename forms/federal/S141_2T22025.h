// Page class of Schedule 141, page 2: the rest of the other information
// (impairment and fair value changes, financial instruments, opening equity)
// and the person who prepared the T2 return.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 141, page 2. The No boxes tick themselves while their Yes box is
/// clear; page 1 codes line 200 from this page's pair, the e-file the others.
struct S141_2T22025 {
  static morvane::Page* S141_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S141265Y";

  static void S141_2_S141200N_Script(morvane::ExecutionContext& ctx);
  static void S141_2_S141250N_Script(morvane::ExecutionContext& ctx);
  static void S141_2_S141255N_Script(morvane::ExecutionContext& ctx);
  static void S141_2_S141260N_Script(morvane::ExecutionContext& ctx);
  static void S141_2_S141265N_Script(morvane::ExecutionContext& ctx);
  static void S141_2_Print_S141_2_Script(morvane::ExecutionContext& ctx);
  static void S141_2_seeCalc61_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
