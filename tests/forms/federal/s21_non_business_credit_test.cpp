// The federal foreign non-business income tax credit worked by hand: each
// country's credit limited to income x line 610 / line 600, the room shared
// in copy order, Schedule 21 page 1's totals over its copies, T2 line 632,
// the section 20(12) deduction and the provincial allocation of the rest.
#include <gtest/gtest.h>

#include "s21_fixture.h"

namespace s21_non_business_credit_tests {

using morvane::Decimal;
using s21_fixture::ForeignCreditReturn;

// Adjusted net income 100,000; line 610 = 38,000 - 10,000 - 13,000 = 15,000.
void keyLimits(ForeignCreditReturn& r, const char* room = "15000") {
  r.limits("100000", "38000", "10000", room);
  r.key("T2_7", "Line639", "13000");
}

TEST(Schedule21NonBusinessCredit, OneCountryBelowAndAboveTheLimit) {
  struct Case {
    const char* name;
    const char* tax;
    const char* credit;
    const char* leftForProvinces;
  };
  const Case cases[] = {
      {"tax 1,000 below the limit 10,000 x 15,000 / 100,000 = 1,500: the whole tax", "1000", "1000", "0"},
      {"tax 3,000 above the limit: 1,500, and 1,500 left for the provinces", "3000", "1500", "1500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    keyLimits(r);
    r.country(0, "US", "10000", c.tax);
    r.calculate();
    r.expect({{"S21_3", "Part1TaxFNBITC", "15000"}, {"S21", "S21_57", "100000"}, {"S21", "S21_59", "15000"},
              {"FTC_NB", "S21_ColHCalc", "1500"}, {"FTC_NB", "NBFTCAllowed", c.credit}, {"S21", "S21_9", "10000"},
              {"S21", "S21_10", c.tax}, {"S21", "S21_13", "1500"}, {"S21", "S21_14", c.credit}, {"S21", "FFNBITC", c.credit},
              {"S21", "S21_69", c.leftForProvinces}, {"T2_7", "Line632", c.credit}});
    EXPECT_EQ(r.text("S21", "Country1"), "US");
    EXPECT_FALSE(r.flag("S21", "FNBTCInvalid"));
    EXPECT_TRUE(r.flag("S21", "IncludeT2S21"));
  }
}

// A short year changes the amounts the T2 pages give (tax, abatement,
// reductions), not the limit's formula: income x line 610 / line 600 is not
// prorated again by the days of the year.
TEST(Schedule21NonBusinessCredit, ShortYearKeepsTheLimitFormula) {
  ForeignCreditReturn r;
  r.doc.setSystemValue("FYStart", morvane::Value(*Decimal::parse("2025.183")));
  r.doc.setSystemValue("FYEnd", morvane::Value(*Decimal::parse("2025.365")));
  r.doc.setSystemValue("DaysinFY", morvane::Value(Decimal(183)));
  keyLimits(r);
  r.country(0, "US", "10000", "3000");
  r.calculate();
  r.expect({{"FTC_NB", "S21_ColHCalc", "1500"}, {"S21", "FFNBITC", "1500"}, {"T2_7", "Line632", "1500"}});
}

TEST(Schedule21NonBusinessCredit, TwoCountriesShareTheRoomInCopyOrder) {
  // US: limit 1,500, tax 1,000 -> 1,000. UK: limit 20,000 x 15,000 / 100,000 = 3,000, tax 4,000.
  struct Case {
    const char* name;
    const char* room;
    const char* ukCredit;
    const char* total;
  };
  const Case cases[] = {
      {"room 15,000: the UK takes its limit 3,000", "15000", "3000", "4000"},
      {"room 2,500: the UK takes what the US left, 1,500", "2500", "1500", "2500"},
      {"room 800: the US takes 800 and the UK nothing", "800", "0", "800"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r(2);
    keyLimits(r, c.room);
    r.country(0, "US", "10000", "1000");
    r.country(1, "UK", "20000", "4000");
    r.calculate();
    r.expect({{"S21", "S21_24", c.ukCredit}, {"S21", "S21_62", c.total}, {"S21", "FFNBITC", c.total}, {"T2_7", "Line632", c.total},
              {"S21", "S21_60", "30000"}, {"S21", "S21_61", "5000"}});
    EXPECT_EQ(r.amount("FTC_NB", "S21_ColEyeTotalCalc", 1), *Decimal::parse(c.total));
    EXPECT_EQ(r.amount("FTC_NB", "NBFTCPage", 1), Decimal(2));
    EXPECT_EQ(r.text("S21", "Country2"), "UK");
  }
}

// The return's one business copy has no tax: its requests neither take the
// schedule out nor cut it to one copy.
TEST(Schedule21NonBusinessCredit, SeventhCountryStartsTheSecondScheduleCopy) {
  ForeignCreditReturn r(7, 2);
  keyLimits(r);
  for (int copy = 0; copy < 7; ++copy) r.country(copy, copy == 6 ? "JP" : "US", "1000", "100");
  r.calculate();
  // Each country: limit 1,000 x 15,000 / 100,000 = 150, tax 100 -> 100.
  EXPECT_EQ(r.amount("S21", "S21_5", 1), Decimal(5));
  EXPECT_EQ(r.text("S21", "Country2", 1), "JP");
  EXPECT_EQ(r.text("S21", "Country3", 1), "");
  EXPECT_EQ(r.amount("S21", "FFNBITC", 0), Decimal(500));
  EXPECT_EQ(r.amount("S21", "S21_65", 1), Decimal(500)) << "totals from the previous copy";
  EXPECT_EQ(r.amount("S21", "FFNBITC", 1), Decimal(700));
  EXPECT_EQ(r.amount("T2_7", "Line632"), Decimal(700)) << "T2 line 632 takes the last copy's grand total";
  EXPECT_EQ(r.doc.findForm("S21")->copyCount(), 2);
}

TEST(Schedule21NonBusinessCredit, Section2012Deduction) {
  // clang-format off
  struct Case {
    const char* name;
    bool elected;
    bool unused;
    const char* claimed;
    const char* columnE;
  };
  const Case cases[] = {
    {"both boxes: the elected 2,000, limited to the tax 1,500", true,  true,  "1500", "0"},
    {"neither box: nothing claimed",                             false, false, "0",    "1500"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    keyLimits(r);
    r.country(0, "FR", "10000", "1500");
    r.key("FTC_NB", "FTC_NB_7", "2000");
    if (c.elected) r.tick("FTC_NB", "FTC_NB_6");
    if (c.unused) r.tick("FTC_NB", "FTC_NB_8");
    r.calculate();
    r.expect({{"FTC_NB", "Alloc2012", c.claimed}, {"FTC_NB", "Used2012", c.claimed}, {"FTC_NB", "S21_ColECalc", c.columnE},
              {"S21", "S21_11", c.claimed}, {"S21", "S21_12", c.columnE}, {"FTC_NB", "FTC_NB_19", "2000"}});
  }
}

TEST(Schedule21NonBusinessCredit, ProvincialAllocationOfTheTaxLeft) {
  // Taxable income 100,000, of which Ontario 60,000 and Alberta (or BC) 40,000; income 10,000,
  // tax 4,000, federal credit limited by the room to 1,000, so (K) = 3,000.
  struct Case {
    const char* name;
    const char* otherProvince;
    std::vector<sabrenix::testing::Expected> expected;
  };
  const std::vector<Case> cases = {
      {"Alberta: (G) 10,000 x 0.10 x 0.4 = 400, (M) 3,000 x 0.4 = 1,200",
       "AlbTaxableIncome",
       {{"FTC_NB", "FTC_NB_99", "0.4"}, {"FTC_NB", "FTC_NB_100", "400"}, {"FTC_NB", "FTC_NB_102", "1200"},
        {"FTC_NB", "FTC_NB_103", "400"}, {"FTC_NB", "ABClaim", "400"}, {"FTC_NB", "FTC_NB_144", "1090"},
        {"FTC_NB", "ProvNBFTC", "0"}, {"FTC_NB", "FTC_NB_145", "1910"}}},
      {"BC at 12 %: (G) 480 is its credit, and the only one outside Quebec, Ontario and Alberta",
       "BCTaxableIncome",
       {{"FTC_NB", "FTC_NB_109", "480"}, {"FTC_NB", "FTC_NB_112", "480"}, {"FTC_NB", "BCClaim", "480"},
        {"FTC_NB", "FTC_NB_144", "1170"}, {"FTC_NB", "ProvNBFTC", "480"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    r.calc.loadForm("S5", {"S5"});
    r.doc.setSystemValue("BCRate", morvane::Value(*Decimal::parse("0.12")));
    keyLimits(r, "1000");
    r.key("T2_3", "TaxableIncome", "100000");
    r.key("S5", "CdnTaxableIncome", "100000");
    r.key("S5", "ONTaxableIncome", "60000");
    r.key("S5", c.otherProvince, "40000");
    r.country(0, "DE", "10000", "4000");
    r.calculate();
    r.expect({{"FTC_NB", "NBFTCAllowed", "1000"}, {"FTC_NB", "FTC_NB_21", "3000"}, {"FTC_NB", "NetPFTCAvailable", "3000"},
              {"FTC_NB", "FTC_NB_71", "0.115"}, {"FTC_NB", "FTC_NB_72", "0.6"}, {"FTC_NB", "FTC_NB_73", "690"},
              {"FTC_NB", "FTC_NB_74", "0.6"}, {"FTC_NB", "FTC_NB_75", "1800"}, {"FTC_NB", "FTC_NB_76", "690"},
              {"FTC_NB", "ONTClaim", "690"}, {"FTC_NB", "FTC_NB_31", "0"}});
    r.expect(c.expected);
    EXPECT_EQ(r.flag("FTC_NB", "FTC_NB_154"), c.otherProvince == std::string("BCTaxableIncome"))
        << "a copy prints only with a credit outside Quebec, Ontario and Alberta";
  }
}

// Part 9 for the same country: 9E = 4,000 - 1,000 = 3,000 over the provinces'
// share of taxable income; 9I = 10,000 x the rate of each jurisdiction by its
// share of taxable income.
TEST(Schedule21NonBusinessCredit, ProvincialCreditPage) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> incomes;
    const char* rate;
    const char* credit;
  };
  const std::vector<Case> cases = {
      {"Ontario alone: 9I = 10,000 x 0.115 = 1,150 is less than 9F 3,000", {{"ONTaxableIncome", "100000"}}, "0.115", "1150"},
      {"Ontario 60 % and Alberta 40 %: 10,000 x (0.115 x 0.6 + 0.10 x 0.4) = 1,090, the workchart's (N) total",
       {{"ONTaxableIncome", "60000"}, {"AlbTaxableIncome", "40000"}},
       "0.109",
       "1090"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForeignCreditReturn r;
    r.calc.loadForm("S5", {"S5"});
    r.doc.setSystemValue("Province", morvane::Value(Decimal(5)));
    keyLimits(r, "1000");
    r.key("T2_3", "TaxableIncome", "100000");
    r.key("S5", "CdnTaxableIncome", "100000");
    for (const auto& [field, income] : c.incomes) r.key("S5", field, income);
    r.country(0, "DE", "10000", "4000");
    r.calculate();
    r.expect({{"S21_4_1", "S21_4_9A", "4000"}, {"S21_4_1", "S21_4_9D", "1000"}, {"S21_4_1", "S21_4_9E", "3000"},
              {"S21_4_1", "S21_4_9FSub2", "1"}, {"S21_4_1", "S21_4_9F", "3000"}, {"S21_4_1", "S21_4_9HSub2", c.rate},
              {"S21_4_1", "S21_4_9ISub2", "1"}, {"S21_4_1", "S21_4_9J", c.credit}, {"S21_4_1", "S21_4Print", "1"}});
    EXPECT_EQ(r.text("S21_4_1", "S21_4_Country"), "DE");
    EXPECT_EQ(r.text("S21_4_1", "S21_4_Prov"), "5");
  }
}

// A later country without tax takes neither Schedule 21 nor the provincial
// page away from the earlier country that needs them.
TEST(Schedule21NonBusinessCredit, ACountryWithoutTaxKeepsThePagesOthersNeed) {
  ForeignCreditReturn r(2);
  keyLimits(r);
  r.country(0, "US", "10000", "1000");
  r.country(1, "UK", "0", "0");
  r.calculate();
  EXPECT_NE(r.doc.findForm("S21"), nullptr);
  ASSERT_NE(r.doc.findForm("S21_4"), nullptr);
  EXPECT_EQ(r.doc.findForm("S21_4")->copyCount(), 2);
  EXPECT_EQ(r.amount("S21_4_1", "S21_4_9A", 0), Decimal(1000));
}

TEST(Schedule21NonBusinessCredit, SlipsEnterTheFirstCopyOnly) {
  ForeignCreditReturn r(2);
  keyLimits(r);
  r.key("T3Summary_1", "T3Sum_B25", "1000");
  r.key("T5Summary_1", "T5Sum_B15", "500");
  r.key("T5Summary_1", "T5Sum_B16", "75");
  r.country(0, "US", "0", "0");
  r.country(1, "US", "2000", "100");
  r.calculate();
  r.expect({{"FTC_NB", "FTCNB_IncomeTSlips", "1500"}, {"FTC_NB", "FTCNB_Income", "1500"}, {"FTC_NB", "FTCNB_TaxPaid", "75"},
            {"FTC_NB", "FTC_NB_145", "0"}});
  EXPECT_EQ(r.amount("FTC_NB", "FTCNB_IncomeTSlips", 1), Decimal(0));
  EXPECT_EQ(r.amount("FTC_NB", "FTCNB_Income", 1), Decimal(2000));
}

TEST(Schedule21NonBusinessCredit, IncompleteRowsAndBadInputAreFlaggedNotFatal) {
  // Tax without a country, a negative income, and tax above the income.
  ForeignCreditReturn r(3);
  keyLimits(r);
  r.country(0, "", "5000", "900");
  r.country(1, "", "0", "0");
  r.country(2, "MX", "-2000", "3000");
  r.calculate();
  EXPECT_TRUE(r.flag("S21", "S21_15")) << "tax paid and no country";
  EXPECT_TRUE(r.flag("S21", "FNBTCInvalid"));
  EXPECT_TRUE(r.flag("FTC_NB", "BadNBFTC", 0));
  EXPECT_TRUE(r.flag("FTC_NB", "BadNBFTC", 1)) << "carried through a copy that has no country either";
  EXPECT_FALSE(r.flag("FTC_NB", "BadNBFTC", 2));
  // A net foreign loss gives column 1H -2,000 x 15,000 / 100,000 = -300, but no negative credit.
  EXPECT_EQ(r.amount("FTC_NB", "S21_ColHCalc", 2), Decimal(-300));
  EXPECT_EQ(r.amount("FTC_NB", "S21_ColEyeCalc", 2), Decimal(0));
  EXPECT_EQ(r.amount("S21", "FFNBITC"), Decimal(750)) << "the first copy's 5,000 x 15,000 / 100,000 alone";
}

TEST(Schedule21NonBusinessCredit, LineFourHundredFiveVariantIgnoresTheRoom) {
  // 10,000 x (5,000 - 6,000) / 100,000 = -100, not floored.
  ForeignCreditReturn r;
  r.limits("100000", "5000", "0", "0");
  r.key("T2_7", "Line604", "6000");
  r.country(0, "US", "10000", "1000");
  r.calculate();
  r.expect({{"S21_3", "Part1TaxFNBITC", "11000"}, {"FTC_NB", "NBFTCAllowed", "0"}});
  EXPECT_EQ(r.amount("FTC_NB", "Line405_Line632"), Decimal(500)) << "10,000 x (11,000 - 6,000) / 100,000";
}

}  // namespace s21_non_business_credit_tests
