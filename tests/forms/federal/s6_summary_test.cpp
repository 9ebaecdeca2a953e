// The summary of dispositions worked by hand: each worksheet's gains and
// losses apart, the four-row parts split by sign, the amounts of page 4 and
// the inclusion rate of the tax year's dates.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6_summary_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

TEST(Schedule6Summary, ListsEveryKindOfDisposition) {
  CapitalGainsReturn r;
  // Shares sold at a gain of 5,500 and a loss of 4,100, a bond at a gain of 250;
  // listed personal property results 400, -100, -100; a denied personal-use
  // loss and a gain of 300; a business investment loss of 1,000.
  r.key({{"S6W1", "ShProceeds2a", "15000"}, {"S6W1", "ShBase2a", "9000"}, {"S6W1", "ShExpenses2a", "500"},
         {"S6W1", "ShProceeds3a", "2000"}, {"S6W1", "ShBase3a", "6000"}, {"S6W1", "ShExpenses3a", "100"}, {"S6W3", "S6W3_5", "1250"},
         {"S6W3", "S6W3_6", "1000"},
         {"S6_3", "PreciousProceeds1", "400"}, {"S6_3", "PreciousBase2", "100"}, {"S6_3", "PreciousExpenses3", "100"},
         {"S6_2", "PersonalBase1", "900"}, {"S6_2", "PersonalProceeds2", "300"}, {"S6_3", "ABILCost1", "1000"},
         {"S13", "BFReserves", "2000"}, {"S6_4", "S6Line895", "1000"}, {"S6_4", "S6Line896", "500"}, {"S6_4", "S6Line902", "2000"}});
  r.calculate();
  r.expect({{"S6Summary", "SharesG", "5500"}, {"S6Summary", "SharesL", "-4100"}, {"S6Summary", "BondsG", "250"}, {"S6Summary", "REG", "0"},
            {"S6Summary", "LLPG", "400"}, {"S6Summary", "LLPL", "-200"}, {"S6Summary", "PUPG", "300"}, {"S6Summary", "PUPL", "0"},
            {"S6Summary", "S6SummaryCGD", "2000"}, {"S6Summary", "seeCalc1087", "1500"}, {"S6Summary", "seeCalc310", "2000"},
            {"S6Summary", "seeCalc691", "0"}, {"S6Summary", "S6ABIL", "-500"}});
}

TEST(Schedule6Summary, InclusionRateOfTheTaxYearsDates) {
  struct RateCase {
    const char* name;
    const char* start;
    const char* end;
    const char* rate;
  };
  const RateCase cases[] = {
      {"2024 calendar year straddles the change", "2024.001", "2024.366", "0"},
      {"ending 24 June 2024", "2023.176", "2024.176", "0.5"},
      {"starting 25 June 2024", "2024.177", "2025.176", "2/3"},
      {"a 2025 year", "2025.001", "2025.365", "2/3"},
  };
  for (const RateCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.key({{"System", "FYStart", row.start}, {"System", "FYEnd", row.end}});
    r.calculate();
    const morvane::Decimal rate = r.amount("S6Summary", "S6Summaryrate");
    if (std::string_view(row.rate) == "2/3") {
      EXPECT_TRUE(rate > *morvane::Decimal::parse("0.66666") && rate < *morvane::Decimal::parse("0.66667")) << rate.toString();
    } else {
      EXPECT_TRUE(rate == *morvane::Decimal::parse(row.rate)) << rate.toString();
    }
  }
}

}  // namespace s6_summary_tests
