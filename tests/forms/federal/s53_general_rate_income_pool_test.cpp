// The general rate income pool on Schedule 53, worked by hand: the pool
// growing by income taxed at the general rate and eligible dividends
// received, shrinking by last year's eligible dividends paid, a short year,
// the lines of parts 3 and 4, and the carryback adjustments of pages 2 and 3.
#include <gtest/gtest.h>

#include <vector>

#include "pools_fixture.h"

namespace s53_pool_tests {

using pools_fixture::PoolsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;
using sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<PoolsReturn>;

// Active business income and taxable income for T2 page 4's deduction.
std::vector<Entry> businessIncome(const char* income, const char* taxable, std::vector<Entry> more = {}) {
  std::vector<Entry> entries = {{"S7", "IncludeT2S7", "yes"}, {"S7_4", "CanadianABI", income}, {"T2_3", "Line300", taxable},
                                {"T2_3", "Line360", taxable},  {"T2_3", "TaxableIncome", taxable}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// Opening pool 50,000. Taxable income 700,000, active business income
// 600,000: the deduction's base is the 500,000 limit; investment income
// 20,000. General-rate income 700,000 - 520,000 = 180,000, 72 % = 129,600.
// Eligible dividends received 8,000 and 2,000 deductible under section 113.
// Last year's eligible dividends paid 30,000 less 4,000 designated excessive:
// 50,000 + 129,600 + 10,000 - 26,000 = 163,600.
TEST(Schedule53Pool, GrowsByGeneralRateIncomeAndShrinksByEligibleDividendsPaid) {
  PoolsReturn r;
  r.key(businessIncome("600000", "700000",
                       {{"T2_6", "Line440", "20000"}, {"AFR_Balances", "GRIP_RF", "50000"}, {"S3A", "S3Line1D", "5000"},
                        {"S3A", "S3Line1E", "3000"}, {"S3A", "S3Section113", "2000"}, {"AFR_Balances", "EDP_RF", "30000"},
                        {"AFR_Balances", "EEDD_RF", "4000"}}));
  r.calculate();
  r.expect({{"S53", "S53Line100", "50000"},  {"S53", "S53Line110", "700000"}, {"S53", "S53Line130", "500000"},
            {"S53", "S53Line140", "20000"},  {"S53", "S53_13", "520000"},     {"S53", "S53Line150", "180000"},
            {"S53", "S53Line190", "129600"}, {"S53", "S53Line200", "8000"},    {"S53", "S53_19", "10000"},
            {"S53", "S53_25", "189600"},     {"S53", "S53Line300", "30000"},   {"S53", "S53Line310", "4000"},
            {"S53", "S53_29", "26000"},      {"S53", "S53Line490", "163600"},  {"S53", "S53Line590", "163600"},
            {"S53", "IncludeS53", "1"},      {"S53", "PrintS53", "1"},         {"S55", "S55Line160", "163600"}});
}

TEST(Schedule53Pool, IncomeTaxedAtTheGeneralRate) {
  runCases({
    // 182 days: the business limit is 500,000 x 182 / 365 = 249,315, so
    // 450,685 is taxed at the general rate; 72 % = 324,493.2.
    {"a short year leaves more income to the general rate",
     businessIncome("600000", "700000", {{"System", "DaysinFY", "182"}, {"System", "FYStart", "2025.184"}}),
     {{"S53", "S53Line130", "249315"}, {"S53", "S53Line150", "450685"}, {"S53", "S53Line190", "324493"}}},
    {"the full year's limit of 500,000",
     businessIncome("600000", "700000"),
     {{"S53", "S53Line150", "200000"}, {"S53", "S53Line190", "144000"}}},
    {"investment income above taxable income counts up to taxable income",
     businessIncome("0", "50000", {{"T2_6", "Line440", "80000"}}),
     {{"S53", "S53Line140", "50000"}, {"S53", "S53Line150", "0"}, {"S53", "S53Line190", "0"}}},
    {"investment income counts only for a CCPC",
     businessIncome("0", "50000", {{"T2_6", "Line440", "20000"}, {"ID", "CCPC", "no"}}),
     {{"S53", "S53Line140", "0"}, {"S53", "S53Line150", "50000"}, {"S53", "S53Line190", "36000"}}},
    {"a loss year: no taxable income, no pool income",
     businessIncome("0", "-10000"),
     {{"S53", "S53Line110", "0"}, {"S53", "S53Line150", "0"}, {"S53", "S53Line190", "0"}}},
    // 1,001 x 0.72 = 720.72.
    {"line 190 is brought to whole dollars",
     businessIncome("0", "1001"),
     {{"S53", "S53Line190", "721"}}},
  });
}

TEST(Schedule53Pool, OpeningBalancesAndANegativePool) {
  runCases({
    {"the agency's balances replace last year's once chosen, even at zero",
     {{"AFR_Balances", "GRIP_RF", "9000"}, {"AFR_Balances", "AFR_CheckGRIP", "yes"}, {"AFR_Balances", "EDP_RF", "500"},
      {"AFR_Balances", "EDP_AF", "700"}, {"AFR_Balances", "AFR_CheckGRIP_Dividend", "yes"}},
     {{"S53", "S53Line100", "0"}, {"S53", "S53Line300", "700"}, {"S53", "S53Line590", "-700"}}},
    {"designations above the dividends paid count as none",
     {{"AFR_Balances", "GRIP_RF", "1000"}, {"AFR_Balances", "EDP_RF", "300"}, {"AFR_Balances", "EEDD_RF", "800"}},
     {{"S53", "S53_28", "0"}, {"S53", "S53Line590", "1000"}}},
    {"dividends paid above the pool leave it negative, and it still applies",
     {{"AFR_Balances", "GRIP_RF", "1000"}, {"AFR_Balances", "EDP_RF", "5000"}},
     {{"S53", "S53Line490", "-4000"}, {"S53", "S53Line590", "-4000"}, {"S53", "IncludeS53", "1"}}},
    {"nothing counted and no Part III.1 tax: the schedule does not apply",
     businessIncome("600000", "400000"),
     {{"S53", "S53Line130", "400000"}, {"S53", "IncludeS53", "0"}, {"S53", "PrintS53", "0"}}},
    // A type change after the first day: not a CCPC throughout the year.
    {"a corporation not a CCPC all year computes the pool but files no schedule",
     {{"AFR_Balances", "GRIP_RF", "1000"}, {"ID", "DateChanged", "2025.100"}},
     {{"S53", "S53Line590", "1000"}, {"S53", "IncludeS53", "0"}, {"S53", "PrintS53", "0"}}},
  });
}

// Part 3's total (EE) and part 4's (PP) reach one of lines 220 to 240.
TEST(Schedule53Pool, PartsThreeAndFourReachOneLine) {
  const std::vector<Entry> parts = {{"S53_3", "S53_3_23", "7000"}, {"S53_4", "S53_4_2", "3000"}};
  auto with = [&parts](const std::vector<Entry>& more) {
    std::vector<Entry> entries = parts;
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  runCases({
    {"no type change, amalgamation or wind-up: none",
     with({}),
     {{"S53", "S53Line220", "0"}, {"S53", "S53Line230", "0"}, {"S53", "S53Line240", "0"}, {"S53", "S53Line590", "0"}}},
    {"became a CCPC on the first day: part 4 alone on line 220, part 3 on no line",
     with({{"ID", "DateChanged", "2025.001"}, {"ID", "Line071", "yes"}}),
     {{"S53", "S53Line220", "3000"}, {"S53", "S53Line230", "0"}, {"S53", "S53Line290", "3000"}, {"S53", "S53Line590", "3000"}}},
    {"an amalgamation: both on line 230, none on 240 even with a wind-up",
     with({{"ID", "Line071", "yes"}, {"ID", "Line072", "yes"}}),
     {{"S53", "S53Line230", "10000"}, {"S53", "S53Line240", "0"}, {"S53", "S53Line590", "10000"}}},
    {"a wind-up alone: both on line 240",
     with({{"ID", "Line072", "yes"}}),
     {{"S53", "S53Line240", "10000"}, {"S53", "S53Line590", "10000"}}},
  });
}

// Page 2: taxable income 100,000, basis 20,000 and second amount 10,000:
// 70,000 taxed at the general rate; carrybacks of 30,000 leave 40,000, less
// the after-carryback basis 15,000 and amount 10,000: 15,000; the decrease
// 55,000 x 72 % = 39,600.
TEST(Schedule53Pool, CarrybacksToPreviousYearsLowerThePool) {
  const std::vector<Entry> firstYear = {{"S53_2", "S53_2_1", "100000"}, {"S53_2", "S53_2_3", "20000"}, {"S53_2", "S53_2_4", "10000"},
                                        {"S53_2", "S53_2_11", "15000"}, {"S53_2", "S53_2_12", "10000"}};
  auto with = [&firstYear](const std::vector<Entry>& more) {
    std::vector<Entry> entries = firstYear;
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  runCases({
    {"losses of each kind carried back to the first previous year",
     with({{"SCH4_2", "S4Line901", "10000"}, {"SCH4_3", "S4Line951", "8000"}, {"S4_4", "S4Line941", "7000"}, {"SCH4_3", "S4Line921", "5000"},
           {"AFR_Balances", "GRIP_RF", "100000"}}),
     {{"S53_2", "S53_2_8", "70000"}, {"S53_2", "S53_2_9", "40000"}, {"S53_2", "S53_2_15", "15000"}, {"S53_2", "S53_2_17", "55000"},
      {"S53_2", "S53Line500", "39600"}, {"S53_3", "S53LineW", "39600"}, {"S53", "S53Line560", "39600"}, {"S53", "S53_37", "39600"},
      {"S53", "S53Line590", "60400"}}},
    // Nothing carried back: 70,000 less 30,000 after = 40,000 still taxed,
    // the decrease 30,000 x 72 %.
    {"no carrybacks: the after-carryback deductions alone",
     with({{"S53_2", "S53_2_11", "20000"}}),
     {{"S53_2", "S53_2_9", "70000"}, {"S53_2", "S53_2_15", "40000"}, {"S53_2", "S53_2_17", "30000"}, {"S53_2", "S53Line500", "21600"}}},
    {"carrybacks above the year's income: the whole of it",
     with({{"SCH4_2", "S4Line901", "90000"}}),
     {{"S53_2", "S53_2_9", "0"}, {"S53_2", "S53_2_15", "0"}, {"S53_2", "S53Line500", "50400"}}},
    {"the second year's proposal typed over",
     {{"S53_2", "S53_2_19", "50000"}, {"SCH4_2", "S4Line902", "10000"}, {"S53_2", "S53_2_27", "20000"}},
     {{"S53_2", "S53_2_26", "50000"}, {"S53_2", "S53_2_35", "30000"}, {"S53_2", "S53Line520", "21600"}}},
    // Third year: 1,001 decrease x 72 % = 720.72.
    {"the third previous year on page 3, rounded",
     {{"S53_3", "S53_3_2", "1001"}, {"SCH4_3", "S4Line953", "5000"}},
     {{"S53_3", "S53_3_18", "1001"}, {"S53_3", "S53_3_19", "721"}, {"S53_3", "S53Line540", "721"}, {"S53", "S53Line560", "721"},
      {"S53", "S53_39", "721"}}},
  });
}

// Parts 3 and 4 in three copies: part 3's results 5,000, -2,000 and 1,000
// run to 4,000; part 4's 3,000 and 2,500 run to 5,500 (a negative part 4
// result counts as none); the upper block counts on the first copy only:
// 1,000 taxed there before a carryback of 5,000, 72 % of it is 720.
TEST(Schedule53Pool, CopiesOfPartsThreeAndFourAddUp) {
  PoolsReturn r;
  r.calc.setCopyCount("S53_3", 3);
  r.key("S53_3", "S53_3_23", "5000", 0);
  r.key("S53_3", "S53_3_24", "2000", 1);
  r.key("S53_3", "S53_3_23", "1000", 2);
  r.key("S53_4", "S53_4_2", "3000", 0);
  r.key("S53_4", "S53_4_3", "2500", 1);
  r.key("S53_4", "S53_4_21", "900", 2);
  r.key("S53_3", "S53_3_2", "1000", 0);
  r.key("S53_3", "S53_3_2", "9000", 1);
  r.key("SCH4_3", "S4Line953", "5000");
  r.key("ID", "Line071", "yes");
  r.calculate();
  const char* ee[] = {"5000", "3000", "4000"};
  const char* pp[] = {"3000", "5500", "5500"};
  const char* w[] = {"720", "0", "0"};
  for (int copy = 0; copy < 3; ++copy) {
    SCOPED_TRACE(copy);
    EXPECT_TRUE(r.amount("S53_3", "S53Page3No", copy) == morvane::Decimal(copy + 1));
    EXPECT_TRUE(r.amount("S53_3", "S53LineEE", copy) == *morvane::Decimal::parse(ee[copy]));
    EXPECT_TRUE(r.amount("S53_4", "S53LinePP", copy) == *morvane::Decimal::parse(pp[copy]));
    EXPECT_TRUE(r.amount("S53_3", "S53_3_20", copy) == *morvane::Decimal::parse(w[copy]));
    EXPECT_TRUE(r.amount("S53_3", "S53LineW", copy) == *morvane::Decimal::parse("720"));
  }
  r.expect({{"S53", "S53Line230", "9500"}, {"S53", "S53Line560", "720"}, {"S53", "S53Line590", "8780"}});
}

// Part 4's loss balances are proposed only for a corporation becoming a
// CCPC; deductions above them leave nothing, never a negative amount.
TEST(Schedule53Pool, PartFourLossBalances) {
  const std::vector<Entry> losses = {{"S4", "S4_16", "1000"},       {"SCH4_2", "S4Line200", "2000"}, {"SCH4_3", "SCH4_2_26", "300"},
                                     {"S4_4", "SCH4_3_1", "400"},   {"Sch4_6", "S4_4_65", "50"},     {"Sch4_6", "S4_4_109", "50"},
                                     {"S53_4", "S53_4_2", "600"}};
  auto with = [&losses](const std::vector<Entry>& more) {
    std::vector<Entry> entries = losses;
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  runCases({
    {"not becoming a CCPC: no balances proposed",
     with({}),
     {{"S53_4", "S53_4_4", "0"}, {"S53_4", "S53_4_9", "0"}, {"S53_4", "S53_4_20", "600"}, {"S53_4", "S53_4_28", "600"}}},
    {"becoming a CCPC: the five balances",
     with({{"S53_4", "S53BecomingCCPC", "1"}, {"S53_4", "S53_4_11", "700"}, {"S53_4", "S53_4_25", "100"}}),
     {{"S53_4", "S53_4_8", "100"}, {"S53_4", "S53_4_9", "3800"}, {"S53_4", "S53_4_18", "3100"}, {"S53_4", "S53_4_20", "3700"},
      {"S53_4", "S53_4_28", "3600"}, {"S53_4", "S53LinePP", "3600"}}},
    {"deductions above the balances and further deductions above the total",
     with({{"S53_4", "S53BecomingCCPC", "1"}, {"S53_4", "S53_4_11", "9000"}, {"S53_4", "S53_4_21", "800"}}),
     {{"S53_4", "S53_4_18", "0"}, {"S53_4", "S53_4_28", "0"}}},
  });
}

}  // namespace s53_pool_tests
