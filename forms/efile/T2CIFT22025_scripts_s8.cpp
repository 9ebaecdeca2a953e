// CIF scripts of Schedule 8 (form 008) and its supplement: the schedule's
// answers, the immediate expensing allocation rows and the class rows once per
// copy of the schedule, and the clean energy rows once per supplement copy.
#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

namespace cif_s8_scripts {

// Line 212: the class's rate in percent as a fraction of 1 with 2 decimals,
// or "NA" for a rate of 0 (the page's "NA" or a blank rate reads as 0).
std::string rateText(ExecutionContext& ctx, std::string_view percent) {
  const morvane::Decimal fraction = ctx.Divide(ctx.Value(percent), 100.0);
  if (ctx.equals(fraction, 0.0)) return "NA";
  return ctx.String(fraction, 2);
}

}  // namespace cif_s8_scripts

using namespace cif_s8_scripts;

// Schedule 8 is filed when its inclusion flag is set.
void T2CIFT22025::CIF_S8_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "IncludeT2S8"));
}

// Form number, text line and the answers to lines 101 and 105, which the page
// sets on its first copy: read in the copy the walk stands at, the first (a
// plain read of a form of several copies answers its last copy); line 125
// of the first copy by number.
void T2CIFT22025::CIF_S8_S8_S8_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_1"));
}
void T2CIFT22025::CIF_S8_S8_S8_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "S8_2"));
}
void T2CIFT22025::CIF_S8_S8_S8_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_5"));
}
void T2CIFT22025::CIF_S8_S8_S8Line105_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8Line105"));
}

// Allocation of the immediate expensing limit, when the return reports it:
// once per copy of the schedule, a row when it has both a name and a number.
void T2CIFT22025::CIF_S8_S8_EPOP_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetValueBool("T2_1", "EPOPReport"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_PostScript(ExecutionContext& ctx) { answerFlag(ctx, copyExists(ctx, "S8")); }
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid1"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP1_EPOPRowValid1_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid1"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP1_S8Line110_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_1"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP1_S8Line115_1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_1"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP1_S8Line120_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_1"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid2"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP2_EPOPRowValid2_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid2"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP2_S8Line110_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_2"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP2_S8Line115_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_2"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP2_S8Line120_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_2"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid3"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP3_EPOPRowValid3_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid3"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP3_S8Line110_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_3"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP3_S8Line115_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_3"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP3_S8Line120_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_3"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid4"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP4_EPOPRowValid4_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid4"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP4_S8Line110_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_4"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP4_S8Line115_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_4"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP4_S8Line120_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_4"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid5"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP5_EPOPRowValid5_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid5"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP5_S8Line110_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_5"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP5_S8Line115_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_5"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP5_S8Line120_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_5"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid6"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP6_EPOPRowValid6_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid6"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP6_S8Line110_6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_6"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP6_S8Line115_6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_6"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP6_S8Line120_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_6"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid7"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP7_EPOPRowValid7_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid7"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP7_S8Line110_7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_7"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP7_S8Line115_7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_7"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP7_S8Line120_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_7"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid8"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP8_EPOPRowValid8_ProcessScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8_0", "EPOPRowValid8"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP8_S8Line110_8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line110_8"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP8_S8Line115_8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8_0", "S8Line115_8"));
}
void T2CIFT22025::CIF_S8_S8_EPOP_EPOP8_S8Line120_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_0", "S8Line120_8"));
}
void T2CIFT22025::CIF_S8_S8_S8Line125_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetValue("S8_0", 0.0, "S8Line125"));
}

