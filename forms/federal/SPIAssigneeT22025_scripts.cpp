// Scripts of the page of business limit assigned to the corporation: the
// partnership the copy belongs to, the running member list, and for each of
// the four members the numbers as reported, the flags and the captions.
#include <string>

#include "federal/SPIAssigneeT22025.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignFlag;
using bound_element::assignText;

namespace {

std::string memberCaption(ExecutionContext& ctx, const std::string& name) {
  return ctx.LeftString(ctx.IfBlank(name) ? std::string("the member") : name, 50);
}

std::string corporationCaption(ExecutionContext& ctx) { return ctx.LeftString(ctx.GetSystemText("CompanyName"), 55); }

// "NA" as entered in any case, else "T" and the entry's digits when they are
// exactly eight; else nothing.
std::string reportedTrustNumber(ExecutionContext& ctx, const std::string& entered) {
  if (ctx.IfBlank(entered)) return {};
  if (ctx.UpperCase(entered) == "NA") return "NA";
  const std::string number = ctx.Concatenate({"T", ctx.Numeric(entered)});
  return ctx.Length(number) == 9 ? number : std::string();
}

// "NA" for an individual without a number (the box ticked, no other number),
// else the number as entered.
std::string reportedSin(bool noNumber, const std::string& businessNumber, const std::string& sin,
                        const std::string& trustNumber) {
  const bool nothingElse = businessNumber.empty() && sin.empty() && trustNumber.empty();
  return noNumber && nothingElse ? std::string("NA") : sin;
}

bool identified(ExecutionContext& ctx, const std::string& businessNumber, const std::string& sin, const std::string& trustNumber) {
  return !ctx.IfBlank(businessNumber) || !ctx.IfBlank(sin) || !ctx.IfBlank(trustNumber);
}

struct MemberRow {
  bool complete;
  bool anything;
};

// A member row: complete with a name, an identification, both dates and an
// amount; anything when one of them is there.
MemberRow memberRow(ExecutionContext& ctx, const std::string& name, bool identification, const Decimal& start, const Decimal& end,
                    const Decimal& amount) {
  const bool named = !ctx.IfBlank(name);
  const bool dated = ctx.gt(start, 0.0) && ctx.gt(end, 0.0);
  const bool amounted = ctx.gt(amount, 0.0);
  return {.complete = named && identification && dated && amounted,
          .anything = named || identification || ctx.gt(start, 0.0) || ctx.gt(end, 0.0) || amounted};
}

std::string memberEntry(ExecutionContext& ctx, char member) {
  const std::string copy = ctx.String(static_cast<double>(ctx.CurrentMultiple()), 0);
  return ctx.Concatenate({ctx.CurrentMultiple() < 10 ? "0" : "", copy, std::string(1, member)});
}

}  // namespace

// --- Head of the page.

void SPIAssigneeT22025::SPIAssignee_seeScrLabel67_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel50_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

// The partnership at this copy's position among those assigning to the corporation.
void SPIAssigneeT22025::SPIAssignee_AssigneePartnerName_Script(ExecutionContext& ctx) {
  const double partnership = ctx.InstanceFromString(ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "AssigneeInstances"),
                                                    ctx.ToDecimal(ctx.CurrentMultiple() + 1));
  const std::string name =
      partnership == -1 ? std::string() : ctx.GetValueStr("SpecifiedPartnerIncome_workchart", partnership, "Partnership_Name");
  ctx.AssignStr("SPIAssignee", "AssigneePartnerName", ctx.CurrentMultiple(), name);
}

// The members listed so far: the previous copy's list and this copy's
// complete members in member order.
void SPIAssigneeT22025::SPIAssignee_AssigneeMembersInstances_Script(ExecutionContext& ctx) {
  std::string list = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("SPIAssignee", "AssigneeMembersInstances"), "");
  if (ctx.GetValueBool("SPIAssignee", "ValidAssigneeMember1")) list += memberEntry(ctx, '1');
  if (ctx.GetValueBool("SPIAssignee", "ValidAssigneeMember2")) list += memberEntry(ctx, '2');
  if (ctx.GetValueBool("SPIAssignee", "ValidAssigneeMember3")) list += memberEntry(ctx, '3');
  if (ctx.GetValueBool("SPIAssignee", "ValidAssigneeMember4")) list += memberEntry(ctx, '4');
  ctx.AssignStr("SPIAssignee", "AssigneeMembersInstances", ctx.CurrentMultiple(), list);
}

