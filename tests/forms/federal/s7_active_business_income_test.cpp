// Income from an active business carried on in Canada on Schedule 7 page 4,
// worked by hand, through T2 line 400 to the small business deduction on
// line 430; and the corporations that assigned business limit, keyed in the
// workchart's blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s7_fixture.h"

namespace s7_active_business_tests {

using s7_fixture::Schedule7Return;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Schedule7Return r;
    r.key(c.entries);
    r.calculate();
    r.expect(c.expected);
  }
}

// Net income and taxable income of 400,000, of which 100,000 is interest.
const std::vector<Entry> kInterestEarner = {
    {"T2_3", "Line300", "400000"}, {"T2_3", "Line360", "400000"}, {"T2_3", "TaxableIncome", "400000"},
    {"S7_WorkChart", "S7Line032DE", "100000"}};

std::vector<Entry> with(std::vector<Entry> entries, const std::vector<Entry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

TEST(Schedule7ActiveBusinessIncome, AmountRLimitsTheSmallBusinessDeduction) {
  run({
    // 400,000 - 100,000 of property income = 300,000 of active business
    // income, under the 500,000 limit: 19 % of 300,000 = 57,000 (not 19 %
    // of net income, 76,000).
    {"interest is taken off net income",
     kInterestEarner,
     {{"S7_4", "S7AmountO", "100000"}, {"S7_4", "S7LineR", "300000"}, {"S7_4", "CanadianABI", "300000"},
      {"T2_4", "Line400", "300000"}, {"T2_4", "Line430", "57000"}}},
    // ABIL of 20,000 added back; foreign business income 10,000, net
    // capital gains 5,000, interest 100,000 less exempt income 4,000 and
    // personal services income 15,000 taken off:
    // 420,000 - (10,000 + 5,000 + 96,000 + 15,000) = 294,000.
    {"every amount that is not active business income",
     with(kInterestEarner, {{"S6_3", "ABIL", "-20000"}, {"S7_WorkChart", "ForeignIncomeDE", "10000"},
                            {"S6_4", "NetCapitalGains", "5000"}, {"S7_WorkChart", "S7Line042DE", "4000"},
                            {"S7_WorkChart", "S7Line520DE", "15000"}}),
     {{"S7_4", "S7Linek", "20000"}, {"S7_4", "S7_35", "420000"}, {"S7_4", "s7_3q1", "126000"}, {"S7_4", "S7_40", "126000"},
      {"S7_4", "S7LineR", "294000"}, {"S7_4", "CanadianABI", "294000"}, {"T2_4", "Line400", "294000"},
      {"T2_4", "Line430", "55860"}, {"S7", "IABC", "1"}}},
    // Lines 530 and 540 are taken off too: 300,000 - 30,000 - 20,000.
    {"allocated partnership income and clause (C) income",
     with(kInterestEarner, {{"S7_WorkChart", "S7Line530DE", "30000"}, {"S7_WorkChart", "S7Line540DE", "20000"}}),
     {{"S7_4", "seeCalc42", "50000"}, {"S7_4", "CanadianABI", "250000"}, {"T2_4", "Line430", "47500"}}},
    {"more taken off than earned leaves no eligible income",
     with(kInterestEarner, {{"S7_WorkChart", "S7Line520DE", "350000"}}),
     {{"S7_4", "S7LineR", "-50000"}, {"S7_4", "CanadianABI", "0"}, {"T2_4", "Line430", "0"}}},
  });
}

// One assigning corporation, keyed in block n of the workchart.
void keyBlock(Schedule7Return& r, int n, const char* name, const char* businessNumber, const char* income, const char* limit) {
  const std::string digit = std::to_string(n);
  r.keyText("S7_WorkChart", "S7CCPCName" + digit, name);
  r.keyText("S7_WorkChart", "S7CCPCBN" + digit, businessNumber);
  r.key("S7_WorkChart", "S7CCPCInkm" + digit, income);
  r.key("S7_WorkChart", "S7CCPCLimit" + digit, limit);
}

// A corporation that earned 80,000 of its income from an associated CCPC
// that assigned it 100,000 of business limit: line 615 takes the income off
// and line 625 adds the limit back: 300,000 - 80,000 + 100,000.
TEST(Schedule7ActiveBusinessIncome, BusinessLimitAssignedByAnotherCorporation) {
  Schedule7Return r;
  r.key(kInterestEarner);
  keyBlock(r, 1, "Northern Widgets Ltd", "123456789 RC 0001", "80000", "100000");
  r.calculate();
  r.expect({{"S7_WorkChart", "ValidS7CCPC1", "1"}, {"S7_WorkChart", "ErrS7CCPC1", "0"}, {"S7_4", "S7Line610_1", "80000"},
            {"S7_4", "S7Line620_1", "100000"}, {"S7_4", "S7Line615", "80000"}, {"S7_4", "S7Line625", "100000"},
            {"S7_4", "CanadianABI", "320000"}, {"S7", "IncludeT2S7", "1"}});
  EXPECT_EQ(r.text("S7_4", "S7Line600_1"), "123456789 RC 0001");
  EXPECT_EQ(r.text("S7_4", "S7Line600rep_1"), "123456789RC0001");
}

TEST(Schedule7ActiveBusinessIncome, ABlockCountsOnlyWhenWhollyFilledForAYearAfterTheRule) {
  struct Row {
    const char* name;
    int block;
    const char* yearStart;
    const char* income;
    bool counts;
    bool partlyFilled;
  };
  // clang-format off
  const Row rows[] = {
    { "block 1, year starting 22 March 2016", 1, "2016.082", "80000", true,  false },
    { "block 1, year starting 21 March 2016", 1, "2016.081", "80000", false, false },
    { "block 1 without its income",           1, "2025.001", "0",     false, true  },
    { "block 1 with a negative income",       1, "2025.001", "-5",    false, true  },
    { "block 5, Yes never selected",          5, "2025.001", "80000", false, false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Schedule7Return r;
    r.key(kInterestEarner);
    r.key({{"System", "FYStart", row.yearStart}});
    keyBlock(r, row.block, "Northern Widgets Ltd", "123456789RC0001", row.income, "100000");
    r.calculate();
    const std::string digit = std::to_string(row.block);
    EXPECT_EQ(r.amount("S7_WorkChart", "ValidS7CCPC" + digit).toString(), row.counts ? "1" : "0");
    EXPECT_EQ(r.amount("S7_WorkChart", "ErrS7CCPC" + digit).toString(), row.partlyFilled ? "1" : "0");
    EXPECT_EQ(r.amount("S7_4", "S7Line625").toString(), row.counts ? "100000" : "0");
    EXPECT_EQ(r.text("S7_4", "S7Line600_" + digit), row.counts ? "123456789RC0001" : "");
  }
}

TEST(Schedule7ActiveBusinessIncome, BlockLabelsNameTheCorporation) {
  Schedule7Return r;
  r.calculate();
  // An empty workchart: Yes proposed in blocks 1 to 4 only, and No the opposite.
  r.expect({{"S7_WorkChart", "S7CCPCChk1Yes", "1"}, {"S7_WorkChart", "S7CCPCChk1No", "0"},
            {"S7_WorkChart", "S7CCPCChk5No", "1"}, {"S7_WorkChart", "PrintS7Workchart", "0"}});
  EXPECT_EQ(r.labelArgument("S7_WorkChart", "seeScrLabel52"), "the corporation");
  EXPECT_EQ(r.labelArgument("S7_WorkChart", "seeScrLabel53"), "the corporation identified above");
  r.keyText("S7_WorkChart", "S7CCPCName2", "Abcdefghij Klmnopqrst Uvwxyz Holdings Incorporated of Canada");  // 60 characters
  r.calculate();
  EXPECT_EQ(r.labelArgument("S7_WorkChart", "seeScrLabel57"), "Abcdefghij Klmnopqrst Uvwxyz Holdings Incorporated");
}

}  // namespace s7_active_business_tests
