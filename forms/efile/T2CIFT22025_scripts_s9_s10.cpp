// CIF scripts of Schedule 9 (form 009), related and associated corporations,
// fifteen rows a copy, and of Schedule 10 (form 010), whose pages the
// library reads by name.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

// Schedule 9 is filed when the page lists a corporation.
void T2CIFT22025::CIF_S9_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "IncludeT2S9"));
}

// Form number and text line, set on the first copy: read in the copy the walk
// stands at, the first (a plain read answers the last copy).
void T2CIFT22025::CIF_S9_S9_S9_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_1"));
}
void T2CIFT22025::CIF_S9_S9_S9_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_2"));
}

// Corporation rows, once per copy of the page; a row is filed when it has a name.
void T2CIFT22025::CIF_S9_S9_RCD_PostScript(ExecutionContext& ctx) { answerFlag(ctx, copyExists(ctx, "S9")); }
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related11")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_4"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related11_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related11"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_7"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related12_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related12"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related14_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related14"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related15_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related15"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related17"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_Related19_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related19"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_16_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_16"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_17"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_18_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_18"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD1_S9_19_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_19"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related21")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_21_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_21"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related21_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related21"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_24_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_24"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related22_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related22"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related24_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related24"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related25_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related25"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related27_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related27"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_Related29_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related29"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_33_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_33"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_34_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_34"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_35_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_35"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD2_S9_36_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_36"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related31")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_38_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_38"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related31_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related31"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_41_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_41"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related32_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related32"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related34_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related34"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related35_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related35"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related37_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related37"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_Related39_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related39"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_50_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_50"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_51_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_51"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_52_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_52"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD3_S9_53_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_53"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related41")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_55_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_55"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related41_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related41"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_58_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_58"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related42_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related42"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related44_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related44"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related45_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related45"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related47_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related47"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_Related49_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related49"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_67"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_68_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_68"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_69_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_69"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD4_S9_70_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_70"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related51")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_72_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_72"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related51_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related51"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_75_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_75"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related52_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related52"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related54_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related54"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related55_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related55"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related57_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related57"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_Related59_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related59"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_84_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_84"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_85_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_85"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_86_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_86"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD5_S9_87_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_87"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related61")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_89"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related61_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related61"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_92_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_92"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related62_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related62"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related64_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related64"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related65_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related65"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related67"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_Related69_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related69"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_101"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_102"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_103_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_103"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD6_S9_104_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_104"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related71")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_106"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related71_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related71"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_109_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_109"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related72_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related72"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related74_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related74"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related75_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related75"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related77"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_Related79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related79"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_118"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_119"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_120_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_120"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD7_S9_121_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_121"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related81")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_123"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related81_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related81"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_126_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_126"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related82_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related82"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related84_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related84"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related85_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related85"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related87"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_Related89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related89"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_135"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_136"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_137_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_137"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD8_S9_138_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_138"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related91")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_140"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related91_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related91"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_143_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_143"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related92_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related92"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related94_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related94"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related95_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related95"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related97"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_Related99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related99"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_152"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_153"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_154_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_154"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD9_S9_155_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_155"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related101")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_157"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related101_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related101"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_160_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_160"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related102_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related102"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related104_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related104"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related105"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related107"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_Related109_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related109"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_169_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_169"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_170"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_171_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_171"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD10_S9_172_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_172"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related111")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_174_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_174"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related111_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related111"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_177_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_177"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related112_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related112"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related114_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related114"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related115_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related115"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related117_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related117"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_Related119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related119"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_186"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_187"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_188_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_188"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD11_S9_189_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_189"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related121")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_191_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_191"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related121_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related121"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_194_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_194"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related122_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related122"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related124_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related124"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related125"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related127"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_Related129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related129"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_203"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_204_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_204"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_205_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_205"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD12_S9_206_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_206"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related131")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_208_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_208"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related131_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related131"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_211_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_211"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related132_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related132"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related134_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related134"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related135"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related137"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_Related139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related139"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_220"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_221"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_222_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_222"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD13_S9_223_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_223"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related141")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_225"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related141_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related141"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_228_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_228"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related142_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related142"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related144_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related144"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related145"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related147"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_Related149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related149"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_237_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_237"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_238_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_238"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_239_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_239"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD14_S9_240_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_240"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S9", "Related151")));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_242_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_242"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related151_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related151"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_245_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_245"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related152_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related152"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related154_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "Related154"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related155"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related157"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_Related159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "Related159"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_254_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_254"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_255_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S9", "S9_255"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_256_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_256"));
}
void T2CIFT22025::CIF_S9_S9_RCD_RCD15_S9_257_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S9", "S9_257"));
}

