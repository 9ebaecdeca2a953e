// Scripts of the printed Schedule 4, page 5: amounts 5B and 5D, the years of
// origin of Part 6, the print flag and the version stamp.
#include "federal/S4_5PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Amount 5B: line 502 plus line 510.
void S4_5PT22025::S4_5P_S4_5P_sanCalc224_Script(ExecutionContext& ctx) {
  const Decimal line502 = ctx.GetValue("Sch4_5", "S4Line502");
  const Decimal line510 = ctx.GetValue("Sch4_5", "S4Line510");
  ctx.Assign("S4_5P", "S4_5P_sanCalc224", ctx.CurrentMultiple(), ctx.add(line502, line510));
}

// Amount 5D: amount 5B less amount 5C, not below 0.
void S4_5PT22025::S4_5P_S4_5P_sanCalc230_Script(ExecutionContext& ctx) {
  const Decimal line5B = ctx.GetValue("Sch4_5", "SCH4_3_25");
  const Decimal line5C = ctx.GetValue("Sch4_5", "SCH4_3_28");
  ctx.Assign("S4_5P", "S4_5P_sanCalc230", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(line5B, line5C)}));
}

// Row 0: this tax year.
void S4_5PT22025::S4_5P_seeCalc1037_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1037", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, 0.0));
}

// Row 1: 1 year back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc256_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc256", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -1.0));
}

// Row 2: 2 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc253_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc253", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -2.0));
}

// Row 3: 3 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc250_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc250", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -3.0));
}

// Row 4: 4 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc246_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc246", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -4.0));
}

// Row 5: 5 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc249_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc249", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -5.0));
}

// Row 6: 6 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc244_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc244", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -6.0));
}

// Row 7: 7 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc259_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc259", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -7.0));
}

// Row 8: 8 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc254_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc254", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -8.0));
}

// Row 9: 9 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc252_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc252", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -9.0));
}

// Row 10: 10 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc245_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc245", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -10.0));
}

// Row 11: 11 years back.
void S4_5PT22025::S4_5P_S4_5P_sanCalc255_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "S4_5P_sanCalc255", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -11.0));
}

// Row 12: 12 years back.
void S4_5PT22025::S4_5P_seeCalc1010_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1010", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -12.0));
}

// Row 13: 13 years back.
void S4_5PT22025::S4_5P_seeCalc1005_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1005", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -13.0));
}

// Row 14: 14 years back.
void S4_5PT22025::S4_5P_seeCalc1007_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1007", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -14.0));
}

// Row 15: 15 years back.
void S4_5PT22025::S4_5P_seeCalc1008_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1008", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -15.0));
}

// Row 16: 16 years back.
void S4_5PT22025::S4_5P_seeCalc1009_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1009", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -16.0));
}

// Row 17: 17 years back.
void S4_5PT22025::S4_5P_seeCalc1006_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1006", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -17.0));
}

// Row 18: 18 years back.
void S4_5PT22025::S4_5P_seeCalc1029_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1029", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -18.0));
}

// Row 19: 19 years back.
void S4_5PT22025::S4_5P_seeCalc1036_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.GetSystemValue("FYEnd");
  ctx.Assign("S4_5P", "seeCalc1036", ctx.CurrentMultiple(), ctx.YearMath(yearEnd, -19.0));
}

// The page prints when page 1 of the set prints.
void S4_5PT22025::S4_5P_S4_5Print_Script(ExecutionContext& ctx) {
  const Decimal pageOne = ctx.GetValue("S4_1P", "S4_1Print");
  ctx.AssignBool("S4_5P", "S4_5Print", ctx.CurrentMultiple(), ctx.gt(pageOne, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_5PT22025::S4_5P_sanCalc450_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_5P", "sanCalc450", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
