// Scripts of Schedule 4 page 7: the application and closing balances of
// limited partnership losses, the RIFE continuity, and the row checks.
#include "federal/Sch4_7T22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Row 2: the row above plus 1.
void Sch4_7T22025::Sch4_7_S4_4_127_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_7", "S4_4_118");
  ctx.Assign("Sch4_7", "S4_4_127", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 3: the row above plus 1.
void Sch4_7T22025::Sch4_7_S4_4_136_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_7", "S4_4_127");
  ctx.Assign("Sch4_7", "S4_4_136", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 4: the row above plus 1.
void Sch4_7T22025::Sch4_7_S4_4_145_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_7", "S4_4_136");
  ctx.Assign("Sch4_7", "S4_4_145", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// Row 5: the row above plus 1.
void Sch4_7T22025::Sch4_7_S4_4_154_Script(ExecutionContext& ctx) {
  const Decimal above = ctx.GetValue("Sch4_7", "S4_4_145");
  ctx.Assign("Sch4_7", "S4_4_154", ctx.CurrentMultiple(), ctx.add(above, 1.0));
}

// The income the partnerships' losses may absorb: net income before losses less the other losses
// of earlier years applied, or the partnership income left, whichever is larger, not below 0.
void Sch4_7T22025::Sch4_7_S4_4_115_Script(ExecutionContext& ctx) {
  const Decimal otherLosses = ctx.Sum("Sch4_7", {ctx.GetValue("SCH4_2", "S4Line130"), ctx.GetValue("S4_4", "S4Line430"),
                                                ctx.GetValue("SCH4_3", "S4Line330"), ctx.GetValue("T2_3", "Line332")});
  const Decimal incomeLeft = ctx.subtract(ctx.GetValue("T2_3", "NIPreLosses"), otherLosses);
  const Decimal partnershipIncomeLeft = ctx.subtract(ctx.GetValue("T2_3", "Partners"), ctx.GetPrevious("Sch4_7", "S4LPLosses"));
  ctx.Assign("Sch4_7", "S4_4_115", ctx.CurrentMultiple(), ctx.Maximum(0.0, {incomeLeft, partnershipIncomeLeft}));
}

// Line 675, row 1: applied, the least of the income left after the rows above, line 650 and the losses available.
void Sch4_7T22025::Sch4_7_S4_4_123_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("Sch4_7", "S4_4_115");
  const Decimal cap = ctx.GetValue("Sch4_6", "S4_4_69");
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_120"), ctx.GetValue("Sch4_7", "S4_4_121")), ctx.GetValue("Sch4_7", "S4_4_122"));
  ctx.Assign("Sch4_7", "S4_4_123", ctx.CurrentMultiple(), ctx.Minimum({pool, cap, available}));
}

// Line 675, row 2: applied, the least of the income left after the rows above, line 650 and the losses available.
void Sch4_7T22025::Sch4_7_S4_4_132_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("Sch4_7", "S4_4_115");
  const Decimal usedAbove = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "S4_4_123")});
  const Decimal cap = ctx.GetValue("Sch4_6", "S4_4_80");
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_129"), ctx.GetValue("Sch4_7", "S4_4_130")), ctx.GetValue("Sch4_7", "S4_4_131"));
  ctx.Assign("Sch4_7", "S4_4_132", ctx.CurrentMultiple(), ctx.Minimum({ctx.subtract(pool, usedAbove), cap, available}));
}

// Line 675, row 3: applied, the least of the income left after the rows above, line 650 and the losses available.
void Sch4_7T22025::Sch4_7_S4_4_141_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("Sch4_7", "S4_4_115");
  const Decimal usedAbove = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "S4_4_123"), ctx.GetValue("Sch4_7", "S4_4_132")});
  const Decimal cap = ctx.GetValue("Sch4_6", "S4_4_91");
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_138"), ctx.GetValue("Sch4_7", "S4_4_139")), ctx.GetValue("Sch4_7", "S4_4_140"));
  ctx.Assign("Sch4_7", "S4_4_141", ctx.CurrentMultiple(), ctx.Minimum({ctx.subtract(pool, usedAbove), cap, available}));
}

