// Scripts of the shares worksheet's twenty rows: the record fields, row 1a
// from the T5008 summary, each row's gain or loss and its active-asset parts.
#include <string>

#include "federal/S6W1T22025.h"
#include "federal/capital_gains_worksheet_scripts.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;

// Row 1a takes the T5008 slips' totals, on the first copy only and while the
// summary transfers them; the check box is read on the first copy alone.
bool takesT5008Totals(ExecutionContext& ctx) {
  if (ctx.CurrentMultiple() != 0) return false;
  return ctx.GetValueBool("T5008Summary_1", "T5008SumS6Transfer");
}

}  // namespace

// --- Row 1a from the T5008 summary: quantities (box 23), proceeds (box 21),
// cost (box 20) and outlays.
void S6W1T22025::S6W1_Shares1a_Script(ExecutionContext& ctx) {
  assignAmount(ctx, takesT5008Totals(ctx) ? ctx.GetValue("T5008Summary_1", "T5008Sum_B23") : ctx.ToDecimal(0));
}
void S6W1T22025::S6W1_ShProceeds1a_Script(ExecutionContext& ctx) {
  assignAmount(ctx, takesT5008Totals(ctx) ? ctx.GetValue("T5008Summary_1", "T5008Sum_B21") : ctx.ToDecimal(0));
}
void S6W1T22025::S6W1_ShBase1a_Script(ExecutionContext& ctx) {
  assignAmount(ctx, takesT5008Totals(ctx) ? ctx.GetValue("T5008Summary_1", "T5008Sum_B20") : ctx.ToDecimal(0));
}
void S6W1T22025::S6W1_ShExpenses1a_Script(ExecutionContext& ctx) {
  assignAmount(ctx, takesT5008Totals(ctx) ? ctx.GetValue("T5008Summary_1", "T5008Sum_Expenses") : ctx.ToDecimal(0));
}

// --- Row 1a.
void S6W1T22025::S6W1_S6W1_13_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "ShName1a"), ctx.GetValue("S6W1", "ShProceeds1a")));
}
void S6W1T22025::S6W1_S6W1_14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "ShDate1a"));
}
void S6W1T22025::S6W1_S6W1_15_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "ShName1a"));
}
void S6W1T22025::S6W1_S6W1_23_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "ShProceeds1a"), ctx.GetValue("S6W1", "ShBase1a"),
                                             ctx.GetValue("S6W1", "ShExpenses1a")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares1"), ctx.GetValue("S6W1", "S6W1_23")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares1"), ctx.GetValue("S6W1", "S6W1_23")));
}

// --- Row 2a.
void S6W1T22025::S6W1_S6W1_24_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "ShName2a"), ctx.GetValue("S6W1", "ShProceeds2a")));
}
void S6W1T22025::S6W1_S6W1_25_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "ShDate2a"));
}
void S6W1T22025::S6W1_S6W1_26_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "ShName2a"));
}
void S6W1T22025::S6W1_S6W1_34_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "ShProceeds2a"), ctx.GetValue("S6W1", "ShBase2a"),
                                             ctx.GetValue("S6W1", "ShExpenses2a")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares2"), ctx.GetValue("S6W1", "S6W1_34")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares2"), ctx.GetValue("S6W1", "S6W1_34")));
}

// --- Row 3a.
void S6W1T22025::S6W1_S6W1_35_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "ShName3a"), ctx.GetValue("S6W1", "ShProceeds3a")));
}
void S6W1T22025::S6W1_S6W1_36_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "ShDate3a"));
}
void S6W1T22025::S6W1_S6W1_37_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "ShName3a"));
}
void S6W1T22025::S6W1_S6W1_45_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "ShProceeds3a"), ctx.GetValue("S6W1", "ShBase3a"),
                                             ctx.GetValue("S6W1", "ShExpenses3a")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares3"), ctx.GetValue("S6W1", "S6W1_45")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares3"), ctx.GetValue("S6W1", "S6W1_45")));
}

