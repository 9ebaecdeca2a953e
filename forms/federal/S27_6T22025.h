// Page class of Schedule 27 page 6, "S27 MPPD page 6": the deduction for
// generating electrical energy or producing steam for sale (Part 13).
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Line 210 (page 5's profits) less the small business deduction basis,
/// and taxable income less that basis, investment income and four times
/// the foreign business income tax credit: the lesser, less what page 4
/// already deducts, is amount 13K; 13 % of it is this part's deduction.
struct S27_6T22025 {
  static morvane::Page* S27_6_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S27Line210";

  static void S27_6_S27_6_2_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_4_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_15_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_16_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_20_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_23_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_25_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_26_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_79_Script(morvane::ExecutionContext& ctx);
  static void S27_6_S27_6_81_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
