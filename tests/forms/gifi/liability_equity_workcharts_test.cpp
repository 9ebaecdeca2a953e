// The liability, equity and retained earnings workcharts of the GIFI balance
// sheet: every code counted once, the renamed prior-year field of code 3210,
// and retained earnings reconciled from the opening to the closing balance.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "balance_sheet_fixture.h"

namespace sabrenix {
namespace liability_equity_tests {

using testing::BalanceSheetReturn;
using testing::Entry;
using testing::runBalanceSheetCases;

// 1 in every code field of one page and year; the entries point into `names`.
struct OnesInEveryCode {
  OnesInEveryCode(const char* page, const char* prefix, std::initializer_list<int> codes) {
    for (int code : codes) names.push_back(std::string(prefix) + std::to_string(code));
    for (const std::string& name : names) entries.push_back({page, name.c_str(), "1"});
  }
  std::deque<std::string> names;
  std::vector<Entry> entries;
};

TEST(GifiCurrentLiabilities, EveryCodeCountsOnce) {
  const OnesInEveryCode ones("G3139", "G3139_G",
      {2600, 2620, 2621, 2622, 2623, 2624, 2625, 2626, 2627, 2628, 2629, 2630, 2680, 2700, 2701, 2702, 2703, 2704,
       2705, 2706, 2707, 2770, 2780, 2781, 2782, 2783, 2840, 2860, 2861, 2862, 2863, 2920, 2940, 2960, 2961, 2962,
       2963, 2964, 2965, 2966});
  BalanceSheetReturn r;
  r.run(ones.entries, {{"G3139", "G3139_AccountsPayable", "11"}, {"G3139", "G3139_Shortterm", "8"},
                  {"G3139", "G3139_DuetoShareholder", "5"}, {"G3139", "G3139_DueRelated", "4"},
                  {"G3139", "G3139_CurrentLong", "7"}, {"G3139", "G3139_G3139", "40"},
                  {"G3139", "seeFunctionField11", "1"}, {"G3139", "Prior_G3139_G3139", "0"}});
}

TEST(GifiCurrentLiabilities, JointVenturesJoinTheShareholderSubtotal) {
  runBalanceSheetCases({
      {"2840 alone", {{"G3139", "G3139_G2840", "500"}},
       {{"G3139", "G3139_DuetoShareholder", "500"}, {"G3139", "G3139_G3139", "500"}}},
      {"2620 beside 2621", {{"G3139", "G3139_G2620", "1000"}, {"G3139", "G3139_G2621", "400"}},
       {{"G3139", "G3139_AccountsPayable", "1400"}}},
      {"taxes payable typed in each year", {{"G3139", "G3139_G2680", "70"}, {"G3139", "Prior_G3139_G2680", "30"}},
       {{"G3139", "G3139_G3139", "70"}, {"G3139", "Prior_G3139_G3139", "30"}, {"G100", "Prior_G100_3139", "30"}}},
  });
}

TEST(GifiLongTermLiabilities, EveryCodeCountsOnce) {
  const OnesInEveryCode ones("G3450", "G3450_G",
      {3140, 3141, 3142, 3143, 3144, 3145, 3146, 3147, 3148, 3149, 3150, 3151, 3152, 3200, 3210, 3220, 3240, 3260,
       3261, 3262, 3263, 3270, 3280, 3300, 3301, 3302, 3320, 3321, 3322, 3323, 3324, 3325, 3326, 3327, 3328});
  BalanceSheetReturn r;
  r.run(ones.entries, {{"G3450", "G3450_Longterm", "13"}, {"G3450", "G3450_DuetoShareholder", "6"},
                  {"G3450", "G3450_DueRelated", "3"}, {"G3450", "G3450_OtherLong", "9"},
                  {"G3450", "G3450_G3450", "35"}, {"G100", "G100_3450", "35"}});
}

TEST(GifiLongTermLiabilities, SingleCodesAndThePriorBonds) {
  runBalanceSheetCases({
      {"bonds (3210) only", {{"G3450", "G3450_G3210", "2000"}},
       {{"G3450", "G3450_Longterm", "0"}, {"G3450", "G3450_G3450", "2000"}, {"G3450", "seeFunctionField12", "1"}}},
      {"prior-year bonds are kept as 3201", {{"G3450", "Prior_G3450_G3201", "700"}},
       {{"G3450", "Prior_G3450_G3450", "700"}, {"G3450", "G3450_G3450", "0"}}},
      {"deferred income and future income taxes", {{"G3450", "G3450_G3220", "500"}, {"G3450", "G3450_G3240", "-200"}},
       {{"G3450", "G3450_G3450", "300"}, {"G3450", "G3450_OtherLong", "0"}}},
      {"a negative total clears the flag", {{"G3450", "G3450_G3140", "-1"}},
       {{"G3450", "seeFunctionField12", "0"}, {"G3450", "PrintG3450", "1"}}},
  });
}

TEST(GifiEquity, RetainedEarningsReconcileFromOpeningToClosing) {
  runBalanceSheetCases({
      {"10,000 + 2,500 - 1,000 - 300 + 200",
       {{"G3849", "G3849_G3660", "10000"}, {"G140", "G140_G9999", "2500"}, {"G3849", "G3849_G3700", "1000"},
        {"G3849", "G3849_G3720", "-300"}, {"G3849", "G3849_G3743", "200"}},
       {{"G3849", "G3849_G3680", "2500"}, {"G3849", "G3849_Otheritems", "200"}, {"G3849", "G3849_G3849", "11400"},
        {"G3849", "seeFunctionField14", "1"}, {"G3620", "G3620_G3600", "11400"}, {"G100", "G100_3849", "11400"}}},
      {"dividends keyed negative lower the balance all the same, and bring no schedule",
       {{"G3849", "G3849_G3660", "1000"}, {"G3849", "G3849_G3701", "-500"}},
       {{"G3849", "G3849_Dividend", "-500"}, {"G3849", "G3849_G3849", "500"}, {"G3849", "seePageFunctionField4", "0"}}},
      {"net income without other comprehensive income this year, with it in the prior year",
       {{"G140", "G140_G9999", "1000"}, {"G140", "G140_G9998", "200"}, {"G140", "Prior_G140_G9999", "1000"}},
       {{"G3849", "G3849_G3680", "800"}, {"G3849", "Prior_G3849_G3680", "1000"}}},
      {"a deficit of 5,000 with shares of 100",
       {{"G3849", "G3849_G3660", "-5000"}, {"G3620", "G3620_G3500", "100"}},
       {{"G3620", "G3620_G3600", "-5000"}, {"G3620", "G3620_G3620", "-4900"}, {"G3620", "seeFunctionField13", "0"},
        {"G100", "G100_3640", "-4900"}}},
      {"contributed surplus counts once, through its subtotal",
       {{"G3620", "G3620_G3541", "300"}, {"G3620", "Prior_G3620_G3543", "20"}},
       {{"G3620", "G3620_Contributed", "300"}, {"G3620", "G3620_G3620", "300"},
        {"G3620", "Prior_G3620_Contributed", "20"}, {"G3620", "Prior_G3620_G3620", "20"}}},
  });
}

}  // namespace liability_equity_tests
}  // namespace sabrenix
