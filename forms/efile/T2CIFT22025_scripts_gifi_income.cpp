// CIF scripts of the GIFI income statement (form 125): one form per copy of
// the statement, each line read from that copy; closing inventory filed
// negated; farm totals or non-farm totals, whichever the copy has.
#include <string>

#include "efile/T2CIFT22025.h"
#include "efile/cif_answers.h"
#include "efile/cif_copies.h"

using morvane::ExecutionContext;
using namespace sabrenix::efile;

namespace cif_gifi_income_scripts {

// Two or more valid income statements: only then do the header lines name them.
bool statementsAreNumbered(ExecutionContext& ctx) { return ctx.GetValueBool("ID", "ValidG125SeqCond"); }

// Line 0003: the statement's sequence number in two characters ("03", "12").
std::string statementSequence(ExecutionContext& ctx) {
  if (!statementsAreNumbered(ctx)) return "";
  const morvane::Decimal sequence = ctx.GetRelatedValue("G125", "G125_Sequence");
  return ctx.FormatText(ctx.gt(sequence, 9.0) ? "{0}" : "0{0}", {sequence});
}

// Line 0001: the operating name, when the statements are numbered and it is given.
std::string operatingName(ExecutionContext& ctx) {
  const std::string name = ctx.GetRelatedValueStr("G125", "G125_OperatingName");
  if (!statementsAreNumbered(ctx) || ctx.IfBlank(name)) return "";
  return name;
}

// Line 0002: the description of the operation, when the statements are numbered.
std::string operationDescription(ExecutionContext& ctx) {
  if (!statementsAreNumbered(ctx)) return "";
  return ctx.GetRelatedValueStr("G125", "G125_Description");
}

}  // namespace cif_gifi_income_scripts

using namespace cif_gifi_income_scripts;

// One form 125 per copy of the statement, filed when the copy reports.
void T2CIFT22025::CIF_G125_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125Reporting"));
}
void T2CIFT22025::CIF_G125_PostScript(ExecutionContext& ctx) { answerFlag(ctx, copyExists(ctx, "G125")); }
void T2CIFT22025::CIF_G125_G125Seq_ProcessScript(ExecutionContext& ctx) { answerText(ctx, statementSequence(ctx)); }
void T2CIFT22025::CIF_G125_G125_OperatingName_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, operatingName(ctx));
}
void T2CIFT22025::CIF_G125_G125_Description_ProcessScript(ExecutionContext& ctx) {
  answerText(ctx, operationDescription(ctx));
}

// Revenue: the line totals of the slips the page adds where it keeps them.
void T2CIFT22025::CIF_G125_Revenue_G8299_8000_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8000"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8020_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8020"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8030_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8030"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8040_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8040"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8041_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8041"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8042_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8042"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8043_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8043"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8044_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8044"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8045_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8045"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8046_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8046"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8047_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8047"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8048_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8048"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8049_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8049"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8050_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8050"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8051_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8051"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8052_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8052"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8053_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8053"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8089_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8089"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8091_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8091total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8092_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8092"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8093_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8093"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8094_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8094total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8095_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8095"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8096_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8096total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8097_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8097"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_8100_EDI_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8100"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8101_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8101"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8102_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8102"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8103_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8103"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8120_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8120"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8121_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8121"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8140_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8140"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8141_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8141"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8142_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8142"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8150"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8160_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8160"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8161_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8161"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8162_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8162"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8163_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8163"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8164_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8164"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8165_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8165"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8166_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8166"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8210_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8210"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8211_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8211total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8212_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8212"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8220"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8221"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8222"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8223_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8223"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8224"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8230_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8230"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8231_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8231"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8232_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8232"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8233_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8233"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8234_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8234"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8235_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8235"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8236_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8236"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8237_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8237total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8238_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8238"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8239_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8239"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8240_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8240"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8241_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8241"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8242_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8242_Total"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8243_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8243"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8244_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8244"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8245_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8245"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8246_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8246"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8247_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8247"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8248_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8248"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8249_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8249"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8250_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8250"));
}
void T2CIFT22025::CIF_G125_Revenue_G8299_EDI_8090_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299", "G8299_8090total"));
}