// --- Member 1.

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberTN1_Script(ExecutionContext& ctx) { assignText(ctx, reportedTrustNumber(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberTN1"))); }

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberSIN1_Script(ExecutionContext& ctx) {
  assignText(ctx, reportedSin(ctx.GetValueBool("SPIAssignee", "S7Line411Chk_1"), ctx.GetValueStr("SPIAssignee", "AssignMemberBN1"),
                              ctx.GetValueStr("SPIAssignee", "AssignMemberSIN1"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN1")));
}

void SPIAssigneeT22025::SPIAssignee_ValidAssigneeMember1_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN1"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN1"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN1")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate1"), ctx.GetValue("SPIAssignee", "AssignMemberEDate1"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit1"));
  assignFlag(ctx, row.complete && !ctx.IfBlank(ctx.GetValueStr("SPIAssignee", "AssigneePartnerName")));
}

void SPIAssigneeT22025::SPIAssignee_ErrAssigneeMember1_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN1"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN1"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN1")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate1"), ctx.GetValue("SPIAssignee", "AssignMemberEDate1"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit1"));
  assignFlag(ctx, row.anything && !row.complete);
}

void SPIAssigneeT22025::SPIAssignee_seeScrLabel66_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel69_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel70_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel65_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel64_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName1")), corporationCaption(ctx)}); }

// --- Member 2.

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberTN2_Script(ExecutionContext& ctx) { assignText(ctx, reportedTrustNumber(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberTN2"))); }

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberSIN2_Script(ExecutionContext& ctx) {
  assignText(ctx, reportedSin(ctx.GetValueBool("SPIAssignee", "S7Line411Chk_2"), ctx.GetValueStr("SPIAssignee", "AssignMemberBN2"),
                              ctx.GetValueStr("SPIAssignee", "AssignMemberSIN2"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN2")));
}

void SPIAssigneeT22025::SPIAssignee_ValidAssigneeMember2_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN2"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN2"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN2")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate2"), ctx.GetValue("SPIAssignee", "AssignMemberEDate2"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit2"));
  assignFlag(ctx, row.complete && !ctx.IfBlank(ctx.GetValueStr("SPIAssignee", "AssigneePartnerName")));
}

void SPIAssigneeT22025::SPIAssignee_ErrAssigneeMember2_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN2"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN2"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN2")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate2"), ctx.GetValue("SPIAssignee", "AssignMemberEDate2"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit2"));
  assignFlag(ctx, row.anything && !row.complete);
}

void SPIAssigneeT22025::SPIAssignee_seeScrLabel76_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel72_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel71_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel75_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel74_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName2")), corporationCaption(ctx)}); }

// --- Member 3.

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberTN3_Script(ExecutionContext& ctx) { assignText(ctx, reportedTrustNumber(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberTN3"))); }

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberSIN3_Script(ExecutionContext& ctx) {
  assignText(ctx, reportedSin(ctx.GetValueBool("SPIAssignee", "S7Line411Chk_3"), ctx.GetValueStr("SPIAssignee", "AssignMemberBN3"),
                              ctx.GetValueStr("SPIAssignee", "AssignMemberSIN3"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN3")));
}

void SPIAssigneeT22025::SPIAssignee_ValidAssigneeMember3_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN3"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN3"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN3")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate3"), ctx.GetValue("SPIAssignee", "AssignMemberEDate3"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit3"));
  assignFlag(ctx, row.complete && !ctx.IfBlank(ctx.GetValueStr("SPIAssignee", "AssigneePartnerName")));
}

void SPIAssigneeT22025::SPIAssignee_ErrAssigneeMember3_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN3"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN3"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN3")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate3"), ctx.GetValue("SPIAssignee", "AssignMemberEDate3"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit3"));
  assignFlag(ctx, row.anything && !row.complete);
}

void SPIAssigneeT22025::SPIAssignee_seeScrLabel82_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel78_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel77_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel81_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel80_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName3")), corporationCaption(ctx)}); }

// --- Member 4.

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberTN4_Script(ExecutionContext& ctx) { assignText(ctx, reportedTrustNumber(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberTN4"))); }

void SPIAssigneeT22025::SPIAssignee_RepAssignMemberSIN4_Script(ExecutionContext& ctx) {
  assignText(ctx, reportedSin(ctx.GetValueBool("SPIAssignee", "S7Line411Chk_4"), ctx.GetValueStr("SPIAssignee", "AssignMemberBN4"),
                              ctx.GetValueStr("SPIAssignee", "AssignMemberSIN4"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN4")));
}

void SPIAssigneeT22025::SPIAssignee_ValidAssigneeMember4_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN4"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN4"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN4")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate4"), ctx.GetValue("SPIAssignee", "AssignMemberEDate4"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit4"));
  assignFlag(ctx, row.complete && !ctx.IfBlank(ctx.GetValueStr("SPIAssignee", "AssigneePartnerName")));
}

void SPIAssigneeT22025::SPIAssignee_ErrAssigneeMember4_Script(ExecutionContext& ctx) {
  const MemberRow row = memberRow(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"), identified(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberBN4"), ctx.GetValueStr("SPIAssignee", "RepAssignMemberSIN4"),
                                  ctx.GetValueStr("SPIAssignee", "RepAssignMemberTN4")),
                       ctx.GetValue("SPIAssignee", "AssignMemberSDate4"), ctx.GetValue("SPIAssignee", "AssignMemberEDate4"),
                       ctx.GetValue("SPIAssignee", "AssignMemberBLimit4"));
  assignFlag(ctx, row.anything && !row.complete);
}

void SPIAssigneeT22025::SPIAssignee_seeScrLabel88_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel84_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel83_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel87_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4"))}); }

void SPIAssigneeT22025::SPIAssignee_seeScrLabel86_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssignee", "AssignMemberName4")), corporationCaption(ctx)}); }

}  // namespace sabrenix
