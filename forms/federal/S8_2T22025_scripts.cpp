// Scripts of Schedule 8's continuation page: the further columns of each
// class row (rows 1 and 2 of the first copy may show a class 14.1 pool), the
// choice between lines 211 and 224, the totals over the copies and the
// print flag.
#include "federal/S8_2T22025.h"
#include "federal/schedule8_scripts.h"
#include "frame/version_stamp.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Row 1 of the first copy shows the 7 % pool when it is in use, else the
// 5 % pool when that is; every other copy shows the class at its position.
Decimal firstRow(ExecutionContext& ctx, const Decimal& sevenPercentPool, const Decimal& fivePercentPool, const Decimal& claim) {
  if (ctx.CurrentMultiple() != 0) return claim;
  if (ctx.GetValueBool("S8_14_1", "ValidInst14_1")) return sevenPercentPool;
  if (ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per")) return fivePercentPool;
  return claim;
}
std::string firstRowText(ExecutionContext& ctx, const std::string& sevenPercentPool, const std::string& fivePercentPool,
                         const std::string& claim) {
  if (ctx.CurrentMultiple() != 0) return claim;
  if (ctx.GetValueBool("S8_14_1", "ValidInst14_1")) return sevenPercentPool;
  if (ctx.GetValueBool("S8_14_1", "ValidInst14_1_5Per")) return fivePercentPool;
  return claim;
}

// Row 2 of the first copy shows the 5 % pool when both pools are in use.
Decimal secondRow(ExecutionContext& ctx, const Decimal& fivePercentPool, const Decimal& claim) {
  if (ctx.CurrentMultiple() == 0 && ctx.GetValueBool("S8", "BothPer")) return fivePercentPool;
  return claim;
}
std::string secondRowText(ExecutionContext& ctx, const std::string& fivePercentPool, const std::string& claim) {
  if (ctx.CurrentMultiple() == 0 && ctx.GetValueBool("S8", "BothPer")) return fivePercentPool;
  return claim;
}

// Years ending by 20 November 2018 file the 50 % rule (line 211); later
// years the half-year adjustment (line 224). One of the two carries the
// row's amount, the other is 0.
Decimal byNovember2018(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.GetValueBool("S8", "Rep211or224") ? amount : Decimal::zero();
}
Decimal afterNovember2018(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.GetValueBool("S8", "Rep211or224") ? Decimal::zero() : amount;
}

// The workchart's rate text at a claim position as a whole number, "NA"
// unchanged, "" past the list.
std::string rateTextAt(ExecutionContext& ctx, const Decimal& claim) {
  const double copy = ctx.InstanceFromString(ctx.GetValueStr("S8Workchart", "ValidClaimS8"), claim);
  if (copy == -1) return "";
  const std::string rate = ctx.GetValueStr("S8Workchart", copy, "S8W_CCARate");
  return rate == "NA" ? rate : ctx.String(ctx.Value(rate), 0.0);
}

}  // namespace

// --- Class rows.

