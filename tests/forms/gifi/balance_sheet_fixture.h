// A return holding the twelve pages of the GIFI balance sheet, with stand-ins
// for the two pages they read elsewhere: the identification form's inactive
// answer and the income statement summary's net income.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace sabrenix::testing {

inline const std::vector<std::string>& balanceSheetPages() {
  static const std::vector<std::string> pages = {"G100",  "G1599", "G1599_1", "G2008", "G2008_1", "G2008_2",
                                                 "G2178", "G2589", "G3139",   "G3450", "G3620",   "G3849"};
  return pages;
}

// clang-format off
inline constexpr morvane::testing::StandInPage<3> kBalanceSheetStandIns[] = {
  {"ID",   {"Inactive"}},
  {"G140", {"G140_G9999", "G140_G9998", "Prior_G140_G9999"}},
};
// clang-format on

struct BalanceSheetReturn : KeyedReturn {
  BalanceSheetReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kBalanceSheetStandIns>(*this);
    package.addForm("G100", balanceSheetPages(), false, true);
    package.addForm("S3A", {"S3A"});
    for (const auto& standIn : kBalanceSheetStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("G100", balanceSheetPages());
  }

  /// Keys the entries, calculates and checks the expected amounts.
  void run(const std::vector<Entry>& entries, const std::vector<Expected>& expected) {
    key(entries);
    calculate();
    expect(expected);
  }
};

/// A named case of a table: entries keyed into a fresh return, amounts expected.
struct BalanceSheetCase {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

inline void runBalanceSheetCases(const std::vector<BalanceSheetCase>& cases) {
  for (const BalanceSheetCase& row : cases) {
    SCOPED_TRACE(row.name);
    BalanceSheetReturn r;
    r.run(row.entries, row.expected);
  }
}

}  // namespace sabrenix::testing
