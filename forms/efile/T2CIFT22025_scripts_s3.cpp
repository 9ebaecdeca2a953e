// CIF scripts of Schedule 3: dividends received row by row for each copy of its first page,
// Part IV tax, taxable dividends paid to connected corporations and total dividends paid.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S3_PreScript(ExecutionContext& ctx) {
  // Both flags are read every time; the second counts only when the first is off.
  const morvane::Decimal dividendsReceived = ctx.GetValue("S3A", "IncludeT2S3");
  const morvane::Decimal dividendsPaid = ctx.GetValue("S3B", "IncludeT2S3B");
  answerFlag(ctx, ctx.ToBool(dividendsReceived) || ctx.ToBool(dividendsPaid));
}
// The form number and the section line stand on the first copy of the page
// only. A plain read of a page with several copies answers from its last
// copy, so both read the copy being written: copy 0 here, outside the
// repeated group, and each copy in turn inside it.
void T2CIFT22025::CIF_S3_S3A_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_1"));
}
void T2CIFT22025::CIF_S3_S3A_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3A", "IncludeT2S3"));
}
void T2CIFT22025::CIF_S3_S3A_PostScript(ExecutionContext& ctx) {
  answerFlag(ctx, copyExists(ctx, "S3A"));
}
void T2CIFT22025::CIF_S3_S3A_S3A_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend1")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_7"), ctx.GetRelatedValue("S3A", "S3A_12")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_Dividend1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend1"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_10_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_10"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_11_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_11"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_14_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.ToDecimal(ctx.GetRelatedValueBool("S3A", "Connected1") ? 1 : 2),
                                 ctx.GetRelatedValue("S3A", "S3A_12")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_16_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_16"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_183"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_18_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived1"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_241_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived1"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_19_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_187"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_20_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_188"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_21_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_189"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_211_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter1"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_Line280_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_1"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY1_S3A_22_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN1")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend2")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_23_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_23"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_Dividend2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_27_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_27"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_28_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_28"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_31_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_31"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_33_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_33"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_34_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_191"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_35_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_351_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_36_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_195"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_37_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_196"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_38_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_197"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_381_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_Line280_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_2"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY2_S3A_39_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN2")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend3")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_40_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_40"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_Dividend3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend3"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_44_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_44"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_45_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_45"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_48_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_48"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_50_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_50"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_51_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_199"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_52_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived3"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_521_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived3"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_53_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_203"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_54_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_204"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_55_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_205"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_551_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter3"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_Line280_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_3"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY3_S3A_56_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN3")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend4")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_57_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_58"), ctx.GetRelatedValue("S3A", "S3A_63")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_Dividend4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend4"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_61_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_61"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_62_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_62"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_65_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_65"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_67_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_67"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_68_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_207"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_69_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived4"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_691_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived4"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_70_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_211"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_71_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_212"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_72_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_213"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_721_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter4"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_Line280_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_4"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY4_S3A_73_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN4")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend5")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_75"), ctx.GetRelatedValue("S3A", "S3A_80")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_Dividend5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend5"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_78_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_78"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_79_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_79"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_82"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_84_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_84"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_85_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_215"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived5"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_861_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived5"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_219"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_220"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_221"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_891_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter5"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_Line280_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_5"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY5_S3A_90_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN5")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend6")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_91_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_92"), ctx.GetRelatedValue("S3A", "S3A_97")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_Dividend6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend6"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_95_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_95"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_96_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_96"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_99"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_101"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_223"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_103_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived6"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_1031_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived6"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_227"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_228"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_229"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_1061_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter6"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_Line280_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_6"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY6_S3A_107_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN6")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend7")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_109"), ctx.GetRelatedValue("S3A", "S3A_114")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_Dividend7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend7"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_112_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_112"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_113_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_113"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_116_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.ToDecimal(ctx.GetRelatedValueBool("S3A", "Connected7") ? 1 : 2),
                                 ctx.GetRelatedValue("S3A", "S3A_114")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_118"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_231"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived7"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_1201_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived7"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_235"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_236"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_237"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_1231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter7"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_Line280_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_7"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY7_S3A_124_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN7")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend8")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3A", "S3A_126"), ctx.GetRelatedValue("S3A", "S3A_131")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_Dividend8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend8"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_129_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_129"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_130_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_130"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.ToDecimal(ctx.GetRelatedValueBool("S3A", "Connected8") ? 1 : 2),
                                 ctx.GetRelatedValue("S3A", "S3A_131")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_135"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_239"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived8"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_1371_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived8"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_243"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_244"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_245"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_1401_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter8"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_Line280_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_8"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY8_S3A_141_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN8")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3A", "Dividend9")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_143"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_Dividend9_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "Dividend9"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_146_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_146"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_147_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3A", "S3A_147"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.ToDecimal(ctx.GetRelatedValueBool("S3A", "Connected9") ? 1 : 2),
                                 ctx.GetRelatedValue("S3A", "S3A_148")));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_152"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "S3A_247"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_154_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "DivReceived9"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_1541_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3A", "EDivReceived9"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_251"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_252"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_253"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_1571_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "DivCreditAfter9"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_Line280_9_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3_2", "S3A_Line280_9"));
}
void T2CIFT22025::CIF_S3_S3A_DRTY_DRTY9_S3A_158_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3A", "PayerBN9")));
}
void T2CIFT22025::CIF_S3_S3B_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3B", "IncludeT2S3B"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3B", "S3B_5"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "S3Line320"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_11_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "S3Line330"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_13_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "S3Line335"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_15_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "S3Line340"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_17_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "S3Line345"));
}
void T2CIFT22025::CIF_S3_S3B_P4TP_S3B_21_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S3_2", "PtIVTax"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee1")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_S3B_29_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_30"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_Payee1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee1"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_S3B_37_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN1")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_S3B_34_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_34"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_S3B_35_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_35"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR1_S3B_36_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_36"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee2")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_S3B_38_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_39"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_Payee2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee2"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_S3B_43_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_43"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_S3B_44_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_44"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_S3B_45_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_45"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR2_S3B_46_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN2")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee3")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_S3B_47_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_48"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_Payee3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee3"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_S3B_52_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_52"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_S3B_53_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_53"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_S3B_54_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_54"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR3_S3B_55_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN3")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee4")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_S3B_56_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_57"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_Payee4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee4"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_S3B_61_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_61"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_S3B_62_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_62"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_S3B_63_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_63"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR4_S3B_64_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN4")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee5")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_S3B_65_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_66"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_Payee5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee5"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_S3B_70_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_70"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_S3B_71_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_71"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_S3B_72_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_72"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR5_S3B_73_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN5")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee6")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_S3B_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_75"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_Payee6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee6"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_S3B_79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_79"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_S3B_80_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_80"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_S3B_81_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_81"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR6_S3B_82_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN6")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee7")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_S3B_83_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_84"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_Payee7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee7"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_S3B_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_88"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_S3B_89_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_89"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_S3B_90_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_90"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR7_S3B_91_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN7")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee8")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_S3B_92_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_93"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_Payee8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee8"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_S3B_97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_97"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_S3B_98_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_98"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_S3B_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_99"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR8_S3B_100_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN8")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, !ctx.IfBlank(ctx.GetRelatedValueStr("S3B", "Payee9")));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_S3B_101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_102"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_Payee9_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S3B", "Payee9"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_S3B_106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_106"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_S3B_107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_107"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_S3B_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_108"));
}
void T2CIFT22025::CIF_S3_S3B_TDPYDR_TDPYDR9_S3B_109_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.StripChar(" ", ctx.GetRelatedValueStr("S3B", "PayeeBN9")));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3B_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line460"), ctx.GetRelatedValue("S3B", "S3B_4")));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3B_124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_124"));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3BLine455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3BLine455"));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3Line460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3Line460"));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3BLine465_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3BLine465"));
}
void T2CIFT22025::CIF_S3_S3B_TTDP_S3BLine470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3BLine470"));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S3B", "S3B_127"));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line500"), ctx.GetRelatedValue("S3B", "S3B_127")));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line510"), ctx.GetRelatedValue("S3B", "S3B_127")));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line520"), ctx.GetRelatedValue("S3B", "S3B_127")));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line530"), ctx.GetRelatedValue("S3B", "S3B_127")));
}
void T2CIFT22025::CIF_S3_S3B_TDPTYDRC_S3B_137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.multiply(ctx.GetRelatedValue("S3B", "S3Line540"), ctx.GetRelatedValue("S3B", "S3B_127")));
}
