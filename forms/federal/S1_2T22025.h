// Page class of Schedule 1 page 2, "S1 Additions": the further additions
// (lines 201 to 254 and the other additions) totalled as amount D.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 1 page 2. Most lines are typed; the book losses of joint
/// ventures and partnerships, the recapture of SR&ED expenditures and the
/// resource expense recovery are drawn from the GIFI, Form T661 and
/// Schedule 12. The subsidy rows name the subsidies received in words and
/// add nothing. Amount D goes to line 199 of page 1.
struct S1_2T22025 {
  static morvane::Page* S1_2_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S1Line254";

  // --- Print flag and calculated lines.
  static void S1_2_S1_2_52_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Line231_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Line248_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Line249_Script(morvane::ExecutionContext& ctx);

  // --- Other additions.
  static void S1_2_L605Cond_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Line600_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Line290_Script(morvane::ExecutionContext& ctx);

  // --- Subsidy rows: band, description and amount of each program.
  static void S1_2_seeFlexDoNotPrintLine27_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L605_CEWS_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L295_CEWS_Script(morvane::ExecutionContext& ctx);
  static void S1_2_seeFlexDoNotPrintLine29_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L605_CRHP_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L295_CRHP_Script(morvane::ExecutionContext& ctx);
  static void S1_2_seeFlexDoNotPrintLine31_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L605_CERS_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L295_CERS_Script(morvane::ExecutionContext& ctx);
  static void S1_2_seeFlexDoNotPrintLine33_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L605_CEBA_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L295_CEBA_Script(morvane::ExecutionContext& ctx);
  static void S1_2_seeFlexDoNotPrintLine35_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L605_Prov_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1L295_Prov_Script(morvane::ExecutionContext& ctx);

  // --- Totals and footer.
  static void S1_2_S1Line296_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1Additions_Script(morvane::ExecutionContext& ctx);
  static void S1_2_S1_2_53_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
