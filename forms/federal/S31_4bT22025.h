// Page class of Schedule 31, page 5: the qualified SR&ED expenditure pool
// (lines 350 to 380) and the SR&ED expenditure limit (line 410).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, page 5, drawn over the government form. Line 410 is
/// 3,000,000 for a stand-alone CCPC, reduced in straight line as the group's
/// taxable capital rises from 10,000,000 to 50,000,000; an associated CCPC
/// takes what Schedule 49 allocates to it (at most 3,000,000); a year shorter
/// than 357 days prorates the limit by days. The capital reduction and the
/// allocation count only while the corporation has a refundable credit or a
/// recapture.
struct S31_4bT22025 {
  static morvane::Page* S31_4b_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "seeCalc304";

  // --- Heading.
  static void S31_4b_seeCalc161_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_seeCalc162_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_seeCalc163_Script(morvane::ExecutionContext& ctx);

  // --- Expenditure pool and the association question (line 385).
  static void S31_4b_S31Line350_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31Line380_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31l385_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_8_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_9_Script(morvane::ExecutionContext& ctx);

  // --- Stand-alone limit.
  static void S31_4b_S31_4_14_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_20_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_26_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_seeCalc304_Script(morvane::ExecutionContext& ctx);

  // --- Allocated limit, short year and line 410.
  static void S31_4b_S31Line400_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_seeCalc160_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_32_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31_4_33_Script(morvane::ExecutionContext& ctx);
  static void S31_4b_S31Line410_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_4b_seeCalc159_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
