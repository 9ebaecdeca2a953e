// Scripts of Schedule 89, page 1: the identification and contact from the
// return, the schedule's pages and the page's print flag.
#include <string>

#include "federal/S89a_1T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "S89a_1";

void assignText(ExecutionContext& ctx, const char* field, const std::string& value) { ctx.AssignStr(kPage, field, ctx.CurrentMultiple(), value); }

}  // namespace

// --- Identification and contact.

void S89a_1T22025::S89a_1_S89_002_Script(ExecutionContext& ctx) { assignText(ctx, "S89_002", ctx.GetSystemText("CompanyName")); }
void S89a_1T22025::S89a_1_S89_001a_Script(ExecutionContext& ctx) { assignText(ctx, "S89_001a", ctx.GetSystemText("BN")); }
void S89a_1T22025::S89a_1_S89_001b_Script(ExecutionContext& ctx) { assignText(ctx, "S89_001b", ctx.GetSystemText("RCAccountNumber")); }

// The two address lines, a blank between them even when the second is empty.
void S89a_1T22025::S89a_1_seeCalc547_Script(ExecutionContext& ctx) {
  assignText(ctx, "seeCalc547", ctx.Concatenate({ctx.GetValueStr("ID", "IDLine011"), " ", ctx.GetValueStr("ID", "IDLine012")}));
}
void S89a_1T22025::S89a_1_seeCalc759_Script(ExecutionContext& ctx) { assignText(ctx, "seeCalc759", ctx.GetValueStr("ID", "IDLine015")); }
void S89a_1T22025::S89a_1_seeCalc707_Script(ExecutionContext& ctx) { assignText(ctx, "seeCalc707", ctx.GetValueStr("ID", "IDLine016")); }
void S89a_1T22025::S89a_1_seeCalc705_Script(ExecutionContext& ctx) { assignText(ctx, "seeCalc705", ctx.GetValueStr("ID", "IDLine018")); }

// Proposed: the signing officer, first name then last name.
void S89a_1T22025::S89a_1_S89_019_Script(ExecutionContext& ctx) {
  assignText(ctx, "S89_019", ctx.Concatenate({ctx.GetValueStr("ID", "Line951"), " ", ctx.GetValueStr("ID", "Line950")}));
}
void S89a_1T22025::S89a_1_S89_024_Script(ExecutionContext& ctx) { assignText(ctx, "S89_024", ctx.GetSystemText("PreparerFirmName")); }
void S89a_1T22025::S89a_1_S89_022_Script(ExecutionContext& ctx) { assignText(ctx, "S89_022", ctx.GetValueStr("ID", "Line959")); }

// --- The schedule's pages and the print flag.

// The history, its workchart, page 4, the e-file information and T2183
// pages and the filing status come with page 1; every request is made.
void S89a_1T22025::S89a_1_seePageFunctionField39_Script(ExecutionContext& ctx) {
  const bool history = ctx.IncludePageNum(1, "S89_1");
  const bool workchart = ctx.IncludePageNum(1, "S89Part1Workchart");
  const bool page4 = ctx.IncludePageNum(1, "S89_3a");
  const bool eFile = ctx.IncludePageNum(1, "EFileInfo_S89_1");
  const bool t2183 = ctx.IncludePageNum(1, "T2183_S89_1");
  const bool status = ctx.IncludePageNum(1, "S89Validity");
  ctx.AssignBool(kPage, "seePageFunctionField39", ctx.CurrentMultiple(), history || workchart || page4 || eFile || t2183 || status);
}

// The page prints when the history adds to more than zero or there is a
// balance.
void S89a_1T22025::S89a_1_Print89a_Script(ExecutionContext& ctx) {
  Decimal totals = ctx.add(ctx.GetValue("S89_1", "S89Part1Col2_Total"), ctx.GetValue("S89_1", "S89Part1Col3_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col4_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col5_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col6_Total"));
  totals = ctx.add(totals, ctx.GetValue("S89_1", "S89Part1Col7_Total"));
  const bool balance = ctx.notEquals(ctx.GetValue("S89_4", "S89Pg3Line430"), 0.0);
  ctx.AssignBool(kPage, "Print89a", ctx.CurrentMultiple(), ctx.gt(totals, 0.0) || balance);
}

}  // namespace sabrenix
