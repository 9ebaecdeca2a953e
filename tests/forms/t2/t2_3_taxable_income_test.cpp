// T2 page 3, taxable income: net income, the deductions, subtotals B and C,
// line 360 and the net income left for loss deductions (federal and Alberta),
// on a return of stand-in schedules. Amounts worked by hand from the form.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "t2_2_3_fixture.h"

namespace sabrenix {
namespace {

using t2_23_testing::dec;
using t2_23_testing::Entry;

class TaxableIncome : public ::testing::Test {
 protected:
  void SetUp() override {
    r.loadT2Pages({"T2_3"});
    r.loadStandIns({"S1", "S2", "S2_3", "S3A", "T2_8", "SCH4_2", "SCH4_3", "S4_4", "Sch4_7", "S21_3", "AT1_2",
                    "AT112_2"});
  }
  void keyAll(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) r.key(entry.page, entry.field, entry.amount);
  }
  t2_23_testing::T2PagesReturn r;
};

TEST_F(TaxableIncome, EachLineTakesItsSourceAsGiven) {
  struct Row {
    const char* line;
    Entry source;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    { "Line300", {"S1",     "NetIncome",    "-1250.40"}, "-1250.40" },
    { "Line311", {"S2",     "Charities",    "311.11"},   "311.11"   },
    { "Line313", {"S2_3",   "S2Cultural",   "313.13"},   "313.13"   },
    { "Line314", {"S2_3",   "S2Ecological", "314.14"},   "314.14"   },
    { "Line320", {"S3A",    "S3Line1C",     "320.20"},   "320.20"   },
    { "Line331", {"SCH4_2", "S4Line130",    "331.31"},   "331.31"   },
    { "Line333", {"S4_4",   "S4Line430",    "333.33"},   "333.33"   },
    { "Line334", {"SCH4_3", "S4Line330",    "334.34"},   "334.34"   },
    { "Line335", {"Sch4_7", "S4LPLosses",   "335.35"},   "335.35"   },
    { "Line336", {"Sch4_7", "S4Line730",    "336.36"},   "336.36"   },
    { "Line355", {"S21_3",  "Addition1105", "355.55"},   "355.55"   },
    // 3.5 times line 724 (100.10) is 350.35; half the capital losses applied
    // (1,002.60) is 501.30: both in whole dollars.
    { "Line325", {"T2_8",   "Line724",      "100.10"},   "350"      },
    { "Line332", {"SCH4_3", "S4Line225",    "1002.60"},  "501"      },
  };
  // clang-format on
  for (const Row& row : rows) r.key(row.source.page, row.source.field, row.source.amount);
  r.calculate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(r.amount("T2_3", row.line), dec(row.expected));
  }
}

