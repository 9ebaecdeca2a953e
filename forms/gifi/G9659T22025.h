// Page class of the farm revenue workchart, part 1 (GIFI Schedule 125, page 8 of 12):
// crops, livestock and other commodities.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The first farm revenue workchart of one operation: grains and oilseeds, other
/// crops, livestock and other commodities, each group totalled for total farm revenue
/// (9659) on `G9659_1`.
struct G9659T22025 {
  static morvane::Page* G9659_Func(morvane::Document& doc);

  // --- Group totals
  static void G9659_G9659_Grains_Script(morvane::ExecutionContext& ctx);
  static void G9659_Prior_G9659_Grains_Script(morvane::ExecutionContext& ctx);
  static void G9659_G9659_OtherCrop_Script(morvane::ExecutionContext& ctx);
  static void G9659_Prior_G9659_OtherCrop_Script(morvane::ExecutionContext& ctx);
  static void G9659_G9659_Livestock_Script(morvane::ExecutionContext& ctx);
  static void G9659_Prior_G9659_Livestock_Script(morvane::ExecutionContext& ctx);
  static void G9659_seeFunctionField20_Script(morvane::ExecutionContext& ctx);
  static void G9659_G9659_OtherCommodities_Script(morvane::ExecutionContext& ctx);
  static void G9659_Prior_G9659_OtherCommodities_Script(morvane::ExecutionContext& ctx);

  // --- Print flag and foot
  static void G9659_Print9659_Script(morvane::ExecutionContext& ctx);
  static void G9659_sanCalc39_Script(morvane::ExecutionContext& ctx);
  static void G9659_seeScrLabel18_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