// Line 675, row 4: applied, the least of the income left after the rows above, line 650 and the losses available.
void Sch4_7T22025::Sch4_7_S4_4_150_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("Sch4_7", "S4_4_115");
  const Decimal usedAbove = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "S4_4_123"), ctx.GetValue("Sch4_7", "S4_4_132"), ctx.GetValue("Sch4_7", "S4_4_141")});
  const Decimal cap = ctx.GetValue("Sch4_6", "S4_4_102");
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_147"), ctx.GetValue("Sch4_7", "S4_4_148")), ctx.GetValue("Sch4_7", "S4_4_149"));
  ctx.Assign("Sch4_7", "S4_4_150", ctx.CurrentMultiple(), ctx.Minimum({ctx.subtract(pool, usedAbove), cap, available}));
}

// Line 675, row 5: applied, the least of the income left after the rows above, line 650 and the losses available.
void Sch4_7T22025::Sch4_7_S4_4_159_Script(ExecutionContext& ctx) {
  const Decimal pool = ctx.GetValue("Sch4_7", "S4_4_115");
  const Decimal usedAbove = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "S4_4_123"), ctx.GetValue("Sch4_7", "S4_4_132"), ctx.GetValue("Sch4_7", "S4_4_141"), ctx.GetValue("Sch4_7", "S4_4_150")});
  const Decimal cap = ctx.GetValue("Sch4_6", "S4_4_113");
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_156"), ctx.GetValue("Sch4_7", "S4_4_157")), ctx.GetValue("Sch4_7", "S4_4_158"));
  ctx.Assign("Sch4_7", "S4_4_159", ctx.CurrentMultiple(), ctx.Minimum({ctx.subtract(pool, usedAbove), cap, available}));
}

// Line 680, row 1: lines 662, 664 and 670 less line 675.
void Sch4_7T22025::Sch4_7_LPLCB1_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_120"), ctx.GetValue("Sch4_7", "S4_4_121")), ctx.GetValue("Sch4_7", "S4_4_122"));
  const Decimal applied = ctx.GetValue("Sch4_7", "S4_4_123");
  ctx.Assign("Sch4_7", "LPLCB1", ctx.CurrentMultiple(), ctx.subtract(available, applied));
}

// Line 680, row 2: lines 662, 664 and 670 less line 675.
void Sch4_7T22025::Sch4_7_LPLCB2_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_129"), ctx.GetValue("Sch4_7", "S4_4_130")), ctx.GetValue("Sch4_7", "S4_4_131"));
  const Decimal applied = ctx.GetValue("Sch4_7", "S4_4_132");
  ctx.Assign("Sch4_7", "LPLCB2", ctx.CurrentMultiple(), ctx.subtract(available, applied));
}

// Line 680, row 3: lines 662, 664 and 670 less line 675.
void Sch4_7T22025::Sch4_7_LPLCB3_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_138"), ctx.GetValue("Sch4_7", "S4_4_139")), ctx.GetValue("Sch4_7", "S4_4_140"));
  const Decimal applied = ctx.GetValue("Sch4_7", "S4_4_141");
  ctx.Assign("Sch4_7", "LPLCB3", ctx.CurrentMultiple(), ctx.subtract(available, applied));
}

// Line 680, row 4: lines 662, 664 and 670 less line 675.
void Sch4_7T22025::Sch4_7_LPLCB4_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_147"), ctx.GetValue("Sch4_7", "S4_4_148")), ctx.GetValue("Sch4_7", "S4_4_149"));
  const Decimal applied = ctx.GetValue("Sch4_7", "S4_4_150");
  ctx.Assign("Sch4_7", "LPLCB4", ctx.CurrentMultiple(), ctx.subtract(available, applied));
}

// Line 680, row 5: lines 662, 664 and 670 less line 675.
void Sch4_7T22025::Sch4_7_LPLCB5_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.add(ctx.add(ctx.GetValue("Sch4_7", "S4_4_156"), ctx.GetValue("Sch4_7", "S4_4_157")), ctx.GetValue("Sch4_7", "S4_4_158"));
  const Decimal applied = ctx.GetValue("Sch4_7", "S4_4_159");
  ctx.Assign("Sch4_7", "LPLCB5", ctx.CurrentMultiple(), ctx.subtract(available, applied));
}

