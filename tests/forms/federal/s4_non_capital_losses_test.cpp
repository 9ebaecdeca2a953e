// Non-capital losses worked by hand: the current-year loss out of net income
// and its adjustments, a loss year followed by a profit year that applies it
// (T2 line 331), losses of several years of origin applied oldest first with
// the 21st previous year expiring, Part IV tax offsets, the carryback request
// and the balances supplied by the agency's auto-fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s4_fixture.h"

namespace s4_non_capital_losses_tests {

using s4_fixture::LossReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<LossReturn>;

TEST(NonCapitalLosses, CurrentYearLossFromNetIncome) {
  runCases({
    // 1A -80,000; 1H = dividends 5,000; 1I = -85,000 = 1K; the farm loss
    // of 10,000 is its own loss (1L): 1M = -75,000, line 110 = 75,000.
    {"loss with dividends and a farm loss",
     {{"S1", "NetEarnings", "-80000"}, {"S3A", "S3Line1C", "5000"}, {"G125", "G125_9899", "-10000"}},
     {{"S4", "S4_3", "-80000"}, {"S4", "S4_5", "5000"}, {"S4", "S4_9", "5000"}, {"S4", "S4_10", "-85000"},
      {"S4", "S4_12", "-85000"}, {"S4", "S4_13", "10000"}, {"S4", "NCLoss", "-75000"}, {"S4", "S4Line110", "75000"},
      {"S4", "S4_21", "75000"}, {"S4", "T2CYLosses", "1"}, {"S4", "IncludeT2S4", "1"}, {"S4N", "NC_CurrentLoss", "75000"},
      {"S4N", "NC_Ending1", "75000"}, {"SCH4_2", "S4_27", "75000"}, {"SCH4_2", "S4Line180", "75000"}}},
    // Cents are cut down to the dollar below: -1,234.56 is a loss of 1,235.
    {"a loss in cents", {{"S1", "NetEarnings", "-1234.56"}},
     {{"S4", "S4_3", "-1235"}, {"S4", "NCLoss", "-1235"}, {"S4", "S4Line110", "1235"}}},
    {"income gives no loss", {{"S1", "NetEarnings", "50000"}},
     {{"S4", "S4_3", "50000"}, {"S4", "S4_10", "0"}, {"S4", "NCLoss", "0"}, {"S4", "S4Line110", "0"},
      {"S4", "IncludeT2S4", "0"}, {"S4", "T2CYLosses", "0"}, {"S4", "PrintS4", "1"}}},
    // 1K = -3,000 with a farm loss of 5,000: the farm loss takes all of it.
    {"farm loss above the non-capital loss", {{"S1", "NetEarnings", "-3000"}, {"G125", "G125_9899", "-5000"}},
     {{"S4", "S4_12", "-3000"}, {"S4", "S4_13", "5000"}, {"S4", "NCLoss", "0"}, {"S4", "S4Line110", "0"}}},
    // An employer deduction above net income of 1,000 makes a loss of 500.
    {"employer deduction entered", {{"S1", "NetEarnings", "1000"}, {"S4", "S4Line1F", "1500"}},
     {{"S4", "S4_9", "1500"}, {"S4", "S4_10", "-500"}, {"S4", "NCLoss", "-500"}, {"S4", "S4Line110", "500"}}},
  });
  LossReturn r;
  r.key({{"S1", "NetEarnings", "-100"}});
  r.calculate();
  EXPECT_EQ(r.text("S4", "S4_2"), "004*55*1");
  r.key({{"S1", "NetEarnings", "100"}});
  r.calculate();
  EXPECT_EQ(r.text("S4", "S4_2"), "");
}

TEST(NonCapitalLosses, ApplicationOldestFirstAndExpiry) {
  runCases({
    // Last year's loss of 60,000, rolled forward to row 2; this year's net
    // income of 45,000 absorbs 45,000 of it (T2 line 331) and 15,000 is left.
    {"a loss year followed by a profit year",
     {{"S4N", "NC_Opening2", "60000"}, {"S1", "NetEarnings", "45000"}},
     {{"S4", "S4_16", "60000"}, {"S4", "S4Line102", "60000"}, {"S4", "S4_21", "60000"},
      {"S4N", "NC_TaxableIncome2", "45000"}, {"S4N", "NC_Ending2", "15000"}, {"SCH4_2", "S4Line130", "45000"},
      {"T2_3", "Line331", "45000"}, {"T2_3", "Line360", "0"}, {"SCH4_2", "S4_26", "45000"},
      {"SCH4_2", "S4_27", "15000"}, {"SCH4_2", "S4Line180", "15000"}, {"S4N", "NC_EndingTotal", "15000"},
      {"S4", "S4Line110", "0"}, {"S4", "IncludeT2S4", "1"}}},
    // Three origins: 7,000 in the 21st previous year expires (line 100);
    // 20,000 from the 14th previous year goes first, then 40,000 of the
    // 2nd previous year gives the remaining 10,000 of the 30,000 income.
    {"three origins, the oldest expiring",
     {{"S4N", "NC_Opening22", "7000"}, {"S4N", "NC_Opening15", "20000"}, {"S4N", "NC_Opening3", "40000"},
      {"S1", "NetEarnings", "30000"}},
     {{"S4N", "NC_Expired20", "7000"}, {"S4N", "NC_ExpiredTotal", "7000"}, {"S4", "S4Line100", "7000"},
      {"S4", "S4_16", "67000"}, {"S4", "S4Line102", "60000"}, {"S4", "S4_21", "60000"},
      {"S4N", "NC_TaxableIncome15", "20000"}, {"S4N", "NC_TaxableIncome3", "10000"}, {"S4N", "NC_Ending15", "0"},
      {"S4N", "NC_Ending3", "30000"}, {"S4N", "NC_TaxableIncomeTotal", "30000"}, {"T2_3", "Line331", "30000"},
      {"T2_3", "Line360", "0"}, {"SCH4_2", "S4Line180", "30000"}, {"S4N", "NC_EndingTotal", "30000"},
      {"S4N", "NC_OpeningTotal", "67000"}, {"S4_5P", "sanCalc300", "30000"}, {"S4_5P", "seeCalc1039", "30000"},
      {"S4_5P", "S4_5P_sanCalc253", "2023.365"}, {"S4_5P", "S4_5Print", "1"}}},
    // Net income 50,000, Part IV loss equivalent 9,000, no dividend refund:
    // rows 21 and 15 go whole against income, row 9 takes the last 10,000
    // and 9,000 against Part IV tax, row 2 keeps its 40,000.
    {"Part IV tax offset by the older rows",
     {{"S4N", "NC_Opening21", "10000"}, {"S4N", "NC_Opening15", "30000"}, {"S4N", "NC_Opening9", "20000"},
      {"S4N", "NC_Opening2", "40000"}, {"S1", "NetEarnings", "50000"}, {"S3_2", "PtIVIncome", "9000"}},
     {{"S4N", "NC_TaxableIncome21", "10000"}, {"S4N", "NC_TaxableIncome15", "30000"}, {"S4N", "NC_TaxableIncome9", "10000"},
      {"S4N", "NC_PartIVtax9", "9000"}, {"S4N", "NC_Ending9", "1000"}, {"S4N", "NC_TaxableIncome2", "0"},
      {"S4N", "NC_PartIVtax2", "0"}, {"S4N", "NC_Ending2", "40000"}, {"S4N", "NC_PartIVtaxTotal", "9000"},
      {"SCH4_2", "S4Line130", "50000"}, {"SCH4_2", "S4Line135", "9000"}, {"SCH4_2", "S4Line180", "41000"},
      {"S4N", "NC_EndingTotal", "41000"}}},
    {"a dividend refund leaves Part IV tax to the user",
     {{"S4N", "NC_Opening9", "20000"}, {"S3_2", "PtIVIncome", "9000"}, {"T2_8", "Line784", "100"}},
     {{"S4N", "NC_PartIVtax9", "0"}, {"S4N", "NC_Ending9", "20000"}, {"SCH4_2", "S4Line135", "0"}}},
    // A balance typed above the net income in an older row leaves nothing for the younger rows.
    {"typed application above net income",
     {{"S4N", "NC_Opening21", "10000"}, {"S4N", "NC_TaxableIncome21", "8000"}, {"S4N", "NC_Opening2", "5000"},
      {"S1", "NetEarnings", "6000"}},
     {{"S4N", "NC_TaxableIncome21", "8000"}, {"S4N", "NC_Ending21", "2000"}, {"S4N", "NC_TaxableIncome2", "0"},
      {"S4N", "NC_Ending2", "5000"}}},
    // Losses applied above amount 1P are flagged and leave nothing to carry forward.
    {"applied above what is available",
     {{"S4N", "NC_Opening2", "10000"}, {"S1", "NetEarnings", "8000"}, {"SCH4_2", "S4Line150", "5000"}},
     {{"SCH4_2", "S4_26", "13000"}, {"SCH4_2", "S4_27", "0"}, {"SCH4_2", "S4Line180", "0"},
      {"SCH4_2", "S4Losses_Diag", "1"}}},
  });
}

TEST(NonCapitalLosses, CarrybackServesTheThirdYearFirst) {
  runCases({
    // Loss 10,000 and 1R 25,000 (15,000 of earlier years left): 903 takes
    // 4,000, 913 3,000, 902 the 3,000 left, 912 and the first year nothing.
    {"requests spread over the three years",
     {{"S4N", "NC_Opening5", "15000"}, {"S1", "NetEarnings", "-10000"},
      {"SCH4_2", "S4Line903_Data", "4000"}, {"SCH4_2", "S4Line913_Data", "3000"}, {"SCH4_2", "S4Line902_Data", "5000"},
      {"SCH4_2", "S4Line912_Data", "1000"}, {"SCH4_2", "S4Line901_Data", "2000"}},
     {{"SCH4_2", "S4_27", "25000"}, {"SCH4_2", "NC_Loosvavail3", "10000"}, {"SCH4_2", "S4Line903", "4000"},
      {"SCH4_2", "NCIV_LossAvailable3", "6000"}, {"SCH4_2", "S4Line913", "3000"}, {"SCH4_2", "NC_Loosvavail2", "3000"},
      {"SCH4_2", "S4Line902", "3000"}, {"SCH4_2", "NCIV_LossAvailable2", "0"}, {"SCH4_2", "S4Line912", "0"},
      {"SCH4_2", "NC_Loosvavail1", "0"}, {"SCH4_2", "S4Line901", "0"}, {"SCH4_2", "S4Line911", "0"},
      {"SCH4_2", "S4_34", "10000"}, {"SCH4_2", "S4Line180", "15000"}, {"SCH4_2", "S4_Loss901", "0"},
      {"S4N", "NC_LossCarriedback", "10000"}, {"S4N", "NC_Ending1", "0"}}},
    // A request above the loss is cut down to it.
    {"a request above the loss",
     {{"S1", "NetEarnings", "-10000"}, {"SCH4_2", "S4Line903_Data", "12000"}, {"SCH4_2", "S4Line902_Data", "500"}},
     {{"SCH4_2", "S4Line903", "10000"}, {"SCH4_2", "S4Line913", "0"}, {"SCH4_2", "S4Line902", "0"},
      {"SCH4_2", "S4_34", "10000"}, {"SCH4_2", "S4Line180", "0"}, {"S4", "NCLApplied", "10000"}}},
    // Only the current-year loss goes back, never the balances of earlier years.
    {"no current-year loss", {{"S4N", "NC_Opening2", "8000"}, {"SCH4_2", "S4Line903_Data", "3000"}},
     {{"SCH4_2", "NC_Loosvavail3", "0"}, {"SCH4_2", "S4Line903", "0"}, {"SCH4_2", "S4_34", "0"},
      {"SCH4_2", "S4Line180", "8000"}}},
    // What is left before any carryback is less than the loss: it caps the third year.
    {"losses left below the loss",
     {{"S1", "NetEarnings", "-10000"}, {"SCH4_2", "S4Line140", "4000"}, {"SCH4_2", "S4Line901_Data", "9000"}},
     {{"SCH4_2", "S4_27", "6000"}, {"SCH4_2", "NC_Loosvavail3", "6000"}, {"SCH4_2", "NC_Loosvavail1", "6000"},
      {"SCH4_2", "S4Line901", "6000"}, {"SCH4_2", "S4Line180", "0"}}},
  });
}

TEST(NonCapitalLosses, AutoFilledBalancesReplaceTheYearsOfOrigin) {
  runCases({
    {"auto-fill on",
     {{"AFR_Balances", "AFR_CheckNCLoss", "yes"}, {"AFR_Balances", "NCL_AF", "30000"}, {"S4N", "NC_Opening2", "99999"},
      {"S4N", "AFR_LossesExp", "2000"}, {"S4N", "AFR_PartIVtax", "1000"}, {"S1", "NetEarnings", "20000"}},
     {{"S4", "S4_16", "30000"}, {"S4", "S4Line100", "2000"}, {"S4", "S4_21", "28000"}, {"S4N", "AFR_Losses", "30000"},
      {"S4N", "AFR_TaxableIncome", "20000"}, {"SCH4_2", "S4Line130", "20000"}, {"SCH4_2", "S4Line135", "1000"},
      {"SCH4_2", "S4Line180", "7000"}}},
    {"auto-fill off",
     {{"AFR_Balances", "NCL_AF", "30000"}, {"S4N", "AFR_LossesExp", "2000"}, {"S1", "NetEarnings", "20000"}},
     {{"S4N", "AFR_Losses", "0"}, {"S4N", "AFR_TaxableIncome", "0"}, {"S4", "S4_16", "0"}, {"SCH4_2", "S4Line130", "0"}}},
  });
}

TEST(NonCapitalLosses, YearsOfOriginFollowTheYearEnd) {
  struct YearCase {
    const char* name;
    const char* yearEnd;
    const char* row2;
    const char* row22;
  };
  // Dates are a year and a day of the year: 2025.365 is 31 December 2025.
  const YearCase cases[] = {
    {"calendar year", "2025.365", "2024.366", "2004.366"},
    {"short year ending 30 June", "2025.181", "2024.182", "2004.182"},
  };
  for (const YearCase& row : cases) {
    SCOPED_TRACE(row.name);
    LossReturn r;
    r.key({{"System", "FYEnd", row.yearEnd}});
    r.calculate();
    r.expect({{"S4N", "NC_Year1", row.yearEnd}, {"S4N", "sanCalc114", row.row2}, {"S4N", "seeCalc492", row.row22}});
  }
}

TEST(NonCapitalLosses, ThePrintedScheduleFollowsTheBalances) {
  LossReturn r;
  r.doc.setSystemValue("CompanyName", morvane::Value(std::string(71, 'N')));
  r.doc.setSystemValue("BN", morvane::Value(std::string("123456789")));
  r.doc.setSystemValue("RCAccountNumber", morvane::Value(std::string("0001")));
  r.calculate();
  EXPECT_FALSE(r.holds("S4Print"));

  // An opening balance brings the printed set in; its page 1 copies the entry pages.
  r.key({{"S4N", "NC_Opening2", "60000"}, {"S4N", "NC_Opening22", "500"}, {"S1", "NetEarnings", "45000"}});
  r.calculate();
  ASSERT_TRUE(r.holds("S4Print"));
  r.expect({{"S4_1P", "sanCalc93", "60500"}, {"S4_1P", "sanCalc94", "500"}, {"S4_1P", "sanCalc96", "60000"}, {"S4_1P", "sanCalc95", "60000"},
            {"S4_1P", "sanCalc92", "60000"}, {"S4_1P", "sanCalc9", "45000"}, {"S4_1P", "S4_1Print", "1"}});
  EXPECT_EQ(r.text("S4_1P", "sanCalc443"), std::string(70, 'N'));
  EXPECT_EQ(r.text("S4_1P", "sanCalc442"), "123456789RC0001");
  EXPECT_EQ(r.text("S4_1P", "sanCalc441"), "20251231");

  // Page 2 prints with page 1; a carryback shows on its line, the inner total and amount 1S.
  r.key({{"S1", "NetEarnings", "-9000"}, {"SCH4_2", "S4Line902_Data", "4000"}});
  r.calculate();
  r.expect({{"S4_2P", "sanCalc184", "4000"}, {"S4_2P", "sanCalc148", "4000"}, {"S4_2P", "sanCalc213", "4000"}, {"S4_2P", "S4_2Print", "1"},
            {"S4_2P", "sanCalc147", "69000"}, {"S4_2P", "sanCalc149", "65000"}});
}

}  // namespace s4_non_capital_losses_tests
