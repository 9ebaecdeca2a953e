// CIF scripts of Schedule 7 (form 007): aggregate investment income, active
// business income, and the rows of specified partnership income and of the
// business limit assigned, once per copy of their pages.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

// Schedule 7 is filed when its page's filing flag is set.
void T2CIFT22025::CIF_S7_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S7", "IncludeT2S7")); }

// Investment income, adjusted aggregate investment income, active business
// income and foreign investment income: the page amounts as they stand.
void T2CIFT22025::CIF_S7_S7_S7_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S7", "S7_2"));
}
void T2CIFT22025::CIF_S7_S7_S7_3_ProcessScript(ExecutionContext& ctx) { answerNumber(ctx, 1); }
void T2CIFT22025::CIF_S7_S7_S7Line002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line002"));
}
void T2CIFT22025::CIF_S7_S7_S7Line012_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line012"));
}
void T2CIFT22025::CIF_S7_S7_S7Line022_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line022"));
}
void T2CIFT22025::CIF_S7_S7_S7Line032_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line032"));
}
void T2CIFT22025::CIF_S7_S7_S7Line042_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line042"));
}
void T2CIFT22025::CIF_S7_S7_S7Line052_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line052"));
}
void T2CIFT22025::CIF_S7_S7_S7Line062_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line062"));
}
void T2CIFT22025::CIF_S7_S7_S7Line072_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line072"));
}
void T2CIFT22025::CIF_S7_S7_S7Line082_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7Line082"));
}
void T2CIFT22025::CIF_S7_S7_AggInvestmentIncome_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "AggInvestmentIncome"));
}
void T2CIFT22025::CIF_S7_S7_S7Line705_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line705"));
}
void T2CIFT22025::CIF_S7_S7_S7Line710_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line710"));
}
void T2CIFT22025::CIF_S7_S7_S7Line715_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line715"));
}
void T2CIFT22025::CIF_S7_S7_S7Line720_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line720"));
}
void T2CIFT22025::CIF_S7_S7_S7Line725_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line725"));
}
void T2CIFT22025::CIF_S7_S7_S7Line730_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line730"));
}
void T2CIFT22025::CIF_S7_S7_S7Line735_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line735"));
}
void T2CIFT22025::CIF_S7_S7_S7Line740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line740"));
}
void T2CIFT22025::CIF_S7_S7_S7Line741_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line741"));
}
void T2CIFT22025::CIF_S7_S7_S7Line745_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line745"));
}
void T2CIFT22025::CIF_S7_S7_IABC_ProcessScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S7", "IABC")); }
void T2CIFT22025::CIF_S7_S7_ForeignIncome_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_4", "ForeignIncome"));
}
void T2CIFT22025::CIF_S7_S7_S7Line520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_4", "S7Line520"));
}
void T2CIFT22025::CIF_S7_S7_S7Line530_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_4", "S7Line530"));
}
void T2CIFT22025::CIF_S7_S7_S7Line540_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_4", "S7Line540"));
}
void T2CIFT22025::CIF_S7_S7_S7_53_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7", "S7_53"));
}
void T2CIFT22025::CIF_S7_S7_S7_54_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line001"));
}
void T2CIFT22025::CIF_S7_S7_S7_55_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line009"));
}
void T2CIFT22025::CIF_S7_S7_S7_56_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line019"));
}
void T2CIFT22025::CIF_S7_S7_S7_57_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line029"));
}
void T2CIFT22025::CIF_S7_S7_S7_58_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "ForDividendIncome"));
}
void T2CIFT22025::CIF_S7_S7_S7_59_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line059"));
}
void T2CIFT22025::CIF_S7_S7_S7_60_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "S7Line069"));
}
void T2CIFT22025::CIF_S7_S7_S7_Line79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_1a", "ForInvestmentIncome"));
}

// Totals of the specified partnership income and the business-limit totals.
void T2CIFT22025::CIF_S7_S7_2_S7_2_71_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7_2_71"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_73_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line350"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_76_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line380"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_80_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line385"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line360"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_81_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line390"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7Line400"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_2", "S7_2_89"));
}
void T2CIFT22025::CIF_S7_S7_2_S7_2_90_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S7_4", "S7Line450"));
}
void T2CIFT22025::CIF_S7_S7_2_S7Line615_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line615"));
}
void T2CIFT22025::CIF_S7_S7_2_S7Line625_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line625"));
}