// The limited partnership losses applied, line 675 (to T2 line 335).
void Sch4_7T22025::Sch4_7_S4LPLosses_Script(ExecutionContext& ctx) {
  const Decimal previous = ctx.GetPrevious("Sch4_7", "S4LPLosses");
  const Decimal rows = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "S4_4_123"), ctx.GetValue("Sch4_7", "S4_4_132"), ctx.GetValue("Sch4_7", "S4_4_141"), ctx.GetValue("Sch4_7", "S4_4_150"), ctx.GetValue("Sch4_7", "S4_4_159")});
  ctx.Assign("Sch4_7", "S4LPLosses", ctx.CurrentMultiple(), ctx.add(previous, rows));
}

// The closing balances of line 680.
void Sch4_7T22025::Sch4_7_S4_4_163_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("Sch4_7", {ctx.GetValue("Sch4_7", "LPLCB1"), ctx.GetValue("Sch4_7", "LPLCB2"), ctx.GetValue("Sch4_7", "LPLCB3"), ctx.GetValue("Sch4_7", "LPLCB4"), ctx.GetValue("Sch4_7", "LPLCB5")});
  ctx.Assign("Sch4_7", "S4_4_163", ctx.CurrentMultiple(), total);
}

// Row 2's account number without blanks, for the filing.
void Sch4_7T22025::Sch4_7_S4_4_134_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_128");
  ctx.AssignStr("Sch4_7", "S4_4_134", ctx.CurrentMultiple(), ctx.StripChar(" ", account));
}

// Amount 8A: lines 700 and 705 less line 750.
void Sch4_7T22025::Sch4_7_S4Line8ASub_Script(ExecutionContext& ctx) {
  const Decimal line700 = ctx.GetValue("Sch4_7", "S4Line700");
  const Decimal line705 = ctx.GetValue("Sch4_7", "S4Line705");
  const Decimal line750 = ctx.GetValue("Sch4_7", "S4Line750");
  ctx.Assign("Sch4_7", "S4Line8ASub", ctx.CurrentMultiple(), ctx.subtract(ctx.add(line700, line705), line750));
}

// Line 730: the RIFE deductible (amount B of Schedule 130 Part 2J), or the smaller amount claimed (to T2 line 336).
void Sch4_7T22025::Sch4_7_S4Line730_Script(ExecutionContext& ctx) {
  const Decimal available = ctx.GetValue("S130_11", "S130Part2I_Line496");
  const Decimal claim = ctx.GetValue("Sch4_7", "S4Line730Claim");
  const bool claimsLess = ctx.gt(claim, 0.0) && ctx.lt(claim, available);
  ctx.Assign("Sch4_7", "S4Line730", ctx.CurrentMultiple(), claimsLess ? ctx.Minimum({available, claim}) : available);
}

// Line 780: the closing balance of RIFE, amount 8A plus line 710 less line 730.
void Sch4_7T22025::Sch4_7_S4Line780_Script(ExecutionContext& ctx) {
  const Decimal line8A = ctx.GetValue("Sch4_7", "S4Line8A");
  const Decimal line710 = ctx.GetValue("Sch4_7", "S4Line710");
  const Decimal line730 = ctx.GetValue("Sch4_7", "S4Line730");
  ctx.Assign("Sch4_7", "S4Line780", ctx.CurrentMultiple(), ctx.subtract(ctx.add(line8A, line710), line730));
}

// Part 7 holds amounts.
void Sch4_7T22025::Sch4_7_PrintS4P_Script(ExecutionContext& ctx) {
  const bool before = ctx.ToBool(ctx.GetPrevious("Sch4_7", "PrintS4P"));
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("Sch4_6", "LPLosses"), ctx.GetValue("Sch4_7", "S4LPLosses")), ctx.GetValue("Sch4_7", "S4_4_163"));
  ctx.AssignBool("Sch4_7", "PrintS4P", ctx.CurrentMultiple(), before || ctx.gt(ctx.ToDecimalBool(ctx.ToBool(total)), 0.0));
}

// The page prints with Schedule 4.
void Sch4_7T22025::Sch4_7_PrintS4_7_Script(ExecutionContext& ctx) {
  const Decimal print = ctx.GetValue("S4", "PrintS4");
  ctx.AssignBool("Sch4_7", "PrintS4_7", ctx.CurrentMultiple(), ctx.gt(print, 0.0));
}

// Row 1: a share of a loss on page 6 without account number or year end.
void Sch4_7T22025::Sch4_7_S4_4_168_Script(ExecutionContext& ctx) {
  const bool hasShare = ctx.gt(ctx.GetValue("Sch4_6", "S4_4_7"), 0.0);
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "LossPartner1"));
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_6"), 0.0);
  ctx.AssignBool("Sch4_7", "S4_4_168", ctx.CurrentMultiple(), hasShare && (noAccount || noYearEnd));
}

