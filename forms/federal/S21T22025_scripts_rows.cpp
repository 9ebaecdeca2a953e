// Scripts of the country rows of Schedule 21 page 1: each row shows one
// workchart country copy, its completeness check and its adjusted credit.
#include "federal/S21T22025.h"

#include <string>

#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The workchart copy a row of this schedule copy shows: five to a copy.
Decimal rowCopy(ExecutionContext& ctx, double row) { return ctx.add(ctx.GetValue("S21", "S21_5"), row); }

// Part 1: tax paid needs income and a country; without tax, a deduction
// under subsection 20(12) has nothing to come from.
void assignNonBusinessRowCheck(ExecutionContext& ctx, const std::string& country, const Decimal& income, const Decimal& taxPaid,
                               const Decimal& deducted) {
  const bool incomplete = ctx.ToBool(taxPaid) ? (ctx.equals(income, 0.0) || ctx.IfBlank(country)) : ctx.gt(deducted, 0.0);
  bound_element::assignFlag(ctx, incomplete);
}

// Part 2: tax or unused credits need income and a country; a country or an
// income with neither is flagged too. An empty row is not.
void assignBusinessRowCheck(ExecutionContext& ctx, const std::string& country, const Decimal& income, const Decimal& taxPaid,
                            const Decimal& unusedCredits) {
  const bool noIncome = ctx.equals(income, 0.0);
  const bool noCountry = ctx.IfBlank(country);
  const bool hasTaxOrCredits = ctx.ToBool(taxPaid) || ctx.ToBool(unusedCredits);
  bound_element::assignFlag(ctx, hasTaxOrCredits ? (noIncome || noCountry) : (!noCountry || !noIncome));
}

// The row's income x an amount / adjusted net income, to the cent; 0 without
// adjusted net income.
void assignProration(ExecutionContext& ctx, const Decimal& income, const Decimal& amount, const Decimal& adjustedNetIncome) {
  if (!ctx.ToBool(adjustedNetIncome)) {
    bound_element::assignAmount(ctx, Decimal());
    return;
  }
  bound_element::assignAmount(ctx, ctx.Round(ctx.Divide(ctx.multiply(income, amount), adjustedNetIncome), 2));
}

}  // namespace

// --- Part 1, row 1.
void S21T22025::S21_Country1_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_NB", rowCopy(ctx, 0), "NBFTCCode"));
}
void S21T22025::S21_S21_9_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 0), "FTCNB_Income"));
}
void S21T22025::S21_S21_10_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 0), "FTCNB_TaxPaid"));
}
void S21T22025::S21_S21_11_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 0), "Alloc2012"));
}
void S21T22025::S21_S21_12_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21", "S21_10"), ctx.GetValue("S21", "S21_11")));
}
void S21T22025::S21_S21_13_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 0), "S21_ColHCalc"));
}
void S21T22025::S21_S21_14_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 0), "S21_ColEyeCalc"));
}
void S21T22025::S21_S21_7_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country1")));
}
void S21T22025::S21_S21_15_Script(ExecutionContext& ctx) {
  assignNonBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country1"), ctx.GetValue("S21", "S21_9"), ctx.GetValue("S21", "S21_10"), ctx.GetValue("S21", "S21_11"));
}
void S21T22025::S21_Sch21_Foregin1_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_9"), ctx.GetValue("S21_3", "S21_3_23"), ctx.GetValue("S21", "S21_57"));
}
void S21T22025::S21_S21_SmallBusAdj1_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "NBFTCRoom"), ctx.GetPrevious("S21", "AdjFFNBITC"));
  const Decimal earlierRows;
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_12"), ctx.GetValue("S21", "Sch21_Foregin1"), ctx.Maximum(0, {ctx.subtract(room, earlierRows)})}));
}

