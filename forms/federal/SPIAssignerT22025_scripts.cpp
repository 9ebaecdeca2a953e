// Scripts of the page of business limit the corporation assigns: the
// partnership the copy belongs to, the running member list, and for each of
// the four member blocks its proposed dates, its flags and its captions.
#include <string>

#include "federal/SPIAssignerT22025.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;

namespace {

// The member as the captions name it: 50 characters, or "the member".
std::string memberCaption(ExecutionContext& ctx, const std::string& name) {
  return ctx.LeftString(ctx.IfBlank(name) ? std::string("the member") : name, 50);
}

std::string corporationCaption(ExecutionContext& ctx) { return ctx.LeftString(ctx.GetSystemText("CompanyName"), 55); }

// How many of a block's five items are filled: name, number, both dates, amount.
int filledItems(ExecutionContext& ctx, const std::string& name, const std::string& number, const Decimal& start, const Decimal& end,
                const Decimal& amount) {
  const bool items[] = {!ctx.IfBlank(name), !ctx.IfBlank(number), ctx.gt(start, 0.0), ctx.gt(end, 0.0), ctx.gt(amount, 0.0)};
  int filled = 0;
  for (const bool item : items) filled += item ? 1 : 0;
  return filled;
}

// On the first copy of a corporation associated for the business limit, the
// return's own taxation year; else no date.
Decimal proposedDate(ExecutionContext& ctx, std::string_view systemDate) {
  const bool associated = ctx.ToBool(ctx.GetValue("AssociateWorkchart", "AssociationCode_Valid"));
  return associated && ctx.CurrentMultiple() == 0 ? ctx.GetSystemValue(systemDate) : Decimal::zero();
}

// A member's entry of the member list: two digits of copy, the member digit.
std::string memberEntry(ExecutionContext& ctx, char member) {
  const std::string copy = ctx.String(static_cast<double>(ctx.CurrentMultiple()), 0);
  return ctx.Concatenate({ctx.CurrentMultiple() < 10 ? "0" : "", copy, std::string(1, member)});
}

}  // namespace

// --- Head of the page.

void SPIAssignerT22025::SPIAssigner_seeScrLabel47_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel49_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

// The partnership at this copy's position among the assigning ones.
void SPIAssignerT22025::SPIAssigner_AssignerPartnerName_Script(ExecutionContext& ctx) {
  const double partnership = ctx.InstanceFromString(ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "AssignerInstances"),
                                                    ctx.ToDecimal(ctx.CurrentMultiple() + 1));
  const std::string name =
      partnership == -1 ? std::string() : ctx.GetValueStr("SpecifiedPartnerIncome_workchart", partnership, "Partnership_Name");
  ctx.AssignStr("SPIAssigner", "AssignerPartnerName", ctx.CurrentMultiple(), name);
}

// The members listed so far: the previous copy's list and this copy's
// complete members in member order.
void SPIAssignerT22025::SPIAssigner_AssignerMembersInstances_Script(ExecutionContext& ctx) {
  std::string list = ctx.IfNum(ctx.CurrentMultiple(), ctx.GetPreviousStr("SPIAssigner", "AssignerMembersInstances"), "");
  if (ctx.GetValueBool("SPIAssigner", "ValidAssignerMember1")) list += memberEntry(ctx, '1');
  if (ctx.GetValueBool("SPIAssigner", "ValidAssignerMember2")) list += memberEntry(ctx, '2');
  if (ctx.GetValueBool("SPIAssigner", "ValidAssignerMember3")) list += memberEntry(ctx, '3');
  if (ctx.GetValueBool("SPIAssigner", "ValidAssignerMember4")) list += memberEntry(ctx, '4');
  ctx.AssignStr("SPIAssigner", "AssignerMembersInstances", ctx.CurrentMultiple(), list);
}

// --- Member 1.

void SPIAssignerT22025::SPIAssigner_AssignerMemberSDate1_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYStart")); }

void SPIAssignerT22025::SPIAssigner_AssignerMemberEDate1_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYEnd")); }

