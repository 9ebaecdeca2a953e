// CIF scripts of Schedule 4: loss continuity by kind of loss and the three tables of
// limited partnership losses, each row written only when its account number is entered.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S4_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "IncludeT2S4"));
}
void T2CIFT22025::CIF_S4_S4_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "IncludeT2S4"));
}
void T2CIFT22025::CIF_S4_S4_S4_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S4", "S4_2"));
}
void T2CIFT22025::CIF_S4_S4_S4_15_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "S4_15"));
}
void T2CIFT22025::CIF_S4_S4_S4Line100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "S4Line100"));
}
void T2CIFT22025::CIF_S4_S4_S4Line102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "S4Line102"));
}
void T2CIFT22025::CIF_S4_S4_S4Line105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "S4Line105"));
}
void T2CIFT22025::CIF_S4_S4_S4Line110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4", "S4Line110"));
}
void T2CIFT22025::CIF_S4_S4_S4Line130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line130"));
}
void T2CIFT22025::CIF_S4_S4_S4Line135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line135"));
}
void T2CIFT22025::CIF_S4_S4_S4Line140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line140"));
}
void T2CIFT22025::CIF_S4_S4_S4Line150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line150"));
}
void T2CIFT22025::CIF_S4_S4_S4Line901_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line901"));
}
void T2CIFT22025::CIF_S4_S4_S4Line902_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line902"));
}
void T2CIFT22025::CIF_S4_S4_S4Line903_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line903"));
}
void T2CIFT22025::CIF_S4_S4_S4Line911_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line911"));
}
void T2CIFT22025::CIF_S4_S4_S4Line912_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line912"));
}
void T2CIFT22025::CIF_S4_S4_S4Line913_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line913"));
}
void T2CIFT22025::CIF_S4_S4_S4Line180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line180"));
}
void T2CIFT22025::CIF_S4_S4_S4Line190_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("Sch4_7", "S4Line190"));
}
void T2CIFT22025::CIF_S4_SCH4_2_SCH4_2_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "SCH4_2_1"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line200"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line205"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line250"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line240"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line210"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line215"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "S4Line220"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line225"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line951_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line951"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line952_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line952"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line953_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line953"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line280"));
}
void T2CIFT22025::CIF_S4_SCH4_2_SCH4_2_25_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "SCH4_2_25"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line300"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line302_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line302"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line305_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line305"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line310_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line310"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line330_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line330"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line335_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line335"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line340_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line340"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line350_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line350"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line921_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line921"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line922_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line922"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line923_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line923"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line931_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line931"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line932_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line932"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line933_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line933"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line380_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_3", "S4Line380"));
}
void T2CIFT22025::CIF_S4_SCH4_2_SCH4_2_48_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("SCH4_2", "SCH4_2_48"));
}
void T2CIFT22025::CIF_S4_SCH4_2_S4Line485_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line485"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line400"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line402_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line402"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line405_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line405"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line410_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line410"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line430_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line430"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line440"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line450"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line941_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line941"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line942_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line942"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line943_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line943"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S4_4", "S4Line480"));
}
void T2CIFT22025::CIF_S4_SCH4_3_SCH4_3_20_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "SCH4_3_20"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line500"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line502_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line502"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line510_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line510"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line530_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line530"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line550_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line550"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line961_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line961"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line962_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line962"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line963_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line963"));
}
void T2CIFT22025::CIF_S4_SCH4_3_S4Line580_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Sch4_5", "S4Line580"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S4_4"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("Sch4_6", "LossPartner1")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_6"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_7"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_8"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_9_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_9"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_11_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_11"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY1_S4_4_12_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "LossPartner1")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("Sch4_6", "LossPartner2")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_17"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_18_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_18"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_19_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_19"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_20_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_20"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_22_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_22"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY2_S4_4_23_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "LossPartner2")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("Sch4_6", "LossPartner3")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_28_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_28"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_29_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_29"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_30_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_30"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_31_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_31"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_33_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_33"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY3_S4_4_34_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "LossPartner3")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("Sch4_6", "LossPartner4")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_39_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_39"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_40_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_40"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_41_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_41"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_42_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_42"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_44_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_44"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY4_S4_4_45_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "LossPartner4")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("Sch4_6", "LossPartner5")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_50_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_50"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_51_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_51"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_52_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_52"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_53_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_53"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_55_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_55"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLY_LPLY5_S4_4_56_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "LossPartner5")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S4_4"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_63")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_64_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_64"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_65_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_65"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_66_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_66"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_67"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_69_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_69"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY1_S4_4_70_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "S4_4_63")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_74")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_75_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_75"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_76_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_76"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_77"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_78_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_78"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_80_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_80"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY2_S4_4_81_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "S4_4_74")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_85")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_86"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_87"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_88"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_89"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_91_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_91"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY3_S4_4_92_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "S4_4_85")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_96")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_97"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_98_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_98"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_99"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_100"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_102"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY4_S4_4_103_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "S4_4_96")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_6", "S4_4_107")));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_108"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_109_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_109"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_110"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_111"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_113_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_6", "S4_4_113"));
}
void T2CIFT22025::CIF_S4_S4_4_LPLMY_LPLMY5_S4_4_114_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_6", "S4_4_107")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S4_4"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_119")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_S4_4_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_120"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_S4_4_121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_121"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_S4_4_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_122"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_S4_4_123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_123"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_LPLCB1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "LPLCB1"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY1_S4_4_125_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_7", "S4_4_119")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_128")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_S4_4_129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_129"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_S4_4_130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_130"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_S4_4_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_131"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_S4_4_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_132"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_LPLCB2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "LPLCB2"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY2_S4_4_134_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("Sch4_7", "S4_4_134"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_137")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_S4_4_138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_138"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_S4_4_139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_139"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_S4_4_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_140"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_S4_4_141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_141"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_LPLCB3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "LPLCB3"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY3_S4_4_143_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_7", "S4_4_137")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_146")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_S4_4_147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_147"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_S4_4_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_148"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_S4_4_149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_149"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_S4_4_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_150"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_LPLCB4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "LPLCB4"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY4_S4_4_152_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_7", "S4_4_146")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("Sch4_7", "S4_4_155")));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_S4_4_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_156"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_S4_4_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_157"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_S4_4_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_158"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_S4_4_159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "S4_4_159"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_LPLCB5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("Sch4_7", "LPLCB5"));
}
void T2CIFT22025::CIF_S4_S4_4_CLPLFTY_CLPLFTY5_S4_4_161_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("Sch4_7", "S4_4_155")));
}
