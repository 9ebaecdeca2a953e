// Scripts of the Schedule 21 worksheet: adjusted net income (line 600) and the
// Part I tax otherwise payable for the non-business (610) and business (620) credits.
#include "federal/S21_3T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

void assignAmount(ExecutionContext& ctx, const char* field, const Decimal& value) {
  ctx.Assign("S21_3", field, ctx.CurrentMultiple(), value);
}

}  // namespace

// --- Indicators the filing files beside lines 600, 610 and 620: always 1.
void S21_3T22025::S21_3_S21_3_15_Script(ExecutionContext& ctx) { ctx.AssignNum("S21_3", "S21_3_15", ctx.CurrentMultiple(), 1); }
void S21_3T22025::S21_3_S21_3_27_Script(ExecutionContext& ctx) { ctx.AssignNum("S21_3", "S21_3_27", ctx.CurrentMultiple(), 1); }
void S21_3T22025::S21_3_S21_3_38_Script(ExecutionContext& ctx) { ctx.AssignNum("S21_3", "S21_3_38", ctx.CurrentMultiple(), 1); }

// --- Heading: corporation, business number and year end.
void S21_3T22025::S21_3_S21_3_44_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void S21_3T22025::S21_3_S21_3_45_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }
void S21_3T22025::S21_3_S21_3_46_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// The worksheet always brings page 1 of the schedule (page number 63) with it.
void S21_3T22025::S21_3_S21_3_43_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S21_3", "S21_3_43", ctx.CurrentMultiple(), ctx.IncludePageNum(1, ctx.ToDecimal(63)));
}

void S21_3T22025::S21_3_S21_3_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S21_3", "S21_3_40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- Part 6.

// 6A: net income for income tax purposes, in whole dollars cut down, not below 0.
void S21_3T22025::S21_3_S21_3_2_Script(ExecutionContext& ctx) {
  const Decimal line300 = ctx.GetValue("T2_3", "Line300");
  assignAmount(ctx, "S21_3_2", ctx.Maximum(0, {ctx.Floor(line300)}));
}

// 6E: total of 6B to 6D, at the foot of the left column and carried right.
void S21_3T22025::S21_3_seeCalc1146_Script(ExecutionContext& ctx) {
  const Decimal line6B = ctx.GetValue("S21_3", "S21_3_3");
  const Decimal line6C = ctx.GetValue("S21_3", "S21_3_4");
  const Decimal line6D = ctx.GetValue("S21_3", "S21_3_5");
  assignAmount(ctx, "seeCalc1146", ctx.add(ctx.add(line6B, line6C), line6D));
}
void S21_3T22025::S21_3_S21_3_6_Script(ExecutionContext& ctx) {
  const Decimal line6B = ctx.GetValue("S21_3", "S21_3_3");
  const Decimal line6C = ctx.GetValue("S21_3", "S21_3_4");
  const Decimal line6D = ctx.GetValue("S21_3", "S21_3_5");
  assignAmount(ctx, "S21_3_6", ctx.add(ctx.add(line6B, line6C), line6D));
}

// 6F: 6A minus 6E, not below 0.
void S21_3T22025::S21_3_S21_3_7_Script(ExecutionContext& ctx) {
  const Decimal line6A = ctx.GetValue("S21_3", "S21_3_2");
  const Decimal line6E = ctx.GetValue("S21_3", "S21_3_6");
  assignAmount(ctx, "S21_3_7", ctx.Maximum({ctx.subtract(line6A, line6E), Decimal()}));
}

// 6H: 6F plus the section 110.5 addition of 6G.
void S21_3T22025::S21_3_S21_3_9_Script(ExecutionContext& ctx) {
  const Decimal line6F = ctx.GetValue("S21_3", "S21_3_7");
  const Decimal line6G = ctx.GetValue("S21_3", "Addition1105");
  assignAmount(ctx, "S21_3_9", ctx.add(line6F, line6G));
}

