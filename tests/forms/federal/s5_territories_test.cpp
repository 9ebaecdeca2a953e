// The territorial blocks and the summary of Schedule 5 Part 2 worked by hand:
// the Yukon, Northwest Territories and Nunavut political contribution credits
// by their tiers, the floors of the net lines, the Yukon rebates, line 255
// and the Yukon carbon rebate schedule switched on from the CCA workchart.
#include <gtest/gtest.h>

#include <vector>

#include "s5_provincial_tax_fixture.h"

namespace s5_territories_tests {

using s5_provincial_tax_fixture::ProvincialReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kYukon = 10;
constexpr int kMultiple = 12;

void runCase(const char* name, int province, const std::vector<Entry>& entries, const std::vector<Expected>& expected) {
  SCOPED_TRACE(name);
  ProvincialReturn r(province);
  r.key(entries);
  r.calculate();
  r.expect(expected);
}

TEST(ScheduleFiveTerritories, PoliticalContributionCredits) {
  struct Row {
    const char* contributions;
    const char* yukon;           // line 675
    const char* northOrNunavut;  // lines 700 and 725, the half above 100 in whole dollars
  };
  const Row rows[] = {
      {"0", "0", "0"},         {"50", "37.5", "50"},        {"100", "75", "100"},    {"200", "150", "150"},
      {"350", "262.5", "225"}, {"400", "300", "250"},       {"401", "300.5", "251"}, {"750", "475", "425"},
      {"751", "475.3333", "426"}, {"900", "524.995", "500"}, {"1000", "558.325", "500"}, {"2000", "650", "500"},
  };
  for (const Row& row : rows) {
    runCase(row.contributions, kMultiple,
            {{"S5_7", "S5Line897", row.contributions}, {"S5_7", "S5Line898", row.contributions},
             {"S5_7", "S5Line899", row.contributions}},
            {{"S5_7", "S5Line675", row.yukon}, {"S5_7", "S5Line700", row.northOrNunavut},
             {"S5_7", "S5Line725", row.northOrNunavut}});
  }
}

TEST(ScheduleFiveTerritories, NetTaxOfEachTerritoryAndLineTwoFiftyFive) {
  // Yukon 10,000 less 300 + 700 = 9,000, less rebates of 1,000: 8,000.
  // Northwest Territories 500 less 500 of credits: nil, not negative.
  // Nunavut 2,000 less 225: 1,775. Line 255 adds British Columbia's 1,000
  // and Ontario's -200 to the territories' 9,775.
  runCase("three territories", kMultiple,
          {{"S443", "S443LineCC", "10000"}, {"S5_7", "S5Line897", "400"}, {"FTC_NB", "YUKClaim", "700"},
           {"S444", "S444Rebate", "600"}, {"S442", "S442Line160", "400"}, {"S461", "S461_J", "500"},
           {"S5_7", "S5Line898", "900"}, {"FTC_NB", "NWTClaim", "100"}, {"S481", "S481_J", "2000"},
           {"S5_7", "S5Line899", "350"}, {"S427_After", "BCLineC2_After", "1000"},
           {"T2_1", "ONHarmonized", "yes"}, {"S5_4", "S5Line281", "0"}, {"S5_4", "S5Line458", "200"}},
          {{"S5_7", "S5_7_11", "1000"}, {"S5_7", "S5LineC11", "9000"}, {"S5_7", "seeCalc301", "1000"},
           {"S5_7", "S5Line249", "8000"}, {"S5_7", "YKFTCLimit", "9700"}, {"S5_7", "S5_7_23", "600"},
           {"S5_7", "S5Line254", "0"}, {"S5_7", "S5Line264", "1775"}, {"S5_7", "ProvTaxf", "9775"},
           {"S5_7", "IncludeS5YTNT", "1"}, {"S5_4", "S5Line290", "-200"}, {"S5_7", "S5_7_38", "10575"},
           {"S5", "S5Line255", "10575"}, {"T2_8", "Line760", "10575"}});
  // Rebates above the Yukon tax: a refund, and page 23 asked for with false.
  runCase("Yukon rebates above the tax", kYukon,
          {{"S443", "S443LineCC", "100"}, {"S444_0", "S444MiningRebate", "300"}},
          {{"S5_7", "S5Line249", "-200"}, {"S5_7", "ProvTaxf", "-200"}, {"S5_7", "S5_7_41", "0"},
           {"T2_8", "Line812", "200"}});
  runCase("exempt corporation", kYukon,
          {{"ID", "ExemptCorporation", "1"}, {"S443", "S443LineCC", "100"}, {"S461", "S461_J", "100"},
           {"S481", "S481_J", "100"}, {"S442", "S442Line160", "40"}},
          {{"S5_7", "S5Line245", "0"}, {"S5_7", "S5Line250", "0"}, {"S5_7", "S5Line260", "0"},
           {"S5_7", "S5Line249", "-40"}});
}

TEST(ScheduleFiveTerritories, CarbonRebateScheduleFollowsTheCcaWorkchart) {
  ProvincialReturn r(kYukon);
  r.calc.setValue("S8Workchart", "S444IntString", 0, morvane::Value("001"));
  r.calculate();
  r.expect({{"S5_7", "PageFunctionS444", "1"}});
  r.calc.setValue("S8Workchart", "S444IntString", 0, morvane::Value(""));
  r.calculate();
  r.expect({{"S5_7", "PageFunctionS444", "0"}});
}

}  // namespace s5_territories_tests