// Row 1: a loss applied while page 6 lacks the partnership's year end, at-risk amount,
// line 638 amount or the same account number.
void Sch4_7T22025::Sch4_7_S4_4_169_Script(ExecutionContext& ctx) {
  const bool applied = ctx.notEquals(ctx.GetValue("Sch4_7", "S4_4_123"), 0.0);
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_64"), 0.0);
  const bool noAtRisk = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_66"), 0.0);
  const bool noColumn5 = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_67"), 0.0);
  const bool otherAccount = ctx.GetValueStr("Sch4_6", "S4_4_63") != ctx.GetValueStr("Sch4_7", "S4_4_119");
  ctx.AssignBool("Sch4_7", "S4_4_169", ctx.CurrentMultiple(), applied && (noYearEnd || noAtRisk || noColumn5 || otherAccount));
}

// Row 1: a partnership of earlier years on page 6 with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_170_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_63"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_65")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_66")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_67")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_69"));
  ctx.AssignBool("Sch4_7", "S4_4_170", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 1: a continuity row with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_171_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_119"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_120")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_121")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_122")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_123")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "LPLCB1"));
  ctx.AssignBool("Sch4_7", "S4_4_171", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 2: a share of a loss on page 6 without account number or year end.
void Sch4_7T22025::Sch4_7_S4_4_172_Script(ExecutionContext& ctx) {
  const bool hasShare = ctx.gt(ctx.GetValue("Sch4_6", "S4_4_18"), 0.0);
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "LossPartner2"));
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_17"), 0.0);
  ctx.AssignBool("Sch4_7", "S4_4_172", ctx.CurrentMultiple(), hasShare && (noAccount || noYearEnd));
}

// Row 2: a loss applied while page 6 lacks the partnership's year end, at-risk amount,
// line 638 amount or the same account number.
void Sch4_7T22025::Sch4_7_S4_4_173_Script(ExecutionContext& ctx) {
  const bool applied = ctx.notEquals(ctx.GetValue("Sch4_7", "S4_4_132"), 0.0);
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_75"), 0.0);
  const bool noAtRisk = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_77"), 0.0);
  const bool noColumn5 = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_78"), 0.0);
  const bool otherAccount = ctx.GetValueStr("Sch4_6", "S4_4_74") != ctx.GetValueStr("Sch4_7", "S4_4_128");
  ctx.AssignBool("Sch4_7", "S4_4_173", ctx.CurrentMultiple(), applied && (noYearEnd || noAtRisk || noColumn5 || otherAccount));
}

// Row 2: a partnership of earlier years on page 6 with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_174_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_74"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_76")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_77")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_78")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_80"));
  ctx.AssignBool("Sch4_7", "S4_4_174", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 2: a continuity row with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_175_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_128"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_129")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_130")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_131")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_132")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "LPLCB2"));
  ctx.AssignBool("Sch4_7", "S4_4_175", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 3: a share of a loss on page 6 without account number or year end.
void Sch4_7T22025::Sch4_7_S4_4_176_Script(ExecutionContext& ctx) {
  const bool hasShare = ctx.gt(ctx.GetValue("Sch4_6", "S4_4_29"), 0.0);
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "LossPartner3"));
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_28"), 0.0);
  ctx.AssignBool("Sch4_7", "S4_4_176", ctx.CurrentMultiple(), hasShare && (noAccount || noYearEnd));
}

// Row 3: a loss applied while page 6 lacks the partnership's year end, at-risk amount,
// line 638 amount or the same account number.
void Sch4_7T22025::Sch4_7_S4_4_177_Script(ExecutionContext& ctx) {
  const bool applied = ctx.notEquals(ctx.GetValue("Sch4_7", "S4_4_141"), 0.0);
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_86"), 0.0);
  const bool noAtRisk = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_88"), 0.0);
  const bool noColumn5 = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_89"), 0.0);
  const bool otherAccount = ctx.GetValueStr("Sch4_6", "S4_4_85") != ctx.GetValueStr("Sch4_7", "S4_4_137");
  ctx.AssignBool("Sch4_7", "S4_4_177", ctx.CurrentMultiple(), applied && (noYearEnd || noAtRisk || noColumn5 || otherAccount));
}

