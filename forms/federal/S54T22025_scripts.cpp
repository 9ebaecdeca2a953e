// Scripts of Schedule 54, page 1: part 1 (line 190), the dated rows of
// part 2 and amount A, the row checks and filing flags, and inclusion.
#include <string>

#include "federal/S54T22025.h"
#include "federal/pool_schedule_header_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assign(ExecutionContext& ctx, const char* field, const Decimal& value) { ctx.Assign("S54", field, ctx.CurrentMultiple(), value); }

bool isDated(ExecutionContext& ctx, const Decimal& date) { return ctx.gt(date, 0.0); }

// Column 230: a dated row starts from line 190, adjusted by its columns 210
// and 220; an undated row holds nothing.
Decimal column230(ExecutionContext& ctx, const Decimal& date, const Decimal& c210, const Decimal& c220) {
  if (!isDated(ctx, date)) return ctx.ToDecimal(0.0);
  return ctx.add(ctx.add(ctx.GetValue("S54", "S54Line190"), c210), c220);
}

// Column 280: the designation of the row's date, at most the pool left
// (column 260), never below zero.
Decimal column280(ExecutionContext& ctx, const Decimal& c260, const Decimal& c270) {
  return ctx.Maximum(0.0, {ctx.Minimum({c260, c270})});
}

// A row is half filled in when it has a date and none of columns 210, 220,
// 240 and 270, or one of them and no date (column 250 is not looked at).
bool isHalfFilled(ExecutionContext& ctx, const Decimal& date, const Decimal& c210, const Decimal& c220, const Decimal& c240,
                  const Decimal& c270) {
  const bool dated = ctx.notEquals(0.0, date);
  const bool amounts = ctx.ToBool(c210) || ctx.ToBool(c220) || ctx.ToBool(c240) || ctx.ToBool(c270);
  return dated != amounts;
}

}  // namespace

// --- Filing markers, inclusion and print flags.

void S54T22025::S54_S54_1_Script(ExecutionContext& ctx) { ctx.AssignNum("S54", "S54_1", ctx.CurrentMultiple(), 1); }

void S54T22025::S54_S54_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S54", "S54_2", ctx.CurrentMultiple(), "054*55*1"); }

void S54T22025::S54_S54_6_Script(ExecutionContext& ctx) { ctx.AssignNum("S54", "S54_6", ctx.CurrentMultiple(), 1); }

void S54T22025::S54_S54_138_Script(ExecutionContext& ctx) { ctx.AssignNum("S54", "S54_138", ctx.CurrentMultiple(), 1); }

// Parts 4, 5 and 6 (their own multi-copy forms) come with page 1; the result
// counts the inclusions the engine granted.
void S54T22025::S54_S54_85_Script(ExecutionContext& ctx) {
  const bool part4 = ctx.IncludePageNum(1, ctx.ToDecimal(128));
  const bool part5 = ctx.IncludePageNum(1, ctx.ToDecimal(129));
  const bool part6 = ctx.IncludePageNum(1, ctx.ToDecimal(130));
  Decimal granted = ctx.add(ctx.ToDecimalBool(part4), ctx.ToDecimalBool(part5));
  assign(ctx, "S54_85", ctx.add(granted, ctx.ToDecimalBool(part6)));
}

// The schedule applies when part 1 or columns 230 to 250 of the table hold
// an amount (line 100 counts through line 190, columns 210 and 220 through
// column 230 of a dated row).
void S54T22025::S54_IncludeS54_Script(ExecutionContext& ctx) {
  const Decimal counted = ctx.Count("S54", {ctx.GetValue("S54", "S54Line140"), ctx.GetValue("S54", "S54Line150"),
                                            ctx.GetValue("S54", "S54_12"),     ctx.GetValue("S54", "S54Line160"),
                                            ctx.GetValue("S54", "S54Line190"), ctx.GetValue("S54", "S54_19"),
                                            ctx.GetValue("S54", "S54_20"),     ctx.GetValue("S54", "S54_21"),
                                            ctx.GetValue("S54", "S54_27"),     ctx.GetValue("S54", "S54_28"),
                                            ctx.GetValue("S54", "S54_29"),     ctx.GetValue("S54", "S54_36"),
                                            ctx.GetValue("S54", "S54_37"),     ctx.GetValue("S54", "S54_38"),
                                            ctx.GetValue("S54", "S54_45"),     ctx.GetValue("S54", "S54_46"),
                                            ctx.GetValue("S54", "S54_47"),     ctx.GetValue("S54", "S54_54"),
                                            ctx.GetValue("S54", "S54_55"),     ctx.GetValue("S54", "S54_56")});
  ctx.AssignBool("S54", "IncludeS54", ctx.CurrentMultiple(), ctx.notEquals(counted, 0.0));
}

