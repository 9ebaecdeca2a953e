// Scripts of Schedule 8's class rows: each column shows its workchart field
// at the class of the row; rows 1 and 2 of the first copy may show the class
// 14.1 pools instead; the row numbers and the flags of rows with content.
#include "federal/S8T22025.h"
#include "federal/schedule8_scripts.h"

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

// Row 2 of the first copy shows the 5 % pool when both pools are in use.
Decimal secondRow(ExecutionContext& ctx, const Decimal& fivePercentPool, const Decimal& claim) {
  if (ctx.CurrentMultiple() == 0 && ctx.GetValueBool("S8", "BothPer")) return fivePercentPool;
  return claim;
}

// Classes 41.1, 41.2 and 41.3 are filed as class 41.
Decimal classShown(ExecutionContext& ctx, const Decimal& number) {
  const bool subclassOf41 = ctx.equals(number, 41.1) || ctx.equals(number, 41.2) || ctx.equals(number, 41.3);
  return subclassOf41 ? ctx.ToDecimal(41.0) : number;
}

// The row numbers of the two bands, row 1 first.
constexpr std::string_view kRowNumberFields[2][8] = {
    {"S8_12", "S8_30", "S8_48", "S8_66", "S8_84", "S8_102", "S8_120", "S8_138"},
    {"seeCalc66", "seeCalc70", "seeCalc76", "seeCalc77", "seeCalc78", "seeCalc79", "seeCalc81", "seeCalc95"},
};

}  // namespace

// Both bands number row k of copy m as 8m + k, whether or not it has a class.
void S8T22025::S8_RowNumber_Script(ExecutionContext& ctx) {
  int row = 1;
  for (const auto& band : kRowNumberFields) {
    for (int k = 0; k < 8; ++k) {
      if (band[k] == ctx.boundElementName()) row = k + 1;
    }
  }
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), schedule8::rowPosition(ctx, row));
}

// --- The columns, in the order of the two bands.