// --- Part 1, row 2.
void S21T22025::S21_Country2_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_NB", rowCopy(ctx, 1), "NBFTCCode"));
}
void S21T22025::S21_S21_19_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 1), "FTCNB_Income"));
}
void S21T22025::S21_S21_20_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 1), "FTCNB_TaxPaid"));
}
void S21T22025::S21_S21_21_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 1), "Alloc2012"));
}
void S21T22025::S21_S21_22_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21", "S21_20"), ctx.GetValue("S21", "S21_21")));
}
void S21T22025::S21_S21_23_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 1), "S21_ColHCalc"));
}
void S21T22025::S21_S21_24_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 1), "S21_ColEyeCalc"));
}
void S21T22025::S21_S21_17_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country2")));
}
void S21T22025::S21_S21_25_Script(ExecutionContext& ctx) {
  assignNonBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country2"), ctx.GetValue("S21", "S21_19"), ctx.GetValue("S21", "S21_20"), ctx.GetValue("S21", "S21_21"));
}
void S21T22025::S21_Sch21_Foregin2_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_19"), ctx.GetValue("S21_3", "S21_3_23"), ctx.GetValue("S21", "S21_57"));
}
void S21T22025::S21_S21_SmallBusAdj2_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "NBFTCRoom"), ctx.GetPrevious("S21", "AdjFFNBITC"));
  const Decimal earlierRows = ctx.Sum("S21", {ctx.GetValue("S21", "S21_SmallBusAdj1")});
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_22"), ctx.GetValue("S21", "Sch21_Foregin2"), ctx.Maximum(0, {ctx.subtract(room, earlierRows)})}));
}

// --- Part 1, row 3.
void S21T22025::S21_Country3_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_NB", rowCopy(ctx, 2), "NBFTCCode"));
}
void S21T22025::S21_S21_29_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 2), "FTCNB_Income"));
}
void S21T22025::S21_S21_30_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 2), "FTCNB_TaxPaid"));
}
void S21T22025::S21_S21_31_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 2), "Alloc2012"));
}
void S21T22025::S21_S21_32_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21", "S21_30"), ctx.GetValue("S21", "S21_31")));
}
void S21T22025::S21_S21_33_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 2), "S21_ColHCalc"));
}
void S21T22025::S21_S21_34_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 2), "S21_ColEyeCalc"));
}
void S21T22025::S21_S21_27_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country3")));
}
void S21T22025::S21_S21_35_Script(ExecutionContext& ctx) {
  assignNonBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country3"), ctx.GetValue("S21", "S21_29"), ctx.GetValue("S21", "S21_30"), ctx.GetValue("S21", "S21_31"));
}
void S21T22025::S21_Sch21_Foregin3_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_29"), ctx.GetValue("S21_3", "S21_3_23"), ctx.GetValue("S21", "S21_57"));
}
void S21T22025::S21_S21_SmallBusAdj3_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "NBFTCRoom"), ctx.GetPrevious("S21", "AdjFFNBITC"));
  const Decimal earlierRows = ctx.Sum("S21", {ctx.GetValue("S21", "S21_SmallBusAdj1"), ctx.GetValue("S21", "S21_SmallBusAdj2")});
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_32"), ctx.GetValue("S21", "Sch21_Foregin3"), ctx.Maximum(0, {ctx.subtract(room, earlierRows)})}));
}

