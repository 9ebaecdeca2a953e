// Page class of Schedule 5 Part 2, Ontario: net Ontario tax after its credits.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 5 Part 2, Ontario. The page applies no rate of its own: it
/// gathers the basic tax and small business deduction of Schedule 500 and the
/// credits of the Ontario schedules, applies the non-refundable credits in
/// the form's order with floors at nil, adds the minimum tax and the special
/// additional tax, subtracts the refundable credits and hands the net Ontario
/// tax (line 290, negative for a refundable credit) to line 255 through
/// `ProvTaxc`. Amounts of most Ontario schedules count only while Ontario's
/// harmonized tax applies to the return.
struct S5_4T22025 {
  static morvane::Page* S5_4_Func(morvane::Document& doc);
  /// The first row of the page's dependents table.
  static constexpr std::string_view designatedSourceField = "S5Line474";

  static void S5_4_ONFTCLimit_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5ONTaxPrePTC_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_45_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_46_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line270_Script(morvane::ExecutionContext& ctx);
  static void S5_4_IncludeS5ON_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_5_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line276_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_10_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineC6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line406_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line408_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_20_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineE6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line416_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineF6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line418_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line420_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineG6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line278_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_29_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineI6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line452_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line466_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line468_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line470_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5LineJ6_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5Line290_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_48_Script(morvane::ExecutionContext& ctx);
  static void S5_4_S5_4_47_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
