// CIF scripts of Schedule 101 (form 101), the opening balance sheet, and of
// Schedule 141 (form 141), the additional information on the statements.
#include <string_view>

#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

namespace cif_gifi_schedule_scripts {

// Line 099: the reservation answer, asked only when option 300 or 301 is chosen.
morvane::Decimal reservationAnswer(ExecutionContext& ctx) {
  const bool compiled = ctx.gt(ctx.ToDecimalBool(ctx.GetValueBool("S141", "S141_300")), 0.0);
  const bool reviewed = ctx.gt(ctx.ToDecimalBool(ctx.GetValueBool("S141", "S141_301")), 0.0);
  if (!compiled && !reviewed) return ctx.ToDecimal(0.0);
  return ctx.GetValue("S141", "S241Line0099");
}

// A question answered by a yes box and a no box: 1 yes, 2 no, 0 neither.
morvane::Decimal yesNoCode(ExecutionContext& ctx, std::string_view yesBox, std::string_view noBox) {
  if (ctx.GetValueBool("S141_2", yesBox)) return ctx.ToDecimal(1.0);
  return ctx.ToDecimal(ctx.GetValueBool("S141_2", noBox) ? 2.0 : 0.0);
}

}  // namespace cif_gifi_schedule_scripts

using namespace cif_gifi_schedule_scripts;

// Schedule 101 is filed when its amounts do not add up to zero; the
// accumulated amortization lines read the page's negated twins.
void T2CIFT22025::CIF_S101S_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "Include101S"));
}
void T2CIFT22025::CIF_S101S_S101S_S101S_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101S_1"));
}
void T2CIFT22025::CIF_S101S_S101S_S101S_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S101S", "S101S_2"));
}
void T2CIFT22025::CIF_S101S_S101S_S101S_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101S_3"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1000_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1000"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2600"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1060_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1060"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1061_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1061"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2620"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1120"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2680"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1180"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2700"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1240"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2780_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2780"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1300"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2860_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2860"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1400"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2920_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2920"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1480"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2960_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L2960"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1599_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1599"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3139"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1600"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1620"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3140"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1621_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1621"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3220"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1680"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3240"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1681_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1681"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1740"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3260_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3260"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3262_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3262"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3300"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1741_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1741"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3320_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3320"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1787_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1787"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3450"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1788_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1788"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1918_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1918"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1919_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1919"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3470"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1900_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L1900"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3499_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3499"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L1901_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L1901"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2008_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2008"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2009_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2009"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3500"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3520"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2010_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2010"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3540_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3540"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2011_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L2011"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3600"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2070_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2070"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3620"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2071_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "RepS101L2071"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2178"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3640_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3640"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2179_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2179"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2180"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3660_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3660"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3680"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2200"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3700"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2240"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L3740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S_1", "S101L3740"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2300"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2360"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2420_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2420"));
}
void T2CIFT22025::CIF_S101S_S101S_S101S_68_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101S_68"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2589_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2589"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2590_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2590"));
}
void T2CIFT22025::CIF_S101S_S101S_S101L2599_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S101S", "S101L2599"));
}

// Schedule 141 is filed with every return but a web return without a profile.
void T2CIFT22025::CIF_S141_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("S141", "S141Print")); }
void T2CIFT22025::CIF_S141_S141_S141_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S141_1"));
}
void T2CIFT22025::CIF_S141_S141_S141_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S141", "S141_2"));
}
void T2CIFT22025::CIF_S141_S141_S141_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S141_3"));
}
void T2CIFT22025::CIF_S141_S141_S141Line111_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S141Line111"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0095_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0095"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0097_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0097"));
}
void T2CIFT22025::CIF_S141_S141_S141_300_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141", "S141_300"));
}
void T2CIFT22025::CIF_S141_S141_S141_301_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141", "S141_301"));
}
void T2CIFT22025::CIF_S141_S141_S141_302_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141", "S141_302"));
}
void T2CIFT22025::CIF_S141_S141_S141_303_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141", "S141_303"));
}
void T2CIFT22025::CIF_S141_S141_S141_304_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141", "S141_304"));
}
void T2CIFT22025::CIF_S141_S141_S141_305_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S141", "S141_305"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0099_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, reservationAnswer(ctx));
}
void T2CIFT22025::CIF_S141_S141_S141_310_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141_2", "S141_310"));
}
void T2CIFT22025::CIF_S141_S141_S141_311_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141_2", "S141_311"));
}
void T2CIFT22025::CIF_S141_S141_S141_312_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141_2", "S141_312"));
}
void T2CIFT22025::CIF_S141_S141_S141_313_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("S141_2", "S141_313"));
}
void T2CIFT22025::CIF_S141_S141_S141_314_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetValueStr("S141_2", "S141_314"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0101"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0104_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0104"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0105"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0106_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0106"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0107_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0107"));
}
void T2CIFT22025::CIF_S141_S141_S241Line0108_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S241Line0108"));
}
void T2CIFT22025::CIF_S141_S141_S141Line200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141", "S141Line200"));
}
void T2CIFT22025::CIF_S141_S141_S141Line210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line210"));
}
void T2CIFT22025::CIF_S141_S141_S141Line211_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line211"));
}
void T2CIFT22025::CIF_S141_S141_S141Line215_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line215"));
}
void T2CIFT22025::CIF_S141_S141_S141Line216_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line216"));
}
void T2CIFT22025::CIF_S141_S141_S141Line220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line220"));
}
void T2CIFT22025::CIF_S141_S141_S141Line225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line225"));
}
void T2CIFT22025::CIF_S141_S141_S141Line230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line230"));
}
void T2CIFT22025::CIF_S141_S141_S141Line231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line231"));
}
void T2CIFT22025::CIF_S141_S141_S141Line235_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line235"));
}
void T2CIFT22025::CIF_S141_S141_S141Line236_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S141_2", "S141Line236"));
}
void T2CIFT22025::CIF_S141_S141_S141Line250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, yesNoCode(ctx, "S141250Y", "S141250N"));
}
void T2CIFT22025::CIF_S141_S141_S141Line255_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, yesNoCode(ctx, "S141255Y", "S141255N"));
}
void T2CIFT22025::CIF_S141_S141_S141Line260_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, yesNoCode(ctx, "S141260Y", "S141260N"));
}
void T2CIFT22025::CIF_S141_S141_S141Line265_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, yesNoCode(ctx, "S141265Y", "S141265N"));
}
