// Scripts of the specified partnership income workchart: the captions that
// name the partnership and the corporation, lines F to J, the running lists
// that pair each partnership with its assignment page, the switches of those
// pages and the two checks.
#include <string>

#include "federal/SPIWorkchartT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The partnership as the captions name it: its first 50 characters, or "the
// partnership" while it has no name.
std::string partnershipCaption(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "Partnership_Name");
  return ctx.IfBlank(name) ? std::string("the partnership") : ctx.LeftString(name, 50);
}

std::string corporationCaption(ExecutionContext& ctx) { return ctx.LeftString(ctx.GetSystemText("CompanyName"), 55); }

bool isNamed(ExecutionContext& ctx) { return !ctx.IfBlank(ctx.GetValueStr("SpecifiedPartnerIncome_workchart", "Partnership_Name")); }

// A named partnership whose member assigns business limit to the corporation.
bool isAssignee(ExecutionContext& ctx) { return isNamed(ctx) && ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssigneeYes"); }

// A named partnership to whose designated member the corporation assigns.
bool isAssigner(ExecutionContext& ctx) { return isNamed(ctx) && ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssignerYes"); }

// The list so far: empty on copy 0, the previous copy's after it.
std::string listBefore(ExecutionContext& ctx, const std::string& previous) { return ctx.IfNum(ctx.CurrentMultiple(), previous, ""); }

// Entries of a list, three characters each.
Decimal entriesOf(ExecutionContext& ctx, const std::string& list) {
  return ctx.Absolute(ctx.Divide(static_cast<double>(ctx.Length(list)), 3.0));
}

// The copy holding the complete running lists, whichever copy asks.
double lastCopy(ExecutionContext& ctx) { return ctx.GetFormInstanceCount("SpecifiedPartnerIncome_workchart") - 1; }

}  // namespace

// --- Script labels.

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel34_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel36_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel40_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), partnershipCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel41_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx), partnershipCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel42_Script(ExecutionContext& ctx) { ctx.FormatLabel({partnershipCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel43_Script(ExecutionContext& ctx) { ctx.FormatLabel({partnershipCaption(ctx), corporationCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel44_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel46_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_seeScrLabel45_Script(ExecutionContext& ctx) { ctx.FormatLabel({corporationCaption(ctx)}); }

// --- Lines F to J and the answers.

// Line F: C + D + E1 - E2.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_Partnership_inkm_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.add(ctx.add(ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Share"), ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Direct")),
                                 ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Adj"));
  ctx.Assign("SpecifiedPartnerIncome_workchart", "Partnership_inkm", ctx.CurrentMultiple(), ctx.subtract(income, ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Exp")));
}

// Line H: C / B x the business limit x G / 365, while B and C are above 0.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_Partnership_Limit_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_TotalIncome");
  const Decimal share = ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Share");
  Decimal limit = Decimal::zero();
  if (ctx.gt(total, 0.0) && ctx.gt(share, 0.0)) {
    const Decimal prorated = ctx.multiply(ctx.multiply(ctx.Divide(share, total), ctx.GetValue("S7_2", "S7_2_83")),
                                          ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Days"));
    limit = ctx.Round(ctx.Divide(prorated, 365.0), 0);  // days in a year
  }
  ctx.Assign("SpecifiedPartnerIncome_workchart", "Partnership_Limit", ctx.CurrentMultiple(), limit);
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_AssigneeNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "AssigneeNo", ctx.CurrentMultiple(), ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssigneeYes") == ctx.ToBool(0.0));
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_AssignerNo_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "AssignerNo", ctx.CurrentMultiple(), ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssignerYes") == ctx.ToBool(0.0));
}

// Line I: the four members' amounts on the linked page of business limit
// assigned to the corporation.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_partnership_L_Script(ExecutionContext& ctx) {
  Decimal assigned = Decimal::zero();
  if (isAssignee(ctx)) {
    const Decimal copy = ctx.GetValue("SpecifiedPartnerIncome_workchart", "RelatedAssigneeInstNo");
    assigned = ctx.Sum("SpecifiedPartnerIncome_workchart", {ctx.GetValue("SPIAssignee", copy, "AssignMemberBLimit1"), ctx.GetValue("SPIAssignee", copy, "AssignMemberBLimit2"),
                               ctx.GetValue("SPIAssignee", copy, "AssignMemberBLimit3"), ctx.GetValue("SPIAssignee", copy, "AssignMemberBLimit4")});
  }
  ctx.Assign("SpecifiedPartnerIncome_workchart", "partnership_L", ctx.CurrentMultiple(), assigned);
}

// Line J: the four designated members' amounts on the linked page of
// business limit the corporation assigns.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_partnership_J_Script(ExecutionContext& ctx) {
  Decimal assigned = Decimal::zero();
  if (isAssigner(ctx)) {
    const Decimal copy = ctx.GetValue("SpecifiedPartnerIncome_workchart", "RelatedAssignerInstNo");
    assigned = ctx.Sum("SpecifiedPartnerIncome_workchart", {ctx.GetValue("SPIAssigner", copy, "AssignerMemberBLimit1"), ctx.GetValue("SPIAssigner", copy, "AssignerMemberBLimit2"),
                               ctx.GetValue("SPIAssigner", copy, "AssignerMemberBLimit3"), ctx.GetValue("SPIAssigner", copy, "AssignerMemberBLimit4")});
  }
  ctx.Assign("SpecifiedPartnerIncome_workchart", "partnership_J", ctx.CurrentMultiple(), assigned);
}

// --- Lists, links, switches and checks.

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_AssigneeInstances_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("SpecifiedPartnerIncome_workchart", "AssigneeInstances"));
  ctx.AssignStr("SpecifiedPartnerIncome_workchart", "AssigneeInstances", ctx.CurrentMultiple(), isAssignee(ctx) ? ctx.InstanceString(base) : base);
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_AssignerInstances_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("SpecifiedPartnerIncome_workchart", "AssignerInstances"));
  ctx.AssignStr("SpecifiedPartnerIncome_workchart", "AssignerInstances", ctx.CurrentMultiple(), isAssigner(ctx) ? ctx.InstanceString(base) : base);
}

// The partnerships Schedule 7's table lists: named, with an amount assigned
// to or by the corporation.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_ValidInstancesFortable2_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("SpecifiedPartnerIncome_workchart", "ValidInstancesFortable2"));
  const bool assignedTo = ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssigneeYes") && ctx.gt(ctx.GetValue("SpecifiedPartnerIncome_workchart", "partnership_L"), 0.0);
  const bool assignedBy = ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssignerYes") && ctx.gt(ctx.GetValue("SpecifiedPartnerIncome_workchart", "partnership_J"), 0.0);
  const bool listed = isNamed(ctx) && (assignedTo || assignedBy);
  ctx.AssignStr("SpecifiedPartnerIncome_workchart", "ValidInstancesFortable2", ctx.CurrentMultiple(), listed ? ctx.InstanceString(base) : base);
}

// The copy of the page of business limit assigned to the corporation that
// this partnership's answers go to: its position among the assignee copies.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_RelatedAssigneeInstNo_Script(ExecutionContext& ctx) {
  const Decimal before = ctx.CurrentMultiple() == 0 ? ctx.negate(1.0) : ctx.GetPrevious("SpecifiedPartnerIncome_workchart", "RelatedAssigneeInstNo");
  ctx.Assign("SpecifiedPartnerIncome_workchart", "RelatedAssigneeInstNo", ctx.CurrentMultiple(), isAssignee(ctx) ? ctx.add(before, 1.0) : before);
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_RelatedAssignerInstNo_Script(ExecutionContext& ctx) {
  const Decimal before = ctx.CurrentMultiple() == 0 ? ctx.negate(1.0) : ctx.GetPrevious("SpecifiedPartnerIncome_workchart", "RelatedAssignerInstNo");
  ctx.Assign("SpecifiedPartnerIncome_workchart", "RelatedAssignerInstNo", ctx.CurrentMultiple(), isAssigner(ctx) ? ctx.add(before, 1.0) : before);
}

// The linked pages' copies follow their complete lists: n copies for n
// entries, the page taken out when its list is empty. The page is asked for
// before its copies, since the engine sets the copies of a form it holds.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_PageFunctionAssignee_Script(ExecutionContext& ctx) {
  const Decimal entries = entriesOf(ctx, ctx.GetValueStr("SpecifiedPartnerIncome_workchart", lastCopy(ctx), "AssigneeInstances"));
  const bool present = ctx.IncludePage(ctx.gtEquals(entries, 1.0), "SPIAssignee");
  const bool copies = ctx.gt(entries, 1.0) && ctx.IncludeMultiples("SPIAssignee", entries);
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "PageFunctionAssignee", ctx.CurrentMultiple(), present || copies);
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_PageFunctionAssigner_Script(ExecutionContext& ctx) {
  const Decimal entries = entriesOf(ctx, ctx.GetValueStr("SpecifiedPartnerIncome_workchart", lastCopy(ctx), "AssignerInstances"));
  const bool present = ctx.IncludePage(ctx.gtEquals(entries, 1.0), "SPIAssigner");
  const bool copies = ctx.gt(entries, 1.0) && ctx.IncludeMultiples("SPIAssigner", entries);
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "PageFunctionAssigner", ctx.CurrentMultiple(), present || copies);
}