// 6L: 6J plus 6K (authorized foreign banks), left and right.
void S21_3T22025::S21_3_S21_3_13_Script(ExecutionContext& ctx) {
  const Decimal line6J = ctx.GetValue("S21_3", "S21_3_11");
  const Decimal line6K = ctx.GetValue("S21_3", "S21_3_12");
  assignAmount(ctx, "S21_3_13", ctx.add(line6J, line6K));
}
void S21_3T22025::S21_3_seeCalc1147_Script(ExecutionContext& ctx) {
  const Decimal line6J = ctx.GetValue("S21_3", "S21_3_11");
  const Decimal line6K = ctx.GetValue("S21_3", "S21_3_12");
  assignAmount(ctx, "seeCalc1147", ctx.add(line6J, line6K));
}

// 6M: 6I or 6L, whichever is less.
void S21_3T22025::S21_3_S21_3_14_Script(ExecutionContext& ctx) {
  const Decimal line6I = ctx.GetValue("S21_3", "S21_3_10");
  const Decimal line6L = ctx.GetValue("S21_3", "S21_3_13");
  assignAmount(ctx, "S21_3_14", ctx.Minimum({line6I, line6L}));
}

// Line 600, adjusted net income: 6M for a bank that has one above 0, else 6H.
void S21_3T22025::S21_3_FFTCNI_Script(ExecutionContext& ctx) {
  const Decimal line6H = ctx.GetValue("S21_3", "S21_3_9");
  const Decimal line6M = ctx.GetValue("S21_3", "S21_3_14");
  assignAmount(ctx, "FFTCNI", ctx.gt(line6M, 0.0) ? line6M : line6H);
}

// --- Part 7.

// 7E: abatement, investment corporation deduction and general tax reduction.
void S21_3T22025::S21_3_seeCalc1144_Script(ExecutionContext& ctx) {
  const Decimal line7B = ctx.GetValue("S21_3", "S21_3_18");
  const Decimal line7C = ctx.GetValue("S21_3", "S21_3_19");
  const Decimal line7D = ctx.GetValue("S21_3", "S21_3_21");
  assignAmount(ctx, "seeCalc1144", ctx.add(ctx.add(line7B, line7C), line7D));
}
void S21_3T22025::S21_3_S21_3_22_Script(ExecutionContext& ctx) {
  const Decimal line7B = ctx.GetValue("S21_3", "S21_3_18");
  const Decimal line7C = ctx.GetValue("S21_3", "S21_3_19");
  const Decimal line7D = ctx.GetValue("S21_3", "S21_3_21");
  assignAmount(ctx, "S21_3_22", ctx.add(ctx.add(line7B, line7C), line7D));
}

// 7A minus 7E, not below 0 (Schedule 21 prorates it in its adjusted credit).
void S21_3T22025::S21_3_S21_3_23_Script(ExecutionContext& ctx) {
  const Decimal line7A = ctx.GetValue("S21_3", "S21_3_17");
  const Decimal line7E = ctx.GetValue("S21_3", "S21_3_22");
  assignAmount(ctx, "S21_3_23", ctx.Maximum(0, {ctx.subtract(line7A, line7E)}));
}

// 7G: the additional tax on banks and life insurers does not enter this Part.
void S21_3T22025::S21_3_seeCalc1110_Script(ExecutionContext& ctx) { assignAmount(ctx, "seeCalc1110", ctx.ToDecimal(0)); }

// 7J: 7F + 7H + 7I, left and right.
void S21_3T22025::S21_3_S21_3_120_Script(ExecutionContext& ctx) {
  const Decimal line7F = ctx.GetValue("S21_3", "psb");
  const Decimal line7H = ctx.GetValue("S21_3", "S21_3_25");
  const Decimal line7I = ctx.GetValue("S21_3", "S21_3_26");
  assignAmount(ctx, "S21_3_120", ctx.add(ctx.add(line7F, line7H), line7I));
}
void S21_3T22025::S21_3_S21_3_122_Script(ExecutionContext& ctx) {
  const Decimal line7F = ctx.GetValue("S21_3", "psb");
  const Decimal line7H = ctx.GetValue("S21_3", "S21_3_25");
  const Decimal line7I = ctx.GetValue("S21_3", "S21_3_26");
  assignAmount(ctx, "S21_3_122", ctx.add(ctx.add(line7F, line7H), line7I));
}

