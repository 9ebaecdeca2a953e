// Scripts of Schedule 4 page 6: row numbers, the net at-risk amounts, the
// current-year limited partnership losses, the losses of earlier years that
// may be applied, their totals and the validity flags of Part 7.
#include "federal/Sch4_6T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Row 1 of the current-year grid: numbering runs on from the copy before.
void Sch4_6T22025::Sch4_6_S4_4_4_Script(ExecutionContext& ctx) {
  const Decimal previous = ctx.GetPrevious("Sch4_6", "LPNo");
  ctx.Assign("Sch4_6", "S4_4_4", ctx.CurrentMultiple(), ctx.add(previous, 1.0));
}

// Row 2 of the current-year grid.
void Sch4_6T22025::Sch4_6_S4_4_15_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_4");
  ctx.Assign("Sch4_6", "S4_4_15", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 3 of the current-year grid.
void Sch4_6T22025::Sch4_6_S4_4_26_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_15");
  ctx.Assign("Sch4_6", "S4_4_26", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 4 of the current-year grid.
void Sch4_6T22025::Sch4_6_S4_4_37_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_26");
  ctx.Assign("Sch4_6", "S4_4_37", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 5 of the current-year grid.
void Sch4_6T22025::Sch4_6_LPNo_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_37");
  ctx.Assign("Sch4_6", "LPNo", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 2 of the previous-years grid.
void Sch4_6T22025::Sch4_6_S4_4_73_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_62");
  ctx.Assign("Sch4_6", "S4_4_73", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 3 of the previous-years grid.
void Sch4_6T22025::Sch4_6_S4_4_84_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_73");
  ctx.Assign("Sch4_6", "S4_4_84", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 4 of the previous-years grid.
void Sch4_6T22025::Sch4_6_S4_4_95_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_84");
  ctx.Assign("Sch4_6", "S4_4_95", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 5 of the previous-years grid.
void Sch4_6T22025::Sch4_6_S4_4_106_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_6", "S4_4_95");
  ctx.Assign("Sch4_6", "S4_4_106", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Column 6, row 1 of the current-year grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_10_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_8");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_9");
  ctx.Assign("Sch4_6", "S4_4_10", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 2 of the current-year grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_21_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_19");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_20");
  ctx.Assign("Sch4_6", "S4_4_21", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 3 of the current-year grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_32_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_30");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_31");
  ctx.Assign("Sch4_6", "S4_4_32", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 4 of the current-year grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_43_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_41");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_42");
  ctx.Assign("Sch4_6", "S4_4_43", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 5 of the current-year grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_54_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_52");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_53");
  ctx.Assign("Sch4_6", "S4_4_54", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 1 of the previous-years grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_68_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_66");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_67");
  ctx.Assign("Sch4_6", "S4_4_68", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 2 of the previous-years grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_79_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_77");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_78");
  ctx.Assign("Sch4_6", "S4_4_79", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 3 of the previous-years grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_90_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_88");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_89");
  ctx.Assign("Sch4_6", "S4_4_90", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 4 of the previous-years grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_101_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_99");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_100");
  ctx.Assign("Sch4_6", "S4_4_101", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Column 6, row 5 of the previous-years grid: the at-risk amount less column 5, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_112_Script(ExecutionContext& ctx) {
  const Decimal atRisk = ctx.GetValue("Sch4_6", "S4_4_110");
  const Decimal column5 = ctx.GetValue("Sch4_6", "S4_4_111");
  ctx.Assign("Sch4_6", "S4_4_112", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(atRisk, column5)}));
}

// Line 620, row 1: the share of the loss above the at-risk amount left, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_11_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("Sch4_6", "S4_4_7");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_10");
  ctx.Assign("Sch4_6", "S4_4_11", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(share, column6)}));
}

// Line 620, row 2: the share of the loss above the at-risk amount left, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_22_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("Sch4_6", "S4_4_18");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_21");
  ctx.Assign("Sch4_6", "S4_4_22", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(share, column6)}));
}

// Line 620, row 3: the share of the loss above the at-risk amount left, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_33_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("Sch4_6", "S4_4_29");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_32");
  ctx.Assign("Sch4_6", "S4_4_33", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(share, column6)}));
}

// Line 620, row 4: the share of the loss above the at-risk amount left, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_44_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("Sch4_6", "S4_4_40");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_43");
  ctx.Assign("Sch4_6", "S4_4_44", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(share, column6)}));
}

// Line 620, row 5: the share of the loss above the at-risk amount left, not below 0.
void Sch4_6T22025::Sch4_6_S4_4_55_Script(ExecutionContext& ctx) {
  const Decimal share = ctx.GetValue("Sch4_6", "S4_4_51");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_54");
  ctx.Assign("Sch4_6", "S4_4_55", ctx.CurrentMultiple(), ctx.Maximum(0.0, {ctx.subtract(share, column6)}));
}

// Line 650, row 1: the losses that may be applied, at most the at-risk amount left.
void Sch4_6T22025::Sch4_6_S4_4_69_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("Sch4_6", "S4_4_65");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_68");
  ctx.Assign("Sch4_6", "S4_4_69", ctx.CurrentMultiple(), ctx.Minimum({losses, column6}));
}