// --- Row 4a.
void S6W1T22025::S6W1_S6W1_46_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "ShName4a"), ctx.GetValue("S6W1", "ShProceeds4a")));
}
void S6W1T22025::S6W1_S6W1_47_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "ShDate4a"));
}
void S6W1T22025::S6W1_S6W1_48_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "ShName4a"));
}
void S6W1T22025::S6W1_S6W1_56_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "ShProceeds4a"), ctx.GetValue("S6W1", "ShBase4a"),
                                             ctx.GetValue("S6W1", "ShExpenses4a")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares4"), ctx.GetValue("S6W1", "S6W1_56")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares4"), ctx.GetValue("S6W1", "S6W1_56")));
}

// --- Row 5a.
void S6W1T22025::S6W1_S6W1_57_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "ShName5a"), ctx.GetValue("S6W1", "ShProceeds5a")));
}
void S6W1T22025::S6W1_S6W1_58_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "ShDate5a"));
}
void S6W1T22025::S6W1_S6W1_59_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "ShName5a"));
}
void S6W1T22025::S6W1_S6W1_67_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "ShProceeds5a"), ctx.GetValue("S6W1", "ShBase5a"),
                                             ctx.GetValue("S6W1", "ShExpenses5a")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares5"), ctx.GetValue("S6W1", "S6W1_67")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares5"), ctx.GetValue("S6W1", "S6W1_67")));
}

// --- Row 6.
void S6W1T22025::S6W1_S6W1_68_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_72"), ctx.GetValue("S6W1", "S6W1_75")));
}
void S6W1T22025::S6W1_S6W1_69_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_74"));
}
void S6W1T22025::S6W1_S6W1_70_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_72"));
}
void S6W1T22025::S6W1_S6W1_78_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_75"), ctx.GetValue("S6W1", "S6W1_76"),
                                             ctx.GetValue("S6W1", "S6W1_77")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares6"), ctx.GetValue("S6W1", "S6W1_78")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares6"), ctx.GetValue("S6W1", "S6W1_78")));
}

// --- Row 7.
void S6W1T22025::S6W1_S6W1_79_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_83"), ctx.GetValue("S6W1", "S6W1_86")));
}
void S6W1T22025::S6W1_S6W1_80_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_85"));
}
void S6W1T22025::S6W1_S6W1_81_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_83"));
}
void S6W1T22025::S6W1_S6W1_89_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_86"), ctx.GetValue("S6W1", "S6W1_87"),
                                             ctx.GetValue("S6W1", "S6W1_88")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares7"), ctx.GetValue("S6W1", "S6W1_89")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares7"), ctx.GetValue("S6W1", "S6W1_89")));
}

// --- Row 8.
void S6W1T22025::S6W1_S6W1_90_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_94"), ctx.GetValue("S6W1", "S6W1_97")));
}
void S6W1T22025::S6W1_S6W1_91_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_96"));
}
void S6W1T22025::S6W1_S6W1_92_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_94"));
}
void S6W1T22025::S6W1_S6W1_100_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_97"), ctx.GetValue("S6W1", "S6W1_98"),
                                             ctx.GetValue("S6W1", "S6W1_99")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares8"), ctx.GetValue("S6W1", "S6W1_100")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares8"), ctx.GetValue("S6W1", "S6W1_100")));
}

// --- Row 9.
void S6W1T22025::S6W1_S6W1_101_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_105"), ctx.GetValue("S6W1", "S6W1_108")));
}
void S6W1T22025::S6W1_S6W1_102_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_107"));
}
void S6W1T22025::S6W1_S6W1_103_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_105"));
}
void S6W1T22025::S6W1_S6W1_111_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_108"), ctx.GetValue("S6W1", "S6W1_109"),
                                             ctx.GetValue("S6W1", "S6W1_110")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares9"), ctx.GetValue("S6W1", "S6W1_111")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares9"), ctx.GetValue("S6W1", "S6W1_111")));
}