// Line 610: 7A minus 7E (not below 0) plus 7J.
void S21_3T22025::S21_3_Part1TaxFNBITC_Script(ExecutionContext& ctx) {
  const Decimal baseLessDeductions = ctx.GetValue("S21_3", "S21_3_23");
  const Decimal line7H = ctx.GetValue("S21_3", "S21_3_25");
  const Decimal line7F = ctx.GetValue("S21_3", "psb");
  const Decimal line7I = ctx.GetValue("S21_3", "S21_3_26");
  assignAmount(ctx, "Part1TaxFNBITC", ctx.add(ctx.add(ctx.add(baseLessDeductions, line7H), line7F), line7I));
}

// --- Part 8.

// 8E: investment corporation deduction and both general tax reductions.
void S21_3T22025::S21_3_seeCalc1145_Script(ExecutionContext& ctx) {
  const Decimal line8B = ctx.GetValue("S21_3", "S21_3_30");
  const Decimal line8C = ctx.GetValue("S21_3", "S21_3_32");
  const Decimal line8D = ctx.GetValue("S21_3", "S21_3_33");
  assignAmount(ctx, "seeCalc1145", ctx.add(ctx.add(line8B, line8C), line8D));
}
void S21_3T22025::S21_3_S21_3_34_Script(ExecutionContext& ctx) {
  const Decimal line8B = ctx.GetValue("S21_3", "S21_3_30");
  const Decimal line8C = ctx.GetValue("S21_3", "S21_3_32");
  const Decimal line8D = ctx.GetValue("S21_3", "S21_3_33");
  assignAmount(ctx, "S21_3_34", ctx.add(ctx.add(line8B, line8C), line8D));
}

// 8A minus 8E, not below 0.
void S21_3T22025::S21_3_S21_3_35_Script(ExecutionContext& ctx) {
  const Decimal line8A = ctx.GetValue("S21_3", "S21_3_29");
  const Decimal line8E = ctx.GetValue("S21_3", "S21_3_34");
  assignAmount(ctx, "S21_3_35", ctx.Maximum(0, {ctx.subtract(line8A, line8E)}));
}

// 8G: as 7G, always 0.
void S21_3T22025::S21_3_seeCalc1111_Script(ExecutionContext& ctx) { assignAmount(ctx, "seeCalc1111", ctx.ToDecimal(0)); }

// 8I: 8F + 8H, left and right.
void S21_3T22025::S21_3_S21_3_90_Script(ExecutionContext& ctx) {
  const Decimal line8F = ctx.GetValue("S21_3", "Part8PSB");
  const Decimal line8H = ctx.GetValue("S21_3", "S21_3_37");
  assignAmount(ctx, "S21_3_90", ctx.add(line8F, line8H));
}
void S21_3T22025::S21_3_S21_3_95_Script(ExecutionContext& ctx) {
  const Decimal line8F = ctx.GetValue("S21_3", "Part8PSB");
  const Decimal line8H = ctx.GetValue("S21_3", "S21_3_37");
  assignAmount(ctx, "S21_3_95", ctx.add(line8F, line8H));
}

// Line 620: 8A minus 8E (not below 0) plus 8I.
void S21_3T22025::S21_3_Part1TaxFBITC_Script(ExecutionContext& ctx) {
  const Decimal baseLessDeductions = ctx.GetValue("S21_3", "S21_3_35");
  const Decimal line8H = ctx.GetValue("S21_3", "S21_3_37");
  const Decimal line8F = ctx.GetValue("S21_3", "Part8PSB");
  assignAmount(ctx, "Part1TaxFBITC", ctx.add(ctx.add(baseLessDeductions, line8H), line8F));
}

}  // namespace sabrenix
