// Gifts of certified cultural property, of ecologically sensitive land and
// of medicine worked by hand: each kind applies its whole balance up to the
// net income the earlier claims leave (T2 lines 313, 314 and 315 after 311),
// and the worksheet of balances left by year of origin.
#include <gtest/gtest.h>

#include <vector>

#include "s2_fixture.h"

namespace s2_gifts_tests {

using s2_fixture::DonationsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<DonationsReturn>;

TEST(CulturalAndEcologicalGifts, AppliedAfterTheCharitableDonations) {
  runCases({
    // Cultural balance 10,000 of which 2,000 expires; 1,000 given this year.
    // Net income 42,000 + 7,000 + 1,000 added back = 50,000; 7,000 of
    // charitable donations leave 43,000, so the 9,000 available is applied.
    {"cultural property within the income left",
     {{"S1", "NetEarnings", "42000"}, {"S2_S", "S2Gift2", "7000"}, {"DonationsWorkchart", "CCPUnusedYr1", "8000"},
      {"DonationsWorkchart", "CCPUnusedYr6", "2000"}, {"DonationsWorkchart", "CCPLine410", "1000"}},
     {{"T2_3", "Line300", "50000"}, {"T2_3", "Line311", "7000"}, {"S2_3", "CulturalCF", "10000"}, {"S2_3", "S2Line439", "2000"},
      {"S2_3", "S2Line440", "8000"}, {"S2_3", "seeCalc22", "1000"}, {"S2_3", "S2LineI", "9000"}, {"S2_3", "S2Cultural", "9000"},
      {"S2_3", "S2LineJ", "9000"}, {"S2_3", "S2Line480", "0"}, {"T2_3", "Line313", "9000"}, {"S2_2", "IncludeT2S2p2", "1"}}},
    // Net income 3,000 + 5,000 + 4,000 = 12,000: 5,000 charitable, 4,000
    // cultural, so 3,000 of the 20,000 ecological balance; 17,000 carries forward.
    {"ecological land limited by the income left",
     {{"S1", "NetEarnings", "3000"}, {"S2_S", "S2Gift2", "5000"}, {"DonationsWorkchart", "CCPLine410", "4000"},
      {"DonationsWorkchart_2", "CECLaterUnusedYr1", "20000"}},
     {{"T2_3", "Line300", "12000"}, {"T2_3", "Line311", "5000"}, {"T2_3", "Line313", "4000"}, {"S2_3", "EcoCF", "20000"},
      {"S2_3", "S2_2_26", "20000"}, {"S2_3", "S2Ecological", "3000"}, {"S2_3", "S2LinePart5LineO", "3000"},
      {"S2_3", "S2Line580", "17000"}, {"T2_3", "Line314", "3000"}}},
    {"tenth-year balances all expire",
     {{"S2_S", "S2Gift2", "100"}, {"DonationsWorkchart_2", "CECLaterUnusedYr10", "6000"}, {"DonationsWorkchart_2", "CECExpired", "6000"}},
     {{"S2_3", "EcoCF", "6000"}, {"S2_3", "S2Line539", "6000"}, {"S2_3", "S2Line540", "0"}}},
    {"loss year: the whole cultural balance carries forward",
     {{"S1", "NetEarnings", "-10000"}, {"DonationsWorkchart", "CCPUnusedYr1", "5000"}, {"DonationsWorkchart", "seeCalc349", "5000"}},
     {{"S2_3", "S2Cultural", "0"}, {"S2_3", "S2Line480", "5000"}, {"T2_3", "Line313", "0"}}},
    {"adjustment larger than the balance",
     {{"S1", "NetEarnings", "50000"}, {"DonationsWorkchart", "CCPUnusedYr1", "5000"}, {"DonationsWorkchart", "seeCalc349", "5000"},
      {"DonationsWorkchart", "CCPLine455", "6000"}},
     {{"S2_3", "S2Cultural", "0"}, {"S2_3", "S2Line480", "0"}}},
  });
}

TEST(GiftsOfMedicine, AdditionalDeductionAndItsLimit) {
  runCases({
    // Proceeds 10,000, cost 4,000, eligible 9,000: half the gain 3,000 is
    // less than the cost, so 3,000 x 9,000 / 10,000 = 2,700.
    {"additional deduction earned and applied",
     {{"S1", "NetEarnings", "50000"}, {"DonationsWorkchart_2", "seeCalc353", "2700"}, {"DonationsWorkchart_2", "GMLine602", "10000"},
      {"DonationsWorkchart_2", "GMLine601", "4000"}, {"DonationsWorkchart_2", "GMLine600", "9000"}},
     {{"S2_4", "S2_3_7", "6000"}, {"S2_4", "S2_3_8", "3000"}, {"S2_4", "seeCalc25", "3000"}, {"S2_4", "seeCalc26", "9000"},
      {"S2_4", "seeCalc27", "10000"}, {"S2_4", "S2Line610", "2700"}, {"S2_4", "S2_3_11", "2700"}, {"S2_4", "S2Medicines", "2700"},
      {"S2_4", "S2Line680", "0"}, {"S2_3", "IncludeT2S2p3", "1"}, {"S2", "IncludeT2S2", "1"}}},
    {"cost above the proceeds earns nothing",
     {{"DonationsWorkchart_2", "seeCalc353", "1"}, {"DonationsWorkchart_2", "GMLine602", "10000"},
      {"DonationsWorkchart_2", "GMLine601", "12000"}, {"DonationsWorkchart_2", "GMLine600", "9000"}},
     {{"S2_4", "S2_3_7", "0"}, {"S2_4", "S2_3_8", "0"}, {"S2_4", "seeCalc25", "0"}, {"S2_4", "S2Line610", "0"}}},
    {"no proceeds: nothing divided",
     {{"DonationsWorkchart_2", "seeCalc353", "1"}, {"DonationsWorkchart_2", "GMLine600", "9000"}},
     {{"S2_4", "seeCalc25", "0"}, {"S2_4", "seeCalc26", "0"}, {"S2_4", "S2Line610", "0"}}},
    // Six yearly balances of 1,000, the sixth expiring: 5,000 applied.
    {"balances of earlier years",
     {{"S1", "NetEarnings", "50000"}, {"DonationsWorkchart_2", "seeCalc353", "6000"}, {"DonationsWorkchart_2", "GMUnusedYr1", "1000"},
      {"DonationsWorkchart_2", "GMUnusedYr2", "1000"}, {"DonationsWorkchart_2", "GMUnusedYr3", "1000"},
      {"DonationsWorkchart_2", "GMUnusedYr4", "1000"}, {"DonationsWorkchart_2", "GMUnusedYr5", "1000"},
      {"DonationsWorkchart_2", "GMUnusedYr6", "1000"}, {"DonationsWorkchart_2", "GMExpired", "1000"}},
     {{"S2_4", "S2_3_1", "6000"}, {"S2_4", "S2Line639", "1000"}, {"S2_4", "S2Line640", "5000"}, {"S2_4", "S2_3_11", "5000"},
      {"S2_4", "S2Medicines", "5000"}, {"S2_4", "S2LineT", "5000"}, {"S2_4", "S2Line680", "0"}}},
    // Net income 3,000 + 2,000 of gifts added back = 5,000, of which the
    // charitable donations take 2,000: 3,000 of the 4,000 available.
    {"limited by the income the other gifts leave",
     {{"S1", "NetEarnings", "3000"}, {"S2_S", "S2Gift2", "2000"}, {"DonationsWorkchart_2", "GMUnusedYr1", "4000"}},
     {{"T2_3", "Line311", "2000"}, {"S2_4", "S2Medicines", "3000"}, {"S2_4", "S2Line680", "1000"}}},
    {"loss year", {{"S1", "NetEarnings", "-500"}, {"DonationsWorkchart_2", "seeCalc353", "4000"}, {"DonationsWorkchart_2", "GMUnusedYr1", "4000"}},
     {{"S2_4", "S2Medicines", "0"}, {"S2_4", "S2Line680", "4000"}}},
  });
}

TEST(CarryForwardWorksheet, BalancesByYearOfOrigin) {
  DonationsReturn r;
  r.key({{"S2_S", "S2Gift2", "100"}, {"DonationsWorkchart", "CDCfdYr1", "10"}, {"DonationsWorkchart", "CDCfdYr5", "50"},
         {"DonationsWorkchart", "CDCfdCurrent", "5"}, {"DonationsWorkchart_2", "CECLaterCfdYr8", "100"},
         {"DonationsWorkchart_2", "CECLaterCfdYr9", "200"}, {"DonationsWorkchart_2", "CECLaterCfdCurrent", "50"},
         {"DonationsWorkchart_2", "GMCfdYr1", "7"}});
  r.calculate();
  r.expect({{"S2_4", "S2_3_50", "10"}, {"S2_4", "S2_3_22", "50"}, {"S2_4", "S2Part1CF", "60"}, {"S2_4", "S2_3_65", "65"},
            {"S2_4", "seeCalc427", "100"}, {"S2_4", "seeCalc426", "200"}, {"S2_4", "seeCalc425", "0"}, {"S2_4", "seeCalc409", "300"},
            {"S2_4", "seeCalc411", "350"}, {"S2_4", "S2Part5CF", "0"}, {"S2_4", "S2_3_126", "0"}, {"S2_4", "S2Part6CF", "7"}});
}

TEST(CarryForwardWorksheet, YearsOfOriginCountBackFromTheYearEnd) {
  DonationsReturn r;
  r.key({{"System", "FYEnd", "2025.365"}, {"S2_S", "S2Gift2", "100"}});
  r.calculate();
  const morvane::Decimal yearEnd = r.amount("S2_4", "S2_3_58");
  const morvane::Decimal firstPreceding = r.amount("S2_4", "S2_3_49");
  const morvane::Decimal tenthPreceding = r.amount("S2_4", "seeCalc431");
  EXPECT_EQ(yearEnd.toString(), "2025.365");
  EXPECT_EQ(firstPreceding.truncated(), 2024);
  EXPECT_EQ(tenthPreceding.truncated(), 2015);
}

}  // namespace s2_gifts_tests