// Cost of sales; the closing inventory lines are filed negated.
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8300_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8300"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8301_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8301"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8302_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8302"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8303_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8303"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8320_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8320"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8340_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8340"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8350_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8350"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8360_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8360"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8370_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8370"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8400_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8400"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8401_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8401"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8402_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8402"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8403_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8403"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8404_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8404"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8405_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8405"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8406_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8406"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8407_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8407"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8408_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8408"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8409_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8409"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8410_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8410"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8411_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8411"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8412_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8412"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8435_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8435"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8436_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8436"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8437_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8437"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8438_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8438"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8439_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8439"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8440_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8440"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8441_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8441"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8450_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8450"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8451_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8451"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8452_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8452"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8453_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8453"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8454_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8454"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8455_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8455"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8456_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8456"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8457_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8457"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8458_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8458"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8459_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8459"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8460_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8460"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8461_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8461"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8500_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetRelatedValue("G8518", "G8518_8500")));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8501_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetRelatedValue("G8518", "G8518_8501")));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8502_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetRelatedValue("G8518", "G8518_8502")));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8503_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.negate(ctx.GetRelatedValue("G8518", "G8518_8503")));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8518_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8518", "G8518_8518"));
}
void T2CIFT22025::CIF_G125_CostofSales_G8518_EDI_8519_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125_8519"));
}

// Operating expenses.
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8520"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8521_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8521"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8522_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8522total"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8523_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8523"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8524_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8524"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8570_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8570"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8571_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8571"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8590_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8590"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8610_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8610"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8611_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8611"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8620_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8620"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8621_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8621"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8622_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8622"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8623_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8623"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8650_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8650"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8670_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8670"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8690_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8690"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8691_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8691"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8710_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8710"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8711_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8711"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8712_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8712"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8713_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8713"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8714_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8714"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8715_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8715"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8716_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8716"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8717_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8717"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8740_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8740"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8741_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8741"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8742_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8742"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8760_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8760"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8761_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8761"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8762_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8762"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8763_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8763"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8764_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8764"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8790_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367", "G9367_8790"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8810_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8810"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8811_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8811"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8812_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8812"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8813_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8813"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8860_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8860"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8861_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8861"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8862_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8862"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8863_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8863"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8864_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8864"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8865_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8865"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8866_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8866"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8867_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8867"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8868_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8868"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8869_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8869"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8870_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8870"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8871_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8871"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8872_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8872"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8873_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8873"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8874_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8874"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8875_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8875"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8876_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8876"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8877_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8877"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8910_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8910"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8911_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8911"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8912_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8912"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8913_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8913"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8914_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8914"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8915_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8915"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8916_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8916"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8917_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8917"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8918_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8918"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8960_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8960"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8961_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8961"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8962_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8962"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8963_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8963"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_8964_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_8964"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9010_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_9010"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9011_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_9011"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9012_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_9012"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9013_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_9013"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9014_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_1", "G9367_9014"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9060_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9060"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9061_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9061"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9062_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9062"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9063_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9063"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9064_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9064"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9065_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9065"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9066_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9066"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9110_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9110"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9130_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9130"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9131_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9131"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9132_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9132"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9133_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9133"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9134_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9134"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9135_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9135"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9136_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9136"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9137_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9137"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9138_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9138"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9139_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9139"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9150_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9150"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9151_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9151"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9152_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9152"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9180_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9180"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9200_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9200"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9201_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9201"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9220_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9220"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9221_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9221"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9222_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9222"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9223_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9223"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9224_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9224"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9225_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9225"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9270_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9270"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9271_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9271"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9272_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9272"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9273_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9273"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9274_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9274"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9275_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9275"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9276_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9276"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9277_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9277"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9278_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9278"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9279_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9279"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9280_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9280"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9281_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9281"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9282_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9282"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9283_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9283"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9284_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9284"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9285_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9285"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9286_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9286"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9367_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9367_2", "G9367_9367"));
}