// --- Row 10.
void S6W1T22025::S6W1_S6W1_112_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_116"), ctx.GetValue("S6W1", "S6W1_119")));
}
void S6W1T22025::S6W1_S6W1_113_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_118"));
}
void S6W1T22025::S6W1_S6W1_114_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_116"));
}
void S6W1T22025::S6W1_S6W1_122_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_119"), ctx.GetValue("S6W1", "S6W1_120"),
                                             ctx.GetValue("S6W1", "S6W1_121")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares10"), ctx.GetValue("S6W1", "S6W1_122")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares10"), ctx.GetValue("S6W1", "S6W1_122")));
}

// --- Row 11.
void S6W1T22025::S6W1_S6W1_123_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_127"), ctx.GetValue("S6W1", "S6W1_130")));
}
void S6W1T22025::S6W1_S6W1_124_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_129"));
}
void S6W1T22025::S6W1_S6W1_125_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_127"));
}
void S6W1T22025::S6W1_S6W1_133_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_130"), ctx.GetValue("S6W1", "S6W1_131"),
                                             ctx.GetValue("S6W1", "S6W1_132")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares11"), ctx.GetValue("S6W1", "S6W1_133")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares11"), ctx.GetValue("S6W1", "S6W1_133")));
}

// --- Row 12.
void S6W1T22025::S6W1_S6W1_134_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_138"), ctx.GetValue("S6W1", "S6W1_141")));
}
void S6W1T22025::S6W1_S6W1_135_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_140"));
}
void S6W1T22025::S6W1_S6W1_136_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_138"));
}
void S6W1T22025::S6W1_S6W1_144_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_141"), ctx.GetValue("S6W1", "S6W1_142"),
                                             ctx.GetValue("S6W1", "S6W1_143")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares12"), ctx.GetValue("S6W1", "S6W1_144")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares12"), ctx.GetValue("S6W1", "S6W1_144")));
}

// --- Row 13.
void S6W1T22025::S6W1_S6W1_145_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_149"), ctx.GetValue("S6W1", "S6W1_152")));
}
void S6W1T22025::S6W1_S6W1_146_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_151"));
}
void S6W1T22025::S6W1_S6W1_147_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_149"));
}
void S6W1T22025::S6W1_S6W1_155_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_152"), ctx.GetValue("S6W1", "S6W1_153"),
                                             ctx.GetValue("S6W1", "S6W1_154")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG13_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares13"), ctx.GetValue("S6W1", "S6W1_155")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL13_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares13"), ctx.GetValue("S6W1", "S6W1_155")));
}

// --- Row 14.
void S6W1T22025::S6W1_S6W1_156_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_160"), ctx.GetValue("S6W1", "S6W1_163")));
}
void S6W1T22025::S6W1_S6W1_157_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_162"));
}
void S6W1T22025::S6W1_S6W1_158_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_160"));
}
void S6W1T22025::S6W1_S6W1_166_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_163"), ctx.GetValue("S6W1", "S6W1_164"),
                                             ctx.GetValue("S6W1", "S6W1_165")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares14"), ctx.GetValue("S6W1", "S6W1_166")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares14"), ctx.GetValue("S6W1", "S6W1_166")));
}

// --- Row 15.
void S6W1T22025::S6W1_S6W1_167_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_171"), ctx.GetValue("S6W1", "S6W1_174")));
}
void S6W1T22025::S6W1_S6W1_168_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_173"));
}
void S6W1T22025::S6W1_S6W1_169_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_171"));
}
void S6W1T22025::S6W1_S6W1_177_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_174"), ctx.GetValue("S6W1", "S6W1_175"),
                                             ctx.GetValue("S6W1", "S6W1_176")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares15"), ctx.GetValue("S6W1", "S6W1_177")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares15"), ctx.GetValue("S6W1", "S6W1_177")));
}

