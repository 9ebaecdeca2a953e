// CIF scripts of the T2 jacket, pages 5 to 8 (tax reductions, refunds, Part I tax, summary
// of tax and credits) and the amendment lines: each hands back one field of its page unchanged.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_T2_1_T2_5_Line432_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_5", "vT2Line432"));
}
void T2CIFT22025::CIF_T2_1_T2_5_Line434_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_5", "vT2Line434"));
}
void T2CIFT22025::CIF_T2_1_T2_6_T2_6_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6", "T2_6_1"));
}
void T2CIFT22025::CIF_T2_1_T2_6_Line440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6", "Line440"));
}
void T2CIFT22025::CIF_T2_1_T2_6_Line445_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6", "Line445"));
}
void T2CIFT22025::CIF_T2_1_T2_6_Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6", "Line450"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line520After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line520After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line535After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line535After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line525After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line525After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line570After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line570After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line540After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line540After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line575After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line575After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line545After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line545After"));
}
void T2CIFT22025::CIF_T2_1_T2_6_2_Line530After_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_6_2", "Line530After"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line550_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line550"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line555_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "T2Line555"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line560_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "T2Line560"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line580_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line580"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line602_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line602"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line604_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line604"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line608_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line608"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line616_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line616"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line620"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line624_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line624"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line632_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line632"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line636_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line636"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line638_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line638"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line639_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line639"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line640_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line640"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line641_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line641"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line648_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line648"));
}
void T2CIFT22025::CIF_T2_1_T2_7_Line652_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_7", "Line652"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line700"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line705_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line705"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line710_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line710"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line712_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line712"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line716_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line716"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line720_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line720"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line724_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line724"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line726_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line726"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line727_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line727"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line728_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line728"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line760_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line760"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line770_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line770"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line780_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line780"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line784_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line784"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line788_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line788"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line792_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line792"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line795_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line795"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line796_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line796"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line797_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line797"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line798_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line798"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line799_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line799"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line800_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line800"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line801_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line801"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line808_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line808"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line812_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line812"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line840_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "Line840"));
}
void T2CIFT22025::CIF_T2_1_T2_8_TotalCredits_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "TotalCredits"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line894_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("T2_8", "Line894"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line920_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("T183_2", "T183_22"));
}
void T2CIFT22025::CIF_T2_1_T2_8_Line925_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("T2_8", "T2_925"));
}
void T2CIFT22025::CIF_T2_1_T2_8_T2_8_41_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("T2_8", "T2_8_41"));
}
void T2CIFT22025::CIF_T2_1_T2_8_T2_8_62_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("T2_8", "T2_8_62"));
}
void T2CIFT22025::CIF_T2_1_Amend_L997_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("Amendment", "PrintAmend"));
}
void T2CIFT22025::CIF_T2_1_Amend_L996_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("Amendment", "Amend1"));
}