// Total revenue and total expenses, when the copy has no farming figures. The
// switch reads the copy being written: a plain read of a form of several
// copies answers its last copy, which would decide for every statement.
void T2CIFT22025::CIF_G125_OperatingExpenses_No_Farming_PreScript(ExecutionContext& ctx) {
  answerFlag(ctx, ctx.bang(ctx.GetRelatedValue("G125", "reportFarming")));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_No_Farming_G8299_EDI_8299_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G8299_1", "G8299_8299"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_No_Farming_G9367_EDI_9368_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125_9368"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_G9367_EDI_9369_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125_9369"));
}

// Farming revenue.
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9370_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9370"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9371_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9371"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9372_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9372"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9373_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9373"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9374_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9374"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9375_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9375"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9376_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9376"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9377_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9377"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9378_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9378"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9379_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9379"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9420_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9420"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9421_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9421"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9422_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9422"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9423_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9423"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9424_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9424"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9425_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9425"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9426_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9426"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9470_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9470"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9471_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9471"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9472_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9472"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9473_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9473"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9474_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9474"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9475_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9475"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9476_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9476"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9477_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9477"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9478_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9478"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9479_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9479"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9480_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9480"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9520_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9520"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9521_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9521"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9522_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9522"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9523_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9523"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9524_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659", "G9659_9524"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9540_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9540"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9541_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9541"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9542_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9542"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9544_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9544"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9545_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9545"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9546_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9546"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9570_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9570"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9571_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9571Total"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9572_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9572"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9573_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9573"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9600_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9600"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9601_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9601"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9602_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9602"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9603_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9603"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9604_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9604"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9605_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9605"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9606_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9606"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9607_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9607"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9608_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9608"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9609_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9609"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9610_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9610"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9611_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9611"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9612_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9612"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9613_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9613"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9614_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9614"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9615_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9615"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9616_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9616"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9617_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9617"));
}
void T2CIFT22025::CIF_G125_Revenue_Farming_G9659_EDI_9650_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9650"));
}

// Farming expenses; the farm totals first, when the copy has farming
// figures (the switch reads the copy being written, as above).
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_Report_Farming_PreScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "reportFarming"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_Report_Farming_G9898_EDI_9898_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9898"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_Report_Farming_G9659_EDI_9659_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9659_1", "G9659_9659"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9660_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9660"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9661_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9661"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9662_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9662"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9663_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9663"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9664_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9664"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9710_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9710"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9711_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9711"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9712_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9712"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9713_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9713"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9714_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9714"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9760_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9760"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9761_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9761"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9762_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9762"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9763_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9763"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9764_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9764"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9765_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898", "G9898_G9765"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9790_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9790"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9791_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9791"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9792_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9792"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9793_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9793"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9794_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9794"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9795_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9795"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9796_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9796"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9797_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9797"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9798_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9798"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9799_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9799"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9800_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9800"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9801_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9801"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9802_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9802"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9803_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9803"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9804_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9804"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9805_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9805"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9806_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9806"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9807_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9807"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9808_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9808"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9809_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9809"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9810_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9810"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9811_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9811"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9812_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9812"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9813_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9813"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9814_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9814"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9815_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9815"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9816_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9816"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9817_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9817"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9818_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9818"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9819_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9819"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9820_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9820"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9821_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9821"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9822_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9822"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9823_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9823"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9824_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9824"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9825_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9825"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9826_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9826"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9827_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9827"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9828_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9828"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9829_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9829"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9830_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9830"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9831_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9831"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9832_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9832"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9833_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9833"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9834_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9834"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9835_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9835"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9836_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9836"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9850_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9850"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9870_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9898_1", "G9898_G9870"));
}
void T2CIFT22025::CIF_G125_OperatingExpenses_Farming_G9898_EDI_9899_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125_9899"));
}
void T2CIFT22025::CIF_G125_G125_9970_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G125", "G125_9970"));
}

// Other comprehensive income.
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7000_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7000"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7002_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7002"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7004_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7004"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7006_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7006"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7008_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7008"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7010_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7010"));
}
void T2CIFT22025::CIF_G125_ComprehensiveIncome_G9998_EDI_G7020_ProcessScript(ExecutionContext& ctx) {
  answerAmount(ctx, ctx.GetRelatedValue("G9998", "G9998_G7020"));
}
