// Scripts of the associated-corporations workchart that other schedules
// follow: the running lists of qualifying copies, the page functions that
// switch the dependent schedules, and the print flag.
#include "federal/AssociateWorkchartT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {


bool isFilingCorporationCopy(ExecutionContext& ctx) { return ctx.CurrentMultiple() == 0; }

bool isAcceptedBusinessNumber(ExecutionContext& ctx, const std::string& number) {
  return ctx.equals(ctx.GetFunctionValueDouble("AssociateWorkchart", "ValidBNFuncAssoc", {number}), 1.0);
}

// The list so far: empty on copy 0, the previous copy's list after it.
std::string listBefore(ExecutionContext& ctx, const std::string& previous) {
  return ctx.IfNum(ctx.CurrentMultiple(), previous, "");
}

// The list with this copy's entry appended when it qualifies.
void assignList(ExecutionContext& ctx, std::string_view field, const std::string& base, bool qualifies) {
  ctx.AssignStr("AssociateWorkchart", field, ctx.CurrentMultiple(), qualifies ? ctx.InstanceString(base) : base);
}

}  // namespace

// Copies for Schedule 9: every related copy after the filing corporation's.
void AssociateWorkchartT22025::AssociateWorkchart_ValidClaimS9_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("AssociateWorkchart", "ValidClaimS9"));
  const bool related = ctx.GetValueBool("AssociateWorkchart", "ValidRelated");
  assignList(ctx, "ValidClaimS9", base, related && !isFilingCorporationCopy(ctx));
}

// Copies for Schedules 23 and 49: every complete associated copy, the filing
// corporation's included.
void AssociateWorkchartT22025::AssociateWorkchart_ValidClaimS23_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("AssociateWorkchart", "ValidClaimS23"));
  assignList(ctx, "ValidClaimS23", base, ctx.GetValueBool("AssociateWorkchart", "ValidAssociates"));
}

// Copies sharing the immediate expensing limit on Schedule 8: named, with an
// accepted business number, after the filing corporation's.
void AssociateWorkchartT22025::AssociateWorkchart_ValidAssocInsForS8_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("AssociateWorkchart", "ValidAssocInsForS8"));
  const bool named = !ctx.IfBlank(ctx.GetValueStr("AssociateWorkchart", "Associate_CorpName"));
  const bool numbered = isAcceptedBusinessNumber(ctx, ctx.GetValueStr("AssociateWorkchart", "Associate_FedBN"));
  assignList(ctx, "ValidAssocInsForS8", base, named && numbered && !isFilingCorporationCopy(ctx));
}

// Copies for the Alberta innovation employment grant: complete associated
// copies with one of the five grant amounts above zero.
void AssociateWorkchartT22025::AssociateWorkchart_ValidClaimsAB29_Script(ExecutionContext& ctx) {
  const std::string base = listBefore(ctx, ctx.GetPreviousStr("AssociateWorkchart", "ValidClaimsAB29"));
  const bool complete = ctx.GetValueBool("AssociateWorkchart", "ValidAssociates");
  const bool amounts = ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_Line240"), 0.0) ||
                       ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_Line245"), 0.0) ||
                       ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_Line250"), 0.0) ||
                       ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_Line260"), 0.0) ||
                       ctx.gt(ctx.GetValue("AssociateWorkchart", "Assoc_IEG_TaxCap"), 0.0);
  assignList(ctx, "ValidClaimsAB29", base, complete && amounts);
}

// The switches below run for every copy and the engine keeps the last
// request about a form, so each copy passes the group's answer (any copy
// qualifying) rather than its own: a last copy that does not qualify must
// not take out a schedule that an earlier copy needs.

// Schedule 9 while any copy is related.
void AssociateWorkchartT22025::AssociateWorkchart_seePageFunctionField14_Script(ExecutionContext& ctx) {
  const Decimal related = ctx.SumAllCondionally("AssociateWorkchart", "ValidRelated", "", "=", 0);
  ctx.AssignBool("AssociateWorkchart", "seePageFunctionField14", ctx.CurrentMultiple(), ctx.IncludePage(related, "S9"));
}

// Schedule 49 while an expenditure limit is allocated.
void AssociateWorkchartT22025::AssociateWorkchart_PageInclude49_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.SumAllCondionally("AssociateWorkchart", "Associate_ExLimit", "", "=", 0);
  ctx.AssignBool("AssociateWorkchart", "PageInclude49", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(allocated, 0.0), "S49"));
}

// Schedule 568 on the same condition.
void AssociateWorkchartT22025::AssociateWorkchart_PageIncludeS568_Script(ExecutionContext& ctx) {
  const Decimal allocated = ctx.SumAllCondionally("AssociateWorkchart", "Associate_ExLimit", "", "=", 0);
  ctx.AssignBool("AssociateWorkchart", "PageIncludeS568", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(allocated, 0.0), "S568"));
}

// Schedules 511 and 510 when the group's total revenue is over 10,000,000 or
// its total assets over 5,000,000 (Ontario corporate minimum tax thresholds).
void AssociateWorkchartT22025::AssociateWorkchart_seePageFunctionField30_Script(ExecutionContext& ctx) {
  const Decimal revenue = ctx.SumAllCondionally("AssociateWorkchart", "Associate_TotalRevenue", "", "=", 0);
  const Decimal assets = ctx.SumAllCondionally("AssociateWorkchart", "Associate_TotalAssets", "", "=", 0);
  const bool subject = ctx.gt(revenue, 10000000.0) || ctx.gt(assets, 5000000.0);
  const bool associates = ctx.IncludePage(subject, "S511");
  const bool minimumTax = ctx.IncludePage(subject, "S510");
  ctx.AssignBool("AssociateWorkchart", "seePageFunctionField30", ctx.CurrentMultiple(), associates || minimumTax);
}

// Every copy prints.
void AssociateWorkchartT22025::AssociateWorkchart_AssociatePrint_Script(ExecutionContext& ctx) {
  ctx.AssignNum("AssociateWorkchart", "AssociatePrint", ctx.CurrentMultiple(), 1);
}

}  // namespace sabrenix
