// Aggregate investment income on Schedule 7 page 1, worked by hand: capital
// gains and losses of Schedule 6, property income keyed on the workchart,
// and whether the schedule counts and prints.
#include <gtest/gtest.h>

#include <vector>

#include "s7_fixture.h"

namespace s7_investment_tests {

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

// Interest of 40,000, rent of 25,000 and 10,000 of taxable dividends
// deductible (75,000 of property income on line 032), a capital gain of
// 30,000 on shares and 4,000 of net capital losses of other years applied:
// 30,000 / 2 - 4,000 + 75,000 - 10,000 = 76,000 of aggregate investment
// income.
TEST(Schedule7InvestmentIncome, InterestRentDividendsAndACapitalGain) {
  Schedule7Return r;
  r.key({{"T2_3", "Line300", "476000"}, {"T2_3", "Line320", "10000"}, {"T2_3", "Line332", "4000"},
         {"S3A", "S3Line1C", "10000"}, {"S3A", "S3Line1A", "6000"}, {"S6W1", "TotalShareGains", "30000"}});
  r.calculate();
  // Before the preparer keys anything, line 032 proposes line 320.
  r.expect({{"S7_WorkChart", "S7Line032DE", "10000"}, {"S7_WorkChart", "S7Line062DE", "10000"}});
  r.key("S7_WorkChart", "S7Line032DE", "75000");
  r.calculate();
  r.expect({{"S7", "S7Line002", "15000"}, {"S7", "S7Line012", "0"},      {"S7", "S7Line022", "4000"},
            {"S7", "S7_10", "4000"},      {"S7", "S7_12", "11000"},      {"S7", "S7Line032", "75000"},
            {"S7", "S7Line062", "10000"}, {"S7", "S7_24", "10000"},      {"S7", "S7_26", "65000"},
            {"S7", "S7_28", "76000"},     {"S7", "AggInvestmentIncome", "76000"},
            {"S7", "IncludeT2S7", "1"},   {"S7", "PrintS7", "1"},        {"S7", "S7_1", "1"},
            {"S7_WorkChart", "S7_705DE", "15000"}, {"S7_WorkChart", "S7_715DE", "75000"},
            {"S7_WorkChart", "S7_730DE", "6000"},  {"S7_4", "S7AmountO", "75000"}});
}

TEST(Schedule7InvestmentIncome, CapitalGainsAndLossesCountHalfAndRoundEachPart) {
  run({
    {"a negative worksheet total adds no gain",
     {{"S6W1", "TotalShareGains", "-3000"}, {"S6W4", "TotalOtherGains", "2000"}},
     {{"S7", "S7Line002", "1000"}}},
    // 1,001 / 2 and 1,001 / 2 rounded apart: 501 + 501, not 1,001.
    {"the two halves are rounded before they are added",
     {{"S6W2", "TotalPropertyGains", "1001"}, {"S6_3", "CGDividends", "1001"}},
     {{"S7", "S7Line002", "1002"}}},
    {"a reserve above the dividends leaves no dividend part",
     {{"S6_3", "CGDividends", "1000"}, {"S6_3", "S6Line885", "4000"}, {"S6W3", "BondsGains", "600"}},
     {{"S7", "S7Line002", "300"}}},
    {"business investment losses count in full, capital losses half, unrounded",
     {{"S6_3", "ABIL", "-1000"}, {"S6W2", "TotalPropertyLosses", "-1000"}, {"S6_2", "S6PUPLosses", "-1"}},
     {{"S7", "S7Line012", "1500.5"}}},
    {"positive loss totals and a positive ABIL add nothing",
     {{"S6_3", "ABIL", "500"}, {"S6W1", "TotalShareLosses", "700"}},
     {{"S7", "S7Line012", "0"}}},
    {"losses above the gains leave no net gain, never a negative one",
     {{"S6W1", "TotalShareGains", "2000"}, {"T2_3", "Line332", "5000"}},
     {{"S7", "S7_12", "0"}, {"S7", "AggInvestmentIncome", "0"}}},
  });
}

TEST(Schedule7InvestmentIncome, PropertyIncomeAndItsExclusions) {
  run({
    // Exclusions above property income: the difference goes negative and
    // both error flags rise; line 092 stays at 0.
    {"exclusions above property income",
     {{"S7_WorkChart", "S7Line032DE", "100"}, {"S7_WorkChart", "S7Line042DE", "150"}},
     {{"S7", "S7_26", "-50"}, {"S7", "S7_28", "-50"}, {"S7", "S7_63", "1"}, {"S7", "S7_PropertyIncomeError", "1"},
      {"S7", "AggInvestmentIncome", "0"}}},
    {"Canadian and foreign sources add on each line",
     {{"S7_WorkChart", "S7Line032DE", "20000"}, {"S7_WorkChart", "S7Line019DE", "5000"},
      {"S7_WorkChart", "S7Line072DE", "1000"}, {"S7_WorkChart", "S7Line059DE", "500"},
      {"S7_WorkChart", "S7Line082DE", "3000"}, {"S7_WorkChart", "S7Line069DE", "1000"}},
     {{"S7", "S7Line032", "25000"}, {"S7", "S7Line072", "1500"}, {"S7", "S7Line082", "4000"},
      {"S7", "S7_63", "0"}, {"S7", "AggInvestmentIncome", "19500"}}},
    {"property losses above the income floor line 092 at 0",
     {{"S7_WorkChart", "S7Line032DE", "2000"}, {"S7_WorkChart", "S7Line082DE", "9000"}},
     {{"S7", "AggInvestmentIncome", "0"}}},
  });
}

// The schedule counts for a CCPC all year (or a substantive CCPC) with
// positive net income and something reported on it.
TEST(Schedule7InvestmentIncome, TheScheduleCountsAndPrintsOnlyWhenItIsUsed) {
  run({
    {"an empty schedule",
     {{"T2_3", "Line300", "100000"}},
     {{"S7", "IncludeT2S7", "0"}, {"S7", "PrintS7", "0"}, {"S7", "Diag200207", "0"}, {"S7", "S7_1", "0"},
      {"S7", "AggInvestmentIncome", "0"}}},
    {"property income with no net income",
     {{"T2_3", "Line300", "0"}, {"S7_WorkChart", "S7Line032DE", "5000"}},
     {{"S7", "IncludeT2S7", "0"}}},
    {"a property loss alone counts (any amount other than 0)",
     {{"T2_3", "Line300", "100000"}, {"S7_WorkChart", "S7Line082DE", "-5"}},
     {{"S7", "IncludeT2S7", "1"}}},
    // A negative line 370 makes line 390, and so line 400 of page 2, -10.
    {"a negative partnership business limit alone does not count",
     {{"T2_3", "Line300", "100000"}, {"S7_WorkChart", "S7Line370DE", "-10"}},
     {{"S7_2", "S7Line400", "-10"}, {"S7", "IncludeT2S7", "0"}, {"S7", "seeFunctionField1", "1"}}},
    {"another private corporation with property income",
     {{"System", "CompanyType", "2"}, {"T2_3", "Line300", "100000"}, {"S7_WorkChart", "S7Line032DE", "5000"}},
     {{"S7", "IncludeT2S7", "0"}, {"S7", "seeFunctionField1", "0"}}},
    {"a return that does not print",
     {{"T2_1", "PrintT2", "0"}, {"T2_3", "Line300", "100000"}, {"S7_WorkChart", "S7Line032DE", "5000"}},
     {{"S7", "IncludeT2S7", "1"}, {"S7", "PrintS7", "0"}, {"S7_4", "s7_4Print", "0"}, {"S7_1a", "PrintS7_1", "0"},
      {"S7_5", "PrintS7_5", "0"}, {"S7_6", "PrintS7_8", "0"}}},
    {"a printed return with the schedule",
     {{"T2_3", "Line300", "100000"}, {"S7_WorkChart", "S7Line032DE", "5000"}},
     {{"S7", "PrintS7", "1"}, {"S7_4", "s7_4Print", "1"}, {"S7_1a", "PrintS7_1", "1"}, {"S7_5", "PrintS7_5", "1"},
      {"S7_6", "PrintS7_8", "1"}}},
  });
}

// The adjusted aggregate investment income of the print page: the 30,000
// gain on shares includes 10,000 on active assets, so line 705 is
// 15,000 - 5,000 = 10,000 (F); property income 75,000 + 5,000 foreign (715),
// less 6,000 + 1,000 of dividends (G) = 73,000 (H); I = 83,000; less 3,000
// of property losses plus 500 deducted under subsection 91(4): 80,500.
// Foreign investment income: (2,000 - 500) + (5,000 - 1,000) - 800 = 4,700.
TEST(Schedule7InvestmentIncome, AdjustedAndForeignInvestmentIncomeOfThePrintPage) {
  Schedule7Return r;
  r.key({{"S6W1", "TotalShareGains", "30000"}, {"S6W1", "ActiveAssetSharesGTotal", "10000"}, {"S3A", "S3Line1A", "6000"},
         {"S7_WorkChart", "S7Line032DE", "75000"}, {"S7_WorkChart", "S7_740DE", "3000"}, {"S7_WorkChart", "S7_741DE", "500"},
         {"S7_WorkChart", "S7Line001DE", "2000"}, {"S7_WorkChart", "S7Line009DE", "500"}, {"S7_WorkChart", "S7Line019DE", "5000"},
         {"S7_WorkChart", "ForDividendIncomeDE", "1000"}, {"S7_WorkChart", "S7Line069DE", "800"}});
  r.calculate();
  r.expect({{"S7_1a", "S7Line705", "10000"}, {"S7_1a", "S7LineF", "10000"},     {"S7_1a", "S7Line715", "80000"},
            {"S7_1a", "S7Line730", "7000"},  {"S7_1a", "S7LineG", "7000"},      {"S7_1a", "S7LineH", "73000"},
            {"S7_1a", "S7LineI", "83000"},   {"S7_1a", "S7Line745", "80500"},   {"S7_1a", "Line417", "80500"},
            {"S7_1a", "S7_11", "1500"},      {"S7_1a", "S7_23", "1000"},        {"S7_1a", "S7_25", "4000"},
            {"S7_1a", "S7_27", "5500"},      {"S7_1a", "ForInvestmentIncome", "4700"},
            // Page 1 adds the foreign entries into its lines and takes off only the
            // dividends deductible (not those from connected corporations):
            // 80,000 - 1,000 - 800 + 15,000.
            {"S7", "S7Line032", "80000"},    {"S7", "AggInvestmentIncome", "93200"}});
}

TEST(Schedule7InvestmentIncome, ThePrintPageFloorsWhatTheFormFloors) {
  run({
    {"line 741 adds back: 100 - 150 + 80",
     {{"S7_WorkChart", "S7_715DE", "100"}, {"S7_WorkChart", "S7_740DE", "150"}, {"S7_WorkChart", "S7_741DE", "80"}},
     {{"S7_1a", "S7LineI", "100"}, {"S7_1a", "S7Line745", "30"}}},
    {"losses above the income leave line 745 at 0",
     {{"S7_WorkChart", "S7_715DE", "100"}, {"S7_WorkChart", "S7_740DE", "150"}},
     {{"S7_1a", "S7Line745", "0"}}},
    {"line 710 above line 705 gives no amount F",
     {{"S7_WorkChart", "S7_705DE", "1000"}, {"S7_WorkChart", "S7_710DE", "4000"}},
     {{"S7_1a", "S7LineF", "0"}}},
    {"exclusions above foreign property income lower the total, never below 0",
     {{"S7_WorkChart", "S7Line001DE", "1000"}, {"S7_WorkChart", "S7Line019DE", "500"}, {"S7_WorkChart", "S7Line029DE", "2000"}},
     {{"S7_1a", "S7_25", "-1500"}, {"S7_1a", "S7_27", "-500"}, {"S7_1a", "ForInvestmentIncome", "0"}, {"S7", "S7_62", "1"},
      {"S7", "S7_FPropertyIncomeError", "1"}}},
  });
}

}  // namespace s7_investment_tests