// --- Row 16.
void S6W1T22025::S6W1_S6W1_178_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_182"), ctx.GetValue("S6W1", "S6W1_185")));
}
void S6W1T22025::S6W1_S6W1_179_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_184"));
}
void S6W1T22025::S6W1_S6W1_180_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_182"));
}
void S6W1T22025::S6W1_S6W1_188_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_185"), ctx.GetValue("S6W1", "S6W1_186"),
                                             ctx.GetValue("S6W1", "S6W1_187")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares16"), ctx.GetValue("S6W1", "S6W1_188")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares16"), ctx.GetValue("S6W1", "S6W1_188")));
}

// --- Row 17.
void S6W1T22025::S6W1_S6W1_189_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_193"), ctx.GetValue("S6W1", "S6W1_196")));
}
void S6W1T22025::S6W1_S6W1_190_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_195"));
}
void S6W1T22025::S6W1_S6W1_191_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_193"));
}
void S6W1T22025::S6W1_S6W1_199_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_196"), ctx.GetValue("S6W1", "S6W1_197"),
                                             ctx.GetValue("S6W1", "S6W1_198")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares17"), ctx.GetValue("S6W1", "S6W1_199")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares17"), ctx.GetValue("S6W1", "S6W1_199")));
}

// --- Row 18.
void S6W1T22025::S6W1_S6W1_200_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_204"), ctx.GetValue("S6W1", "S6W1_207")));
}
void S6W1T22025::S6W1_S6W1_201_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_206"));
}
void S6W1T22025::S6W1_S6W1_202_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_204"));
}
void S6W1T22025::S6W1_S6W1_210_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_207"), ctx.GetValue("S6W1", "S6W1_208"),
                                             ctx.GetValue("S6W1", "S6W1_209")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG18_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares18"), ctx.GetValue("S6W1", "S6W1_210")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL18_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares18"), ctx.GetValue("S6W1", "S6W1_210")));
}

// --- Row 19.
void S6W1T22025::S6W1_S6W1_211_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_215"), ctx.GetValue("S6W1", "S6W1_218")));
}
void S6W1T22025::S6W1_S6W1_212_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_217"));
}
void S6W1T22025::S6W1_S6W1_213_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_215"));
}
void S6W1T22025::S6W1_S6W1_221_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_218"), ctx.GetValue("S6W1", "S6W1_219"),
                                             ctx.GetValue("S6W1", "S6W1_220")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares19"), ctx.GetValue("S6W1", "S6W1_221")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares19"), ctx.GetValue("S6W1", "S6W1_221")));
}

// --- Row 20.
void S6W1T22025::S6W1_S6W1_222_Script(ExecutionContext& ctx) {
  assignFlag(ctx, capital_gains::isFilledRow(ctx, ctx.GetValueStr("S6W1", "S6W1_226"), ctx.GetValue("S6W1", "S6W1_229")));
}
void S6W1T22025::S6W1_S6W1_223_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.GetValue("S6W1", "S6W1_228"));
}
void S6W1T22025::S6W1_S6W1_224_Script(ExecutionContext& ctx) {
  assignText(ctx, ctx.GetValueStr("S6W1", "S6W1_226"));
}
void S6W1T22025::S6W1_S6W1_232_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::rowResult(ctx, ctx.GetValue("S6W1", "S6W1_229"), ctx.GetValue("S6W1", "S6W1_230"),
                                             ctx.GetValue("S6W1", "S6W1_231")));
}
void S6W1T22025::S6W1_ActiveAssetSharesG20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetGain(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares20"), ctx.GetValue("S6W1", "S6W1_232")));
}
void S6W1T22025::S6W1_ActiveAssetSharesL20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, capital_gains::activeAssetLoss(ctx, ctx.GetValueBool("S6W1", "ActiveAssetShares20"), ctx.GetValue("S6W1", "S6W1_232")));
}

}  // namespace sabrenix
