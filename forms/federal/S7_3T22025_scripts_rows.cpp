// Scripts of Schedule 7, page 3, row by row: each row of the two tables shows
// the designated member at its place in the assignee or assigner list.
#include <string>

#include "federal/S7_3T22025.h"
#include "federal/S7_3T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignText;
using s7_3_members::entryAt;
using s7_3_members::copyOfEntry;
using s7_3_members::memberPosition;

namespace {

// The partnership of the member a row of the assignee table shows: the name
// on the specified partnership income copy its entry names; empty past the
// end of the list.
std::string assigneePartnership(ExecutionContext& ctx, double row) {
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssignee", "AssigneeMembersInstances"), memberPosition(ctx, row));
  if (ctx.Length(entry) == 0) return std::string();
  return ctx.GetValueStr("SPIAssignee", copyOfEntry(ctx, entry), "AssigneePartnerName");
}

// The same for a row of the assigner table.
std::string assignerPartnership(ExecutionContext& ctx, double row) {
  const std::string entry = entryAt(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMembersInstances"), memberPosition(ctx, row));
  if (ctx.Length(entry) == 0) return std::string();
  return ctx.GetValueStr("SPIAssigner", copyOfEntry(ctx, entry), "AssignerPartnerName");
}

}  // namespace

// --- Assignee table (lines 405 to 420), row 1.

// Line 405: the partnership of the row's member, its first 40 characters.
void S7_3T22025::S7_3_S7_Line405_1_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 1);
  assignText(ctx, ctx.LeftString(name, 40));
}

// The partnership's name, whole, for the filing.
void S7_3T22025::S7_3_RepS7_Line405_1_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 1);
  assignText(ctx, name);
}

// Line 406: the designated member's name, its first 30 characters.
void S7_3T22025::S7_3_S7_Line406_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 1), "AssignMemberName"), 30));
}

// The member's name, whole, for the filing.
void S7_3T22025::S7_3_RepS7_Line406_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 1), "AssignMemberName"));
}

// Line 410: the member's business number as entered.
void S7_3T22025::S7_3_S7_Line410_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 1), "AssignMemberBN"));
}

// The same business number without blanks, for the filing.
void S7_3T22025::S7_3_S7_Line410rep_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line410_1")));
}

// Line 411: the member's social insurance number as reported.
void S7_3T22025::S7_3_S7_Line411_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 1), "RepAssignMemberSIN"));
}

// Line 412: the member's trust account number as reported.
void S7_3T22025::S7_3_S7_Line412_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 1), "RepAssignMemberTN"));
}

// Lines 415 and 416: the member's tax year.
void S7_3T22025::S7_3_S7_Line415_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line416_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignMemberEDate"}));
}

// Line 420: the business limit the member assigned to the corporation.
void S7_3T22025::S7_3_S7Line420_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignMemberBLimit"}));
}

// --- Assignee table (lines 405 to 420), row 2.

void S7_3T22025::S7_3_S7_Line405_2_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 2);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line405_2_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 2);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line406_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 2), "AssignMemberName"), 30));
}

void S7_3T22025::S7_3_RepS7_Line406_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 2), "AssignMemberName"));
}

void S7_3T22025::S7_3_S7_Line410_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 2), "AssignMemberBN"));
}

void S7_3T22025::S7_3_S7_Line410rep_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line410_2")));
}

void S7_3T22025::S7_3_S7_Line411_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 2), "RepAssignMemberSIN"));
}

void S7_3T22025::S7_3_S7_Line412_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 2), "RepAssignMemberTN"));
}

void S7_3T22025::S7_3_S7_Line415_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line416_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line420_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignMemberBLimit"}));
}

// --- Assignee table (lines 405 to 420), row 3.

void S7_3T22025::S7_3_S7_Line405_3_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 3);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line405_3_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 3);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line406_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 3), "AssignMemberName"), 30));
}

void S7_3T22025::S7_3_RepS7_Line406_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 3), "AssignMemberName"));
}

void S7_3T22025::S7_3_S7_Line410_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 3), "AssignMemberBN"));
}

void S7_3T22025::S7_3_S7_Line410rep_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line410_3")));
}

void S7_3T22025::S7_3_S7_Line411_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 3), "RepAssignMemberSIN"));
}

void S7_3T22025::S7_3_S7_Line412_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 3), "RepAssignMemberTN"));
}

void S7_3T22025::S7_3_S7_Line415_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line416_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line420_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignMemberBLimit"}));
}

// --- Assignee table (lines 405 to 420), row 4.

void S7_3T22025::S7_3_S7_Line405_4_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 4);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line405_4_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 4);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line406_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 4), "AssignMemberName"), 30));
}

void S7_3T22025::S7_3_RepS7_Line406_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 4), "AssignMemberName"));
}

void S7_3T22025::S7_3_S7_Line410_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 4), "AssignMemberBN"));
}

void S7_3T22025::S7_3_S7_Line410rep_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line410_4")));
}

void S7_3T22025::S7_3_S7_Line411_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 4), "RepAssignMemberSIN"));
}

void S7_3T22025::S7_3_S7_Line412_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 4), "RepAssignMemberTN"));
}

void S7_3T22025::S7_3_S7_Line415_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line416_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line420_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignMemberBLimit"}));
}

// --- Assignee table (lines 405 to 420), row 5.

void S7_3T22025::S7_3_S7_Line405_5_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 5);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line405_5_Script(ExecutionContext& ctx) {
  const std::string name = assigneePartnership(ctx, 5);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line406_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 5), "AssignMemberName"), 30));
}

