// The British Columbia block of Schedule 5 Part 2 worked by hand, from the
// tax of Schedule 427 to line 244: a CCPC with all its income at the small
// business rate and one above the business limit, the farmers' food
// donation credit up to the tax left, the venture capital credit proposed
// from its lines, the book publishing credit and a refund.
#include <gtest/gtest.h>

#include <vector>

#include "s5_provincial_tax_fixture.h"

namespace s5_british_columbia_tests {

using s5_provincial_tax_fixture::ProvincialReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kBritishColumbia = 9;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ProvincialReturn r(kBritishColumbia);
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(ScheduleFiveBritishColumbia, NetTaxThroughTheCredits) {
  runCases({
    // Taxable income 400,000, all of it at the 2 % small business rate on
    // Schedule 427: 8,000, which reaches line 255 and T2 line 760.
    {"all income at the small business rate",
     {{"T2_3", "TaxableIncome", "400000"}, {"S427_After", "BCLineC2_After", "8000"}},
     {{"S5", "BCTaxableIncome", "400000"}, {"S5_6", "S5Line240", "8000"}, {"S5_6", "S5_6_4", "8000"},
      {"S5_6", "S5LineC10", "8000"}, {"S5_6", "S5Line244", "8000"}, {"S5_6", "ProvTaxe", "8000"},
      {"S5_6", "IncludeBCS5", "0"}, {"S5", "S5Line255", "8000"}, {"T2_8", "Line760", "8000"}}},
    // Taxable income 600,000: 2 % of 500,000 and 12 % of 100,000 on Schedule
    // 427 make 22,000; a foreign tax credit of 1,500 leaves 20,500.
    {"income above the business limit",
     {{"T2_3", "TaxableIncome", "600000"}, {"S427_After", "BCLineC2_After", "22000"}, {"FTC_NB", "BCClaim", "1500"}},
     {{"S5_6", "S5Line650", "1500"}, {"S5_6", "S5_6_19", "1500"}, {"S5_6", "S5LineC10", "20500"},
      {"S5_6", "S5Line244", "20500"}, {"S5_6", "IncludeBCS5", "1"}, {"T2_8", "Line760", "20500"}}},
    // 8A 1,000 less 200 + 300 + 100 leaves 400 for the farmers' credit of 500.
    {"farmers' food donation credit limited by the tax left",
     {{"S427_After", "BCLineC2_After", "1000"}, {"FTC_NB", "BCClaim", "200"}, {"S5_6", "S5Line880", "300"},
      {"T666_2", "BCSRED_Part5LineP", "100"}, {"S2_2", "S2BCCredit", "500"}},
     {{"S5_6", "S5Line656", "300"}, {"S5_6", "BCFarmerFood", "400"}, {"S5_6", "S5_6_19", "1000"},
      {"S5_6", "S5LineC10", "0"}}},
    {"farmers' food donation credit within the tax left",
     {{"S427_After", "BCLineC2_After", "1000"}, {"FTC_NB", "BCClaim", "200"}, {"S5_6", "S5Line880", "300"},
      {"T666_2", "BCSRED_Part5LineP", "100"}, {"S2_2", "S2BCCredit", "300"}},
     {{"S5_6", "BCFarmerFood", "300"}, {"S5_6", "S5LineC10", "100"}}},
    // Line 656 proposes 2,000 + 1,000, whatever line 883 holds; credits above
    // 8A leave no room for the farmers' credit.
    {"venture capital credit above the tax",
     {{"S427_After", "BCLineC2_After", "1000"}, {"S5_6", "S5Line880", "2000"}, {"S5_6", "S5Line881", "1000"},
      {"S5_6", "S5Line883", "5000"}, {"S2_2", "S2BCCredit", "50"}},
     {{"S5_6", "S5Line656", "3000"}, {"S5_6", "BCFarmerFood", "0"}, {"S5_6", "S5LineC10", "0"}}},
    // 90 % of 10,000 is 9,000; with the recapture of 500 on 8A of 5,500 the
    // refundable credits leave a refund of 3,500, which reaches T2 line 812.
    {"book publishing credit and a refund",
     {{"S427_After", "BCLineC2_After", "5000"}, {"T666_4", "BCSRED_Part10LineFF", "500"}, {"S5_6", "S5Line886", "10000"}},
     {{"S5_6", "S5Line665", "9000"}, {"S5_6", "S5_6_29", "9000"}, {"S5_6", "S5Line244", "-3500"},
      {"S5_6", "S5_6_33", "0"}, {"S5", "S5Line255", "-3500"}, {"T2_8", "Line812", "3500"}}},
  });
}

// The farmers' credit entered on line 656 replaces its proposal.
TEST(ScheduleFiveBritishColumbia, VentureCapitalCreditTakesAnEntry) {
  ProvincialReturn r(kBritishColumbia);
  r.key({{"S427_After", "BCLineC2_After", "1000"}, {"S5_6", "S5Line880", "2000"}, {"S5_6", "S5Line656", "250"}});
  r.calculate();
  r.expect({{"S5_6", "S5Line656", "250"}, {"S5_6", "S5LineC10", "750"}});
}

}  // namespace s5_british_columbia_tests