void S8_2T22025::S8_2_CCA_Col11_1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol17"}));
  ctx.Assign("S8_2", "CCA_Col11_1", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCA_Col11_2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol17"}));
  ctx.Assign("S8_2", "CCA_Col11_2", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCA_Col11__Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 0)), "S8W_FedCol17"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_CCA_Col12_1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol18"}));
  ctx.Assign("S8_2", "CCA_Col12_1", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCA_Col12_2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol18"}));
  ctx.Assign("S8_2", "CCA_Col12_2", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCA_Col12__Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 0)), "S8W_FedCol18"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_S8_20_Script(ExecutionContext& ctx) {
  const Decimal shown = afterNovember2018(ctx, firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"), ctx.GetValue("S8_14_1", "S8_14_1_FedCol8"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol19"})));
  ctx.Assign("S8_2", "S8_20", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_S8_38_Script(ExecutionContext& ctx) {
  const Decimal shown = afterNovember2018(ctx, secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCol8"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol19"})));
  ctx.Assign("S8_2", "S8_38", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_Column19_Script(ExecutionContext& ctx) {
  const Decimal shown = afterNovember2018(ctx, ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 20)), "S8W_FedCol19"}));
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_CCAHalfYear1_Script(ExecutionContext& ctx) {
  const Decimal shown = byNovember2018(ctx, firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_Fednetadditions"})));
  ctx.Assign("S8_2", "CCAHalfYear1", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCAHalfYear2_Script(ExecutionContext& ctx) {
  const Decimal shown = byNovember2018(ctx, secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_Fednetadditions"})));
  ctx.Assign("S8_2", "CCAHalfYear2", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_CCAHalfYear_Script(ExecutionContext& ctx) {
  const Decimal shown = byNovember2018(ctx, ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 0)), "S8W_Fednetadditions"}));
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_CCARate1_Script(ExecutionContext& ctx) {
  const std::string rate = firstRowText(ctx, ctx.GetValueStr("S8_14_1", "S8_14_1_seeFunctionField34"), ctx.GetValueStr("S8_14_1", "S8_14_1_CCARate5Per"), rateTextAt(ctx, schedule8::claimAt(ctx, 1)));
  ctx.AssignStr("S8_2", "CCARate1", ctx.CurrentMultiple(), rate);
}
void S8_2T22025::S8_2_CCARate2_Script(ExecutionContext& ctx) {
  const std::string rate = secondRowText(ctx, ctx.GetValueStr("S8_14_1", "S8_14_1_CCARate5Per"), rateTextAt(ctx, schedule8::claimAt(ctx, 2)));
  ctx.AssignStr("S8_2", "CCARate2", ctx.CurrentMultiple(), rate);
}
void S8_2T22025::S8_2_CCARate_Script(ExecutionContext& ctx) {
  const Decimal claim = schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 0));
  ctx.AssignStr("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), ctx.GetFunctionValueString("S8", "S8_ArgumentSTR", claim, "S8W_CCARate"));
}

void S8_2T22025::S8_2_S8_23_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Recapture"), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_Recapture"}));
  ctx.Assign("S8_2", "S8_23", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_S8_41_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_Recapture"}));
  ctx.Assign("S8_2", "S8_41", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_Recapture_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 23)), "S8W_Recapture"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_S8_24_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_Terminal"}));
  ctx.Assign("S8_2", "S8_24", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_S8_42_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_Terminal"}));
  ctx.Assign("S8_2", "S8_42", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_TerminalLoss_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 24)), "S8W_Terminal"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_S8_25_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_CCAAmount"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed5pER"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_CCAAmount"}));
  ctx.Assign("S8_2", "S8_25", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_S8_43_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCCAClaimed5pER"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_CCAAmount"}));
  ctx.Assign("S8_2", "S8_43", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_ClassCCA_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 25)), "S8W_CCAAmount"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8_2T22025::S8_2_UCC1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedUCCEnd"), ctx.GetValue("S8_14_1", "S8_14_1_FedUCCEnd5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedUCCEnd"}));
  ctx.Assign("S8_2", "UCC1", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_UCC2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedUCCEnd5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedUCCEnd"}));
  ctx.Assign("S8_2", "UCC2", ctx.CurrentMultiple(), shown);
}
void S8_2T22025::S8_2_UCC_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 0)), "S8W_FedUCCEnd"});
  ctx.Assign("S8_2", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

// --- Totals over the copies: each copy adds its rows to the previous copy's total.

void S8_2T22025::S8_2_S8_310_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCAUCC1"), ctx.GetValue("S8", "CCAUCC2"), ctx.GetValue("S8", "CCAUCC3"), ctx.GetValue("S8", "CCAUCC4"),
                                          ctx.GetValue("S8", "CCAUCC5"), ctx.GetValue("S8", "CCAUCC6"), ctx.GetValue("S8", "CCAUCC7"), ctx.GetValue("S8", "CCAUCC8")});
  ctx.Assign("S8_2", "S8_310", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_310")));
}

void S8_2T22025::S8_2_S8_311_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCAAddition1"), ctx.GetValue("S8", "CCAAddition2"), ctx.GetValue("S8", "CCAAddition3"), ctx.GetValue("S8", "CCAAddition4"),
                                          ctx.GetValue("S8", "CCAAddition5"), ctx.GetValue("S8", "CCAAddition6"), ctx.GetValue("S8", "CCAAddition7"), ctx.GetValue("S8", "CCAAddition8")});
  ctx.Assign("S8_2", "S8_311", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_311")));
}

void S8_2T22025::S8_2_S8_312_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCAAdjustment1"), ctx.GetValue("S8", "CCAAdjustment2"), ctx.GetValue("S8", "CCAAdjustment3"), ctx.GetValue("S8", "CCAAdjustment4"),
                                          ctx.GetValue("S8", "CCAAdjustment5"), ctx.GetValue("S8", "CCAAdjustment6"), ctx.GetValue("S8", "CCAAdjustment7"), ctx.GetValue("S8", "CCAAdjustment8")});
  ctx.Assign("S8_2", "S8_312", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_312")));
}

