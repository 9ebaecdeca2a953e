// Page class of the summary of dispositions of capital property: the year's
// gains and losses by kind of property, read from the Schedule 6 pages.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The summary page of Schedule 6: one row per kind of property with its
/// gains and its losses apart, the reserve, lines 902 and 895 plus 896 and
/// the allowable business investment loss. It only reads; the inclusion rate
/// it derives from the tax year's dates is read by no other field.
struct S6SummaryT22025 {
  static morvane::Page* S6Summary_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "condSixtySix";

  static void S6Summary_condFifty_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_condSixtySix_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_S6Summaryrate_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_PUPG_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_PUPL_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_LLPG_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_LLPL_Script(morvane::ExecutionContext& ctx);
  static void S6Summary_seeCalc691_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
