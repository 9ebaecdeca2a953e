// Capital and farm losses worked by hand: capital losses of earlier years
// applied at their full amount against the year's gain (T2 line 332 takes
// half, the inclusion rate), the capital and farm loss carryback requests,
// the farm loss of the year with and without the restricted flag, and the
// restricted farm loss: 2,500 plus half the excess (the half capped) is
// deductible, the rest carries forward on its own; listed personal property
// losses against their own gains.
#include <gtest/gtest.h>

#include <vector>

#include "s4_fixture.h"

namespace s4_capital_and_farm_losses_tests {

using s4_fixture::LossReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<LossReturn>;

TEST(CapitalLosses, AppliedAgainstTheYearsGainAtTheInclusionRate) {
  runCases({
    // A gain of 6,000, half of it (3,000) taxable and all of net income;
    // capital losses of 10,000 from last year: 6,000 of them wipe the gain
    // out, T2 line 332 takes 3,000, and 4,000 carry forward.
    {"a capital loss against a capital gain",
     {{"AFR_Balances", "CL_RF", "10000"}, {"S6_3", "S6Line890", "6000"}, {"S1", "NetEarnings", "3000"}},
     {{"SCH4_2", "S4Line200", "10000"}, {"SCH4_2", "SCH4_2_15", "10000"}, {"SCH4_3", "S4Line225", "6000"},
      {"T2_3", "Line332", "3000"}, {"T2_3", "Line360", "0"}, {"SCH4_3", "SCH4_2_17", "4000"}, {"SCH4_3", "S4Line280", "4000"},
      {"S4", "S4NCLDeducted", "3000"}, {"S4", "NCLoss", "0"}, {"SCH4_2", "PrintS4F", "1"}, {"S4", "IncludeT2S4", "1"},
      {"S4_3P", "sanCalc221", "6000"}, {"S4_3P", "sanCalc222", "4000"}, {"S4_3P", "sanCalc224", "4000"}, {"S4_3P", "S4_3Print", "1"}}},
    // Income left 1,000 allows 2,000 of full losses; the gain and 2F cap it otherwise.
    {"income caps the losses applied",
     {{"AFR_Balances", "CL_RF", "5000"}, {"S6_3", "S6Line890", "3000"}, {"S1", "NetEarnings", "1000"}},
     {{"SCH4_3", "S4Line225", "2000"}, {"T2_3", "Line332", "1000"}, {"SCH4_3", "S4Line280", "3000"}}},
    {"the gain caps the losses applied",
     {{"AFR_Balances", "CL_RF", "5000"}, {"S6_3", "S6Line890", "1500"}, {"S1", "NetEarnings", "1000"}},
     {{"SCH4_3", "S4Line225", "1500"}, {"T2_3", "Line332", "750"}}},
    {"losses available cap the losses applied",
     {{"AFR_Balances", "CL_RF", "900"}, {"S6_3", "S6Line890", "3000"}, {"S1", "NetEarnings", "1000"}},
     {{"SCH4_3", "S4Line225", "900"}, {"T2_3", "Line332", "450"}, {"SCH4_3", "S4Line280", "0"}}},
    {"no gain, nothing applied",
     {{"AFR_Balances", "CL_RF", "5000"}, {"S6_3", "S6Line890", "-200"}, {"S1", "NetEarnings", "1000"}},
     {{"SCH4_3", "S4Line225", "0"}, {"SCH4_3", "SCH4_2_17", "5000"}, {"SCH4_3", "S4Line280", "5000"}}},
    // The agency's balance stands for last year's when auto-fill is on.
    {"auto-filled opening balance",
     {{"AFR_Balances", "AFR_CheckCLoss", "yes"}, {"AFR_Balances", "CL_AF", "7000"}, {"AFR_Balances", "CL_RF", "10000"}},
     {{"SCH4_2", "S4Line200", "7000"}, {"SCH4_3", "S4Line280", "7000"}}},
    // Amalgamation 2,000, adjustments 1,500, ABIL expired 1,234.56 (2E 5,000) grossed up to 2,469.
    {"additions, adjustments and expired ABILs",
     {{"AFR_Balances", "CL_RF", "10000"}, {"SCH4_2", "S4Line205", "2000"}, {"SCH4_2", "S4Line250", "1000"},
      {"SCH4_2", "S4Line240", "500"}, {"SCH4_2", "SCH4_2_10", "1234.56"}, {"SCH4_2", "SCH4_2_11", "5000"}},
     {{"SCH4_2", "SCH4_2_4", "12000"}, {"SCH4_2", "SCH4_2_7", "1500"}, {"SCH4_2", "SCH4_2_8", "10500"},
      {"SCH4_2", "S4Line215", "1234.56"}, {"SCH4_2", "S4Line220", "2469"}, {"SCH4_2", "SCH4_2_15", "12969"}}},
    {"adjustments above the balance", {{"AFR_Balances", "CL_RF", "1000"}, {"SCH4_2", "S4Line250", "3000"}},
     {{"SCH4_2", "SCH4_2_8", "0"}, {"SCH4_2", "SCH4_2_15", "0"}}},
  });
}

TEST(CapitalLosses, CarrybackOfTheCurrentYearLoss) {
  runCases({
    // A capital loss of 8,000 this year; 5,000 asked for each year: the
    // third year takes 5,000, the second the 3,000 left, the first nothing.
    {"requests above the loss",
     {{"S6_4", "CapitalLosses", "8000"}, {"SCH4_3", "S4Line953DE", "5000"}, {"SCH4_3", "S4Line952DE", "5000"},
      {"SCH4_3", "S4Line951DE", "5000"}},
     {{"SCH4_2", "S4Line210", "8000"}, {"SCH4_3", "CLoosvavail3", "8000"}, {"SCH4_3", "S4Line953", "5000"},
      {"SCH4_3", "CLoosvavail2", "3000"}, {"SCH4_3", "S4Line952", "3000"}, {"SCH4_3", "S4Line951", "0"},
      {"SCH4_3", "SCH4_2_21", "8000"}, {"SCH4_3", "S4Line280", "0"}, {"SCH4_2", "CLError", "0"}, {"S4", "T2CYLosses", "1"}}},
    // Balances of earlier years never go back: only this year's loss does.
    {"earlier balances stay",
     {{"AFR_Balances", "CL_RF", "20000"}, {"S6_4", "CapitalLosses", "3000"}, {"SCH4_3", "S4Line953DE", "9000"}},
     {{"SCH4_3", "S4Line953", "3000"}, {"SCH4_3", "S4Line280", "20000"}}},
  });
}

TEST(FarmLosses, CurrentYearLossAndCarryback) {
  runCases({
    {"a farm loss of the year", {{"G125", "G125_9899", "-12000"}},
     {{"SCH4_3", "S4Line310", "12000"}, {"SCH4_3", "SCH4_2_31", "12000"}, {"SCH4_3", "sanCalc61", "12000"},
      {"SCH4_3", "S4Line335", "0"}, {"SCH4_3", "SCH4_2_37", "12000"}, {"SCH4_3", "S4Line380", "12000"},
      {"SCH4_2", "SCH4_2_25", "1"}, {"S4", "T2CYLosses", "1"}}},
    // Of a restricted farm loss of 12,000 only the deductible 2,500 + 4,750
    // is a farm loss here; the other 4,750 is carried on Part 4.
    {"a restricted farm loss", {{"G125", "G125_9899", "-12000"}, {"S1", "S1_67", "yes"}, {"SCH4_3", "S4Line923DE", "9000"}},
     {{"S4_4", "RFLoss", "4750"}, {"SCH4_3", "S4Line310", "7250"}, {"SCH4_3", "FLoosvavail3", "7250"}, {"SCH4_3", "S4Line923", "7250"}}},
    {"farm income", {{"G125", "G125_9899", "4000"}}, {{"SCH4_3", "S4Line310", "0"}}},
    // 10,000 to go back: 4,000 against the third year's income, 6,000 of
    // the 9,000 asked against its Part IV dividends, nothing left after.
    {"carryback to the third previous year",
     {{"G125", "G125_9899", "-10000"}, {"SCH4_3", "S4Line923DE", "4000"}, {"SCH4_3", "S4Line933DE", "9000"},
      {"SCH4_3", "S4Line922DE", "1000"}},
     {{"SCH4_3", "FLoosvavail3", "10000"}, {"SCH4_3", "S4Line923", "4000"}, {"SCH4_3", "FLoosvavail3a", "6000"},
      {"SCH4_3", "S4Line933", "6000"}, {"SCH4_3", "FLoosvavail2", "0"}, {"SCH4_3", "S4Line922", "0"},
      {"SCH4_3", "SCH4_2_44", "10000"}, {"SCH4_3", "S4Line380", "0"}}},
    // Farm losses of earlier years come from the workchart; line 330 reaches T2 line 334.
    {"earlier farm losses applied",
     {{"FarmLosses", "Farm_OpeningTotal", "9000"}, {"FarmLosses", "Farm_ExpiredTotal", "1000"},
      {"FarmLosses", "Farm_TaxableIncomeTotal", "3000"}, {"S1", "NetEarnings", "20000"}},
     {{"SCH4_3", "S4Line302", "8000"}, {"SCH4_3", "sanCalc61", "8000"}, {"SCH4_3", "S4Line330", "3000"},
      {"T2_3", "Line334", "3000"}, {"SCH4_3", "SCH4_2_36", "3000"}, {"SCH4_3", "SCH4_2_37", "5000"},
      {"SCH4_3", "S4Line380", "5000"}}},
  });
}

TEST(RestrictedFarmLosses, DeductibleUpToTheAnnualLimit) {
  runCases({
    // A restricted farm loss of 50,000: 2,500 + 15,000 (half of 47,500 is
    // 23,750, capped) = 17,500 is deductible and a farm loss of the year;
    // 32,500 is added back on Schedule 1 and carries forward.
    {"above the annual limit",
     {{"G125", "G125_9899", "-50000"}, {"S1", "S1_67", "yes"}, {"S1", "NetEarnings", "-50000"}},
     {{"S4_4", "S4Line485", "50000"}, {"S4_4", "SCH4_2_50", "23750"}, {"S4_4", "SCH4_2_51", "15000"}, {"S4_4", "sanCalc62", "15000"},
      {"S4_4", "SCH4_2_52", "17500"}, {"S4_4", "RFLoss", "32500"}, {"S4_4", "S4Line410", "32500"}, {"S1_2", "S1Line233", "32500"},
      {"T2_3", "Line300", "-17500"}, {"S4", "S4_13", "17500"}, {"S4", "NCLoss", "0"}, {"SCH4_3", "S4Line310", "17500"},
      {"S4_4", "SCH4_3_11", "32500"}, {"S4_4", "S4Line480", "32500"}, {"SCH4_2", "SCH4_2_48", "1"}, {"SCH4_2", "PrintS4F", "1"},
      {"S4", "T2CYLosses", "1"}}},
    // With a balance of 1,000 from earlier years the printed schedule comes in.
    {"printed",
     {{"G125", "G125_9899", "-50000"}, {"S1", "S1_67", "yes"}, {"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "1000"}},
     {{"S4_4P", "sanCalc274", "50000"}, {"S4_4P", "sanCalc275", "23750"}, {"S4_4P", "sanCalc277", "15000"}, {"S4_4P", "sanCalc284", "17500"},
      {"S4_4P", "sanCalc285", "32500"}, {"S4_4P", "sanCalc266", "1000"}, {"S4_4P", "sanCalc265", "33500"}, {"S4_4P", "S4_4Print", "1"}}},
    {"below the cap", {{"G125", "G125_9899", "-10000"}, {"S1", "S1_67", "yes"}},
     {{"S4_4", "SCH4_2_50", "3750"}, {"S4_4", "SCH4_2_51", "3750"}, {"S4_4", "SCH4_2_52", "6250"}, {"S4_4", "RFLoss", "3750"}}},
    {"within the first 2,500", {{"G125", "G125_9899", "-2500"}, {"S1", "S1_67", "yes"}},
     {{"S4_4", "SCH4_2_50", "0"}, {"S4_4", "RFLoss", "0"}, {"SCH4_3", "S4Line310", "2500"}}},
    // Years ending by 20 March 2013 had the lower cap of 6,250.
    {"year ending 21 March 2013", {{"System", "FYEnd", "2013.080"}, {"G125", "G125_9899", "-50000"}, {"S1", "S1_67", "yes"}},
     {{"S4_4", "SCH4_2_51", "6250"}, {"S4_4", "RFLoss", "41250"}}},
    {"year ending 22 March 2013", {{"System", "FYEnd", "2013.081"}, {"G125", "G125_9899", "-50000"}, {"S1", "S1_67", "yes"}},
     {{"S4_4", "SCH4_2_51", "15000"}, {"S4_4", "RFLoss", "32500"}}},
    // Without the restricted mark the whole loss is a farm loss of Part 3.
    {"not marked restricted", {{"G125", "G125_9899", "-50000"}},
     {{"S4_4", "S4Line485", "0"}, {"S4_4", "SCH4_2_52", "2500"}, {"S4_4", "RFLoss", "0"}, {"SCH4_3", "S4Line310", "50000"}}},
    // Only this year's loss goes back, at most what it is.
    {"carryback capped by the year's loss",
     {{"G125", "G125_9899", "-50000"}, {"S1", "S1_67", "yes"}, {"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "4000"},
      {"S4_4", "S4Line943DE", "40000"}, {"S4_4", "S4Line942DE", "100"}},
     {{"S4_4", "SCH4_3_6", "36500"}, {"S4_4", "RFLoosvavail3", "32500"}, {"S4_4", "S4Line943", "32500"},
      {"S4_4", "RFLoosvavail2", "0"}, {"S4_4", "S4Line942", "0"}, {"S4_4", "SCH4_3_15", "32500"}, {"S4_4", "S4Line480", "4000"}}},
    // Earlier losses from the workchart; more expired than opened makes line 402 negative.
    {"continuity from the workchart",
     {{"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "5000"}, {"RestrictedFarmLosses", "RestrictedFarm_ExpiredTotal", "6000"},
      {"S4_4", "S4Line405", "3000"}},
     {{"S4_4", "S4Line402", "-1000"}, {"S4_4", "SCH4_3_6", "2000"}, {"S4_4", "S4Line480", "2000"}}},
    {"applied against farming income",
     {{"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "9000"}, {"RestrictedFarmLosses", "RestrictedFarm_TaxableIncomeTotal", "4000"}},
     {{"S4_4", "S4Line430", "4000"}, {"T2_3", "Line333", "4000"}, {"S4_4", "SCH4_3_11", "5000"}, {"S4_4", "S4Line480", "5000"}}},
  });
}

TEST(ListedPersonalPropertyLosses, AppliedOnlyAgainstTheirOwnGains) {
  runCases({
    {"gain above the losses available", {{"Sch4_5", "SCH4_3_21", "5000"}, {"S6_3", "LPPLoss", "8000"}},
     {{"Sch4_5", "S4Line510", "0"}, {"Sch4_5", "S4Line530", "5000"}, {"Sch4_5", "S4Line580", "0"}, {"Sch4_5", "PrintS4A", "1"},
      {"S4", "IncludeT2S4", "1"}}},
    {"losses above the gain", {{"Sch4_5", "SCH4_3_21", "12000"}, {"S6_3", "LPPLoss", "8000"}},
     {{"Sch4_5", "S4Line530", "8000"}, {"Sch4_5", "SCH4_3_29", "4000"}, {"Sch4_5", "S4Line580", "4000"}}},
    // A net loss of 3,000: nothing applied, at most 3,000 goes back; no
    // disposition on Schedule 6 lines 630 or 640 raises the check.
    {"a loss of the year carried back",
     {{"Sch4_5", "SCH4_3_21", "2000"}, {"S6_3", "LPPLoss", "-3000"}, {"Sch4_5", "S4Line963DE", "5000"}, {"Sch4_5", "S4Line962DE", "1"}},
     {{"Sch4_5", "S4Line510", "3000"}, {"Sch4_5", "S4Line530", "0"}, {"Sch4_5", "SCH4_3_25", "5000"}, {"Sch4_5", "LPLoosvavail3", "3000"},
      {"Sch4_5", "S4Line963", "3000"}, {"Sch4_5", "S4Line962", "0"}, {"Sch4_5", "S4Line580", "2000"}, {"Sch4_5", "diag_0060006", "1"},
      {"S4", "T2CYLosses", "1"}}},
    {"a loss with its disposition shown", {{"S6_3", "LPPLoss", "-3000"}, {"S6_3", "LPP640", "3000"}}, {{"Sch4_5", "diag_0060006", "0"}}},
    // Restricted farm losses claimed one dollar above those available.
    {"restricted farm losses over-claimed",
     {{"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "1000"}, {"S4_4", "S4Line440", "1001"}},
     {{"Sch4_5", "RFLError", "1"}, {"Sch4_5", "RFLApplied", "1000"}, {"S4_4", "S4Line480", "0"}}},
    {"restricted farm losses claimed in full",
     {{"RestrictedFarmLosses", "RestrictedFarm_OpeningTotal", "1000"}, {"S4_4", "S4Line440", "1000"}},
     {{"Sch4_5", "RFLError", "0"}, {"Sch4_5", "RFLApplied", "1000"}}},
  });
}

}  // namespace s4_capital_and_farm_losses_tests