TEST_F(TaxableIncome, SubtotalsAndTaxableIncome) {
  struct Row {
    const char* name;
    std::vector<Entry> entries;
    const char* subtotalB;
    const char* amountC;
    const char* line360;
    const char* netIncomeBeforeLosses;
  };
  // clang-format off
  const std::vector<Row> rows = {
    { "a net loss leaves only line 355",
      {{"S1", "NetIncome", "-50000"}, {"S21_3", "Addition1105", "1234.56"}},
      "0", "0", "1235", "0" },
    { "deductions above net income give 0, never less",
      {{"S1", "NetIncome", "100000"}, {"SCH4_2", "S4Line130", "150000"}},
      "150000", "0", "0", "100000" },
    { "subtotal B drops its cents",
      {{"S1", "NetIncome", "1000"}, {"S2", "Charities", "100.60"}, {"S3A", "S3Line1C", "200.70"}},
      "301", "699", "699", "698.70" },
    { "restricted interest and financing expenses reduce taxable income",
      {{"S1", "NetIncome", "20000"}, {"Sch4_7", "S4Line730", "5000"}},
      "5000", "15000", "15000", "20000" },
    { "line 355 is added after amount C is kept at 0",
      {{"S1", "NetIncome", "0"}, {"SCH4_2", "S4Line130", "10000"}, {"S21_3", "Addition1105", "3000"}},
      "10000", "0", "3000", "0" },
    { "Part VI.1 deduction and half the capital losses",
      {{"S1", "NetIncome", "50000"}, {"T2_8", "Line724", "1000"}, {"SCH4_3", "S4Line225", "10000"}},
      "8500", "41500", "41500", "46500" },
    { "prospector's shares entered on the page",
      {{"S1", "NetIncome", "10000"}, {"T2_3", "Line350", "1000"}},
      "1000", "9000", "9000", "9000" },
    { "every deduction at once",
      {{"S1", "NetIncome", "500000"}, {"S2", "Charities", "1000"}, {"S2_3", "S2Cultural", "2000"},
       {"S2_3", "S2Ecological", "3000"}, {"S3A", "S3Line1C", "4000"}, {"T2_8", "Line724", "100"},
       {"SCH4_2", "S4Line130", "5000"}, {"SCH4_3", "S4Line225", "6000"}, {"S4_4", "S4Line430", "700"},
       {"SCH4_3", "S4Line330", "800"}, {"Sch4_7", "S4LPLosses", "900"}, {"Sch4_7", "S4Line730", "1100"},
       {"T2_3", "Line340", "1200"}, {"T2_3", "Line350", "1300"}, {"T2_3", "Line352", "1400"},
       {"S21_3", "Addition1105", "2500"}},
      // 1,000 + 2,000 + 3,000 + 4,000 + 350 + 5,000 + 3,000 + 700 + 800 + 900
      // + 1,100 + 1,200 + 1,300 + 1,400 = 25,750; net income before losses
      // takes off 311 to 325, 340 and 350 only: 500,000 - 12,850.
      "25750", "474250", "476750", "487150" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    t2_23_testing::T2PagesReturn fresh;
    fresh.loadT2Pages({"T2_3"});
    fresh.loadStandIns({"S1", "S2", "S2_3", "S3A", "T2_8", "SCH4_2", "SCH4_3", "S4_4", "Sch4_7", "S21_3"});
    for (const Entry& entry : row.entries) fresh.key(entry.page, entry.field, entry.amount);
    fresh.calculate();
    EXPECT_EQ(fresh.amount("T2_3", "T2_3_72"), dec(row.subtotalB));
    EXPECT_EQ(fresh.amount("T2_3", "T2_3_74"), dec(row.amountC));
    EXPECT_EQ(fresh.amount("T2_3", "Line360"), dec(row.line360));
    EXPECT_EQ(fresh.amount("T2_3", "TaxableIncome"), dec(row.line360));
    EXPECT_EQ(fresh.amount("T2_3", "NIPreLosses"), dec(row.netIncomeBeforeLosses));
  }
}

TEST_F(TaxableIncome, IsNeverNegativeAndAlwaysEqualsLine360) {
  const char* netIncomes[] = {"-999999.99", "-0.01", "0", "0.49", "12345.67"};
  const char* deductions[] = {"0", "0.99", "20000"};
  for (const char* netIncome : netIncomes) {
    for (const char* deduction : deductions) {
      SCOPED_TRACE(std::string(netIncome) + " less " + deduction);
      keyAll({{"S1", "NetIncome", netIncome}, {"S2", "Charities", deduction}, {"Sch4_7", "S4Line730", deduction}});
      r.calculate();
      const morvane::Decimal line360 = r.amount("T2_3", "Line360");
      EXPECT_GE(line360, morvane::Decimal::zero());
      EXPECT_GE(r.amount("T2_3", "T2_3_74"), morvane::Decimal::zero());
      EXPECT_GE(r.amount("T2_3", "NIPreLosses"), morvane::Decimal::zero());
      EXPECT_EQ(r.amount("T2_3", "TaxableIncome"), line360);
    }
  }
}

TEST_F(TaxableIncome, SourcesMissingFromTheReturnReadAsZero) {
  r.calc.removeForm("S1");
  r.calc.removeForm("SCH4_2");
  r.calculate();
  EXPECT_EQ(r.amount("T2_3", "Line300"), morvane::Decimal::zero());
  EXPECT_EQ(r.amount("T2_3", "Line331"), morvane::Decimal::zero());
  EXPECT_EQ(r.amount("T2_3", "Line360"), morvane::Decimal::zero());
  EXPECT_EQ(r.amount("T2_3", "TaxableIncome"), morvane::Decimal::zero());
}

TEST_F(TaxableIncome, AlbertaFigureFollowsAlbertaScheduleTwelveOnlyWhenAlbertaDiffers) {
  struct Row {
    const char* name;
    const char* differentIncome;
    const char* differentClaims;
    const char* albertaNetIncome;
    const char* expected;
  };
  // Federal: 60,000 less 5,000 donations = 55,000. Alberta deductions:
  // 1,000 + 2,000 + 3,000 + 4,000 + 500 + 500 = 11,000.
  // clang-format off
  const Row rows[] = {
    { "neither question answered yes", "0", "0", "80000", "55000" },
    { "different taxable income",      "1", "0", "80000", "69000" },
    { "different claims or balances",  "0", "1", "80000", "69000" },
    { "Alberta deductions above income","1", "1", "9000",  "0"     },
  };
  // clang-format on
  keyAll({{"S1", "NetIncome", "60000"}, {"S2", "Charities", "5000"}, {"AT112_2", "AT12Line056", "1000"},
          {"AT112_2", "AT112_2_5", "2000"}, {"AT112_2", "AT112_2_8", "3000"}, {"AT112_2", "AT112_2_10", "4000"},
          {"AT112_2", "AT112_2_27", "500"}, {"AT112_2", "AT112_2_30", "500"}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    keyAll({{"AT1_2", "Line60A", row.differentIncome}, {"AT1_2", "Line61A", row.differentClaims},
            {"AT112_2", "AT112_2_1", row.albertaNetIncome}});
    r.calculate();
    EXPECT_EQ(r.amount("T2_3", "NIPreLosses"), dec("55000"));
    EXPECT_EQ(r.amount("T2_3", "AB_NIPreLosses"), dec(row.expected));
  }
}

}  // namespace
}  // namespace sabrenix
