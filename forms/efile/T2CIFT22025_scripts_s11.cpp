// CIF scripts of Schedule 11 (form 011), transactions with shareholders,
// officers or employees: twenty-two rows a copy, once per copy of the page.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

// Schedule 11 is filed when its inclusion flag is set.
void T2CIFT22025::CIF_S11_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S11", "IncludeT2S11")); }

// Form number and text line, set on the first copy: read in the copy the walk
// stands at, the first (a plain read answers the last copy).
void T2CIFT22025::CIF_S11_S11_S11_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_1"));
}
void T2CIFT22025::CIF_S11_S11_S11_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_2"));
}

// Transaction rows, once per copy of the page; a row is filed when it has a
// relationship code.
void T2CIFT22025::CIF_S11_S11_TSOED_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S11"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_7"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_6"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_7"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_8"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_9_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_9"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_10_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_10"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_11_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_11"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED1_S11_14_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_14"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_17"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_16_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_16"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_17"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_18_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_18"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_19_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_19"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_20_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_20"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_21_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_21"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED2_S11_24_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_24"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_27"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_26_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_26"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_27_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_27"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_28_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_28"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_29_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_29"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_30_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_30"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_31_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_31"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED3_S11_34_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_34"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_37"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_36_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_36"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_37_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_37"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_38_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_38"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_39_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_39"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_40_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_40"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_41_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_41"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED4_S11_44_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_44"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_47"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_46_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_46"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_47_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_47"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_48_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_48"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_49_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_49"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_50_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_50"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_51_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_51"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED5_S11_54_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_54"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_57"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_56_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_56"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_57_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_57"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_58_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_58"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_59_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_59"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_60_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_60"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_61_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_61"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED6_S11_64_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_64"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_67"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_66_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_66"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_67"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_68_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_68"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_69_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_69"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_70_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_70"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_71_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_71"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED7_S11_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_74"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_77"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_76_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_76"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_77"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_78_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_78"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_79"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_80_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_80"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_81_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_81"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED8_S11_84_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_84"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_87"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_86"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_87"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_88"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_89"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_90_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_90"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_91_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_91"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED9_S11_94_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_94"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_97"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_96_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_96"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_97"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_98_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_98"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_99"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_100"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_101"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED10_S11_104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_104"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_107"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_106"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_107"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_108"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_109_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_109"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_110"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_111"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED11_S11_114_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_114"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_117"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_116_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_116"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_117_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_117"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_118"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_119"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_120"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_121"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED12_S11_124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_124"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_128"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_127"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_128_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_128"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_129"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_130"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_131"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_132"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED13_S11_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_135"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_138"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_137"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_138"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_139"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_140"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_141"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_142"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED14_S11_145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_145"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_148"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_147"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_148"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_149"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_150"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_151"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_152"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED15_S11_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_155"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_158"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_157"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_158"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_159"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_160"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_161_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_161"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_162"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED16_S11_165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_165"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_168"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_167_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_167"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_168_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_168"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_169_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_169"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_170"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_171_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_171"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_172_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_172"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED17_S11_175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_175"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_178"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_177_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_177"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_178"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_179_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_179"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_180"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_181_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_181"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_182"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED18_S11_185_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_185"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_188"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_187"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_188_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_188"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_189_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_189"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_190_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_190"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_191_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_191"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_192_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_192"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED19_S11_195_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_195"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_198"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_197_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_197"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_198_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_198"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_199_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_199"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_200"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_201_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_201"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_202_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_202"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED20_S11_205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_205"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_208"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_207_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_207"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_208_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_208"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_209_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_209"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_210"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_211_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_211"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_212"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED21_S11_215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_215"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S11", "S11_218"), 0.0));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_217_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_217"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_218_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_218"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_219_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_219"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_220"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_221"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_222"));
}
void T2CIFT22025::CIF_S11_S11_TSOED_TSOED22_S11_225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S11", "S11_225"));
}