void S7_3T22025::S7_3_RepS7_Line406_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 5), "AssignMemberName"));
}

void S7_3T22025::S7_3_S7_Line410_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 5), "AssignMemberBN"));
}

void S7_3T22025::S7_3_S7_Line410rep_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line410_5")));
}

void S7_3T22025::S7_3_S7_Line411_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 5), "RepAssignMemberSIN"));
}

void S7_3T22025::S7_3_S7_Line412_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssigneeTable_ArgumentSTR", memberPosition(ctx, 5), "RepAssignMemberTN"));
}

void S7_3T22025::S7_3_S7_Line415_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line416_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line420_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssigneeTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignMemberBLimit"}));
}

// --- Assigner table (lines 425 to 440), row 1.

// Line 425: the partnership of the row's member, its first 40 characters.
void S7_3T22025::S7_3_S7_Line425_1_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 1);
  assignText(ctx, ctx.LeftString(name, 40));
}

// The partnership's name, whole, for the filing.
void S7_3T22025::S7_3_RepS7_Line425_1_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 1);
  assignText(ctx, name);
}

// Line 426: the designated member's name, its first 40 characters.
void S7_3T22025::S7_3_S7_Line426_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 1), "AssignerMemberName"), 40));
}

// The member's name, whole, for the filing.
void S7_3T22025::S7_3_RepS7_Line426_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 1), "AssignerMemberName"));
}

// Line 430: the member's business number as entered.
void S7_3T22025::S7_3_S7_Line430_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 1), "AssignerMemberBN"));
}

// The same business number without blanks, for the filing.
void S7_3T22025::S7_3_S7_Line430rep_1_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line430_1")));
}

// Lines 435 and 436: the member's tax year.
void S7_3T22025::S7_3_S7_Line435_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignerMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line436_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignerMemberEDate"}));
}

// Line 440: the business limit the corporation assigned to the member.
void S7_3T22025::S7_3_S7Line440_1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 1), "AssignerMemberBLimit"}));
}

// --- Assigner table (lines 425 to 440), row 2.

void S7_3T22025::S7_3_S7_Line425_2_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 2);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line425_2_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 2);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line426_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 2), "AssignerMemberName"), 40));
}

void S7_3T22025::S7_3_RepS7_Line426_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 2), "AssignerMemberName"));
}

void S7_3T22025::S7_3_S7_Line430_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 2), "AssignerMemberBN"));
}

void S7_3T22025::S7_3_S7_Line430rep_2_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line430_2")));
}

void S7_3T22025::S7_3_S7_Line435_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignerMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line436_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignerMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line440_2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 2), "AssignerMemberBLimit"}));
}

// --- Assigner table (lines 425 to 440), row 3.

void S7_3T22025::S7_3_S7_Line425_3_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 3);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line425_3_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 3);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line426_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 3), "AssignerMemberName"), 40));
}

void S7_3T22025::S7_3_RepS7_Line426_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 3), "AssignerMemberName"));
}

void S7_3T22025::S7_3_S7_Line430_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 3), "AssignerMemberBN"));
}

void S7_3T22025::S7_3_S7_Line430rep_3_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line430_3")));
}

void S7_3T22025::S7_3_S7_Line435_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignerMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line436_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignerMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line440_3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 3), "AssignerMemberBLimit"}));
}

// --- Assigner table (lines 425 to 440), row 4.

void S7_3T22025::S7_3_S7_Line425_4_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 4);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line425_4_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 4);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line426_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 4), "AssignerMemberName"), 40));
}

void S7_3T22025::S7_3_RepS7_Line426_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 4), "AssignerMemberName"));
}

void S7_3T22025::S7_3_S7_Line430_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 4), "AssignerMemberBN"));
}

void S7_3T22025::S7_3_S7_Line430rep_4_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line430_4")));
}

void S7_3T22025::S7_3_S7_Line435_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignerMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line436_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignerMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line440_4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 4), "AssignerMemberBLimit"}));
}

// --- Assigner table (lines 425 to 440), row 5.

void S7_3T22025::S7_3_S7_Line425_5_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 5);
  assignText(ctx, ctx.LeftString(name, 40));
}

void S7_3T22025::S7_3_RepS7_Line425_5_Script(ExecutionContext& ctx) {
  const std::string name = assignerPartnership(ctx, 5);
  assignText(ctx, name);
}

void S7_3T22025::S7_3_S7_Line426_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.LeftString(ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 5), "AssignerMemberName"), 40));
}

void S7_3T22025::S7_3_RepS7_Line426_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 5), "AssignerMemberName"));
}

void S7_3T22025::S7_3_S7_Line430_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetFunctionValueString("S7_3", "AssignerTable_ArgumentSTR", memberPosition(ctx, 5), "AssignerMemberBN"));
}

void S7_3T22025::S7_3_S7_Line430rep_5_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.StripChar(" ", ctx.GetValueStr("S7_3", "S7_Line430_5")));
}

void S7_3T22025::S7_3_S7_Line435_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignerMemberSDate"}));
}

void S7_3T22025::S7_3_S7_Line436_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignerMemberEDate"}));
}

void S7_3T22025::S7_3_S7Line440_5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetFunctionValueDouble("S7_3", "AssignerTable_ArgumentNUM", {memberPosition(ctx, 5), "AssignerMemberBLimit"}));
}

}  // namespace sabrenix
