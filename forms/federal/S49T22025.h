// Page class of Schedule 49, the agreement among associated CCPCs to allocate
// the SR&ED expenditure limit: seven corporations a copy taken from the
// workchart, the group's expenditure limit and the filing corporation's share.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 49. Row k of copy c shows the workchart copy at position 7c + k of
/// the workchart's list `ValidClaimS23`. The group's limit follows from its
/// prior-year taxable capital (amount B); the allocations of each copy are
/// capped at it, and the rows carrying the filing corporation's business
/// number add up, copy after copy, to `AssociateLimit2`. Each column's cells
/// share one script (the row comes from the cell's name); the filing
/// corporation's shares have one script a row.
struct S49T22025 {
  static morvane::Page* S49_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "seeLabel634";

  // --- Heading, first-copy fields and lines 050 and 075.
  static void S49_S49_122_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_123_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_124_Script(morvane::ExecutionContext& ctx);
  static void S49_T2S49Page_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_2_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_1_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_4_Script(morvane::ExecutionContext& ctx);
  static void S49_S49Line050_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_6_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_8_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_9_Script(morvane::ExecutionContext& ctx);

  // --- Page functions.
  static void S49_sanPageFunctionField1_Script(morvane::ExecutionContext& ctx);
  static void S49_S49ArguFunction_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_ArguSTR_Script(morvane::ExecutionContext& ctx);

  // --- The rows: one script a column, and the filing corporation's shares.
  static void S49_RowName_Script(morvane::ExecutionContext& ctx);
  static void S49_RowNumber_Script(morvane::ExecutionContext& ctx);
  static void S49_RowCode_Script(morvane::ExecutionContext& ctx);
  static void S49_RowAllocated_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_19_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_30_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_41_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_52_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_63_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_74_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_85_Script(morvane::ExecutionContext& ctx);

  // --- The group's expenditure limit and the allocation totals.
  static void S49_S49Line425_Script(morvane::ExecutionContext& ctx);
  static void S49_S49Line495_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_115_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_119_Script(morvane::ExecutionContext& ctx);
  static void S49_TotExpLimit_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_88_Script(morvane::ExecutionContext& ctx);
  static void S49_TotalExpLimit_Script(morvane::ExecutionContext& ctx);
  static void S49_S49Line410_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_90_Script(morvane::ExecutionContext& ctx);
  static void S49_AssociateLimit2_Script(morvane::ExecutionContext& ctx);
  static void S49_IncludeT2S49_Script(morvane::ExecutionContext& ctx);

  // --- Filing copies, print flag and footer.
  static void S49_S49_92_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_93_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_98_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_101_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_105_Script(morvane::ExecutionContext& ctx);
  static void S49_S49_107_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
