// Part III.1 tax on Schedule 55, worked by hand: a CCPC's eligible dividends
// paid above its general rate income pool, another corporation's excessive
// designations of Schedule 54, both reaching T2 line 710, and when the
// schedule applies and prints.
#include <gtest/gtest.h>

#include <vector>

#include "pools_fixture.h"

namespace s55_tax_tests {

using pools_fixture::PoolsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<PoolsReturn>;

std::vector<Entry> with(std::vector<Entry> entries, const std::vector<Entry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// Eligible dividends paid of 10,000 (6,000 to connected corporations, 4,000
// to others) against a pool of 4,000: 6,000 excessive, taxed at 20 %.
const std::vector<Entry> kPaidAbovePool = {{"AFR_Balances", "GRIP_RF", "4000"}, {"S3B", "S3ColumnD1", "6000"}, {"S3B", "S3Line450a", "4000"},
                                           {"S3B", "S3Line460", "25000"}};

// One dated designation of 1,234 on Schedule 54 against a pool of 5,000.
const std::vector<Entry> kDesignated = {{"S54", "S54Line100", "5000"}, {"S54", "S54_16", "2025.100"}, {"S54", "S54_64", "1234"}};

TEST(Schedule55Tax, ACcpcPaysTaxOnEligibleDividendsAboveItsPool) {
  runCases({
    {"an excessive designation of 6,000",
     kPaidAbovePool,
     {{"S55", "S55Line100", "25000"}, {"S55", "S55Line150", "10000"}, {"S55", "S55Line160", "4000"}, {"S55", "S55_10", "6000"},
      {"S55", "S55LineE", "6000"}, {"S55", "S55Line190", "1200"}, {"S55", "S55Line200", "0"}, {"T2_8", "Line710", "1200"},
      {"S55", "IncludeS55", "1"}, {"S55", "S55_16", "1"}, {"S53", "IncludeS53", "1"}}},
    {"line 180 at the excess leaves no tax",
     with(kPaidAbovePool, {{"S55", "S55Line180", "6000"}}),
     {{"S55", "S55LineE", "0"}, {"S55", "S55Line190", "0"}, {"T2_8", "Line710", "0"}}},
    {"line 180 above the excess: never a negative amount",
     with(kPaidAbovePool, {{"S55", "S55Line180", "9000"}}),
     {{"S55", "S55LineE", "0"}, {"S55", "S55Line190", "0"}}},
    {"a negative pool counts as none: all of line 150 is excessive",
     with(kPaidAbovePool, {{"AFR_Balances", "GRIP_RF", "-5000"}}),
     {{"S53", "S53Line590", "-5000"}, {"S55", "S55Line160", "0"}, {"S55", "S55LineE", "10000"}, {"S55", "S55Line190", "2000"}}},
    {"dividends within the pool: no tax, the schedule still applies",
     with(kPaidAbovePool, {{"AFR_Balances", "GRIP_RF", "40000"}}),
     {{"S55", "S55_10", "0"}, {"S55", "S55Line190", "0"}, {"S55", "IncludeS55", "1"}}},
    {"a CCPC with designations on Schedule 54 is taxed on them too",
     with(kPaidAbovePool, kDesignated),
     {{"S55", "S55Line190", "1200"}, {"S55", "S55_13", "1234"}, {"S55", "S55Line290", "247"}, {"T2_8", "Line710", "1447"}}},
  });
}

TEST(Schedule55Tax, AnotherCorporationPaysTaxOnItsDesignations) {
  runCases({
    // 1,234 x 20 % = 246.8.
    {"amount A of 1,234, rounded to whole dollars",
     with(with(pools_fixture::kPublicCorporation, kPaidAbovePool), kDesignated),
     {{"S55", "S55Line100", "0"}, {"S55", "S55Line150", "0"}, {"S55", "S55Line190", "0"}, {"S55", "S55Line200", "25000"},
      {"S55", "S55LineI", "1234"}, {"S55", "S55Line290", "247"}, {"T2_8", "Line710", "247"}, {"S53", "IncludeS53", "0"}}},
    {"line 280 above amount A",
     with(with(pools_fixture::kPublicCorporation, kDesignated), {{"S55", "S55Line280", "2000"}}),
     {{"S55", "S55LineI", "0"}, {"S55", "S55Line290", "0"}}},
  });
}

TEST(Schedule55Tax, WhenTheScheduleAppliesAndPrints) {
  runCases({
    {"all lines zero", {}, {{"S55", "IncludeS55", "0"}, {"S55", "S55_16", "0"}, {"T2_8", "Line710", "0"}}},
    {"an amount keyed on line 180 alone", {{"S55", "S55Line180", "1"}}, {{"S55", "IncludeS55", "1"}, {"S55", "S55_16", "1"}}},
    {"the return does not print", with(kPaidAbovePool, {{"T2_1", "PrintT2", "0"}}), {{"S55", "IncludeS55", "1"}, {"S55", "S55_16", "0"}}},
  });
}

}  // namespace s55_tax_tests
