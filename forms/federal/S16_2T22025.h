// Page class of Schedule 16's second page: the patronage dividend deduction
// for the year's payments and for amounts carried forward, and the balance
// carried forward.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 16, page 2. The current-year deduction (line 113) is the
/// dividends paid, limited (unless every customer got the same rate) by the
/// income from member business plus the year's payments to non-members; the
/// carry-forward deduction (line 115) uses what is left of that income. Line
/// 116 reaches Schedule 1 line 416 through `Patronage`; line 117 is carried
/// to next year.
struct S16_2T22025 {
  static morvane::Page* S16_2_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "PatronageK";

  // --- Section 1: current-year payments.
  static void S16_2_PatronageK_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_2_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_3_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_4_Script(morvane::ExecutionContext& ctx);
  static void S16_2_PatronageO_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16Line113_Script(morvane::ExecutionContext& ctx);

  // --- Section 2: amounts carried forward.
  static void S16_2_S16_2_9_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_10_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_11_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_12_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_13_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16Line115_Script(morvane::ExecutionContext& ctx);

  // --- Section 3 and Part 4: the deduction and the carry-forward.
  static void S16_2_S16Line116_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_18_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_19_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_20_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_21_Script(morvane::ExecutionContext& ctx);
  static void S16_2_CFPatronage_Script(morvane::ExecutionContext& ctx);

  // --- What other pages read, printing and heading.
  static void S16_2_Patronage_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_16_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_24_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_23_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_25_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_26_Script(morvane::ExecutionContext& ctx);
  static void S16_2_S16_2_27_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
