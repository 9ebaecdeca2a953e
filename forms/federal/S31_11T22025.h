// Page class of Schedule 31's apprenticeship page: the apprenticeship job
// creation credit per apprentice and its continuity to line 690.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 31, apprenticeship page, drawn over the government form. Each
/// apprentice earns 10 % of the eligible salary, at most 2,000; the credit
/// runs from its balance brought forward and is deducted third against Part I
/// tax (line 660), after the qualified property and mining credits.
struct S31_11T22025 {
  static morvane::Page* S31_11_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S31Line931";

  // --- Apprentices table: row flags, 10 % credits capped at 2,000, and the total.
  static void S31_11_S31_11_6_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_10_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_11_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_13_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_17_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_18_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_20_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_24_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_25_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_27_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_31_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_32_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_12_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_34_Script(morvane::ExecutionContext& ctx);

  // --- Line 611 and the filing flags.
  static void S31_11_S31_11_3_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_4_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_1_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_36_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_55_Script(morvane::ExecutionContext& ctx);

  // --- Credit continuity.
  static void S31_11_S31_11_37_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_40_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31Line625_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_47_Script(morvane::ExecutionContext& ctx);
  static void S31_11_AppITC_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31Line660_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_52_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31Line690_Script(morvane::ExecutionContext& ctx);
  static void S31_11_S31_11_68_Script(morvane::ExecutionContext& ctx);

  // --- Footer.
  static void S31_11_S31_11_69_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
