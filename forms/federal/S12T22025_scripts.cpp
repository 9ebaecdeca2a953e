// Scripts of Schedule 12 page 1: the depletion blocks, the line 170 limit,
// the summary for Schedule 1 and the schedule's inclusion and print flags.
#include "federal/S12T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Presence flags and inclusion.

// Form segment marker for the filing: always 1.
void S12T22025::S12_S12_1_Script(ExecutionContext& ctx) { ctx.Assign("S12", "S12_1", ctx.CurrentMultiple(), ctx.ToDecimal(1)); }

// Any part of the schedule holds an amount: this page's two blocks and the
// has-data flags of the pool pages, each read as 1 or 0.
void S12T22025::S12_S12_12_Script(ExecutionContext& ctx) {
  Decimal flags = ctx.add(ctx.GetValue("S12", "CEDB"), ctx.GetValue("S12", "CMEDB"));
  flags = ctx.add(flags, ctx.GetValue("S12_2", "CCEE"));
  flags = ctx.add(flags, ctx.GetValue("S12_3", "CCDE"));
  flags = ctx.add(flags, ctx.GetValue("S12_4", "CCOGPE"));
  flags = ctx.add(flags, ctx.GetValue("SCH12_5", "FEDE"));
  ctx.AssignBool("S12", "S12_12", ctx.CurrentMultiple(), ctx.gt(flags, 0.0));
}

// The first block holds an amount.
void S12T22025::S12_CEDB_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12", {ctx.GetValue("S12", "S12Line101"), ctx.GetValue("S12", "S12Line126"), ctx.GetValue("S12", "S12Line105"),
                                        ctx.GetValue("S12", "S12Line130"), ctx.GetValue("S12", "S12Line132"), ctx.GetValue("S12", "S12Line110"),
                                        ctx.GetValue("S12", "S12Line135"), ctx.GetValue("S12", "S12_21"), ctx.GetValue("S12", "S12_22"),
                                        ctx.GetValue("S12", "S12Line140"), ctx.GetValue("S12", "S12Line115")});
  ctx.AssignBool("S12", "CEDB", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Line 115 claimed with neither line 101 nor line 105 (for the diagnostics).
void S12T22025::S12_S12_27_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.notEquals(ctx.GetValue("S12", "S12Line115"), 0.0);
  const bool noPool = claimed && !ctx.ToBool(ctx.GetValue("S12", "S12Line101")) && !ctx.ToBool(ctx.GetValue("S12", "S12Line105"));
  ctx.AssignBool("S12", "S12_27", ctx.CurrentMultiple(), noPool);
}

// Line 140 claimed with none of lines 126, 130 and 132 (for the diagnostics).
void S12T22025::S12_S12_28_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.notEquals(ctx.GetValue("S12", "S12Line140"), 0.0);
  const bool noPool = claimed && !ctx.ToBool(ctx.GetValue("S12", "S12Line126")) && !ctx.ToBool(ctx.GetValue("S12", "S12Line130")) &&
                      !ctx.ToBool(ctx.GetValue("S12", "S12Line132"));
  ctx.AssignBool("S12", "S12_28", ctx.CurrentMultiple(), noPool);
}

// The second block holds an amount.
void S12T22025::S12_CMEDB_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S12", {ctx.GetValue("S12", "S12Line150"), ctx.GetValue("S12", "S12Line155"), ctx.GetValue("S12", "S12Line160"),
                                        ctx.GetValue("S12", "S12Line165"), ctx.GetValue("S12", "S12_34"), ctx.GetValue("S12", "S12Line170")});
  ctx.AssignBool("S12", "CMEDB", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Schedule 12 belongs in the return when its signed sub-totals and the used
// amounts of the pool pages add up above 0 (a negative sub-total offsets).
void S12T22025::S12_IncludeT2S12_Script(ExecutionContext& ctx) {
  Decimal used = ctx.add(ctx.GetValue("S12", "S12_21"), ctx.GetValue("S12", "S12_22"));
  used = ctx.add(used, ctx.GetValue("S12", "S12_34"));
  used = ctx.add(used, ctx.GetValue("S12_2", "S12Part3Used"));
  used = ctx.add(used, ctx.GetValue("S12_3", "S12Part4Used"));
  used = ctx.add(used, ctx.GetValue("S12_4", "S12Part5Used"));
  used = ctx.add(used, ctx.GetValue("SCH12_5", "S12Part6Used"));
  used = ctx.add(used, ctx.GetValue("SCH12_6", "S12Part7Used"));
  ctx.AssignBool("S12", "IncludeT2S12", ctx.CurrentMultiple(), ctx.gt(used, 0.0));
}

// Schedule 1 (package page 10) is in the return with Schedule 12.
void S12T22025::S12_S12_40_Script(ExecutionContext& ctx) {
  const bool include = ctx.gt(ctx.GetValue("S12", "IncludeT2S12"), 0.0);
  ctx.AssignBool("S12", "S12_40", ctx.CurrentMultiple(), ctx.IncludePage(include, ctx.ToDecimal(10)));
}

// Schedule 504 (package page 208) as well, for an Ontario harmonized return.
void S12T22025::S12_S12_44_Script(ExecutionContext& ctx) {
  const bool include = ctx.ToBool(ctx.GetValue("T2_1", "ONHarmonized")) && ctx.ToBool(ctx.GetValue("S12", "IncludeT2S12"));
  ctx.AssignBool("S12", "S12_44", ctx.CurrentMultiple(), ctx.IncludePage(include, ctx.ToDecimal(208)));
}

// The schedule prints with the T2 when it is in the return; every other
// page of the schedule copies this flag.
void S12T22025::S12_PrintResources_Script(ExecutionContext& ctx) {
  const bool print = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")) && ctx.ToBool(ctx.GetValue("S12", "IncludeT2S12"));
  ctx.AssignBool("S12", "PrintResources", ctx.CurrentMultiple(), print);
}

// --- Identification and version stamp.

// Corporation's name, at most 80 characters.
void S12T22025::S12_S12_2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S12", "S12_2", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 80));
}

