// CIF scripts of Schedule 6's worksheets: one pass per copy of the shares worksheet (twenty
// rows each) and of the real estate worksheet (its used rows), each reading its own copy.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S6_S6W1_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S6W1"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_Shares1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "Shares1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShName1a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShName1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShClass1a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShClass1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShDate1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShDate1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShProceeds1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShProceeds1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShBase1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShBase1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_ShExpenses1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShExpenses1a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE1_S6W1_23_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_23"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_Shares2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "Shares2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShName2a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShName2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShClass2a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShClass2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShDate2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShDate2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShProceeds2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShProceeds2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShBase2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShBase2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_ShExpenses2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShExpenses2a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE2_S6W1_34_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_34"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_Shares3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "Shares3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShName3a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShName3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShClass3a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShClass3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShDate3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShDate3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShProceeds3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShProceeds3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShBase3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShBase3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_ShExpenses3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShExpenses3a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE3_S6W1_45_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_45"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_Shares4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "Shares4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShName4a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShName4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShClass4a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShClass4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShDate4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShDate4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShProceeds4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShProceeds4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShBase4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShBase4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_ShExpenses4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShExpenses4a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE4_S6W1_56_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_56"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_Shares5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "Shares5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShName5a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShName5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShClass5a_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "ShClass5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShDate5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShDate5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShProceeds5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShProceeds5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShBase5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShBase5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_ShExpenses5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "ShExpenses5a"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE5_S6W1_67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_67"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_71_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_71"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_72_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_72"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_73_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_73"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_74"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_75_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_75"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_76_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_76"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_77"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE6_S6W1_78_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_78"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_82"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_83_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_83"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_84_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_84"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_85_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_85"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_86"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_87"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_88"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE7_S6W1_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_89"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_93_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_93"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_94_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_94"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_95_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_95"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_96_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_96"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_97"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_98_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_98"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_99"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE8_S6W1_100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_100"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_104"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_105_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_105"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_106_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_106"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_107"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_108"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_109_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_109"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_110"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE9_S6W1_111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_111"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_115_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_115"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_116_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_116"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_117_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_117"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_118"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_119"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_120"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_121"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE10_S6W1_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_122"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_126_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_126"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_127_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_127"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_128_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_128"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_129"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_130"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_131"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_132"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE11_S6W1_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_133"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_137"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_138_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_138"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_139_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_139"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_140"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_141"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_142"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_143_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_143"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE12_S6W1_144_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_144"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_148"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_149_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_149"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_150_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_150"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_151"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_152"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_153"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_154_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_154"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE13_S6W1_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_155"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_159"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_160_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_160"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_161_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_161"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_162"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_163"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_164"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_165"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE14_S6W1_166_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_166"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_170"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_171_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_171"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_172_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_172"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_173_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_173"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_174_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_174"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_175"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_176_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_176"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE15_S6W1_177_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_177"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_181_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_181"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_182_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_182"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_183_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_183"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_184_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_184"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_185_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_185"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_186"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_187"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE16_S6W1_188_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_188"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_192_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_192"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_193_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_193"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_194_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_194"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_195_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_195"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_196_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_196"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_197_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_197"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_198_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_198"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE17_S6W1_199_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_199"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_203"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_204_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_204"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_205_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_205"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_206_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_206"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_207_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_207"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_208_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_208"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_209_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_209"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE18_S6W1_210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_210"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_214_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_214"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_215_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_215"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_216_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_216"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_217_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_217"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_218_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_218"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_219_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_219"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_220"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE19_S6W1_221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_221"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_225"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_226_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_226"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_227_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W1", "S6W1_227"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_228_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_228"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_229_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_229"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_230"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_231"));
}
void T2CIFT22025::CIF_S6_S6W1_SHARE_SHARE20_S6W1_232_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W1", "S6W1_232"));
}
void T2CIFT22025::CIF_S6_S6W2_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S6W2"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond1"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_S6Line200Cond1_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond1"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_S6Line2001_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W2", "S6Line2001"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_RealDate1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealDate1a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_RealProceeds1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealProceeds1a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_RealBase1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealBase1a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_RealExpenses1a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealExpenses1a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST1_S6W2_9_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "S6W2_9"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond2"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_S6Line200Cond2_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond2"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_S6Line2002_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W2", "S6Line2002"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_RealDate2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealDate2a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_RealProceeds2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealProceeds2a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_RealBase2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealBase2a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_RealExpenses2a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealExpenses2a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST2_S6W2_16_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "S6W2_16"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond3"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_S6Line200Cond3_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond3"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_S6Line2003_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W2", "S6Line2003"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_RealDate3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealDate3a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_RealProceeds3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealProceeds3a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_RealBase3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealBase3a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_RealExpenses3a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealExpenses3a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST3_S6W2_23_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "S6W2_23"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond4"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_S6Line200Cond4_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond4"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_S6Line2004_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W2", "S6Line2004"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_RealDate4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealDate4a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_RealProceeds4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealProceeds4a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_RealBase4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealBase4a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_RealExpenses4a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealExpenses4a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST4_S6W2_30_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "S6W2_30"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond5"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_S6Line200Cond5_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S6W2", "S6Line200Cond5"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_S6Line2005_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S6W2", "S6Line2005"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_RealDate5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealDate5a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_RealProceeds5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealProceeds5a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_RealBase5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealBase5a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_RealExpenses5a_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "RealExpenses5a"));
}
void T2CIFT22025::CIF_S6_S6W2_REALEST_REALEST5_S6W2_37_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S6W2", "S6W2_37"));
}
