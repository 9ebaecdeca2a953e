// Page class of Schedule 16's first page: the patronage dividends paid, the
// business transacted with members and non-members, and amounts C, c and I.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 16, page 1. Part 1 totals the patronage dividends paid (line 109),
/// splits the business transacted into member and non-member shares and
/// gives the income attributable to member customer business (amount c);
/// Part 2 gives amount I of an agricultural co-operative. The deduction that
/// page 2 settles decides whether the schedule is filed and printed.
struct S16T22025 {
  static morvane::Page* S16_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeFlexPictureBox15";

  // --- Part 1: payments and business transacted.
  static void S16_S16LineA_Script(morvane::ExecutionContext& ctx);
  static void S16_S16LineB_Script(morvane::ExecutionContext& ctx);
  static void S16_S16Line109_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_18_Script(morvane::ExecutionContext& ctx);
  static void S16_PatronageC_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_17_Script(morvane::ExecutionContext& ctx);
  static void S16_S16Line112_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_20_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_21_Script(morvane::ExecutionContext& ctx);
  static void S16_PatronageE_Script(morvane::ExecutionContext& ctx);

  // --- The questions of lines 150 and 200.
  static void S16_S16Line150_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_11_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_23_Script(morvane::ExecutionContext& ctx);
  static void S16_S16Line200_Script(morvane::ExecutionContext& ctx);

  // --- Part 2: agricultural co-operatives.
  static void S16_S16_27_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_28_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_29_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_30_Script(morvane::ExecutionContext& ctx);
  static void S16_PatronageJ_Script(morvane::ExecutionContext& ctx);

  // --- Filing, inclusion, printing and heading.
  static void S16_S16_2_Script(morvane::ExecutionContext& ctx);
  static void S16_IncludeT2S16_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_1_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_3_Script(morvane::ExecutionContext& ctx);
  static void S16_PrintS16_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_37_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_34_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_38_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_39_Script(morvane::ExecutionContext& ctx);
  static void S16_S16_40_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
