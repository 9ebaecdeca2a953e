// Charitable donations worked by hand: the year's gifts on the donations
// workchart, Part 1's continuity with the carry-forward of earlier years,
// the limit of Part 2 (75 % of net income plus 25 % of the gains from
// gifts) and the amount claimed on T2 line 311; a loss year claims nothing.
#include <gtest/gtest.h>

#include <vector>

#include "s2_fixture.h"

namespace s2_charitable_donations_tests {

using s2_fixture::DonationsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<DonationsReturn>;

// Unused donations of the six preceding years 100 to 600; the sixth year's 600 expires.
std::vector<Entry> carriedForward(std::vector<Entry> more) {
  std::vector<Entry> entries = {{"DonationsWorkchart", "CDUnusedYr1", "100"}, {"DonationsWorkchart", "CDUnusedYr2", "200"},
                                {"DonationsWorkchart", "CDUnusedYr3", "300"}, {"DonationsWorkchart", "CDUnusedYr4", "400"},
                                {"DonationsWorkchart", "CDUnusedYr5", "500"}, {"DonationsWorkchart", "CDUnusedYr6", "600"},
                                {"DonationsWorkchart", "CDExpired", "600"}, {"DonationsWorkchart", "seeCalc330", "1500"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(CharitableDonations, LimitAndCarryForward) {
  runCases({
    // Gifts of 6,000 and 4,000 deducted in the books are added back on
    // Schedule 1: net income 100,000 + 10,000 = 110,000, limit 82,500.
    {"below the limit",
     {{"S1", "NetEarnings", "100000"}, {"S2_S", "S2Gift2", "6000"}, {"S2_S", "S2_S_136", "4000"}},
     {{"S2_S", "CYCharities", "10000"}, {"S2", "S2Line210", "10000"}, {"S1", "S1Line112", "10000"},
      {"T2_3", "Line300", "110000"}, {"S2_2", "S2_14", "82500"}, {"S2", "S2_11", "10000"}, {"S2_2", "S2_25", "10000"},
      {"S2", "Charities", "10000"}, {"T2_3", "Line311", "10000"}, {"S2", "S2Line280", "0"}, {"S2", "IncludeT2S2", "1"}}},
    // 1A 2,100 less 600 expired: 1,500; with 50,000 of the year, 1C = 1D = 51,500.
    // Net income 10,000 + 50,000 = 60,000: 2A = 2G = 45,000, which caps 2H;
    // 6,500 carries forward.
    {"above the limit with donations of earlier years",
     carriedForward({{"S1", "NetEarnings", "10000"}, {"S2_S", "S2Gift3", "50000"}}),
     {{"S2", "S2_4", "2100"}, {"S2", "S2Line239", "600"}, {"S2", "S2Line240", "1500"}, {"S2", "S2LineC", "50000"},
      {"S2", "S2LineD", "51500"}, {"S2", "S2_11", "51500"}, {"T2_3", "Line300", "60000"}, {"S2_2", "S2_14", "45000"},
      {"S2_2", "S2_24", "45000"}, {"S2_2", "S2_25", "45000"}, {"T2_3", "Line311", "45000"}, {"S2", "S2Line280", "6500"}}},
    // Net income -20,000 + 5,000 = -15,000: nothing may be deducted, everything carries forward.
    {"loss year",
     carriedForward({{"S1", "NetEarnings", "-20000"}, {"S2_S", "S2Gift2", "5000"}}),
     {{"T2_3", "Line300", "-15000"}, {"S2_2", "S2_14", "0"}, {"S2_2", "S2_25", "0"}, {"T2_3", "Line311", "0"},
      {"S2", "S2_11", "6500"}, {"S2", "S2Line280", "6500"}}},
    // Net income 100,000.50: 2A = 75,000; gains of 1,001 give 2F = 250, so
    // 2G = 75,250 caps the 80,000 available; net income gives 100,000.
    {"gains from gifts raise the limit",
     {{"S1", "NetEarnings", "100000.50"}, {"DonationsWorkchart", "CDUnusedYr1", "80000"}, {"DonationsWorkchart", "seeCalc330", "80000"},
      {"S2_2", "S2CGains", "1001"}},
     {{"S2_2", "S2_14", "75000"}, {"S2_2", "S2_22", "1001"}, {"S2_2", "S2_23", "250"}, {"S2_2", "S2_24", "75250"},
      {"S2_2", "S2_25", "75250"}, {"T2_3", "Line311", "75250"}, {"S2", "S2Line280", "4750"}}},
    // The recapture counts up to the lesser of proceeds and capital cost.
    {"recapture limited by the capital cost",
     {{"S2_S", "S2Gift2", "100"}, {"S2_2", "S2Line230", "3000"}, {"S2_2", "S2LineL", "5000"}, {"S2_2", "S2LineM", "2000"}},
     {{"S2_2", "S2Line235", "2000"}, {"S2_2", "S2_21", "2000"}, {"S2_2", "S2_22", "2000"}, {"S2_2", "S2_23", "500"}}},
    {"recapture without a capital cost adds nothing",
     {{"S2_S", "S2Gift2", "100"}, {"S2_2", "S2Line230", "3000"}, {"S2_2", "S2LineL", "5000"}},
     {{"S2_2", "S2Line235", "0"}, {"S2_2", "S2_21", "0"}, {"S2_2", "S2_22", "0"}}},
    // An acquisition of control larger than 1C leaves nothing available.
    {"adjustment for an acquisition of control",
     carriedForward({{"S1", "NetEarnings", "50000"}, {"S2_S", "S2Gift2", "1000"}, {"DonationsWorkchart", "CDLine255", "2600"}}),
     {{"S2", "S2LineD", "2500"}, {"S2", "S2_11", "0"}, {"T2_3", "Line311", "0"}, {"S2", "S2Line280", "0"}}},
    {"nothing entered",
     {},
     {{"S2_S", "CYCharities", "0"}, {"S2", "S2Line210", "0"}, {"S2", "IncludeT2S2", "0"}, {"T2_3", "Line311", "0"}}},
  });
}

// A typed amount 2H stands, and the condition tells it passes the limit.
TEST(CharitableDonations, ClaimAboveTheLimitIsFlagged) {
  DonationsReturn r;
  r.key({{"S1", "NetEarnings", "10000"}, {"S2_S", "S2Gift2", "2000"}});
  r.calculate();
  r.expect({{"S2_2", "S2_25", "2000"}, {"S2_2", "Diag_2HAboveLimit", "0"}});
  r.key("S2_2", "S2_25", "5000");
  r.expect({{"S2", "Charities", "5000"}, {"S2_2", "Diag_2HAboveLimit", "1"}, {"S2", "S2Line280", "0"}});
}

TEST(DonationsWorkchart, TotalsEveryAmountAndProposesTheGifiDonations) {
  DonationsReturn r;
  r.key("G9367", "G9367_8522", "500", 0);
  r.key("G9367", "G9367_8522_A", "50", 0);
  r.key("G9367", "G9367_8522", "300", 1);
  r.key({{"S2_S", "S2GiftL100", "80"}, {"S2_S", "ONFoodProg", "1234.57"}, {"S2_S", "NSFoodProg", "100"}});
  r.calculate();
  r.expect({{"S2_S", "S2Gift1", "850"}, {"S2_S", "CYCharities", "2264.57"}, {"S2_2", "S2Line262", "1234.57"},
            {"S2_2", "S2ONCredit", "308.64"}, {"S2_2", "S2NSCredit", "25"}, {"S2_2", "S2BCCredit", "0"}});
  EXPECT_TRUE(r.holds("S2"));
}

TEST(DonationsWorkchart, BringsInSchedule2AndTheAlbertaSchedule) {
  DonationsReturn nothing;
  nothing.calculate();
  EXPECT_FALSE(nothing.holds("S2"));

  // No gift this year but unused donations of earlier years, applied on an Alberta return.
  DonationsReturn alberta;
  alberta.key({{"System", "Province", "8"}, {"S1", "NetEarnings", "10000"}, {"DonationsWorkchart", "CDUnusedYr1", "700"},
               {"DonationsWorkchart", "seeCalc330", "700"}});
  alberta.calculate();
  EXPECT_TRUE(alberta.holds("S2"));
  EXPECT_TRUE(alberta.holds("AT20"));
  alberta.expect({{"T2_3", "Line311", "700"}});
}

TEST(CharitableDonations, PrintsWithTheReturnWhenAttached) {
  DonationsReturn r;
  r.key({{"T2_1", "PrintT2", "1"}, {"S1", "NetEarnings", "10000"}, {"S2_S", "S2Gift2", "1000"}});
  r.calculate();
  r.expect({{"S2", "IncludeT2S2", "1"}, {"S2", "PrintT2S2", "1"}, {"S2_2", "S2_2_33", "1"}});

  DonationsReturn notChosen;
  notChosen.key({{"T2_1", "PrintT2", "0"}, {"S2_S", "S2Gift2", "1000"}});
  notChosen.calculate();
  notChosen.expect({{"S2", "IncludeT2S2", "1"}, {"S2", "PrintT2S2", "0"}, {"S2_2", "S2_2_33", "0"}});
}

}  // namespace s2_charitable_donations_tests