// Business Number with its RC program account.
void S12T22025::S12_S12_3_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S12", "S12_3", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

// Tax year end.
void S12T22025::S12_S12_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S12", "S12_5", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

void S12T22025::S12_S12_37_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S12", "S12_37", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- First block.

// Left sub-total: line 101 + line 105 - line 110 (may be negative).
void S12T22025::S12_S12_21_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.GetValue("S12", "S12Line101"), ctx.GetValue("S12", "S12Line105"));
  ctx.Assign("S12", "S12_21", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("S12", "S12Line110")));
}

// Right sub-total: line 126 + line 130 + line 132 - line 135 (may be negative).
void S12T22025::S12_S12_22_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("S12", "S12Line126"), ctx.GetValue("S12", "S12Line130")), ctx.GetValue("S12", "S12Line132"));
  ctx.Assign("S12", "S12_22", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("S12", "S12Line135")));
}

// Line 120: left closing balance, the sub-total less the claim, not below 0.
void S12T22025::S12_S12Line120_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12", "S12_21"), ctx.GetValue("S12", "S12Line115"));
  ctx.Assign("S12", "S12Line120", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// Line 145: right closing balance, the sub-total less the claim, not below 0.
void S12T22025::S12_S12Line145_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12", "S12_22"), ctx.GetValue("S12", "S12Line140"));
  ctx.Assign("S12", "S12Line145", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// --- Second block.

// The two additions of the second block.
void S12T22025::S12_seeCalc467_Script(ExecutionContext& ctx) {
  ctx.Assign("S12", "seeCalc467", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S12", "S12Line155"), ctx.GetValue("S12", "S12Line160")));
}

// Opening amount and additions of the second block.
void S12T22025::S12_seeCalc469_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S12", "S12Line150"), ctx.GetValue("S12", "S12Line155")), ctx.GetValue("S12", "S12Line160"));
  ctx.Assign("S12", "seeCalc469", ctx.CurrentMultiple(), total);
}

// Second-block sub-total: lines 150 + 155 + 160 - line 165 (may be negative).
void S12T22025::S12_S12_34_Script(ExecutionContext& ctx) {
  const Decimal additions = ctx.add(ctx.add(ctx.GetValue("S12", "S12Line150"), ctx.GetValue("S12", "S12Line155")), ctx.GetValue("S12", "S12Line160"));
  ctx.Assign("S12", "S12_34", ctx.CurrentMultiple(), ctx.subtract(additions, ctx.GetValue("S12", "S12Line165")));
}

// Line 170: the largest second-block claim, the sub-total limited to a
// quarter of net income left after the claims of lines 115 and 140.
void S12T22025::S12_S12Line170_Script(ExecutionContext& ctx) {
  const Decimal firstClaims = ctx.add(ctx.GetValue("S12", "S12Line115"), ctx.GetValue("S12", "S12Line140"));
  const Decimal income = ctx.subtract(ctx.GetValue("S1_3", "NIPreResource"), firstClaims);
  const Decimal quarter = ctx.divide(income, 4.0);  // one quarter of the income left
  const Decimal smaller = ctx.Minimum({ctx.GetValue("S12", "S12_34"), quarter});
  ctx.Assign("S12", "S12Line170", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), smaller}));
}

// Line 175: second-block closing balance, the sub-total less line 170, not below 0.
void S12T22025::S12_S12Line175_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("S12", "S12_34"), ctx.GetValue("S12", "S12Line170"));
  ctx.Assign("S12", "S12Line175", ctx.CurrentMultiple(), ctx.Maximum({ctx.ToDecimal(0), left}));
}

// --- Summary.

// Total of the claims, which Schedule 1 takes as line 344.
void S12T22025::S12_seeCalc429_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("S12", "S12Line140"), ctx.GetValue("S12", "S12Line115")), ctx.GetValue("S12", "S12Line170"));
  ctx.Assign("S12", "seeCalc429", ctx.CurrentMultiple(), total);
}

}  // namespace sabrenix