// The schedule prints when it applies and the return prints.
void S54T22025::S54_PrintS54_Script(ExecutionContext& ctx) {
  const bool applies = ctx.ToBool(ctx.GetValue("S54", "IncludeS54"));
  const bool printsReturn = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S54", "PrintS54", ctx.CurrentMultiple(), applies && printsReturn);
}

// --- Schedule header.

void S54T22025::S54_S54_141_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54", "S54_141", ctx.CurrentMultiple(), pool_schedule_header::corporationName(ctx));
}

void S54T22025::S54_S54_142_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54", "S54_142", ctx.CurrentMultiple(), pool_schedule_header::businessNumberLine(ctx));
}

void S54T22025::S54_S54_4_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S54", "S54_4", ctx.CurrentMultiple(), pool_schedule_header::fiscalYearEnd(ctx));
}

void S54T22025::S54_S54_84_Script(ExecutionContext& ctx) { ctx.AssignStr("S54", "S54_84", ctx.CurrentMultiple(), versionStampWithBuild(ctx)); }

// --- Part 1.

// Line 150: 80 % of line 140, in whole dollars.
void S54T22025::S54_S54Line150_Script(ExecutionContext& ctx) {
  assign(ctx, "S54Line150", ctx.Round(ctx.multiply(ctx.GetValue("S54", "S54Line140"), 0.8), 0));  // 80 % of investment income
}

// Line 160: four times the amount keyed beside it, cents kept.
void S54T22025::S54_S54Line160_Script(ExecutionContext& ctx) {
  assign(ctx, "S54Line160", ctx.multiply(ctx.GetValue("S54", "S54_12"), 4.0));  // gross-up factor 4
}

// Line 190: lines 100, 150 and 160.
void S54T22025::S54_S54Line190_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.GetValue("S54", "S54Line100"), ctx.GetValue("S54", "S54Line150"));
  assign(ctx, "S54Line190", ctx.add(total, ctx.GetValue("S54", "S54Line160")));
}

// --- Part 2: column 230 of rows 1 to 5.

void S54T22025::S54_S54_19_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_19", column230(ctx, ctx.GetValue("S54", "S54_16"), ctx.GetValue("S54", "S54_17"), ctx.GetValue("S54", "S54_18")));
}
void S54T22025::S54_S54_27_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_27", column230(ctx, ctx.GetValue("S54", "S54_24"), ctx.GetValue("S54", "S54_25"), ctx.GetValue("S54", "S54_26")));
}
void S54T22025::S54_S54_36_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_36", column230(ctx, ctx.GetValue("S54", "S54_33"), ctx.GetValue("S54", "S54_34"), ctx.GetValue("S54", "S54_35")));
}
void S54T22025::S54_S54_45_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_45", column230(ctx, ctx.GetValue("S54", "S54_42"), ctx.GetValue("S54", "S54_43"), ctx.GetValue("S54", "S54_44")));
}
void S54T22025::S54_S54_54_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_54", column230(ctx, ctx.GetValue("S54", "S54_51"), ctx.GetValue("S54", "S54_52"), ctx.GetValue("S54", "S54_53")));
}

// --- Column 250 of rows 2 to 5: the designations of every row above a
// dated row, dated or not.