// Row 3: a partnership of earlier years on page 6 with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_178_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_85"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_87")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_88")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_89")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_91"));
  ctx.AssignBool("Sch4_7", "S4_4_178", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 3: a continuity row with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_179_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_137"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_138")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_139")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_140")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_141")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "LPLCB3"));
  ctx.AssignBool("Sch4_7", "S4_4_179", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 4: a share of a loss on page 6 without account number or year end.
void Sch4_7T22025::Sch4_7_S4_4_180_Script(ExecutionContext& ctx) {
  const bool hasShare = ctx.gt(ctx.GetValue("Sch4_6", "S4_4_40"), 0.0);
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "LossPartner4"));
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_39"), 0.0);
  ctx.AssignBool("Sch4_7", "S4_4_180", ctx.CurrentMultiple(), hasShare && (noAccount || noYearEnd));
}

// Row 4: a loss applied while page 6 lacks the partnership's year end, at-risk amount,
// line 638 amount or the same account number.
void Sch4_7T22025::Sch4_7_S4_4_181_Script(ExecutionContext& ctx) {
  const bool applied = ctx.notEquals(ctx.GetValue("Sch4_7", "S4_4_150"), 0.0);
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_97"), 0.0);
  const bool noAtRisk = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_99"), 0.0);
  const bool noColumn5 = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_100"), 0.0);
  const bool otherAccount = ctx.GetValueStr("Sch4_6", "S4_4_96") != ctx.GetValueStr("Sch4_7", "S4_4_146");
  ctx.AssignBool("Sch4_7", "S4_4_181", ctx.CurrentMultiple(), applied && (noYearEnd || noAtRisk || noColumn5 || otherAccount));
}

// Row 4: a partnership of earlier years on page 6 with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_182_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_96"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_98")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_99")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_100")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_102"));
  ctx.AssignBool("Sch4_7", "S4_4_182", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 4: a continuity row with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_183_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_146"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_147")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_148")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_149")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_150")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "LPLCB4"));
  ctx.AssignBool("Sch4_7", "S4_4_183", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 5: a share of a loss on page 6 without account number or year end.
void Sch4_7T22025::Sch4_7_S4_4_184_Script(ExecutionContext& ctx) {
  const bool hasShare = ctx.gt(ctx.GetValue("Sch4_6", "S4_4_51"), 0.0);
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "LossPartner5"));
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_50"), 0.0);
  ctx.AssignBool("Sch4_7", "S4_4_184", ctx.CurrentMultiple(), hasShare && (noAccount || noYearEnd));
}

// Row 5: a loss applied while page 6 lacks the partnership's year end, at-risk amount,
// line 638 amount or the same account number.
void Sch4_7T22025::Sch4_7_S4_4_185_Script(ExecutionContext& ctx) {
  const bool applied = ctx.notEquals(ctx.GetValue("Sch4_7", "S4_4_159"), 0.0);
  const bool noYearEnd = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_108"), 0.0);
  const bool noAtRisk = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_110"), 0.0);
  const bool noColumn5 = ctx.equals(ctx.GetValue("Sch4_6", "S4_4_111"), 0.0);
  const bool otherAccount = ctx.GetValueStr("Sch4_6", "S4_4_107") != ctx.GetValueStr("Sch4_7", "S4_4_155");
  ctx.AssignBool("Sch4_7", "S4_4_185", ctx.CurrentMultiple(), applied && (noYearEnd || noAtRisk || noColumn5 || otherAccount));
}

// Row 5: a partnership of earlier years on page 6 with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_186_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_107"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_109")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_110")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_111")) || ctx.ToBool(ctx.GetValue("Sch4_6", "S4_4_113"));
  ctx.AssignBool("Sch4_7", "S4_4_186", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

// Row 5: a continuity row with amounts and no account number.
void Sch4_7T22025::Sch4_7_S4_4_187_Script(ExecutionContext& ctx) {
  const bool noAccount = ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_155"));
  const bool hasAmounts = ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_156")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_157")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_158")) || ctx.ToBool(ctx.GetValue("Sch4_7", "S4_4_159")) ||
                          ctx.ToBool(ctx.GetValue("Sch4_7", "LPLCB5"));
  ctx.AssignBool("Sch4_7", "S4_4_187", ctx.CurrentMultiple(), noAccount && hasAmounts);
}

}  // namespace sabrenix