void SPIAssignerT22025::SPIAssigner_ValidAssignerMember1_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName1"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN1"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate1"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate1"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit1"));
  assignFlag(ctx, filled == 5 && !ctx.IfBlank(ctx.GetValueStr("SPIAssigner", "AssignerPartnerName")));
}

void SPIAssignerT22025::SPIAssigner_ErrAssignerMember1_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName1"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN1"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate1"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate1"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit1"));
  assignFlag(ctx, filled > 0 && filled < 5);
}

void SPIAssignerT22025::SPIAssigner_seeScrLabel48_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName1"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel55_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName1"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel56_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName1"))}); }

// --- Member 2.

void SPIAssignerT22025::SPIAssigner_AssignerMemberSDate2_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYStart")); }

void SPIAssignerT22025::SPIAssigner_AssignerMemberEDate2_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYEnd")); }

void SPIAssignerT22025::SPIAssigner_ValidAssignerMember2_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName2"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN2"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate2"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate2"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit2"));
  assignFlag(ctx, filled == 5 && !ctx.IfBlank(ctx.GetValueStr("SPIAssigner", "AssignerPartnerName")));
}

void SPIAssignerT22025::SPIAssigner_ErrAssignerMember2_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName2"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN2"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate2"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate2"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit2"));
  assignFlag(ctx, filled > 0 && filled < 5);
}

void SPIAssignerT22025::SPIAssigner_seeScrLabel91_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName2"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel90_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName2"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel89_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName2"))}); }

// --- Member 3.

void SPIAssignerT22025::SPIAssigner_AssignerMemberSDate3_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYStart")); }

void SPIAssignerT22025::SPIAssigner_AssignerMemberEDate3_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYEnd")); }

void SPIAssignerT22025::SPIAssigner_ValidAssignerMember3_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName3"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN3"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate3"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate3"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit3"));
  assignFlag(ctx, filled == 5 && !ctx.IfBlank(ctx.GetValueStr("SPIAssigner", "AssignerPartnerName")));
}

void SPIAssignerT22025::SPIAssigner_ErrAssignerMember3_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName3"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN3"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate3"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate3"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit3"));
  assignFlag(ctx, filled > 0 && filled < 5);
}

void SPIAssignerT22025::SPIAssigner_seeScrLabel94_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName3"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel93_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName3"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel92_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName3"))}); }

// --- Member 4.

void SPIAssignerT22025::SPIAssigner_AssignerMemberSDate4_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYStart")); }

void SPIAssignerT22025::SPIAssigner_AssignerMemberEDate4_Script(ExecutionContext& ctx) { assignAmount(ctx, proposedDate(ctx, "FYEnd")); }

void SPIAssignerT22025::SPIAssigner_ValidAssignerMember4_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName4"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN4"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate4"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate4"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit4"));
  assignFlag(ctx, filled == 5 && !ctx.IfBlank(ctx.GetValueStr("SPIAssigner", "AssignerPartnerName")));
}

void SPIAssignerT22025::SPIAssigner_ErrAssignerMember4_Script(ExecutionContext& ctx) {
  const int filled = filledItems(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName4"), ctx.GetValueStr("SPIAssigner", "AssignerMemberBN4"), ctx.GetValue("SPIAssigner", "AssignerMemberSDate4"),
                                 ctx.GetValue("SPIAssigner", "AssignerMemberEDate4"), ctx.GetValue("SPIAssigner", "AssignerMemberBLimit4"));
  assignFlag(ctx, filled > 0 && filled < 5);
}

void SPIAssignerT22025::SPIAssigner_seeScrLabel97_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName4"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel96_Script(ExecutionContext& ctx) { ctx.FormatLabel({memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName4"))}); }

void SPIAssignerT22025::SPIAssigner_seeScrLabel95_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), memberCaption(ctx, ctx.GetValueStr("SPIAssigner", "AssignerMemberName4"))}); }

}  // namespace sabrenix
