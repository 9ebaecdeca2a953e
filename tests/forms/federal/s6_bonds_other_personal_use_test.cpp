// Schedule 6 page 2 worked by hand: a bond from the worksheet, the rows past
// the first five, the Schedule 10 line of Part 4, personal-use property whose
// losses are denied, the $1,000 rule and the inclusion of Schedule 4.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6_bonds_other_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(Schedule6Bonds, RowsRowSixAndAmountC) {
  // Row 1: 10,200 - 9,800 - 150 = 250; row 6 of the worksheet, which page 2
  // takes with the other unlisted rows: 3,000 - 3,500 = -500. Amount C = -250; only row 1 counts as a split gain.
  runCases({
    {"a bond and the rest of the worksheet",
     {{"S6W3", "S6BondsFace_1", "10000"}, {"S6W3", "S6W3_5", "10200"}, {"S6W3", "S6W3_6", "9800"}, {"S6W3", "S6W3_7", "150"},
      {"S6W3", "S6W3_35", "3000"}, {"S6W3", "S6W3_36", "3500"}},
     {{"S6_2", "Bonds1", "10000"}, {"S6_2", "S6_121", "250"}, {"S6_2", "BondGains6", "-500"}, {"S6_2", "Bonds320", "13200"},
      {"S6_2", "Bonds330", "13300"}, {"S6_2", "Bonds340", "150"}, {"S6_2", "S6LineC", "-250"}, {"S6_2", "S6BondsGains", "250"},
      {"S6_2", "S6BondsLosses", "0"}, {"S6_3", "S6_2_156", "-250"}, {"S6", "IncludeT2S6", "1"}}},
  });
}

// With a Schedule 10 amount of 700, page 2 lists it first and worksheet rows
// 1 to 4 after; row 5 (2,000 - 500) reaches row 6.
TEST(Schedule6OtherProperty, TheScheduleTenLineTakesRowOne) {
  runCases({
    {"a Schedule 10 amount",
     {{"S10_4", "S10Line480", "700"}, {"S6W4", "S6W4_29", "2000"}, {"S6W4", "S6W4_30", "500"}},
     {{"S6_2", "OtherProceeds1", "700"}, {"S6_2", "S6_203", "700"}, {"S6_2", "OtherGains6", "1500"}, {"S6_2", "Other420", "2700"},
      {"S6_2", "S6LineD", "2200"}, {"S6_2", "S6OthersGains", "700"}}},
  });
  CapitalGainsReturn r;
  r.key({{"S10_4", "S10Line480", "700"}});
  r.calculate();
  EXPECT_EQ(r.text("S6_2", "Other1"), "Capital gains from disposition of ECP (S10)");
}

TEST(Schedule6PersonalUseProperty, LossesAreDeniedAndGainsCount) {
  // Row 1 gains 12,000 - 8,000 - 500 = 3,500; row 2 would lose 1,500: denied.
  runCases({
    {"a gain and a denied loss",
     {{"S6_2", "PersonalProceeds1", "12000"}, {"S6_2", "PersonalBase1", "8000"}, {"S6_2", "PersonalExpenses1", "500"},
      {"S6_2", "PersonalProceeds2", "2500"}, {"S6_2", "PersonalBase2", "4000"}},
     {{"S6_2", "S6_2_16", "3500"}, {"S6_2", "S6_2_25", "0"}, {"S6_2", "PUP520", "14500"}, {"S6_2", "PUP530", "12000"},
      {"S6_2", "S6LineE", "3500"}, {"S6_2", "S6PUPGains", "3500"}, {"S6_2", "S6PUPLosses", "0"}, {"S6_3", "S6Line890", "3500"},
      {"S6_4", "NetCapitalGains", "1750"}}},
    {"the $1,000 rule in the band, and ticked off",
     {{"S6_2", "PersonalProceeds1", "600"}, {"S6_2", "PersonalBase1", "300"},
      {"S6_2", "PersonalProceeds2", "600"}, {"S6_2", "PersonalChk2", "yes"}},
     {{"S6_2", "PersonalProceeds10001", "1000"}, {"S6_2", "PersonalBase10001", "1000"}, {"S6_2", "PersonalProceeds10002", "600"},
      {"S6_2", "PersonalBase10002", "0"}, {"S6_2", "S6_2_16", "300"}}},
  });
}

TEST(Schedule6PersonalUseProperty, ScheduleFourComesWithCapitalLosses) {
  struct IncludeCase {
    const char* name;
    std::vector<Entry> entries;
    bool s4;
  };
  const std::vector<IncludeCase> cases = {
      {"a capital loss", {{"S13", "CFReserves", "100"}}, true},
      {"a listed personal property amount", {{"S6_3", "PreciousProceeds1", "2000"}}, true},
      {"a gain only", {{"S13", "BFReserves", "100"}}, false},
  };
  for (const IncludeCase& row : cases) {
    SCOPED_TRACE(row.name);
    CapitalGainsReturn r;
    r.key(row.entries);
    r.calculate();
    EXPECT_EQ(r.holds("S4"), row.s4);
  }
}

}  // namespace s6_bonds_other_tests