// The corporation's share above the partnership's whole income (signed).
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_ErrIncomeShare_Script(ExecutionContext& ctx) {
  const bool above = ctx.gt(ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_Share"), ctx.GetValue("SpecifiedPartnerIncome_workchart", "Partnership_TotalIncome"));
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "ErrIncomeShare", ctx.CurrentMultiple(), above);
}

// A named partnership answering No to both questions.
void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_ErrNoneSelected_Script(ExecutionContext& ctx) {
  const bool neither = ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssigneeNo") && ctx.GetValueBool("SpecifiedPartnerIncome_workchart", "AssignerNo");
  ctx.AssignBool("SpecifiedPartnerIncome_workchart", "ErrNoneSelected", ctx.CurrentMultiple(), isNamed(ctx) && neither);
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc310_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SpecifiedPartnerIncome_workchart", "SpecifiedPartnerIncome_workchart_seeCalc310", ctx.CurrentMultiple(), "Members");
}

void SpecifiedPartnerIncome_workchartT22025::SpecifiedPartnerIncome_workchart_SpecifiedPartnerIncome_workchart_seeCalc312_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SpecifiedPartnerIncome_workchart", "SpecifiedPartnerIncome_workchart_seeCalc312", ctx.CurrentMultiple(), "Members");
}

}  // namespace sabrenix
