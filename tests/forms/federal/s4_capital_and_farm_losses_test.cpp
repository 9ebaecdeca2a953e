// Capital and farm losses worked by hand: capital losses of earlier years
// applied at their full amount against the year's gain (T2 line 332 takes
// half, the inclusion rate), the capital and farm loss carryback requests,
// and the farm loss of the year with and without the restricted flag.
#include <gtest/gtest.h>

#include <vector>

#include "s4_fixture.h"

namespace s4_capital_and_farm_losses_tests {

using s4_fixture::LossReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LossReturn r;
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(CapitalLosses, AppliedAgainstTheYearsGainAtTheInclusionRate) {
  runCases({
    // A gain of 6,000, half of it (3,000) taxable and all of net income;
    // capital losses of 10,000 from last year: 6,000 of them wipe the gain
    // out, T2 line 332 takes 3,000, and 4,000 carry forward.
    {"a capital loss against a capital gain",
     {{"AFR_Balances", "CL_RF", "10000"}, {"S6_3", "S6Line890", "6000"}, {"S1", "NetEarnings", "3000"}},
     {{"SCH4_2", "S4Line200", "10000"}, {"SCH4_2", "SCH4_2_15", "10000"}, {"SCH4_3", "S4Line225", "6000"},
      {"T2_3", "Line332", "3000"}, {"T2_3", "Line360", "0"}, {"SCH4_3", "SCH4_2_17", "4000"}, {"SCH4_3", "S4Line280", "4000"},
      {"S4", "S4NCLDeducted", "3000"}, {"S4", "NCLoss", "0"}, {"SCH4_2", "PrintS4F", "1"}, {"S4", "IncludeT2S4", "1"}}},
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
    // A restricted farm loss is carried on its own part, not here.
    {"a restricted farm loss", {{"G125", "G125_9899", "-12000"}, {"S1", "S1_67", "yes"}, {"SCH4_3", "S4Line923DE", "500"}},
     {{"SCH4_3", "S4Line310", "0"}, {"SCH4_3", "FLoosvavail3", "0"}, {"SCH4_3", "S4Line923", "0"}}},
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

}  // namespace s4_capital_and_farm_losses_tests