// --- Part 1, row 4.
void S21T22025::S21_Country4_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_NB", rowCopy(ctx, 3), "NBFTCCode"));
}
void S21T22025::S21_S21_39_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 3), "FTCNB_Income"));
}
void S21T22025::S21_S21_40_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 3), "FTCNB_TaxPaid"));
}
void S21T22025::S21_S21_41_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 3), "Alloc2012"));
}
void S21T22025::S21_S21_42_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21", "S21_40"), ctx.GetValue("S21", "S21_41")));
}
void S21T22025::S21_S21_43_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 3), "S21_ColHCalc"));
}
void S21T22025::S21_S21_44_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 3), "S21_ColEyeCalc"));
}
void S21T22025::S21_S21_37_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country4")));
}
void S21T22025::S21_S21_45_Script(ExecutionContext& ctx) {
  assignNonBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country4"), ctx.GetValue("S21", "S21_39"), ctx.GetValue("S21", "S21_40"), ctx.GetValue("S21", "S21_41"));
}
void S21T22025::S21_Sch21_Foregin4_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_39"), ctx.GetValue("S21_3", "S21_3_23"), ctx.GetValue("S21", "S21_57"));
}
void S21T22025::S21_S21_SmallBusAdj4_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "NBFTCRoom"), ctx.GetPrevious("S21", "AdjFFNBITC"));
  const Decimal earlierRows = ctx.Sum("S21", {ctx.GetValue("S21", "S21_SmallBusAdj1"), ctx.GetValue("S21", "S21_SmallBusAdj2"), ctx.GetValue("S21", "S21_SmallBusAdj3")});
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_42"), ctx.GetValue("S21", "Sch21_Foregin4"), ctx.Maximum(0, {ctx.subtract(room, earlierRows)})}));
}

// --- Part 1, row 5.
void S21T22025::S21_Country5_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_NB", rowCopy(ctx, 4), "NBFTCCode"));
}
void S21T22025::S21_S21_49_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 4), "FTCNB_Income"));
}
void S21T22025::S21_S21_50_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 4), "FTCNB_TaxPaid"));
}
void S21T22025::S21_S21_51_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 4), "Alloc2012"));
}
void S21T22025::S21_S21_52_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("S21", "S21_50"), ctx.GetValue("S21", "S21_51")));
}
void S21T22025::S21_S21_53_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 4), "S21_ColHCalc"));
}
void S21T22025::S21_S21_54_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_NB", rowCopy(ctx, 4), "S21_ColEyeCalc"));
}
void S21T22025::S21_S21_47_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country5")));
}
void S21T22025::S21_S21_55_Script(ExecutionContext& ctx) {
  assignNonBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country5"), ctx.GetValue("S21", "S21_49"), ctx.GetValue("S21", "S21_50"), ctx.GetValue("S21", "S21_51"));
}
void S21T22025::S21_Sch21_Foregin5_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_49"), ctx.GetValue("S21_3", "S21_3_23"), ctx.GetValue("S21", "S21_57"));
}
void S21T22025::S21_S21_SmallBusAdj5_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "NBFTCRoom"), ctx.GetPrevious("S21", "AdjFFNBITC"));
  const Decimal earlierRows = ctx.Sum("S21", {ctx.GetValue("S21", "S21_SmallBusAdj1"), ctx.GetValue("S21", "S21_SmallBusAdj2"), ctx.GetValue("S21", "S21_SmallBusAdj3"), ctx.GetValue("S21", "S21_SmallBusAdj4")});
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_52"), ctx.GetValue("S21", "Sch21_Foregin5"), ctx.Maximum(0, {ctx.subtract(room, earlierRows)})}));
}

// --- Part 2, row 1.
void S21T22025::S21_Country6_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_Bus", rowCopy(ctx, 0), "BFTCCode"));
}
void S21T22025::S21_S21_73_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 0), "FTCBus_TotalIncome"));
}
void S21T22025::S21_S21_74_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 0), "FTCBus_TaxPaid"));
}
// Unused credits of earlier years: the opening balance and the credits transferred on amalgamation or wind-up.
void S21T22025::S21_S21_75_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetRelatedValue("S21_2", "FTCN1"), ctx.GetRelatedValue("S21_2", "FTCO1")));
}
void S21T22025::S21_S21_76_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 0), "S21_BusColECalc"));
}
void S21T22025::S21_S21_77_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 0), "S21_BusColEyeCalc"));
}
void S21T22025::S21_BFTCJ1_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 0), "S21_BusColJCalc"));
}
void S21T22025::S21_S21_71_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country6")));
}
void S21T22025::S21_S21_79_Script(ExecutionContext& ctx) {
  assignBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country6"), ctx.GetValue("S21", "S21_73"), ctx.GetValue("S21", "S21_74"), ctx.GetValue("S21", "S21_75"));
}
void S21T22025::S21_Sch21_BusForegin1_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_73"), ctx.GetValue("S21_3", "AdjPart1TaxFBITC"), ctx.GetValue("S21", "S21_121"));
}
void S21T22025::S21_S21_BusAd1_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "BFTCRoom"), ctx.GetPrevious("S21", "AdjFFBITC"));
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_76"), ctx.GetValue("S21", "Sch21_BusForegin1"), ctx.Maximum(0, {room})}));
}

