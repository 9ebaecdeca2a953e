// Page class of Schedule 23, the agreement among associated CCPCs to allocate
// the business limit: five corporations a copy taken from the workchart, and
// the filing corporation's allocated business limit.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Schedule 23. Row r of copy m shows the workchart copy at position 5m + r of
/// the workchart's list `ValidClaimS23`; the page function sets as many copies
/// as the list needs. The rows carrying the filing corporation's business
/// number add up, copy after copy, to `AssociateLimit1`, the business limit
/// T2 page 4 takes. Each column's cells share one script (the row comes from
/// the cell's name); the filing corporation's shares have one script a row.
struct S23T22025 {
  static morvane::Page* S23_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S23Report";

  // --- Page header, line 050 and line 075.
  static void S23_S23Page_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_1_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_2_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_3_Script(morvane::ExecutionContext& ctx);
  static void S23_S23Line050_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_9_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_11_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_12_Script(morvane::ExecutionContext& ctx);
  static void S23_S23MultiplePageInclude_Script(morvane::ExecutionContext& ctx);

  // --- The rows: one script a column.
  static void S23_RowName_Script(morvane::ExecutionContext& ctx);
  static void S23_RowNumber_Script(morvane::ExecutionContext& ctx);
  static void S23_RowCode_Script(morvane::ExecutionContext& ctx);
  static void S23_RowLimit_Script(morvane::ExecutionContext& ctx);
  static void S23_RowPercent_Script(morvane::ExecutionContext& ctx);
  static void S23_RowAllocated_Script(morvane::ExecutionContext& ctx);

  // --- The filing corporation's share of each row.
  static void S23_S23_30_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_50_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_70_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_90_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_110_Script(morvane::ExecutionContext& ctx);

  // --- Totals, flags and footer.
  static void S23_S23_116_Script(morvane::ExecutionContext& ctx);
  static void S23_AssociateLimit1_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_115_Script(morvane::ExecutionContext& ctx);
  static void S23_S23Report_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_124_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_125_Script(morvane::ExecutionContext& ctx);
  static void S23_S23_128_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
