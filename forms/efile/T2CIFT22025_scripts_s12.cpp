// CIF scripts of Schedule 12 (form 012), resource deductions: the first page,
// the four pool continuity pages and the four five-row tables, each line the
// field of its page named like its element.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

// Schedule 12 is filed when its inclusion flag is set; every group below is
// filed with it.
void T2CIFT22025::CIF_S12_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S12", "IncludeT2S12")); }

// First page: Canadian exploration and development and mine development blocks.
void T2CIFT22025::CIF_S12_S12_S12_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12_1"));
}
void T2CIFT22025::CIF_S12_S12_S12_12_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12_12"));
}
void T2CIFT22025::CIF_S12_S12_CEDB_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "CEDB"));
}
void T2CIFT22025::CIF_S12_S12_S12Line101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line101"));
}
void T2CIFT22025::CIF_S12_S12_S12Line126_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line126"));
}
void T2CIFT22025::CIF_S12_S12_S12Line105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line105"));
}
void T2CIFT22025::CIF_S12_S12_S12Line130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line130"));
}
void T2CIFT22025::CIF_S12_S12_S12Line132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line132"));
}
void T2CIFT22025::CIF_S12_S12_S12Line110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line110"));
}
void T2CIFT22025::CIF_S12_S12_S12Line135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line135"));
}
void T2CIFT22025::CIF_S12_S12_S12Line140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line140"));
}
void T2CIFT22025::CIF_S12_S12_S12Line115_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line115"));
}
void T2CIFT22025::CIF_S12_S12_S12Line120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line120"));
}
void T2CIFT22025::CIF_S12_S12_S12Line145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line145"));
}
void T2CIFT22025::CIF_S12_S12_CMEDB_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "CMEDB"));
}
void T2CIFT22025::CIF_S12_S12_S12Line150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line150"));
}
void T2CIFT22025::CIF_S12_S12_S12Line155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line155"));
}
void T2CIFT22025::CIF_S12_S12_S12Line160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line160"));
}
void T2CIFT22025::CIF_S12_S12_S12Line165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line165"));
}
void T2CIFT22025::CIF_S12_S12_S12Line170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line170"));
}
void T2CIFT22025::CIF_S12_S12_S12Line175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12", "S12Line175"));
}

// Cumulative Canadian exploration expense.
void T2CIFT22025::CIF_S12_S12_2_CCEE_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "CCEE"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line200"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line250"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line205"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line206_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line206"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line210"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line255_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line255"));
}
void T2CIFT22025::CIF_S12_S12_2_S12line215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12line215"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line260_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line260"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line265_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line265"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line217_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line217"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line220"));
}
void T2CIFT22025::CIF_S12_S12_2_S12line225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12line225"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line230"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line280"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line240"));
}
void T2CIFT22025::CIF_S12_S12_2_S12line290_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12line290"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line243_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line243"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line244_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line244"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line245_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line245"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line295_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line295"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line249_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line249"));
}
void T2CIFT22025::CIF_S12_S12_2_S12Line299_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_2", "S12Line299"));
}

// Cumulative Canadian development expense.
void T2CIFT22025::CIF_S12_S12_3_CCDE_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "CCDE"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line300"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line350_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line350"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line303_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line303"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line304_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line304"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line305_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line305"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line355_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line355"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line357_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line357"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line310_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line310"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line315_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line315"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line365_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line365"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line320_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line320"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line325_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line325"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line330_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line330"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line380_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line380"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line335_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line335"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line385_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line385"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line340_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line340"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line390_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line390"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line343_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line343"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line344_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line344"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line345_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line345"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line346_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line346"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line347_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line347"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line370_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line370"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line395_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line395"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line349_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line349"));
}
void T2CIFT22025::CIF_S12_S12_3_S12Line399_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_3", "S12Line399"));
}

// Cumulative Canadian oil and gas property expense.
void T2CIFT22025::CIF_S12_S12_4_CCOGPE_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "CCOGPE"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line400"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line450"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line405_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line405"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line410_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line410"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line455"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line460"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line415_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line415"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line420_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line420"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line470"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line425_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line425"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line435_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line435"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line485_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line485"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line446_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line446"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line447_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line447"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line451_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line451"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line440"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line490_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line490"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line445_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line445"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line495_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line495"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line449_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line449"));
}
void T2CIFT22025::CIF_S12_S12_4_S12Line499_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S12_4", "S12Line499"));
}

// Foreign exploration and development expenses.
void T2CIFT22025::CIF_S12_SCH12_5_FEDE_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "FEDE"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line500"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line550_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line550"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line510_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line510"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line555_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line555"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line560_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line560"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line515_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line515"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line565_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line565"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line520"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line570_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line570"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line525_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line525"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line575_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line575"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line530_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line530"));
}
void T2CIFT22025::CIF_S12_SCH12_5_S12Line580_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_5", "S12Line580"));
}

