// Scripts of the Schedule 130 exemption workchart: the capital test of a
// CCPC, the exemption result and the print flag that keeps it unprinted.
#include "federal/S130Workchart_1T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kCapitalLimit = 50000000.0;  // taxable capital of an exempt CCPC, strictly below

}  // namespace

// A CCPC (company type 1 or 6) whose taxable capital employed in Canada
// (line 690 and line 790, each at least 0) and whose associated group's
// capital are each below $50,000,000; tested one by one, not added.
void S130Workchart_1T22025::S130Workchart_1_S130_CCPCExempt_Script(ExecutionContext& ctx) {
  const bool resident = ctx.lt(ctx.Maximum(0, {ctx.GetValue("SCH33_2", "S33Line690")}), kCapitalLimit);
  const bool nonResident = ctx.lt(ctx.Maximum(0, {ctx.GetValue("SCH33_2", "S33Line790")}), kCapitalLimit);
  const bool associated = ctx.lt(ctx.GetValue("AssociateWorkchart", "Associate_CumCapital"), kCapitalLimit);
  const Decimal type = ctx.GetSystemValue("CompanyType");
  const bool ccpc = ctx.equals(type, 1.0) || ctx.equals(type, 6.0);
  ctx.AssignBool("S130Workchart_1", "S130_CCPCExempt", ctx.CurrentMultiple(), resident && nonResident && associated && ccpc);
}

// Exempt: at least one exemption met, and no election under the rules.
void S130Workchart_1T22025::S130Workchart_1_S130ValidReporting_Script(ExecutionContext& ctx) {
  const bool section149 = ctx.GetValueBool("S130Workchart_1", "S130_Section149Exempt");
  const bool capital = ctx.GetValueBool("S130Workchart_1", "S130_CCPCExempt");
  const bool netExpenses = ctx.GetValueBool("S130Workchart_1", "S130_IFEExempt");
  const bool canadianGroup = ctx.GetValueBool("S130Workchart_1", "S130_CorporationExempt");
  const bool financialInstitution = ctx.GetValueBool("S130Workchart_1", "S130_Subsection18_2Exempt");
  const bool generalPartner = ctx.GetValueBool("S130Workchart_1", "S130_GeneralPartnerExempt");
  const bool noElection = ctx.GetValueBool("S130Workchart_1", "S130_ElectionExempt");
  const bool anyExemption = section149 || capital || netExpenses || canadianGroup || financialInstitution || generalPartner;
  ctx.AssignBool("S130Workchart_1", "S130ValidReporting", ctx.CurrentMultiple(), anyExemption && noElection);
}

// The workchart is never printed.
void S130Workchart_1T22025::S130Workchart_1_S130W_Print1_Script(ExecutionContext& ctx) {
  ctx.Assign("S130Workchart_1", "S130W_Print1", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

}  // namespace sabrenix