// Partnership rows, once per copy of page 2; a row is filed when it names its partnership.
void T2CIFT22025::CIF_S7_S7_2_SPINC_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S7_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_2", "RepPartnership1")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_151_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_2", "RepPartnership1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_9"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_10"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_Line311_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line311_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_154_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_38"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_39"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_40"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_41"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_Line335_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line335_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_Line336_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line336_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC1_S7_2_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_43"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_2", "RepPartnership2")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_161_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_2", "RepPartnership2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_15"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_16"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_Line311_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line311_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_44"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_45"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_166_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_46"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_167_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_47"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_Line335_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line335_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_Line336_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line336_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC2_S7_2_168_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_49"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_2", "RepPartnership3")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_171_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_2", "RepPartnership3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_172_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_21"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_173_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_22"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_Line311_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line311_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_174_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_50"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_51"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_176_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_52"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_177_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_53"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_Line335_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line335_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_Line336_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line336_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC3_S7_2_178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_55"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_2", "RepPartnership4")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_181_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_2", "RepPartnership4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_27"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_28"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_Line311_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line311_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_184_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_56"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_185_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_57"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_58"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_59"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_Line335_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line335_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_Line336_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line336_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC4_S7_2_188_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_61"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_2", "RepPartnership5")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_191_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_2", "RepPartnership5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_192_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_33"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_193_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_34"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_Line311_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line311_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_194_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_62"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_195_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_63"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_196_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_64"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_197_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_65"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_Line335_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line335_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_Line336_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_Line336_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINC_SPINC5_S7_2_198_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_2", "S7_2_67"));
}

// Members the business limit is assigned to, once per copy of page 3.
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S7_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_1")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line405_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line406_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line406_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line410_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line410rep_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line411rep_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line411_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line412rep_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line412_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line415_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line415_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7_Line416_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line416_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT21_S7Line420_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line420_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_2")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line405_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line406_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line406_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line410_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line410rep_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line411rep_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line411_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line412rep_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line412_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line415_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line415_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7_Line416_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line416_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT22_S7Line420_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line420_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_3")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line405_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line406_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line406_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line410_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line410rep_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line411rep_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line411_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line412rep_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line412_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line415_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line415_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7_Line416_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line416_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT23_S7Line420_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line420_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_4")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line405_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line406_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line406_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line410_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line410rep_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line411rep_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line411_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line412rep_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line412_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line415_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line415_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7_Line416_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line416_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT24_S7Line420_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line420_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_5")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line405_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line405_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line406_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line406_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line410_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line410rep_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line411rep_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line411_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line412rep_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line412_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line415_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line415_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7_Line416_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line416_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT2_SPINCT25_S7Line420_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line420_5"));
}

// Members that assign business limit, once per copy of page 3. The last row
// tests the name the page cuts to 40 characters.
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S7_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_1")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7_Line425_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7_Line426_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line426_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7_Line430_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line430rep_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7_Line435_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line435_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7_Line436_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line436_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT31_S7Line440_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line440_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_2")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7_Line425_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7_Line426_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line426_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7_Line430_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line430rep_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7_Line435_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line435_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7_Line436_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line436_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT32_S7Line440_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line440_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_3")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7_Line425_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7_Line426_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line426_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7_Line430_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line430rep_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7_Line435_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line435_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7_Line436_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line436_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT33_S7Line440_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line440_3"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_4")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7_Line425_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7_Line426_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line426_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7_Line430_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line430rep_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7_Line435_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line435_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7_Line436_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line436_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT34_S7Line440_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line440_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_3", "S7_Line425_5")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7_Line425_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line425_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7_Line426_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "RepS7_Line426_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7_Line430_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_3", "S7_Line430rep_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7_Line435_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line435_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7_Line436_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7_Line436_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT3_SPINCT35_S7Line440_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_3", "S7Line440_5"));
}

// Corporations that assign business limit, once per copy of page 4: the
// page's rows 1, 2, 5 and 4 in that order; row 3 is not filed.
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S7_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT41_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_4", "S7Line600_1")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT41_S7Line600_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_4", "S7Line600rep_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT41_S7Line610_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line610_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT41_S7Line620_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line620_1"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT42_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_4", "S7Line600_2")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT42_S7Line600_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_4", "S7Line600rep_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT42_S7Line610_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line610_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT42_S7Line620_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line620_2"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT43_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_4", "S7Line600_5")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT43_S7Line600_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_4", "S7Line600rep_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT43_S7Line610_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line610_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT43_S7Line620_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line620_5"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT44_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S7_4", "S7Line600_4")));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT44_S7Line600_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S7_4", "S7Line600rep_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT44_S7Line610_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line610_4"));
}
void T2CIFT22025::CIF_S7_S7_2_SPINCT4_SPINCT44_S7Line620_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S7_4", "S7Line620_4"));
}
