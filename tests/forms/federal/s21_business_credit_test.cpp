// The federal foreign business income tax credit worked by hand: the
// country's credit limited to income x line 620 / line 600 and to the tax
// left after the non-business credits, T2 line 636, and the continuity of
// unused credits spent oldest year first, carried forward and expiring.
#include <gtest/gtest.h>

#include "s21_fixture.h"

namespace s21_business_credit_tests {

using morvane::Decimal;
using s21_fixture::ForeignCreditReturn;

// Adjusted net income 100,000; line 620 = 38,000 - 13,000 = 25,000.
void keyLimits(ForeignCreditReturn& r) {
  r.limits("100000", "38000", "0", "0");
  r.key("T2_7", "Line639", "13000");
}

TEST(Schedule21BusinessCredit, CreditWithinTheLimitReachesLineSixThirtySix) {
  // Income 20,000: 2I = 20,000 x 25,000 / 100,000 = 5,000; tax 6,000 is more, so 5,000 is claimed
  // and 1,000 of this year's credit is left unused.
  ForeignCreditReturn r;
  keyLimits(r);
  r.businessCountry(0, "US", "20000", "6000");
  r.calculate();
  r.expect({{"S21_3", "Part1TaxFBITC", "25000"}, {"S21", "S21_124", "25000"}, {"FTC_Bus", "S21_BusColECalc", "6000"},
            {"FTC_Bus", "S21_BusColEyeCalc", "5000"}, {"FTC_Bus", "S21_BusColJCalc", "5000"}, {"S21", "S21_73", "20000"},
            {"S21", "S21_74", "6000"}, {"S21", "BFTCJ1", "5000"}, {"S21", "FFBITC", "5000"}, {"T2_7", "Line636", "5000"},
            {"FTC_Bus", "FTC_Bus_11", "6000"}, {"FTC_Bus", "FTC_Bus_12", "5000"}, {"FTC_Bus", "FTC_Bus_13", "1000"},
            {"FTC_Bus", "FTC_Bus_17", "5000"}, {"FTC_Bus", "FTC_Bus_18", "1000"}, {"FTC_Bus", "FTC_Bus_24", "6000"},
            {"FTC_Bus", "FTC_Bus_25", "5000"}, {"FTC_Bus", "UnusedFTC7", "1000"}, {"FTC_Bus", "FTC_Bus_75", "1000"}});
  EXPECT_EQ(r.text("S21", "Country6"), "US");
  EXPECT_FALSE(r.flag("S21", "FBTCInvalid"));
}

TEST(Schedule21BusinessCredit, UnusedCreditCarriedForwardIsAppliedTheNextYear) {
  // Last year's 1,000 left unused, entered against 2024. This year: income 20,000 (limit 5,000), tax
  // 4,000. Available 4,000 + 1,000 = 5,000, all claimed; the 2024 balance goes first.
  ForeignCreditReturn r;
  keyLimits(r);
  r.businessCountry(0, "US", "20000", "4000");
  r.key("FTC_Bus", "FTC_Bus_28", "1000");
  r.calculate();
  r.expect({{"FTC_Bus", "FTC_Bus_27", "2024"}, {"FTC_Bus", "BFTBalance", "1000"}, {"FTC_Bus", "BFTOBalance", "1000"},
            {"FTC_Bus", "S21_BusColECalc", "5000"}, {"FTC_Bus", "S21_BusColJCalc", "5000"}, {"T2_7", "Line636", "5000"},
            {"FTC_Bus", "FTC_Bus_29", "1000"}, {"FTC_Bus", "UnusedFTC6", "0"}, {"FTC_Bus", "FTC_Bus_25", "4000"},
            {"FTC_Bus", "UnusedFTC7", "0"}, {"FTC_Bus", "FTC_Bus_74", "5000"}, {"FTC_Bus", "FTC_Bus_18", "0"}});
}

TEST(Schedule21BusinessCredit, NonBusinessCreditsComeFirst) {
  // A non-business credit of 1,500 (US: 10,000 x 15,000 / 100,000 with line 610 15,000) leaves
  // 2H = 25,000 - 1,500 = 23,500 for the business credit.
  ForeignCreditReturn r;
  keyLimits(r);
  r.key("T2_7", "Line608", "10000");
  r.key("T2_7", "NBFTCRoom", "15000");
  r.country(0, "US", "10000", "3000");
  r.businessCountry(0, "US", "200000", "40000");
  r.calculate();
  r.expect({{"S21", "FFNBITC", "1500"}, {"S21", "S21_124", "23500"}, {"FTC_Bus", "S21_BusColEyeCalc", "50000"},
            {"FTC_Bus", "S21_BusColJCalc", "23500"}, {"T2_7", "Line636", "23500"}});
}

TEST(Schedule21BusinessCredit, ContinuitySpendsTheOldestYearsFirstAndExpiresByAge) {
  // 100 carried back to the first prior year (N = 100) against 30 (2015), 50 (2016) and 40 (2017).
  struct Case {
    const char* name;
    const char* fiscalYear;
    std::vector<sabrenix::testing::Expected> expected;
  };
  const std::vector<Case> cases = {
      {"2025: rows of 2015 to 2017 give 30, 50 and 20; 2014's 70 expires",
       "2025",
       {{"FTC_Bus", "FTC_Bus_23", "2025"}, {"FTC_Bus", "FTC_Bus_55", "2017"}, {"FTC_Bus", "FTC_Bus_68", "2014"},
        {"FTC_Bus", "FTC_Bus_66", "30"}, {"FTC_Bus", "FTC_Bus_62", "50"}, {"FTC_Bus", "FTC_Bus_58", "20"},
        {"FTC_Bus", "FTCExpired10", "0"}, {"FTC_Bus", "UnusedFTC9", "0"}, {"FTC_Bus", "UnusedFTC8", "20"},
        {"FTC_Bus", "FTC_Bus_57", "0"}, {"FTC_Bus", "BFTExpired", "70"}, {"FTC_Bus", "BFTBalance", "190"},
        {"FTC_Bus", "FTC_Bus_11", "120"}, {"FTC_Bus", "FTC_Bus_74", "100"}, {"FTC_Bus", "FTC_Bus_75", "20"}}},
      {"2011: the row of 2003 falls under the seven-year limit, so its 40 expires and 2001 and 2002 give 80",
       "2011",
       {{"FTC_Bus", "FTC_Bus_55", "2003"}, {"FTC_Bus", "FTC_Bus_57", "40"}, {"FTC_Bus", "FTC_Bus_58", "0"},
        {"FTC_Bus", "UnusedFTC8", "0"}, {"FTC_Bus", "BFTExpired", "110"}, {"FTC_Bus", "FTC_Bus_74", "80"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    r.doc.setSystemValue("FiscalYear", morvane::Value(*Decimal::parse(c.fiscalYear)));
    r.businessCountry(0, "DE", "0", "0");
    r.key("FTC_Bus", "FTC_Bus_65", "30");
    r.key("FTC_Bus", "FTC_Bus_61", "50");
    r.key("FTC_Bus", "FTC_Bus_56", "40");
    r.key("FTC_Bus", "FTC_Bus_69", "70");
    r.key("FTC_Bus", "BFTCBFirst", "100");
    r.calculate();
    r.expect(c.expected);
  }
}

TEST(Schedule21BusinessCredit, CopiesWithoutACountryCodeAreFlagged) {
  ForeignCreditReturn r(1, 1, 4);
  keyLimits(r);
  r.businessCountry(0, "", "500", "0");
  r.businessCountry(1, "", "0", "0");
  r.businessCountry(2, "FR", "0", "0");
  r.businessCountry(3, "", "0", "0");
  r.calculate();
  EXPECT_TRUE(r.flag("FTC_Bus", "BadBFTC", 0));
  EXPECT_TRUE(r.flag("FTC_Bus", "BadBFTC", 1)) << "carried along copies without a code";
  EXPECT_FALSE(r.flag("FTC_Bus", "BadBFTC", 2));
  EXPECT_FALSE(r.flag("FTC_Bus", "BadBFTC", 3));
  EXPECT_EQ(r.amount("FTC_Bus", "BFTCPage", 3), Decimal(4));
  EXPECT_TRUE(r.flag("S21", "S21_79")) << "an income without a code or tax is an incomplete row";
  EXPECT_TRUE(r.flag("S21", "S21_99")) << "a code without income or tax too";
  EXPECT_FALSE(r.flag("S21", "S21_109")) << "an empty row is not";
  EXPECT_TRUE(r.flag("S21", "FBTCInvalid"));
}

}  // namespace s21_business_credit_tests
