// Schedule 6 page 4 worked by hand (line 890 made of the capital gains
// reserves of page 3): line 890 less the zero-rated donation
// gains, plus the flow-through and partnership amounts, to the capital
// losses for Schedule 4 or the taxable capital gains Schedule 1 takes.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6_taxable_capital_gains_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

TEST(Schedule6TaxableCapitalGains, LossesOrHalfTheGains) {
  const std::vector<Case> cases = {
    {"nothing reported", {},
     {{"S6_4", "S6_2_177", "0"}, {"S6_4", "S6_4LineP", "0"}, {"S6_4", "CapitalLosses", "0"}, {"S6_4", "NetCapitalGains", "0"}}},
    {"a gain of 10,000: half is taxable", {{"S13", "BFReserves", "10000"}},
     {{"S6_4", "S6_2_164", "10000"}, {"S6_4", "S6LineT", "10000"}, {"S6_4", "S6_4LineP", "10000"}, {"S6_4", "CapitalLosses", "0"},
      {"S6_4", "NetCapitalGains", "5000"}, {"S1", "S1CapitalGains", "5000"}}},
    {"a loss of 3,000 goes to Schedule 4 whole", {{"S13", "CFReserves", "3000"}},
     {{"S6_4", "S6_4LineP", "-3000"}, {"S6_4", "CapitalLosses", "3000"}, {"S6_4", "NetCapitalGains", "0"}, {"S1", "S1CapitalGains", "0"}}},
    {"line 902 included in full", {{"S13", "BFReserves", "10000"}, {"S6_4", "S6Line902", "2000"}},
     {{"S6_4", "S6_4LineP", "12000"}, {"S6_4", "NetCapitalGains", "7000"}}},
    // P = -1,000 + 3,000 is positive, so R = -500 + 3,000.
    {"line 902 turning a loss into a gain", {{"S13", "CFReserves", "1000"}, {"S6_4", "S6Line902", "3000"}},
     {{"S6_4", "S6_4LineP", "2000"}, {"S6_4", "CapitalLosses", "0"}, {"S6_4", "NetCapitalGains", "2500"}}},
    {"half of an odd gain rounded to whole dollars", {{"S13", "BFReserves", "7003"}},
     {{"S6_4", "NetCapitalGains", "3502"}}},
    // K = 4,000 + 1,000; L = 12,000 - 5,000 = 7,000; M = min(5,000, 8,000);
    // line 899 = 2 x 1,250; N = 14,500; line 901 = 2 x 1,250; O = 12,000.
    {"donations, flow-through gain and partnership amounts",
     {{"S13", "BFReserves", "12000"}, {"S6_4", "S6Line895", "4000"}, {"S6_4", "S6Line896", "1000"}, {"S6_4", "S6Line897", "5000"},
      {"S6_4", "S6Line898", "8000"}, {"S6_4", "S6Line899Sub", "1250"}, {"S6_4", "S6Line901Sub", "1250"}},
     {{"S6_4", "S6_2_175", "5000"}, {"S6_4", "S6LineT", "7000"}, {"S6_4", "S6LineQ", "5000"}, {"S6_4", "S6Line899", "2500"},
      {"S6_4", "S6_4LineN", "14500"}, {"S6_4", "S6Line901", "2500"}, {"S6_4", "S6_2_177", "12000"}, {"S6_4", "NetCapitalGains", "6000"}}},
    {"donations above the gain leave a loss", {{"S13", "BFReserves", "2000"}, {"S6_4", "S6Line895", "5000"}},
     {{"S6_4", "S6LineT", "-3000"}, {"S6_4", "CapitalLosses", "3000"}, {"S6_4", "NetCapitalGains", "0"}}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(Schedule6TaxableCapitalGains, PrintsWithPageOne) {
  CapitalGainsReturn r;
  r.key({{"S6W1", "ShProceeds2a", "100"}, {"T2_1", "PrintT2", "yes"}});
  r.calculate();
  r.expect({{"S6", "S6_256", "1"}, {"S6_4", "PrintS6_4", "1"}});
  r.key({{"T2_1", "PrintT2", "no"}});
  r.calculate();
  r.expect({{"S6", "S6_256", "0"}, {"S6_4", "PrintS6_4", "0"}});
}

}  // namespace s6_taxable_capital_gains_tests