// Class rows, once per copy of the schedule; a row is filed when it has a
// class (the class text answers for the row).
void T2CIFT22025::CIF_S8_S8_CCAD_PostScript(ExecutionContext& ctx) { answerFlag(ctx, copyExists(ctx, "S8")); }
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_10_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_10"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_11_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAClass1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAUCC1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAAddition1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_DIEP1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAAdjustment1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_221_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_222_1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAProceeds1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_DIEP_POD1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_L2361_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2361"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_L2381_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2381"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCA_AII1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCAHalfYear1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_20_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_20"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_CCARate1_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate1")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_23_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_23"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_24_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_24"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_S8_25_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_25"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD1_UCC1_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC1"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_28_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_28"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_11_2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAClass2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAUCC2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAAddition2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_DIEP2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAAdjustment2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_221_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_222_2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAProceeds2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_DIEP_POD2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_L2362_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2362"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_L2382_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2382"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCA_AII2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCAHalfYear2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_38_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_38"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_CCARate2_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate2")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_41_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_41"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_42_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_42"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_S8_43_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_43"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD2_UCC2_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC2"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_46_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_46"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_11_3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAClass3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAUCC3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAAddition3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_DIEP3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAAdjustment3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_221_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_222_3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAProceeds3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_DIEP_POD3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_L2363_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2363"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_L2383_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2383"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCA_AII3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCAHalfYear3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_56_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_56"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_CCARate3_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate3")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_59_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_59"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_60_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_60"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_S8_61_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_61"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD3_UCC3_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC3"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_64_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_64"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_11_4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAClass4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAUCC4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAAddition4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_DIEP4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAAdjustment4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_221_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_222_4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAProceeds4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_DIEP_POD4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_L2364_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2364"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_L2384_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2384"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCA_AII4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCAHalfYear4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_74_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_74"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_CCARate4_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate4")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_77_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_77"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_78_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_78"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_S8_79_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_79"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD4_UCC4_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC4"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_82_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_82"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_11_5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAClass5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAUCC5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAAddition5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_DIEP5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAAdjustment5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_221_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_222_5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAProceeds5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_DIEP_POD5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_L2365_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2365"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_L2385_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2385"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCA_AII5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCAHalfYear5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_92_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_92"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_CCARate5_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate5")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_95_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_95"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_96_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_96"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_S8_97_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_97"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD5_UCC5_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC5"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_100_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_100"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_11_6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAClass6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAUCC6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAAddition6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_DIEP6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAAdjustment6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_221_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_222_6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAProceeds6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_DIEP_POD6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_L2366_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2366"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_L2386_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2386"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCA_AII6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCAHalfYear6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_110"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_CCARate6_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate6")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_113_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_113"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_114_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_114"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_S8_115_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_115"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD6_UCC6_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC6"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_118_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_118"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_11_7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAClass7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAUCC7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAAddition7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_DIEP7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAAdjustment7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_221_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_222_7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAProceeds7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_DIEP_POD7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_L2367_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2367"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_L2387_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2387"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCA_AII7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCAHalfYear7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_128_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_128"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_CCARate7_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate7")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_131"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_132"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_S8_133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_133"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD7_UCC7_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC7"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_PreScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "S8_136"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_11_8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAClass8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8", "CCAClass8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAUCC8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAUCC8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAAddition8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAddition8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_DIEP8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAAdjustment8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAAdjustment8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_221_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_221_8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_222_8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_222_8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAProceeds8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCAProceeds8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_DIEP_POD8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_DIEP_POD8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_L2368_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2368"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_L2388_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_L2388"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCA_AII8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8", "CCA_AII8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCAHalfYear8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "CCAHalfYear8"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_146_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_146"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_CCARate8_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, rateText(ctx, ctx.GetRelatedValueStr("S8_2", "CCARate8")));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_149_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_149"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_150"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_S8_151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "S8_151"));
}
void T2CIFT22025::CIF_S8_S8_CCAD_CCAD8_UCC8_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8_2", "UCC8"));
}