void S54T22025::S54_S54_29_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_29", isDated(ctx, ctx.GetValue("S54", "S54_24")) ? ctx.GetValue("S54", "S54_30") : ctx.ToDecimal(0.0));
}
void S54T22025::S54_S54_38_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_38", isDated(ctx, ctx.GetValue("S54", "S54_33")) ? ctx.GetValue("S54", "S54_39") : ctx.ToDecimal(0.0));
}
void S54T22025::S54_S54_47_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_47", isDated(ctx, ctx.GetValue("S54", "S54_42")) ? ctx.GetValue("S54", "S54_48") : ctx.ToDecimal(0.0));
}
void S54T22025::S54_S54_56_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_56", isDated(ctx, ctx.GetValue("S54", "S54_51")) ? ctx.GetValue("S54", "S54_57") : ctx.ToDecimal(0.0));
}

// Running totals of column 280 after rows 1 to 4.
void S54T22025::S54_S54_30_Script(ExecutionContext& ctx) { assign(ctx, "S54_30", ctx.add(ctx.ToDecimal(0.0), ctx.GetValue("S54", "S54_65"))); }
void S54T22025::S54_S54_39_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_39", ctx.add(ctx.GetValue("S54", "S54_30"), ctx.GetValue("S54", "S54_69")));
}
void S54T22025::S54_S54_48_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_48", ctx.add(ctx.GetValue("S54", "S54_39"), ctx.GetValue("S54", "S54_73")));
}
void S54T22025::S54_S54_57_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_57", ctx.add(ctx.GetValue("S54", "S54_48"), ctx.GetValue("S54", "S54_77")));
}

// Row 2's designation when it is dated, else row 1's (read by nothing).
void S54T22025::S54_S54_70_Script(ExecutionContext& ctx) {
  const bool dated = ctx.notEquals(ctx.GetValue("S54", "S54_24"), 0.0);
  assign(ctx, "S54_70", dated ? ctx.GetValue("S54", "S54_69") : ctx.GetValue("S54", "S54_66"));
}

// --- Column 260: column 230 less columns 240 and 250; row 1 never below
// zero, rows 2 to 5 possibly negative.

void S54T22025::S54_S54_63_Script(ExecutionContext& ctx) {
  const Decimal deducted = ctx.add(ctx.GetValue("S54", "S54_20"), ctx.GetValue("S54", "S54_21"));
  assign(ctx, "S54_63", ctx.Maximum(0.0, {ctx.subtract(ctx.GetValue("S54", "S54_19"), deducted)}));
}
void S54T22025::S54_S54_67_Script(ExecutionContext& ctx) {
  const Decimal deducted = ctx.add(ctx.GetValue("S54", "S54_28"), ctx.GetValue("S54", "S54_29"));
  assign(ctx, "S54_67", ctx.subtract(ctx.GetValue("S54", "S54_27"), deducted));
}
void S54T22025::S54_S54_71_Script(ExecutionContext& ctx) {
  const Decimal deducted = ctx.add(ctx.GetValue("S54", "S54_37"), ctx.GetValue("S54", "S54_38"));
  assign(ctx, "S54_71", ctx.subtract(ctx.GetValue("S54", "S54_36"), deducted));
}
void S54T22025::S54_S54_75_Script(ExecutionContext& ctx) {
  const Decimal deducted = ctx.add(ctx.GetValue("S54", "S54_46"), ctx.GetValue("S54", "S54_47"));
  assign(ctx, "S54_75", ctx.subtract(ctx.GetValue("S54", "S54_45"), deducted));
}
void S54T22025::S54_S54_79_Script(ExecutionContext& ctx) {
  const Decimal deducted = ctx.add(ctx.GetValue("S54", "S54_55"), ctx.GetValue("S54", "S54_56"));
  assign(ctx, "S54_79", ctx.subtract(ctx.GetValue("S54", "S54_54"), deducted));
}

// --- Column 280 and amount A.