// Schedule 10 is filed when its inclusion flag is set; line 480 only when
// line 102 is answered no.
void T2CIFT22025::CIF_S10_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S10", "IncludeT2S10")); }
void T2CIFT22025::CIF_S10_S10_S10_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10_1"));
}
void T2CIFT22025::CIF_S10_S10_S10_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S10", "S10_2"));
}
void T2CIFT22025::CIF_S10_S10_S10_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10_3"));
}
void T2CIFT22025::CIF_S10_S10_BFCECBalance_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "BFCECBalance"));
}
void T2CIFT22025::CIF_S10_S10_S10Line222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line222"));
}
void T2CIFT22025::CIF_S10_S10_S10Line226_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line226"));
}
void T2CIFT22025::CIF_S10_S10_S10Line228_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line228"));
}
void T2CIFT22025::CIF_S10_S10_S10Line224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line224"));
}
void T2CIFT22025::CIF_S10_S10_S10Line230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line230"));
}
void T2CIFT22025::CIF_S10_S10_ECDisposed_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "ECDisposed"));
}
void T2CIFT22025::CIF_S10_S10_ECForgiven_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "ECForgiven"));
}
void T2CIFT22025::CIF_S10_S10_S10Line246_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line246"));
}
void T2CIFT22025::CIF_S10_S10_S10Line248_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line248"));
}
void T2CIFT22025::CIF_S10_S10_S10Line249_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "S10Line249"));
}
void T2CIFT22025::CIF_S10_S10_CECDeduction_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "CECDeduction"));
}
void T2CIFT22025::CIF_S10_S10_CFCECBalance_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10", "CFCECBalance"));
}
void T2CIFT22025::CIF_S10_S10_S10Line400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "S10Line400"));
}
void T2CIFT22025::CIF_S10_S10_S10Line401_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "S10Line401"));
}
void T2CIFT22025::CIF_S10_S10_CECDeductions_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "CECDeductions"));
}
void T2CIFT22025::CIF_S10_S10_CECNBalances_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "CECNBalances"));
}
void T2CIFT22025::CIF_S10_S10_S10Line409_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "S10Line409"));
}
void T2CIFT22025::CIF_S10_S10_CECInclusion_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_2", "CECInclusion"));
}
void T2CIFT22025::CIF_S10_S10_S10Line420_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line420"));
}
void T2CIFT22025::CIF_S10_S10_S10Line425_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line425"));
}
void T2CIFT22025::CIF_S10_S10_S10Line430_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line430"));
}
void T2CIFT22025::CIF_S10_S10_S10Line435_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line435"));
}
void T2CIFT22025::CIF_S10_S10_S10Line440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line440"));
}
void T2CIFT22025::CIF_S10_S10_S10Line445_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_3", "S10Line445"));
}
void T2CIFT22025::CIF_S10_S10_S10Line101Yes_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S10_4", "S10Line101Yes"));
}
void T2CIFT22025::CIF_S10_S10_S10Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line450"));
}
void T2CIFT22025::CIF_S10_S10_S10Line455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line455"));
}
void T2CIFT22025::CIF_S10_S10_S10Line460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line460"));
}
void T2CIFT22025::CIF_S10_S10_S10Line465_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line465"));
}
void T2CIFT22025::CIF_S10_S10_S10Line470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line470"));
}
void T2CIFT22025::CIF_S10_S10_S10Line102Yes_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S10_4", "S10Line102Yes"));
}
void T2CIFT22025::CIF_S10_S10_S10Line475_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line475"));
}
void T2CIFT22025::CIF_S10_S10_S10Line480_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S10_4", "S10Line102No"));
}
void T2CIFT22025::CIF_S10_S10_S10Line480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S10_4", "S10Line480"));
}
