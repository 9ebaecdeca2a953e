// Scripts of Schedule 33 page 1: the GIFI proposals of Part 1, amounts A
// and B, line 190, the filing copies and the Nova Scotia page.
#include "federal/SCH33T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The amount the GIFI balance sheet reports under a code, 0 when none.
Decimal gifi(ExecutionContext& ctx, const char* code) { return ctx.GIFINameDouble(1, code, 3); }

// 1 for a corporation resident in Canada, else 0.
Decimal resident(ExecutionContext& ctx) { return ctx.GetValue("SCH33", "SCH33_4"); }

// The schedule is required (T2 line 233), 1 or 0.
Decimal required(ExecutionContext& ctx) { return ctx.GetValue("SCH33_3", "IncludeT2S33"); }

// A line's filing copy: the amount while the schedule is required and the
// corporation resident, else 0.
Decimal filed(ExecutionContext& ctx, const Decimal& amount) { return ctx.multiply(ctx.multiply(amount, required(ctx)), resident(ctx)); }

Decimal amountA(ExecutionContext& ctx) {
  return ctx.Sum("SCH33", {ctx.GetValue("SCH33", "S33Line101"), ctx.GetValue("SCH33", "S33Line103"), ctx.GetValue("SCH33", "S33Line104"),
                           ctx.GetValue("SCH33", "S33Line105"), ctx.GetValue("SCH33", "S33Line106"), ctx.GetValue("SCH33", "S33Line107"),
                           ctx.GetValue("SCH33", "S33Line108"), ctx.GetValue("SCH33", "S33Line109"), ctx.GetValue("SCH33", "S33Line110"),
                           ctx.GetValue("SCH33", "S33Line111"), ctx.GetValue("SCH33", "S33Line112")});
}

Decimal amountB(ExecutionContext& ctx) {
  const Decimal first = ctx.add(ctx.GetValue("SCH33", "S33Line121"), ctx.GetValue("SCH33", "S33Line122"));
  return ctx.add(ctx.add(first, ctx.GetValue("SCH33", "S33Line123")), ctx.GetValue("SCH33", "S33Line124"));
}

}  // namespace

// --- Flags, filing copies and the page function.

void SCH33T22025::SCH33_SCH33_1_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "SCH33_1", ctx.CurrentMultiple(), required(ctx)); }
void SCH33T22025::SCH33_SCH33_2_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "SCH33_2", ctx.CurrentMultiple(), required(ctx)); }
void SCH33T22025::SCH33_SCH33_3_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "SCH33_3", ctx.CurrentMultiple(), required(ctx)); }

// Resident in Canada: T2 line 080 not answered "No".
void SCH33T22025::SCH33_SCH33_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("SCH33", "SCH33_4", ctx.CurrentMultiple(), !ctx.GetValueBool("ID", "Nonresident"));
}

void SCH33T22025::SCH33_SCH33_6_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_6", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line101")));
}
void SCH33T22025::SCH33_SCH33_8_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_8", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line103")));
}
void SCH33T22025::SCH33_SCH33_10_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_10", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line104")));
}
void SCH33T22025::SCH33_SCH33_12_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_12", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line105")));
}
void SCH33T22025::SCH33_SCH33_14_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_14", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line106")));
}
void SCH33T22025::SCH33_SCH33_16_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_16", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line107")));
}
void SCH33T22025::SCH33_SCH33_18_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_18", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line108")));
}
void SCH33T22025::SCH33_SCH33_20_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_20", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line109")));
}
void SCH33T22025::SCH33_SCH33_22_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_22", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line110")));
}
void SCH33T22025::SCH33_SCH33_24_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_24", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line111")));
}
void SCH33T22025::SCH33_SCH33_26_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_26", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line112")));
}
void SCH33T22025::SCH33_SCH33_29_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_29", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line121")));
}
void SCH33T22025::SCH33_SCH33_31_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_31", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line122")));
}
void SCH33T22025::SCH33_SCH33_33_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_33", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line123")));
}
void SCH33T22025::SCH33_SCH33_35_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_35", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line124")));
}
void SCH33T22025::SCH33_SCH33_38_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "SCH33_38", ctx.CurrentMultiple(), filed(ctx, ctx.GetValue("SCH33", "S33Line190")));
}