// The supplement: once per copy (one per class 43.1 or 43.2 with additions),
// filed when the copy is valid; a row is filed when it has a row number.
void T2CIFT22025::CIF_S8Sup_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.GetRelatedValueBool("S8Sup", "ValidS8Sup"));
}
void T2CIFT22025::CIF_S8Sup_PostScript(ExecutionContext& ctx) { answerFlag(ctx, copyExists(ctx, "S8Sup")); }
void T2CIFT22025::CIF_S8Sup_Row1_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3001"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row1_S8Line3001_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3001"));
}
void T2CIFT22025::CIF_S8Sup_Row1_S8Line3011_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3011"));
}
void T2CIFT22025::CIF_S8Sup_Row1_S8Line3021_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3021"));
}
void T2CIFT22025::CIF_S8Sup_Row1_S8Line3031_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3031"));
}
void T2CIFT22025::CIF_S8Sup_Row2_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3002"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row2_S8Line3002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3002"));
}
void T2CIFT22025::CIF_S8Sup_Row2_S8Line3012_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3012"));
}
void T2CIFT22025::CIF_S8Sup_Row2_S8Line3022_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3022"));
}
void T2CIFT22025::CIF_S8Sup_Row2_S8Line3032_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3032"));
}
void T2CIFT22025::CIF_S8Sup_Row3_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3003"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row3_S8Line3003_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3003"));
}
void T2CIFT22025::CIF_S8Sup_Row3_S8Line3013_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3013"));
}
void T2CIFT22025::CIF_S8Sup_Row3_S8Line3023_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3023"));
}
void T2CIFT22025::CIF_S8Sup_Row3_S8Line3033_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3033"));
}
void T2CIFT22025::CIF_S8Sup_Row4_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3004"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row4_S8Line3004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3004"));
}
void T2CIFT22025::CIF_S8Sup_Row4_S8Line3014_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3014"));
}
void T2CIFT22025::CIF_S8Sup_Row4_S8Line3024_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3024"));
}
void T2CIFT22025::CIF_S8Sup_Row4_S8Line3034_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3034"));
}
void T2CIFT22025::CIF_S8Sup_Row5_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3005"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row5_S8Line3005_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3005"));
}
void T2CIFT22025::CIF_S8Sup_Row5_S8Line3015_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3015"));
}
void T2CIFT22025::CIF_S8Sup_Row5_S8Line3025_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3025"));
}
void T2CIFT22025::CIF_S8Sup_Row5_S8Line3035_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3035"));
}
void T2CIFT22025::CIF_S8Sup_Row6_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3006"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row6_S8Line3006_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3006"));
}
void T2CIFT22025::CIF_S8Sup_Row6_S8Line3016_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3016"));
}
void T2CIFT22025::CIF_S8Sup_Row6_S8Line3026_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3026"));
}
void T2CIFT22025::CIF_S8Sup_Row6_S8Line3036_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3036"));
}
void T2CIFT22025::CIF_S8Sup_Row7_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3007"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row7_S8Line3007_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3007"));
}
void T2CIFT22025::CIF_S8Sup_Row7_S8Line3017_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3017"));
}
void T2CIFT22025::CIF_S8Sup_Row7_S8Line3027_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3027"));
}
void T2CIFT22025::CIF_S8Sup_Row7_S8Line3037_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3037"));
}
void T2CIFT22025::CIF_S8Sup_Row8_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3008"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row8_S8Line3008_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3008"));
}
void T2CIFT22025::CIF_S8Sup_Row8_S8Line3018_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3018"));
}
void T2CIFT22025::CIF_S8Sup_Row8_S8Line3028_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3028"));
}
void T2CIFT22025::CIF_S8Sup_Row8_S8Line3038_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3038"));
}
void T2CIFT22025::CIF_S8Sup_Row9_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line3009"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row9_S8Line3009_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3009"));
}
void T2CIFT22025::CIF_S8Sup_Row9_S8Line3019_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3019"));
}
void T2CIFT22025::CIF_S8Sup_Row9_S8Line3029_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line3029"));
}
void T2CIFT22025::CIF_S8Sup_Row9_S8Line3039_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line3039"));
}
void T2CIFT22025::CIF_S8Sup_Row10_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30010"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row10_S8Line30010_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30010"));
}
void T2CIFT22025::CIF_S8Sup_Row10_S8Line30110_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30110"));
}
void T2CIFT22025::CIF_S8Sup_Row10_S8Line30210_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30210"));
}
void T2CIFT22025::CIF_S8Sup_Row10_S8Line30310_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30310"));
}
void T2CIFT22025::CIF_S8Sup_Row11_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30011"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row11_S8Line30011_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30011"));
}
void T2CIFT22025::CIF_S8Sup_Row11_S8Line30111_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30111"));
}
void T2CIFT22025::CIF_S8Sup_Row11_S8Line30211_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30211"));
}
void T2CIFT22025::CIF_S8Sup_Row11_S8Line30311_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30311"));
}
void T2CIFT22025::CIF_S8Sup_Row12_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30012"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row12_S8Line30012_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30012"));
}
void T2CIFT22025::CIF_S8Sup_Row12_S8Line30112_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30112"));
}
void T2CIFT22025::CIF_S8Sup_Row12_S8Line30212_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30212"));
}
void T2CIFT22025::CIF_S8Sup_Row12_S8Line30312_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30312"));
}
void T2CIFT22025::CIF_S8Sup_Row13_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30013"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row13_S8Line30013_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30013"));
}
void T2CIFT22025::CIF_S8Sup_Row13_S8Line30113_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30113"));
}
void T2CIFT22025::CIF_S8Sup_Row13_S8Line30213_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30213"));
}
void T2CIFT22025::CIF_S8Sup_Row13_S8Line30313_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30313"));
}
void T2CIFT22025::CIF_S8Sup_Row14_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30014"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row14_S8Line30014_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30014"));
}
void T2CIFT22025::CIF_S8Sup_Row14_S8Line30114_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30114"));
}
void T2CIFT22025::CIF_S8Sup_Row14_S8Line30214_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30214"));
}
void T2CIFT22025::CIF_S8Sup_Row14_S8Line30314_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30314"));
}
void T2CIFT22025::CIF_S8Sup_Row15_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.gt(ctx.GetRelatedValue("S8Sup", "S8Line30015"), 0.0));
}
void T2CIFT22025::CIF_S8Sup_Row15_S8Line30015_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30015"));
}
void T2CIFT22025::CIF_S8Sup_Row15_S8Line3015_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30115"));
}
void T2CIFT22025::CIF_S8Sup_Row15_S8Line30215_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, ctx.GetRelatedValueStr("S8Sup", "S8Line30215"));
}
void T2CIFT22025::CIF_S8Sup_Row15_S8Line30315_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("S8Sup", "S8Line30315"));
}