void S54T22025::S54_S54_65_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_65", column280(ctx, ctx.GetValue("S54", "S54_63"), ctx.GetValue("S54", "S54_64")));
}
void S54T22025::S54_S54_69_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_69", column280(ctx, ctx.GetValue("S54", "S54_67"), ctx.GetValue("S54", "S54_68")));
}
void S54T22025::S54_S54_73_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_73", column280(ctx, ctx.GetValue("S54", "S54_71"), ctx.GetValue("S54", "S54_72")));
}
void S54T22025::S54_S54_77_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_77", column280(ctx, ctx.GetValue("S54", "S54_75"), ctx.GetValue("S54", "S54_76")));
}
void S54T22025::S54_S54_81_Script(ExecutionContext& ctx) {
  assign(ctx, "S54_81", column280(ctx, ctx.GetValue("S54", "S54_79"), ctx.GetValue("S54", "S54_80")));
}

// Amount A: the year's excessive eligible dividend designations (to
// Schedule 55).
void S54T22025::S54_S54LineA_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S54", "S54_65"), ctx.GetValue("S54", "S54_69"));
  total = ctx.add(total, ctx.GetValue("S54", "S54_73"));
  total = ctx.add(total, ctx.GetValue("S54", "S54_77"));
  assign(ctx, "S54LineA", ctx.add(total, ctx.GetValue("S54", "S54_81")));
}

// --- Rows half filled in.

void S54T22025::S54_S54_23_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_23", ctx.CurrentMultiple(),
                 isHalfFilled(ctx, ctx.GetValue("S54", "S54_16"), ctx.GetValue("S54", "S54_17"), ctx.GetValue("S54", "S54_18"),
                              ctx.GetValue("S54", "S54_20"), ctx.GetValue("S54", "S54_64")));
}
void S54T22025::S54_S54_32_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_32", ctx.CurrentMultiple(),
                 isHalfFilled(ctx, ctx.GetValue("S54", "S54_24"), ctx.GetValue("S54", "S54_25"), ctx.GetValue("S54", "S54_26"),
                              ctx.GetValue("S54", "S54_28"), ctx.GetValue("S54", "S54_68")));
}
void S54T22025::S54_S54_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_41", ctx.CurrentMultiple(),
                 isHalfFilled(ctx, ctx.GetValue("S54", "S54_33"), ctx.GetValue("S54", "S54_34"), ctx.GetValue("S54", "S54_35"),
                              ctx.GetValue("S54", "S54_37"), ctx.GetValue("S54", "S54_72")));
}
void S54T22025::S54_S54_50_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_50", ctx.CurrentMultiple(),
                 isHalfFilled(ctx, ctx.GetValue("S54", "S54_42"), ctx.GetValue("S54", "S54_43"), ctx.GetValue("S54", "S54_44"),
                              ctx.GetValue("S54", "S54_46"), ctx.GetValue("S54", "S54_76")));
}
void S54T22025::S54_S54_59_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_59", ctx.CurrentMultiple(),
                 isHalfFilled(ctx, ctx.GetValue("S54", "S54_51"), ctx.GetValue("S54", "S54_52"), ctx.GetValue("S54", "S54_53"),
                              ctx.GetValue("S54", "S54_55"), ctx.GetValue("S54", "S54_80")));
}

// --- A row is filed when it has a date.

void S54T22025::S54_S54_88_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_88", ctx.CurrentMultiple(), !ctx.equals(ctx.GetValue("S54", "S54_16"), 0.0));
}
void S54T22025::S54_S54_98_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_98", ctx.CurrentMultiple(), !ctx.equals(ctx.GetValue("S54", "S54_24"), 0.0));
}
void S54T22025::S54_S54_108_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_108", ctx.CurrentMultiple(), !ctx.equals(ctx.GetValue("S54", "S54_33"), 0.0));
}
void S54T22025::S54_S54_118_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_118", ctx.CurrentMultiple(), !ctx.equals(ctx.GetValue("S54", "S54_42"), 0.0));
}
void S54T22025::S54_S54_128_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S54", "S54_128", ctx.CurrentMultiple(), !ctx.equals(ctx.GetValue("S54", "S54_51"), 0.0));
}

}  // namespace sabrenix
