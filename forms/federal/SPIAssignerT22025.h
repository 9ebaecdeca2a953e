// Page class of the business limit the corporation assigns to designated
// members of a partnership: one copy per partnership answering Yes on the
// specified partnership income workchart, four member blocks a copy.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// Copy j belongs to the partnership at position j + 1 of the workchart's
/// `AssignerInstances`. Each complete member block enters the running member
/// list (two digits of copy, one of member) that Schedule 7's table 3 prints;
/// each block's amount reaches the workchart's line J whether complete or not.
struct SPIAssignerT22025 {
  static morvane::Page* SPIAssigner_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "AssignerMemberName1";

  static void SPIAssigner_seeScrLabel47_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel49_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerPartnerName_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMembersInstances_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberSDate1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberEDate1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ValidAssignerMember1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ErrAssignerMember1_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel48_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel55_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel56_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberSDate2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberEDate2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ValidAssignerMember2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ErrAssignerMember2_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel91_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel90_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel89_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberSDate3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberEDate3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ValidAssignerMember3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ErrAssignerMember3_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel94_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel93_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel92_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberSDate4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_AssignerMemberEDate4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ValidAssignerMember4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_ErrAssignerMember4_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel97_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel96_Script(morvane::ExecutionContext& ctx);
  static void SPIAssigner_seeScrLabel95_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
