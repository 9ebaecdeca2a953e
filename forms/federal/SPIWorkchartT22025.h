// Page class of the specified partnership income workchart: one copy per
// partnership, Schedule 7's lines A to J and the answers that link it with
// the business-limit assignment pages.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The workchart of Schedule 7's table 1. Each copy is a partnership; the
/// running lists of the copies answering Yes pair each one, by position, with
/// a copy of the page of business limit assigned to the corporation
/// (`SPIAssignee`) or by it (`SPIAssigner`), whose copies it sets and whose
/// amounts it takes back as lines I and J.
struct SpecifiedPartnerIncome_workchartT22025 {
  static morvane::Page* SpecifiedPartnerIncome_workchart_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "Partnership_Name";

  // --- Script labels.
  static void SpecifiedPartnerIncome_workchart_seeScrLabel34_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel36_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel40_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel41_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel42_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel43_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel44_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel46_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_seeScrLabel45_Script(morvane::ExecutionContext& ctx);

  // --- Lines F to J and the answers.
  static void SpecifiedPartnerIncome_workchart_Partnership_inkm_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_Partnership_Limit_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_AssigneeNo_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_AssignerNo_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_partnership_L_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_partnership_J_Script(morvane::ExecutionContext& ctx);

  // --- Lists, links, switches and checks.
  static void SpecifiedPartnerIncome_workchart_AssigneeInstances_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_AssignerInstances_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_ValidInstancesFortable2_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_RelatedAssigneeInstNo_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_RelatedAssignerInstNo_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_PageFunctionAssignee_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_PageFunctionAssigner_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_ErrIncomeShare_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_ErrNoneSelected_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc310_Script(morvane::ExecutionContext& ctx);
  static void SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc312_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
