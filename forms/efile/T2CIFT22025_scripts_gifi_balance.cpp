// CIF scripts of the GIFI balance sheet (form 100), whose contra-asset and
// dividend lines are filed negated, and of the GIFI summary (form 140).
#include <string>

#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

namespace cif_gifi_balance_scripts {

// The notes to the statements, left out where the filing asks for none
// (system value "T2BCR" of 1).
std::string gifiNotes(ExecutionContext& ctx) {
  if (ctx.equals(ctx.GetSystemValue("T2BCR"), 1.0)) return "";
  return ctx.GetValueStr("Notes", "gifiNotes");
}

// Line 9970 of the summary: the sum over all statements when two or more are
// filed; with one, its own form 125 carries the line.
morvane::Decimal netIncomeOfAllStatements(ExecutionContext& ctx) {
  if (!ctx.GetValueBool("ID", "ValidG125SeqCond")) return ctx.ToDecimal(0.0);
  return ctx.GetValue("G140", "G140_G9970");
}

// Line 9998 of the summary: summed over the statements when two or more are
// filed, else the one statement's own total.
morvane::Decimal otherComprehensiveIncome(ExecutionContext& ctx) {
  if (ctx.GetValueBool("ID", "ValidG125SeqCond")) return ctx.GetValue("G140", "G140_G9998");
  return ctx.GetValue("G9998", "G9998_G9998");
}

}  // namespace cif_gifi_balance_scripts

using namespace cif_gifi_balance_scripts;

// Form 100 is filed in every return (its reporting flag always holds 1).
void T2CIFT22025::CIF_G100_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100Reporting"));
}

// Current assets, when the current-assets workchart is in the return; the
// allowances for doubtful accounts are filed negated.
void T2CIFT22025::CIF_G100_CurrentAssets_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G1599")); }
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1000_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1000"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1001_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1001"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1002"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1003_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1003"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1004"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1005_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1005"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1006_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1006"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1007_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1007"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1060_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1060"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1061_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G1599", "G1599_1061")));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1062_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1062"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1063_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G1599", "G1599_1063")));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1064_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1064"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1065_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G1599", "G1599_1065")));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1066_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1066"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1067_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1067"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1068_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1068"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1069_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1069"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1070_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G1599", "G1599_1070")));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1071_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1071"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1072_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G1599", "G1599_1072")));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1073_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1073"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1120"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1121"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1122_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1122"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1123_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1123"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1124_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1124"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1125"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1126_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1126"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1127_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1127"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1180"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1181_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1181"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1182"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1183"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1184_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1184"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1185_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1185"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1186_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1186"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1187_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599", "G1599_1187"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1240"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1241_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1241"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1242_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1242"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1243_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1243"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1244_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1244"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1300"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1301_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1301"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1302_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1302"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1303_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1303"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1360"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1380_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1380"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1400"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1401_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1401"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1402_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1402"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1403_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1403"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1460"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1480"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1481_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1481"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1482_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1482"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1483_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1483"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1484_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1484"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1485_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1485"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1486_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1486"));
}
void T2CIFT22025::CIF_G100_CurrentAssets_G1599_EDI_1599_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G1599_1", "G1599_1599"));
}