// --- Part 2, row 2.
void S21T22025::S21_Country7_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_Bus", rowCopy(ctx, 1), "BFTCCode"));
}
void S21T22025::S21_S21_83_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 1), "FTCBus_TotalIncome"));
}
void S21T22025::S21_S21_84_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 1), "FTCBus_TaxPaid"));
}
// Unused credits of earlier years: the opening balance and the credits transferred on amalgamation or wind-up.
void S21T22025::S21_S21_85_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetRelatedValue("S21_2", "FTCN2"), ctx.GetRelatedValue("S21_2", "FTCO2")));
}
void S21T22025::S21_S21_86_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 1), "S21_BusColECalc"));
}
void S21T22025::S21_S21_87_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 1), "S21_BusColEyeCalc"));
}
void S21T22025::S21_BFTCJ2_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 1), "S21_BusColJCalc"));
}
void S21T22025::S21_S21_81_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country7")));
}
void S21T22025::S21_S21_89_Script(ExecutionContext& ctx) {
  assignBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country7"), ctx.GetValue("S21", "S21_83"), ctx.GetValue("S21", "S21_84"), ctx.GetValue("S21", "S21_85"));
}
void S21T22025::S21_Sch21_BusForegin2_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_83"), ctx.GetValue("S21_3", "AdjPart1TaxFBITC"), ctx.GetValue("S21", "S21_121"));
}
void S21T22025::S21_S21_BusAd2_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "BFTCRoom"), ctx.GetPrevious("S21", "AdjFFBITC"));
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_86"), ctx.GetValue("S21", "Sch21_BusForegin2"), ctx.Maximum(0, {room})}));
}

// --- Part 2, row 3.
void S21T22025::S21_Country8_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_Bus", rowCopy(ctx, 2), "BFTCCode"));
}
void S21T22025::S21_S21_93_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 2), "FTCBus_TotalIncome"));
}
void S21T22025::S21_S21_94_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 2), "FTCBus_TaxPaid"));
}
// Unused credits of earlier years: the opening balance and the credits transferred on amalgamation or wind-up.
void S21T22025::S21_S21_95_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetRelatedValue("S21_2", "FTCN3"), ctx.GetRelatedValue("S21_2", "FTCO3")));
}
void S21T22025::S21_S21_96_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 2), "S21_BusColECalc"));
}
void S21T22025::S21_S21_97_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 2), "S21_BusColEyeCalc"));
}
void S21T22025::S21_BFTCJ3_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 2), "S21_BusColJCalc"));
}
void S21T22025::S21_S21_91_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country8")));
}
void S21T22025::S21_S21_99_Script(ExecutionContext& ctx) {
  assignBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country8"), ctx.GetValue("S21", "S21_93"), ctx.GetValue("S21", "S21_94"), ctx.GetValue("S21", "S21_95"));
}
void S21T22025::S21_Sch21_BusForegin3_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_93"), ctx.GetValue("S21_3", "AdjPart1TaxFBITC"), ctx.GetValue("S21", "S21_121"));
}
void S21T22025::S21_S21_BusAd3_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "BFTCRoom"), ctx.GetPrevious("S21", "AdjFFBITC"));
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_96"), ctx.GetValue("S21", "Sch21_BusForegin3"), ctx.Maximum(0, {room})}));
}

