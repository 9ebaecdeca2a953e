// The asset workcharts of the GIFI balance sheet: contra amounts (allowances,
// accumulated amortization) against their assets, the floors of the net
// totals, prior-year totals read line by line, and the flags of
// amortization above cost.
#include <gtest/gtest.h>

#include "balance_sheet_fixture.h"

namespace sabrenix {
namespace asset_workchart_tests {

using testing::runBalanceSheetCases;

// Receivables are netted of their allowances as a group, never below 0.
TEST(GifiCurrentAssets, ReceivablesLessAllowances) {
  runBalanceSheetCases({
      {"1,000 - 200 + 300 - 50 - 10",
       {{"G1599", "G1599_1060", "1000"}, {"G1599", "G1599_1061", "200"}, {"G1599", "G1599_1062", "300"},
        {"G1599", "G1599_1063", "50"}, {"G1599", "G1599_1070", "10"}},
       {{"G1599", "G1599_AccountsReceivable", "1040"}, {"G1599", "S100S_81", "1"}}},
      {"an allowance above the receivables stops at 0",
       {{"G1599", "G1599_1060", "1000"}, {"G1599", "G1599_1061", "1200"}},
       {{"G1599", "G1599_AccountsReceivable", "0"}, {"G1599", "S100S_81", "0"}, {"G1599_1", "G1599_1599", "0"}}},
      {"equal amounts: no flag", {{"G1599", "G1599_1060", "1000"}, {"G1599", "G1599_1061", "1000"}},
       {{"G1599", "G1599_AccountsReceivable", "0"}, {"G1599", "S100S_81", "0"}}},
      {"the flag compares the receivables' absolute amount",
       {{"G1599", "G1599_1060", "-500"}, {"G1599", "G1599_1061", "100"}},
       {{"G1599", "G1599_AccountsReceivable", "0"}, {"G1599", "S100S_81", "1"}}},
      {"the floor acts on the group, not a partial sum",
       {{"G1599", "G1599_1061", "500"}, {"G1599", "G1599_1062", "800"}},
       {{"G1599", "G1599_AccountsReceivable", "300"}}},
      {"prior year floored too",
       {{"G1599", "Prior_G1599_1060", "100"}, {"G1599", "Prior_G1599_1061", "150"}, {"G1599", "G1599_1060", "70"}},
       {{"G1599", "Prior_G1599_AccountsReceivable", "0"}, {"G1599", "G1599_AccountsReceivable", "70"}}},
  });
}

TEST(GifiCurrentAssets, GroupsAndTheirCount) {
  runBalanceSheetCases({
      {"a group's first code adds like its detail lines; an overdraft stays negative",
       {{"G1599", "G1599_1000", "50"}, {"G1599", "G1599_1001", "-80"}, {"G1599", "G1599_1120", "5"},
        {"G1599", "G1599_1180", "-3"}, {"G1599", "G1599_1060", "10"}, {"G1599_1", "G1599_1240", "7"},
        {"G1599_1", "G1599_1244", "1"}, {"G1599_1", "G1599_1486", "2"}},
       {{"G1599", "G1599_CashDeposits", "-30"}, {"G1599", "G1599_Inventories", "5"},
        {"G1599", "G1599_ShortInvestments", "-3"}, {"G1599", "seeFunctionField6", "2"},
        {"G1599_1", "G1599_LoanReceivable", "8"}, {"G1599_1", "G1599_OtherCurrent", "2"},
        {"G1599_1", "G1599_1599", "-8"}, {"G1599_1", "seeFunctionField7", "0"}}},
  });
}

TEST(GifiTangibleAssets, CostAndAmortizationByYear) {
  runBalanceSheetCases({
      {"land 100, improvements 50 amortized by 80, both years",
       {{"G2008", "G2008_1600", "100"}, {"G2008", "G2008_1601", "50"}, {"G2008", "G2008_1602", "80"},
        {"G2008", "Prior_G2008_1600", "100"}, {"G2008", "Prior_G2008_1601", "50"}, {"G2008", "Prior_G2008_1602", "80"}},
       {{"G2008", "G2008_Land", "150"}, {"G2008", "G2008_LandDepreciation", "80"}, {"G2008", "Prior_G2008_Land", "70"},
        {"G2008_2", "G2008_2008", "150"}, {"G2008_2", "G2008_2009", "80"}, {"G2008_2", "Prior_G2008_2008", "150"},
        {"G2008_2", "Prior_G2008_2009", "80"}, {"G100", "G100_2599", "70"}, {"G100", "Prior_G100_2599", "70"}}},
      {"a prior-year net below 0 floors the page total, not 2008 and 2009",
       {{"G2008", "Prior_G2008_1601", "10"}, {"G2008", "Prior_G2008_1602", "25"},
        {"G2008_1", "Prior_G2008_1680", "50000"}, {"G2008_1", "Prior_G2008_1681", "60000"}},
       {{"G2008", "Prior_G2008_Land", "0"}, {"G2008_1", "Prior_G2008_Machinery", "0"},
        {"G2008_2", "Prior_G2008_2008", "50010"}, {"G2008_2", "Prior_G2008_2009", "60025"},
        {"G100", "Prior_G100_2599", "-10015"}}},
      {"depletable assets are netted as a group in the prior year",
       {{"G2008", "Prior_G2008_1620", "100"}, {"G2008", "Prior_G2008_1623", "150"}, {"G2008", "Prior_G2008_1624", "100"}},
       {{"G2008", "Prior_G2008_Depletable", "50"}}},
      {"buildings under construction (1684, 1782) and campsites (1921/1922) count in full",
       {{"G2008_1", "G2008_1684", "10"}, {"G2008_1", "G2008_1782", "20"}, {"G2008_1", "G2008_1740", "100"},
        {"G2008_1", "G2008_1787", "1000"}, {"G2008_2", "G2008_1921", "40"}, {"G2008_2", "G2008_1922", "10"},
        {"G2008_2", "G2008_1920", "5"}},
       {{"G2008_1", "G2008_Machinery", "1130"}, {"G2008_2", "G2008_Tangible", "45"},
        {"G2008_2", "G2008_TangibleDepreciation", "10"}, {"G2008_2", "G2008_2008", "1175"},
        {"G2008_2", "G2008_2009", "10"}}},
      {"a negative prior-year amortization raises the net",
       {{"G2008_1", "Prior_G2008_1742", "100"}, {"G2008_1", "Prior_G2008_1743", "-20"}},
       {{"G2008_1", "Prior_G2008_Machinery", "120"}, {"G2008_2", "Prior_G2008_2009", "-20"}}},
  });
}

// Each flag holds when an amortization is strictly above its cost; the
// prior year is never compared.
TEST(GifiTangibleAssets, AmortizationAboveCostFlags) {
  runBalanceSheetCases({
      {"equal amounts set nothing",
       {{"G2008", "G2008_1620", "100"}, {"G2008", "G2008_1621", "100"}},
       {{"G2008", "S100S_Field1620", "0"}, {"G2008", "S100S_Field2008", "0"}}},
      {"one dollar more sets 1620 and 2008",
       {{"G2008", "G2008_1620", "100"}, {"G2008", "G2008_1621", "101"}},
       {{"G2008", "S100S_Field1620", "1"}, {"G2008", "S100S_Field2008", "1"}}},
      {"the flags of the sister pages",
       {{"G2008_1", "G2008_1681", "1"}, {"G2008_1", "G2008_1741", "1"}, {"G2008_1", "G2008_1788", "1"},
        {"G2008_2", "G2008_1901", "1"}, {"G2008_1", "G2008_1787", "5"}},
       {{"G2008", "S100S_Field1680", "1"}, {"G2008", "S100S_Field1740", "1"}, {"G2008", "S100S_Field1788", "0"},
        {"G2008", "S100S_Field1901", "1"}, {"G2008", "S100S_Field2008", "0"}}},
      {"a pair without a flag sets only the total's",
       {{"G2008", "G2008_1622", "10"}, {"G2008", "G2008_1623", "30"}, {"G2008", "Prior_G2008_1621", "9"}},
       {{"G2008", "S100S_Field1620", "0"}, {"G2008", "S100S_Field2008", "1"}}},
  });
}

TEST(GifiIntangibleAssets, GrossTotalsNetPriorGroupsAndFlags) {
  runBalanceSheetCases({
      {"prior year: groups net and floored, 2178 and 2179 from the lines",
       {{"G2178", "Prior_G2178_2070", "10"}, {"G2178", "Prior_G2178_2071", "40"},
        {"G2178", "Prior_G2178_2010", "100"}, {"G2178", "Prior_G2178_2011", "20"}},
       {{"G2178", "Prior_G2178_Resource", "0"}, {"G2178", "Prior_G2178_Intangible", "80"},
        {"G2178", "Prior_G2178_2178", "110"}, {"G2178", "Prior_G2178_2179", "60"}, {"G100", "Prior_G100_2599", "50"}}},
      {"current year: cost 100 amortized by 150 sets 2010 and 2178",
       {{"G2178", "G2178_2010", "100"}, {"G2178", "G2178_2011", "150"}},
       {{"G2178", "G2178_Intangible", "100"}, {"G2178", "G2178_IntangibleDepreciation", "150"},
        {"G2178", "G2178_2178", "100"}, {"G2178", "G2178_2179", "150"}, {"G2178", "S100S_Field2010", "1"},
        {"G2178", "S100S_Field2178", "1"}, {"G2178", "seeFunctionField9", "1"}, {"G100", "G100_2599", "-50"}}},
      {"goodwill amortized above its cost sets no flag while 2179 stays below 2178",
       {{"G2178", "G2178_2010", "1000"}, {"G2178", "G2178_2012", "50"}, {"G2178", "G2178_2013", "80"}},
       {{"G2178", "S100S_Field2010", "0"}, {"G2178", "S100S_Field2178", "0"}, {"G2178", "G2178_2178", "1050"}}},
      {"a negative resource cost sets its flag",
       {{"G2178", "G2178_2070", "-5"}},
       {{"G2178", "S100S_Field2071", "1"}, {"G2178", "G2178_Resource", "-5"}, {"G2178", "seeFunctionField9", "0"}}},
  });
}

TEST(GifiLongTermAssets, GroupsAndTheBalanceSheetTotal) {
  runBalanceSheetCases({
      {"every group and the single lines",
       {{"G2589", "G2589_2180", "1"}, {"G2589", "G2589_2183", "2"}, {"G2589", "G2589_2240", "4"},
        {"G2589", "G2589_2250", "8"}, {"G2589", "G2589_2311", "16"}, {"G2589", "G2589_2364", "32"},
        {"G2589", "G2589_2425", "-64"}, {"G2589", "G2589_2427", "128"}, {"G2589", "G2589_2220", "256"}},
       {{"G2589", "G2589_DueShareholders", "3"}, {"G2589", "G2589_DueInvestments", "12"},
        {"G2589", "G2589_LongInvestments", "16"}, {"G2589", "G2589_LongtermLoans", "32"},
        {"G2589", "G2589_LongtermAssets", "64"}, {"G2589", "seeFunctionField10", "1"},
        {"G100", "G100_2589", "383"}}},
      {"other long-term assets of 0 or below clear the flag",
       {{"G2589", "G2589_2420", "-1"}, {"G2589", "Prior_G2589_2420", "9"}},
       {{"G2589", "seeFunctionField10", "0"}, {"G2589", "Prior_G2589_LongtermAssets", "9"},
        {"G100", "Prior_G100_2589", "9"}}},
  });
}

}  // namespace asset_workchart_tests
}  // namespace sabrenix