// Tangible capital assets, when their workchart is in the return; the
// accumulated amortization lines are filed negated.
void T2CIFT22025::CIF_G100_G2008_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G2008")); }
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1600"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1601_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1601"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1620"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1622_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1622"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1624_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1624"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1626_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1626"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1628_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1628"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1630_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1630"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1632_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008", "G2008_1632"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1680"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1682_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1682"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1684_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1684"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1740"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1742_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1742"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1744_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1744"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1746_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1746"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1748_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1748"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1750_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1750"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1752_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1752"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1754_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1754"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1756_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1756"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1758_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1758"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1760_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1760"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1762_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1762"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1764_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1764"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1766_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1766"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1768_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1768"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1770_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1770"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1772_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1772"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1774_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1774"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1776_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1776"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1778_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1778"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1780_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1780"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1782_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1782"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1783_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1783"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1785_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1785"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1787_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_1", "G2008_1787"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1900_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1900"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1902_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1902"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1904_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1904"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1906_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1906"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1908_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1908"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1910_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1910"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1912_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1912"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1914_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1914"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1916_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1916"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1918_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1918"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1920_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1920"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_1921_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_1921"));
}
void T2CIFT22025::CIF_G100_G2008_TangibleAssets_G2008_EDI_2008_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2008_2", "G2008_2008"));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1602_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1602")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1621_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1621")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1623_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1623")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1625_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1625")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1627_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1627")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1629_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1629")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1631_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1631")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1633_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008", "G2008_1633")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1681_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1681")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1683_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1683")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1741_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1741")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1743_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1743")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1745_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1745")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1747_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1747")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1749_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1749")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1751_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1751")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1753_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1753")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1755_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1755")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1757_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1757")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1759_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1759")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1761_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1761")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1763_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1763")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1765_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1765")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1767_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1767")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1769_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1769")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1771_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1771")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1773_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1773")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1775_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1775")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1777_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1777")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1779_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1779")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1781_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1781")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1784_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1784")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1786_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1786")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1788_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_1", "G2008_1788")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1901_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1901")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1903_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1903")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1905_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1905")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1907_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1907")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1909_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1909")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1911_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1911")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1913_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1913")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1915_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1915")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1917_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1917")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1919_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1919")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_1922_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_1922")));
}
void T2CIFT22025::CIF_G100_G2008_Depreciaton_Tangible_G2008_EDI_2009_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2008_2", "G2008_2009")));
}

// Intangible capital assets; the accumulated amortization lines are filed negated.
void T2CIFT22025::CIF_G100_G2178_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G2178")); }
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2010_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2010"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2012_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2012"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2014_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2014"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2016_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2016"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2018_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2018"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2020_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2020"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2022_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2022"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2024_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2024"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2026_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2026"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2070_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2070"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2072_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2072"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2074_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2074"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2076_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2076"));
}
void T2CIFT22025::CIF_G100_G2178_IntangibleAssets_G2178_EDI_2178_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2178", "G2178_2178"));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2011_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2011")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2013_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2013")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2015_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2015")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2017_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2017")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2019_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2019")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2021_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2021")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2023_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2023")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2025_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2025")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2027_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2027")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2071_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2071")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2073_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2073")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2075_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2075")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2077_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2077")));
}
void T2CIFT22025::CIF_G100_G2178_Depreciation_Intangible_G2178_EDI_2179_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G2178", "G2178_2179")));
}

// Long-term assets.
void T2CIFT22025::CIF_G100_LongtermAssets_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G2589")); }
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2180"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2181_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2181"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2182_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2182"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2183_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2183"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2190_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2190"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2200"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2220"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2240"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2241_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2241"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2242_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2242"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2243_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2243"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2244_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2244"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2245_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2245"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2246_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2246"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2247_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2247"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2248_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2248"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2249_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2249"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2250"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2280"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2300"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2301_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2301"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2302_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2302"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2303_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2303"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2304_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2304"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2305_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2305"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2306_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2306"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2307_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2307"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2308_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2308"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2309_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2309"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2310_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2310"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2311_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2311"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2360"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2361_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2361"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2362_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2362"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2363_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2363"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2364_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2364"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2420_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2420"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2421_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2421"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2422_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2422"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2423_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2423"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2424_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2424"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2425_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2425"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2426_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2426"));
}
void T2CIFT22025::CIF_G100_LongtermAssets_G2589_EDI_2427_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G2589", "G2589_2427"));
}

// Assets held in trust, with the form.
void T2CIFT22025::CIF_G100_Assets_Trust_G100_EDI_2590_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_2590"));
}