// Asks for the Nova Scotia page (161 of the package) when there is capital
// and the corporation files in Nova Scotia (province 2) or reports Nova
// Scotia salaries or revenue on Schedule 5.
void SCH33T22025::SCH33_SCH33_41_Script(ExecutionContext& ctx) {
  const bool capital = ctx.gt(ctx.GetValue("SCH33", "S33LineA"), 0.0);
  const bool novaScotia = ctx.equals(ctx.GetSystemValue("Province"), 2.0) || ctx.ToBool(ctx.GetValue("S5", "S5Line107")) ||
                          ctx.ToBool(ctx.GetValue("S5", "S5Line108")) || ctx.ToBool(ctx.GetValue("S5", "S5Line147")) ||
                          ctx.ToBool(ctx.GetValue("S5", "S5Line148"));
  ctx.AssignBool("SCH33", "SCH33_41", ctx.CurrentMultiple(), ctx.IncludePage(capital && novaScotia, ctx.ToDecimal(161)));
}

// --- Heading.

void SCH33T22025::SCH33_SCH33_42_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void SCH33T22025::SCH33_SCH33_43_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }
void SCH33T22025::SCH33_SCH33_44_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// --- Part 1: proposals from the GIFI balance sheet, 0 for a non-resident.

// Line 101: reserves (GIFI 3742).
void SCH33T22025::SCH33_S33Line101_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line101", ctx.CurrentMultiple(), ctx.multiply(gifi(ctx, "3742"), resident(ctx)));
}

// Line 103: capital stock (GIFI 3500 and 3520).
void SCH33T22025::SCH33_S33Line103_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line103", ctx.CurrentMultiple(), ctx.multiply(ctx.add(gifi(ctx, "3500"), gifi(ctx, "3520")), resident(ctx)));
}

// Line 104: retained earnings at year end; a deficit proposes 0.
void SCH33T22025::SCH33_S33Line104_Script(ExecutionContext& ctx) {
  const Decimal retained = ctx.Maximum(0, {ctx.GetValue("G3620", "G3620_G3600")});
  ctx.Assign("SCH33", "S33Line104", ctx.CurrentMultiple(), ctx.multiply(retained, resident(ctx)));
}

// Line 105: contributed surplus (GIFI 3540 and 3541).
void SCH33T22025::SCH33_S33Line105_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line105", ctx.CurrentMultiple(), ctx.multiply(ctx.add(gifi(ctx, "3540"), gifi(ctx, "3541")), resident(ctx)));
}

// Line 106: other surpluses (GIFI 3542).
void SCH33T22025::SCH33_S33Line106_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line106", ctx.CurrentMultiple(), ctx.multiply(gifi(ctx, "3542"), resident(ctx)));
}

// Line 108: loans and advances (GIFI 2700).
void SCH33T22025::SCH33_S33Line108_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line108", ctx.CurrentMultiple(), ctx.multiply(gifi(ctx, "2700"), resident(ctx)));
}

// Line 109: bonds, debentures, mortgages and similar obligations.
void SCH33T22025::SCH33_S33Line109_Script(ExecutionContext& ctx) {
  Decimal total = gifi(ctx, "2701");
  for (const char* code : {"2702", "2940", "3210", "3141", "3152", "2600"}) total = ctx.add(total, gifi(ctx, code));
  ctx.Assign("SCH33", "S33Line109", ctx.CurrentMultiple(), ctx.multiply(total, resident(ctx)));
}

// Line 110: dividends declared but not paid (GIFI 2962).
void SCH33T22025::SCH33_S33Line110_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line110", ctx.CurrentMultiple(), ctx.multiply(gifi(ctx, "2962"), resident(ctx)));
}

// Line 124: deferred unrealized foreign exchange losses (GIFI 2423).
void SCH33T22025::SCH33_S33Line124_Script(ExecutionContext& ctx) {
  ctx.Assign("SCH33", "S33Line124", ctx.CurrentMultiple(), ctx.multiply(gifi(ctx, "2423"), resident(ctx)));
}

void SCH33T22025::SCH33_seeCalc148_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "seeCalc148", ctx.CurrentMultiple(), amountA(ctx)); }

// Amount A: lines 101 to 112.
void SCH33T22025::SCH33_S33LineA_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "S33LineA", ctx.CurrentMultiple(), amountA(ctx)); }

void SCH33T22025::SCH33_seeCalc149_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "seeCalc149", ctx.CurrentMultiple(), amountB(ctx)); }

// Amount B: lines 121 to 124.
void SCH33T22025::SCH33_S33LineB_Script(ExecutionContext& ctx) { ctx.Assign("SCH33", "S33LineB", ctx.CurrentMultiple(), amountB(ctx)); }

// Line 190: capital for the year, amount A less amount B, not below 0.
void SCH33T22025::SCH33_S33Line190_Script(ExecutionContext& ctx) {
  const Decimal capital = ctx.subtract(ctx.GetValue("SCH33", "S33LineA"), ctx.GetValue("SCH33", "S33LineB"));
  ctx.Assign("SCH33", "S33Line190", ctx.CurrentMultiple(), ctx.Maximum(0, {capital}));
}

void SCH33T22025::SCH33_SCH33_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("SCH33", "SCH33_40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