void S8_2T22025::S8_2_S8_313_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "CCAProceeds1"), ctx.GetValue("S8", "CCAProceeds2"), ctx.GetValue("S8", "CCAProceeds3"), ctx.GetValue("S8", "CCAProceeds4"),
                                          ctx.GetValue("S8", "CCAProceeds5"), ctx.GetValue("S8", "CCAProceeds6"), ctx.GetValue("S8", "CCAProceeds7"), ctx.GetValue("S8", "CCAProceeds8")});
  ctx.Assign("S8_2", "S8_313", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_313")));
}

void S8_2T22025::S8_2_S8_314_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8", "S8_18"), ctx.GetValue("S8", "S8_36"), ctx.GetValue("S8", "S8_54"), ctx.GetValue("S8", "S8_72"),
                                          ctx.GetValue("S8", "S8_90"), ctx.GetValue("S8", "S8_108"), ctx.GetValue("S8", "S8_126"), ctx.GetValue("S8", "S8_144")});
  ctx.Assign("S8_2", "S8_314", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_314")));
}

void S8_2T22025::S8_2_S8_315_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "CCAHalfYear1"), ctx.GetValue("S8_2", "CCAHalfYear2"), ctx.GetValue("S8_2", "CCAHalfYear3"), ctx.GetValue("S8_2", "CCAHalfYear4"),
                                          ctx.GetValue("S8_2", "CCAHalfYear5"), ctx.GetValue("S8_2", "CCAHalfYear6"), ctx.GetValue("S8_2", "CCAHalfYear7"), ctx.GetValue("S8_2", "CCAHalfYear8")});
  ctx.Assign("S8_2", "S8_315", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_315")));
}

void S8_2T22025::S8_2_S8_316_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "S8_20"), ctx.GetValue("S8_2", "S8_38"), ctx.GetValue("S8_2", "S8_56"), ctx.GetValue("S8_2", "S8_74"),
                                          ctx.GetValue("S8_2", "S8_92"), ctx.GetValue("S8_2", "S8_110"), ctx.GetValue("S8_2", "S8_128"), ctx.GetValue("S8_2", "S8_146")});
  ctx.Assign("S8_2", "S8_316", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "S8_316")));
}

void S8_2T22025::S8_2_UCCForward_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "UCC1"), ctx.GetValue("S8_2", "UCC2"), ctx.GetValue("S8_2", "UCC3"), ctx.GetValue("S8_2", "UCC4"),
                                          ctx.GetValue("S8_2", "UCC5"), ctx.GetValue("S8_2", "UCC6"), ctx.GetValue("S8_2", "UCC7"), ctx.GetValue("S8_2", "UCC8")});
  ctx.Assign("S8_2", "UCCForward", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "UCCForward")));
}

void S8_2T22025::S8_2_CCARecapture_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "S8_23"), ctx.GetValue("S8_2", "S8_41"), ctx.GetValue("S8_2", "S8_59"), ctx.GetValue("S8_2", "S8_77"),
                                          ctx.GetValue("S8_2", "S8_95"), ctx.GetValue("S8_2", "S8_113"), ctx.GetValue("S8_2", "S8_131"), ctx.GetValue("S8_2", "S8_149")});
  ctx.Assign("S8_2", "CCARecapture", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "CCARecapture")));
}

void S8_2T22025::S8_2_CCALosses_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "S8_24"), ctx.GetValue("S8_2", "S8_42"), ctx.GetValue("S8_2", "S8_60"), ctx.GetValue("S8_2", "S8_78"),
                                          ctx.GetValue("S8_2", "S8_96"), ctx.GetValue("S8_2", "S8_114"), ctx.GetValue("S8_2", "S8_132"), ctx.GetValue("S8_2", "S8_150")});
  ctx.Assign("S8_2", "CCALosses", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "CCALosses")));
}

void S8_2T22025::S8_2_CCA_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S8", {ctx.GetValue("S8_2", "S8_25"), ctx.GetValue("S8_2", "S8_43"), ctx.GetValue("S8_2", "S8_61"), ctx.GetValue("S8_2", "S8_79"),
                                          ctx.GetValue("S8_2", "S8_97"), ctx.GetValue("S8_2", "S8_115"), ctx.GetValue("S8_2", "S8_133"), ctx.GetValue("S8_2", "S8_151")});
  ctx.Assign("S8_2", "CCA", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S8_2", "CCA")));
}

// --- Footer and print flag.

void S8_2T22025::S8_2_S8Print2_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S8_2", "S8Print2", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page prints with the schedule's main page.
void S8_2T22025::S8_2_S8Print_Script(ExecutionContext& ctx) {
  ctx.Assign("S8_2", "S8Print", ctx.CurrentMultiple(), ctx.ToDecimalBool(ctx.GetValueBool("S8", "IncludeT2S8")));
}

}  // namespace sabrenix