// Current liabilities.
void T2CIFT22025::CIF_G100_CurrentLiabilities_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G3139")); }
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2600"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2620"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2621_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2621"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2622_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2622"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2623_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2623"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2624_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2624"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2625_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2625"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2626_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2626"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2627_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2627"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2628_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2628"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2629_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2629"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2630_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2630"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2680"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2700"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2701_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2701"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2702_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2702"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2703_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2703"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2704_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2704"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2705_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2705"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2706_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2706"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2707_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2707"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2770_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2770"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2780_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2780"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2781_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2781"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2782_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2782"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2783_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2783"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2840_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2840"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2860_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2860"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2861_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2861"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2862_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2862"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2863_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2863"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2920_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2920"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2940_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2940"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2960_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2960"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2961_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2961"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2962_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2962"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2963_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2963"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2964_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2964"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2965_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2965"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G2966_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G2966"));
}
void T2CIFT22025::CIF_G100_CurrentLiabilities_G3139_EDI_G3139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3139", "G3139_G3139"));
}

// Long-term liabilities.
void T2CIFT22025::CIF_G100_LongtermLiabilities_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.IfForm("G3450"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3140"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3141"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3142"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3143_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3143"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3144_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3144"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3145_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3145"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3146_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3146"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3147_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3147"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3148_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3148"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3149"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3150"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3151"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3152"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3200"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3210"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3220"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3240"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3260_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3260"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3261_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3261"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3262_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3262"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3270_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3270"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3280"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3300"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3301_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3301"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3302_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3302"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3320_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3320"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3321_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3321"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3322_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3322"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3323_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3323"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3324_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3324"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3325_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3325"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3326_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3326"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3327_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3327"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3328_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3328"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3450"));
}
void T2CIFT22025::CIF_G100_LongtermLiabilities_G3450_G3263_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3450", "G3450_G3263"));
}

// Subordinated debt and amounts held in trust, with the form.
void T2CIFT22025::CIF_G100_Subordinated_Debt_G100_EDI_3460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_3460"));
}
void T2CIFT22025::CIF_G100_Liabilities_Trust_G100_EDI_3470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_3470"));
}

// Shareholder equity, then the balance-sheet totals of the summary page.
void T2CIFT22025::CIF_G100_ShareholderEquity_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G3620")); }
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3500"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3520"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3540_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3540"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3541_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3541"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3542_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3542"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3543_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3543"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3570_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3570"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3580_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3580"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3600"));
}
void T2CIFT22025::CIF_G100_ShareholderEquity_G3620_EDI_G3620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3620", "G3620_G3620"));
}
void T2CIFT22025::CIF_G100_G100_EDI_2599_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_2599"));
}
void T2CIFT22025::CIF_G100_G100_EDI_3499_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_3499"));
}
void T2CIFT22025::CIF_G100_G100_EDI_3640_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_3640"));
}
void T2CIFT22025::CIF_G100_G100_EDI_3849_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G100", "G100_3849"));
}

// Retained earnings; the dividends the page deducts are filed negated.
void T2CIFT22025::CIF_G100_RetainedEarnings_PreScript(ExecutionContext& ctx) { answerFlag(ctx, ctx.IfForm("G3849")); }
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3660_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3660"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3680_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3680"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3700_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G3849", "G3849_G3700")));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3701_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G3849", "G3849_G3701")));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3702_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetValue("G3849", "G3849_G3702")));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3720_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3720"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3740"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3741_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3741"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3742_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3742"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3743_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3743"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3744_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3744"));
}
void T2CIFT22025::CIF_G100_RetainedEarnings_G3849_EDI_3745_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G3849", "G3849_G3745"));
}
void T2CIFT22025::CIF_G100_GifiNotes_ProcessScript(ExecutionContext& ctx) { answerText(ctx, gifiNotes(ctx)); }

// Form 140 is filed when any of its amounts is not zero; its form number only
// when two or more income statements are filed.
void T2CIFT22025::CIF_G140_PreScript(ExecutionContext& ctx) { answerAmount(ctx, ctx.GetValue("G140", "PrintG140")); }
void T2CIFT22025::CIF_G140_G140Head_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("ID", "ValidG125SeqCond"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9970_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, netIncomeOfAllStatements(ctx));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9975_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9975"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9976_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9976"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9980_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9980"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9985_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9985"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9990_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9990"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9995_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9995"));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9998_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, otherComprehensiveIncome(ctx));
}
void T2CIFT22025::CIF_G140_G140_EDI_G9999_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("G140", "G140_G9999"));
}
