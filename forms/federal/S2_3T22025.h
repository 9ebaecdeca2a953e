// Page class of Schedule 2 page 3: Part 3, gifts of certified cultural
// property, and Part 4, gifts of certified ecologically sensitive land.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 2 page 3. Each part carries its gifts forward from the
/// continuity workcharts (five years for cultural property, ten for
/// ecologically sensitive land given after February 10, 2014) and applies
/// the whole balance available up to net income left after the gifts
/// claimed before it: line 460 (to T2 line 313) after line 311, line 560
/// (to T2 line 314) after lines 311 and 313.
struct S2_3T22025 {
  static morvane::Page* S2_3_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S2LineJ";

  static void S2_3_IncludeT2S2p3_Script(morvane::ExecutionContext& ctx);

  // --- Part 3: certified cultural property.
  static void S2_3_CulturalCF_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Line440_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2_2_16_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2LineI_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Cultural_Script(morvane::ExecutionContext& ctx);
  static void S2_3_seeCalc451_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2LineJ_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Line480_Script(morvane::ExecutionContext& ctx);

  // --- Part 4: certified ecologically sensitive land.
  static void S2_3_EcoCF_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Line540_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2LineMPart5_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2_2_26_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Ecological_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2LinePart5LineO_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2Line580_Script(morvane::ExecutionContext& ctx);

  // --- Footer and print flag.
  static void S2_3_S2_3_163_Script(morvane::ExecutionContext& ctx);
  static void S2_3_S2_3_164_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