// Page 6 tables, rows 1 to 5 (lines 600 to 630).
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_140"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_141_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_141"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_142"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_143_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_143"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_144_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_144"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_145"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_146_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_146"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_147"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_148"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE1_SCH12_6_149_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_149"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_150"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_151_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_151"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_152"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_153"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_154_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_154"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_155"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_156"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_157"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_158"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE2_SCH12_6_159_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_159"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_160"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_161_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_161"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_162"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_163"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_164"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_165"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_166_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_166"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_167_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_167"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_168_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_168"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE3_SCH12_6_169_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_169"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_170"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_171_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_171"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_172_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_172"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_173_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_173"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_174_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_174"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_175"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_176_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_176"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_177_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_177"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_178"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE4_SCH12_6_179_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_179"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_180"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_181_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_181"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_182"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_183"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_184_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_184"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_185_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_185"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_186"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_187"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_188_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_188"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDERE_FEDERE5_SCH12_6_189_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_189"));
}

// Page 7 visible tables, rows 1 to 5 (lines 650 to 680).
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_190_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_190"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_191_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_191"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_192_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_192"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_193_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_193"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_194_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_194"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_195_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_195"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_196_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_196"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_197_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_197"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_198_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_198"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE1_SCH12_6_199_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_199"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_200"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_201_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_201"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_202_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_202"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_203"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_204_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_204"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_205"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_206_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_206"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_207_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_207"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_208_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_208"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE2_SCH12_6_209_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_209"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_210"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_211_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_211"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_212"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_213_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_213"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_214_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_214"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_215"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_216_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_216"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_217_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_217"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_218_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_218"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE3_SCH12_6_219_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_219"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_220"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_221_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_221"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_222"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_223_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_223"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_224"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_225"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_226_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_226"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_227_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_227"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_228_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_228"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE4_SCH12_6_229_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_229"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_230"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_231_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_231"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_232_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_232"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_233_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_233"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_234_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_234"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_235_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_235"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_236_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_236"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_237_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_237"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_238_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_6", "SCH12_6_238"));
}
void T2CIFT22025::CIF_S12_SCH12_6_FEDESE_FEDESE5_SCH12_6_239_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_6", "SCH12_6_239"));
}

// Page 8 tables, rows 1 to 5 (lines 700 to 730).
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_131"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_132_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_132"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_133"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_134_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_134"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_135"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_136"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_137"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_138"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_139"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_140"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE1_SCH12_7_141_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_141"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_142"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_143_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_143"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_144_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_144"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_145"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_146_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_146"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_147"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_148"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_149"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_150"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_151"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE2_SCH12_7_152_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_152"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_153"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_154_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_154"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_155"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_156"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_157"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_158"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_159"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_160"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_161_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_161"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_162"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE3_SCH12_7_163_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_163"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_164"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_165_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_165"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_166_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_166"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_167_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_167"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_168_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_168"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_169_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_169"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_170"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_171_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_171"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_172_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_172"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_173_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_173"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE4_SCH12_7_174_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_174"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_175_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_175"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_176_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_176"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_177_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_177"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_178"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_179_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_179"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_180"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_181_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_181"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_182"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_183"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_184_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_184"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRERE_FRERE5_SCH12_7_185_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_185"));
}

// Page 9 tables, rows 1 to 5 (lines 750 to 780).
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_186"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_187_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_187"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_188_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_188"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_189_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_189"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_190_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_190"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_191_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_191"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_192_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_192"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_193_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_193"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_194_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_194"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE1_SCH12_7_195_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_195"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_196_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_196"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_197_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_197"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_198_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_198"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_199_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_199"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_200"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_201_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_201"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_202_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_202"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_203"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_204_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_204"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE2_SCH12_7_205_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_205"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_206_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_206"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_207_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_207"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_208_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_208"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_209_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_209"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_210"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_211_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_211"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_212"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_213_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_213"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_214_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_214"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE3_SCH12_7_215_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_215"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_216_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_216"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_217_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_217"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_218_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_218"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_219_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_219"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_220"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_221"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_222"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_223_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_223"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_224"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE4_SCH12_7_225_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_225"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_226_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_226"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_227_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_227"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_228_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_228"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_229_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_229"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_230"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_231"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_232_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_232"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_233_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_233"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_234_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH12_7", "SCH12_7_234"));
}
void T2CIFT22025::CIF_S12_SCH12_7_FRESE_FRESE5_SCH12_7_235_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("SCH12_7", "SCH12_7_235"));
}
