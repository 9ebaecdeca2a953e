// CIF scripts of the T2 jacket, pages 2 to 4 (attachments, taxable income, small business deduction
// and the business-limit table): each hands back one field of its page unchanged.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_T2_1_T2_2_Line150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line150"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line160"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line161_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line161"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line151"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line162"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line163"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line164"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line165"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_29_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_29"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_31_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_31"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_33_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_33"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line169_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line169"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line170_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line170"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line171_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line171"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line173_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line173"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_48_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_48"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line180_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_2", "T2Line180"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line201_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line201"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line202_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line202"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line203"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line204_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line204"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line205_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line205"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line206_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line206"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line207_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line207"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line208_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_2", "T2_2_70"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line212"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line213_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_2", "T2_2_79"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line216_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line216"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_86"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line218_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line218"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_90_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_90"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line221"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line227_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line227"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line231"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line232_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line232"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line233_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line233"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line234_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "Line234"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_113_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_113"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_116_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_116"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_118"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_120"));
}
void T2CIFT22025::CIF_T2_1_T2_2_Line272_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_2", "Line272"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_124"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_126_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_126"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_128_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_128"));
}
void T2CIFT22025::CIF_T2_1_T2_2_T2_2_130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_2", "T2_2_130"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line271_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line271"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line259_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line259"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line260_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line260"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line261_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line261"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_8_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line262"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_10_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line263"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line264_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line264"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line265_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line265"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_16_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line266"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_18_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line267"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line268_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line268"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line269_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line269"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line273_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line273"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line274_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line274"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line275_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line275"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line278_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_3", "Line278"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line291_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line291"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line292_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "Line292"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line293_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line293"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line294_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("ID", "Line294"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line295_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line295"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line299_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("ID", "Line299"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_52_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "T2_3_52"));
}
void T2CIFT22025::CIF_T2_1_T2_3_T2_3_54_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "T2_3_54"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line311_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line311"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line313_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line313"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line314_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line314"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line320_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line320"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line325_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line325"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line331_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line331"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line332_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line332"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line333_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line333"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line334_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line334"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line335_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line335"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line336_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line336"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line340_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line340"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line350_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line350"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line352_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line352"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line355_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line355"));
}
void T2CIFT22025::CIF_T2_1_T2_3_Line360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_3", "Line360"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2_4_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "T2_4_1"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line400"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line405_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line405"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line410_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line410"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line415_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line415"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2Line417_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "T2Line417"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line422_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line422"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line426_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line426"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2Line428_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "T2Line428"));
}
void T2CIFT22025::CIF_T2_1_T2_4_Line430_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_4", "Line430"));
}
// Row 1 of the business-limit table is filed only when its business number is entered.
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("T2_5", "T2Line495rep_1")));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM1_T2Line495rep_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("T2_5", "T2Line495rep_1"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM1_T2Line5001_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5001"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM1_T2Line5051_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5051"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM2_T2Line495rep_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("T2_5", "T2Line495rep_2"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM2_T2Line5002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5002"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM2_T2Line5052_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5052"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM3_T2Line495rep_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("T2_5", "T2Line495rep_3"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM3_T2Line5003_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5003"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM3_T2Line5053_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5053"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM4_T2Line495rep_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("T2_5", "T2Line495rep_4"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM4_T2Line5004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5004"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM4_T2Line5054_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5054"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM5_T2Line495rep_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("T2_5", "T2Line495rep_5"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM5_T2Line5005_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5005"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2SPINKM5_T2Line5055_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line5055"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2Line510_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line510"));
}
void T2CIFT22025::CIF_T2_1_T2_4_T2SPINKM_T2Line515_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("T2_5", "T2Line515"));
}
