// Schedule 21 page 2 worked by hand: a business country's continuity row and
// carry-back request, their completeness flags, and the federal logging tax
// credit that T2 line 640 takes.
#include <gtest/gtest.h>

#include "s21_fixture.h"

namespace s21_continuity_and_logging_tests {

using morvane::Decimal;
using s21_fixture::ForeignCreditReturn;
using sabrenix::testing::KeyedCase;

TEST(Schedule21PageTwo, ContinuityRowAndCarryBackRequest) {
  // Limit 20,000 x 25,000 / 100,000 = 5,000 against tax 6,000: 1,000 unused (4U).
  struct Case {
    const char* name;
    const char* carryBack;
    std::vector<sabrenix::testing::Expected> expected;
    bool excess;
  };
  const std::vector<Case> cases = {
      {"400 carried back: 3S = 6,000 - 5,000 - 400 = 600, the request shows its country",
       "400",
       {{"S21_2", "S21_2_46", "6000"}, {"S21_2", "S21_2_47", "5000"}, {"S21_2", "S21_2_48", "400"}, {"S21_2", "Closing6", "600"},
        {"S21_2", "S21_2_75", "1000"}, {"S21_2", "S21_2_76", "400"}, {"S21_2", "S21_2_73", "1"}, {"S21_2", "S21_2_79", "0"}},
       false},
      {"1,000 carried back equals 4U: allowed", "1000", {{"S21_2", "Closing6", "0"}, {"S21_2", "S21_2_80", "0"}}, false},
      {"1,000.01 carried back is above 4U", "1000.01", {{"S21_2", "S21_2_80", "1"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    r.limits("100000", "38000", "0", "0");
    r.key("T2_7", "Line639", "13000");
    r.businessCountry(0, "US", "20000", "6000");
    r.key("FTC_Bus", "BFTCBFirst", c.carryBack);
    r.calculate();
    r.expect(c.expected);
    EXPECT_EQ(r.text("S21_2", "S21_2_74"), "US") << "4T shows the country of any carry-back";
    EXPECT_EQ(r.flag("S21_2", "InvalidS21P4b"), c.excess);
    EXPECT_EQ(r.flag("S21_2", "InvalidS21P3"), c.excess) << "the excess leaves a negative closing balance without a country";
  }
}

TEST(Schedule21PageTwo, OpeningBalanceReachesColumnTwoD) {
  // Last year's 1,000 entered against 2024 (see the business credit tests): 3L = 3N = 1,000,
  // fully used this year, so 3S is 0; the row still reports through its opening balance.
  ForeignCreditReturn r;
  r.limits("100000", "38000", "0", "0");
  r.key("T2_7", "Line639", "13000");
  r.businessCountry(0, "US", "20000", "4000");
  r.key("FTC_Bus", "FTC_Bus_28", "1000");
  r.calculate();
  r.expect({{"S21_2", "S21_2_7", "1000"}, {"S21_2", "FTCN1", "1000"}, {"S21", "S21_75", "1000"}, {"S21_2", "Closing6", "0"},
            {"S21_2", "S21_2_5", "1"}, {"S21_2", "S21_2_50", "0"}});
  EXPECT_EQ(r.text("S21_2", "S21_2_6"), "US");
  EXPECT_EQ(r.text("S21_2", "S21_2_74"), "") << "no carry-back requested";
}

TEST(Schedule21PageTwo, LoggingTaxCredit) {
  // clang-format off
  const std::vector<KeyedCase> cases = {
    {"B.C.: 1,000 x 2 / 30 = 66.67 and 100 x 2 / 3 = 66.67; limit 500 / 30 x 2 = 33.33",
     {{"S21_2", "S21Line500", "1000"}, {"S21_2", "S21Line510", "100"}, {"T2_3", "TaxableIncome", "500"}},
     {{"S21_2", "S21_2_122", "66.67"}, {"S21_2", "S21_2_124", "66.67"}, {"S21_2", "S21_2_125", "66.67"}, {"S21_2", "S21_2_131", "66.67"},
      {"S21_2", "S21_2_134", "33.33"}, {"S21_2", "LoggingTC", "33.33"}, {"T2_7", "Line640", "33.33"}, {"S21_2", "S21_2_120", "1"},
      {"S21", "IncludeT2S21", "1"}}},
    {"B.C. and Quebec add up; the taxable income leaves room",
     {{"S21_2", "S21Line500", "3000"}, {"S21_2", "S21Line510", "150"}, {"S21_2", "S21Line520", "600"}, {"S21_2", "S21Line530", "900"},
      {"T2_3", "TaxableIncome", "90000"}},
     {{"S21_2", "S21_2_125", "100"}, {"S21_2", "S21_2_127", "40"}, {"S21_2", "S21_2_129", "600"}, {"S21_2", "S21_2_130", "40"},
      {"S21_2", "S21_2_131", "140"}, {"S21_2", "S21_2_134", "6000"}, {"S21_2", "LoggingTC", "140"}}},
    {"no logging tax paid: 5G is 0, so 5H is 0 whatever the income",
     {{"S21_2", "S21Line500", "3000"}, {"T2_3", "TaxableIncome", "90000"}},
     {{"S21_2", "S21_2_131", "0"}, {"S21_2", "S21_2_134", "0"}, {"S21_2", "LoggingTC", "0"}}},
  };
  // clang-format on
  sabrenix::testing::runKeyedCases<ForeignCreditReturn>(cases);
}

}  // namespace s21_continuity_and_logging_tests
