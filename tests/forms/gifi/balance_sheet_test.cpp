// The GIFI balance sheet worked by hand across its workcharts: a small
// corporation's assets, liabilities and equity by GIFI code in both years,
// the totals by the GIFI structure, and the balance check.
#include <gtest/gtest.h>

#include <vector>

#include "balance_sheet_fixture.h"

namespace sabrenix {
namespace balance_sheet_tests {

using testing::BalanceSheetCase;
using testing::BalanceSheetReturn;
using testing::Entry;
using testing::Expected;

// Current year: cash 25,000; receivables 40,000 less a 2,000 allowance;
// inventory 30,000; land 100,000; a building of 250,000 amortized by 50,000;
// goodwill 20,000 amortized by 5,000; Canadian shares held long term 15,000;
// trade payables 18,000; a mortgage of 200,000; common shares 100; retained
// earnings from 154,900, net income 60,000 and cash dividends 10,000.
// Prior year: cash 20,000; receivables 30,000; the same land and building,
// amortized by 40,000; payables 12,000; the mortgage at 193,000; shares 100;
// retained earnings from 100,000 and net income 54,900.
std::vector<Entry> smallCorporation() {
  return {
      {"G1599", "G1599_1001", "25000"},       {"G1599", "Prior_G1599_1001", "20000"},
      {"G1599", "G1599_1060", "40000"},       {"G1599", "Prior_G1599_1060", "30000"},
      {"G1599", "G1599_1061", "2000"},        {"G1599", "G1599_1121", "30000"},
      {"G2008", "G2008_1600", "100000"},      {"G2008", "Prior_G2008_1600", "100000"},
      {"G2008_1", "G2008_1680", "250000"},    {"G2008_1", "Prior_G2008_1680", "250000"},
      {"G2008_1", "G2008_1681", "50000"},     {"G2008_1", "Prior_G2008_1681", "40000"},
      {"G2178", "G2178_2012", "20000"},       {"G2178", "G2178_2013", "5000"},
      {"G2589", "G2589_2303", "15000"},
      {"G3139", "G3139_G2621", "18000"},      {"G3139", "Prior_G3139_G2621", "12000"},
      {"G3450", "G3450_G3141", "200000"},     {"G3450", "Prior_G3450_G3141", "193000"},
      {"G3620", "G3620_G3500", "100"},        {"G3620", "Prior_G3620_G3500", "100"},
      {"G3849", "G3849_G3660", "154900"},     {"G3849", "Prior_G3849_G3660", "100000"},
      {"G140", "G140_G9999", "60000"},        {"G140", "Prior_G140_G9999", "54900"},
      {"G3849", "G3849_G3701", "10000"},
  };
}

TEST(GifiBalanceSheet, SmallCorporationTotalsByCode) {
  BalanceSheetReturn r;
  r.run(smallCorporation(),
        {// Current assets: 25,000 + (40,000 - 2,000) + 30,000.
         {"G1599", "G1599_CashDeposits", "25000"}, {"G1599", "G1599_AccountsReceivable", "38000"},
         {"G1599", "G1599_Inventories", "30000"}, {"G1599_1", "G1599_1599", "93000"},
         // Tangible capital assets at cost, amortization apart.
         {"G2008", "G2008_Land", "100000"}, {"G2008_1", "G2008_Machinery", "250000"},
         {"G2008_1", "G2008_MachineryDepreciation", "50000"}, {"G2008_2", "G2008_2008", "350000"},
         {"G2008_2", "G2008_2009", "50000"},
         {"G2178", "G2178_2178", "20000"}, {"G2178", "G2178_2179", "5000"},
         {"G2589", "G2589_LongInvestments", "15000"},
         // The balance sheet: 93,000 + 350,000 - 50,000 + 20,000 - 5,000 + 15,000.
         {"G100", "G100_1599", "93000"}, {"G100", "G100_2008", "350000"}, {"G100", "G100_2009", "50000"},
         {"G100", "G100_2178", "20000"}, {"G100", "G100_2179", "5000"}, {"G100", "G100_2589", "15000"},
         {"G100", "G100_2599", "423000"},
         // Liabilities 18,000 + 200,000.
         {"G3139", "G3139_AccountsPayable", "18000"}, {"G3139", "G3139_G3139", "18000"},
         {"G3450", "G3450_Longterm", "200000"}, {"G3450", "G3450_G3450", "200000"},
         {"G100", "G100_3139", "18000"}, {"G100", "G100_3450", "200000"}, {"G100", "G100_3499", "218000"},
         // Retained earnings 154,900 + 60,000 - 10,000; equity 100 + 204,900.
         {"G3849", "G3849_G3680", "60000"}, {"G3849", "G3849_Dividend", "10000"},
         {"G3849", "G3849_G3849", "204900"}, {"G3620", "G3620_G3600", "204900"},
         {"G3620", "G3620_G3620", "205000"}, {"G100", "G100_3620", "205000"}, {"G100", "G100_3849", "204900"},
         {"G100", "G100_3640", "423000"}, {"G100", "Diag_10002", "0"}});
  // Declared dividends bring Schedule 3 into the return.
  EXPECT_EQ(r.amount("G3849", "seePageFunctionField4"), morvane::Decimal(1));
  EXPECT_NE(r.doc.findForm("S3A"), nullptr);
}

TEST(GifiBalanceSheet, PriorYearColumnStandsOnItsOwn) {
  BalanceSheetReturn r;
  r.run(smallCorporation(),
        {{"G1599_1", "Prior_G1599_1599", "50000"},
         // The prior-year page total of G2008_1 is net; 2008 and 2009 read the lines.
         {"G2008_1", "Prior_G2008_Machinery", "210000"}, {"G2008_2", "Prior_G2008_2008", "350000"},
         {"G2008_2", "Prior_G2008_2009", "40000"}, {"G100", "Prior_G100_2599", "360000"},
         {"G100", "Prior_G100_3499", "205000"}, {"G3849", "Prior_G3849_G3849", "154900"},
         {"G3620", "Prior_G3620_G3600", "154900"}, {"G100", "Prior_G100_3620", "155000"},
         {"G100", "Prior_G100_3640", "360000"}, {"G100", "Prior_G100_2178", "0"}, {"G100", "Prior_G100_2589", "0"}});
}

// One dollar either way is enough; the prior year is never tested.
TEST(GifiBalanceSheet, BalanceCheck) {
  const auto with = [](std::vector<Entry> more) {
    std::vector<Entry> entries = smallCorporation();
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
  };
  testing::runBalanceSheetCases({
      {"assets held in trust of 1 put assets above", with({{"G100", "G100_2590", "1"}}),
       {{"G100", "G100_2599", "423001"}, {"G100", "G100_3640", "423000"}, {"G100", "Diag_10002", "1"}}},
      {"preferred shares of 1 put equity above", with({{"G3620", "G3620_G3520", "1"}}),
       {{"G100", "G100_3640", "423001"}, {"G100", "Diag_10002", "1"}}},
      {"a dollar less of dividends raises retained earnings and equity", with({{"G3849", "G3849_G3701", "9999"}}),
       {{"G100", "G100_3849", "204901"}, {"G100", "G100_3640", "423001"}, {"G100", "Diag_10002", "1"}}},
      {"subordinated debt of 1 balanced by 1 held in trust", with({{"G100", "G100_3460", "1"}, {"G100", "G100_2590", "1"}}),
       {{"G100", "G100_3499", "218001"}, {"G100", "G100_2599", "423001"}, {"G100", "Diag_10002", "0"}}},
      {"a prior year out of balance sets nothing", with({{"G100", "Prior_G100_3470", "1"}}),
       {{"G100", "Prior_G100_3640", "360001"}, {"G100", "Diag_10002", "0"}}},
      {"negative assets held in trust lower total assets", with({{"G100", "G100_2590", "-3000"}}),
       {{"G100", "G100_2599", "420000"}, {"G100", "Diag_10002", "1"}}},
  });
}

TEST(GifiBalanceSheet, EmptyReturnTotalsNothingAndStillPrints) {
  BalanceSheetReturn r;
  r.run({{"ID", "Inactive", "yes"}},
        {{"G100", "G100_2599", "0"}, {"G100", "G100_3499", "0"}, {"G100", "G100_3640", "0"},
         {"G100", "Diag_10002", "0"}, {"G1599_1", "G1599_1599", "0"}, {"G2008_2", "G2008_2008", "0"},
         {"G3849", "G3849_G3849", "0"}, {"G3620", "G3620_G3620", "0"},
         // Every page of the form prints, so the page set holds for an inactive corporation too.
         {"G100", "PrintG100", "1"}, {"G1599", "Print1599", "1"}, {"G1599_1", "Print1599_1", "1"},
         {"G2008_1", "Print2008_1", "1"}, {"G2008_2", "Print2008_2", "1"}, {"G3849", "PrintG3849", "1"},
         {"G100", "G100_NoPages", "1"}, {"G3849", "seePageFunctionField4", "0"}});
}

// Lines outside any group of their page reach the totals all the same.
TEST(GifiBalanceSheet, SingleLinesReachTheirTotals) {
  testing::runBalanceSheetCases({
      {"due from members (2190) reaches 2589 and total assets", {{"G2589", "G2589_2190", "700"}},
       {{"G100", "G100_2589", "700"}, {"G100", "G100_2599", "700"}, {"G100", "Diag_10002", "1"}}},
      {"co-tenancy (2280) and joint ventures (2200, 2220)",
       {{"G2589", "G2589_2280", "1"}, {"G2589", "G2589_2200", "10"}, {"G2589", "Prior_G2589_2220", "100"}},
       {{"G100", "G100_2589", "11"}, {"G100", "Prior_G100_2589", "100"}}},
      {"customers' liability (1460) and joint ventures (1360, 1380) in current assets",
       {{"G1599_1", "G1599_1460", "5"}, {"G1599_1", "G1599_1360", "50"}, {"G1599_1", "G1599_1380", "500"}},
       {{"G1599_1", "G1599_1599", "555"}, {"G100", "G100_1599", "555"}}},
      {"bank overdraft (2600) and taxes payable typed (2680)",
       {{"G3139", "G3139_G2600", "300"}, {"G3139", "G3139_G2680", "45"}},
       {{"G3139", "G3139_G3139", "345"}, {"G100", "G100_3499", "345"}}},
  });
}

}  // namespace balance_sheet_tests
}  // namespace sabrenix