void S8T22025::S8_CCAClass1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.ToDecimal(14.1), ctx.ToDecimal(14.1), classShown(ctx, ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "SW8_CCAClass"})));
  ctx.Assign("S8", "CCAClass1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAClass2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.ToDecimal(14.1), classShown(ctx, ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "SW8_CCAClass"})));
  ctx.Assign("S8", "CCAClass2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAClass_Script(ExecutionContext& ctx) {
  const Decimal shown = classShown(ctx, ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "SW8_CCAClass"}));
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCAUCC1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedUCCOpen"), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedUCCOpen"}));
  ctx.Assign("S8", "CCAUCC1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAUCC2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedUCCOpen"}));
  ctx.Assign("S8", "CCAUCC2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAUCC_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedUCCOpen"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCAAddition1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8_CostofAdditions"}));
  ctx.Assign("S8", "CCAAddition1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAAddition2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8_CostofAdditions"}));
  ctx.Assign("S8", "CCAAddition2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAAddition_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8_CostofAdditions"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_DIEP1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedDIEPCost"}));
  ctx.Assign("S8", "CCA_DIEP1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_DIEP2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedDIEPCost"}));
  ctx.Assign("S8", "CCA_DIEP2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_DIEP_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedDIEPCost"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCAAdjustment1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_seeUser30"), ctx.GetValue("S8_14_1", "seeCalc826"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedAdjust"}));
  ctx.Assign("S8", "CCAAdjustment1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAAdjustment2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "seeCalc826"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedAdjust"}));
  ctx.Assign("S8", "CCAAdjustment2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAAdjustment_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedAdjust"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_221_1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_Fed221"}));
  ctx.Assign("S8", "CCA_221_1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_221_2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_Fed221"}));
  ctx.Assign("S8", "CCA_221_2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_221__Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_Fed221"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_222_1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_Fed222"}));
  ctx.Assign("S8", "CCA_222_1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_222_2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_Fed222"}));
  ctx.Assign("S8", "CCA_222_2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_222__Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_Fed222"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCAProceeds1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedPOD"), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedPODHid"}));
  ctx.Assign("S8", "CCAProceeds1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAProceeds2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedPODHid"}));
  ctx.Assign("S8", "CCAProceeds2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCAProceeds_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedPODHid"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_DIEP_POD1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedPOD_Diep"}));
  ctx.Assign("S8", "CCA_DIEP_POD1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_DIEP_POD2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedPOD_Diep"}));
  ctx.Assign("S8", "CCA_DIEP_POD2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_DIEP_POD_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedPOD_Diep"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_UCC1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol10New"}));
  ctx.Assign("S8", "CCA_UCC1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_UCC2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol10New"}));
  ctx.Assign("S8", "CCA_UCC2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_UCC_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedCol10New"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_L2361_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol11New"}));
  ctx.Assign("S8", "CCA_L2361", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_L2362_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol11New"}));
  ctx.Assign("S8", "CCA_L2362", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_L236_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedCol11New"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_L2381_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "ImmeExp"}));
  ctx.Assign("S8", "CCA_L2381", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_L2382_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, Decimal::zero(), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "ImmeExp"}));
  ctx.Assign("S8", "CCA_L2382", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_L238_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "ImmeExp"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_Col131_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol13New"}));
  ctx.Assign("S8", "CCA_Col131", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_Col132_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol13New"}));
  ctx.Assign("S8", "CCA_Col132", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_Col13_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedCol13New"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_AII1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedAIIHid"}));
  ctx.Assign("S8", "CCA_AII1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_AII2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fedfullyear"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedAIIHid"}));
  ctx.Assign("S8", "CCA_AII2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_AII_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedAIIHid"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_S8_18_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance"), ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol15New"}));
  ctx.Assign("S8", "S8_18", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_S8_36_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_FedCCABalance5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol15New"}));
  ctx.Assign("S8", "S8_36", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_RemainingUCC_Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedCol15New"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

void S8T22025::S8_CCA_Col10_1_Script(ExecutionContext& ctx) {
  const Decimal shown = firstRow(ctx, Decimal::zero(), ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 1), "S8W_FedCol16"}));
  ctx.Assign("S8", "CCA_Col10_1", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_Col10_2_Script(ExecutionContext& ctx) {
  const Decimal shown = secondRow(ctx, ctx.GetValue("S8_14_1", "S8_14_1_Fednetadditions5Per"), ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, 2), "S8W_FedCol16"}));
  ctx.Assign("S8", "CCA_Col10_2", ctx.CurrentMultiple(), shown);
}
void S8T22025::S8_CCA_Col10__Script(ExecutionContext& ctx) {
  const Decimal shown = ctx.GetFunctionValueDouble("S8", "sanFlexArgumentedFunction1", {schedule8::claimAt(ctx, schedule8::rowOfElement(ctx, 18)), "S8W_FedCol16"});
  ctx.Assign("S8", ctx.boundElementName(), ctx.CurrentMultiple(), shown);
}

// --- A row has content: a class and at least one amount on either page.

