// Limited partnership losses worked by hand: the year's loss above the net
// at-risk amount (Schedule 1 line 222), the losses of earlier years applied
// row by row up to line 650 and the income left (T2 line 335), the checks of
// incomplete rows, and the continuity of restricted interest and financing
// expenses with its claim.
#include <gtest/gtest.h>

#include <vector>

#include "s4_fixture.h"

namespace s4_limited_partnership_losses_tests {

using s4_fixture::LossReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  bool withAccount;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

// Row 1 of both grids: a share of the loss of 10,000 with an at-risk amount
// of 8,000 and 1,000 of credits; 9,000 of losses of earlier years.
std::vector<Entry> partnership(std::vector<Entry> more) {
  std::vector<Entry> entries = {{"Sch4_6", "S4_4_6", "2025.365"}, {"Sch4_6", "S4_4_7", "10000"}, {"Sch4_6", "S4_4_8", "8000"},
                                {"Sch4_6", "S4_4_9", "1000"},     {"Sch4_6", "S4_4_65", "9000"}, {"Sch4_6", "S4_4_66", "8000"},
                                {"Sch4_6", "S4_4_67", "1000"}};
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(LimitedPartnershipLosses, AtRiskAmountsAndApplication) {
  const std::vector<Case> cases = {
    // Column 6: 8,000 - 1,000 = 7,000; the year's loss 10,000 - 7,000 = 3,000
    // goes to line 222 and back into income: 50,000 + 3,000 of net income.
    // Line 650 allows 7,000 of the 9,000; 9,000 + 3,000 - 7,000 = 5,000 remain.
    {"a partnership row", true, partnership({{"S1", "NetEarnings", "50000"}}),
     {{"Sch4_6", "S4_4_4", "1"}, {"Sch4_6", "LPNo", "5"}, {"Sch4_6", "S4_4_10", "7000"}, {"Sch4_6", "S4_4_11", "3000"},
      {"Sch4_6", "LPLosses", "3000"}, {"S1_2", "S1Line222", "3000"}, {"Sch4_6", "S4_4_68", "7000"}, {"Sch4_6", "S4_4_69", "7000"},
      {"Sch4_7", "S4_4_120", "9000"}, {"Sch4_7", "S4_4_122", "3000"}, {"Sch4_7", "S4_4_123", "7000"}, {"Sch4_7", "LPLCB1", "5000"},
      {"Sch4_7", "S4LPLosses", "7000"}, {"T2_3", "Line335", "7000"}, {"Sch4_7", "S4_4_163", "5000"}, {"Sch4_7", "PrintS4P", "1"},
      {"Sch4_7", "S4_4_168", "0"}, {"Sch4_7", "S4_4_169", "0"}, {"Sch4_6", "InvalidS4604", "0"}, {"S4", "IncludeT2S4", "1"},
      {"S4_6P", "seeCalc987", "3000"}, {"S4_6P", "seeCalc989", "3000"}, {"S4_6P", "sanCalc381", "7000"}, {"S4_6P", "sanCalc408", "7000"},
      {"S4_6P", "sanCalc409", "5000"}, {"S4_6P", "sanCalc440", "7000"}, {"S4_6P", "S4_6Print", "1"}}},
    // Net income 2,000 + 3,000 added back: only 5,000 can be absorbed.
    {"income caps the application", true, partnership({{"S1", "NetEarnings", "2000"}}),
     {{"Sch4_7", "S4_4_115", "5000"}, {"Sch4_7", "S4_4_123", "5000"}, {"Sch4_7", "LPLCB1", "7000"}}},
    // Credits above the at-risk amount: column 6 is 0, the whole share is the year's loss.
    {"credits above the at-risk amount", true, partnership({{"Sch4_6", "S4_4_9", "9000"}, {"Sch4_6", "S4_4_67", "9000"}}),
     {{"Sch4_6", "S4_4_10", "0"}, {"Sch4_6", "S4_4_11", "10000"}, {"Sch4_6", "S4_4_69", "0"}, {"Sch4_7", "S4_4_123", "0"}}},
    // A share of a loss with no account number is incomplete.
    {"no account number", false, partnership({}),
     {{"Sch4_7", "S4_4_168", "1"}, {"Sch4_6", "InvalidS4604", "1"}, {"Sch4_7", "S4_4_170", "1"}, {"Sch4_6", "InvalidS4630", "1"}}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LossReturn r;
    r.key(row.entries);
    if (row.withAccount) r.keyText("Sch4_6", "LossPartner1", "123456789RZ0001");
    r.calculate();
    r.expect(row.expected);
    if (row.withAccount) {
      EXPECT_EQ(r.text("Sch4_7", "S4_4_119"), "123456789RZ0001");
      // The printed page splits the account number: characters 1 to 9 and 12 to 15.
      EXPECT_EQ(r.text("S4_6P", "sanCalc365"), "123456789");
      EXPECT_EQ(r.text("S4_6P", "sanCalc366"), "0001");
    }
  }
}

TEST(LimitedPartnershipLosses, RestrictedInterestAndFinancingExpenses) {
  const std::vector<Case> cases = {
    // 8A = 1,000 + 500 - 200; 900 deductible, claimed in full; 1,300 + 600 - 900 remain.
    {"available amount deducted", false,
     {{"Sch4_7", "S4Line700", "1000"}, {"Sch4_7", "S4Line705", "500"}, {"Sch4_7", "S4Line750", "200"},
      {"S130_14", "S130Part2O_LineA", "600"}, {"S130_11", "S130Part2I_Line496", "900"}},
     {{"Sch4_7", "S4Line8A", "1300"}, {"Sch4_7", "S4Line710", "600"}, {"Sch4_7", "S4Line730", "900"}, {"T2_3", "Line336", "900"},
      {"Sch4_7", "S4Line780", "1000"}}},
    // A balance of capital losses brings the printed schedule in, with the RIFE lines and the election.
    {"printed", false,
     {{"Sch4_7", "S4Line700", "1000"}, {"Sch4_7", "S4Line190", "yes"}, {"AFR_Balances", "CL_RF", "10"}},
     {{"S4_7P", "seeCalc1122", "1000"}, {"S4_7P", "seeCalc1138", "1000"}, {"S4_7P", "sanCheck10", "1"}, {"S4_7P", "S4_7Print", "1"}}},
    {"a smaller claim", false,
     {{"Sch4_7", "S4Line700", "1000"}, {"S130_11", "S130Part2I_Line496", "900"}, {"Sch4_7", "S4Line730Claim", "400"}},
     {{"Sch4_7", "S4Line730", "400"}, {"Sch4_7", "S4Line780", "600"}}},
    {"a claim above the available amount", false,
     {{"Sch4_7", "S4Line700", "1000"}, {"S130_11", "S130Part2I_Line496", "900"}, {"Sch4_7", "S4Line730Claim", "1200"}},
     {{"Sch4_7", "S4Line730", "900"}, {"Sch4_7", "S4Line780", "100"}}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LossReturn r;
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

}  // namespace s4_limited_partnership_losses_tests
