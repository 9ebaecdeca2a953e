// Page class of the business limit assigned to the corporation by members of
// a partnership: one copy per partnership answering Yes on the specified
// partnership income workchart, four assigning members a copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Copy k belongs to the partnership at position k + 1 of the workchart's
/// `AssigneeInstances`. A member is identified by a business number, a social
/// insurance number (or "NA" by the check box) or a trust account number;
/// each complete member enters the running member list that Schedule 7's
/// table 2 prints, and every block's amount reaches the workchart's line I.
struct SPIAssigneeT22025 {
  static morvane::Page* SPIAssignee_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "AssignMemberName1";

  static void SPIAssignee_seeScrLabel67_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel50_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_AssigneePartnerName_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_AssigneeMembersInstances_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberTN1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberSIN1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ValidAssigneeMember1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ErrAssigneeMember1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel66_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel69_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel70_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel65_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel64_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberTN2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberSIN2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ValidAssigneeMember2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ErrAssigneeMember2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel76_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel72_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel71_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel75_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel74_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberTN3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberSIN3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ValidAssigneeMember3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ErrAssigneeMember3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel82_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel78_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel77_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel81_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel80_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberTN4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_RepAssignMemberSIN4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ValidAssigneeMember4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_ErrAssigneeMember4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel88_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel84_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel83_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel87_Script(morvane::ExecutionContext& ctx);
  static void SPIAssignee_seeScrLabel86_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
