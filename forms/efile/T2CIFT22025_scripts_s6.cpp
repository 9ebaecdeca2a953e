// CIF scripts of Schedule 6, the schedule's own pages: bonds, other property, listed
// personal property, business investment losses and the capital gains totals.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S6_PreScript(ExecutionContext& ctx) {
  // A filled first row of the shares worksheet files the schedule even when its totals are nil.
  // The row is the first copy's: read at the current multiple (0 here), since a plain read of
  // a page with several copies answers from its last copy.
  const morvane::Decimal scheduleFlag = ctx.GetValue("S6", "IncludeT2S6");
  const morvane::Decimal firstShareRow = ctx.GetRelatedValue("S6W1", "S6W1_13");
  const bool sharesEntered = ctx.gt(firstShareRow, 0);
  answerFlag(ctx, ctx.ToBool(scheduleFlag) || sharesEntered);
}
void T2CIFT22025::CIF_S6_S6_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6", "S6_1"));
}
void T2CIFT22025::CIF_S6_S6a_S6_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6", "S6_2"));
}
void T2CIFT22025::CIF_S6_S6a_S6Line050_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S6", "S6Line050"));
}
void T2CIFT22025::CIF_S6_S6a_S6_58_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6", "S6_58"));
}
void T2CIFT22025::CIF_S6_S6a_S6Line160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6", "S6Line160"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_Bonds1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "Bonds1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondMaturity1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondMaturity1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondName1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "BondName1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondDate1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondDate1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondProceeds1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondBase1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_BondExpenses1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses1"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND1_S6_121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_121"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_Bonds2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "Bonds2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondMaturity2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondMaturity2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondName2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "BondName2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondDate2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondDate2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondProceeds2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondBase2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_BondExpenses2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses2"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND2_S6_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_133"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_Bonds3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "Bonds3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondMaturity3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondMaturity3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondName3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "BondName3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondDate3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondDate3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondProceeds3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondBase3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_BondExpenses3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses3"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND3_S6_145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_145"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_Bonds4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "Bonds4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondMaturity4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondMaturity4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondName4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "BondName4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondDate4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondDate4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondProceeds4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondBase4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_BondExpenses4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses4"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND4_S6_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_157"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_Bonds5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "Bonds5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondMaturity5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondMaturity5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondName5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "BondName5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondDate5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondDate5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondProceeds5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondBase5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_BondExpenses5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses5"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND5_S6_169_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_169"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND6_BondProceeds6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondProceeds6"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND6_BondBase6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondBase6"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND6_BondExpenses6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondExpenses6"));
}
void T2CIFT22025::CIF_S6_S6a_BOND_BOND6_BondGains6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "BondGains6"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_S6_198_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other1"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_OtherDate1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherDate1"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_OtherProceeds1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds1"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_OtherBase1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase1"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_OtherExpenses1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses1"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO1_S6_203_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_203"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_S6_207_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other2"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_OtherDate2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherDate2"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_OtherProceeds2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds2"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_OtherBase2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase2"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_OtherExpenses2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses2"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO2_S6_212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_212"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_S6_216_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other3"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_OtherDate3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherDate3"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_OtherProceeds3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds3"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_OtherBase3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase3"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_OtherExpenses3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses3"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO3_S6_221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_221"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_S6_225_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other4"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_OtherDate4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherDate4"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_OtherProceeds4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds4"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_OtherBase4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase4"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_OtherExpenses4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses4"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO4_S6_230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_230"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_S6_234_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other5"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_OtherDate5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherDate5"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_OtherProceeds5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds5"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_OtherBase5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase5"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_OtherExpenses5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses5"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO5_S6_239_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "S6_239"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO6_S6_243_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_2", "Other6"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO6_OtherProceeds6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherProceeds6"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO6_OtherBase6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherBase6"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO6_OtherExpenses6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherExpenses6"));
}
void T2CIFT22025::CIF_S6_S6a_OTHPRO_OTHPRO6_OtherGains6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_2", "OtherGains6"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_Precious1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "sanCalc477"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_PreciousDate1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousDate1"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_PreciousProceeds10001_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousProceeds10001"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_PreciousBase10001_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousBase10001"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_PreciousExpenses1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousExpenses1"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP1_S6_2_64_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_64"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_Precious2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "sanCalc476"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_PreciousDate2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousDate2"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_PreciousProceeds10002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousProceeds10002"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_PreciousBase10002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousBase10002"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_PreciousExpenses2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousExpenses2"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP2_S6_2_73_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_73"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_Precious3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "sanCalc475"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_PreciousDate3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousDate3"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_PreciousProceeds10003_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousProceeds10003"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_PreciousBase10003_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousBase10003"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_PreciousExpenses3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousExpenses3"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP3_S6_2_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_82"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_sanCalc474_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "sanCalc474"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_PreciousDate4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousDate4"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_PreciousProceeds10004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousProceeds10004"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_PreciousBase10004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousBase10004"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_PreciousExpenses4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "PreciousExpenses4"));
}
void T2CIFT22025::CIF_S6_S6a_LPP_LPP4_LPPGains4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "LPPGains4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.lt(ctx.GetValue("S6_3", "S6_2_112"), 0));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILName1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "ABILName1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILShares1_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S6_3", "ABILShares1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILDate1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILDate1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILProceeds1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILProceeds1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILCost1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILCost1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_ABILExpense1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILExpense1"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL1_S6_2_112_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_112"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.lt(ctx.GetValue("S6_3", "S6_2_122"), 0));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILName2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "ABILName2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILShares2_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S6_3", "ABILShares2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILDate2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILDate2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILProceeds2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILProceeds2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILCost2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILCost2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_ABILExpense2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILExpense2"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL2_S6_2_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_122"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.lt(ctx.GetValue("S6_3", "S6_2_132"), 0));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILName3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "ABILName3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILShares3_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S6_3", "ABILShares3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILDate3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILDate3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILProceeds3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILProceeds3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILCost3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILCost3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_ABILExpense3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILExpense3"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL3_S6_2_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_132"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.lt(ctx.GetValue("S6_3", "S6_2_142"), 0));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILName4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S6_3", "ABILName4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILShares4_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S6_3", "ABILShares4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILDate4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILDate4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILProceeds4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILProceeds4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILCost4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILCost4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_ABILExpense4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "ABILExpense4"));
}
void T2CIFT22025::CIF_S6_S6a_ABIL_ABIL4_S6_2_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6_2_142"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGL_S6Line875_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "CGDividends"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGL_S6Line880_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6Line880"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGL_S6Line885_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6Line885"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGL_S6Line890_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_3", "S6Line890"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line895_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line895"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line896_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line896"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line897_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line897"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line898_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line898"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line899_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line899"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line901_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line901"));
}
void T2CIFT22025::CIF_S6_S6a_DTCGTCL_S6Line902_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S6_4", "S6Line902"));
}