// Line 650, row 2: the losses that may be applied, at most the at-risk amount left.
void Sch4_6T22025::Sch4_6_S4_4_80_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("Sch4_6", "S4_4_76");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_79");
  ctx.Assign("Sch4_6", "S4_4_80", ctx.CurrentMultiple(), ctx.Minimum({losses, column6}));
}

// Line 650, row 3: the losses that may be applied, at most the at-risk amount left.
void Sch4_6T22025::Sch4_6_S4_4_91_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("Sch4_6", "S4_4_87");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_90");
  ctx.Assign("Sch4_6", "S4_4_91", ctx.CurrentMultiple(), ctx.Minimum({losses, column6}));
}

// Line 650, row 4: the losses that may be applied, at most the at-risk amount left.
void Sch4_6T22025::Sch4_6_S4_4_102_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("Sch4_6", "S4_4_98");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_101");
  ctx.Assign("Sch4_6", "S4_4_102", ctx.CurrentMultiple(), ctx.Minimum({losses, column6}));
}

// Line 650, row 5: the losses that may be applied, at most the at-risk amount left.
void Sch4_6T22025::Sch4_6_S4_4_113_Script(ExecutionContext& ctx) {
  const Decimal losses = ctx.GetValue("Sch4_6", "S4_4_109");
  const Decimal column6 = ctx.GetValue("Sch4_6", "S4_4_112");
  ctx.Assign("Sch4_6", "S4_4_113", ctx.CurrentMultiple(), ctx.Minimum({losses, column6}));
}

// The current-year limited partnership losses, column 7 (to Schedule 1 line 222).
void Sch4_6T22025::Sch4_6_LPLosses_Script(ExecutionContext& ctx) {
  const Decimal previous = ctx.GetPrevious("Sch4_6", "LPLosses");
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_6", "S4_4_11"), ctx.GetValue("Sch4_6", "S4_4_22"), ctx.GetValue("Sch4_6", "S4_4_33"), ctx.GetValue("Sch4_6", "S4_4_44"), ctx.GetValue("Sch4_6", "S4_4_55")});
  ctx.Assign("Sch4_6", "LPLosses", ctx.CurrentMultiple(), ctx.add(previous, rows));
}

// The shares of partnership losses, column 3.
void Sch4_6T22025::Sch4_6_CumLPLoss_Script(ExecutionContext& ctx) {
  const Decimal previous = ctx.GetPrevious("Sch4_6", "CumLPLoss");
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_6", "S4_4_7"), ctx.GetValue("Sch4_6", "S4_4_18"), ctx.GetValue("Sch4_6", "S4_4_29"), ctx.GetValue("Sch4_6", "S4_4_40"), ctx.GetValue("Sch4_6", "S4_4_51")});
  ctx.Assign("Sch4_6", "CumLPLoss", ctx.CurrentMultiple(), ctx.add(previous, rows));
}

// A share of a loss without its partnership's account number or year end.
void Sch4_6T22025::Sch4_6_InvalidS4604_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("Sch4_6", "InvalidS4604"));
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_7", "S4_4_168"), ctx.GetValue("Sch4_7", "S4_4_172"), ctx.GetValue("Sch4_7", "S4_4_176"), ctx.GetValue("Sch4_7", "S4_4_180"), ctx.GetValue("Sch4_7", "S4_4_184")});
  ctx.AssignBool("Sch4_6", "InvalidS4604", ctx.CurrentMultiple(), before || ctx.ToBool(rows));
}

// A loss applied without the partnership's data of earlier years.
void Sch4_6T22025::Sch4_6_InvalidS4675_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("Sch4_6", "InvalidS4675"));
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_7", "S4_4_169"), ctx.GetValue("Sch4_7", "S4_4_173"), ctx.GetValue("Sch4_7", "S4_4_177"), ctx.GetValue("Sch4_7", "S4_4_181"), ctx.GetValue("Sch4_7", "S4_4_185")});
  ctx.AssignBool("Sch4_6", "InvalidS4675", ctx.CurrentMultiple(), before || ctx.ToBool(rows));
}

// A partnership of earlier years with amounts and no account number.
void Sch4_6T22025::Sch4_6_InvalidS4630_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("Sch4_6", "InvalidS4630"));
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_7", "S4_4_170"), ctx.GetValue("Sch4_7", "S4_4_174"), ctx.GetValue("Sch4_7", "S4_4_178"), ctx.GetValue("Sch4_7", "S4_4_182"), ctx.GetValue("Sch4_7", "S4_4_186")});
  ctx.AssignBool("Sch4_6", "InvalidS4630", ctx.CurrentMultiple(), before || ctx.ToBool(rows));
}

// A continuity row with amounts and no account number.
void Sch4_6T22025::Sch4_6_InvalidS4660_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("Sch4_6", "InvalidS4660"));
  const Decimal rows = ctx.Sum("Sch4_6", {ctx.GetValue("Sch4_7", "S4_4_171"), ctx.GetValue("Sch4_7", "S4_4_175"), ctx.GetValue("Sch4_7", "S4_4_179"), ctx.GetValue("Sch4_7", "S4_4_183"), ctx.GetValue("Sch4_7", "S4_4_187")});
  ctx.AssignBool("Sch4_6", "InvalidS4660", ctx.CurrentMultiple(), before || ctx.ToBool(rows));
}

// The page prints with Schedule 4.
void Sch4_6T22025::Sch4_6_PrintS4_6_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("Sch4_6", "PrintS4_6", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

}  // namespace sabrenix