void S8T22025::S8_S8_10_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass1"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC1"), ctx.GetValue("S8", "CCAAddition1"), ctx.GetValue("S8", "CCAAdjustment1"),
                                          ctx.GetValue("S8", "CCAProceeds1"), ctx.GetValue("S8", "S8_18"), ctx.GetValue("S8_2", "CCAHalfYear1"),
                                          ctx.GetValue("S8_2", "S8_20"), ctx.GetValueStr("S8_2", "CCARate1"), ctx.GetValue("S8_2", "S8_23"),
                                          ctx.GetValue("S8_2", "S8_24"), ctx.GetValue("S8_2", "S8_25"), ctx.GetValue("S8_2", "UCC1")});
  ctx.AssignBool("S8", "S8_10", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_28_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass2"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC2"), ctx.GetValue("S8", "CCAAddition2"), ctx.GetValue("S8", "CCAAdjustment2"),
                                          ctx.GetValue("S8", "CCAProceeds2"), ctx.GetValue("S8", "S8_36"), ctx.GetValue("S8_2", "CCAHalfYear2"),
                                          ctx.GetValue("S8_2", "S8_38"), ctx.GetValueStr("S8_2", "CCARate2"), ctx.GetValue("S8_2", "S8_41"),
                                          ctx.GetValue("S8_2", "S8_42"), ctx.GetValue("S8_2", "S8_43"), ctx.GetValue("S8_2", "UCC2")});
  ctx.AssignBool("S8", "S8_28", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_46_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass3"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC3"), ctx.GetValue("S8", "CCAAddition3"), ctx.GetValue("S8", "CCAAdjustment3"),
                                          ctx.GetValue("S8", "CCAProceeds3"), ctx.GetValue("S8", "S8_54"), ctx.GetValue("S8_2", "CCAHalfYear3"),
                                          ctx.GetValue("S8_2", "S8_56"), ctx.GetValueStr("S8_2", "CCARate3"), ctx.GetValue("S8_2", "S8_59"),
                                          ctx.GetValue("S8_2", "S8_60"), ctx.GetValue("S8_2", "S8_61"), ctx.GetValue("S8_2", "UCC3")});
  ctx.AssignBool("S8", "S8_46", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_64_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass4"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC4"), ctx.GetValue("S8", "CCAAddition4"), ctx.GetValue("S8", "CCAAdjustment4"),
                                          ctx.GetValue("S8", "CCAProceeds4"), ctx.GetValue("S8", "S8_72"), ctx.GetValue("S8_2", "CCAHalfYear4"),
                                          ctx.GetValue("S8_2", "S8_74"), ctx.GetValueStr("S8_2", "CCARate4"), ctx.GetValue("S8_2", "S8_77"),
                                          ctx.GetValue("S8_2", "S8_78"), ctx.GetValue("S8_2", "S8_79"), ctx.GetValue("S8_2", "UCC4")});
  ctx.AssignBool("S8", "S8_64", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_82_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass5"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC5"), ctx.GetValue("S8", "CCAAddition5"), ctx.GetValue("S8", "CCAAdjustment5"),
                                          ctx.GetValue("S8", "CCAProceeds5"), ctx.GetValue("S8", "S8_90"), ctx.GetValue("S8_2", "CCAHalfYear5"),
                                          ctx.GetValue("S8_2", "S8_92"), ctx.GetValueStr("S8_2", "CCARate5"), ctx.GetValue("S8_2", "S8_95"),
                                          ctx.GetValue("S8_2", "S8_96"), ctx.GetValue("S8_2", "S8_97"), ctx.GetValue("S8_2", "UCC5")});
  ctx.AssignBool("S8", "S8_82", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_100_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass6"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC6"), ctx.GetValue("S8", "CCAAddition6"), ctx.GetValue("S8", "CCAAdjustment6"),
                                          ctx.GetValue("S8", "CCAProceeds6"), ctx.GetValue("S8", "S8_108"), ctx.GetValue("S8_2", "CCAHalfYear6"),
                                          ctx.GetValue("S8_2", "S8_110"), ctx.GetValueStr("S8_2", "CCARate6"), ctx.GetValue("S8_2", "S8_113"),
                                          ctx.GetValue("S8_2", "S8_114"), ctx.GetValue("S8_2", "S8_115"), ctx.GetValue("S8_2", "UCC6")});
  ctx.AssignBool("S8", "S8_100", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_118_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass7"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC7"), ctx.GetValue("S8", "CCAAddition7"), ctx.GetValue("S8", "CCAAdjustment7"),
                                          ctx.GetValue("S8", "CCAProceeds7"), ctx.GetValue("S8", "S8_126"), ctx.GetValue("S8_2", "CCAHalfYear7"),
                                          ctx.GetValue("S8_2", "S8_128"), ctx.GetValueStr("S8_2", "CCARate7"), ctx.GetValue("S8_2", "S8_131"),
                                          ctx.GetValue("S8_2", "S8_132"), ctx.GetValue("S8_2", "S8_133"), ctx.GetValue("S8_2", "UCC7")});
  ctx.AssignBool("S8", "S8_118", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}

void S8T22025::S8_S8_136_Script(ExecutionContext& ctx) {
  const bool hasClass = !ctx.IfBlank(ctx.GetValueStr("S8", "CCAClass8"));
  const Decimal filled = ctx.Count("S8", {ctx.GetValue("S8", "CCAUCC8"), ctx.GetValue("S8", "CCAAddition8"), ctx.GetValue("S8", "CCAAdjustment8"),
                                          ctx.GetValue("S8", "CCAProceeds8"), ctx.GetValue("S8", "S8_144"), ctx.GetValue("S8_2", "CCAHalfYear8"),
                                          ctx.GetValue("S8_2", "S8_146"), ctx.GetValueStr("S8_2", "CCARate8"), ctx.GetValue("S8_2", "S8_149"),
                                          ctx.GetValue("S8_2", "S8_150"), ctx.GetValue("S8_2", "S8_151"), ctx.GetValue("S8_2", "UCC8")});
  ctx.AssignBool("S8", "S8_136", ctx.CurrentMultiple(), hasClass && ctx.gt(filled, 0.0));
}
}  // namespace sabrenix
