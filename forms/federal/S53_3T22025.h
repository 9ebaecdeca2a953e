// Page class of Schedule 53, page 3, "S53 GRIP 3": the pool adjustment for
// the third previous year, amount W, and part 3 (amount EE), copy by copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 53, page 3, drawn over the government form; with page 4 it makes
/// the multi-copy form "S53_3". The upper block (line 540 and amount W, the
/// total adjustment page 1 shows on line 560) counts on the first copy only
/// and is carried unchanged to the later copies; part 3's result of each copy
/// adds into the running total `S53LineEE`.
struct S53_3T22025 {
  static morvane::Page* S53_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "WebReducedBusinessLimit_AfterYR3";

  // --- Copy number, carried values and print flag.
  static void S53_3_S53Page3No_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53Line540_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53LineW_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53LineEE_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_31_Script(morvane::ExecutionContext& ctx);

  // --- Third previous year.
  static void S53_3_S53_3_4_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_6_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_8_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_10_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_12_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_14_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_16_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_18_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_19_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_20_Script(morvane::ExecutionContext& ctx);

  // --- Part 3.
  static void S53_3_S53_3_26_Script(morvane::ExecutionContext& ctx);
  static void S53_3_S53_3_28_Script(morvane::ExecutionContext& ctx);

  static void S53_3_S53_3_30_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