// --- Part 2, row 4.
void S21T22025::S21_Country9_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_Bus", rowCopy(ctx, 3), "BFTCCode"));
}
void S21T22025::S21_S21_103_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 3), "FTCBus_TotalIncome"));
}
void S21T22025::S21_S21_104_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 3), "FTCBus_TaxPaid"));
}
// Unused credits of earlier years: the opening balance and the credits transferred on amalgamation or wind-up.
void S21T22025::S21_S21_105_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetRelatedValue("S21_2", "FTCN4"), ctx.GetRelatedValue("S21_2", "FTCO4")));
}
void S21T22025::S21_S21_106_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 3), "S21_BusColECalc"));
}
void S21T22025::S21_S21_107_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 3), "S21_BusColEyeCalc"));
}
void S21T22025::S21_BFTCJ4_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 3), "S21_BusColJCalc"));
}
void S21T22025::S21_S21_101_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country9")));
}
void S21T22025::S21_S21_109_Script(ExecutionContext& ctx) {
  assignBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country9"), ctx.GetValue("S21", "S21_103"), ctx.GetValue("S21", "S21_104"), ctx.GetValue("S21", "S21_105"));
}
void S21T22025::S21_Sch21_BusForegin4_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_103"), ctx.GetValue("S21_3", "AdjPart1TaxFBITC"), ctx.GetValue("S21", "S21_121"));
}
void S21T22025::S21_S21_BusAd4_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "BFTCRoom"), ctx.GetPrevious("S21", "AdjFFBITC"));
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_106"), ctx.GetValue("S21", "Sch21_BusForegin4"), ctx.Maximum(0, {room})}));
}

// --- Part 2, row 5.
void S21T22025::S21_Country10_Script(ExecutionContext& ctx) {
  bound_element::assignText(ctx, ctx.GetValueStr("FTC_Bus", rowCopy(ctx, 4), "BFTCCode"));
}
void S21T22025::S21_S21_113_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 4), "FTCBus_TotalIncome"));
}
void S21T22025::S21_S21_114_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 4), "FTCBus_TaxPaid"));
}
// Unused credits of earlier years: the opening balance and the credits transferred on amalgamation or wind-up.
void S21T22025::S21_S21_115_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetRelatedValue("S21_2", "FTCN5"), ctx.GetRelatedValue("S21_2", "FTCO5")));
}
void S21T22025::S21_S21_116_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 4), "S21_BusColECalc"));
}
void S21T22025::S21_S21_117_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 4), "S21_BusColEyeCalc"));
}
void S21T22025::S21_BFTCJ5_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetValue("FTC_Bus", rowCopy(ctx, 4), "S21_BusColJCalc"));
}
void S21T22025::S21_S21_111_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S21", "Country10")));
}
void S21T22025::S21_S21_119_Script(ExecutionContext& ctx) {
  assignBusinessRowCheck(ctx, ctx.GetValueStr("S21", "Country10"), ctx.GetValue("S21", "S21_113"), ctx.GetValue("S21", "S21_114"), ctx.GetValue("S21", "S21_115"));
}
void S21T22025::S21_Sch21_BusForegin5_Script(ExecutionContext& ctx) {
  assignProration(ctx, ctx.GetValue("S21", "S21_113"), ctx.GetValue("S21_3", "AdjPart1TaxFBITC"), ctx.GetValue("S21", "S21_121"));
}
void S21T22025::S21_S21_BusAd5_Script(ExecutionContext& ctx) {
  const Decimal room = ctx.subtract(ctx.GetValue("T2_7", "BFTCRoom"), ctx.GetPrevious("S21", "AdjFFBITC"));
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("S21", "S21_116"), ctx.GetValue("S21", "Sch21_BusForegin5"), ctx.Maximum(0, {room})}));
}

}  // namespace sabrenix
