// CIF scripts of Schedules 1 and 2 (net income reconciliation, charitable donations): each
// line hands on one field of its page; the other-addition and other-deduction rows are
// written only when their amount (or disclosure text) is there.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

#include <cstddef>
#include <string>
#include <string_view>

using morvane::ExecutionContext;
using namespace sabrenix::efile;

void T2CIFT22025::CIF_S1_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_1"));
}
void T2CIFT22025::CIF_S1_S1_S1_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_1"));
}
void T2CIFT22025::CIF_S1_S1_S1_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_2"));
}
void T2CIFT22025::CIF_S1_S1_S1_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_4"));
}
void T2CIFT22025::CIF_S1_S1_S1Line101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line101"));
}
void T2CIFT22025::CIF_S1_S1_S1Line102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line102"));
}
void T2CIFT22025::CIF_S1_S1_S1Line103_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line103"));
}
void T2CIFT22025::CIF_S1_S1_S1Line104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line104"));
}
void T2CIFT22025::CIF_S1_S1_S1Line105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line105"));
}
void T2CIFT22025::CIF_S1_S1_S1Line106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line106"));
}
void T2CIFT22025::CIF_S1_S1_S1Line107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line107"));
}
void T2CIFT22025::CIF_S1_S1_S1Line110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line110"));
}
void T2CIFT22025::CIF_S1_S1_S1Line111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line111"));
}
void T2CIFT22025::CIF_S1_S1_S1Line112_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line112"));
}
void T2CIFT22025::CIF_S1_S1_S1CapitalGains_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1CapitalGains"));
}
void T2CIFT22025::CIF_S1_S1_S1Line114_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line114"));
}
void T2CIFT22025::CIF_S1_S1_S1Line115_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line115"));
}
void T2CIFT22025::CIF_S1_S1_S1Line116_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line116"));
}
void T2CIFT22025::CIF_S1_S1_S1Line117_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line117"));
}
void T2CIFT22025::CIF_S1_S1_S1Line118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line118"));
}
void T2CIFT22025::CIF_S1_S1_S1Line119_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line119"));
}
void T2CIFT22025::CIF_S1_S1_S1Line120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line120"));
}
void T2CIFT22025::CIF_S1_S1_S1Meals_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Meals"));
}
void T2CIFT22025::CIF_S1_S1_S1Line122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line122"));
}
void T2CIFT22025::CIF_S1_S1_S1Line123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line123"));
}
void T2CIFT22025::CIF_S1_S1_S1Line124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line124"));
}
void T2CIFT22025::CIF_S1_S1_S1Line125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line125"));
}
void T2CIFT22025::CIF_S1_S1_S1AddReserves_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1AddReserves"));
}
void T2CIFT22025::CIF_S1_S1_S1Line127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line127"));
}
void T2CIFT22025::CIF_S1_S1_S1Line128_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line128"));
}
void T2CIFT22025::CIF_S1_S1_S1Line129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_129"));
}
void T2CIFT22025::CIF_S1_S1_S1Line130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_130"));
}
void T2CIFT22025::CIF_S1_S1_S1Line131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_131"));
}
void T2CIFT22025::CIF_S1_S1_S1Line132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_132"));
}
void T2CIFT22025::CIF_S1_S1_S1Line199_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line199"));
}
void T2CIFT22025::CIF_S1_S1_S1Line500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line500"));
}
void T2CIFT22025::CIF_S1_S1_S1Line510_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line510"));
}
void T2CIFT22025::CIF_S1_S1_S1_73_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line201"));
}
void T2CIFT22025::CIF_S1_S1_S1_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line211"));
}
void T2CIFT22025::CIF_S1_S1_S1_75_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line221"));
}
void T2CIFT22025::CIF_S1_S1_S1_76_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line231"));
}
void T2CIFT22025::CIF_S1_S1_S1_77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line202"));
}
void T2CIFT22025::CIF_S1_S1_S1_78_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line212"));
}
void T2CIFT22025::CIF_S1_S1_S1_79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line222"));
}
void T2CIFT22025::CIF_S1_S1_S1_80_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line232"));
}
void T2CIFT22025::CIF_S1_S1_S1_81_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line203"));
}
void T2CIFT22025::CIF_S1_S1_S1_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line213"));
}
void T2CIFT22025::CIF_S1_S1_S1_84_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line233"));
}
void T2CIFT22025::CIF_S1_S1_S1_85_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line204"));
}
void T2CIFT22025::CIF_S1_S1_S1_86_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line214"));
}
void T2CIFT22025::CIF_S1_S1_S1_87_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line224"));
}
void T2CIFT22025::CIF_S1_S1_S1_88_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line234"));
}
void T2CIFT22025::CIF_S1_S1_S1_90_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line215"));
}
void T2CIFT22025::CIF_S1_S1_S1_92_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line235"));
}
void T2CIFT22025::CIF_S1_S1_S1_93_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line206"));
}
void T2CIFT22025::CIF_S1_S1_S1_94_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line216"));
}
void T2CIFT22025::CIF_S1_S1_S1_95_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line226"));
}
void T2CIFT22025::CIF_S1_S1_S1_96_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line236"));
}
void T2CIFT22025::CIF_S1_S1_S1_98_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line217"));
}
void T2CIFT22025::CIF_S1_S1_S1_99_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line227"));
}
void T2CIFT22025::CIF_S1_S1_S1_100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line237"));
}
void T2CIFT22025::CIF_S1_S1_S1_101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line208"));
}
void T2CIFT22025::CIF_S1_S1_S1_102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line218"));
}
void T2CIFT22025::CIF_S1_S1_S1_103_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line228"));
}
void T2CIFT22025::CIF_S1_S1_S1_104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line238"));
}
void T2CIFT22025::CIF_S1_S1_S1_105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line209"));
}
void T2CIFT22025::CIF_S1_S1_S1_106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line219"));
}
void T2CIFT22025::CIF_S1_S1_S1_107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line229"));
}
void T2CIFT22025::CIF_S1_S1_S1_108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line239"));
}
void T2CIFT22025::CIF_S1_S1_S1_1081_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line249"));
}
void T2CIFT22025::CIF_S1_S1_S1Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line250"));
}
void T2CIFT22025::CIF_S1_S1_S1Line251_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line251"));
}
void T2CIFT22025::CIF_S1_S1_S1Line252_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line252"));
}
void T2CIFT22025::CIF_S1_S1_S1Line253_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line253"));
}
void T2CIFT22025::CIF_S1_S1_S1Line254_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line254"));
}
void T2CIFT22025::CIF_S1_S1_S1_1082_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line248"));
}
void T2CIFT22025::CIF_S1_S1_S1_109_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line210"));
}
void T2CIFT22025::CIF_S1_S1_S1_110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line220"));
}
void T2CIFT22025::CIF_S1_S1_S1_111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line230"));
}
void T2CIFT22025::CIF_S1_S1_S1_112_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_112"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line290"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add1_S1_113_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_113"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add1_S1_114_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line290"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line291"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add2_S1_1132_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_115"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add2_S1_1142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line291"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line292"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add3_S1_117_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_117"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add3_S1_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line292"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line293"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add4_S1_119_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_119"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add4_S1_120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line293"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line294"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add5_S1_121_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_121"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add5_S1_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line294"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S1_2", "S1L605_CEWS"))), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add6_S1L605_CEWS_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_2", "S1L605_CEWS"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add6_S1L295_CEWS_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1L295_CEWS"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S1_2", "S1L605_CRHP"))), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add7_S1L605_CRHP_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_2", "S1L605_CRHP"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add7_S1L295_CRHP_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1L295_CRHP"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S1_2", "S1L605_CERS"))), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add8_S1L605_CERS_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_2", "S1L605_CERS"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add8_S1L295_CERS_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1L295_CERS"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S1_2", "S1L605_CEBA"))), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add9_S1L605_CEBA_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_2", "S1L605_CEBA"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add9_S1L295_CEBA_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1L295_CEBA"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add10_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("S1_2", "S1L605_Prov"))), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add10_S1L605_Prov_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_2", "S1L605_Prov"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add10_S1L295_Prov_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1L295_Prov"));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add11_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_2", "S1Line295NCExp"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add11_S1L605_rent_ProcessScript(ExecutionContext& ctx) {
  // The row's fixed description runs to 66 characters and line 605 holds 60:
  // written whole it would stop the filing of every return that has the row,
  // and the preparer could do nothing about it, so it is cut to the line.
  constexpr std::string_view kDescription = "Non - compliant short - term rentals expenses deducted from income";
  constexpr std::size_t kLine605Length = 60;
  answerText(ctx, std::string(kDescription.substr(0, kLine605Length)));
}
void T2CIFT22025::CIF_S1_S1_S1Add_S1Add11_S1L295_rent_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line295NCExp"));
}
void T2CIFT22025::CIF_S1_S1_S1_296_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.ToDecimalBool(ctx.GetValueBool("S1_2", "L605Cond")), 0));
}
void T2CIFT22025::CIF_S1_S1_S1_296_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_2", "S1Line296"));
}
void T2CIFT22025::CIF_S1_S1_S1_123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_123"));
}
void T2CIFT22025::CIF_S1_S1_S1_124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line401"));
}
void T2CIFT22025::CIF_S1_S1_S1_125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line406"));
}
void T2CIFT22025::CIF_S1_S1_S1_126_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line411"));
}
void T2CIFT22025::CIF_S1_S1_S1_127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line499"));
}
void T2CIFT22025::CIF_S1_S1_S1_128_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line402"));
}
void T2CIFT22025::CIF_S1_S1_S1_129_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "Section2012"));
}
void T2CIFT22025::CIF_S1_S1_S1_130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line413"));
}
void T2CIFT22025::CIF_S1_S1_S1_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1CCA"));
}
void T2CIFT22025::CIF_S1_S1_S1_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line408"));
}
void T2CIFT22025::CIF_S1_S1_S1_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1LessReserves"));
}
void T2CIFT22025::CIF_S1_S1_S1_134_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line404"));
}
void T2CIFT22025::CIF_S1_S1_S1_135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line409"));
}
void T2CIFT22025::CIF_S1_S1_S1_136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line416"));
}
void T2CIFT22025::CIF_S1_S1_S1_138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line410"));
}
void T2CIFT22025::CIF_S1_S1_S1_139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line417"));
}
void T2CIFT22025::CIF_S1_S1_S1Line418_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1Line418"));
}
void T2CIFT22025::CIF_S1_S1_S1_140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line300"));
}
void T2CIFT22025::CIF_S1_S1_S1_141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line306"));
}
void T2CIFT22025::CIF_S1_S1_S1_142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line312"));
}
void T2CIFT22025::CIF_S1_S1_S1_143_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line341"));
}
void T2CIFT22025::CIF_S1_S1_S1_144_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line301"));
}
void T2CIFT22025::CIF_S1_S1_S1_145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line307"));
}
void T2CIFT22025::CIF_S1_S1_S1_146_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line313"));
}
void T2CIFT22025::CIF_S1_S1_S1_147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line342"));
}
void T2CIFT22025::CIF_S1_S1_S1_148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line302"));
}
void T2CIFT22025::CIF_S1_S1_S1_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line314"));
}
void T2CIFT22025::CIF_S1_S1_S1_152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line303"));
}
void T2CIFT22025::CIF_S1_S1_S1_153_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line309"));
}
void T2CIFT22025::CIF_S1_S1_S1_154_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line315"));
}
void T2CIFT22025::CIF_S1_S1_S1_155_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line344"));
}
void T2CIFT22025::CIF_S1_S1_S1_156_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line304"));
}
void T2CIFT22025::CIF_S1_S1_S1_157_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line310"));
}
void T2CIFT22025::CIF_S1_S1_S1_158_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line316"));
}
void T2CIFT22025::CIF_S1_S1_S1_159_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line345"));
}
void T2CIFT22025::CIF_S1_S1_S1_160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line348"));
}
void T2CIFT22025::CIF_S1_S1_S1_1601_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line349"));
}
void T2CIFT22025::CIF_S1_S1_S1Line350_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line350"));
}
void T2CIFT22025::CIF_S1_S1_S1_161_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line311"));
}
void T2CIFT22025::CIF_S1_S1_S1_162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line340"));
}
void T2CIFT22025::CIF_S1_S1_S1_163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line347"));
}
void T2CIFT22025::CIF_S1_S1_S1_164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1", "S1_164"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_3", "S1Line390"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded1_S1_113_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_165"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded1_S1_114_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line390"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_3", "S1Line391"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded2_S1_1137_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_167"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded2_S1_1147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line391"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_3", "S1Line392"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded3_S1_1173_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_169"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded3_S1_1183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line392"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_3", "S1Line393"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded4_S1_1194_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1", "S1_171"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded4_S1_1204_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line393"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetValue("S1_3", "S1Line394"), 0));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded5_S1_121_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S1_3", "S1Line704"));
}
void T2CIFT22025::CIF_S1_S1_S1Ded_S1Ded5_S1_122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line394"));
}
void T2CIFT22025::CIF_S1_S1_S1_396_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S1_3", "S1Line396"));
}
void T2CIFT22025::CIF_S2_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "IncludeT2S2"));
}
void T2CIFT22025::CIF_S2_S2_S2_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2_1"));
}
void T2CIFT22025::CIF_S2_S2_S2_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S2", "S2_2"));
}
void T2CIFT22025::CIF_S2_S2_S2_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2_3"));
}
void T2CIFT22025::CIF_S2_S2_S2Line239_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line239"));
}
void T2CIFT22025::CIF_S2_S2_S2Line240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line240"));
}
void T2CIFT22025::CIF_S2_S2_S2Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line250"));
}
void T2CIFT22025::CIF_S2_S2_S2Line210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line210"));
}
void T2CIFT22025::CIF_S2_S2_S2Line255_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line255"));
}
void T2CIFT22025::CIF_S2_S2_Charities_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "Charities"));
}
void T2CIFT22025::CIF_S2_S2_S2Line280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2", "S2Line280"));
}
void T2CIFT22025::CIF_S2_S2_S2CGains_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2CGains"));
}
void T2CIFT22025::CIF_S2_S2_S2Line227_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line227"));
}
void T2CIFT22025::CIF_S2_S2_S2Line230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line230"));
}
void T2CIFT22025::CIF_S2_S2_S2Line235_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line235"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line262_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line262"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line263_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line263"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line265_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_2", "S2Line265"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line439_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line439"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line440"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line450"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line410_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line410"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line455"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Cultural_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Cultural"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line480"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line539_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line539"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line540_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line540"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line550_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line550"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line520"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line555_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line555"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Ecological_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Ecological"));
}
void T2CIFT22025::CIF_S2_S2_2_S2Line580_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_3", "S2Line580"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line639_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line639"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line640_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line640"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line650_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line650"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line602_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line602"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line601_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line601"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line600"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line610_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line610"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line655_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line655"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Medicines_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Medicines"));
}
void T2CIFT22025::CIF_S2_S2_4_S2Line680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S2_4", "S2Line680"));
}
